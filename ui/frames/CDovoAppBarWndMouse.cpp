/*
 * Drags an application desktop toolbar between floating and the screen edges. A press records the
 * starting state, each mouse move picks a target through SideUnderDrag and moves the window at
 * once, and the release settles it, while a cancel moves it to the stored docked or floating
 * rectangle. m_rectDrag links the steps for a docked target: SideUnderDrag fills it, DragDocked
 * adjusts it and FinishDockingDrag applies it. The hit tests decide which borders size the bar.
 */
#include "ui/frames/CDovoAppBarWnd.h"

namespace {

constexpr UINT_PTR kAutoHideTimer = 1;
constexpr UINT kAutoHideDelay = 500;

HCURSOR s_sizeAllCursor = nullptr;

// GetAsyncKeyState reports physical buttons, so with swapped buttons the primary one is the right;
// the high bit means down now.
BOOL IsPrimaryButtonDown() {
  const int button = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (::GetAsyncKeyState(button) & 0x8000) != 0;
}

}  // namespace

// Takes screen coordinates and tests client area, caption, then borders. With detectCaption off,
// the caption counts as client area.
UINT CDovoAppBarWnd::HitTest(int x, int y, BOOL detectCaption) const {
  const CPoint point(x, y);
  CRect window;
  GetWindowRect(window);
  if (!window.PtInRect(point)) return HTNOWHERE;
  CRect client;
  GetClientRect(client);
  ClientToScreen(client);
  if (client.PtInRect(point)) return HTCLIENT;
  CRect caption;
  GetCaptionRect(caption);
  // The caption rectangle is relative to the window's corner, so it is shifted to the screen
  // before the test.
  caption.OffsetRect(window.TopLeft());
  if (caption.PtInRect(point)) return detectCaption ? HTCAPTION : HTCLIENT;

  CRect borders;
  GetBorderSizes(borders);
  // Only a floating bar sizes from its corners.
  const CSize corner =
      IsFloating() ? CSize(::GetSystemMetrics(SM_CXCURSOR) / 2, ::GetSystemMetrics(SM_CYCURSOR) / 2) : CSize(0, 0);
  const CRect& w = window;
  const struct {
    CRect zone;
    UINT hit;
  } zones[] = {
      {CRect(w.left, w.top, w.left + corner.cx, w.top + corner.cy), HTTOPLEFT},
      {CRect(w.left + corner.cx, w.top, w.right - corner.cx, w.top + borders.top), HTTOP},
      {CRect(w.right - corner.cx, w.top, w.right, w.top + corner.cy), HTTOPRIGHT},
      {CRect(w.right - borders.right, w.top + corner.cy, w.right, w.bottom - corner.cy), HTRIGHT},
      {CRect(w.right - corner.cx, w.bottom - corner.cy, w.right, w.bottom), HTBOTTOMRIGHT},
      {CRect(w.left + corner.cx, w.bottom - borders.bottom, w.right - corner.cx, w.bottom), HTBOTTOM},
      {CRect(w.left, w.bottom - corner.cy, w.left + corner.cx, w.bottom), HTBOTTOMLEFT},
      {CRect(w.left, w.top + corner.cy, w.left + borders.left, w.bottom - corner.cy), HTLEFT},
  };
  // The first match wins. On a docked bar the corner zones are empty and match nothing, so the
  // edges run full length; where two edges meet, the earlier entry is taken.
  for (const auto& zone : zones) {
    if (zone.zone.PtInRect(point)) return zone.hit;
  }
  return static_cast<UINT>(::DefWindowProcW(GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(x, y)));
}

LRESULT CDovoAppBarWnd::OnNcHitTest(CPoint point) {
  UINT hit = HitTest(point.x, point.y, TRUE);
  // The bar runs its own drag from its caption.
  if (hit == HTCAPTION && IsPrimaryButtonDown()) hit = HTCLIENT;
  if (IsFloating()) return hit;
  static constexpr UINT kInnerBorder[] = {HTRIGHT, HTBOTTOM, HTLEFT, HTTOP};
  // A docked bar sizes only by the border facing the screen's middle: docked left (ABE_LEFT, 0)
  // that is HTRIGHT. The range check must come before the index.
  return m_uSide >= ABE_LEFT && m_uSide <= ABE_BOTTOM && hit == kInnerBorder[m_uSide] ? hit : HTCLIENT;
}

void CDovoAppBarWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  GetWindowRect(m_rectDrag);
  m_bDragging = TRUE;
  m_ptDragStart = point;
  // DragDocked overwrites m_uSide during the drag; the release and the cancel need the side held
  // before it.
  if (m_bRegistered) m_uSidePrev = m_uSide;
  if (m_bAutoHideOn) KillTimer(kAutoHideTimer);
  SetCapture();
  if (s_sizeAllCursor == nullptr) s_sizeAllCursor = ::LoadCursorW(nullptr, IDC_SIZEALL);
  ::SetCursor(s_sizeAllCursor);
  CDovoWnd::OnLButtonDown(nFlags, point);
}

