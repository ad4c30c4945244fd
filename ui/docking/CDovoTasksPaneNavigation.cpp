#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoTasksPane.h"

namespace {

constexpr UINT kOtherPageCommand = 17024;

}  // namespace

void CDovoTasksPane::SetActivePage(int page) {
  if (page == GetActivePage()) return;
  if (GetPage(page) == nullptr) AfxThrowInvalidArgException();
  m_history.Save(page);
  const int oldPosition = m_history.GetPosition();
  m_history.SetPosition(m_history.GetCount() - 1);
  ChangeActivePage(m_history.GetPosition(), oldPosition);
}

void CDovoTasksPane::ChangeActivePage(int newPosition, int oldPosition) {
  const int newPage = m_history.GetAt(newPosition);
  const int oldPage = m_history.GetAt(oldPosition);
  if (newPage == oldPage) return;
  if (GetSafeHwnd() == nullptr) {
    OnActivePageChanged();
    RebuildPagesMenu();
    return;
  }
  const CDovoTasksPanePage* old = GetPage(oldPage);
  for (const auto& group : m_groups) {
    if (group->m_pPage != old) continue;
    for (const auto& task : group->m_tasks) {
      if (task->m_hwndTask != nullptr) ::ShowWindow(task->m_hwndTask, SW_HIDE);
    }
  }
  UpdateCaption();
  OnActivePageChanged();
  RebuildPagesMenu();
  m_scroll.m_pos = 0;
  if (m_focusedTask != nullptr || m_focusedCaption != nullptr) ResetKeyboardFocus();
  AdjustLayout();
  RepositionTasks(FALSE);
  Invalidate();
  UpdateWindow();
}

void CDovoTasksPane::GoBack() {
  if (!m_history.CanGoBack()) return;
  m_history.SetPosition(m_history.GetPosition() - 1);
  ChangeActivePage(m_history.GetPosition(), m_history.GetPosition() + 1);
}

void CDovoTasksPane::GoForward() {
  if (!m_history.CanGoForward()) return;
  m_history.SetPosition(m_history.GetPosition() + 1);
  ChangeActivePage(m_history.GetPosition(), m_history.GetPosition() - 1);
}

void CDovoTasksPane::GoHome() {
  if (GetActivePage() != 0) SetActivePage(0);
}

void CDovoTasksPane::GetPreviousPages(CStringList& pages) const {
  pages.RemoveAll();
  for (int page : m_history.GetPrevious()) pages.AddTail(GetPage(page)->m_strName);
}

void CDovoTasksPane::GetNextPages(CStringList& pages) const {
  pages.RemoveAll();
  for (int page : m_history.GetNext()) pages.AddTail(GetPage(page)->m_strName);
}

HMENU CDovoTasksPane::CreatePagesMenu() const {
  const HMENU menu = ::CreatePopupMenu();
  for (const auto& page : m_pages) ::AppendMenu(menu, MF_STRING, kOtherPageCommand, page->m_strName);
  ::CheckMenuItem(menu, static_cast<UINT>(GetActivePage()), MF_BYPOSITION | MF_CHECKED);
  return menu;
}

void CDovoTasksPane::RebuildPagesMenu() {
  m_pagesMenu.DestroyMenu();
  m_pagesMenu.Attach(CreatePagesMenu());
}

void CDovoTasksPane::UpdateCaption() {
  if (IsToolBoxMode() || GetSafeHwnd() == nullptr) return;
  const CDovoTasksPanePage* page = GetPage(GetActivePage());
  const CString text = HasFloatingCaption() || GetPageCount() > 1 || page == nullptr ? m_caption : page->m_strName;
  // The window text alone: the pane's caption stays what it was set to.
  DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
  CWnd* frame = GetParentMiniFrame();
  CWnd* target = frame != nullptr ? frame : this;
  target->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
