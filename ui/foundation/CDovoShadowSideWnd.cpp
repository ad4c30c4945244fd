/*
 * Implements one edge of a shadow as a layered popup kept just behind the owner. The manager's
 * Reposition moves the window; the resulting WM_WINDOWPOSCHANGED leads to UpdateLayered, which
 * redraws the bitmap when the size has changed and hands it to the system. The bitmap is drawn by
 * the manager's shared renderer, from a frame larger than the window so that only this edge falls
 * inside. Mouse presses are turned into non-client presses on the owner, which lets the shadow act
 * as a sizing border.
 */
#include "ui/foundation/CDovoShadowSideWnd.h"

#include <windowsx.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoShadowManager.h"

namespace {

// How far from its ends a side counts as a corner, in shadow widths.
const int kCornerWidths = 5;
const int kCornerHeights = 4;

}  // namespace

// The top and bottom strips take in the corners, so the sides meet without overlapping. For an
// owner at (100, 100, 500, 400) and a shadow of 8, the left strip is (92, 100, 100, 400) and the
// top one (92, 92, 508, 100).
CRect CDovoShadowSideWnd::PlaceBeside(const CRect& owner, CSize shadow, int side) {
  switch (side) {
    case kLeft:
      return CRect(owner.left - shadow.cx, owner.top, owner.left, owner.bottom);
    case kTop:
      return CRect(owner.left - shadow.cx, owner.top - shadow.cy, owner.right + shadow.cx, owner.top);
    case kRight:
      return CRect(owner.right, owner.top, owner.right + shadow.cx, owner.bottom);
    default:
      return CRect(owner.left - shadow.cx, owner.bottom, owner.right + shadow.cx, owner.bottom + shadow.cy);
  }
}

BOOL CDovoShadowSideWnd::Create() {
  // Per-pixel blending needs layered window support and more than 256 colours; without them there
  // is no shadow.
  if (dovoGlobalData.m_pfnSetLayeredWindowAttributes == nullptr || dovoGlobalData.m_bitsPerPixel <= 8) return FALSE;
  const CString className = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW),
                                                reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
  // Forgets the earlier size, so the first real placement counts as a resize and draws the bitmap.
  m_bitmapSize = CSize(0, 0);
  return CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, className, L"", WS_POPUP, CRect(0, 0, 0, 0), m_manager.GetOwner(),
                  0);
}

HDWP CDovoShadowSideWnd::Reposition(HDWP batch) {
  CRect owner;
  m_manager.GetOwner()->GetWindowRect(owner);
  const CRect place = PlaceBeside(owner, m_manager.GetShadowSize(), m_side);
  UINT flags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  if (!IsWindowVisible()) flags |= SWP_SHOWWINDOW;
  // Passed as the window to insert after, which puts the shadow directly below the owner in the Z
  // order.
  HWND behind = m_manager.GetOwner()->GetSafeHwnd();
  if (batch != nullptr) {
    return ::DeferWindowPos(batch, m_hWnd, behind, place.left, place.top, place.Width(), place.Height(), flags);
  }
  ::SetWindowPos(m_hWnd, behind, place.left, place.top, place.Width(), place.Height(), flags);
  return nullptr;
}

// This side's share of a whole shadow frame drawn around the owner.
CRect CDovoShadowSideWnd::ShadowFrameRect() const {
  // With a shadow of 8 the image margins are 16. The left frame runs from x = 0 to 8 + 17 = 25, so
  // its right edge starts at 9, just outside the 8-pixel bitmap. Extending it by 8 above and below
  // leaves those halves of the corners to the top and bottom windows.
  const CSize s = m_manager.GetShadowSize();
  CRect rect(CPoint(0, 0), m_bitmapSize);
  switch (m_side) {
    case kLeft:
      return CRect(rect.left, rect.top - s.cy, rect.right + 2 * s.cx + 1, rect.bottom + s.cy);
    case kTop:
      return CRect(rect.left, rect.top, rect.right, rect.bottom + 2 * s.cy + 1);
    case kRight:
      return CRect(rect.left - (2 * s.cx + 1), rect.top - s.cy, rect.right, rect.bottom + s.cy);
    default:
      return CRect(rect.left, rect.top - (2 * s.cy + 1), rect.right, rect.bottom);
  }
}

void CDovoShadowSideWnd::RenderShadow() {
  if (m_bitmapSize.cx == 0 || m_bitmapSize.cy == 0) return;
  BITMAP current = {};
  // A bitmap that is large enough is kept, so shrinking the window allocates nothing.
  if (m_bitmap.GetSafeHandle() == nullptr || !m_bitmap.GetBitmap(&current) || current.bmWidth < m_bitmapSize.cx ||
      current.bmHeight < m_bitmapSize.cy) {
    // The new bitmap is made before the old one is deleted, so a failure leaves the old one in
    // place.
    HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(m_bitmapSize, nullptr);
    if (bitmap == nullptr) return;
    m_bitmap.DeleteObject();
    m_bitmap.Attach(bitmap);
  }
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap* previous = dc.SelectObject(&m_bitmap);
  // Black clears the alpha bytes as well, making the background fully transparent and wiping what
  // a reused bitmap held.
  dc.FillRect(CRect(CPoint(0, 0), m_bitmapSize),
              CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))));
  // Names the base class version on purpose: the renderer's own DrawFrame leaves out the top and
  // one side, which these windows need.
  m_manager.GetRenderer().CDovoControlRenderer::DrawFrame(&dc, ShadowFrameRect(), 0, 255);
  dc.SelectObject(previous);
}

