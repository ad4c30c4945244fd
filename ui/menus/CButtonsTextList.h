#pragma once
#include <afxwin.h>

// The commands list of the Customize dialog: an owner-drawn list whose rows
// are toolbar buttons (item data, not owned) shown under the row's string.
// Pressing the mouse on the selected row drags the button onto the bars.
class CButtonsTextList : public CListBox {
 public:
  CButtonsTextList() = default;
  ~CButtonsTextList() override = default;

  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;

  // The row cell: the menu image plus a margin, at least a line of text high.
  CSize m_sizeButton = CSize(0, 0);

 protected:
  void PreSubclassWindow() override;
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

 private:
  void DragButton(int row);
};
