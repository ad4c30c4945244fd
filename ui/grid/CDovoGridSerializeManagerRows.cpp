#include <algorithm>
#include <memory>

#include "platform/mfc/CMemFile.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

const int kArchiveBuffer = 4096;

}  // namespace

// Every block is read into new rows before the grid changes; the rows go
// in one after another in front of the row shown at the landing row, and
// cut data then has its source rows removed.
BOOL CDovoGridSerializeManager::PasteRows(int targetRow, int targetColumn, BOOL hasSource, BOOL cut, BOOL after,
                                          BOOL checkOnly) {
  if (m_ranges.empty()) return FALSE;
  const int target = targetRow + (after ? 1 : 0);
  const int landingRow = GetLandingPoint(target, targetColumn, -1, -1).m_nRow;
  ForgetMarkedRows();
  m_insertedRows.clear();
  DeleteReadRows();
  if (hasSource) {
    MarkSourceRows();
    for (const CDovoGridRange& source : m_arrMarkedRanges) {
      // Into its own block, below its top: the rows would land inside what
      // they leave.
      if (source.m_nTop < target && target <= source.m_nBottom) return FALSE;
    }
  }
  if (!ReadRowBlocks(landingRow)) {
    DeleteReadRows();
    return FALSE;
  }
  if (checkOnly) {
    DeleteReadRows();
    return TRUE;
  }
  // The rows that may have to go are taken while the ids still say where
  // they are; cut data without a source lies where it was copied from.
  if (cut && !hasSource) MarkSourceRows();
  if (hasSource || cut) CollectMarkedRows();
  m_pGrid->SetCurSel(CDovoGridItemID(-1, -1), 0, FALSE);
  InsertReadRows(landingRow);
  const BOOL removed = cut ? RemoveSourceRows() : TRUE;
  if (m_pGrid->GetSafeHwnd() != nullptr) {
    m_pGrid->AdjustLayout();
    SelectInsertedRows();
  }
  return removed;
}

BOOL CDovoGridSerializeManager::ReadRowBlocks(int landingRow) {
  for (const SerializedRange& block : m_ranges) {
    if (!ReadRowsBody(block, landingRow + static_cast<int>(m_lstReadRows.size()))) return FALSE;
  }
  return TRUE;
}

BOOL CDovoGridSerializeManager::ReadRowsBody(const SerializedRange& block, int firstRow) {
  const int rowCount = block.m_range.m_nBottom - block.m_range.m_nTop + 1;
  try {
    CMemFile file(const_cast<BYTE*>(block.m_body.data()), static_cast<UINT>(block.m_body.size()));
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    for (int i = 0; i < rowCount; ++i) {
      const int position = firstRow + i;
      if (position > m_pGrid->GetDisplayedRowCount() + static_cast<int>(m_lstReadRows.size())) return FALSE;
      std::unique_ptr<CDovoGridRow> row(m_pGrid->ReadRowFromArchive(ar, position));
      if (row == nullptr) return FALSE;
      int count = 0;
      ar >> count;
      if (count < 0 || count > m_pGrid->GetColumnCount()) return FALSE;
      for (int column = 0; column < count; ++column) {
        if (!m_pGrid->AppendItemFromArchive(ar, row.get(), column)) return FALSE;
      }
      m_lstReadRows.push_back(row.release());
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

// In a sorted or grouped grid the shown order is made again by the next
// layout; the rows still go in front of the row shown there, so that they
// keep that place among equals and once the order is lifted.
void CDovoGridSerializeManager::InsertReadRows(int landingRow) {
  int index = m_pGrid->GetListIndexOfShownRow(landingRow);
  for (CDovoGridRow* row : m_lstReadRows) {
    if (index >= 0) {
      m_pGrid->InsertRowBefore(index++, row, FALSE);
    } else {
      m_pGrid->AddRow(row, FALSE);
    }
  }
  m_insertedRows = m_lstReadRows;
  m_lstReadRows.clear();
}

// The inserted rows where the layout shows them: one range for each run of
// rows that follow each other, a single range unless the grid is sorted or
// grouped.
void CDovoGridSerializeManager::SelectInsertedRows() {
  std::vector<int> ids;
  for (const CDovoGridRow* row : m_insertedRows) {
    if (row->GetRowId() >= 0) ids.push_back(row->GetRowId());
  }
  std::sort(ids.begin(), ids.end());
  for (size_t first = 0; first < ids.size();) {
    size_t last = first;
    while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) ++last;
    const DWORD start = first == 0 ? SelectionClear | SelectionClick : SelectionAddRange | SelectionClick;
    m_pGrid->SetCurSel(CDovoGridItemID(ids[first], -1), start, FALSE);
    m_pGrid->SetCurSel(CDovoGridItemID(ids[last], -1), SelectionExtend | SelectionExtendLast, last + 1 == ids.size());
    first = last + 1;
  }
}

void CDovoGridSerializeManager::MarkSourceRows() {
  ForgetMarkedRows();
  for (const SerializedRange& block : m_ranges) {
    const CDovoGridRange& range = block.m_range;
    m_arrMarkedRanges.emplace_back(range.m_nLeft, range.m_nTop + m_origin.m_nRow, range.m_nRight,
                                   range.m_nBottom + m_origin.m_nRow);
  }
}

// The rows of the marked blocks with their sub-rows. Taken only when rows
// are to go: a drag asks for the check at every move of the pointer.
void CDovoGridSerializeManager::CollectMarkedRows() {
  CList<CDovoGridRow*, CDovoGridRow*> rows;
  for (const CDovoGridRange& marked : m_arrMarkedRanges) {
    for (int row = marked.m_nTop; row <= marked.m_nBottom; ++row) m_pGrid->CollectRowsToRemove(row, rows);
  }
  m_markedRows.clear();
  for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) m_markedRows.push_back(rows.GetNext(pos));
}

void CDovoGridSerializeManager::ForgetMarkedRows() {
  m_arrMarkedRanges.clear();
  m_markedRows.clear();
}

// Without marks made by a move, the source lies where it was copied from.
BOOL CDovoGridSerializeManager::RemoveSourceRows() {
  if (m_arrMarkedRanges.empty()) MarkSourceRows();
  if (m_markedRows.empty()) CollectMarkedRows();
  CList<CDovoGridRow*, CDovoGridRow*> rows;
  for (CDovoGridRow* row : m_markedRows) rows.AddTail(row);
  ForgetMarkedRows();
  return m_pGrid->RemoveCollectedRows(rows) > 0;
}
