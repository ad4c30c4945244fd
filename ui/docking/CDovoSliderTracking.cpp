/*
 * Drives the mouse drag of a slider and what follows from it. Button down captures the mouse, puts
 * a tracking window over the slider and fixes the range of the drag; mouse moves shift only that
 * window and m_rectTrack, while the slider itself stays put. Releasing the button turns the
 * distance between the two into an offset for Move, which lets the container manager shift its
 * bars and then moves the slider; WM_CANCELMODE ends the drag without moving anything.
 */
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoTrackingWnd.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr WORD kCursorAcross = 30980;
constexpr WORD kCursorAlong = 30981;

// Shifts [start, end) back inside [low, high), keeping its length.
void PullInside(LONG& start, LONG& end, LONG low, LONG high) {
  // The low end is corrected first and the high end last, so a span longer than the range ends
  // flush with high and starts below low. [298, 302) inside [150, 284) overshoots by 18 and
  // becomes [280, 284).
  if (start < low) {
    end += low - start;
    start = low;
  }
  if (end > high) {
    start -= end - high;
    end = high;
  }
}

CPoint ScreenPointOf(const CWnd& window, LPARAM lParam) {
  // The casts to short keep the sign: with the mouse captured, the cursor can be left of or above
  // the client area, where the coordinates are negative.
  CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  window.ClientToScreen(&point);
  return point;
}

}  // namespace

void CDovoSlider::LoadCursors() {
  HINSTANCE resources = AfxGetResourceHandle();
  // A handle already loaded is kept, so later sliders reuse it; one that failed to load is tried
  // again when the next slider is created.
  if (s_cursorAcross == nullptr) s_cursorAcross = ::LoadCursor(resources, MAKEINTRESOURCE(kCursorAcross));
  if (s_cursorAlong == nullptr) s_cursorAlong = ::LoadCursor(resources, MAKEINTRESOURCE(kCursorAlong));
}

LRESULT CDovoSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT result = CDovoBaseControlBar::WindowProc(message, wParam, lParam);
      if (result != -1) LoadCursors();
      return result;
    }
    case WM_SETCURSOR: {
      HCURSOR cursor = IsHorizontal() ? s_cursorAlong : s_cursorAcross;
      // Outside the client area, or without a loaded cursor, the base class chooses.
      if (LOWORD(lParam) != HTCLIENT || cursor == nullptr) break;
      ::SetCursor(cursor);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      if (!m_bTracking) OnLButtonDown();
      break;
    case WM_MOUSEMOVE:
      if (m_bTracking) OnMouseMove(ScreenPointOf(*this, lParam));
      break;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: {
      // Both messages end the drag, but only a released button applies the new position.
      StopTracking(message == WM_LBUTTONUP);
      if (message == WM_LBUTTONUP) ::Sleep(20);
      const LRESULT result = CDovoBaseControlBar::WindowProc(message, wParam, lParam);
      Invalidate(TRUE);
      UpdateWindow();
      return result;
    }
    case WM_PAINT:
      OnPaintSlider();
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, since OnPaintSlider draws the whole client area through
      // a memory DC; erasing first would flicker.
      return TRUE;
    case WM_SIZE:
      return CWnd::WindowProc(message, wParam, lParam);
    case WM_DESTROY:
      // Reached with a tracking window when the slider is destroyed in the middle of a drag.
      if (m_pTrackWnd != nullptr) {
        m_pTrackWnd->DestroyWindow();
        delete m_pTrackWnd;
        m_pTrackWnd = nullptr;
      }
      break;
    case WM_NCDESTROY:
      OnNcDestroySlider();
      break;
    default:
      break;
  }
  return CDovoBaseControlBar::WindowProc(message, wParam, lParam);
}

void CDovoSlider::OnLButtonDown() {
  m_bTracking = TRUE;
  SetCapture();
  CRect window;
  GetWindowRect(window);
  m_pTrackWnd = new CDovoTrackingWnd;
  // A failed tracking window does not stop the drag: OnMouseMove and StopTracking test the
  // pointer, and m_rectTrack is kept up to date without it.
  if (!m_pTrackWnd->Create(window, this)) {
    delete m_pTrackWnd;
    m_pTrackWnd = nullptr;
  }
  m_rectTrack = window;
  m_rectDragBounds = window;
  // Without a container manager the bounds stay the slider's own rectangle, so OnMouseMove keeps
  // pulling the track back to it.
  if (m_pContainerManager == nullptr) return;
  m_pContainerManager->GetMinMaxOffsets(this, m_nMinOffset, m_nMaxOffset, m_nStep);
  if (IsHorizontal()) {
    // The offsets count from the present position. A slider at 200 to 204 with offsets -50 and 80
    // may travel between 150 and 284.
    m_rectDragBounds.top = window.top + m_nMinOffset;
    m_rectDragBounds.bottom = window.bottom + m_nMaxOffset;
  } else {
    m_rectDragBounds.left = window.left + m_nMinOffset;
    m_rectDragBounds.right = window.right + m_nMaxOffset;
  }
  m_pContainerManager->NotifyBarsDragging(TRUE);
}

