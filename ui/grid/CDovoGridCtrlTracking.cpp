/*
 * Routes mouse moves and the left button's release to the gesture under way: a column drag, a
 * column resize, a selection or an armed drag, tested in that order. With none of the first three
 * active, a move updates the header highlight. m_ptClick holds the press point, and m_bClickTimer
 * tells whether a release still counts as a delayed click. The window border is painted here too.
 */
#include <cstdlib>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/DovoTrackMouseLeave.h"

namespace {

const UINT_PTR kClickTimer = 1;
// A press becomes a drag past this many pixels in x or y.
const int kDragThreshold = 5;
const UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

// Each axis is tested alone and must exceed the limit: a move of (5, 5) is still a click, (6, 0)
// is a drag.
bool IsPastDragThreshold(CPoint point, CPoint press) {
  return std::abs(point.x - press.x) > kDragThreshold || std::abs(point.y - press.y) > kDragThreshold;
}

}  // namespace

// Builds the id that fits where the press began: (row, -1) from the row header, (-1, column) from
// the column header, otherwise the cell under the point.
BOOL CDovoGridCtrl::ExtendSelectionToPoint(int x, int y) {
  const CPoint point(x, y);
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  CDovoGridRow* row = nullptr;
  if (m_bRowHeaderClick) {
    row = HitTestRowHeader(point);
    if (row != nullptr) id = CDovoGridItemID(row->GetRowId(), -1);
  } else if (m_bColumnHeaderClick) {
    const int column = m_Columns.HitTestColumn(point);
    if (column >= 0) id = CDovoGridItemID(-1, column);
  } else {
    row = HitTest(point, id, item);
  }
  // Moves within the same cell arrive constantly; stopping here spares a full selection change for
  // each.
  if (id.IsNull() || id == m_idLastSel) return TRUE;
  SetCurSelFromMouse(id, SelectionExtend | SelectionExtendLast, item);
  // There is no scrolling timer: the row reached is brought into view.
  EnsureVisible(row, FALSE);
  return TRUE;
}

void CDovoGridCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  CDovoWnd::OnMouseMove(nFlags, point);
  if (m_nDragColumn >= 0) {
    CPoint screen = point;
    ClientToScreen(&screen);
    OnColumnDrag(screen);
  } else if (m_bTracking) {
    TrackHeader(point.x);
  } else if (m_bSelecting && !m_bSingleSel) {
    if (IsPastDragThreshold(point, m_ptClick)) {
      // Once the selection is dragged, the release must no longer complete a click, and
      // OnLButtonUp looks at this flag.
      KillTimer(kClickTimer);
      m_bClickTimer = FALSE;
      // From here every move away from the client origin extends again.
      m_ptClick = CPoint(0, 0);
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      ExtendSelectionToPoint(point.x, point.y);
    }
  } else if (m_bDragArmed && IsPastDragThreshold(point, m_ptClick)) {
    // Tried once per press: started or not, the drag is disarmed afterwards.
    if (!BeginDragSelection(point.x, point.y)) ResetDragState();
    m_bDragArmed = FALSE;
    m_ptClick = CPoint(0, 0);
  }
  if (m_nDragColumn < 0 && !m_bTracking && !m_bSelecting) TrackHover(point);
}

void CDovoGridCtrl::TrackHover(CPoint point) {
  int area = -1;
  const int column = m_Columns.HitTestColumn(point, FALSE, 0, &area);
  // Area 0 highlights the column and area 2 its button; any other area highlights neither.
  const int hotColumn = area == 0 ? column : -1;
  const int hotButton = area == 2 ? column : -1;
  const bool changed =
      hotColumn != m_Columns.GetHighlightedColumn() || hotButton != m_Columns.GetHighlightedColumnBtn();
  if (changed) {
    m_Columns.SetHighlightedColumn(hotColumn);
    m_Columns.SetHighlightedColumnBtn(hotButton);
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->SendMessage(TTM_POP);
  }
  // Windows drops a leave request once it has sent WM_MOUSELEAVE, so the flag avoids repeated
  // requests and OnMouseLeave clears it to allow the next one.
  if (!m_bMouseTracked) {
    m_bMouseTracked = TRUE;
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    TrackMouseLeave(&track);
  }
  if (changed) RedrawWindow(nullptr, nullptr, kRedrawNow);
}

