#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/GridPendingEndEditMessage.h"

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

bool HasOwnerWindow(CWnd* owner) { return owner != nullptr && owner->GetSafeHwnd() != nullptr; }

}  // namespace

void CDovoGridCtrl::OnBeginInplaceEdit(CDovoGridItem* item) {
  CWnd* owner = GetOwner();
  if (item == nullptr || !HasOwnerWindow(owner)) return;
  m_EditNotifyInfo = EditRecord(item, m_dwBeginEditReason);
  owner->SendMessage(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&m_EditNotifyInfo));
}

// The owner hears of the end only after the editor has gone, so the send
// waits in the grid's queue; each end keeps its own record until then.
void CDovoGridCtrl::OnEndInplaceEdit(CDovoGridItem* item) {
  if (item == nullptr || !HasOwnerWindow(GetOwner())) return;
  m_lstPendingEndEdits.push_back(EditRecord(item, m_dwEndEditReason));
  m_dwBeginEditReason = 0;
  m_dwEndEditReason = 0;
  if (!PostMessage(DOVO_WM_GRID_SEND_PENDING_ENDEDIT)) m_lstPendingEndEdits.pop_back();
}

LRESULT CDovoGridCtrl::OnSendPendingEndEdit(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (m_lstPendingEndEdits.empty()) return 0;
  // A std::list keeps the record in place while the owner's handler ends
  // further edits.
  GridNotifyInfo* record = &m_lstPendingEndEdits.front();
  CWnd* owner = GetOwner();
  if (HasOwnerWindow(owner)) {
    owner->SendMessage(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT, GetDlgCtrlID(), reinterpret_cast<LPARAM>(record));
  }
  // The owner's handler may have destroyed the window, which drops them all.
  if (!m_lstPendingEndEdits.empty() && &m_lstPendingEndEdits.front() == record) m_lstPendingEndEdits.pop_front();
  return 0;
}

void CDovoGridCtrl::ForgetPendingEndEdits(const CDovoGridItem* item) {
  for (GridNotifyInfo& record : m_lstPendingEndEdits) {
    if (record.pItem == item) record.pItem = nullptr;
  }
}

BOOL CDovoGridCtrl::PrepareEmptyItemValue(int /*row*/, int /*column*/, CDovoGridItem* item) {
  if (item == nullptr) return FALSE;
  const COleVariant emptyText(L"");
  return item->ChangeType(&emptyText);
}
