#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"

LRESULT CDovoGridCtrl::OnItemChanged(CDovoGridItem* item, int row, int column) {
  CWnd* owner = GetOwner();
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return 0;
  GridNotifyInfo info;
  info.pItem = item;
  info.nRow = row;
  info.nColumn = column;
  return owner->SendMessage(DOVO_WM_GRID_ITEM_CHANGED, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&info));
}

BOOL CDovoGridCtrl::OnBeginDrag(CPoint point) {
  CWnd* owner = GetOwner();
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return FALSE;
  return owner->SendMessage(DOVO_WM_GRID_BEGINDRAG, GetDlgCtrlID(), MAKELPARAM(point.x, point.y)) != 0;
}
