#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"

namespace {

GridNotifyInfo EditRecord(CDovoGridItem* item, DWORD reason) {
  const CDovoGridItemID id = item->GetID();
  GridNotifyInfo record;
  record.pItem = item;
  record.nRow = id.m_nRow;
  record.nColumn = id.m_nColumn;
  record.nReserved = static_cast<int>(reason);
  return record;
}

}  // namespace

void CDovoGridCtrl::NotifyBeginInplaceEdit(CDovoGridItem* item) {
  CWnd* owner = GetOwner();
  if (item == nullptr || owner == nullptr || owner->GetSafeHwnd() == nullptr) return;
  m_EditNotifyInfo = EditRecord(item, m_dwBeginEditReason);
  owner->SendMessage(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&m_EditNotifyInfo));
}

void CDovoGridCtrl::NotifyEndInplaceEdit(CDovoGridItem* item) {
  CWnd* owner = GetOwner();
  if (item == nullptr || owner == nullptr || owner->GetSafeHwnd() == nullptr) return;
  m_EditNotifyInfo = EditRecord(item, m_dwEndEditReason);
  m_dwBeginEditReason = 0;
  m_dwEndEditReason = 0;
  owner->PostMessage(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&m_EditNotifyInfo));
}

BOOL CDovoGridCtrl::PrepareEmptyItemValue(int /*row*/, int /*column*/, CDovoGridItem* item) {
  if (item == nullptr) return FALSE;
  const COleVariant emptyText(L"");
  return item->ChangeType(&emptyText);
}
