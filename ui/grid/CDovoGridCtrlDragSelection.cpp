#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

void CDovoGridCtrl::EnableDragSelection(BOOL fromInside, BOOL byFrame) {
  m_bDragSelection = fromInside;
  m_bDragSelectionBorder = byFrame;
}

BOOL CDovoGridCtrl::ArmSelectionDrag(int x, int y) {
  ResetDragState();
  m_bDragArmed = TRUE;
  m_ptClick = CPoint(x, y);
  return TRUE;
}

void CDovoGridCtrl::ResetDragState() {
  m_bDragArmed = FALSE;
  m_bDragFromGrid = FALSE;
  m_bDragOver = FALSE;
  m_ptClick = CPoint(0, 0);
}

// Only the owner carries a drag of the selection: the grid puts no data of
// its own on the move.
BOOL CDovoGridCtrl::BeginDragSelection(int /*x*/, int /*y*/) { return OnBeginDrag(m_ptClick); }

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
    CDovoGridItem* current = GetCurSelItem();
    if (current != nullptr && current->IsAllowEdit()) ClickAndReleaseItem(current, point);
  }
  ResetDragState();
}
