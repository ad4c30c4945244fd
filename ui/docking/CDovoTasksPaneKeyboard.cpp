/*
 * Moves the keyboard focus through the captions and tasks of the active groups and turns keys into
 * moves, clicks and toggles. PreTranslateMessage filters the messages and hands keys to
 * OnKeyboard, which calls the step, activate or toggle methods. A step picks its target with
 * GetNextFocusTask and GetNextFocusGroup, then SetFocusedElement stores it, scrolls it into view
 * and moves the window focus. The focus lies on a task or on a caption, never on both, and a step
 * past either end leaves it where it is.
 */
#include <algorithm>

#include "ui/docking/CDovoTasksPane.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// Disabled tasks and separators are skipped by keyboard steps.
BOOL IsFocusable(const CDovoTasksPaneTask& task) { return task.m_bEnabled && !task.m_bIsSeparator; }

}  // namespace

CDovoTasksPaneTask* CDovoTasksPane::GetNextFocusTask(CDovoTasksPaneGroup* pGroup, CDovoTasksPaneTask* pFrom,
                                                     BOOL forward) const {
  // A collapsed group offers no task, so stepping passes over its hidden rows.
  if (pGroup == nullptr || pGroup->m_bIsCollapsed) return nullptr;
  std::vector<CDovoTasksPaneTask*> eligible;
  for (const auto& task : pGroup->m_tasks) {
    if (IsFocusable(*task)) eligible.push_back(task.get());
  }
  if (!forward) std::reverse(eligible.begin(), eligible.end());
  // Without a start the search gives the first task in the chosen direction, which is the group's
  // last one when going backwards.
  if (pFrom == nullptr) return eligible.empty() ? nullptr : eligible.front();
  const auto found = std::find(eligible.begin(), eligible.end(), pFrom);
  // Null tells the caller to go on to another group. It also results when the start has since
  // become disabled and is no longer in the list.
  if (found == eligible.end() || found + 1 == eligible.end()) return nullptr;
  return *(found + 1);
}

CDovoTasksPaneGroup* CDovoTasksPane::GetNextFocusGroup(CDovoTasksPaneGroup* pFrom, BOOL forward) const {
  std::vector<CDovoTasksPaneGroup*> groups = GetActiveGroups();
  if (!forward) std::reverse(groups.begin(), groups.end());
  // As with tasks, a null start means the first group in the chosen direction.
  if (pFrom == nullptr) return groups.empty() ? nullptr : groups.front();
  const auto found = std::find(groups.begin(), groups.end(), pFrom);
  if (found == groups.end() || found + 1 == groups.end()) return nullptr;
  return *(found + 1);
}

void CDovoTasksPane::ResetKeyboardFocus() {
  // With both cleared, the step below starts again from the first active group.
  m_focusedTask = nullptr;
  m_focusedCaption = nullptr;
  FocusNextElement();
}

void CDovoTasksPane::FocusNextElement() {
  CDovoTasksPaneGroup* group = nullptr;
  CDovoTasksPaneTask* task = nullptr;
  if (m_focusedTask != nullptr) {
    group = m_focusedTask->m_pGroup;
    task = GetNextFocusTask(group, m_focusedTask, TRUE);
  } else if (m_focusedCaption != nullptr) {
    group = m_focusedCaption;
    // From a caption the next stop is the first task below it.
    task = GetNextFocusTask(group, nullptr, TRUE);
  }
  while (task == nullptr) {
    group = GetNextFocusGroup(group, TRUE);
    if (group == nullptr) return;
    // The caption comes before its tasks, so the loop ends with a null task and SetFocusedElement
    // takes the group. A group without a caption is entered at its first focusable task, or
    // skipped if it has none.
    if (group->HasCaption()) break;
    if (!group->m_bIsCollapsed) task = GetNextFocusTask(group, nullptr, TRUE);
  }
  SetFocusedElement(task, group);
}

void CDovoTasksPane::FocusPrevElement() {
  CDovoTasksPaneTask* task = m_focusedTask;
  CDovoTasksPaneGroup* group = task != nullptr ? task->m_pGroup : m_focusedCaption;
  do {
    // A null task means the focus is on a caption or nowhere, so the search moves to the group
    // before, or to the last group. From a group's first task this is skipped at first, and the
    // null result below then selects that group's own caption.
    if (task == nullptr) group = GetNextFocusGroup(group, FALSE);
    if (group == nullptr) return;
    task = group->m_bIsCollapsed ? nullptr : GetNextFocusTask(group, task, FALSE);
    // A caption before its tasks takes the focus.
    if (group->HasCaption()) break;
  } while (task == nullptr);
  SetFocusedElement(task, group);
}

