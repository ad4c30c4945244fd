/*
 * Turns mouse input on the pane into highlights, task clicks and the folding of groups, and runs
 * the folding animation. Moves set m_hotTask or m_hotCaption under mouse capture, a press records
 * m_pressedTask or m_pressedCaption, and the release acts only where hot, pressed and hit element
 * agree. A clicked task ends as a command posted to the owner; a clicked caption goes to
 * ToggleGroup, which flips the group and starts a timer. Each tick then moves m_animatedHeight
 * until it passes its end. The clock and the time of the last step are shared by all panes.
 */
#include <algorithm>
#include <ctime>

#include "ui/docking/CDovoTasksPane.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

DWORD RunTimeClock() { return static_cast<DWORD>(clock() * 1000 / CLOCKS_PER_SEC); }

DovoTasksPaneClock s_clock = &RunTimeClock;
// The last animation step of any pane.
DWORD s_lastAnimationStep = 0;

constexpr UINT kSetMessageString = 0x0362;
constexpr UINT kIdleMessage = 0xE001;

// n / d to the nearest whole number, halves up.
int RoundedQuotient(int n, int d) { return (2 * n + d) / (2 * d); }

}  // namespace

// Returns the clock used so far, so that a caller can put it back later; null brings back the
// run-time clock.
DovoTasksPaneClock DovoSetTasksPaneClock(DovoTasksPaneClock clock) {
  const DovoTasksPaneClock old = s_clock;
  s_clock = clock != nullptr ? clock : &RunTimeClock;
  return old;
}

// --- Hit tests ---

CDovoTasksPaneTask* CDovoTasksPane::TaskHitTest(CPoint point) const {
  // The tasks area is tested first, so a task rectangle that reaches beyond the area can't be hit
  // there.
  if (!m_tasksRect.PtInRect(point)) return nullptr;
  for (CDovoTasksPaneGroup* group : GetActiveGroups()) {
    for (const auto& task : group->m_tasks) {
      // A task without a command is passed over, so it never becomes hot, pressed or clicked by
      // mouse. A disabled one is still found, and the callers test m_bEnabled themselves.
      if (task->m_bVisible && task->m_uiCommandID != 0 && task->m_rect.PtInRect(point)) return task.get();
    }
  }
  return nullptr;
}

CDovoTasksPaneGroup* CDovoTasksPane::CaptionHitTest(CPoint point) const {
  // With collapsing off no caption is ever hit, which also keeps captions from getting hot or
  // toggling.
  if (!m_canCollapse || !m_tasksRect.PtInRect(point)) return nullptr;
  for (CDovoTasksPaneGroup* group : GetActiveGroups()) {
    if (group->m_rect.PtInRect(point)) return group;
  }
  return nullptr;
}

void CDovoTasksPane::RedrawRect(const CRect& rect, BOOL updateNow) {
  RedrawWindow(rect, nullptr, RDW_ERASE | RDW_INVALIDATE | (updateNow ? RDW_UPDATENOW : 0));
}

// --- Mouse ---

