#include <memory>

#include "platform/mfc/CMemFile.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

const int kArchiveBuffer = 4096;

}  // namespace

// Every block is read into new rows before the grid changes; the rows go in
// at the landing row one after another, and cut data then has its source
// rows removed, found again past the rows just inserted.
BOOL CDovoGridSerializeManager::PasteRows(int targetRow, int targetColumn, BOOL hasSource, BOOL cut, BOOL after,
                                          BOOL checkOnly) {
  if (m_ranges.empty()) return FALSE;
  const int target = targetRow + (after ? 1 : 0);
  const int landingRow = GetLandingPoint(target, targetColumn, -1, -1).m_nRow;
  m_arrMarkedRanges.clear();
  DeleteReadRows();
  if (hasSource) {
    MarkSourceRows();
    for (const CMarkedGridRange& source : m_arrMarkedRanges) {
      // Into its own block, below its top: the rows would land inside what
      // they leave.
      if (source.GetTop() < target && target <= source.GetBottom()) return FALSE;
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
  m_pGrid->SetCurSel(CDovoGridItemID(-1, -1), 0, FALSE);
  InsertReadRows(landingRow);
  const BOOL removed = cut ? RemoveSourceRows() : TRUE;
  if (m_pGrid->GetSafeHwnd() != nullptr) {
    m_pGrid->AdjustLayout();
    if (m_InsertedRange.IsValid()) {
      m_pGrid->SetCurSel(CDovoGridItemID(m_InsertedRange.GetTop(), -1), SelectionClear | SelectionClick, FALSE);
      m_pGrid->SetCurSel(CDovoGridItemID(m_InsertedRange.GetBottom(), -1), SelectionExtend | SelectionExtendLast, TRUE);
    }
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

void CDovoGridSerializeManager::InsertReadRows(int landingRow) {
  int position = landingRow;
  for (CDovoGridRow* row : m_lstReadRows) {
    if (position < m_pGrid->GetRowCount()) {
      m_pGrid->InsertRowBefore(position, row, FALSE);
    } else {
      m_pGrid->AddRow(row, FALSE);
    }
    ++position;
  }
  const int count = static_cast<int>(m_lstReadRows.size());
  m_lstReadRows.clear();
  m_InsertedRange = CMarkedGridRange::Inserted(landingRow, count);
  for (CMarkedGridRange& source : m_arrMarkedRanges) source.OnRowsInserted(landingRow, count);
}

void CDovoGridSerializeManager::MarkSourceRows() {
  m_arrMarkedRanges.clear();
  for (const SerializedRange& block : m_ranges) {
    const CDovoGridRange& range = block.m_range;
    m_arrMarkedRanges.emplace_back(CDovoGridRange(range.m_nLeft, range.m_nTop + m_origin.m_nRow, range.m_nRight,
                                                  range.m_nBottom + m_origin.m_nRow),
                                   0, TRUE);
  }
}

// The marks made by a move that inserted rows already count the insertion;
// without any, the source lies where it was copied from.
BOOL CDovoGridSerializeManager::RemoveSourceRows() {
  if (m_arrMarkedRanges.empty()) MarkSourceRows();
  int removedTotal = 0;
  for (size_t i = 0; i < m_arrMarkedRanges.size(); ++i) {
    const int top = m_arrMarkedRanges[i].GetTop();
    CList<CDovoGridRow*, CDovoGridRow*> rows;
    for (int row = top; row <= m_arrMarkedRanges[i].GetBottom(); ++row) m_pGrid->CollectRowsToRemove(row, rows);
    const int removed = m_pGrid->RemoveCollectedRows(rows);
    removedTotal += removed;
    m_InsertedRange.OnRowsRemoved(top, removed);
    for (CMarkedGridRange& other : m_arrMarkedRanges) other.OnRowsRemoved(top, removed);
  }
  m_arrMarkedRanges.clear();
  return removedTotal > 0;
}
