/*
 * Decides when an open menu shows all its commands: after a delay with the cursor resting on its
 * title, or at once on a double click. SetPopupIndex starts the timer that OnTimer answers, and
 * clears m_bShowAllCommands when it finds no menu open. The tooltip methods give no tip for a
 * button that opens a menu and look up the other texts in the menu first.
 */
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

void CDovoMenuBar::SetPopupIndex(int iIndex) {
  CDovoToolBar::SetPopupIndex(iIndex);
  if (GetSafeHwnd() == nullptr) return;
  // Stopped first, so that going from one open menu to the next starts the delay again.
  KillTimer(kShowAllTimerId);
  // A menu left open for a while shows all its commands.
  if (GetDroppedDownMenu() != nullptr) {
    SetTimer(kShowAllTimerId, kShowAllDelay, nullptr);
  } else {
    m_bShowAllCommands = FALSE;
  }
  NotifyAccessibleFocus();
}

void CDovoMenuBar::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kShowAllTimerId) {
    CDovoToolbarMenuButton* open = GetDroppedDownMenu();
    CDovoPopupMenu* popup = open != nullptr ? open->m_pPopupMenu : nullptr;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    // The menu may have closed since the timer was set, and a cursor that has left the title
    // leaves the menu as it is.
    if (popup != nullptr && ::IsWindow(popup->GetSafeHwnd()) && open->m_rect.PtInRect(cursor) &&
        !popup->GetMenuBar()->m_bAllCommandsShown) {
      popup->ShowAllCommands();
    }
    // A window timer repeats until killed, and this one is to fire once.
    KillTimer(kShowAllTimerId);
  }
  CDovoToolBar::OnTimer(nIDEvent);
}

void CDovoMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  const int index = HitTest(point);
  auto* menuButton = dynamic_cast<CDovoToolbarMenuButton*>(GetButton(index));
  const BOOL bSystemMenu = dynamic_cast<CDovoToolbarSystemMenuButton*>(menuButton) != nullptr;
  CDovoToolBar::OnLButtonDblClk(nFlags, point);
  // The base handler may have changed the buttons. The pointer is used further only if the same
  // index still holds it.
  if (bSystemMenu || menuButton == nullptr || GetButton(index) != menuButton) return;

  // Personalized menus in force: the title opens its menu again, whole.
  if (m_bShowAllCommands || !m_bRecentlyUsedMenus || !m_UsageCount.HasEnoughStatistic() || IsCustomizeMode()) return;
  m_bShowAllCommands = TRUE;
  // The menu is closed first so that OnClick opens it anew, with m_bShowAllCommands already set.
  menuButton->OnCancelMode();
  if ((menuButton->m_nStyle & TBBS_DISABLED) != 0 || !menuButton->OnClick(this, FALSE)) return;
  SetHotButton(menuButton);
  InvalidateButton(index);
  UpdateWindow();
}

INT_PTR CDovoMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  if (dynamic_cast<const CDovoToolbarMenuButton*>(GetButton(HitTest(point))) != nullptr) return -1;
  return CDovoToolBar::OnToolHitTest(point, pTI);
}

BOOL CDovoMenuBar::OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const {
  if (pButton != nullptr && FindMenuItemText(m_hMenu, pButton->m_nID, strText)) return TRUE;
  return CDovoToolBar::OnUserToolTip(pButton, strText);
}
