/*
 * Changes a popup menu's items through its items bar and passes commands on to m_pMessageWnd.
 * Insertions return the new item's position or -1, and a negative index appends.
 */
#include <memory>

#include "ui/menus/CDovoPopupMenu.h"

namespace {

// System commands travel as WM_SYSCOMMAND.
const UINT kFirstSystemCommand = 0xF000;
const UINT kLastSystemCommand = 0xF1EF;

}  // namespace

int CDovoPopupMenu::InsertItem(const CDovoToolbarMenuButton& button, int index) {
  // The copy is of the item's own kind.
  std::unique_ptr<CDovoToolbarMenuButton> copy(
      dynamic_cast<CDovoToolbarMenuButton*>(button.GetRuntimeClass()->CreateObject()));
  if (copy == nullptr) return -1;
  copy->CopyFrom(button);
  CDovoPopupMenuBar* bar = GetMenuBar();
  // Taken before the insertion, while the count is still the index an appended item will get.
  const int position = index < 0 ? bar->GetItemCount() : index;
  return bar->InsertItem(std::move(copy), index) ? position : -1;
}

int CDovoPopupMenu::InsertSeparator(int index) {
  CDovoPopupMenuBar* bar = GetMenuBar();
  // A menu neither starts with a separator nor is one.
  if (bar->GetItemCount() == 0 || index == 0) return -1;
  auto separator = std::make_unique<CDovoToolbarMenuButton>();
  separator->m_nStyle = TBBS_SEPARATOR;
  const int position = index < 0 ? bar->GetItemCount() : index;
  return bar->InsertItem(std::move(separator), index) ? position : -1;
}

BOOL CDovoPopupMenu::RemoveItem(int index) { return GetMenuBar()->DeleteItem(index); }

void CDovoPopupMenu::RemoveAllItems() {
  // Each call removes the first item; the loop ends when DeleteItem reports failure.
  while (GetMenuBar()->DeleteItem(0)) {
  }
}

BOOL CDovoPopupMenu::PostCommand(UINT commandId) {
  if (m_pMessageWnd == nullptr || m_pMessageWnd->GetSafeHwnd() == nullptr) return FALSE;
  // Both bounds count: SC_CLOSE (0xF060) goes out as WM_SYSCOMMAND, 0xF1F0 as WM_COMMAND. Posting
  // returns before the target handles the message.
  const UINT message = commandId >= kFirstSystemCommand && commandId <= kLastSystemCommand ? WM_SYSCOMMAND : WM_COMMAND;
  return m_pMessageWnd->PostMessage(message, commandId, 0);
}

BOOL CDovoPopupMenu::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CDovoWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Only a command that the menu's own handlers decline reaches the message window.
  return m_pMessageWnd != nullptr && m_pMessageWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CDovoPopupMenu::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/) {
  // A click on the menu leaves activation with the window that has it.
  return MA_NOACTIVATE;
}

// The items bar and the look paint every pixel.
BOOL CDovoPopupMenu::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }
