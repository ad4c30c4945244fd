/*
 * Follows the pointer while a column is pressed or dragged. The first move beyond the system's
 * drag distance creates the drag image; later moves ask GetColumnDropTarget where a release would
 * land, then update the arrows, the image and the cursor in that order. The cursor comes last
 * because it depends on whether the arrows are visible. A set m_pWndHeaderDrag marks the drag as
 * started, for EndColumnDrag too.
 */
#include <cstdlib>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoHeaderItemDragWnd.h"
#include "ui/grid/CDovoHeaderItemDropWnd.h"
#include "ui/grid/GridColumnDrop.h"

namespace {

// The drag image hangs this far below the pointer's hot spot.
const int kImageBelowPointer = 6;

void SetCursorOrArrow(HCURSOR cursor) { ::SetCursor(cursor != nullptr ? cursor : ::LoadCursor(nullptr, IDC_ARROW)); }

}  // namespace

BOOL CDovoGridCtrl::OnColumnDrag(CPoint screenPoint) {
  if (m_nDragColumn < 0) return FALSE;
  const int x = screenPoint.x;
  const int y = screenPoint.y;
  CPoint point = screenPoint;
  ScreenToClient(&point);
  // The distance must be exceeded: with SM_CXDRAG at 4, a press at x 100 becomes a drag at 105,
  // not at 104. Once the image exists the distance no longer counts, so the column can be taken
  // back to its start.
  const bool started = std::abs(point.x - m_ptColumnDragPress.x) > ::GetSystemMetrics(SM_CXDRAG) ||
                       std::abs(point.y - m_ptColumnDragPress.y) > ::GetSystemMetrics(SM_CYDRAG);
  if (!m_bColumnReorder || (!started && m_pWndHeaderDrag == nullptr)) {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return FALSE;
  }
  if (m_pWndHeaderDrag == nullptr) {
    // The image shows from the next move on.
    m_pWndHeaderDrag = new CDovoHeaderItemDragWnd;
    if (!m_pWndHeaderDrag->Create(this, m_nDragColumn, m_rectColumnDrag)) {
      // The pointer is cleared before EndColumnDrag, whose clean-up would otherwise call
      // DestroyWindow on the freed object.
      delete m_pWndHeaderDrag;
      m_pWndHeaderDrag = nullptr;
      // Without its image the drag cannot go on: it ends as if cancelled.
      EndColumnDrag(-1, -1, FALSE);
      return FALSE;
    }
    return TRUE;
  }

  const BOOL wasOverTarget = m_pWndHeaderDrag->m_bOverTarget;
  const GridColumnDrop drop = GetColumnDropTarget(m_nDragColumn, point);
  // The arrows appear only where a release would really insert the column at a new place.
  const bool showArrows = (drop.place == GridColumnDrop::kHeader || drop.place == GridColumnDrop::kGroupByBox) &&
                          drop.changes && drop.allowed;
  if (showArrows) {
    ShowColumnDropMarker(drop.marker);
  } else if (drop.place != GridColumnDrop::kGroupByMargin) {
    // Over the margin of the group-by box the arrows keep their last state; elsewhere they go when
    // nothing would be inserted.
    HideColumnDropMarker();
  }
  m_pWndHeaderDrag->m_bOverTarget = drop.place != GridColumnDrop::kNowhere;

  CRect image;
  m_pWndHeaderDrag->GetWindowRect(image);
  // Centres the image on the pointer and puts its bottom edge 6 pixels lower. An 80 x 20 image
  // with the pointer at (300, 200) gets its corner at (260, 186).
  m_pWndHeaderDrag->SetWindowPos(&CWnd::wndTop, x - image.Width() / 2, y + kImageBelowPointer - image.Height(), 0, 0,
                                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  if (wasOverTarget != m_pWndHeaderDrag->m_bOverTarget) {
    m_pWndHeaderDrag->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  SetColumnDragCursor(drop);
  return TRUE;
}

void CDovoGridCtrl::SetColumnDragCursor(const GridColumnDrop& drop) {
  const BOOL arrowsShown = m_pWndHeaderDrop != nullptr && m_pWndHeaderDrop->IsWindowVisible();
  const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
  HCURSOR cursor = arrow;
  if (m_bDragFromChooser) {
    // For a column from the chooser the arrows alone decide, so even over the chooser itself the
    // cursor says no drop.
    if (!arrowsShown) cursor = dovoGlobalData.m_cursorNoDrop;
  } else if (drop.place == GridColumnDrop::kNowhere) {
    // Outside all targets a release removes the column, provided CanHideColumnByDrag agrees.
    cursor = CanHideColumnByDrag(m_nDragColumn) ? dovoGlobalData.m_cursorColumnDrag : dovoGlobalData.m_cursorNoDrop;
  } else if ((drop.place == GridColumnDrop::kGroupByBox && !arrowsShown && !m_bDragGroupItem) ||
             (drop.place == GridColumnDrop::kHeader && !drop.allowed) ||
             (drop.place == GridColumnDrop::kChooser && !drop.allowed)) {
    cursor = dovoGlobalData.m_cursorNoDrop;
  }
  SetCursorOrArrow(cursor);
}

// Takes a client point. The arrows' window is made on first need; if that fails, the drag goes on
// without arrows and the next call tries again.
void CDovoGridCtrl::ShowColumnDropMarker(CPoint point) {
  if (m_pWndHeaderDrop == nullptr) {
    m_pWndHeaderDrop = new CDovoHeaderItemDropWnd;
    if (!m_pWndHeaderDrop->Create(m_rectHeader.Height())) {
      delete m_pWndHeaderDrop;
      m_pWndHeaderDrop = nullptr;
      return;
    }
  }
  ClientToScreen(&point);
  m_pWndHeaderDrop->ShowAt(point.x, point.y);
}

void CDovoGridCtrl::HideColumnDropMarker() {
  if (m_pWndHeaderDrop != nullptr) m_pWndHeaderDrop->ShowWindow(SW_HIDE);
}
