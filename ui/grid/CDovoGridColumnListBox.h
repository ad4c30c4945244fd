#pragma once
#include <afxwin.h>

class CDovoGridColumnsInfo;
class CDovoGridCtrl;

// The list of a column chooser: one raised button per hidden column (its
// name as text, its index as item data). Pressing a name starts dragging
// the column back into the grid.
class CDovoGridColumnListBox : public CListBox {
 public:
  explicit CDovoGridColumnListBox(CDovoGridColumnsInfo& columns) : m_pColumns(&columns) {}

  // Drawn by the look instead of as buttons.
  void SetThemed(BOOL themed) { m_bThemed = themed; }
  BOOL IsThemed() const { return m_bThemed; }
  // Every hidden column, in index order; answers how many.
  int AddHiddenColumns();
  // The font's text height and the padding of one name.
  int GetItemHeight() const;

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

 private:
  CDovoGridCtrl* GetGrid() const;
  void DrawButtonFrame(CDC* dc, CRect rect) const;

  CDovoGridColumnsInfo* m_pColumns;
  BOOL m_bThemed = FALSE;
  // What the look's fill answered; -1 for the window text colour.
  COLORREF m_clrText = static_cast<COLORREF>(-1);
};
