/*
 * Works out column widths, either as stored and scaled or stretched to fill the available width.
 * RecalcWidths sums the shown columns, lets StretchWidths share out the space when stretching is
 * on, and refreshes the frozen width last. SetColumnWidth runs the same calculation for a resize,
 * in which only resizable columns to the right of the changed one yield. The limit methods apply
 * that rule to tell how far a column may grow.
 */
#include <algorithm>
#include <cmath>

#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridColumnsItem.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

// Rounds up, so 50 at a scale of 1.25 becomes 63; a scale of 1.0 leaves the width untouched.
int Scaled(double scale, int width) { return scale != 1.0 ? static_cast<int>(std::ceil(scale * width)) : width; }

}  // namespace

double CDovoGridColumnsInfo::GetScale() const { return m_pGrid != nullptr ? m_pGrid->m_dScale : 1.0; }

int CDovoGridColumnsInfo::GetExtraWidth() const { return m_pGrid != nullptr ? m_pGrid->GetRowExtraOffset() : 0; }

// Indexes the array directly, so the column must exist.
int CDovoGridColumnsInfo::GetStoredOrNaturalWidth(int column) const {
  const CDovoGridColumnsItem* record = m_arrColumns[column];
  return record->m_bWidthSet ? record->m_nWidth : GetColumnNaturalWidth(column);
}

int CDovoGridColumnsInfo::GetColumnWidth(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  if (record == nullptr) return 0;
  // Stretched widths are returned without scaling, and are current only after RecalcWidths.
  if (m_bStretchColumns) return record->m_nStretchedWidth;
  if (!record->m_bVisible) return 0;
  return Scaled(GetScale(), GetStoredOrNaturalWidth(column));
}

int CDovoGridColumnsInfo::GetColumnNaturalWidth(int column) const {
  if (m_pGrid != nullptr) {
    const int preferred = m_pGrid->GetPreferredColumnWidth(column);
    // A negative answer means the grid has no preference, and the stored width counts.
    if (preferred >= 0) return preferred;
  }
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr ? record->m_nWidth : 0;
}

int CDovoGridColumnsInfo::GetMinColumnWidth(int /*column*/) const {
  return m_pGrid != nullptr ? m_pGrid->GetMinColumnWidth() : 0;
}

void CDovoGridColumnsInfo::RecalcWidths(int availableWidth, int changedColumn) {
  const double scale = GetScale();
  // Without a changed column this is -1, which lies before position 0, so each resizable column
  // may yield.
  const int changedPosition = changedColumn != -1 ? GetColumnPosition(changedColumn) : -1;
  int natural = 0;
  int minimum = 0;
  int fixed = 0;
  int position = 0;
  for (int pos = Begin(); pos != End(); ++position) {
    const int column = Next(pos);
    if (column == -1) break;
    natural += GetStoredOrNaturalWidth(column);
    if (IsColumnResizable(column) && changedPosition < position) {
      minimum += GetMinColumnWidth(column);
    } else {
      // A column that does not yield counts with its full stored width in both sums, so minimum is
      // the least the whole list can take.
      minimum += m_arrColumns[column]->m_nWidth;
      fixed += m_arrColumns[column]->m_nWidth;
    }
  }
  const int extra = GetExtraWidth();
  natural = Scaled(scale, natural);
  minimum = Scaled(scale, minimum);
  fixed = Scaled(scale, fixed);

  if (!m_bStretchColumns) {
    m_nTotalWidth = natural + extra;
  } else {
    // The row offset is no part of what the columns share; it is taken out here and added back
    // below, so the total ends equal to availableWidth.
    m_nTotalWidth = availableWidth - extra;
    StretchWidths(m_nTotalWidth, changedPosition, natural, minimum, fixed);
    m_nTotalWidth += extra;
  }
  // Must come last, because GetColumnWidth reads the stretched widths set above.
  RecalcFrozenWidth();
}

void CDovoGridColumnsInfo::SetFrozenColumnCount(int count) {
  m_nFrozenColumns = count;
  RecalcFrozenWidth();
}

// Asked for every cell a layout places: the columns are searched only when
// some are frozen.
BOOL CDovoGridColumnsInfo::IsColumnFrozen(int column) const {
  if (!HasFrozenColumns()) return FALSE;
  const int position = GetColumnPosition(column);
  return position >= 0 && position < m_nFrozenColumns;
}

void CDovoGridColumnsInfo::RecalcFrozenWidth() {
  m_nFrozenWidth = 0;
  if (m_pGrid == nullptr || m_nFrozenColumns <= 0) return;
  int position = 0;
  for (int pos = Begin(); pos != End() && position < m_nFrozenColumns; ++position) {
    const int column = Next(pos);
    if (column == -1) break;
    m_nFrozenWidth += GetColumnWidth(column);
  }
  // The first column also holds the indents in front of the cells.
  if (position > 0) m_nFrozenWidth += m_pGrid->GetGroupIndent() + m_pGrid->GetRowExtraOffset();
}

