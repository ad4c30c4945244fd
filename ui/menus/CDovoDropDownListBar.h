#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

class CDovoDropDownList;

// The items bar of a drop-down list: one row per item in a thin frame, the
// selected one highlighted. The mouse selects the row it moves over and a
// click chooses it.
class CDovoDropDownListBar : public CDovoPopupMenuBar {
 public:
  explicit CDovoDropDownListBar(CDovoDropDownList& list);

  // As wide as the widest item and at least as wide as the list's owner; as
  // high as the rows the list shows.
  CSize CalcSize(BOOL bVertical) const override;
  int GetRowHeight() const override;
  int GetScrolledItemCount() const override;
  // The rows are drawn from the first visible one, not laid out.
  void AdjustLocations() override;
  CDovoDropDownList& GetList() const { return m_list; }
  // The client height inside the frame, where the rows are.
  int GetRowsHeight() const;
  // The item under the client point, or -1.
  int HitTestRow(CPoint point) const;
  // The row of the item in client coordinates; empty when it is not shown.
  CRect GetRowRect(int nIndex) const;

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  CFont& ItemFont() const;
  // The row of the item as the list draws and measures it: its command ID
  // and its text.
  void MakeItem(int nIndex, CDovoToolbarMenuButton& item) const;

  CDovoDropDownList& m_list;
};
