/*
 * Docks a window at a screen edge through the shell's application bar messages, floats it, and
 * hides it to a thin strip. SetSide registers the window, then DockToSide cuts a strip from the
 * monitor and ApplySideRect agrees it with the shell, moves the window and records the result.
 * SetAutoHideMode replaces the reserved strip by a thin one, after which the collapse and expand
 * methods slide the window against the recorded m_rectDocked. Most steps need m_bRegistered;
 * m_bAutoHide holds the wish to hide, while m_bAutoHideOn tells whether hiding is in effect.
 */
#include "ui/frames/CDovoAppBarWnd.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CDovoAppBarWnd, CDovoWnd)

namespace {

// The timer id and delay are repeated beside the message handlers and must match there, as OnTimer
// tests the id set here.
constexpr UINT_PTR kAutoHideTimer = 1;
constexpr UINT kAutoHideDelay = 500;
constexpr int kCollapsedThickness = 2;
constexpr DWORD kSlideMilliseconds = 200;
// SWP_FRAMECHANGED makes Windows ask for the client area again, since the borders depend on the
// side even when the size stays.
constexpr UINT kMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

// The window just above the bar when a full-screen program covered it.
HWND s_aboveBeforeFullScreen = nullptr;

}  // namespace

// A 1920 by 1080 screen cut to 80 at ABE_RIGHT gives left 1840 and right 1920. A side that is no
// edge returns the rectangle whole.
CRect DovoCutToSide(const CRect& rect, int side, int thickness) {
  CRect cut = rect;
  switch (side) {
    case ABE_LEFT:
      cut.right = cut.left + thickness;
      break;
    case ABE_TOP:
      cut.bottom = cut.top + thickness;
      break;
    case ABE_RIGHT:
      cut.left = cut.right - thickness;
      break;
    case ABE_BOTTOM:
      cut.top = cut.bottom - thickness;
      break;
    default:
      break;
  }
  return cut;
}

CDovoAppBarWnd::CDovoAppBarWnd()
    : m_nCaptionHeight(dovoGlobalData.m_textHeight + 4), m_uSidePrev(m_uSide), m_shell(&CDovoAppBarShell::System()) {}

CDovoAppBarWnd::~CDovoAppBarWnd() { UnregisterAppBar(); }

APPBARDATA CDovoAppBarWnd::Request(UINT edge, LPARAM lParam) const {
  APPBARDATA data = {};
  data.cbSize = sizeof(APPBARDATA);
  data.hWnd = GetSafeHwnd();
  data.uEdge = edge;
  data.lParam = lParam;
  return data;
}

UINT_PTR CDovoAppBarWnd::RegisterAppBar() {
  if (GetSafeHwnd() == nullptr) return 0;
  APPBARDATA data = Request();
  data.uCallbackMessage = DOVO_WM_APPBAR_CALLBACK;
  const UINT_PTR answer = m_shell->AppBarMessage(ABM_NEW, data);
  m_bRegistered = answer != 0;
  return answer;
}

UINT_PTR CDovoAppBarWnd::UnregisterAppBar() {
  if (GetSafeHwnd() == nullptr) return 0;
  APPBARDATA data = Request();
  const UINT_PTR answer = m_shell->AppBarMessage(ABM_REMOVE, data);
  m_bRegistered = answer == 0;
  return answer;
}

UINT_PTR CDovoAppBarWnd::QueryPos(CRect& rect) {
  APPBARDATA data = Request(static_cast<UINT>(m_uSide));
  data.rc = rect;
  const UINT_PTR answer = m_shell->AppBarMessage(ABM_QUERYPOS, data);
  rect = data.rc;
  return answer;
}

UINT_PTR CDovoAppBarWnd::SetPos(CRect& rect) {
  APPBARDATA data = Request(static_cast<UINT>(m_uSide));
  data.rc = rect;
  // The shell may notify bars while it places this one; the flag keeps ApplySideRect from sending
  // a second ABM_SETPOS meanwhile.
  m_bSettingPos = TRUE;
  const UINT_PTR answer = m_shell->AppBarMessage(ABM_SETPOS, data);
  m_bSettingPos = FALSE;
  rect = data.rc;
  return answer;
}

