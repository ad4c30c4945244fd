#include "ui/grid/CMarkedGridRange.h"

// An unset range (a top or bottom of -1) never moves.
void CMarkedGridRange::OnRowsInserted(int row, int count) {
  if (m_range.m_nTop == -1 || m_range.m_nBottom == -1) return;
  if (GetTop() >= row) m_nShift += count;
}

void CMarkedGridRange::OnRowsRemoved(int row, int count) {
  if (m_range.m_nTop == -1 || m_range.m_nBottom == -1) return;
  const int reference = m_bByTop ? m_range.m_nTop : m_range.m_nBottom;
  if (row < reference + m_nShift) m_nShift -= count;
}
