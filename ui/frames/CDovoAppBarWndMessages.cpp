/*
 * Turns window messages and the shell's notifications into calls of the docking methods. While the
 * bar is registered, moves and sizes lead to UpdateDockedPosition, except while m_bInSizeMove or
 * m_bDragging holds them back; the end of a size loop then updates once if the window changed. The
 * hiding cycle runs through OnTimer, which collapses the bar, and OnNcMouseMove, which brings it
 * out.
 */
#include <afxpriv.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoAppBarWnd.h"

namespace {

constexpr UINT_PTR kAutoHideTimer = 1;
constexpr UINT kAutoHideDelay = 500;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoAppBarWnd, CDovoWnd)
ON_REGISTERED_MESSAGE(DOVO_WM_APPBAR_CALLBACK, OnAppBarCallback)
ON_WM_ACTIVATE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_MOVE()
ON_WM_SIZE()
ON_MESSAGE(WM_ENTERSIZEMOVE, OnEnterSizeMove)
ON_MESSAGE(WM_EXITSIZEMOVE, OnExitSizeMove)
ON_WM_NCHITTEST()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_NCMOUSEMOVE()
ON_WM_TIMER()
ON_WM_SETTINGCHANGE()
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_WM_DESTROY()
END_MESSAGE_MAP()

LRESULT CDovoAppBarWnd::OnAppBarCallback(WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case ABN_STATECHANGE: {
      // The notification does not carry the new state, so the taskbar is asked for it.
      const UINT_PTR state = GetTaskbarState();
      OnAppBarStateChange(static_cast<BOOL>(state & ABS_AUTOHIDE), static_cast<BOOL>(state & ABS_ALWAYSONTOP));
      break;
    }
    case ABN_POSCHANGED:
      OnAppBarPosChanged();
      break;
    case ABN_FULLSCREENAPP:
      OnAppBarFullScreenApp(static_cast<BOOL>(lParam));
      break;
    case ABN_WINDOWARRANGE:
      OnAppBarWindowArrange(static_cast<BOOL>(lParam));
      break;
    default:
      break;
  }
  return 0;
}

void CDovoAppBarWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CDovoWnd::OnActivate(nState, pWndOther, bMinimized);
  if (!m_bRegistered) return;
  APPBARDATA data = Request();
  m_shell->AppBarMessage(ABM_ACTIVATE, data);
  // An inactive bar gets half a second before OnTimer looks whether the cursor is outside it.
  if (nState == WA_INACTIVE && m_bAutoHideOn) SetTimer(kAutoHideTimer, kAutoHideDelay, nullptr);
}

void CDovoAppBarWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CDovoWnd::OnWindowPosChanged(lpwndpos);
  if (!m_bRegistered) return;
  APPBARDATA data = Request();
  m_shell->AppBarMessage(ABM_WINDOWPOSCHANGED, data);
}

void CDovoAppBarWnd::OnMove(int x, int y) {
  CDovoWnd::OnMove(x, y);
  if (m_bRegistered && !m_bInSizeMove && !m_bDragging) UpdateDockedPosition();
}

void CDovoAppBarWnd::OnSize(UINT nType, int cx, int cy) {
  CDovoWnd::OnSize(nType, cx, cy);
  if (m_bRegistered && !m_bInSizeMove && !m_bDragging) UpdateDockedPosition();
}

LRESULT CDovoAppBarWnd::OnEnterSizeMove(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (m_bRegistered && !m_bDragging) {
    // Holds the rectangle at the start, which OnExitSizeMove compares to see whether anything
    // changed.
    GetWindowRect(m_rectDocked);
    m_bInSizeMove = TRUE;
  }
  return 0;
}

LRESULT CDovoAppBarWnd::OnExitSizeMove(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  CRect window;
  GetWindowRect(window);
  if (m_bRegistered) {
    // A loop that moved nothing ends too: the bar follows the shell again.
    if (m_bInSizeMove) {
      m_bInSizeMove = FALSE;
      if (window != m_rectDocked) UpdateDockedPosition();
    }
  } else if (!m_bDocked) {
    // Kept as the place Float returns to.
    m_rectFloat = window;
  }
  return 0;
}

void CDovoAppBarWnd::OnNcMouseMove(UINT nHitTest, CPoint point) {
  if (m_bCollapsed && m_bAutoHide) ExpandAutoHide();
  CDovoWnd::OnNcMouseMove(nHitTest, point);
}

void CDovoAppBarWnd::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kAutoHideTimer && !m_bDragging) {
    CRect window;
    GetWindowRect(window);
    // The timer keeps running while the cursor is over the bar, so hiding comes at the first tick
    // that finds it outside.
    if (!window.PtInRect(m_shell->CursorPos())) {
      CollapseAutoHide();
      KillTimer(kAutoHideTimer);
    }
  }
  CDovoWnd::OnTimer(nIDEvent);
}

void CDovoAppBarWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDovoWnd::OnSettingChange(uFlags, lpszSection);
  // A changed screen or work area may have moved the edge, so the bar is docked afresh; with
  // kFloating as its side it goes back to m_rectFloat.
  SetSide(m_uSide);
}

LRESULT CDovoAppBarWnd::OnIdleUpdateCmdUI(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
  return 0;
}

void CDovoAppBarWnd::OnDestroy() {
  // The shell knows the bar by its window handle, and UnregisterAppBar does nothing without one,
  // so this comes before the window is gone.
  if (m_bRegistered) UnregisterAppBar();
  CDovoWnd::OnDestroy();
}
