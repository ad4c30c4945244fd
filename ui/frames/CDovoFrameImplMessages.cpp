#include <windowsx.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/DovoToolTipRelay.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

BOOL IsClientClick(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return TRUE;
    default:
      return FALSE;
  }
}

CPoint ScreenPointOf(const MSG& msg) {
  CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
  if (::IsWindow(msg.hwnd)) ::ClientToScreen(msg.hwnd, &point);
  return point;
}

BOOL IsMenuKey(WPARAM key) { return key == VK_MENU || key == VK_F10; }

// Escape ends a drag of a slider between panes.
BOOL CancelSliderDrag() {
  auto* slider = dynamic_cast<CDovoSlider*>(CWnd::FromHandlePermanent(::GetCapture()));
  if (slider == nullptr) return FALSE;
  slider->SendMessage(WM_CANCELMODE);
  return TRUE;
}

// Escape while the markers of a smart docking drag show: the markers know
// the window being dragged, which ends its drag where it started.
void CancelSmartDockingDrag(const CDovoDockManager* manager) {
  if (manager == nullptr || manager->m_pSDManager == nullptr || !manager->m_pSDManager->m_bStarted) return;
  manager->m_pSDManager->CancelDrag();
}

// The first Alt after the toolbars hid their access keys underlines them again.
void ShowKeyboardCues() {
  if (dovoGlobalData.m_showKeyboardCues) return;
  dovoGlobalData.m_showKeyboardCues = TRUE;
  CDovoToolBar::RedrawMnemonicButtons();
}

}  // namespace

BOOL CDovoFrameImpl::RouteEscape() {
  if (IsFullScreen() && !InPrintPreview()) {
    SendLeaveFullScreenCommand();
    return TRUE;
  }
  CancelSmartDockingDrag(m_pDockManager);
  return CancelSliderDrag();
}

BOOL CDovoFrameImpl::PreTranslateFrameMessage(MSG& msg, BOOL& translate) {
  translate = TRUE;
  if (IsClientClick(msg.message)) {
    // A click whose window went away with the menu has nowhere to go.
    return RouteMouseButton(msg.message, ScreenPointOf(msg), msg.hwnd) || !::IsWindow(msg.hwnd);
  }
  if (DovoIsNonClientClick(msg.message)) {
    const CPoint screenPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
    return RouteMouseButton(msg.message, screenPoint, msg.hwnd);
  }
  switch (msg.message) {
    case WM_MOUSEWHEEL:
      return RouteMouseWheel(msg.wParam, msg.lParam);
    case WM_MOUSEMOVE:
      return RouteMouseMove(ScreenPointOf(msg));
    case WM_SYSKEYUP:
      return RouteSysKeyUp(msg.wParam, msg.lParam);
    case WM_KEYDOWN:
      if (!IsPlainF1(&msg) && RouteKeyDown(static_cast<int>(msg.wParam), &translate)) return TRUE;
      return msg.wParam == VK_ESCAPE && RouteEscape();
    case WM_SYSKEYDOWN:
      if (m_pRibbonBar != nullptr) {
        if (m_pRibbonBar->ProcessSysKeyDown(m_pFrame, msg.wParam, msg.lParam)) return TRUE;
        // Alt+F4 closes the frame, also from the backstage view.
        if (msg.wParam == VK_F4 && m_pRibbonBar->IsBackstageViewActive()) return FALSE;
      }
      if (CDovoPopupMenu::GetActiveMenu() == nullptr) CancelToolbarButtonModes();
      [[fallthrough]];
    case WM_CONTEXTMENU:
      ShowKeyboardCues();
      if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu(); menu != nullptr && IsMenuKey(msg.wParam)) {
        CDovoPopupMenu* last = GetLastShownPopup();
        (last != nullptr ? last : menu)->SendMessage(WM_CLOSE);
        return TRUE;
      }
      return RouteKeyDown(static_cast<int>(msg.wParam), nullptr);
    default:
      return FALSE;
  }
}
