/*
 * Opens, places and closes the button's popup menu. OnClick decides whether a click is meant for
 * the menu and toggles it; OpenPopupMenu builds the handle and the popup, places it by
 * GetPopupAnchor and links the two objects; OnCancelMode and OnBeforeDrag close it. All of them go
 * by m_pPopupMenu, which is set before the popup's window is created. The popup deletes itself
 * with its window, so the pointer must not be used after closing.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

BOOL IsCommand(UINT id) { return id != 0 && id != static_cast<UINT>(-1); }

// The nearest popup menu among the window and its ancestors, or null.
CDovoPopupMenu* MenuHolding(CWnd* window) {
  for (HWND hwnd = window != nullptr ? window->GetSafeHwnd() : nullptr; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    // FromHandlePermanent finds only windows that already have an MFC object and makes no
    // temporary ones, so the cast sees the real class.
    if (auto* menu = dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(hwnd))) return menu;
  }
  return nullptr;
}

// Uses the cursor's position at this moment. The rectangle is in the window's client coordinates;
// without a window it is compared with screen coordinates.
BOOL CursorIn(CWnd* window, const CRect& rect) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  if (window != nullptr && window->GetSafeHwnd() != nullptr) window->ScreenToClient(&cursor);
  return rect.PtInRect(cursor);
}

}  // namespace

// Derived buttons can supply a popup of their own; on null OpenPopupMenu frees the menu handle and
// gives up.
CDovoPopupMenu* CDovoToolbarMenuButton::CreatePopupMenu() { return new CDovoPopupMenu; }

void CDovoToolbarMenuButton::GetPopupAnchor(CWnd* pWnd, const CDovoPopupMenu& popup, CPoint& point,
                                            int& direction) const {
  CRect rect = m_rect;
  if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr) pWnd->ClientToScreen(rect);
  // The corners picked below rely on left being smaller than right, also in a mirrored window.
  rect.NormalizeRect();

  // From a menu row the popup opens at the edge of the whole bar, not of the row, and 2 pixels
  // above the row's top: a row at 100 gives 98. A right-to-left bar opens it to the left.
  if (auto* parentBar = dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent)) {
    CRect barRect;
    parentBar->GetWindowRect(barRect);
    const int gap = CDovoVisualManager::GetInstance()->GetPopupMenuHorzOffset();
    point.y = rect.top - 2;
    if ((parentBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
      point.x = barRect.left - gap;
      direction = CDovoPopupMenu::kDropLeft;
    } else {
      point.x = barRect.right + gap;
      direction = CDovoPopupMenu::kDropRight;
    }
    return;
  }
  auto* menuBar = dynamic_cast<CDovoMenuBar*>(m_pWndParent);
  // Only a vertical menu bar opens its menus sideways; a horizontal one goes on to the cases
  // below.
  if (menuBar != nullptr && !menuBar->IsHorizontal()) {
    point = CPoint(rect.right, rect.top);
    direction = CDovoPopupMenu::kDropRight;
    return;
  }
  direction = CDovoPopupMenu::kDropBelow;
  if (m_bOpenBeside) {
    point = CPoint(rect.right - 1, rect.top);
  } else if (popup.m_bRightAlign) {
    point = CPoint(rect.right - 1, rect.bottom - 1);
  } else {
    // The popup overlaps the button by one pixel, so their frames meet: a button from 20 to 42
    // opens it at 41.
    point = CPoint(rect.left, rect.bottom - 1);
  }
}

BOOL CDovoToolbarMenuButton::OpenPopupMenu(CWnd* pWnd) {
  if (m_pPopupMenu != nullptr) return FALSE;
  if (pWnd == nullptr) pWnd = m_pWndParent;

  HMENU menu = CreateMenu();
  // A null handle is acceptable only for a button whose popup may open without items.
  if (menu == nullptr && !OpensWithoutItems()) return FALSE;
  CDovoPopupMenu* popup = CreatePopupMenu();
  if (popup == nullptr) {
    if (menu != nullptr) ::DestroyMenu(menu);
    return FALSE;
  }
  // A menu that brings its own items does not take the button's.
  if (popup->GetMenuItemCount() > 0 && menu != nullptr) {
    ::DestroyMenu(menu);
    menu = nullptr;
  }

  CPoint point;
  int direction = CDovoPopupMenu::kDropNone;
  GetPopupAnchor(pWnd, *popup, point, direction);
  // Both links are made before Create, because a popup that fails after getting a window has to
  // find the button to let go of it.
  popup->m_pParentBtn = this;
  popup->m_DropDirection = static_cast<CDovoPopupMenu::DropDirection>(direction);
  m_pPopupMenu = popup;
  popup->m_bAutoDelete = TRUE;
  if (!popup->Create(pWnd, point.x, point.y, menu, FALSE, FALSE)) {
    // The popup owns the menu from here on and destroys it with itself. A
    // popup whose window came to exist has deleted itself and let go of
    // this button; one that never had a window is still the button's.
    if (m_pPopupMenu == popup) {
      m_pPopupMenu = nullptr;
      delete popup;
    }
    return FALSE;
  }
  OnPopupMenuCreated();

  // The button's own message window comes first, then that of the menu the button sits in; with
  // neither, the popup keeps what it has.
  if (m_pMessageWnd != nullptr) {
    popup->m_pMessageWnd = m_pMessageWnd;
  } else if (CDovoPopupMenu* holder = MenuHolding(pWnd)) {
    popup->m_pMessageWnd = holder->m_pMessageWnd;
  }
  return TRUE;
}

// FALSE means that no menu was opened, closed or scheduled, which leaves a command button's click
// to be sent as its command.
BOOL CDovoToolbarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay) {
  m_bArrowClicked = FALSE;
  if (m_bArrow && !bDelay && !m_bMenuMode) {
    // A split button sends its command unless the press hit the arrow.
    if (IsCommand(m_nID) && !m_bAlwaysPopup) {
      if (!CursorIn(pWnd, m_rectArrow)) return FALSE;
    }
    // Also set, wherever the press fell, for a button that has no command of its own.
    m_bArrowClicked = TRUE;
  }
  if (IsSplitMenuItem() && !bDelay && CursorIn(pWnd, m_rectSplit)) return FALSE;
  if (!m_bArrowClicked && IsCommand(m_nID) && !m_bArrow && !m_bAlwaysPopup) return FALSE;

  auto* menuBar = dynamic_cast<CDovoMenuBar*>(m_pWndParent);
  if (m_pPopupMenu != nullptr) {
    CDovoPopupMenu* popup = m_pPopupMenu;
    popup->m_bCloseParentOnDestroy = FALSE;
    // Cleared before the window is destroyed, so the button already counts as closed while that
    // runs; the local pointer serves for the call.
    m_pPopupMenu = nullptr;
    popup->DestroyWindow();
    if (menuBar != nullptr) menuBar->SetHotButton(nullptr);
  } else {
    auto* parentBar = dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent);
    // A delayed click on a menu row only starts the bar's timer; the popup is not open yet when
    // this returns.
    if (bDelay && parentBar != nullptr && !CDovoToolBar::IsCustomizeMode()) {
      parentBar->StartPopupMenuTimer(this);
    } else {
      if (menuBar != nullptr) {
        // Closes the bar's other open menu first, so that two are not open side by side.
        if (CDovoToolbarMenuButton* open = menuBar->GetDroppedDownMenu()) open->OnCancelMode();
      }
      if (!OpenPopupMenu(pWnd)) return FALSE;
    }
    if (menuBar != nullptr) menuBar->SetHotButton(this);
  }

  if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) {
    CRect rect = m_rect;
    const int shadow = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
    // The area is widened by the shadow's depth, so that what the menu's shadow covered around the
    // button is redrawn too.
    rect.InflateRect(shadow, shadow);
    m_pWndParent->RedrawWindow(rect, nullptr, RDW_FRAME | RDW_INVALIDATE);
  }
  return TRUE;
}

void CDovoToolbarMenuButton::OnCancelMode() {
  if (m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd())) {
    // While the popup is carrying out a command it stays open and the button keeps its link to it.
    if (m_pPopupMenu->IsInCommand()) return;
    CDovoPopupMenu* popup = m_pPopupMenu;
    popup->CancelAllItems();
    popup->UpdateParentMenuButton();
    // Has to be set before CloseMenu, after which the popup is not touched again.
    popup->m_bCloseParentOnDestroy = FALSE;
    popup->CloseMenu();
  }
  // Also drops the link to a popup whose window is already gone.
  m_pPopupMenu = nullptr;
  if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) {
    CRect rect = m_rect;
    const int shadow = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
    rect.InflateRect(shadow, shadow);
    m_pWndParent->InvalidateRect(rect);
    // Repaints at once, without waiting for the next paint message.
    m_pWndParent->UpdateWindow();
  }
  m_bClosePending = FALSE;
}

BOOL CDovoToolbarMenuButton::OnBeforeDrag() const {
  if (m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd())) {
    m_pPopupMenu->CancelAllItems();
    // Sent, not posted, so the popup has handled the close before the drag goes on. The drag is
    // allowed whether or not a menu was open.
    m_pPopupMenu->SendMessage(WM_CLOSE);
  }
  return TRUE;
}
