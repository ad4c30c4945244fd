#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/frames/PopupKeyboardFocus.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The user clicks into the text box whose list is open, to go on typing
// there: the list stays.
BOOL IsClickInFocusedListOwner(const CDovoPopupMenu& menu, HWND window) {
  const auto* list = dynamic_cast<const CDovoDropDownList*>(&menu);
  const HWND owner = list != nullptr ? AfxGetSafeHwnd(list->GetOwnerWindow()) : nullptr;
  return owner != nullptr && owner == window && owner == ::GetFocus();
}

BOOL IsShadowHit(CDovoPopupMenu::HitArea hit) {
  return hit == CDovoPopupMenu::kHitRightShadow || hit == CDovoPopupMenu::kHitBottomShadow;
}

BOOL HasWindow(const CWnd* window) { return window != nullptr && window->GetSafeHwnd() != nullptr; }

BOOL IsRightClick(UINT message) { return message == WM_RBUTTONDOWN || message == WM_RBUTTONUP; }

// The menu of the open chain whose in-place window lies under the point;
// null for none.
CDovoPopupMenu* MenuOfInPlaceWindowAt(CDovoPopupMenu& menu, CPoint screenPoint) {
  for (CDovoPopupMenu* popup = &menu; popup != nullptr; popup = popup->GetParentPopupMenu()) {
    CRect rectWindow;
    if (::IsWindow(popup->m_hInPlaceWnd) && ::GetWindowRect(popup->m_hInPlaceWnd, rectWindow) &&
        rectWindow.PtInRect(screenPoint)) {
      return popup;
    }
  }
  return nullptr;
}

// Clicks that close a menu are kept from views, where they would select or
// move something the user did not aim at; other windows take theirs.
BOOL IsViewAt(CPoint screenPoint) {
  CWnd* window = CWnd::FromHandlePermanent(::WindowFromPoint(screenPoint));
  return window != nullptr && window->IsKindOf(RUNTIME_CLASS(CView));
}

BOOL IsCaptionArea(LRESULT hit) {
  return hit == HTCAPTION || hit == HTSYSMENU || hit == HTMINBUTTON || hit == HTMAXBUTTON || hit == HTCLOSE;
}

// The first live toolbar with a button under the point; null for none.
CDovoToolBar* ToolBarAtPoint(CPoint screenPoint, int& buttonIndex) {
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    if (CWnd::FromHandlePermanent(bar->GetSafeHwnd()) != bar) continue;
    CPoint point = screenPoint;
    bar->ScreenToClient(&point);
    buttonIndex = bar->HitTest(point);
    if (buttonIndex >= 0) return bar;
  }
  return nullptr;
}

}  // namespace

BOOL CDovoFrameImpl::RouteMouseButton(UINT message, CPoint screenPoint, HWND target) {
  if (RouteRibbonClick(screenPoint, target)) return TRUE;
  CDovoMenuBar* menuBar = HasWindow(m_pMenuBar) ? m_pMenuBar : nullptr;
  const BOOL customizing = CDovoToolBar::IsCustomizeMode();
  if (menuBar != nullptr) {
    const BOOL onMenuBar = target == menuBar->GetSafeHwnd();
    const BOOL dropped = menuBar->GetDroppedDownMenu() != nullptr;
    if (message == WM_NCLBUTTONDOWN || (!dropped && !onMenuBar)) menuBar->HideTemporarilyShown();
    if (!onMenuBar && CWnd::GetFocus() == menuBar && !customizing && !dropped) menuBar->Deactivate();
  }

  // Alt and a click on a toolbar's control move the button, not the control.
  if (message == WM_LBUTTONDOWN && (customizing || (::GetKeyState(VK_MENU) & 0x8000) != 0)) {
    int index = -1;
    if (CDovoToolBar* bar = ToolBarAtPoint(screenPoint, index)) {
      CDovoToolbarButton* button = bar->GetButton(index);
      CPoint point = screenPoint;
      bar->ScreenToClient(&point);
      if (button != nullptr && button->IsEmbeddedWindowOrChild(target) && button->m_rect.PtInRect(point)) {
        bar->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
        return TRUE;
      }
    }
  }

  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (!customizing && menu != nullptr && menu->GetSafeHwnd() != nullptr && !menu->IsInCommand()) {
    const CDovoPopupMenu::HitArea hit = menu->HitTest(screenPoint);
    if (hit == CDovoPopupMenu::kHitOutside) return ProcessClickOutsideMenu(*menu, message, screenPoint, target);
    if (IsShadowHit(hit)) {
      menu->SendMessage(WM_CLOSE);
      m_pFrame->SetFocus();
      return TRUE;
    }
  }

  if (message == WM_NCRBUTTONUP && target == m_pFrame->GetSafeHwnd() && UsesOwnerDrawnCaption()) {
    const LRESULT area = m_pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screenPoint.x, screenPoint.y));
    if (IsCaptionArea(area)) return TrackSystemMenu(screenPoint);
  }
  return FALSE;
}

