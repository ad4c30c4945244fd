/*
 * Applies a command handler's answer to the tasks of one group. Both setters reach the pane
 * through m_pOther and the group through m_nIndex, then change the tasks whose command is m_nID
 * and whose value differs, so an unchanged state repaints nothing.
 */
#include "ui/docking/CDovoTaskCmdUI.h"

#include "ui/docking/CDovoTasksPane.h"

CDovoTasksPane* CDovoTaskCmdUI::Pane() const { return dynamic_cast<CDovoTasksPane*>(m_pOther); }

void CDovoTaskCmdUI::Enable(BOOL bOn) {
  // Set before the lookup, so CCmdUI::DoUpdate knows a handler has decided even when no task
  // changes.
  m_bEnableChanged = TRUE;
  CDovoTasksPane* pane = Pane();
  CDovoTasksPaneGroup* group = pane != nullptr ? pane->GetGroup(static_cast<int>(m_nIndex)) : nullptr;
  if (group == nullptr) return;
  for (const auto& task : group->m_tasks) {
    if (task->m_uiCommandID != m_nID || task->m_bEnabled == bOn) continue;
    task->m_bEnabled = bOn;
    if (pane->GetSafeHwnd() != nullptr) pane->InvalidateRect(task->m_rect);
    if (task->m_hwndTask != nullptr) ::EnableWindow(task->m_hwndTask, bOn);
  }
}

void CDovoTaskCmdUI::SetText(LPCTSTR lpszText) {
  CString text(lpszText);
  const int tab = text.Find(_T('\t'));
  // Drops a shortcut after the name: "Open\tCtrl+O" gives "Open".
  if (tab >= 0) text = text.Left(tab);
  CDovoTasksPane* pane = Pane();
  CDovoTasksPaneGroup* group = pane != nullptr ? pane->GetGroup(static_cast<int>(m_nIndex)) : nullptr;
  if (group == nullptr) return;
  for (const auto& task : group->m_tasks) {
    if (task->m_uiCommandID != m_nID || task->m_strName == text) continue;
    task->m_strName = text;
    if (pane->GetSafeHwnd() != nullptr) pane->InvalidateRect(task->m_rect);
  }
}
