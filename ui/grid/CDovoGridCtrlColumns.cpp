/*
 * Switches the columns' auto-sizing with a new layout, and checks cell ids against the columns and
 * the virtual or displayed rows.
 */
#include "ui/grid/CDovoGridCtrl.h"

void CDovoGridCtrl::EnableColumnAutoSize(BOOL stretch) {
  m_Columns.EnableAutoSize(stretch);
  AdjustLayout();
}

BOOL CDovoGridCtrl::IsValidID(const CDovoGridItemID& id) const {
  if (id.m_nColumn < 0 || id.m_nColumn >= GetColumnCount() || id.m_nRow < 0) return FALSE;
  const int rows = m_bVirtualMode ? m_nVirtualRows : static_cast<int>(GetDisplayedRows().GetCount());
  return id.m_nRow < rows;
}
