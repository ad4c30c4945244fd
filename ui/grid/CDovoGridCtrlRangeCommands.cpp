#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"

// (-2, -2) stands for every cell and counts as a current cell.
BOOL CDovoGridCtrl::HasValidCurrentCell() const {
  return m_idActive.m_nRow >= 0 || m_idActive.m_nColumn >= 0 || m_idActive.IsAll();
}

BOOL CDovoGridCtrl::IsCurrentRowEditing() const {
  const CDovoGridRow* row = GetCurSel();
  return row != nullptr && row->IsInPlaceEditing();
}

BOOL CDovoGridCtrl::IsCutEnabled() { return m_pSerializeManager != nullptr && !m_bReadOnly && HasValidCurrentCell(); }

// A read-only grid may still be copied from.
BOOL CDovoGridCtrl::IsCopyEnabled() { return m_pSerializeManager != nullptr && HasValidCurrentCell(); }

BOOL CDovoGridCtrl::IsPasteEnabled() {
  return m_pSerializeManager != nullptr && !m_bReadOnly &&
         ::IsClipboardFormatAvailable(m_pSerializeManager->GetClipboardFormat());
}

BOOL CDovoGridCtrl::IsClearEnabled() { return !m_bReadOnly && HasValidCurrentCell(); }

// One question for the whole selection: the flag is shared by the ranges,
// and a refusal stops at the range that asked.
BOOL CDovoGridCtrl::ClearSelectedCells(BOOL ask) {
  if (m_bReadOnly || IsCurrentRowEditing()) return FALSE;
  BOOL asked = FALSE;
  BOOL cleared = !m_lstSel.IsEmpty();
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    if (!ClearRange(*m_lstSel.GetNext(pos), FALSE, ask, &asked)) {
      cleared = FALSE;
      break;
    }
  }
  if (GetSafeHwnd() != nullptr) UpdateWindow();
  return cleared;
}

BOOL CDovoGridCtrl::DeleteSelectedRows() {
  if (m_pSerializeManager == nullptr || m_bReadOnly || IsCurrentRowEditing()) return FALSE;
  const int removed = RemoveSelectedRows(FALSE);
  if (GetSafeHwnd() != nullptr) AdjustLayout();
  return removed > 0;
}
