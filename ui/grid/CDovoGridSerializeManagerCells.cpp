/*
 * Pastes the cell blocks held in m_ranges at a landing cell and, for cut data, empties the cells
 * they came from. Block ranges are relative to m_origin, so adding the landing cell gives the
 * destination and adding m_origin gives the source. Both are display positions, which
 * PositionsToColumns turns into columns for the grid's range calls. PasteCells drives the other
 * methods, and relies on m_ranges, m_nLastRow and m_nLastColumn having been filled by an earlier
 * read or collection.
 */
#include <algorithm>

#include "platform/mfc/CMemFile.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

const int kArchiveBuffer = 4096;

// Ranges include their edges: a single cell has equal left and right, and equal top and bottom.
bool Contains(const CDovoGridRange& range, int row, int position) {
  return range.m_nTop <= row && row <= range.m_nBottom && range.m_nLeft <= position && position <= range.m_nRight;
}

// Rows 0 to 1 and positions 0 to 2, shifted by row 4 and column 3, become rows 4 to 5 and
// positions 3 to 5.
CDovoGridRange Shifted(const CDovoGridRange& range, CDovoGridItemID by) {
  return CDovoGridRange(range.m_nLeft + by.m_nColumn, range.m_nTop + by.m_nRow, range.m_nRight + by.m_nColumn,
                        range.m_nBottom + by.m_nRow);
}

}  // namespace

// All or nothing: every block is placed and read through, and the whole
// destination (and, for cut data, the source) is found writable, before
// the first cell changes. The source is cleared last, and only where no
// pasted cell landed, so that a block moved onto itself keeps what it wrote.
BOOL CDovoGridSerializeManager::PasteCells(CDovoGridItemID landing, BOOL cut, BOOL checkOnly) {
  if (m_ranges.empty()) return FALSE;
  std::vector<CDovoGridRange> placed;
  if (!PlaceBlocks(landing, placed)) return FALSE;
  if (!checkOnly) {
    // One flag goes through every CanReplaceRange call of this paste, the source checks in
    // CanClearSource included.
    BOOL asked = FALSE;
    for (const CDovoGridRange& positions : placed) {
      CDovoGridRange columns;
      if (!PositionsToColumns(positions, columns) || !m_pGrid->CanReplaceRange(columns, TRUE, &asked, TRUE)) {
        return FALSE;
      }
    }
    if (cut && !CanClearSource(asked)) return FALSE;
  }
  // This trial pass reads the same bytes as the writing pass below, so a body that ends early or
  // an item the grid refuses stops the paste here.
  for (size_t i = 0; i < m_ranges.size(); ++i) {
    if (!ReadCellsBody(m_ranges[i], placed[i], TRUE)) return FALSE;
  }
  if (checkOnly) return TRUE;
  for (size_t i = 0; i < m_ranges.size(); ++i) {
    if (!ReadCellsBody(m_ranges[i], placed[i], FALSE)) return FALSE;
  }
  // ClearSourceCells consults m_placedRanges, so it must be set before that call.
  m_placedRanges = placed;
  if (cut) ClearSourceCells();
  RedrawBlocks(m_origin);
  SelectPlacedCells(placed);
  RedrawBlocks(landing);
  return TRUE;
}

// Fills placed in the order of m_ranges, because PasteCells pairs the two by index. One block past
// the last shown row or column refuses the whole paste: with m_nLastRow 9, a block of rows 0 to 2
// landing at row 8 would end at row 10.
BOOL CDovoGridSerializeManager::PlaceBlocks(CDovoGridItemID landing, std::vector<CDovoGridRange>& placed) const {
  for (const SerializedRange& block : m_ranges) {
    const CDovoGridRange absolute = Shifted(block.m_range, landing);
    CDovoGridRange columns;
    if (absolute.m_nBottom > m_nLastRow || absolute.m_nRight > m_nLastColumn) return FALSE;
    if (!PositionsToColumns(absolute, columns)) return FALSE;
    placed.push_back(absolute);
  }
  return TRUE;
}

