/*
 * Turns the grid's selection into blocks of bytes and writes them to an archive or a file.
 * PrepareDataFromSelection finds the blocks and their common origin, and CollectRange serializes
 * each into a body of its own in m_ranges. WriteToArchive then puts out a header and the finished
 * bodies without looking at the grid again, so the selection has to be prepared first.
 * m_dwFormatType decides whether a body holds whole rows or only the cells at the selected display
 * positions.
 */
#include <algorithm>
#include <climits>

#include "platform/mfc/CMemFile.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"

namespace {

// The value of m_dwFormatType that selects row bodies; any other value gives cell bodies.
const DWORD kRowsFormat = 1;
const UINT kBodyGrowBytes = 1024;
const int kArchiveBuffer = 4096;

// A selected range in display positions, top to bottom; FALSE for a column
// that is hidden or out of range.
BOOL ToPositions(const CDovoGridCtrl& grid, const CDovoGridRange& selected, CDovoGridRange& positions) {
  // RangeToDisplayPositions works in place, so the selection is copied first. Normalizing comes
  // before the clamping, so that top and left are the smaller edges when negative values are
  // raised to 0.
  positions = selected;
  if (!grid.RangeToDisplayPositions(positions)) return FALSE;
  CDovoGridCtrl::NormalizeRange(positions);
  positions.m_nTop = std::max(positions.m_nTop, 0);
  positions.m_nLeft = std::max(positions.m_nLeft, 0);
  return TRUE;
}

}  // namespace

BOOL CDovoGridSerializeManager::PrepareDataFromSelection() {
  CleanUp();
  m_nLastColumn = m_pGrid->GetColumnsInfo().GetColumnCount(TRUE) - 1;
  m_nLastRow = m_pGrid->GetDisplayedRowCount() - 1;
  if (m_dwFormatType == kRowsFormat && !m_pGrid->NormalizeRowSelection()) return FALSE;
  std::vector<CDovoGridRange> blocks;
  for (int i = 0; i < m_pGrid->GetSelectionRangeCount(); ++i) {
    CDovoGridRange selected;
    CDovoGridRange positions;
    // A range that cannot be turned into positions is left out and the others are still taken;
    // only an empty result fails.
    if (m_pGrid->GetSelectionRange(i, selected) && ToPositions(*m_pGrid, selected, positions)) {
      blocks.push_back(positions);
    }
  }
  if (blocks.empty()) return FALSE;
  // The origin starts at the largest value so that the first block replaces it. Blocks at row 5,
  // position 4 and at row 8, position 2 give the origin row 5, position 2, which need not be a
  // cell of either block.
  m_origin = CDovoGridItemID(INT_MAX, INT_MAX);
  for (const CDovoGridRange& block : blocks) {
    m_origin.m_nRow = std::min(m_origin.m_nRow, block.m_nTop);
    m_origin.m_nColumn = std::min(m_origin.m_nColumn, block.m_nLeft);
  }
  // The origin must be final before this loop, since CollectRange stores ranges relative to it.
  for (const CDovoGridRange& block : blocks) {
    if (!CollectRange(block)) {
      CleanUp();
      return FALSE;
    }
  }
  return TRUE;
}

