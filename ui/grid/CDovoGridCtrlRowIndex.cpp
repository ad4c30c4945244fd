#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

// The index answers while the list it was made of is the one displayed and
// its ids run 0, 1, 2 ... in list order, as every layout pass numbers them;
// an insertion or a removal leaves stale ids behind until the next pass.
void CDovoGridCtrl::ClearRowIndex() {
  m_rowPositions.clear();
  m_rowBottoms.clear();
  m_pIndexedRows = nullptr;
  m_bRowIndexValid = FALSE;
}

void CDovoGridCtrl::IndexRows(std::vector<int> bottoms) {
  ClearRowIndex();
  if (m_bVirtualMode) return;
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  m_rowPositions.reserve(static_cast<size_t>(rows.GetCount()));
  for (POSITION pos = rows.GetHeadPosition(); pos != nullptr; rows.GetNext(pos)) m_rowPositions.push_back(pos);
  m_pIndexedRows = &rows;
  m_rowBottoms = std::move(bottoms);
  m_ptIndexShift = m_ptRowShift;
  m_bRowIndexValid = TRUE;
}

// A row appended at the tail of the list shown takes the next id, which is
// its index; it has no band until the next layout pass.
void CDovoGridCtrl::IndexAddedRow() {
  if (m_bRowIndexValid && m_pIndexedRows == &m_lstRows) m_rowPositions.push_back(m_lstRows.GetTailPosition());
}

// A row put into the row list leaves a sorted or grouped list shown, and
// its index, as they are until the next layout pass.
void CDovoGridCtrl::ClearRowIndexOfRowList() {
  if (m_pIndexedRows == &m_lstRows) ClearRowIndex();
}

BOOL CDovoGridCtrl::IsRowIndexUsable() const {
  return m_bRowIndexValid && !m_bVirtualMode && m_pIndexedRows == &GetDisplayedRows();
}

POSITION CDovoGridCtrl::FindDisplayedRow(int index) const {
  if (index < 0) return nullptr;
  if (IsRowIndexUsable()) {
    return static_cast<size_t>(index) < m_rowPositions.size() ? m_rowPositions[static_cast<size_t>(index)] : nullptr;
  }
  return GetDisplayedRows().FindIndex(index);
}

int CDovoGridCtrl::FindRowIndexAt(int y) const {
  if (!IsRowIndexUsable()) return -1;
  const int shifted = y - (m_ptRowShift.y - m_ptIndexShift.y);
  const auto below = std::upper_bound(m_rowBottoms.begin(), m_rowBottoms.end(), shifted);
  return static_cast<int>(below - m_rowBottoms.begin());
}

void CDovoGridCtrl::FollowShiftOnScreen() {
  const int count = static_cast<int>(m_rowBottoms.size());
  const int dy = m_ptRowShift.y - m_ptIndexShift.y;
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  int index = FindRowIndexAt(m_rectList.top - 1);
  POSITION pos = FindDisplayedRow(index);
  // A row's band starts where the one before it ends.
  for (; pos != nullptr && index < count; ++index) {
    if (index > 0 && m_rowBottoms[static_cast<size_t>(index - 1)] + dy > m_rectList.bottom) break;
    CDovoGridRow* row = rows.GetNext(pos);
    row->FollowRowShift();
    NoteFirstVisibleRow(row, index);
  }
}
