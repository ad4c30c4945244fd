/*
 * Turns mouse presses on column headers, row headers and the select-all corner into a selection, a
 * drag or a filter menu. A press on a column header begins a column drag unless it selects. The
 * selecting paths for several cells set the selection, arm the click timer and then call
 * BeginSelecting. Before that last call they set both m_bRowHeaderClick and m_bColumnHeaderClick,
 * so that one is true and the other is not left over from an earlier press.
 */
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// Header and row-header flags.
const DWORD kHeaderSorts = 0x01;
const DWORD kHeaderSelectsColumn = 0x08;
const DWORD kRowHeaderDragsRows = 0x01;
const DWORD kRowHeaderSelectsRow = 0x08;
// The header hit area of a column's filter button.
const int kAreaFilterButton = 2;

}  // namespace

void CDovoGridCtrl::OnSelectAllClick() { SelectAll(TRUE); }

void CDovoGridCtrl::OnColumnHeaderClick(int column, CPoint point, int area) {
  if (area == kAreaFilterButton) {
    CRect item;
    m_Columns.GetColumnRect(column, item);
    CRect button;
    ShowHeaderFilterMenu(column, GetHeaderFilterButtonRect(button, item, column));
    return;
  }
  // Where headers sort, selecting a column takes Ctrl or Shift, so that a plain click stays a
  // sort. With flags 0x09 a plain press begins a drag and a Ctrl press selects; with 0x08 alone a
  // plain press selects. Whole-row selection rules out selecting a column in either case.
  const BOOL modifier = (IsCtrlDown() || IsShiftDown()) && !m_bSingleSel;
  const BOOL selects = (m_dwHeaderFlags & kHeaderSelectsColumn) != 0 &&
                       (modifier || (m_dwHeaderFlags & kHeaderSorts) == 0) && !m_bWholeRowSel;
  if (!selects) {
    // The release sorts on a click or drops the column where it was dragged.
    CRect rect;
    m_Columns.GetColumnRect(column, rect);
    m_ptColumnDragPress = point;
    BeginColumnDrag(column, rect, FALSE, FALSE);
    return;
  }
  // Row -1 makes the id stand for the whole column, as column -1 stands for a whole row in
  // SelectRowFromHeader.
  const CDovoGridItemID id(-1, column);
  // Compared before SetCurSelFromMouse runs, against the last selection as it was at the press.
  const BOOL changedCell = id != m_idLastSel;
  SetCurSelFromMouse(id, GetClickSelectionMode(id, FALSE), nullptr);
  // A release before the timer goes off tells the owner of the click.
  ArmClickTimer(point, changedCell, FALSE);
  m_bRowHeaderClick = FALSE;
  m_bColumnHeaderClick = TRUE;
  BeginSelecting();
}

void CDovoGridCtrl::NotifyColumnClick(int column) {
  CWnd* owner = GetOwner();
  // Without a live owner window the click is dropped. The owner gets the control's id as WPARAM
  // and the column as LPARAM.
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return;
  owner->SendMessage(DOVO_WM_GRID_COLUMN_CLICK, GetDlgCtrlID(), column);
}

void CDovoGridCtrl::OnRowHeaderClick(CDovoGridRow* row, CPoint point, CRect rect) {
  // A press on a selected row may begin a drag of the whole selection, so the selection is left as
  // it is. A row outside the selection goes on to the selecting branch even when dragging is
  // enabled.
  if ((m_dwRowHeaderFlags & kRowHeaderDragsRows) != 0 && IsRowInSelection(row->GetRowId(), TRUE)) {
    OnRowHeaderClicked(row, rect);
    ArmSelectionDrag(point.x, point.y);
    return;
  }
  if ((m_dwRowHeaderFlags & kRowHeaderSelectsRow) != 0) {
    SelectRowFromHeader(row, point, rect);
  } else {
    OnRowHeaderClicked(row, rect);
  }
}

void CDovoGridCtrl::SelectRowFromHeader(CDovoGridRow* row, CPoint point, CRect rect) {
  // Single selection has nothing to extend by dragging, so this path arms no timer and does not
  // call BeginSelecting.
  if (m_bSingleSel) {
    OnRowHeaderClicked(row, rect);
    SelectWholeRow(row->GetRowId(), TRUE);
    return;
  }
  const CDovoGridItemID id(row->GetRowId(), -1);
  const BOOL changedCell = id != m_idLastSel;
  SetCurSelFromMouse(id, GetClickSelectionMode(id), nullptr);
  ArmClickTimer(point, changedCell, FALSE);
  m_bRowHeaderClick = TRUE;
  m_bColumnHeaderClick = FALSE;
  BeginSelecting();
}

void CDovoGridCtrl::OnRowHeaderDblClick(CDovoGridRow* row, CPoint point, CRect /*rect*/) { row->OnDblClk(point); }
