/*
 * Lets the user resize the menu by its gripper and lays the items out again. The hit test turns
 * the gripper into a sizing code, the button press on that code starts TrackResize, and its own
 * message loop runs until the button is released or the capture is lost. While the size changes,
 * m_bResizing keeps OnWindowPosChanged from moving the shadow window.
 */
#include <windowsx.h>

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The band along the bottom edge that resizes a menu made resizable by
// EnableVerticalResizing alone, before a layout gave it a gripper.
const int kResizeBandHeight = 4;

// The codes that OnNcHitTest gives for a gripper at the top; a press counts only when the code
// matches the gripper's edge.
BOOL IsTopCode(UINT hitCode) { return hitCode == HTTOP || hitCode == HTTOPLEFT || hitCode == HTTOPRIGHT; }
BOOL IsBottomCode(UINT hitCode) { return hitCode == HTBOTTOM || hitCode == HTBOTTOMLEFT || hitCode == HTBOTTOMRIGHT; }

// Paints waiting for the menu are done before the mouse is followed; FALSE
// when the application quits meanwhile, whose quit stays posted.
BOOL DispatchPendingPaints() {
  MSG message;
  while (::PeekMessage(&message, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE)) {
    if (!::GetMessage(&message, nullptr, WM_PAINT, WM_PAINT)) {
      AfxPostQuitMessage(static_cast<int>(message.wParam));
      return FALSE;
    }
    ::DispatchMessage(&message);
  }
  return TRUE;
}

}  // namespace

LRESULT CDovoPopupMenu::OnNcHitTest(CPoint point) {
  if (m_bResizable && !m_rectGripper.IsRectEmpty()) {
    const BOOL verticalOnly = m_sizeMinResize.cx <= 0;
    CRect gripper = m_rectGripper;
    // Both directions: only the square at the far end of the band.
    if (!verticalOnly) gripper.left = gripper.right - gripper.Height();
    ClientToScreen(gripper);
    // PtInRect needs left below right, which the mapping to the screen may turn round in a
    // mirrored window.
    gripper.NormalizeRect();
    if (gripper.PtInRect(point)) {
      if (verticalOnly) return m_bGripperAtTop ? HTTOP : HTBOTTOM;
      const BOOL rightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
      if (m_bGripperAtTop) return rightToLeft ? HTTOPLEFT : HTTOPRIGHT;
      return rightToLeft ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    }
  } else if (IsVerticalResizingEnabled()) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // At a scale of 1.5 the band is 6 pixels high. With the window's bottom at 300 and a shadow of
    // 5 it starts at y = 289.
    const int bandHeight = static_cast<int>(kResizeBandHeight * dovoGlobalData.m_dpiScale);
    if (rectWindow.PtInRect(point) && point.y >= rectWindow.bottom - m_nShadowDepth - bandHeight) return HTBOTTOM;
  }
  return CDovoWnd::OnNcHitTest(point);
}

void CDovoPopupMenu::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  const BOOL onGripper = m_bGripperAtTop ? IsTopCode(nHitTest) : IsBottomCode(nHitTest);
  if (m_bResizable && onGripper) {
    TrackResize();
    return;
  }
  CDovoWnd::OnNcLButtonDown(nHitTest, point);
}

// Returns TRUE only when the button's release ended the drag, even if the size never changed. A
// capture already held elsewhere refuses the drag.
BOOL CDovoPopupMenu::TrackResize() {
  if (!DispatchPendingPaints()) return FALSE;
  if (CWnd::GetCapture() != nullptr) return FALSE;
  SetCapture();
  CRect start;
  GetWindowRect(start);
  m_bResizing = TRUE;
  // The shadow would trail the edge being dragged.
  const int savedShadowDepth = m_nShadowDepth;
  m_nShadowDepth = 0;
  const int border = GetBorderSize();
  const BOOL rightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  const BOOL verticalOnly = m_sizeMinResize.cx <= 0;

  BOOL moved = FALSE;
  BOOL released = FALSE;
  while (CWnd::GetCapture() == this) {
    MSG message;
    if (!::GetMessage(&message, nullptr, 0, 0)) {
      // GetMessage has taken the quit message off the queue, so it is posted again for the outer
      // loop.
      AfxPostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (message.message == WM_LBUTTONUP) {
      released = TRUE;
      break;
    }
    if (message.message != WM_MOUSEMOVE) {
      ::DispatchMessage(&message);
      continue;
    }
    CPoint cursor(GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam));
    ::MapWindowPoints(message.hwnd, nullptr, &cursor, 1);
    int width = (rightToLeft ? start.right - cursor.x : cursor.x - start.left) + savedShadowDepth + 2 * border;
    width = verticalOnly ? start.Width() - savedShadowDepth : std::max<int>(width, m_sizeMinResize.cx);
    // The edge opposite the gripper stays fixed. With the bottom at 500 and a minimum of 100, a
    // top gripper dragged to y = 180 gives 320, and dragged to 450 gives 100 rather than 50.
    const int height =
        std::max<int>(m_bGripperAtTop ? start.bottom - cursor.y : cursor.y - start.top, m_sizeMinResize.cy);
    if (CSize(width, height) == m_sizeUser) continue;
    m_sizeUser = CSize(width, height);
    // At the minimum height the top edge no longer follows the cursor, or the menu would be pushed
    // down instead of shrinking.
    if (m_bGripperAtTop && height > m_sizeMinResize.cy) {
      m_ptLocation.y = cursor.y - m_rectGripper.Height() - border - 1;
    }
    RecalcLayout(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    m_bUserResized = TRUE;
    moved = TRUE;
  }

  // Restored before the last layout, so that this one counts the shadow again.
  m_nShadowDepth = savedShadowDepth;
  if (released && moved) {
    RecalcLayout(TRUE);
    ShowWindow(SW_SHOWNOACTIVATE);
  }
  // If another window took the capture, it is not this menu's to release.
  if (CWnd::GetCapture() == this) ::ReleaseCapture();
  if (GetSafeHwnd() != nullptr) m_bResizing = FALSE;
  return released;
}

void CDovoPopupMenu::RelayoutItems() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (GetSafeHwnd() == nullptr || bar->GetSafeHwnd() == nullptr) return;
  // Both flags must stay set until the redraw is through, as the bar keeps one of its own.
  m_bResizing = TRUE;
  bar->m_bResizing = TRUE;
  bar->AdjustLocations();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  ClipShadowToFrame();
  m_bResizing = FALSE;
  bar->m_bResizing = FALSE;
}