UINT_PTR CDovoAppBarWnd::GetTaskbarState() {
  APPBARDATA data = Request();
  data.hWnd = nullptr;
  return m_shell->AppBarMessage(ABM_GETSTATE, data);
}

HWND CDovoAppBarWnd::GetAutoHideBar(UINT edge) {
  APPBARDATA data = Request(edge);
  return reinterpret_cast<HWND>(m_shell->AppBarMessage(ABM_GETAUTOHIDEBAR, data));
}

UINT_PTR CDovoAppBarWnd::SetAutoHideBar(UINT edge, BOOL on) {
  APPBARDATA data = Request(edge, on);
  return m_shell->AppBarMessage(ABM_SETAUTOHIDEBAR, data);
}

void CDovoAppBarWnd::GetScreenRect(CRect& rect) const {
  if (GetSafeHwnd() != nullptr && m_shell->MonitorRectFromWindow(GetSafeHwnd(), rect)) return;
  rect.SetRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

void CDovoAppBarWnd::AdjustRectForSide(CRect& rect) {
  if (!m_bRegistered) return;
  const int width = rect.Width();
  const int height = rect.Height();
  CRect screen;
  GetScreenRect(screen);
  if (m_uSide == ABE_LEFT || m_uSide == ABE_RIGHT) {
    rect.top = screen.top;
    rect.bottom = screen.bottom;
  } else {
    rect.left = screen.left;
    rect.right = screen.right;
  }
  // The shell may shift single edges to clear other bars, which changes the thickness, so the
  // strip is cut again to the size it had before.
  QueryPos(rect);
  rect = DovoCutToSide(rect, m_uSide, m_uSide == ABE_LEFT || m_uSide == ABE_RIGHT ? width : height);
}

void CDovoAppBarWnd::MoveTo(const CRect& rect, UINT flags) {
  SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}

void CDovoAppBarWnd::ApplySideRect(int side, CRect& rect, BOOL move, BOOL noSetPos) {
  if (!m_bRegistered) return;
  // QueryPos and SetPos send m_uSide as the edge, so it must be set first.
  m_uSide = side;
  AdjustRectForSide(rect);
  if (!noSetPos && !m_bSettingPos) SetPos(rect);
  if (move) MoveTo(rect, kMoveFlags);
  // With hiding on, rect is the thin strip and must not replace the full size that ExpandAutoHide
  // returns to; UpdateDockedPosition passes a full one and says so by m_bUpdatingPos.
  if (!m_bAutoHideOn || m_bUpdatingPos) {
    m_rectDocked = rect;
    m_dimsDocked[side] = side == ABE_LEFT || side == ABE_RIGHT ? rect.Width() : rect.Height();
  }
}

BOOL CDovoAppBarWnd::DockToSide(int side, BOOL move, BOOL noSetPos) {
  if (!m_bRegistered || side < ABE_LEFT || side > ABE_BOTTOM) return FALSE;
  CRect screen;
  GetScreenRect(screen);
  CRect rect = DovoCutToSide(screen, side, m_dimsDocked[side]);
  ApplySideRect(side, rect, move, noSetPos);
  m_bDocked = TRUE;
  return TRUE;
}

BOOL CDovoAppBarWnd::SetSide(int side) {
  DWORD needs = 0;
  if (side == ABE_LEFT || side == ABE_RIGHT) {
    needs = APPBAR_ALLOW_DOCK_SIDES;
  } else if (side == ABE_TOP || side == ABE_BOTTOM) {
    needs = APPBAR_ALLOW_DOCK_TOPBOTTOM;
  } else if (side == kFloating) {
    return (m_dwAppBarStyle & APPBAR_ALLOW_FLOAT) != 0 && Float();
  } else {
    return FALSE;
  }
  if ((m_dwAppBarStyle & needs) == 0) return FALSE;
  if (!m_bRegistered && !RegisterAppBar()) return FALSE;
  const BOOL wasAutoHide = m_bAutoHideOn;
  // The shell files a hiding bar under its edge, so the old edge is given up while m_uSide still
  // names it.
  if (wasAutoHide) SetAutoHideMode(FALSE, FALSE, TRUE);
  const BOOL hide = wasAutoHide || m_bAutoHide;
  DockToSide(side, TRUE, hide);
  // When another bar already hides at this edge, this one stays visible and now reserves its full
  // strip, which the docking above left out.
  if (hide && !SetAutoHideMode(TRUE, FALSE, FALSE)) DockToSide(side, FALSE, FALSE);
  return TRUE;
}

CRect CDovoAppBarWnd::DefaultFloatRect() const {
  CRect work;
  if (!m_shell->WorkAreaFromWindow(GetSafeHwnd(), work)) GetScreenRect(work);
  // A work area of 1920 by 1040 at the origin, with the default docked sizes, gives 480 by 346 at
  // 720, 347.
  const CSize size(std::max(m_dimsDocked[ABE_LEFT], work.Width() / 4),
                   std::max(m_dimsDocked[ABE_TOP], work.Height() / 3));
  const CPoint corner(work.left + (work.Width() - size.cx) / 2, work.top + (work.Height() - size.cy) / 2);
  return CRect(corner, size);
}

BOOL CDovoAppBarWnd::Float() {
  if ((m_dwAppBarStyle & APPBAR_ALLOW_FLOAT) == 0) return FALSE;
  if (m_bRegistered) {
    // Hiding ends first because SetAutoHideMode refuses an unregistered bar. Unregistering comes
    // before the move below, so that OnMove and OnSize do not dock the window again.
    SetAutoHideMode(FALSE, FALSE, TRUE);
    UnregisterAppBar();
    m_bDocked = FALSE;
    m_bCollapsed = FALSE;
  }
  m_uSide = kFloating;
  if (m_rectFloat.IsRectEmpty()) m_rectFloat = DefaultFloatRect();
  if (GetSafeHwnd() != nullptr) MoveTo(m_rectFloat, kMoveFlags);
  return TRUE;
}

void CDovoAppBarWnd::UpdateDockedPosition() {
  // A collapsed window shows only its strip, whose size must not be taken for the docked
  // thickness.
  if (!m_bRegistered || (m_bCollapsed && m_bAutoHideOn)) return;
  CRect window;
  GetWindowRect(window);
  CRect screen;
  GetScreenRect(screen);
  const int thickness = m_uSide == ABE_LEFT || m_uSide == ABE_RIGHT ? window.Width() : window.Height();
  CRect rect = DovoCutToSide(screen, m_uSide, thickness);
  if (rect == m_rectDocked) return;
  m_bUpdatingPos = TRUE;
  ApplySideRect(m_uSide, rect, TRUE, m_bAutoHideOn);
  m_bUpdatingPos = FALSE;
}

BOOL CDovoAppBarWnd::SetAutoHideMode(BOOL on, BOOL move, BOOL noSetPos) {
  if (!m_bRegistered) return FALSE;
  const UINT edge = static_cast<UINT>(m_uSide);
  if (!on) {
    if (GetAutoHideBar(edge) != GetSafeHwnd() || !m_bAutoHideOn || !SetAutoHideBar(edge, FALSE)) return FALSE;
    m_bAutoHideOn = FALSE;
    m_bCollapsed = FALSE;
    DockToSide(m_uSide, move, noSetPos);
    return TRUE;
  }
  if (m_bAutoHide && (m_dwAppBarStyle & APPBAR_ALLOW_AUTOHIDE) == 0) return FALSE;
  HWND owner = GetAutoHideBar(edge);
  if (owner != nullptr && owner != GetSafeHwnd()) return FALSE;
  if (!SetAutoHideBar(edge, TRUE)) return FALSE;
  m_bAutoHideOn = TRUE;
  CRect screen;
  GetScreenRect(screen);
  CRect strip = DovoCutToSide(screen, m_uSide, kCollapsedThickness);
  // With m_bAutoHideOn already set, the shell is asked for the 2 pixel strip only, and
  // m_rectDocked keeps the full size.
  ApplySideRect(m_uSide, strip, move, noSetPos);
  SetTimer(kAutoHideTimer, kAutoHideDelay, nullptr);
  return TRUE;
}

BOOL CDovoAppBarWnd::SetAutoHide(BOOL on) {
  if ((m_dwAppBarStyle & APPBAR_ALLOW_AUTOHIDE) == 0) return FALSE;
  m_bAutoHide = on;
  // Turning hiding on leaves the window in place until the timer collapses it; turning it off
  // moves it back at once.
  return !m_bRegistered || SetAutoHideMode(on, !on, FALSE);
}

BOOL CDovoAppBarWnd::SetAlwaysOnTop(BOOL on) {
  if ((m_dwAppBarStyle & APPBAR_ALLOW_ALWAYSONTOP) == 0) return FALSE;
  m_bAlwaysOnTop = on;
  if (GetSafeHwnd() != nullptr) {
    SetWindowPos(on ? &CWnd::wndTopMost : &CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  }
  return TRUE;
}

void CDovoAppBarWnd::CollapseAutoHide() {
  if (!m_bRegistered || !m_bAutoHideOn) return;
  // Set before the slide, and in ExpandAutoHide cleared after it, so that the moves on the way
  // stop at the first check of UpdateDockedPosition.
  m_bCollapsed = TRUE;
  SlideWindow(DovoCutToSide(m_rectDocked, m_uSide, kCollapsedThickness));
}

void CDovoAppBarWnd::ExpandAutoHide() {
  if (!m_bRegistered || !m_bAutoHideOn) return;
  SlideWindow(m_rectDocked);
  m_bCollapsed = FALSE;
  SetTimer(kAutoHideTimer, kAutoHideDelay, nullptr);
}

void CDovoAppBarWnd::SlideWindow(const CRect& target) {
  if (!m_bRegistered) return;
  BOOL fullDrag = FALSE;
  ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &fullDrag, 0);
  if (!m_bNoSlideAnimation && fullDrag) {
    CRect current;
    GetWindowRect(current);
    // One edge stays fixed, so the sum of both edge differences is the travel: from 0..80 to 0..2
    // it is -78, and the window slides out at full size.
    const CSize delta(target.left + target.right - current.left - current.right,
                      target.top + target.bottom - current.top - current.bottom);
    const BOOL growing = current.Height() < target.Height() || current.Width() < target.Width();
    // A growing window starts at full size with only the strip showing: for 0..2 to 0..80 it
    // begins at -78..2.
    if (growing) {
      current = target;
      current.OffsetRect(-delta.cx, -delta.cy);
      MoveTo(current, kMoveFlags);
    }
    const DWORD start = ::GetTickCount();
    for (DWORD elapsed = 0; elapsed < kSlideMilliseconds; elapsed = ::GetTickCount() - start) {
      const int x = current.left + static_cast<int>(elapsed) * delta.cx / static_cast<int>(kSlideMilliseconds);
      const int y = current.top + static_cast<int>(elapsed) * delta.cy / static_cast<int>(kSlideMilliseconds);
      SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      if (growing) {
        UpdateWindow();
      } else {
        ::UpdateWindow(::GetDesktopWindow());
      }
    }
  }
  // The loop stops short of the full distance and does not resize, so this sets the exact end.
  MoveTo(target, kMoveFlags);
}

void CDovoAppBarWnd::OnAppBarPosChanged() {
  if (!m_bInSizeMove && !m_bDragging) UpdateDockedPosition();
}

void CDovoAppBarWnd::OnAppBarFullScreenApp(BOOL opening) {
  constexpr UINT flags = SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE;
  if (opening) {
    // Remembered so that the bar can return just below that window; when there is none, the null
    // handle means HWND_TOP.
    s_aboveBeforeFullScreen = ::GetWindow(GetSafeHwnd(), GW_HWNDPREV);
    SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, flags);
    return;
  }
  ::SetWindowPos(GetSafeHwnd(), m_bAlwaysOnTop ? HWND_TOPMOST : s_aboveBeforeFullScreen, 0, 0, 0, 0, flags);
  s_aboveBeforeFullScreen = nullptr;
}

void CDovoAppBarWnd::OnAppBarStateChange(BOOL autoHide, BOOL alwaysOnTop) {
  if (autoHide != m_bAutoHide) SetAutoHide(autoHide);
  if (alwaysOnTop != m_bAlwaysOnTop) SetAlwaysOnTop(alwaysOnTop);
}