// Shares the room among the yielding columns in proportion. With 500 available, 100 fixed and 300
// natural, the ratio is 400 / 200 = 2, so columns of 120 and 80 become 240 and 160. If the minimum
// widths do not fit, each yielding column gets its minimum and the total may exceed the room.
void CDovoGridColumnsInfo::StretchWidths(int available, int changedPosition, int natural, int minimum, int fixed) {
  // Minimum includes fixed, so minimum < natural also keeps the divisor below above zero.
  const bool fits = minimum < available && minimum < natural;
  const double ratio = fits ? static_cast<double>(available - fixed) / (natural - fixed) : 0.0;
  CDovoGridColumnsItem* firstCandidate = nullptr;
  CDovoGridColumnsItem* lastCandidate = nullptr;
  int total = 0;
  int position = 0;
  for (int pos = Begin(); pos != End(); ++position) {
    const int column = Next(pos);
    if (column == -1) break;
    CDovoGridColumnsItem* record = m_arrColumns[column];
    if (IsColumnResizable(column) && changedPosition < position) {
      const int least = GetMinColumnWidth(column);
      const int width = std::max(GetStoredOrNaturalWidth(column), least);
      record->m_nStretchedWidth = fits ? std::max(static_cast<int>(ratio * width), least) : least;
      if (firstCandidate == nullptr) firstCandidate = record;
      lastCandidate = record;
    } else {
      record->m_nStretchedWidth = record->m_nWidth;
    }
    total += record->m_nStretchedWidth;
  }
  // Truncation leaves a few pixels over: the edge the list grows or shrinks
  // at takes them.
  const int remainder = available - total;
  // Three columns of 50 stretched to 200 get 66 each, and the last takes the 2 left over; shrunk
  // to 100 they get 33 each, and the first takes the 1. A negative remainder, caused by columns
  // held at their minimum, is not taken back.
  if (!fits || remainder <= 0 || firstCandidate == nullptr) return;
  (available >= natural ? lastCandidate : firstCandidate)->m_nStretchedWidth += remainder;
}

void CDovoGridColumnsInfo::TakeStretchedWidths() {
  for (int pos = Begin(); pos != End();) {
    const int column = Next(pos);
    if (column == -1) break;
    m_arrColumns[column]->m_nWidth = m_arrColumns[column]->m_nStretchedWidth;
  }
}

BOOL CDovoGridColumnsInfo::SetColumnWidth(int column, int width) {
  CDovoGridColumnsItem* record = GetColumn(column);
  if (record == nullptr) return FALSE;
  const double scale = GetScale();
  // Stored widths are unscaled, so 100 window pixels at a scale of 1.5 are kept as 67.
  if (scale != 1.0) width = static_cast<int>(std::ceil(width / scale));
  if (!m_bStretchColumns) {
    record->m_nWidth = width;
    return TRUE;
  }
  // The columns keep what the user sees; only those right of this one give
  // or take the difference.
  TakeStretchedWidths();
  // Set after the copy, which would otherwise overwrite it with the old stretched width.
  record->m_nWidth = width;
  // Passing the current total back in keeps the list's overall width unchanged.
  if (record->m_bVisible) RecalcWidths(m_nTotalWidth, column);
  // Stores the new result, so the next resize starts from these widths.
  TakeStretchedWidths();
  return TRUE;
}

// With a total of 500, columns of 200, 100 and 200, and a minimum of 20, the middle one may grow
// to 500 - 200 - 20 = 280: the left neighbour keeps its width and the right one can shrink. FALSE
// means there is no range to choose from.
BOOL CDovoGridColumnsInfo::GetColumnWidthLimits(int column, int& minWidth, int& maxWidth) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  if (!m_bStretchColumns || record == nullptr) return FALSE;
  if (record->m_bFixedWidth) {
    minWidth = maxWidth = record->m_nWidth;
    return FALSE;
  }
  const int ownPosition = GetColumnPosition(column);
  int others = 0;
  int position = 0;
  for (int pos = Begin(); pos != End(); ++position) {
    const int shown = Next(pos);
    if (shown == -1) break;
    if (shown == column) continue;
    const bool yields = IsColumnResizable(shown) && position > ownPosition;
    others += yields ? GetMinColumnWidth(shown) : m_arrColumns[shown]->m_nWidth;
  }
  minWidth = GetMinColumnWidth(column);
  maxWidth = m_nTotalWidth - others;
  if (minWidth < maxWidth) return TRUE;
  maxWidth = minWidth;
  return FALSE;
}

// Without stretching just the minimum applies, as no other column has to give way. On FALSE the
// width is left unchanged.
BOOL CDovoGridColumnsInfo::LimitColumnWidth(int column, int& width) const {
  if (!m_bStretchColumns) {
    width = std::max(width, GetMinColumnWidth(column));
    return TRUE;
  }
  int minWidth = 0;
  int maxWidth = 0;
  if (!GetColumnWidthLimits(column, minWidth, maxWidth)) return FALSE;
  width = std::max(minWidth, std::min(maxWidth, width));
  return TRUE;
}
