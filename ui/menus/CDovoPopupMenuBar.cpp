/*
 * Keeps the items of a popup menu's bar and its links to the menus around it. The bar owns an item
 * once it is inserted. GetParentMenu finds the popup through the window parent, and
 * FindMenuBarAtPoint and SetInCommand climb from there through the parent popups. When the bar's
 * window goes, the sub-menus its items still have open are told to close too.
 */
#include "ui/menus/CDovoPopupMenuBar.h"

#include "ui/menus/CDovoPopupMenu.h"

int g_nMenuShowDelay = -1;
int g_nLastCommandIndex = -1;

void DovoResetPopupMenuBarGlobals() {
  g_nMenuShowDelay = -1;
  g_nLastCommandIndex = -1;
}

BEGIN_MESSAGE_MAP(CDovoPopupMenuBar, CDovoToolBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CDovoPopupMenuBar::CDovoPopupMenuBar() { m_menuMode = TRUE; }

BOOL CDovoPopupMenuBar::HasTwoImageColumns() const {
  const CDovoPopupMenu* menu = GetParentMenu();
  return menu != nullptr && menu->m_nMenuMode == 0;
}

CDovoPopupMenu* CDovoPopupMenuBar::GetParentMenu() const {
  if (GetSafeHwnd() == nullptr) return nullptr;
  // Asks for a permanent object only, so a parent window without one gives null rather than a
  // temporary wrapper.
  return dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(::GetParent(GetSafeHwnd())));
}

void CDovoPopupMenuBar::AddItem(std::unique_ptr<CDovoToolbarMenuButton> item) {
  // The item is released only after the bar has accepted it; on a refused insert the unique_ptr
  // still deletes it.
  if (InsertButton(item.get()) >= 0) item.release();
}

CDovoToolbarMenuButton* CDovoPopupMenuBar::GetItem(int index) const {
  return dynamic_cast<CDovoToolbarMenuButton*>(GetButton(index));
}

BOOL CDovoPopupMenuBar::InsertItem(std::unique_ptr<CDovoToolbarMenuButton> item, int index) {
  if (InsertButton(item.get(), index) < 0) return FALSE;
  item.release();
  return TRUE;
}

// Unlike a toolbar's removal, separators around the item stay: the caller
// decides which go.
BOOL CDovoPopupMenuBar::DeleteItem(int index) {
  if (index < 0 || index >= GetCount()) return FALSE;
  const POSITION position = m_Buttons.FindIndex(index);
  CDovoToolbarButton* button = m_Buttons.GetAt(position);
  m_Buttons.RemoveAt(position);
  button->OnCancelMode();
  delete button;
  ShiftIndexesAfterRemoval(index);
  return TRUE;
}

int CDovoPopupMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoToolBar::OnCreate(lpCreateStruct) == -1) return -1;
  ReadMenuShowDelay();
  ::GetCursorPos(&m_ptCreation);
  return 0;
}

void CDovoPopupMenuBar::OnDestroy() {
  KillTimer(kDelayedOpenTimerId);
  KillTimer(kDelayedCloseTimerId);
  m_pDelayedOpenButton = nullptr;
  m_pDelayedCloseButton = nullptr;
  for (int index = 0; index < GetCount(); ++index) {
    CDovoToolbarMenuButton* item = GetItem(index);
    CDovoPopupMenu* subMenu = item != nullptr ? item->m_pPopupMenu : nullptr;
    if (subMenu == nullptr || !::IsWindow(subMenu->GetSafeHwnd())) continue;
    subMenu->UpdateParentMenuButton();
    // Posted, so the sub-menu closes after this handler has returned and not in the middle of the
    // loop.
    subMenu->PostMessage(WM_CLOSE);
  }
  CDovoToolBar::OnDestroy();
}

CWnd* CDovoPopupMenuBar::FindMenuBarAtPoint(CPoint screenPoint) const {
  const auto holdsPoint = [screenPoint](CWnd* bar) {
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return false;
    CRect rectClient;
    bar->GetClientRect(rectClient);
    bar->ClientToScreen(rectClient);
    return rectClient.PtInRect(screenPoint) != FALSE;
  };
  // The bar itself is not tested. When a toolbar opened A and A opened B, a bar in B tests A's bar
  // first; A has no parent popup, so its opener, the toolbar, comes last.
  for (CDovoPopupMenu* menu = GetParentMenu(); menu != nullptr;) {
    CDovoPopupMenu* parentMenu = menu->GetParentPopupMenu();
    if (parentMenu == nullptr) {
      CWnd* opener = menu->m_pParentBtn != nullptr ? menu->m_pParentBtn->m_pWndParent : nullptr;
      return dynamic_cast<CDovoToolBar*>(opener) != nullptr && holdsPoint(opener) ? opener : nullptr;
    }
    if (holdsPoint(parentMenu->GetMenuBar())) return parentMenu->GetMenuBar();
    menu = parentMenu;
  }
  return nullptr;
}

void CDovoPopupMenuBar::SetInCommand(BOOL bInCommand) {
  for (CDovoPopupMenu* menu = GetParentMenu(); menu != nullptr; menu = menu->GetParentPopupMenu()) {
    menu->GetMenuBar()->m_bInCommand = bInCommand;
  }
  // The loop already reaches this bar through its own menu; this line serves a bar that has none.
  m_bInCommand = bInCommand;
}
