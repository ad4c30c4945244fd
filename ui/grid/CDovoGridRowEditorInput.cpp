/*
 * Forwards typed characters and combo or focus events to the row's current cell, and looks up the
 * editor, combo and spin windows of an edit in progress.
 */
#include <afxcmn.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

BOOL CDovoGridRow::PushChar(UINT character) {
  CDovoGridItem* item = GetCurrentItem();
  return item != nullptr ? item->PushChar(character) : FALSE;
}

void CDovoGridRow::OnSelectCombo() {
  CDovoGridItem* item = GetCurrentItem();
  if (item != nullptr && item->IsInPlaceEditing() && item->GetComboWnd() != nullptr) item->OnSelectCombo();
}

void CDovoGridRow::OnCloseCombo() {
  CDovoGridItem* item = GetCurrentItem();
  // Unlike OnSelectCombo, closing does not require that the combo window still exists.
  if (item != nullptr && item->IsInPlaceEditing()) item->OnCloseCombo();
}

BOOL CDovoGridRow::OnEditKillFocus() {
  CDovoGridItem* item = GetCurrentItem();
  // Cells that own their editor answer only while it exists.
  if (item == nullptr || item->GetInPlaceWnd() == nullptr) return TRUE;
  return item->OnEditKillFocus();
}

CWnd* CDovoGridRow::GetInPlaceEditWnd() const {
  // Outside an edit the cells are not asked at all. During one, the first cell with such a window
  // answers, whether or not it is the current cell.
  if (!m_bInPlaceEdit) return nullptr;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (CWnd* editor = m_arrItems[i]->GetInPlaceWnd()) return editor;
  }
  return nullptr;
}

CWnd* CDovoGridRow::GetInPlaceComboWnd() const {
  if (!m_bInPlaceEdit) return nullptr;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (CWnd* combo = m_arrItems[i]->GetComboWnd()) return combo;
  }
  return nullptr;
}

CWnd* CDovoGridRow::GetInPlaceSpinWnd() const {
  if (!m_bInPlaceEdit) return nullptr;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (CWnd* spin = m_arrItems[i]->GetSpinWnd()) return spin;
  }
  return nullptr;
}
