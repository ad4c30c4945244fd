#include <windowsx.h>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoMenuFrameHooks.h"

namespace {

// The parent button is repainted with the frame it draws around itself.
constexpr int kParentButtonMargin = 4;
// The cursor takes the frame by its caption, this far below the frame's top.
constexpr int kGripDepth = 5;

enum class TearOffEnd { kKept, kCancelled };

void HidePopupMenu(CDovoPopupMenu& menu) {
  menu.ShowWindow(SW_HIDE);
  const CDovoToolbarMenuButton* button = menu.m_pParentBtn;
  CWnd* parentBar = button != nullptr ? button->m_pWndParent : nullptr;
  if (parentBar != nullptr && parentBar->GetSafeHwnd() != nullptr) {
    CRect rect = button->m_rect;
    rect.InflateRect(kParentButtonMargin, kParentButtonMargin);
    parentBar->RedrawWindow(rect);
  }
  // The places the menu uncovered are painted before the bar moves over them.
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessageW(&msg);
}

// Moves the frame with the mouse while the bar keeps the capture.
TearOffEnd FollowMouse(CWnd& frame, CWnd& bar, CSize grip) {
  while (::GetCapture() == bar.GetSafeHwnd()) {
    MSG msg;
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The program is ending: its loop must see the quit as well.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return TearOffEnd::kKept;
    }
    if (got < 0) return TearOffEnd::kKept;
    switch (msg.message) {
      case WM_MOUSEMOVE: {
        CPoint cursor(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
        bar.ClientToScreen(&cursor);
        const CPoint origin = cursor - grip;
        frame.SetWindowPos(nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      }
      case WM_LBUTTONUP:
        return TearOffEnd::kKept;
      case WM_RBUTTONDOWN:
        return TearOffEnd::kCancelled;
      case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE) return TearOffEnd::kCancelled;
        break;
      default:
        ::DispatchMessageW(&msg);
        break;
    }
  }
  return TearOffEnd::kKept;
}

}  // namespace

BOOL CDovoMiniFrameWnd::MoveTearOffBar(CDovoPopupMenu* pMenuPopup) {
  auto* bar = dynamic_cast<CDovoControlBar*>(GetControlBar());
  if (pMenuPopup == nullptr || bar == nullptr) return FALSE;
  HidePopupMenu(*pMenuPopup);
  if (::GetCapture() != nullptr && ::GetCapture() != bar->GetSafeHwnd()) return FALSE;

  bar->SetCapture();
  CRect window;
  GetWindowRect(window);
  const CSize grip(window.Width() / 2, kGripDepth);
  ::SetCursorPos(window.left + grip.cx, window.top + grip.cy);
  const TearOffEnd end = FollowMouse(*this, *bar, grip);
  if (::GetCapture() == bar->GetSafeHwnd()) ::ReleaseCapture();

  CWnd* site = CWnd::FromHandle(m_hDockSite);
  CFrameWnd* topFrame = site != nullptr ? site->GetTopLevelFrame() : nullptr;
  if (end == TearOffEnd::kKept) {
    pMenuPopup->SendMessage(WM_CLOSE);
    if (topFrame != nullptr) topFrame->SetFocus();
    return TRUE;
  }
  pMenuPopup->ShowWindow(SW_SHOWNOACTIVATE);
  if (CList<CDovoControlBar*, CDovoControlBar*>* tornOff = dovo_menu_frame::TearOffBars(topFrame)) {
    if (POSITION listed = tornOff->Find(bar)) tornOff->RemoveAt(listed);
  }
  // This frame may go with its bar.
  bar->DestroyWindow();
  delete bar;
  return FALSE;
}
