/*
 * Keeps the blocks of a copy or drag and steers what is done with them: where they land, whether
 * they fit, and the removal of their source. The format type splits each paste or move into a path
 * for rows and one for cells. A check and the real operation take the same path and differ in the
 * last flag, so a change to one must be made to the other. Blocks are stored by column position,
 * while callers give column indexes, so the two are converted at the borders.
 */
#include "ui/grid/CDovoGridSerializeManager.h"

#include <windows.h>

#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const wchar_t kRowsFormatName[] = L"DOVOGridCtrlFmt1";
const wchar_t kCellsFormatName[] = L"DOVOGridCtrlFmt2";
const DWORD kRowsFormat = 1;

// Windows returns the same id for the same name throughout a session, so programs that exchange
// this data must register exactly these names.
struct RegisteredFormats {
  UINT rows = ::RegisterClipboardFormatW(kRowsFormatName);
  UINT cells = ::RegisterClipboardFormatW(kCellsFormatName);
};

const RegisteredFormats& Formats() {
  static const RegisteredFormats formats;
  return formats;
}

}  // namespace

CDovoGridSerializeManager::CDovoGridSerializeManager(CDovoGridCtrl* grid) : m_pGrid(grid) { Formats(); }

CDovoGridSerializeManager::~CDovoGridSerializeManager() { CleanUp(); }

UINT CDovoGridSerializeManager::GetClipboardFormat() const {
  return m_dwFormatType == kRowsFormat ? Formats().rows : Formats().cells;
}

CString CDovoGridSerializeManager::GetClipboardFormatName() const {
  return m_dwFormatType == kRowsFormat ? kRowsFormatName : kCellsFormatName;
}

// Rows win when both bits are set: flags 3 gives type 1. A refusal leaves the earlier type in
// force.
BOOL CDovoGridSerializeManager::SetClipboardFormatType(DWORD flags) {
  if ((flags & 0x1) != 0) {
    m_dwFormatType = 1;
  } else if ((flags & 0x2) != 0) {
    m_dwFormatType = 2;
  } else {
    return FALSE;
  }
  return TRUE;
}

// The format type and the grid limits survive. Inserted rows belong to the grid and are just
// forgotten, while rows still in the read list are deleted.
void CDovoGridSerializeManager::CleanUp() {
  m_ranges.clear();
  m_origin = CDovoGridItemID(0, 0);
  m_bAllColumns = FALSE;
  m_bAllRows = FALSE;
  ForgetMarkedRows();
  m_insertedRows.clear();
  m_placedRanges.clear();
  DeleteReadRows();
}

// A row handed to the grid must have left this list before, or it would be deleted while the grid
// still holds it.
void CDovoGridSerializeManager::DeleteReadRows() {
  for (CDovoGridRow* row : m_lstReadRows) delete row;
  m_lstReadRows.clear();
}

BOOL CDovoGridSerializeManager::GetRange(int index, CDovoGridRange& range) const {
  if (index < 0 || index >= GetRangeCount()) return FALSE;
  range = m_ranges[index].m_range;
  return TRUE;
}

// The pointer leads into the block's own storage and lasts only until the blocks are changed or
// cleaned up.
const BYTE* CDovoGridSerializeManager::GetRangeBody(int index, UINT& size) const {
  size = 0;
  if (index < 0 || index >= GetRangeCount() || m_ranges[index].m_body.empty()) return nullptr;
  size = static_cast<UINT>(m_ranges[index].m_body.size());
  return m_ranges[index].m_body.data();
}

BOOL CDovoGridSerializeManager::PositionsToColumns(const CDovoGridRange& positions, CDovoGridRange& columns) const {
  const CDovoGridColumnsInfo& info = m_pGrid->GetColumnsInfo();
  const int left = info.GetColumnAtPosition(positions.m_nLeft);
  const int right = info.GetColumnAtPosition(positions.m_nRight);
  if (left < 0 || right < 0) return FALSE;
  columns = CDovoGridRange(left, positions.m_nTop, right, positions.m_nBottom);
  return TRUE;
}

BOOL CDovoGridSerializeManager::GetRangesBounds(CDovoGridRange& range, CDovoGridItemID offset) const {
  if (m_ranges.empty()) return FALSE;
  CDovoGridRange bounds;
  for (const SerializedRange& block : m_ranges) m_pGrid->UnionRange(&bounds, &block.m_range);
  if (offset.m_nRow != -1) {
    bounds.m_nTop += offset.m_nRow;
    bounds.m_nBottom += offset.m_nRow;
  }
  if (offset.m_nColumn != -1) {
    bounds.m_nLeft += offset.m_nColumn;
    bounds.m_nRight += offset.m_nColumn;
  }
  // Tested while the columns are still positions, since indexes need not follow the order on
  // screen. Rows 0 to 2 moved by 8 end at 10, which fails when the last row is 9.
  if (bounds.m_nBottom > m_nLastRow || bounds.m_nRight > m_nLastColumn) return FALSE;
  return PositionsToColumns(bounds, range);
}