// Follows the layout made by WriteCellsBody. A row may carry fewer cells than the block is wide;
// the destination cells to the right of them are then left as they are.
BOOL CDovoGridSerializeManager::ReadCellsBody(const SerializedRange& block, const CDovoGridRange& placed,
                                              BOOL checkOnly) {
  const CDovoGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
  const int visibleColumns = columns.GetColumnCount(TRUE);
  const int blockColumns = placed.m_nRight - placed.m_nLeft + 1;
  try {
    // CMemFile wants a writable pointer, but the archive only loads, so the body stays intact for
    // the second pass.
    CMemFile file(const_cast<BYTE*>(block.m_body.data()), static_cast<UINT>(block.m_body.size()));
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    for (int rowId = placed.m_nTop; rowId <= placed.m_nBottom; ++rowId) {
      int count = 0;
      ar >> count;
      // The count comes from the data. Without the limit to blockColumns a row could write to the
      // right of the range that was checked.
      if (count < 0 || count > visibleColumns || count > blockColumns || rowId > m_nLastRow + 1) return FALSE;
      CDovoGridRow* row = m_pGrid->GetRow(rowId);
      if (row == nullptr) return FALSE;
      for (int i = 0; i < count; ++i) {
        const int column = columns.GetColumnAtPosition(placed.m_nLeft + i);
        if (column < 0 || row->GetItem(column) == nullptr) return FALSE;
        if (!m_pGrid->ReplaceItemFromArchive(ar, row, column, checkOnly)) return FALSE;
      }
    }
    ar.Abort();
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

// Uses m_origin, not the landing cell, since the source lies where the data was taken from.
BOOL CDovoGridSerializeManager::CanClearSource(BOOL& asked) {
  for (const SerializedRange& block : m_ranges) {
    CDovoGridRange columns;
    if (!PositionsToColumns(Shifted(block.m_range, m_origin), columns)) return FALSE;
    if (!m_pGrid->CanReplaceRange(columns, FALSE, &asked, FALSE)) return FALSE;
  }
  return TRUE;
}

// Goes cell by cell because source and destination may overlap. A block of two rows taken from row
// 3 and pasted at row 4 in the same columns covers rows 4 to 5, so only row 3 is cleared.
void CDovoGridSerializeManager::ClearSourceCells() {
  const CDovoGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
  BOOL asked = FALSE;
  for (const SerializedRange& block : m_ranges) {
    const CDovoGridRange source = Shifted(block.m_range, m_origin);
    for (int row = source.m_nTop; row <= source.m_nBottom; ++row) {
      for (int position = source.m_nLeft; position <= source.m_nRight; ++position) {
        const bool written = std::any_of(m_placedRanges.begin(), m_placedRanges.end(),
                                         [&](const CDovoGridRange& placed) { return Contains(placed, row, position); });
        const int column = columns.GetColumnAtPosition(position);
        if (written || column < 0) continue;
        m_pGrid->ClearRange(CDovoGridRange(column, row, column, row), FALSE, FALSE, &asked);
      }
    }
  }
}

void CDovoGridSerializeManager::SelectPlacedCells(const std::vector<CDovoGridRange>& placed) {
  bool first = true;
  for (const CDovoGridRange& positions : placed) {
    CDovoGridRange range;
    if (!PositionsToColumns(positions, range)) continue;
    // The first block replaces the old selection and later ones add to it; the second SetCurSel
    // then stretches each from its top left to its bottom right cell.
    const DWORD start = first ? (SelectionClear | SelectionClick) : (SelectionAddRange | SelectionClick);
    m_pGrid->SetCurSel(CDovoGridItemID(range.m_nTop, range.m_nLeft), start, FALSE);
    m_pGrid->SetCurSel(CDovoGridItemID(range.m_nBottom, range.m_nRight), SelectionExtend | SelectionExtendLast, FALSE);
    first = false;
  }
}

// Invalidates one rectangle around all blocks shifted to the given cell. PasteCells calls it for
// the source and for the landing cell.
void CDovoGridSerializeManager::RedrawBlocks(CDovoGridItemID at) {
  if (m_pGrid->GetSafeHwnd() == nullptr) return;
  CDovoGridRange bounds;
  for (const SerializedRange& block : m_ranges) {
    const CDovoGridRange shifted = Shifted(block.m_range, at);
    m_pGrid->UnionRange(&bounds, &shifted);
  }
  CDovoGridRange columns;
  if (!PositionsToColumns(bounds, columns)) return;
  CRect rect = m_pGrid->GetRangeRect(columns, TRUE);
  rect.InflateRect(2, 1, 2, 2);
  m_pGrid->InvalidateRect(rect);
}
