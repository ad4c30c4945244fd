#include "ui/controls/CDovoDlgImpl.h"

#include <windowsx.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"

namespace {

// One mouse hook for the thread while a menu opened from a dialog is up, and
// the dialog it serves.
HHOOK g_hMenuMouseHook = nullptr;
CDovoDlgImpl* g_pMenuHookOwner = nullptr;
// Alt closed a menu: its release must not open the owner's menu.
BOOL g_bSwallowAltUp = FALSE;

// The notification code of WM_COMMAND from an accelerator.
const WORD kAcceleratorCode = 1;

// With no menu up, the workspace may send the wheel to the window under the
// cursor rather than the focus.
BOOL RouteMouseWheel(CWnd& owner, WPARAM wParam, LPARAM lParam) {
  if (!owner.IsWindowEnabled()) return FALSE;
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  return workspace != nullptr && workspace->m_bMouseWheelRouting && dovoGlobalUtils.ProcessMouseWheel(wParam, lParam);
}

// Clicks outside the dialog never reach its message filter.
LRESULT CALLBACK MenuMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode >= 0 && g_pMenuHookOwner != nullptr) {
    switch (wParam) {
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_NCLBUTTONDOWN:
      case WM_NCRBUTTONDOWN:
      case WM_NCMBUTTONDOWN: {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        CRect rectOwner;
        ::GetWindowRect(g_pMenuHookOwner->m_owner.GetSafeHwnd(), rectOwner);
        if (!rectOwner.PtInRect(cursor)) g_pMenuHookOwner->ProcessMouseClick(cursor);
        break;
      }
      default:
        break;
    }
  }
  return ::CallNextHookEx(g_hMenuMouseHook, nCode, wParam, lParam);
}

// Escape closes the backstage view around a backstage page; Home takes the
// focus to the view, except from an edit, whose caret it moves.
BOOL OnBackstageKey(const CWnd& page, WPARAM key) {
  CDovoRibbonBackstageView* view = nullptr;
  for (HWND ancestor = ::GetParent(page.GetSafeHwnd()); ancestor != nullptr && view == nullptr;
       ancestor = ::GetParent(ancestor)) {
    view = dynamic_cast<CDovoRibbonBackstageView*>(CWnd::FromHandlePermanent(ancestor));
  }
  if (view == nullptr) return TRUE;
  if (key == VK_ESCAPE) {
    view->SendMessage(WM_CLOSE);
    return TRUE;
  }
  if (HWND focus = ::GetFocus()) {
    TCHAR className[16] = {};
    ::GetClassName(focus, className, 16);
    if (_tcscmp(className, _T("Edit")) == 0) return FALSE;
  }
  view->SetFocus();
  return TRUE;
}

// A drop-down list still open over the text box that has the focus: the
// keys typed there reach the box as well.
BOOL IsDropDownListOwnerFocused() {
  const auto* list = dynamic_cast<const CDovoDropDownList*>(CDovoPopupMenu::GetActiveMenu());
  return list != nullptr && AfxGetSafeHwnd(list->GetOwnerWindow()) != nullptr &&
         list->GetOwnerWindow()->GetSafeHwnd() == ::GetFocus();
}

BOOL IsToolBarWindow(HWND hWnd) { return dynamic_cast<CDovoToolBar*>(CWnd::FromHandlePermanent(hWnd)) != nullptr; }

}  // namespace

void CDovoDlgImpl::SetActiveMenu(CDovoPopupMenu* pMenu) {
  CDovoPopupMenu::SetActiveMenu(pMenu);
  if (pMenu != nullptr) {
    if (g_hMenuMouseHook == nullptr) {
      g_hMenuMouseHook = ::SetWindowsHookEx(WH_MOUSE, MenuMouseHookProc, nullptr, ::GetCurrentThreadId());
    }
    g_pMenuHookOwner = this;
    return;
  }
  if (g_hMenuMouseHook != nullptr) {
    ::UnhookWindowsHookEx(g_hMenuMouseHook);
    g_hMenuMouseHook = nullptr;
  }
  g_pMenuHookOwner = nullptr;
}

void CDovoDlgImpl::ReleaseMenuHookOwnership() {
  if (g_pMenuHookOwner == this) g_pMenuHookOwner = nullptr;
}

BOOL CDovoDlgImpl::ProcessMouseClick(CPoint screenPoint) {
  if (CDovoToolBar::IsCustomizeMode()) return FALSE;
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (menu == nullptr) return FALSE;

  const auto closeAndRefocus = [this](CDovoPopupMenu* shadowed) {
    shadowed->SendMessage(WM_CLOSE);
    m_owner.SetFocus();
    return TRUE;
  };
  switch (menu->HitTest(screenPoint)) {
    case CDovoPopupMenu::kHitRightShadow:
    case CDovoPopupMenu::kHitBottomShadow:
      return closeAndRefocus(menu);
    case CDovoPopupMenu::kHitOutside:
      break;
    default:
      return FALSE;
  }

  CRect rectOpener;
  if (CWnd* opener = menu->GetParentArea(rectOpener)) {
    CPoint point = screenPoint;
    opener->ScreenToClient(&point);
    auto* parentItems = dynamic_cast<CDovoPopupMenuBar*>(opener);
    if (rectOpener.PtInRect(point)) {
      // Swallowed, so that the opener does not open the menu again.
      if (parentItems == nullptr && !menu->IsStayOpen()) menu->SendMessage(WM_CLOSE);
      return TRUE;
    }
    if (parentItems != nullptr) {
      parentItems->StopDelayedSubMenu();
      if (auto* parentMenu = dynamic_cast<CDovoPopupMenu*>(parentItems->GetParent())) {
        switch (parentMenu->HitTest(screenPoint)) {
          case CDovoPopupMenu::kHitItems:
          case CDovoPopupMenu::kHitSideBand:
          case CDovoPopupMenu::kHitTearOffCaption:
            return FALSE;
          case CDovoPopupMenu::kHitRightShadow:
          case CDovoPopupMenu::kHitBottomShadow:
            return closeAndRefocus(parentMenu);
          case CDovoPopupMenu::kHitOutside:
            break;
        }
      }
    }
  }

  if (!menu->IsStayOpen()) {
    menu->SendMessage(WM_CLOSE);
    if (IsToolBarWindow(::GetFocus())) m_owner.SetFocus();
  }
  // The click goes on to its target.
  return FALSE;
}

