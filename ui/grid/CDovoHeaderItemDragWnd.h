#pragma once
#include <afxwin.h>

class CDovoGridCtrl;

// The picture of a dragged column that follows the pointer: the header item
// as the header draws it, or the column's name on a raised face for a column
// taken from the group-by box or the column chooser. A disabled topmost
// popup that deletes itself once its window is gone.
class CDovoHeaderItemDragWnd : public CWnd {
 public:
  // Made hidden at the dragged item's screen rectangle; a column taken from
  // the group-by box or the chooser gets the size of its name instead.
  BOOL Create(CDovoGridCtrl* grid, int column, const CRect& itemRect);

  CDovoGridCtrl* m_pGrid = nullptr;
  int m_nColumn = -1;
  // Set while the pointer is over a place where the column can land; the
  // window shows no cursor elsewhere, so the grid's cursor stays.
  BOOL m_bOverTarget = TRUE;

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()
  void PostNcDestroy() override;

 private:
  BOOL IsNameOnly() const;
  void DrawName(CDC& dc, CRect rect);
};
