/*
 * Carries out the pane's navigation commands and passes OK and Cancel on to the child window that
 * holds the focus. A plain press of Back or Forward moves through GoBack or GoForward, while a
 * choice from the button's open drop-down jumps straight to that page. Both kinds arrive as the
 * same command, so the handlers tell them apart by whether the menu is open and by the last
 * command index. A jump sets the history position first, then changes the page from the old
 * position to the new one.
 */
#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneHistoryButton.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The history button's menu is open: the chosen item's index, newest first;
// else -1.
int ChosenHistoryItem(const CDovoTasksPaneHistoryButton* button) {
  if (button == nullptr || !button->IsDroppedDown()) return -1;
  return g_nLastCommandIndex;
}

// The pane's direct child that holds the window `focus`, or null.
HWND ChildHolding(HWND pane, HWND focus) {
  // Focus on the pane itself gives null, since the walk starts there and goes on upwards.
  for (HWND window = focus; window != nullptr; window = ::GetParent(window)) {
    const HWND parent = ::GetParent(window);
    if (parent == pane) return window;
  }
  return nullptr;
}

}  // namespace

void CDovoTasksPane::OnBack() {
  const int chosen = m_historyButtons ? ChosenHistoryItem(m_toolBar.m_pBackButton) : -1;
  const int position = m_history.GetPosition();
  // Item 0 is the nearest page: from position 5, item 2 leads to position 2. The bound keeps the
  // result from going below 0.
  if (chosen >= 0 && chosen < position) {
    m_history.SetPosition(position - chosen - 1);
    ChangeActivePage(m_history.GetPosition(), position);
    return;
  }
  GoBack();
}

void CDovoTasksPane::OnForward() {
  const int chosen = m_historyButtons ? ChosenHistoryItem(m_toolBar.m_pForwardButton) : -1;
  const int position = m_history.GetPosition();
  // With 6 entries and position 2, items 0 to 2 pass and lead to positions 3 to 5.
  if (chosen >= 0 && chosen < m_history.GetCount() - position - 1) {
    m_history.SetPosition(position + chosen + 1);
    ChangeActivePage(m_history.GetPosition(), position);
    return;
  }
  GoForward();
}

void CDovoTasksPane::OnHome() { GoHome(); }

void CDovoTasksPane::OnClose() { OnPressCloseButton(); }

void CDovoTasksPane::OnOtherPage() {
  // The menu index serves directly as the page index; one out of range is ignored.
  if (g_nLastCommandIndex >= 0 && g_nLastCommandIndex < GetPageCount()) SetActivePage(g_nLastCommandIndex);
}

void CDovoTasksPane::OnUpdateBack(CCmdUI* pCmdUI) { pCmdUI->Enable(m_history.CanGoBack()); }

void CDovoTasksPane::OnUpdateForward(CCmdUI* pCmdUI) { pCmdUI->Enable(m_history.CanGoForward()); }

void CDovoTasksPane::OnUpdateClose(CCmdUI* pCmdUI) {
  // With an owner that is no tasks pane, the command's state is left untouched here.
  if (auto* owner = dynamic_cast<CDovoTasksPane*>(GetOwner())) pCmdUI->Enable(owner->CanBeClosed());
}

void CDovoTasksPane::OnOK() {
  if (IsToolBoxMode()) return;
  const HWND child = ChildHolding(GetSafeHwnd(), ::GetFocus());
  if (child == nullptr) return;
  // The message being handled goes on unchanged, so the child gets the same command id.
  const MSG* message = GetCurrentMessage();
  ::SendMessage(child, WM_COMMAND, message->wParam, message->lParam);
}

void CDovoTasksPane::OnCancel() {
  if (IsToolBoxMode()) return;
  // The current message is still the Cancel command, so the child receives Cancel, not OK. This
  // must come before the frame takes the focus, or the child could no longer be found by it.
  OnOK();
  CWnd* frame = GetTopLevelFrame();
  if (frame != nullptr && frame->GetSafeHwnd() != nullptr) frame->SetFocus();
}