// Without a source the origin goes to the target; with one it moves as far
// as the pointer did, but not along an axis the blocks span whole.
CDovoGridItemID CDovoGridSerializeManager::GetLandingPoint(int targetRow, int targetColumn, int sourceRow,
                                                           int sourceColumn) const {
  const CDovoGridColumnsInfo& info = m_pGrid->GetColumnsInfo();
  const int targetPosition = targetColumn >= 0 ? info.GetColumnPosition(targetColumn) : -1;
  // One known coordinate is enough for a source. The pair (-2, -2) counts as one too, but names no
  // cell: both shifts stay 0 and the origin is kept.
  const bool hasSource = !(sourceRow < 0 && sourceColumn < 0) || (sourceRow == -2 && sourceColumn == -2);
  if (!hasSource) return CDovoGridItemID(std::max(targetRow, 0), std::max(targetPosition, 0));
  const int sourcePosition = sourceColumn >= 0 ? info.GetColumnPosition(sourceColumn) : -1;
  int columnShift = 0;
  if (!m_bAllColumns && targetPosition >= 0 && sourcePosition >= 0) columnShift = targetPosition - sourcePosition;
  int rowShift = 0;
  if (!m_bAllRows && targetRow >= 0 && sourceRow >= 0) rowShift = targetRow - sourceRow;
  // With the origin at (10, 2), a drag from row 12, position 4 to row 3, position 7 shifts by (-9,
  // 3) and lands at (1, 5). A target row of 0 would give -2, which becomes 0.
  return CDovoGridItemID(std::max(m_origin.m_nRow + rowShift, 0), std::max(m_origin.m_nColumn + columnShift, 0));
}

BOOL CDovoGridSerializeManager::CanPaste(int row, int column, BOOL cut) {
  return CanMove(row, column, -1, -1, cut, FALSE);
}

BOOL CDovoGridSerializeManager::DoPaste(int row, int column, BOOL cut) {
  return DoMove(row, column, -1, -1, cut, FALSE);
}

// Rows are told just whether there is a source, cells get the finished landing point and ignore
// after. The source test must stay the same here, in DoMove and in GetLandingPoint.
BOOL CDovoGridSerializeManager::CanMove(int targetRow, int targetColumn, int sourceRow, int sourceColumn, BOOL cut,
                                        BOOL after) {
  if (m_dwFormatType == kRowsFormat) {
    const bool hasSource = !(sourceRow < 0 && sourceColumn < 0) || (sourceRow == -2 && sourceColumn == -2);
    return PasteRows(targetRow, targetColumn, hasSource, cut, after, TRUE);
  }
  return PasteCells(GetLandingPoint(targetRow, targetColumn, sourceRow, sourceColumn), cut, TRUE);
}

BOOL CDovoGridSerializeManager::DoMove(int targetRow, int targetColumn, int sourceRow, int sourceColumn, BOOL cut,
                                       BOOL after) {
  if (m_dwFormatType == kRowsFormat) {
    const bool hasSource = !(sourceRow < 0 && sourceColumn < 0) || (sourceRow == -2 && sourceColumn == -2);
    return PasteRows(targetRow, targetColumn, hasSource, cut, after, FALSE);
  }
  return PasteCells(GetLandingPoint(targetRow, targetColumn, sourceRow, sourceColumn), cut, FALSE);
}

BOOL CDovoGridSerializeManager::RemoveMovedSource() {
  if (m_ranges.empty()) return FALSE;
  if (m_dwFormatType == kRowsFormat) {
    const BOOL removed = RemoveSourceRows();
    // The layout is renewed even if the removal failed; without a window neither layout nor
    // selection is touched.
    if (m_pGrid->GetSafeHwnd() != nullptr) {
      m_pGrid->AdjustLayout();
      // The rows a drop on this grid placed stay selected where they now stand.
      if (removed) SelectInsertedRows();
    }
    return removed;
  }
  BOOL asked = FALSE;
  // Asked before the first cell is cleared, so a refusal leaves the source as it was.
  if (!CanClearSource(asked)) return FALSE;
  ClearSourceCells();
  return TRUE;
}