BOOL CDovoTasksPane::ActivateFocusedElement() {
  if (m_focusedTask != nullptr) {
    ClickTask(m_focusedTask);
    return TRUE;
  }
  if (m_focusedCaption != nullptr) {
    ToggleGroup(m_focusedCaption, TRUE);
    return TRUE;
  }
  return FALSE;
}

void CDovoTasksPane::SetFocusedElement(CDovoTasksPaneTask* pTask, CDovoTasksPaneGroup* pGroup) {
  if (IsToolBoxMode()) return;
  // A null task with the same group is still a move if a task has the focus now: it goes from the
  // task up to its caption.
  if (pTask == m_focusedTask && (pTask != nullptr || pGroup == m_focusedCaption)) return;
  if (pTask != nullptr) {
    m_focusedTask = pTask;
    m_focusedCaption = nullptr;
  } else if (pGroup != nullptr) {
    m_focusedTask = nullptr;
    m_focusedCaption = pGroup;
  }
  // Scrolling comes first, so that a task's window is in place before it gets the focus.
  EnsureVisible();
  const HWND focus = ::GetFocus();
  // The window focus moves only if it is already inside the pane; otherwise a change of element
  // would take it from another window.
  if (focus != nullptr && (focus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), focus))) {
    if (m_focusedTask != nullptr && m_focusedTask->m_hwndTask != nullptr &&
        ::IsChild(GetSafeHwnd(), m_focusedTask->m_hwndTask)) {
      ::SetFocus(m_focusedTask->m_hwndTask);
    } else {
      // A task without a window of its own is marked by the pane, which then keeps the keys.
      SetFocus();
    }
  }
  Invalidate();
  if (m_focusedTask != nullptr || m_focusedCaption != nullptr) NotifyAccessibilityFocus(FALSE);
}

void CDovoTasksPane::RedrawFocusedElement() {
  if (GetSafeHwnd() == nullptr) return;
  BOOL drawn = FALSE;
  if (m_focusedCaption != nullptr) {
    RedrawRect(m_focusedCaption->m_rect);
    drawn = TRUE;
  }
  if (m_focusedTask != nullptr) {
    RedrawRect(m_focusedTask->m_rect);
    drawn = TRUE;
  }
  if (drawn) UpdateWindow();
}

BOOL CDovoTasksPane::OnKeyboard(UINT key) {
  switch (key) {
    case VK_TAB:
      // A negative result means the top bit is set, that is, Shift is down now.
      if (::GetAsyncKeyState(VK_SHIFT) < 0) {
        FocusPrevElement();
      } else {
        FocusNextElement();
      }
      return TRUE;
    case VK_DOWN:
      FocusNextElement();
      return TRUE;
    case VK_UP:
      FocusPrevElement();
      return TRUE;
    case VK_RETURN:
      return ActivateFocusedElement();
    case VK_LEFT:
    case VK_SUBTRACT:
      // Left collapses an expanded caption and Right expands a collapsed one. Otherwise FALSE lets
      // the key go on to the base class.
      if (m_focusedCaption == nullptr || m_focusedCaption->m_bIsCollapsed) return FALSE;
      ToggleGroup(m_focusedCaption, TRUE);
      return TRUE;
    case VK_RIGHT:
    case VK_ADD:
      if (m_focusedCaption == nullptr || !m_focusedCaption->m_bIsCollapsed) return FALSE;
      ToggleGroup(m_focusedCaption, TRUE);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CDovoTasksPane::PreTranslateMessage(MSG* pMsg) {
  int group = -1, task = -1;
  // The indices are not used further; what matters is whether the message's window belongs to a
  // task.
  const BOOL hosted = GetWindowTaskLocation(pMsg->hwnd, group, task);
  if (pMsg->message == WM_LBUTTONDBLCLK && !hosted) {
    CRect client;
    GetClientRect(client);
    if (IsToolBoxMode()) client.DeflateRect(1, 1);
    // The casts to short keep negative coordinates negative.
    CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    // A double click never floats or docks the pane.
    if (client.PtInRect(point)) return TRUE;
  }
  // A task's own window keeps its keys, except Tab, which must be able to leave it.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_TAB || !hosted)) {
    CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
    // An open menu gets the key before the pane's own navigation does.
    if (menu != nullptr && menu->GetSafeHwnd() != nullptr && CDovoDockingControlBar::PreTranslateMessage(pMsg)) {
      return TRUE;
    }
    if (OnKeyboard(static_cast<UINT>(pMsg->wParam))) return TRUE;
  }
  return CDovoDockingControlBar::PreTranslateMessage(pMsg);
}