// Returns the edge to dock to, or kFloating. For an edge it also leaves the docked rectangle in
// m_rectDrag, which DragDocked relies on.
int CDovoAppBarWnd::SideUnderDrag(CPoint screenPoint) {
  CRect monitor;
  if (!m_shell->MonitorRectFromPoint(screenPoint, monitor)) ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor, 0);
  const BOOL canFloat = (m_dwAppBarStyle & APPBAR_ALLOW_FLOAT) != 0;
  const BOOL canDockSides = (m_dwAppBarStyle & APPBAR_ALLOW_DOCK_SIDES) != 0;
  const BOOL canDockTopBottom = (m_dwAppBarStyle & APPBAR_ALLOW_DOCK_TOPBOTTOM) != 0;
  CRect inner = monitor;
  inner.DeflateRect(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
  // Floating wins away from the monitor's rim, where no docking is allowed, or while Control is
  // held.
  if (canFloat && (inner.PtInRect(screenPoint) || !(canDockSides || canDockTopBottom) || m_shell->IsControlDown())) {
    return kFloating;
  }
  // Distances to the edges of the monitor under the cursor.
  const CSize offset = screenPoint - monitor.TopLeft();
  const int width = monitor.Width();
  const int height = monitor.Height();
  const int horizontal = offset.cx < width / 2 ? ABE_LEFT : ABE_RIGHT;
  const int horizontalDistance = horizontal == ABE_LEFT ? offset.cx : width - offset.cx;
  const int vertical = offset.cy < height / 2 ? ABE_TOP : ABE_BOTTOM;
  const int verticalDistance = vertical == ABE_TOP ? offset.cy : height - offset.cy;
  int side = kFloating;
  // Compares distances as shares of the monitor's size, cross-multiplied to stay in integers. On
  // 1920 x 1080 at offset (300, 200), 1920 * 200 = 384000 exceeds 1080 * 300 = 324000, so left
  // wins although the top is nearer in pixels.
  if (width * verticalDistance > height * horizontalDistance && canDockSides) {
    side = horizontal;
  } else if (canDockTopBottom) {
    side = vertical;
  }
  if (side != kFloating) m_rectDrag = DovoCutToSide(monitor, side, m_dimsDocked[side]);
  return side;
}

void CDovoAppBarWnd::DragDocked(int side, CPoint clientPoint) {
  if (!m_bRegistered && !RegisterAppBar()) return;
  // Coming from floating, the grab point is taken anew, as DragFloating measures its offset from
  // it.
  if (!m_bDocked) m_ptDragStart = clientPoint;
  m_bDocked = TRUE;
  m_uSide = side;
  AdjustRectForSide(m_rectDrag);
  MoveWindow(m_rectDrag, TRUE);
}

void CDovoAppBarWnd::DragFloating(CPoint clientPoint, CPoint screenPoint) {
  if (m_rectFloat.IsRectEmpty()) m_rectFloat = DefaultFloatRect();
  CRect rect = m_rectFloat;
  // Client coordinates move with the window, so the difference is just the latest step: grabbed at
  // (40, 10) and now at (45, 12), the rectangle shifts by (5, 2).
  rect.OffsetRect(clientPoint - m_ptDragStart);
  // After undocking, the old floating rectangle may lie away from the cursor; it is then placed
  // with its corner one caption height left of and above the cursor.
  if (!rect.PtInRect(screenPoint)) {
    CRect caption;
    GetCaptionRect(caption);
    rect.OffsetRect(screenPoint.x - caption.Height() - rect.left, screenPoint.y - caption.Height() - rect.top);
  }
  m_rectFloat = rect;
  MoveWindow(rect, TRUE);
  m_bDocked = FALSE;
  m_bCollapsed = FALSE;
}

void CDovoAppBarWnd::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bDragging) {
    if (!m_bInSizeMove && m_bCollapsed && m_bAutoHide) ExpandAutoHide();
    CDovoWnd::OnMouseMove(nFlags, point);
    return;
  }
  CPoint screenPoint = point;
  ClientToScreen(&screenPoint);
  const int side = SideUnderDrag(screenPoint);
  if (side == kFloating) {
    DragFloating(point, screenPoint);
    return;
  }
  DragDocked(side, point);
  CDovoWnd::OnMouseMove(nFlags, point);
}

void CDovoAppBarWnd::FinishDockingDrag() {
  const BOOL wasAutoHide = m_bAutoHideOn;
  if (wasAutoHide) {
    const int side = m_uSide;
    // Auto-hide is switched off with the old side in m_uSide, since the drag has already stored
    // the new one there; the new side returns afterwards.
    m_uSide = m_uSidePrev;
    SetAutoHideMode(FALSE, FALSE, TRUE);
    m_uSide = side;
  }
  const BOOL hide = wasAutoHide || m_bAutoHide;
  CRect rect = m_rectDrag;
  ApplySideRect(m_uSide, rect, TRUE, hide);
  m_bDocked = TRUE;
  // If auto-hide is refused on the new side, the bar is applied again from m_rectDrag as a plain
  // docked one.
  if (hide && !SetAutoHideMode(TRUE, FALSE, FALSE)) {
    rect = m_rectDrag;
    ApplySideRect(m_uSide, rect, FALSE, FALSE);
  }
}

void CDovoAppBarWnd::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bDragging) {
    ReleaseCapture();
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    m_bDragging = FALSE;
    if (!m_bDocked) Float();
    if (m_bRegistered) FinishDockingDrag();
  }
  CDovoWnd::OnLButtonUp(nFlags, point);
}

void CDovoAppBarWnd::OnCancelMode() {
  CDovoWnd::OnCancelMode();
  if (m_bDragging) {
    if (m_bRegistered) {
      m_uSide = m_uSidePrev;
      SetWindowPos(nullptr, m_rectDocked.left, m_rectDocked.top, m_rectDocked.Width(), m_rectDocked.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else {
      SetWindowPos(nullptr, m_rectFloat.left, m_rectFloat.top, m_rectFloat.Width(), m_rectFloat.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    // The press stopped this timer, so a cancelled drag has to start it again.
    if (m_bAutoHideOn) SetTimer(kAutoHideTimer, kAutoHideDelay, nullptr);
  }
  ReleaseCapture();
  m_bDragging = FALSE;
}
