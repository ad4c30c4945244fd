#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

GridNotifyInfo EditInfoOf(CDovoGridItem* item) {
  GridNotifyInfo info;
  info.pItem = item;
  info.nRow = item->GetOwnerRow() != nullptr ? item->GetOwnerRow()->GetRowId() : -1;
  info.nColumn = item->GetColumnId();
  return info;
}

}  // namespace

void CDovoGridCtrl::NotifyBeginInplaceEdit(CDovoGridItem* item) {
  CWnd* owner = GetOwner();
  if (item == nullptr || owner == nullptr || owner->GetSafeHwnd() == nullptr) return;
  m_EditNotifyInfo = EditInfoOf(item);
  owner->SendMessage(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&m_EditNotifyInfo));
}

// Posted: the record outlives the call, and the reasons are spent.
void CDovoGridCtrl::NotifyEndInplaceEdit(CDovoGridItem* item) {
  CWnd* owner = GetOwner();
  if (item == nullptr || owner == nullptr || owner->GetSafeHwnd() == nullptr) return;
  m_EditNotifyInfo = EditInfoOf(item);
  m_dwBeginEditReason = 0;
  m_dwEndEditReason = 0;
  owner->PostMessage(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&m_EditNotifyInfo));
}