BOOL CDovoTasksPane::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  const CDovoTasksPaneTask* under = TaskHitTest(point);
  // A pressed enabled task or a pressed caption keeps the hand even while the pointer is dragged
  // off it.
  if ((m_pressedTask != nullptr && m_pressedTask->m_bEnabled) || (under != nullptr && under->m_bEnabled) ||
      (m_canCollapse && (m_pressedCaption != nullptr || CaptionHitTest(point) != nullptr))) {
    ::SetCursor(dovoGlobalData.GetHandCursor());
    return TRUE;
  }
  return CDovoDockingControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoTasksPane::OnMouseMove(UINT nFlags, CPoint point) {
  CDovoDockingControlBar::OnMouseMove(nFlags, point);
  if (m_useScrollButtons && OnScrollButtonsMouseMove(point)) return;
  CDovoTasksPaneGroup* caption = CaptionHitTest(point);
  CDovoTasksPaneTask* task = TaskHitTest(point);
  // Most moves stay on the same element; leaving here spares a redraw and a new prompt for each of
  // them.
  if (caption == m_hotCaption && task == m_hotTask) return;
  BOOL redrawn = FALSE;
  if (caption == nullptr && task == nullptr) {
    if (m_hotCaption != nullptr) {
      RedrawRect(m_hotCaption->m_rect);
      m_hotCaption = nullptr;
      // While the button is down the capture is kept, so that the release still reaches the pane
      // when it happens outside the window.
      if (m_pressedCaption == nullptr) ReleaseCapture();
      redrawn = TRUE;
    }
    if (m_hotTask != nullptr) {
      CDovoTasksPaneTask* old = m_hotTask;
      // Cleared before the redraw, because RedrawRect with TRUE paints at once and the painting
      // compares each task with m_hotTask.
      m_hotTask = nullptr;
      RedrawRect(old->m_rect, TRUE);
      if (m_pressedTask == nullptr) ReleaseCapture();
    }
    ShowCommandPrompt(static_cast<UINT>(-1));
  } else if (caption != nullptr) {
    if (m_hotCaption != nullptr) {
      RedrawRect(m_hotCaption->m_rect);
      m_hotCaption = nullptr;
    } else if (m_hotTask == nullptr) {
      // Capture is taken only on the way from nothing hot to something hot; a move between hot
      // elements already has it. If another window holds the capture, the pane leaves it there and
      // highlights nothing.
      if (::GetCapture() != nullptr && ::GetCapture() != GetSafeHwnd()) return;
      SetCapture();
    }
    if (m_hotTask != nullptr) {
      RedrawRect(m_hotTask->m_rect);
      m_hotTask = nullptr;
    }
    m_hotCaption = caption;
    RedrawRect(caption->m_rect);
    OnHighlightCaption(caption);
    redrawn = TRUE;
  } else {
    if (!task->m_bEnabled) {
      ShowCommandPrompt(static_cast<UINT>(-1));
      return;
    }
    if (m_hotTask != nullptr) {
      RedrawRect(m_hotTask->m_rect);
      m_hotTask = nullptr;
    } else if (m_hotCaption == nullptr) {
      if (::GetCapture() != nullptr && ::GetCapture() != GetSafeHwnd()) return;
      SetCapture();
    }
    if (m_hotCaption != nullptr) {
      RedrawRect(m_hotCaption->m_rect);
      m_hotCaption = nullptr;
    }
    m_hotTask = task;
    RedrawRect(task->m_rect);
    if (task->m_uiCommandID != 0) ShowCommandPrompt(task->m_uiCommandID);
    OnHighlightTask(task);
    redrawn = TRUE;
  }
  // The changed rectangles were only invalidated so far; this paints the old and the new element
  // together.
  if (redrawn) UpdateWindow();
}

// Records what was pressed, for OnLButtonUp to compare. Nothing is clicked or toggled yet.
void CDovoTasksPane::OnLButtonDown(UINT nFlags, CPoint point) {
  m_pressedCaption = CaptionHitTest(point);
  m_pressedTask = TaskHitTest(point);
  if (m_pressedTask != nullptr) NotifyAccessibilityFocus(TRUE);
  CRect client;
  GetClientRect(client);
  // Under capture a press can arrive from outside the client area; such presses, and those on the
  // toolbar, go to the docking bar without moving the focus.
  if (!client.PtInRect(point) || m_toolBarRect.PtInRect(point)) {
    CDovoDockingControlBar::OnLButtonDown(nFlags, point);
    return;
  }
  SetFocus();
  if (IsToolBoxMode()) return;
  if (m_pressedTask != nullptr || m_pressedCaption != nullptr) {
    SetFocusedElement(m_pressedTask, m_pressedCaption);
  } else {
    ResetKeyboardFocus();
  }
}

