#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridColumnDrop.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// Header flags: a click sorts; a click selects the column.
const DWORD kHeaderSortByClick = 0x04;
const DWORD kHeaderSelectsColumn = 0x08;

// Rebuilding the rows clears the selection; the current cell, remembered
// before the change, is selected alone again afterwards.
const DWORD kReselectCurrentCell = SelectionClear | SelectionItem;

}  // namespace

BOOL CDovoGridCtrl::DropColumn(int column, const GridColumnDrop& drop, BOOL fromGroupByBox, BOOL fromChooser,
                               BOOL dragged) {
  switch (drop.place) {
    case GridColumnDrop::kChooser:
      if (!drop.allowed) return FALSE;
      // A column from the chooser itself changes nothing.
      if (!fromChooser) RemoveDraggedColumn(column, fromGroupByBox);
      return TRUE;
    case GridColumnDrop::kGroupByBox:
      return DropColumnInGroupByBox(column, drop, fromGroupByBox, dragged);
    case GridColumnDrop::kGroupByMargin:
      // The strip around the group-by items is no place to remove a column.
      return FALSE;
    case GridColumnDrop::kHeader:
      return DropColumnOnHeader(column, drop, fromGroupByBox, dragged);
    case GridColumnDrop::kNowhere:
      break;
  }
  if (!m_bColumnReorder || fromChooser || !CanHideColumnByDrag(column)) return FALSE;
  RemoveDraggedColumn(column, fromGroupByBox);
  return TRUE;
}

BOOL CDovoGridCtrl::DropColumnInGroupByBox(int column, const GridColumnDrop& drop, BOOL fromGroupByBox, BOOL dragged) {
  if (!drop.allowed) return FALSE;
  if (drop.changes) {
    if (!fromGroupByBox && HideColumnWhenGrouped(column)) {
      m_Columns.SetColumnVisible(column, FALSE);
      UpdateColumnChooser();
    }
    const CDovoGridItemID current = m_idActive;
    InsertGroupColumn(drop.position, column);
    SetCurSel(current, kReselectCurrentCell);
    AdjustLayout();
  } else if (fromGroupByBox && !dragged) {
    // A click on a group-by item sorts by its column.
    NotifyColumnClick(column);
    ToggleSortColumn(column);
  }
  return TRUE;
}

BOOL CDovoGridCtrl::DropColumnOnHeader(int column, const GridColumnDrop& drop, BOOL fromGroupByBox, BOOL dragged) {
  const int from = m_Columns.GetColumnPosition(column);
  const CDovoGridItemID current = m_idActive;
  if (drop.position >= 0 && m_bColumnReorder && !drop.allowed) return FALSE;
  BOOL changed = fromGroupByBox && m_Columns.RemoveGroupColumn(column);
  if (from >= 0 && drop.position == from) {
    if (!fromGroupByBox && !dragged) {
      NotifyColumnClick(column);
      if ((m_dwHeaderFlags & kHeaderSortByClick) != 0) {
        ToggleSortColumn(column);
      } else if ((m_dwHeaderFlags & kHeaderSelectsColumn) != 0) {
        const CDovoGridItemID id(-1, column);
        SetCurSelFromMouse(id, GetClickSelectionMode(id, FALSE), nullptr);
      }
    }
  } else if (drop.position >= 0 && m_bColumnReorder) {
    if (from < 0) {
      m_Columns.SetColumnVisible(column, TRUE);
      UpdateColumnChooser();
    }
    if (!m_Columns.MoveColumn(drop.position, column)) return FALSE;
    RebuildAfterColumnDrop();
    SetCurSel(current, kReselectCurrentCell);
    return TRUE;
  }
  if (changed) RebuildAfterColumnDrop();
  return TRUE;
}

// Out of the grid or into the chooser: a grouped column leaves the group-by
// list, a header column is hidden.
void CDovoGridCtrl::RemoveDraggedColumn(int column, BOOL fromGroupByBox) {
  if (fromGroupByBox) {
    RemoveGroupColumn(column);
    return;
  }
  const CDovoGridItemID current = m_idActive;
  m_Columns.SetColumnVisible(column, FALSE);
  RebuildAfterColumnDrop();
  SetCurSel(current, kReselectCurrentCell);
  UpdateColumnChooser();
}

void CDovoGridCtrl::RebuildAfterColumnDrop() {
  m_bRebuildDisplayList = TRUE;
  ReposRows();
  AdjustLayout();
}