BOOL CDovoFrameImpl::CloseMenuOfInPlaceWindowAt(CDovoPopupMenu& menu, CPoint screenPoint) {
  CDovoPopupMenu* host = MenuOfInPlaceWindowAt(menu, screenPoint);
  if (host == nullptr) return FALSE;
  const HWND inPlace = host->m_hInPlaceWnd;
  host->m_hInPlaceWnd = nullptr;
  host->SendMessage(WM_CLOSE);
  // The window may belong to a menu of its own, which the keys go on to.
  s_lastShownPopup = nullptr;
  for (HWND owner = ::GetParent(inPlace); owner != nullptr; owner = ::GetParent(owner)) {
    if (auto* ownerMenu = dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(owner))) {
      s_lastShownPopup = ownerMenu->GetSafeHwnd();
      break;
    }
  }
  return TRUE;
}

BOOL CDovoFrameImpl::ProcessClickOutsideMenu(CDovoPopupMenu& menu, UINT message, CPoint screenPoint, HWND target) {
  if (CloseMenuOfInPlaceWindowAt(menu, screenPoint)) return FALSE;
  CRect rectOpener;
  if (CWnd* opener = menu.GetParentArea(rectOpener)) {
    CPoint point = screenPoint;
    opener->ScreenToClient(&point);
    auto* parentItems = dynamic_cast<CDovoPopupMenuBar*>(opener);
    if (rectOpener.PtInRect(point)) {
      // Swallowed, so that the opener does not open the menu again.
      if (parentItems == nullptr && !menu.IsStayOpen()) {
        menu.SendMessage(WM_CLOSE);
      } else if (IsRightClick(message) && menu.m_bPassRightClicks) {
        return FALSE;
      }
      return TRUE;
    }
    if (parentItems != nullptr) {
      parentItems->StopDelayedSubMenu();
      if (auto* parentMenu = dynamic_cast<CDovoPopupMenu*>(parentItems->GetParent())) {
        const CDovoPopupMenu::HitArea parentHit = parentMenu->HitTest(screenPoint);
        if (IsShadowHit(parentHit)) {
          parentMenu->SendMessage(WM_CLOSE);
          m_pFrame->SetFocus();
          return TRUE;
        }
        if (parentHit != CDovoPopupMenu::kHitOutside) return FALSE;
      }
    }
  }
  // The menus the open one came from take their own clicks.
  if (menu.GetMenuBar()->FindMenuBarAtPoint(screenPoint) != nullptr) return FALSE;
  if (menu.IsStayOpen() || IsClickInFocusedListOwner(menu, target)) return FALSE;
  // Asked first: the menu is gone once closed.
  const BOOL consumes = menu.ConsumesOutsideClick();
  menu.SendMessage(WM_CLOSE);
  if (dynamic_cast<CDovoToolBar*>(CWnd::FromHandlePermanent(::GetFocus())) != nullptr) m_pFrame->SetFocus();
  return consumes && IsViewAt(screenPoint);
}

BOOL CDovoFrameImpl::TrackSystemMenu(CPoint screenPoint) {
  CMenu* systemMenu = m_pFrame->GetSystemMenu(FALSE);
  if (systemMenu == nullptr || !::IsMenu(systemMenu->GetSafeHmenu())) return FALSE;
  systemMenu->EnableMenuItem(SC_MAXIMIZE, MF_BYCOMMAND | MF_ENABLED);
  systemMenu->EnableMenuItem(SC_RESTORE, MF_BYCOMMAND | MF_ENABLED);
  if (m_pFrame->IsZoomed()) {
    systemMenu->EnableMenuItem(SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
  } else if (!m_pFrame->IsIconic()) {
    systemMenu->EnableMenuItem(SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
  }
  const UINT command = systemMenu->TrackPopupMenu(TPM_RETURNCMD, screenPoint.x, screenPoint.y, m_pFrame);
  if (command != 0) m_pFrame->SendMessage(WM_SYSCOMMAND, command, 0);
  // Cancelled too: the default handling would show the menu a second time.
  return TRUE;
}

BOOL CDovoFrameImpl::RouteMouseMove(CPoint screenPoint) {
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (CDovoToolBar::IsCustomizeMode() || menu == nullptr || menu->GetSafeHwnd() == nullptr) return FALSE;
  CRect rectMenu;
  menu->GetWindowRect(rectMenu);
  if (rectMenu.PtInRect(screenPoint) || MenuOfInPlaceWindowAt(*menu, screenPoint) != nullptr) return FALSE;
  // Moves over the bars of the menu chain reach them; others are swallowed.
  return menu->GetMenuBar()->FindMenuBarAtPoint(screenPoint) == nullptr;
}

BOOL CDovoFrameImpl::RouteMouseWheel(WPARAM wParam, LPARAM lParam) {
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (menu != nullptr && menu->GetSafeHwnd() != nullptr) {
    if (menu->m_bScrollable) menu->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    CloseIfKeyboardLeft(*menu);
    return TRUE;
  }
  if (!m_pFrame->IsWindowEnabled()) return FALSE;
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace != nullptr && workspace->m_bMouseWheelRouting && dovoGlobalUtils.ProcessMouseWheel(wParam, lParam)) {
    return TRUE;
  }
  return RouteRibbonWheel(wParam, lParam);
}