// Serializes into a growing memory file and copies the result into the block, which joins m_ranges
// only when complete. Each body has an archive of its own, so that it can later be read by itself,
// as ReadCellsBody does.
BOOL CDovoGridSerializeManager::CollectRange(const CDovoGridRange& absolute) {
  SerializedRange block;
  block.m_range = CDovoGridRange(absolute.m_nLeft - m_origin.m_nColumn, absolute.m_nTop - m_origin.m_nRow,
                                 absolute.m_nRight - m_origin.m_nColumn, absolute.m_nBottom - m_origin.m_nRow);
  try {
    CMemFile file(kBodyGrowBytes);
    {
      CArchive ar(&file, CArchive::store, kArchiveBuffer);
      const BOOL written = m_dwFormatType == kRowsFormat ? WriteRowsBody(ar, absolute) : WriteCellsBody(ar, absolute);
      if (!written) {
        // Abort drops what is still buffered, which the archive's destructor would otherwise try
        // to flush.
        ar.Abort();
        return FALSE;
      }
      // The archive buffers its output, so the file has its full length only after Close.
      ar.Close();
    }
    const ULONGLONG length = file.GetLength();
    // WriteToArchive stores the size as an int, and ReadBlock refuses a size of 0.
    if (length == 0 || length > INT_MAX) return FALSE;
    block.m_body.resize(static_cast<size_t>(length));
    file.SeekToBegin();
    if (file.Read(block.m_body.data(), static_cast<UINT>(length)) != length) return FALSE;
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  m_ranges.push_back(std::move(block));
  return TRUE;
}

// Each row: the count of cells that follow, then the cells at the block's
// display positions.
BOOL CDovoGridSerializeManager::WriteCellsBody(CArchive& ar, const CDovoGridRange& range) {
  const int rowCount = range.m_nBottom - range.m_nTop + 1;
  const int columnCount = range.m_nRight - range.m_nLeft + 1;
  if (rowCount <= 0 || columnCount <= 0) return FALSE;
  const CDovoGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
  const int visibleColumns = columns.GetColumnCount(TRUE);
  for (int i = 0; i < rowCount; ++i) {
    CDovoGridRow* row = m_pGrid->GetRow(std::max(range.m_nTop, 0) + i);
    if (row == nullptr) return FALSE;
    // A row can have fewer items than the block has columns: a block 5 wide over a row of 3 items
    // writes the count 3.
    const int count = std::min(columnCount, row->GetItemCount());
    ar << count;
    for (int j = 0; j < count; ++j) {
      const int position = range.m_nLeft + j;
      if (position >= visibleColumns) return FALSE;
      // Positions follow the shown column order, so each one is mapped to its column before the
      // item is fetched.
      CDovoGridItem* item = row->GetItem(columns.GetColumnAtPosition(position));
      if (item == nullptr) return FALSE;
      ar << item;
    }
  }
  return TRUE;
}

// Each row: the row, the count of its cells, then all of them in column
// order, hidden columns included.
BOOL CDovoGridSerializeManager::WriteRowsBody(CArchive& ar, const CDovoGridRange& range) {
  if (range.m_nBottom < range.m_nTop || m_pGrid->GetColumnCount() == 0) return FALSE;
  for (int i = 0; i <= range.m_nBottom - range.m_nTop; ++i) {
    CDovoGridRow* row = m_pGrid->GetRow(std::max(range.m_nTop, 0) + i);
    if (row == nullptr) return FALSE;
    ar << row;
    // ReadRowsBody refuses a count above the grid's column count, so surplus items of a row are
    // not written.
    const int count = std::min(row->GetItemCount(), m_pGrid->GetColumnCount());
    ar << count;
    for (int column = 0; column < count; ++column) {
      CDovoGridItem* item = row->GetItem(column);
      if (item == nullptr) return FALSE;
      ar << item;
    }
  }
  return TRUE;
}

// The order of the fields has to match ReadFromArchive and ReadBlock. A block of rows 2 to 4 and
// positions 0 to 1 is written as 2, 0, 3, 2, then the body size and the bytes. On FALSE part of
// this may already be in the archive, and the caller has to discard it.
BOOL CDovoGridSerializeManager::WriteToArchive(CArchive& ar) {
  if (m_ranges.empty()) return FALSE;
  try {
    ar << static_cast<int>(m_dwFormatType) << m_origin.m_nRow << m_origin.m_nColumn << GetRangeCount();
    for (const SerializedRange& block : m_ranges) {
      const CDovoGridRange& range = block.m_range;
      const int rowCount = range.m_nBottom - range.m_nTop + 1;
      const int columnCount = range.m_nRight - range.m_nLeft + 1;
      if (range.m_nTop < 0 || range.m_nLeft < 0 || rowCount <= 0 || columnCount <= 0 || block.m_body.empty()) {
        return FALSE;
      }
      ar << range.m_nTop << range.m_nLeft << rowCount << columnCount << static_cast<int>(block.m_body.size());
      ar.Write(block.m_body.data(), static_cast<UINT>(block.m_body.size()));
    }
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

BOOL CDovoGridSerializeManager::WriteToFile(CFile& file) {
  try {
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    if (!WriteToArchive(ar)) {
      ar.Abort();
      return FALSE;
    }
    // Closing inside the try turns an error in the last flush, such as a full disk, into FALSE.
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}
