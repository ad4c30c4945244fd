#include "ui/grid/CDovoGridCtrl.h"

// The index answers only while the row list is shown unsorted and its ids
// run 0, 1, 2 ... in list order, as every layout pass numbers them; an
// insertion or a removal leaves stale ids behind until the next pass.
void CDovoGridCtrl::ClearRowIndex() {
  m_rowPositions.clear();
  m_bRowIndexValid = FALSE;
}

void CDovoGridCtrl::IndexRows() {
  ClearRowIndex();
  if (m_bVirtualMode || IsSorted() || IsGrouping()) return;
  m_rowPositions.reserve(static_cast<size_t>(m_lstRows.GetCount()));
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr; m_lstRows.GetNext(pos))
    m_rowPositions.push_back(pos);
  m_bRowIndexValid = TRUE;
}

// A row appended at the tail takes the next id, which is its index.
void CDovoGridCtrl::IndexAddedRow() {
  if (m_bRowIndexValid) m_rowPositions.push_back(m_lstRows.GetTailPosition());
}

POSITION CDovoGridCtrl::FindDisplayedRow(int index) const {
  if (index < 0) return nullptr;
  if (m_bRowIndexValid && !IsSorted() && !IsGrouping()) {
    return static_cast<size_t>(index) < m_rowPositions.size() ? m_rowPositions[static_cast<size_t>(index)] : nullptr;
  }
  return GetDisplayedRows().FindIndex(index);
}