void CDovoGridCtrl::OnMouseLeave() {
  m_bMouseTracked = FALSE;
  const bool hotColumn = m_Columns.GetHighlightedColumn() >= 0;
  const bool hotButton = m_Columns.GetHighlightedColumnBtn() >= 0;
  if (hotColumn) m_Columns.SetHighlightedColumn(-1);
  if (hotButton) m_Columns.SetHighlightedColumnBtn(-1);
  if (hotColumn || hotButton) RedrawWindow(nullptr, nullptr, kRedrawNow);
}

void CDovoGridCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  CDovoWnd::OnLButtonUp(nFlags, point);
  if (m_nDragColumn >= 0) {
    EndColumnDrag(point.x, point.y, TRUE);
  } else if (m_bTracking) {
    EndColumnResize(point);
  } else if (m_bSelecting) {
    EndSelecting();
    if (m_bClickTimer) {
      KillTimer(kClickTimer);
      m_bClickTimer = FALSE;
      // Runs before m_ptClick is reset, because ClickAndReleaseItem still needs the press point.
      CompleteDelayedClick(point);
    }
    m_ptClick = CPoint(0, 0);
  } else if (m_bDragArmed) {
    ReleaseDragCandidate(point);
  }
}

void CDovoGridCtrl::EndColumnResize(CPoint point) {
  // Copied before tracking is closed, as the test below compares the release with the last line
  // drawn.
  const CRect trackLine = m_rectTrackLine;
  TrackHeader(-1);
  m_bTracking = FALSE;
  ReleaseGridCapture();
  // A release where no tracking step was made leaves the width alone.
  if (point.x != trackLine.left) return;
  int width = point.x - GetTrackedColumnLeft();
  // The first visible column also spans the indents in front of it, which are not part of its
  // stored width. A release at 180 with the column's left at 100 gives 80; indents of 15 and 5
  // leave 60.
  if (m_nTrackColumn == m_Columns.GetFirstVisibleColumn()) width -= GetGroupIndent() + GetRowExtraOffset();
  // The columns info raises a width below the minimum to it.
  SetColumnWidth(m_nTrackColumn, width);
  if (m_bInAdjustLayout) return;
  ReposRows();
  OnAfterRowsPositioned();
  // The frame depends on where the rows lie, so it is computed after they are placed.
  m_rectSelBorder = GetSelectionBorderRect();
  RedrawWindow(nullptr, nullptr, kRedrawNow);
}

// Headers are hit-tested again at the release point, so letting go outside the header does
// nothing. Each flag is cleared before its handler is called.
void CDovoGridCtrl::CompleteDelayedClick(CPoint point) {
  if (m_bRowHeaderClick) {
    m_bRowHeaderClick = FALSE;
    CRect rect;
    if (CDovoGridRow* row = HitTestRowHeader(point, &rect)) OnRowHeaderClicked(row, rect);
    return;
  }
  if (m_bColumnHeaderClick) {
    m_bColumnHeaderClick = FALSE;
    const int column = m_Columns.HitTestColumn(point);
    if (column >= 0) NotifyColumnClick(column);
    return;
  }
  if (CDovoGridItem* item = GetCurSelItem()) ClickAndReleaseItem(item, point);
}

// Replays the press at its original point, then sends the release at the current one unless the
// cell's button was clicked.
void CDovoGridCtrl::ClickAndReleaseItem(CDovoGridItem* item, CPoint point) {
  ClickItem(item, WM_LBUTTONDOWN, m_ptClick.x, m_ptClick.y, m_bClickedOtherItem, m_bClickedItemButton);
  if (!m_bClickedItemButton) item->OnClickValue(WM_LBUTTONUP, point);
}

void CDovoGridCtrl::OnNcPaint() {
  if ((GetStyle() & WS_BORDER) == 0) return;
  const COLORREF border = m_ColorData.m_ControlData.m_clrBorder;
  // The value -1 means no colour of its own, which leaves the border to the visual manager.
  if (border == static_cast<COLORREF>(-1)) {
    CDovoVisualManager::GetInstance()->OnDrawWindowBorder(this);
    return;
  }
  CWindowDC dc(this);
  CRect rect;
  GetWindowRect(rect);
  // A window DC starts at the window's own corner, so the screen rectangle is moved to (0, 0).
  rect.OffsetRect(-rect.left, -rect.top);
  dc.Draw3dRect(rect, border, border);
  // A second one-pixel frame inside the first makes the border two pixels wide.
  rect.DeflateRect(1, 1);
  dc.Draw3dRect(rect, border, border);
}
