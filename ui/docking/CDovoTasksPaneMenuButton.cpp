/*
 * Ties the toolbar's pages button to the tasks pane it sits on, and gives it that pane's pages
 * menu and a popup to show it in.
 */
#include "ui/docking/CDovoTasksPaneMenuButton.h"

#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneToolBar.h"
#include "ui/menus/CDovoPopupMenu.h"

IMPLEMENT_SERIAL(CDovoTasksPaneMenuButton, CDovoToolbarMenuButton, 1)

CDovoTasksPaneMenuButton::CDovoTasksPaneMenuButton(HMENU menu, LPCTSTR text)
    : CDovoToolbarMenuButton(static_cast<UINT>(-1), menu, -1, text) {}

// The pane is looked up again on each change of parent, so m_pPane follows the button from bar to
// bar.
void CDovoTasksPaneMenuButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarMenuButton::OnChangeParentWnd(parent);
  m_pPane = CDovoTasksPaneToolBar::GetPaneOf(parent);
}

HMENU CDovoTasksPaneMenuButton::CreateMenu() const { return m_pPane != nullptr ? m_pPane->CreatePagesMenu() : nullptr; }

// The popup sends to the same window as the button itself.
CDovoPopupMenu* CDovoTasksPaneMenuButton::CreatePopupMenu() {
  auto* popup = new CDovoPopupMenu;
  popup->m_bRightAlign = TRUE;
  popup->m_pMessageWnd = m_pMessageWnd;
  return popup;
}