// Finishes a press. A caption toggles, or a task is clicked, only if it is hot, was pressed and
// still lies under the pointer, so dragging off before the release cancels the click.
void CDovoTasksPane::OnLButtonUp(UINT nFlags, CPoint point) {
  CDovoDockingControlBar::OnLButtonUp(nFlags, point);
  if (m_hotTask == nullptr && m_pressedTask == nullptr && m_hotCaption == nullptr && m_pressedCaption == nullptr) {
    return;
  }
  ReleaseCapture();
  if (m_hotCaption != nullptr && m_hotCaption == m_pressedCaption && CaptionHitTest(point) == m_hotCaption) {
    CDovoTasksPaneGroup* group = m_hotCaption;
    // Both pointers are cleared first, since ToggleGroup lays out and paints the pane before it
    // returns.
    m_pressedCaption = m_hotCaption = nullptr;
    ToggleGroup(group, FALSE);
    // The groups may have moved under a resting pointer; a made-up move finds the element that is
    // there now.
    SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    return;
  }
  m_pressedCaption = nullptr;
  if (m_hotCaption != nullptr) RedrawRect(m_hotCaption->m_rect, TRUE);
  // The clicked task is kept in a local, because the members are cleared before the redraw. The
  // click itself comes last, when the pane's mouse state is settled.
  CDovoTasksPaneTask* clicked =
      m_hotTask != nullptr && m_hotTask == m_pressedTask && TaskHitTest(point) == m_hotTask ? m_hotTask : nullptr;
  CDovoTasksPaneTask* redraw = m_hotTask != nullptr ? m_hotTask : m_pressedTask;
  m_hotTask = m_pressedTask = nullptr;
  if (redraw != nullptr) RedrawRect(redraw->m_rect, TRUE);
  if (clicked != nullptr) ClickTask(clicked);
}

// Drops hot and pressed elements without a click. A release that comes later finds all four
// pointers null and does nothing more than the docking bar's part.
void CDovoTasksPane::OnCancelMode() {
  CDovoDockingControlBar::OnCancelMode();
  if (m_hotTask != nullptr || m_pressedTask != nullptr) {
    CDovoTasksPaneTask* hot = m_hotTask;
    m_hotTask = m_pressedTask = nullptr;
    ReleaseCapture();
    if (hot != nullptr) RedrawRect(hot->m_rect);
  }
  if (m_hotCaption != nullptr || m_pressedCaption != nullptr) {
    CDovoTasksPaneGroup* hot = m_hotCaption;
    m_hotCaption = m_pressedCaption = nullptr;
    ReleaseCapture();
    if (hot != nullptr) RedrawRect(hot->m_rect);
  }
}

void CDovoTasksPane::OnSetFocus(CWnd* pOldWnd) {
  CDovoDockingControlBar::OnSetFocus(pOldWnd);
  RedrawFocusedElement();
}

void CDovoTasksPane::OnKillFocus(CWnd* pNewWnd) {
  CDovoDockingControlBar::OnKillFocus(pNewWnd);
  RedrawFocusedElement();
}

// --- Clicks ---

void CDovoTasksPane::ClickTask(CDovoTasksPaneTask* pTask) {
  // Finds the group's index and the task's index within its group by comparing pointers; an index
  // stays -1 if its element isn't found.
  if (pTask == nullptr || pTask->m_pGroup == nullptr) return;
  int groupIndex = -1;
  for (int g = 0; g < GetGroupCount(); ++g) {
    if (GetGroup(g) == pTask->m_pGroup) groupIndex = g;
  }
  int taskIndex = -1;
  const auto& tasks = pTask->m_pGroup->m_tasks;
  for (size_t t = 0; t < tasks.size(); ++t) {
    if (tasks[t].get() == pTask) taskIndex = static_cast<int>(t);
  }
  OnClickTask(groupIndex, taskIndex, pTask->m_uiCommandID, pTask->m_dwUserData);
}

void CDovoTasksPane::OnClickTask(int /*nGroupNumber*/, int /*nTaskNumber*/, UINT uiCommandID,
                                 DWORD_PTR /*dwUserData*/) {
  CWnd* owner = GetOwner();
  // Posted rather than sent, so the command runs after the mouse handler has returned.
  if (uiCommandID != 0 && owner != nullptr) owner->PostMessage(WM_COMMAND, uiCommandID, 0);
}

void CDovoTasksPane::ShowCommandPrompt(UINT id) {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return;
  // An id of -1 asks for the idle text; other ids are passed on for the owner to show their
  // prompt.
  owner->SendMessage(kSetMessageString, id == static_cast<UINT>(-1) ? kIdleMessage : id);
}

// --- Collapse animation ---

void CDovoTasksPane::ToggleGroup(CDovoTasksPaneGroup* pGroup, BOOL noAnimation) {
  if (pGroup == nullptr) return;
  pGroup->m_bIsCollapsed = !pGroup->m_bIsCollapsed;
  if (m_animationEnabled && !noAnimation) {
    m_animatedGroup = pGroup;
    // The animation starts from the height the group has before the layout below runs again. The
    // flag is already flipped here, and OnAnimationTimer reads its direction from it.
    m_animatedHeight = pGroup->m_rectGroup.Height();
    SetTimer(kAnimationTimer, kAnimationPeriod, nullptr);
    // The first tick measures its elapsed time from this moment.
    s_lastAnimationStep = s_clock();
  }
  AdjustLayout();
  RepositionTasks(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoTasksPane::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kScrollButtonTimer) {
    OnScrollButtonTimer();
  } else if (nIDEvent == kAnimationTimer) {
    OnAnimationTimer();
  }
  CDovoDockingControlBar::OnTimer(nIDEvent);
}

void CDovoTasksPane::OnAnimationTimer() {
  CDovoTasksPaneGroup* group = m_animatedGroup;
  // This is also the normal end: the tick that passes the last height clears m_animatedGroup, and
  // the next one stops the timer here, handing null to OnAnimationFinished. A zero row height must
  // not get further, as the row count below divides by it.
  if (group == nullptr || m_rowHeight == 0) {
    KillTimer(kAnimationTimer);
    m_animatedGroup = nullptr;
    OnAnimationFinished(group);
    return;
  }
  const DWORD now = s_clock();
  // Steps follow the time really elapsed, so late ticks don't slow the movement. With a period of
  // 10, for example, 25 elapsed gives (50 + 10) / 20 = 3 steps.
  int steps = RoundedQuotient(static_cast<int>(now - s_lastAnimationStep), static_cast<int>(kAnimationPeriod));
  // For 18 rows a step count of 1 becomes 1 * 18 / 9 + 1 = 3; with nine rows or fewer the count
  // stays as it is.
  const int rows = RoundedQuotient(m_animatedHeight + m_animationHiddenHeight, m_rowHeight);
  // A tall group moves faster, so that it takes about as long as nine rows.
  if (rows > 9) steps = steps * rows / 9 + 1;
  const BOOL collapsing = group->m_bIsCollapsed;
  m_animatedHeight += (collapsing ? -1 : 1) * steps * m_rowHeight;

  const int oldTop = group->m_rect.top - 1;
  CRect below = m_tasksRect;
  below.top = oldTop;
  RedrawWindow(below, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  RepositionTasks(FALSE);
  // The group itself may have moved up in RepositionTasks, so the redraw starts at the higher of
  // its old and new tops.
  below.top = std::min(oldTop, static_cast<int>(group->m_rect.top) - 1);
  RedrawWindow(below, nullptr, RDW_ERASE | RDW_INVALIDATE);

  // The end counts only once it is passed: a height of exactly 0, or exactly the full height,
  // takes one more step. The area was merely invalidated above, so its painting already sees the
  // cleared group.
  if ((collapsing && m_animatedHeight < 0) || (!collapsing && m_animatedHeight > group->m_rectGroup.Height())) {
    m_animatedGroup = nullptr;
    m_animatedHeight = 0;
  }
  // The time read at the start of the tick is stored, so the time spent painting counts towards
  // the next step.
  s_lastAnimationStep = now;
}

// --- Accessibility events ---

void CDovoTasksPane::OnHighlightTask(CDovoTasksPaneTask* pTask) {
  if (pTask == nullptr || !dovoGlobalData.m_accessibilitySupport) return;
  // Reset first, as NotifyAccessibilityFocus(TRUE) stays silent while the flag is set.
  m_accFocusSent = FALSE;
  NotifyAccessibilityFocus(TRUE);
}

void CDovoTasksPane::OnHighlightCaption(CDovoTasksPaneGroup* pGroup) {
  if (pGroup == nullptr || !dovoGlobalData.m_accessibilitySupport) return;
  m_accFocusSent = FALSE;
  NotifyAccessibilityFocus(TRUE);
}

// With hot FALSE the event is sent each time and the flag is set; with hot TRUE it is sent only
// while the flag is clear, and leaves it clear. The child number differs, 0x10000 for hot and
// 0x20000 otherwise.
void CDovoTasksPane::NotifyAccessibilityFocus(BOOL hot) {
  if (!dovoGlobalData.m_accessibilitySupport) return;
  LONG child = 0x10000;
  if (hot) {
    if (m_accFocusSent) return;
  } else {
    m_accFocusSent = TRUE;
    child = 0x20000;
  }
  dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, child);
}
