/*
 * Reports grid events to the owner window through synchronous messages and hands back the owner's
 * answer, or zero when there is no owner window.
 */
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"

LRESULT CDovoGridCtrl::OnItemChanged(CDovoGridItem* item, int row, int column) {
  CWnd* owner = GetOwner();
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return 0;
  // Lives on the stack, so the owner must copy what it needs before its handler returns.
  GridNotifyInfo info;
  info.pItem = item;
  info.nRow = row;
  info.nColumn = column;
  return owner->SendMessage(DOVO_WM_GRID_ITEM_CHANGED, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&info));
}

BOOL CDovoGridCtrl::OnBeginDrag(CPoint point) {
  CWnd* owner = GetOwner();
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return FALSE;
  // Each coordinate is packed into 16 bits, so a negative one needs sign extension when unpacked.
  return owner->SendMessage(DOVO_WM_GRID_BEGINDRAG, GetDlgCtrlID(), MAKELPARAM(point.x, point.y)) != 0;
}

LRESULT CDovoGridCtrl::SendNotify(NMHDR* header, int code) {
  CWnd* owner = GetSafeHwnd() != nullptr ? GetOwner() : nullptr;
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return 0;
  header->hwndFrom = GetSafeHwnd();
  header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  header->code = static_cast<UINT>(code);
  return owner->SendMessage(WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}
