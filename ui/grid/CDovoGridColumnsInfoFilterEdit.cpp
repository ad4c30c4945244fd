/*
 * Holds the filter edit window of a column, which the column's record owns.
 */
#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridColumnsItem.h"

namespace {

void DestroyEdit(CWnd* edit) {
  if (edit == nullptr) return;
  if (edit->GetSafeHwnd() != nullptr) edit->DestroyWindow();
  delete edit;
}

}  // namespace

CWnd* CDovoGridColumnsInfo::GetColumnFilterEdit(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr ? record->m_pFilterEdit : nullptr;
}

// Takes ownership even when it fails: for an unknown column or an edit without a window, the edit
// is deleted and the caller must not use it again. Null clears the column's edit.
BOOL CDovoGridColumnsInfo::SetColumnFilterEdit(int column, CWnd* edit) {
  CDovoGridColumnsItem* record = GetColumn(column);
  if (record == nullptr || (edit != nullptr && edit->GetSafeHwnd() == nullptr)) {
    DestroyEdit(edit);
    return FALSE;
  }
  DestroyEdit(record->m_pFilterEdit);
  record->m_pFilterEdit = edit;
  return TRUE;
}