BOOL CDovoDlgImpl::ProcessMouseMove(CPoint screenPoint) {
  if (m_bBackstageMode) {
    if (CWnd* parent = m_owner.GetParent()) parent->SendMessage(WM_MOUSEMOVE, 0, static_cast<LPARAM>(0xFFFFFFFF));
  }
  if (CDovoToolBar::IsCustomizeMode()) return FALSE;
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (menu == nullptr) return FALSE;

  CRect rectMenu;
  menu->GetWindowRect(rectMenu);
  if (rectMenu.PtInRect(screenPoint)) return FALSE;
  // Moves over the bars of the menu chain reach them; others are swallowed.
  return menu->GetMenuBar()->FindMenuBarAtPoint(screenPoint) == nullptr;
}

BOOL CDovoDlgImpl::PreTranslateMessage(MSG* pMsg) {
  const CPoint messagePoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  // A dialog shown inside the menu handles its own keys.
  const BOOL menuTakesKeys = menu != nullptr && menu->GetSafeHwnd() != ::GetParent(m_owner.GetSafeHwnd());

  switch (pMsg->message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      if (ProcessMouseClick(messagePoint)) return TRUE;
      if (pMsg->message == WM_NCRBUTTONUP && pMsg->hwnd == m_owner.GetSafeHwnd() && IsOwnerDrawCaption()) {
        return TrackSystemMenu(messagePoint);
      }
      return FALSE;

    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
      CPoint point = messagePoint;
      if (::IsWindow(pMsg->hwnd)) ::ClientToScreen(pMsg->hwnd, &point);
      // Closing the menu may have taken the clicked window with it.
      return ProcessMouseClick(point) || !::IsWindow(pMsg->hwnd);
    }

    case WM_MOUSEMOVE: {
      CPoint point = messagePoint;
      if (CWnd::FromHandlePermanent(pMsg->hwnd) != nullptr) ::ClientToScreen(pMsg->hwnd, &point);
      return ProcessMouseMove(point);
    }

    case WM_MOUSEWHEEL:
      if (menu == nullptr) return RouteMouseWheel(m_owner, pMsg->wParam, pMsg->lParam);
      if (menu->m_bScrollable) menu->SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
      return TRUE;

    case WM_KEYDOWN:
      if (menuTakesKeys && menu->IsWindowVisible()) {
        // Read first: the key may close the menu.
        const BOOL listMode = menu->GetMenuBar()->m_bListMode;
        menu->SendMessage(WM_KEYDOWN, pMsg->wParam, 0);
        return !listMode || !IsDropDownListOwnerFocused();
      }
      if (m_bBackstageMode && (pMsg->wParam == VK_HOME || pMsg->wParam == VK_ESCAPE)) {
        return OnBackstageKey(m_owner, pMsg->wParam);
      }
      return FALSE;

    case WM_SYSKEYDOWN:
      if (menu != nullptr && pMsg->wParam == VK_MENU) {
        g_bSwallowAltUp = TRUE;
        menu->SendMessage(WM_CLOSE);
        return TRUE;
      }
      // Alt held with another key opens no menu on release anyway.
      g_bSwallowAltUp = FALSE;
      return FALSE;

    case WM_SYSKEYUP:
      if (menu != nullptr) return TRUE;
      if (g_bSwallowAltUp && pMsg->wParam == VK_MENU) {
        g_bSwallowAltUp = FALSE;
        return TRUE;
      }
      return FALSE;

    default:
      return FALSE;
  }
}

BOOL CDovoDlgImpl::TrackSystemMenu(CPoint screenPoint) {
  const UINT hit = HitTest(screenPoint);
  if (hit != HTCAPTION && hit != HTSYSMENU) return FALSE;
  CMenu* systemMenu = m_owner.GetSystemMenu(FALSE);
  if (systemMenu == nullptr || !::IsMenu(systemMenu->GetSafeHmenu())) return FALSE;
  const UINT command = systemMenu->TrackPopupMenu(TPM_RETURNCMD, screenPoint.x, screenPoint.y, &m_owner);
  if (command != 0) m_owner.SendMessage(WM_SYSCOMMAND, command, 0);
  // Cancelled too: the default handling would show the menu a second time.
  return TRUE;
}

BOOL CDovoDlgImpl::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  if (HIWORD(wParam) != kAcceleratorCode) return FALSE;
  const UINT command = LOWORD(wParam);
  CDovoToolBar::AddCommandUsage(command);

  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (menu != nullptr && menu->GetSafeHwnd() != ::GetParent(m_owner.GetSafeHwnd())) {
    // The accelerator only closes the menu.
    menu->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    return TRUE;
  }
  CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  return tools != nullptr && tools->InvokeTool(command);
}
