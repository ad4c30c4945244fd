/*
 * Divides the client area between the tool bar, the scroll bar or scroll buttons and the tasks,
 * and scrolls the tasks by rows. AdjustLayout takes the tool bar's strip off first, then
 * AdjustScroll measures the active groups and updates the scroll range, and last the scroll
 * controls take their room. This measuring pass moves no window, so callers that change the size,
 * the content or the scroll position follow AdjustLayout with RepositionTasks(FALSE) and then
 * repaint. The shared state is the tasks' rectangle, the scroll state and the row height, and the
 * steps read what earlier ones have stored.
 */
#include <algorithm>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"
#include "ui/docking/CDovoTasksPane.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// Measures the pane's texts on one of its DCs.
class DcMeasure : public TasksPaneMeasure {
 public:
  // Both are held by reference, so the DC and the font must outlive this object.
  DcMeasure(CDC& dc, CFont& boldFont) : m_dc(dc), m_boldFont(boldFont) {}

  int RowTextHeight() override {
    CFont* old = m_dc.SelectObject(&m_boldFont);
    TEXTMETRIC metrics{};
    m_dc.GetTextMetrics(&metrics);
    // The old font goes back in, so that no font of the pane stays selected when the DC is
    // released.
    m_dc.SelectObject(old);
    return metrics.tmHeight;
  }
  int CaptionTextHeight(const CString& text) override {
    CFont* old = m_dc.SelectObject(&dovoGlobalData.m_fontMainBold);
    const int height = m_dc.GetTextExtent(text).cy;
    m_dc.SelectObject(old);
    return height;
  }
  int TaskTextHeight(const CString& text, int width, BOOL wrap) override {
    CFont* old = m_dc.SelectObject(&dovoGlobalData.m_fontMainUnderline);
    // The width is at least 1, because a pane narrower than the space around its text could ask
    // for zero or less.
    CRect rect(0, 0, std::max(width, 1), 0);
    // DT_CALCRECT measures without drawing. With word breaks the text keeps the given width and
    // grows in height; otherwise it counts as a single line.
    const int height = wrap ? m_dc.DrawText(text, rect, DT_CALCRECT | DT_WORDBREAK)
                            : m_dc.DrawText(text, rect, DT_CALCRECT | DT_SINGLELINE);
    m_dc.SelectObject(old);
    return height;
  }

 private:
  CDC& m_dc;
  CFont& m_boldFont;
};

}  // namespace

BOOL CDovoTasksPane::HasFloatingCaption() const {
  if (dynamic_cast<CDovoBaseTabbedBar*>(GetParent()) != nullptr) return TRUE;
  CDovoMiniFrameWnd* frame = GetParentMiniFrame();
  // A mini frame made for tasks panes does not count; a tabbed bar or another mini frame does.
  return frame != nullptr && dynamic_cast<CDovoTaskPaneMiniFrameWnd*>(frame) == nullptr;
}

