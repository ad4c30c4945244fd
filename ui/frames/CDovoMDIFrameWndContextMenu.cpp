/*
 * Sorts a right click by the window under it. A click on the tab window or one of its groups leads
 * to the tab's menu, one elsewhere in the MDI client to the bars' menu, and the rest to default
 * handling.
 */
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"

void CDovoMDIFrameWnd::OnContextMenu(CWnd* pWnd, CPoint point) {
  CDovoTabWnd& tabs = m_wndClientArea.m_wndTab;
  if (tabs.GetSafeHwnd() == nullptr) {
    Default();
    return;
  }
  // A menu open, or a drag going on, keeps what it has.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr || (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) return;
  HWND window = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
  const BOOL onClient = window != nullptr && window == m_hWndMDIClient;
  // The client passes on the clicks of the tab groups inside it.
  if (onClient) window = ::WindowFromPoint(point);
  if (window == tabs.GetSafeHwnd()) {
    ShowTabContextMenu(tabs, point);
    return;
  }
  auto* group = dynamic_cast<CDovoTabWnd*>(CWnd::FromHandlePermanent(window));
  if (group != nullptr && m_wndClientArea.IsMDITabGroup(group)) {
    ShowTabContextMenu(*group, point);
    return;
  }
  if (!onClient) {
    Default();
    return;
  }
  // A zero answer to the message ends the matter here; any other lets the dock manager show its
  // menu.
  if (SendMessage(DOVO_WM_POPUPMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELONG(point.x, point.y)) != 0) {
    m_dockManager.OnControlBarContextMenu(point);
  }
}

void CDovoMDIFrameWnd::ShowTabContextMenu(CDovoTabWnd& tabWnd, CPoint point) {
  CPoint inTabs = point;
  tabWnd.ScreenToClient(&inTabs);
  const int tab = tabWnd.GetTabFromPoint(inTabs);
  if (tab < 0) return;
  // The tab is activated before the menu opens because the menu's command works on the active
  // child, not on a tab handed to it.
  tabWnd.SetActiveTab(tab);
  CRect close;
  BOOL highlighted = FALSE;
  BOOL pressed = FALSE;
  // A click on the close button still activates the tab, but brings no menu.
  if (tabWnd.GetTabCloseButton(tab, close, highlighted, pressed) && close.PtInRect(inTabs)) return;
  OnShowMDITabContextMenu(point, m_wndClientArea.GetMDITabsContextMenuAllowedItems(), FALSE);
}