void CDovoSlider::OnMouseMove(CPoint screenPoint) {
  CRect track = m_rectTrack;
  if (IsHorizontal()) {
    // Centres the track on the cursor before pulling it inside the bounds: thickness 4 and y 300
    // give 298 to 302.
    track.top = screenPoint.y - m_nThickness / 2;
    track.bottom = track.top + m_nThickness;
    PullInside(track.top, track.bottom, m_rectDragBounds.top, m_rectDragBounds.bottom);
  } else {
    track.left = screenPoint.x - m_nThickness / 2;
    track.right = track.left + m_nThickness;
    PullInside(track.left, track.right, m_rectDragBounds.left, m_rectDragBounds.right);
  }
  if (m_pTrackWnd != nullptr) {
    m_pTrackWnd->SetWindowPos(&CWnd::wndTop, track.left, track.top, 0, 0,
                              SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
  m_rectTrack = track;
}

void CDovoSlider::StopTracking(BOOL apply) {
  if (!m_bTracking) return;
  CRect window;
  GetWindowRect(window);
  // Taken before Move shifts the window and before m_rectTrack is emptied, as both ends of the
  // distance are needed.
  const CSize offset(m_rectTrack.left - window.left, m_rectTrack.top - window.top);
  if (m_pTrackWnd != nullptr) {
    m_pTrackWnd->DestroyWindow();
    delete m_pTrackWnd;
    m_pTrackWnd = nullptr;
  }
  if (apply) Move(offset, TRUE);
  m_rectTrack.SetRectEmpty();
  m_bTracking = FALSE;
  // Another window may have taken the capture meanwhile, and that one must keep it.
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (m_pContainerManager != nullptr) m_pContainerManager->NotifyBarsDragging(FALSE);
}

void CDovoSlider::Move(CSize offset, BOOL /*flag*/) {
  CRect rect;
  GetWindowRect(rect);
  CWnd* parent = GetParent();
  if (parent != nullptr) parent->ScreenToClient(rect);
  int delta = 0;
  if ((m_dwSliderStyle & SLIDER_STYLE_VERT) != 0) {
    // In a mirrored parent client x grows to the left, so a screen offset of 10 becomes -10. The
    // offset comes from screen rectangles, while SetWindowPos takes parent coordinates.
    const BOOL mirrored = parent != nullptr && (parent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    delta = mirrored ? -offset.cx : offset.cx;
    rect.OffsetRect(delta, 0);
  } else if ((m_dwSliderStyle & SLIDER_STYLE_HORZ) != 0) {
    delta = offset.cy;
    rect.OffsetRect(0, delta);
  } else {
    return;
  }
  HDWP pass = ::BeginDeferWindowPos(50);
  if (m_pContainerManager != nullptr) m_pContainerManager->OnSliderMove(this, FALSE, delta, pass);
  // BeginDeferWindowPos can fail and return null; there is then no batch to end.
  if (pass != nullptr) ::EndDeferWindowPos(pass);
  AdjustDockingLayout();
  SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE, nullptr);
}

void CDovoSlider::OnPaintSlider() {
  CPaintDC paint(this);
  // Declared after the paint DC, so it is destroyed first, while that DC still exists.
  CDovoMemDC memory(paint, this);
  CRect client;
  GetClientRect(client);
  CDovoVisualManager::GetInstance()->OnDrawSlider(&memory.GetDrawDC(), this, client, m_bAutoHideMode);
}

void CDovoSlider::OnNcDestroySlider() {
  // A default slider owns its container manager and deletes it; another slider only takes itself
  // off the manager's list.
  if (m_bDefaultSlider) {
    delete m_pContainerManager;
    m_pContainerManager = nullptr;
  } else if (m_pContainerManager != nullptr) {
    m_pContainerManager->RemoveSlider(this);
  }
}
