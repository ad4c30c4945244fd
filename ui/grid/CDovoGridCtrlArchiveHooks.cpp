/*
 * Reads rows and cells back from an archive and places such cells into an existing row. Both
 * placing methods get their cell from ReadItemFromArchive, so it already has its row id and column
 * when the row sees it. Until the row takes a cell, a unique_ptr owns it, and a refused cell is
 * deleted.
 */
#include <memory>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridArchiveObjects.h"

CDovoGridRow* CDovoGridCtrl::ReadRowFromArchive(CArchive& ar, int rowId) {
  CDovoGridRow* row = ReadGridRowObject(ar);
  if (row != nullptr) row->m_nRowId = rowId;
  return row;
}

CDovoGridItem* CDovoGridCtrl::ReadItemFromArchive(CArchive& ar, int rowId, int column) {
  std::unique_ptr<CDovoGridItem> item(ReadGridItemObject(ar));
  if (item == nullptr || !item->OnItemCreated(rowId, column)) return nullptr;
  return item.release();
}

BOOL CDovoGridCtrl::ReplaceItemFromArchive(CArchive& ar, CDovoGridRow* row, int column, BOOL checkOnly) {
  std::unique_ptr<CDovoGridItem> item(ReadItemFromArchive(ar, row->GetRowId(), column));
  if (item == nullptr || !row->CanReplaceItem(column, item.get())) return FALSE;
  // A check still reads the whole cell, so it moves the archive on as far as a real replacement
  // does.
  if (checkOnly) return TRUE;
  // The row lays the new cell out and redraws it; the grid's cell pointers
  // follow it there.
  if (!row->ReplaceItem(column, item.get(), TRUE, TRUE)) return FALSE;
  item.release();
  return TRUE;
}

BOOL CDovoGridCtrl::AppendItemFromArchive(CArchive& ar, CDovoGridRow* row, int index) {
  std::unique_ptr<CDovoGridItem> item(ReadItemFromArchive(ar, row->GetRowId(), index));
  // Cells go on only at the end: in a row of 3 cells, index 3 is accepted, 2 and 4 are not.
  if (item == nullptr || index != row->GetItemCount()) return FALSE;
  row->AddItem(item.release());
  return TRUE;
}
