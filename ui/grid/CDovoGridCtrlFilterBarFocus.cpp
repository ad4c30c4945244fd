#include "ui/grid/CDovoGridCtrl.h"

void CDovoGridCtrl::SetFilterBarFocusColumn(int nColumn) {
  if (nColumn == -1 || (nColumn >= 0 && nColumn < m_Columns.GetColumnCount())) m_nFilterBarFocus = nColumn;
}

void CDovoGridCtrl::MoveFilterBarFocus(BOOL bBackward) {
  if (m_nFilterBarFocus < 0 || m_nFilterBarFocus >= m_Columns.GetColumnCount()) return;
  const int position = m_Columns.GetColumnPosition(m_nFilterBarFocus);
  const int shown = m_Columns.GetColumnCount(TRUE);
  // At either end the focus stays where it is.
  if (!bBackward && position >= 0 && position < shown - 1) {
    m_nFilterBarFocus = m_Columns.GetColumnAtPosition(position + 1);
  } else if (bBackward && position > 0 && position <= shown - 1) {
    m_nFilterBarFocus = m_Columns.GetColumnAtPosition(position - 1);
  }
  FocusFilterBarEdit(m_nFilterBarFocus);
}

void CDovoGridCtrl::FocusFilterBarEdit(int nColumn) {
  if (!m_bFilterBar || GetSafeHwnd() == nullptr) return;
  CWnd* edit = m_Columns.GetColumnFilterEdit(nColumn);
  if (edit == nullptr || edit->GetSafeHwnd() == nullptr) return;
  // A box scrolled out of sight cannot take the focus; the grid keeps it.
  if (edit->IsWindowVisible()) {
    edit->SetFocus();
  } else {
    SetFocus();
  }
  m_nFilterBarFocus = nColumn;
  EnsureColumnVisible(nColumn);
}