void CDovoTasksPane::OnSize(UINT nType, int cx, int cy) {
  CDovoDockingControlBar::OnSize(nType, cx, cy);
  AdjustLayout();
  RepositionTasks(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoTasksPane::AdjustLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect rect;
  GetClientRect(rect);
  if (IsToolBoxMode()) rect.DeflateRect(1, 1);
  // The old rectangle is kept so that both the old and the new strip are repainted if the bar
  // moves.
  const CRect oldToolBar = m_toolBarRect;
  PlaceToolBar(rect);
  // AdjustScroll measures against this rectangle, so it must be set before the call.
  m_tasksRect = rect;
  AdjustScroll();
  m_scrollBar.EnableWindow(!m_useScrollButtons);
  // A total above 0 means that there is something to scroll, and only then does the bar take width
  // from the tasks.
  if (!m_useScrollButtons && m_scroll.m_total > 0) {
    const int width = ::GetSystemMetrics(SM_CXHSCROLL);
    rect.right -= width;
    m_tasksRect.right = rect.right;
    m_scrollBar.SetWindowPos(nullptr, rect.right, rect.top, width, rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_scrollBar.ShowWindow(SW_SHOWNOACTIVATE);
  } else {
    m_scrollBar.ShowWindow(SW_HIDE);
  }
  const CRect oldUp = m_scrollUpRect;
  const CRect oldDown = m_scrollDownRect;
  // An emptied rectangle contains no point, so a button that is not shown cannot be hit by the
  // mouse.
  m_scrollUpRect.SetRectEmpty();
  m_scrollDownRect.SetRectEmpty();
  if (m_useScrollButtons) {
    if (m_scroll.CanScrollUp()) {
      // With top 20 and a button height of 12, the button covers 21 to 33 and the tasks start at
      // 33.
      m_scrollUpRect.SetRect(rect.left, rect.top + 1, rect.right, rect.top + 1 + m_scrollButtonHeight);
      rect.top += m_scrollButtonHeight + 1;
    }
    if (m_scroll.CanScrollDown()) {
      // With bottom 200 and height 12, the button covers 188 to 200 and the tasks end at 187.
      m_scrollDownRect.SetRect(rect.left, rect.bottom - m_scrollButtonHeight, rect.right, rect.bottom);
      rect.bottom -= m_scrollButtonHeight + 1;
    }
    m_tasksRect = rect;
  }
  if (oldToolBar != m_toolBarRect) {
    InvalidateRect(oldToolBar);
    InvalidateRect(m_toolBarRect);
    UpdateWindow();
  }
  if (oldUp != m_scrollUpRect || oldDown != m_scrollDownRect) {
    // Old and new places are both repainted, so a button that has gone leaves no trace.
    for (const CRect& changed : {oldUp, CRect(m_scrollUpRect), oldDown, CRect(m_scrollDownRect)})
      InvalidateRect(changed);
    UpdateWindow();
  }
}

// Cuts the bar's height off the top of `rect`, which the caller then uses for the tasks. Without a
// bar `rect` stays as it is.
void CDovoTasksPane::PlaceToolBar(CRect& rect) {
  if (m_toolBar.GetSafeHwnd() == nullptr) return;
  if (!NeedsToolBar()) {
    m_toolBarRect.SetRectEmpty();
    m_toolBar.ShowWindow(SW_HIDE);
    return;
  }
  const int height = m_toolBar.CalcFixedLayout(FALSE, TRUE).cy;
  m_toolBarRect.SetRect(rect.left, rect.top, rect.right, rect.top + height);
  rect.top += height;
  m_toolBar.SetWindowPos(nullptr, m_toolBarRect.left, m_toolBarRect.top, m_toolBarRect.Width(), height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
  m_toolBar.ShowWindow(SW_SHOWNOACTIVATE);
}

void CDovoTasksPane::AdjustScroll() {
  if (m_scrollBar.GetSafeHwnd() == nullptr) return;
  int available = m_tasksRect.Height();
  // Room for one scroll button is set aside, with its one-pixel gap.
  if (m_useScrollButtons) available -= m_scrollButtonHeight + 1;
  if (NeedsToolBar()) available += m_toolBarRect.Height();
  // This pass also refreshes m_rowHeight, so it must run before Recompute reads that value.
  const int content = RepositionTasks(TRUE);
  m_scroll.Recompute(available, m_rowHeight, content);
  if (!m_useScrollButtons) {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, m_scroll.m_total, static_cast<UINT>(m_scroll.m_page), m_scroll.m_pos, 0};
    m_scrollBar.SetScrollInfo(&info, TRUE);
  }
  m_scrollBar.EnableScrollBar(m_useScrollButtons || m_scroll.m_total < 1 ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
}

// Copies the pane's state for the layout code, so a changed scroll position must be stored before
// the layout runs.
TasksPaneLayoutSettings CDovoTasksPane::GetLayoutSettings() const {
  TasksPaneLayoutSettings settings;
  settings.tasksRect = m_tasksRect;
  settings.scrollPos = m_scroll.m_pos;
  settings.scrollTotal = m_scroll.m_total;
  settings.iconSize = m_iconSize;
  settings.canCollapse = m_canCollapse;
  settings.toolBoxMode = IsToolBoxMode();
  // A height of -1 means that the pane has no caption height of its own.
  settings.ownCaptionHeight = m_nGroupCaptionHeight != -1;
  settings.windowsUseTaskOffsets = m_windowsUseTaskOffsets;
  settings.windowMargins = GetWindowMargins();
  settings.wrapTasks = m_bWrapTasks;
  settings.wrapLabels = m_bWrapLabels;
  settings.animationEnabled = m_animationEnabled;
  settings.animatedGroup = m_animatedGroup;
  settings.animatedHeight = m_animatedHeight;
  return settings;
}

int CDovoTasksPane::RepositionTasks(BOOL calcHeightOnly) {
  // Animation is turned off in a remote session, and nothing here turns it on again.
  if (dovoGlobalData.m_remoteSession) m_animationEnabled = FALSE;
  if (GetSafeHwnd() == nullptr || m_groups.empty()) return 0;
  CClientDC dc(this);
  DcMeasure measure(dc, m_boldFont);
  const TasksPaneLayoutResult result =
      LayOutTasksPage(GetActiveGroups(), GetLayoutSettings(), GetMetrics(), measure, calcHeightOnly);
  // A row height of 0 counts as no result: the last good row height stays and no window is moved.
  if (result.rowHeight == 0) return 0;
  m_rowHeight = result.rowHeight;
  m_animationHiddenHeight = result.animationHiddenHeight;
  // When only measuring, the child windows stay put, so AdjustScroll can call this in the middle
  // of a layout.
  if (!calcHeightOnly) ApplyWindowPlacements(result);
  return result.contentHeight;
}

void CDovoTasksPane::ApplyWindowPlacements(const TasksPaneLayoutResult& result) {
  for (const TasksPaneWindowScroll& scroll : result.windowScrolls)
    AdjustWindowTaskScroll(scroll.window, scroll.hiddenPixels);
  for (const TasksPaneWindowPlacement& placement : result.windows) {
    // A placement without a move changes just the visibility. Neither call activates the window,
    // so the focus does not jump while scrolling.
    if (placement.move) {
      ::SetWindowPos(placement.window, nullptr, placement.rect.left, placement.rect.top, placement.rect.Width(),
                     placement.rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ::ShowWindow(placement.window, placement.show ? SW_SHOWNOACTIVATE : SW_HIDE);
  }
}

void CDovoTasksPane::UpdatePane() {
  // The caption is updated even while the pane has no window yet; the layout needs one.
  UpdateCaption();
  if (GetSafeHwnd() == nullptr) return;
  AdjustLayout();
  RepositionTasks(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoTasksPane::RecalcAndRedraw(BOOL redraw) {
  if (GetSafeHwnd() == nullptr) return;
  AdjustLayout();
  RepositionTasks(FALSE);
  // Unlike the redraw in UpdatePane, this one includes the child windows.
  if (redraw) RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}

CScrollBar* CDovoTasksPane::GetScrollBarCtrl(int nBar) const {
  if (nBar != SB_VERT || m_scrollBar.GetSafeHwnd() == nullptr) return nullptr;
  // The base signature is const but returns a changeable control, hence the cast.
  return const_cast<CDovoScrollBar*>(&m_scrollBar);
}

void CDovoTasksPane::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/) {
  // This drops SB_ENDSCROLL, which reports the end of a scroll and asks for no movement.
  if (nSBCode > SB_BOTTOM) return;
  const int pos = m_scroll.ScrollTarget(nSBCode, static_cast<int>(nPos));
  if (pos == m_scroll.m_pos) return;
  // The position must be stored before the layout, which reads it through GetLayoutSettings.
  m_scroll.m_pos = pos;
  m_scrollBar.SetScrollPos(pos, TRUE);
  AdjustLayout();
  RepositionTasks(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

BOOL CDovoTasksPane::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  // While a menu is open the wheel is swallowed, so the tasks do not move beneath it.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return TRUE;
  if (m_scroll.m_total <= 0) return CDovoDockingControlBar::OnMouseWheel(nFlags, zDelta, pt);
  const UINT code = zDelta > 0 ? SB_LINEUP : SB_LINEDOWN;
  for (int step = TasksPaneScroll::WheelSteps(zDelta); step > 0; --step) {
    OnVScroll(code, 0, nullptr);
    // Painting after each step, children included, shows the steps one by one instead of a single
    // jump.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  return TRUE;
}

BOOL CDovoTasksPane::OnGesturePan(CPoint previous, CPoint current, CSize& overshoot) {
  const int pixels = current.y - previous.y;
  if (pixels == 0 || m_rowHeight == 0) return FALSE;
  const int rows = TasksPaneScroll::PanRows(pixels, m_rowHeight);
  if (rows == 0) return FALSE;
  const int old = m_scroll.m_pos;
  // Panning up raises the position: from y 100 to 60 is -40 pixels, so with 2 rows position 3
  // becomes 5. A target below 0 survives the cast to UINT, as OnVScroll casts it back to int.
  OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(pixels < 0 ? old + rows : old - rows), nullptr);
  // An unchanged position means the end was reached, and the whole distance is reported as
  // overshoot.
  if (m_scroll.m_pos == old) overshoot.cy = pixels;
  return TRUE;
}

void CDovoTasksPane::EnsureVisible() {
  int top = 0, bottom = 0;
  if (m_focusedTask != nullptr) {
    top = m_focusedTask->m_rect.top;
    bottom = m_focusedTask->m_rect.bottom;
    // The row can be shorter than the task's window, so the full height is measured from one edge.
    // With a tasks area of 0 to 100, a row at 80 to 100 and a window height of 60, the bottom
    // becomes 140.
    if (m_focusedTask->m_hwndTask != nullptr) {
      if (top > m_tasksRect.top + 1) {
        bottom = top + m_focusedTask->m_nWindowHeight;
      } else if (bottom < m_tasksRect.bottom) {
        top = bottom - m_focusedTask->m_nWindowHeight;
      }
    }
  } else if (m_focusedCaption != nullptr) {
    top = m_focusedCaption->m_rect.top;
    bottom = m_focusedCaption->m_rect.bottom;
  } else {
    return;
  }
  m_scroll.m_pos = m_scroll.EnsureVisible(top, bottom, m_tasksRect.top, m_tasksRect.bottom, m_rowHeight);
  // The new position may show or hide scroll buttons, so the whole layout runs again.
  AdjustLayout();
  RepositionTasks(FALSE);
  Invalidate();
  UpdateWindow();
}

BOOL CDovoTasksPane::OnScrollButtonsMouseMove(CPoint point) {
  const int old = m_scrollButtonState;
  if (m_scrollUpRect.PtInRect(point) && m_scroll.CanScrollUp()) {
    // The state is -1 over the up button, 1 over the down button and 0 elsewhere; the timer reads
    // its sign as the direction.
    m_scrollButtonState = -1;
    InvalidateRect(m_scrollUpRect);
  } else if (m_scrollDownRect.PtInRect(point) && m_scroll.CanScrollDown()) {
    m_scrollButtonState = 1;
    InvalidateRect(m_scrollDownRect);
  } else {
    m_scrollButtonState = 0;
  }
  if (m_scrollButtonState == 0) {
    if (old != 0) {
      InvalidateRect(m_scrollUpRect);
      InvalidateRect(m_scrollDownRect);
    }
    return FALSE;
  }
  // Setting a timer with the same id replaces the running one, so repeated mouse moves do not add
  // timers.
  SetTimer(kScrollButtonTimer, kScrollButtonPeriod, nullptr);
  return TRUE;
}

void CDovoTasksPane::OnScrollButtonTimer() {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The cursor is read afresh, since the mouse may have left the button without a move message
  // reaching the pane.
  ScreenToClient(&cursor);
  BOOL scrolled = FALSE;
  if (m_scrollUpRect.PtInRect(cursor) && m_scrollButtonState < 0) {
    --m_scroll.m_pos;
    scrolled = TRUE;
  } else if (m_scrollDownRect.PtInRect(cursor) && m_scrollButtonState > 0) {
    ++m_scroll.m_pos;
    scrolled = TRUE;
  }
  if (scrolled) {
    // The layout empties a button's rectangle once nothing is left to scroll that way. The next
    // tick then finds the cursor outside it and stops the timer below.
    AdjustLayout();
    RepositionTasks(FALSE);
    RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
    return;
  }
  KillTimer(kScrollButtonTimer);
  m_scrollButtonState = 0;
  InvalidateRect(m_scrollUpRect);
  InvalidateRect(m_scrollDownRect);
  UpdateWindow();
}
