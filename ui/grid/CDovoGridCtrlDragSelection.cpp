/*
 * Adapts the grid's drag selection operations to the tracking and cell-drag methods they call, and
 * treats a released press as a click.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

void CDovoGridCtrl::EnableDragSelection(BOOL fromInside, BOOL byFrame) {
  m_bDragSelection = fromInside;
  m_bDragSelectionBorder = byFrame;
}

BOOL CDovoGridCtrl::ArmSelectionDrag(int x, int y) {
  StartDragTracking(CPoint(x, y));
  return TRUE;
}

void CDovoGridCtrl::ResetDragState() { StopDragTracking(); }

BOOL CDovoGridCtrl::BeginDragSelection(int x, int y) { return DoDragCells(CPoint(x, y)); }

// A row header at the point selects its whole row; elsewhere the cell hit becomes the selection.
// The drag state is reset last on both paths.
void CDovoGridCtrl::ReleaseDragCandidate(CPoint point) {
  m_bDragArmed = FALSE;
  CRect rect;
  if (CDovoGridRow* row = HitTestRowHeader(point, &rect)) {
    OnRowHeaderClicked(row, rect);
    SelectWholeRow(row->GetRowId(), TRUE);
  } else {
    CDovoGridItemID id;
    CDovoGridItem* item = nullptr;
    HitTest(point, id, item);
    SetCurSelFromMouse(id, SelectionClear | SelectionClick, item);
    // Read again after the selection, since the item hit need not be the one now current.
    CDovoGridItem* current = GetCurSelItem();
    if (current != nullptr && current->IsAllowEdit()) ClickAndReleaseItem(current, point);
  }
  ResetDragState();
}
