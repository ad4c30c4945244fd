/*
 * Walks the shown columns from left to right and changes their order. While m_arrColumnOrder is
 * empty the order is by index and hidden columns are skipped; once MoveColumn fills it, the array
 * alone decides. The position lookups all go through Begin, End and Next, so they agree in both
 * modes.
 */
#include <vector>

#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridColumnsItem.h"

int CDovoGridColumnsInfo::End() const {
  return m_arrColumnOrder.IsEmpty() ? GetColumnCount() : static_cast<int>(m_arrColumnOrder.GetSize());
}

int CDovoGridColumnsInfo::Next(int& position) const {
  if (!m_arrColumnOrder.IsEmpty()) {
    // Array entries are returned without a visibility check, so the array must list shown columns
    // only.
    if (position < 0 || position >= m_arrColumnOrder.GetSize()) return -1;
    return m_arrColumnOrder[position++];
  }
  if (position < 0) return -1;
  while (position < GetColumnCount()) {
    const int column = position++;
    if (m_arrColumns[column]->m_bVisible) return column;
  }
  // Reached when just hidden columns remain: with three columns and the last hidden, the position
  // is 2 after column 1, not yet End, and this call yields -1. Loops must therefore test for -1 as
  // well as End.
  return -1;
}

int CDovoGridColumnsInfo::GetColumnOrderArray(int* columns, int count) const {
  int written = 0;
  for (int pos = Begin(); pos != End() && (count == -1 || written < count);) {
    const int column = Next(pos);
    if (column == -1) break;
    columns[written++] = column;
  }
  return written;
}

int CDovoGridColumnsInfo::GetColumnPosition(int column) const {
  int position = 0;
  for (int pos = Begin(); pos != End(); ++position) {
    const int shown = Next(pos);
    if (shown == -1) break;
    if (shown == column) return position;
  }
  return -1;
}

int CDovoGridColumnsInfo::GetColumnAtPosition(int position) const {
  if (position < 0) return -1;
  int current = 0;
  for (int pos = Begin(); pos != End(); ++current) {
    const int column = Next(pos);
    if (column == -1) break;
    if (current == position) return column;
  }
  return -1;
}

int CDovoGridColumnsInfo::GetFirstVisibleColumn() const { return GetColumnAtPosition(0); }

int CDovoGridColumnsInfo::GetLastVisibleColumn() const { return GetColumnAtPosition(GetColumnCount(TRUE) - 1); }

BOOL CDovoGridColumnsInfo::MoveColumn(int position, int column) {
  if (!GetColumnVisible(column)) return FALSE;
  const int shown = GetColumnCount(TRUE);
  // The rebuilt order has one slot per shown column; any other position
  // would leave a slot unfilled or write past the end.
  if (position < 0 || position >= shown) return FALSE;
  std::vector<int> order(static_cast<size_t>(shown));
  // Copied before RemoveAll, since the walk reads the array about to be emptied.
  if (GetColumnOrderArray(order.data(), shown) != shown) return FALSE;

  m_arrColumnOrder.RemoveAll();
  for (const int entry : order) {
    if (entry != column) m_arrColumnOrder.Add(entry);
  }
  // The position counts in the finished order: moving column 0 to position 2 in 0 1 2 3 leaves 1 2
  // 3, then gives 1 2 0 3.
  m_arrColumnOrder.InsertAt(position, column);
  OnColumnsChanged();
  return TRUE;
}