// `movedOnly` pushes the bitmap again without a resize. If the size is unchanged and it is FALSE,
// nothing happens.
void CDovoShadowSideWnd::UpdateLayered(BOOL movedOnly) {
  CRect window;
  GetWindowRect(window);
  const CSize size = window.Size();
  const BOOL resized = size != m_bitmapSize && size != CSize(0, 0);
  if (resized) {
    m_bitmapSize = size;
    RenderShadow();
  }
  if (!resized && !movedOnly) return;
  if (m_bitmapSize.cx == 0 || m_bitmapSize.cy == 0 || m_bitmap.GetSafeHandle() == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap* previous = dc.SelectObject(&m_bitmap);
  POINT source = {0, 0};
  SIZE layeredSize = m_bitmapSize;
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, m_manager.GetAlpha(), AC_SRC_ALPHA};
  // The null position keeps the window where it is. The size is passed separately because the
  // bitmap may be larger than the window.
  dovoGlobalData.UpdateLayeredWindow(m_hWnd, nullptr, nullptr, &layeredSize, dc.GetSafeHdc(), &source, 0, &blend,
                                     ULW_ALPHA);
  // Takes the bitmap out of the DC, since a bitmap can be selected into only one DC at a time.
  dc.SelectObject(previous);
}

// Takes screen coordinates. With a shadow of 8, a top strip from x = 92 to 508 is a left corner up
// to 92 + 40 = 132 and a right corner from 468; on the upright strips the corners reach 32 pixels.
UINT CDovoShadowSideWnd::HitTest(CPoint screenPoint) const {
  CRect rect;
  GetWindowRect(rect);
  if (!IsWindowVisible() || !rect.PtInRect(screenPoint)) return HTNOWHERE;
  if (!m_manager.IsResizable()) return HTBORDER;
  const CSize s = m_manager.GetShadowSize();
  switch (m_side) {
    case kTop:
    case kBottom: {
      const BOOL top = m_side == kTop;
      if (screenPoint.x <= rect.left + kCornerWidths * s.cx) return top ? HTTOPLEFT : HTBOTTOMLEFT;
      if (screenPoint.x >= rect.right - kCornerWidths * s.cx) return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
      return top ? HTTOP : HTBOTTOM;
    }
    default: {
      const BOOL left = m_side == kLeft;
      if (screenPoint.y <= rect.top + kCornerHeights * s.cy) return left ? HTTOPLEFT : HTTOPRIGHT;
      if (screenPoint.y >= rect.bottom - kCornerHeights * s.cy) return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
      return left ? HTLEFT : HTRIGHT;
    }
  }
}

BOOL CDovoShadowSideWnd::SetSizingCursor(UINT hitTest) {
  LPCTSTR cursor = nullptr;
  switch (hitTest) {
    case HTTOP:
    case HTBOTTOM:
      cursor = IDC_SIZENS;
      break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      cursor = IDC_SIZENWSE;
      break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      cursor = IDC_SIZENESW;
      break;
    case HTLEFT:
    case HTRIGHT:
      cursor = IDC_SIZEWE;
      break;
    default:
      // Covers HTBORDER and HTNOWHERE, so a shadow that cannot resize keeps the default cursor.
      return FALSE;
  }
  ::SetCursor(::LoadCursor(nullptr, cursor));
  return TRUE;
}

LRESULT CDovoShadowSideWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_MOUSEACTIVATE:
      // A click on the shadow must not take the activation away from another window.
      return MA_NOACTIVATE;
    case WM_NCACTIVATE:
      return CWnd::WindowProc(message, FALSE, lParam);
    case WM_WINDOWPOSCHANGED: {
      const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
      // Runs after the default handling. SWP_NOSIZE marks a change that left the size alone.
      UpdateLayered((reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_NOSIZE) != 0);
      return result;
    }
    case WM_SETCURSOR: {
      // WM_SETCURSOR carries no coordinates, so the position is asked for.
      CPoint cursor;
      ::GetCursorPos(&cursor);
      if (SetSizingCursor(HitTest(cursor))) return TRUE;
      break;
    }
    case WM_LBUTTONDOWN: {
      CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      // Both HitTest and WM_NCLBUTTONDOWN expect screen coordinates. Posting lets this handler
      // return before the owner starts its sizing loop.
      ClientToScreen(&point);
      m_manager.GetOwner()->PostMessage(WM_NCLBUTTONDOWN, HitTest(point), MAKELPARAM(point.x, point.y));
      return 0;
    }
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
