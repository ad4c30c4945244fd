#include "app/shell/CMyListCtrlForSearchEml.h"

#include "app/shell/ShellMessages.h"

BEGIN_MESSAGE_MAP(CMyListCtrlForSearchEml, CDovoListCtrl)
ON_WM_LBUTTONDOWN()
ON_NOTIFY_REFLECT(NM_CLICK, OnClickReflected)
END_MESSAGE_MAP()

void CMyListCtrlForSearchEml::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoListCtrl::OnLButtonDown(nFlags, point);
  LVHITTESTINFO hit = {};
  hit.pt = point;
  const int row = HitTest(&hit);
  if (row < 0) return;
  if ((hit.flags & LVHT_ONITEMLABEL) != 0) SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  // A row without a check box has nothing to tell.
  if ((GetItemState(row, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) == 0) return;
  const CString folder = GetItemText(row, 0);
  GetParent()->SendMessage(UWM_OPEN_FOUND_EML_FOLDER, reinterpret_cast<WPARAM>(folder.GetString()),
                           GetCheck(row) ? 1 : 0);
}

void CMyListCtrlForSearchEml::OnClickReflected(NMHDR*, LRESULT* pResult) { *pResult = 0; }
