#include <windowsx.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

BOOL IsClientClick(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL IsNonClientClick(UINT message) {
  switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      return TRUE;
    default:
      return FALSE;
  }
}

// The user clicks into the text box whose list is open, to go on typing
// there: the list stays.
BOOL IsClickInFocusedListOwner(const CDovoPopupMenu& menu, HWND window) {
  const auto* list = dynamic_cast<const CDovoDropDownList*>(&menu);
  const HWND owner = list != nullptr ? AfxGetSafeHwnd(list->GetOwnerWindow()) : nullptr;
  return owner != nullptr && owner == window && owner == ::GetFocus();
}

}  // namespace

BOOL CDovoFrameImpl::PreTranslateClick(const MSG& msg) {
  const CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
  if (IsNonClientClick(msg.message)) return ProcessMouseClick(msg.message, point, msg.hwnd);
  if (!IsClientClick(msg.message)) return FALSE;
  CPoint screenPoint = point;
  if (::IsWindow(msg.hwnd)) ::ClientToScreen(msg.hwnd, &screenPoint);
  // A click whose window went away with the menu has nowhere to go.
  return ProcessMouseClick(msg.message, screenPoint, msg.hwnd) || !::IsWindow(msg.hwnd);
}

BOOL CDovoFrameImpl::ProcessMouseClick(UINT /*message*/, CPoint screenPoint, HWND window) {
  if (CDovoToolBar::IsCustomizeMode()) return FALSE;
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (menu == nullptr || menu->GetSafeHwnd() == nullptr || menu->IsInCommand()) return FALSE;
  switch (menu->HitTest(screenPoint)) {
    case CDovoPopupMenu::kHitRightShadow:
    case CDovoPopupMenu::kHitBottomShadow:
      menu->SendMessage(WM_CLOSE);
      return TRUE;
    case CDovoPopupMenu::kHitOutside:
      break;
    default:
      return FALSE;
  }
  // The menus the open one came from take their own clicks.
  if (menu->GetMenuBar()->FindMenuBarAtPoint(screenPoint) != nullptr) return FALSE;
  if (menu->IsStayOpen() || IsClickInFocusedListOwner(*menu, window)) return FALSE;
  // Asked first: the menu is gone once closed.
  const BOOL consumes = menu->ConsumesOutsideClick();
  menu->SendMessage(WM_CLOSE);
  return consumes;
}
