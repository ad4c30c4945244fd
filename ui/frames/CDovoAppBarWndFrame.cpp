/*
 * Computes and paints the bar's own frame: borders, caption and the client area they leave.
 * GetBorderSizes is the base of the rest, so the caption's place, the client area and the drawing
 * change together when the bar docks, floats or changes side. Drawing goes through the visual
 * manager in window coordinates.
 */
#include "ui/frames/CDovoAppBarWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

// The rect carries four widths, not a place: with a frame of 4, a bar docked left gives 0, 0, 4,
// 0.
void CDovoAppBarWnd::GetBorderSizes(CRect& rect) const {
  const int x = ::GetSystemMetrics(SM_CXFRAME);
  const int y = ::GetSystemMetrics(SM_CYFRAME);
  rect.SetRectEmpty();
  if (IsFloating()) {
    rect.SetRect(x, y, x, y);
    return;
  }
  // Docked, the bar sizes only towards the screen's interior.
  switch (m_uSide) {
    case ABE_LEFT:
      rect.right = x;
      break;
    case ABE_TOP:
      rect.bottom = y;
      break;
    case ABE_RIGHT:
      rect.left = x;
      break;
    case ABE_BOTTOM:
      rect.top = y;
      break;
    default:
      break;
  }
}

void CDovoAppBarWnd::GetCaptionRect(CRect& rect) const {
  CRect window;
  GetWindowRect(window);
  CRect borders;
  GetBorderSizes(borders);
  rect.SetRect(borders.left, borders.top, window.Width() - borders.right, borders.top + m_nCaptionHeight);
}

CString CDovoAppBarWnd::GetCaptionText() const {
  if (m_hwndCaptionSource == nullptr) return L"SideBar";
  CString text;
  // Only a window with a permanent MFC object gives its text; otherwise the caption is empty.
  if (CWnd* source = CWnd::FromHandlePermanent(m_hwndCaptionSource)) source->GetWindowText(text);
  return text;
}

void CDovoAppBarWnd::OnDrawBorder(CDC* pDC) {
  CRect window;
  GetWindowRect(window);
  window.OffsetRect(-window.TopLeft());
  CRect borders;
  GetBorderSizes(borders);
  CDovoVisualManager::GetInstance()->OnDrawAppBarBorder(pDC, this, window, borders);
}

void CDovoAppBarWnd::OnDrawCaption(CDC* pDC) {
  CRect caption;
  GetCaptionRect(caption);
  CDovoVisualManager::GetInstance()->OnDrawAppBarCaption(pDC, this, caption, GetCaptionText());
}

void CDovoAppBarWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  CRect borders;
  GetBorderSizes(borders);
  // On entry this is the whole window: 300 by 200 floating, with borders of 4 and a caption of 20,
  // leaves 292 by 172.
  RECT& proposed = lpncsp->rgrc[0];
  proposed.left += borders.left;
  proposed.top += borders.top + m_nCaptionHeight;
  proposed.right -= borders.right;
  proposed.bottom -= borders.bottom;
  CDovoWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CDovoAppBarWnd::OnNcPaint() {
  CWindowDC windowDC(this);
  CRect window;
  GetWindowRect(window);
  CRect client;
  GetClientRect(client);
  ClientToScreen(client);
  client.OffsetRect(-window.TopLeft());
  // The client area is cut from the clip, so copying the whole bitmap below does not paint over
  // it.
  windowDC.ExcludeClipRect(client);
  window.OffsetRect(-window.TopLeft());

  CDC memoryDC;
  CBitmap bitmap;
  if (!memoryDC.CreateCompatibleDC(&windowDC) ||
      !bitmap.CreateCompatibleBitmap(&windowDC, window.Width(), window.Height())) {
    OnDrawBorder(&windowDC);
    OnDrawCaption(&windowDC);
    return;
  }
  CBitmap* oldBitmap = memoryDC.SelectObject(&bitmap);
  OnDrawBorder(&memoryDC);
  OnDrawCaption(&memoryDC);
  CRect clip;
  switch (windowDC.GetClipBox(clip)) {
    case SIMPLEREGION:
      windowDC.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memoryDC, clip.left, clip.top, SRCCOPY);
      break;
    case COMPLEXREGION:
      windowDC.BitBlt(0, 0, window.Width(), window.Height(), &memoryDC, 0, 0, SRCCOPY);
      break;
    default:
      break;
  }
  // The bitmap is destroyed before its DC, so it must be deselected first.
  memoryDC.SelectObject(oldBitmap);
}
