/*
 * Shows one marker picture in a topmost popup, by one of two routes fixed in CreateMarker. In
 * alpha mode a 32-bit picture is built off screen and handed to UpdateLayeredWindow, and WM_PAINT
 * draws nothing. Otherwise WM_PAINT draws the image and, in theme 1, a frame. SetImage and SetLit
 * store their value and call Repaint, which picks the route and does nothing before the window
 * exists.
 */
#include "ui/docking/CDovoMarkerBmpWnd.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/docking/DovoMarkerPicture.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

const COLORREF kLitFrame = RGB(65, 112, 202);
const COLORREF kInnerLine = RGB(198, 198, 198);
const COLORREF kOuterLine = RGB(206, 206, 206);
const COLORREF kTheme3Outline = RGB(99, 104, 113);
const BYTE kUnlitAlpha = 192;

CSize BitmapSize(HBITMAP bitmap) {
  BITMAP info = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(info), &info) == 0) return CSize(0, 0);
  return CSize(info.bmWidth, info.bmHeight);
}

}  // namespace

BOOL CDovoMarkerBmpWnd::CreateMarker(const CRect& rect, CWnd* owner, const CRgn* region, BOOL layered, BOOL alphaMode,
                                     int theme) {
  // Per-pixel alpha needs a layered window, so asking for it without one falls back to ordinary
  // painting.
  m_bAlphaMode = alphaMode && layered;
  m_nTheme = theme;
  const CString className = AfxRegisterWndClass(0);
  const DWORD exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | (layered ? WS_EX_LAYERED : 0);
  if (!CreateEx(exStyle, className, L"", WS_POPUP, rect, owner, 0)) return FALSE;
  // Windows refuses UpdateLayeredWindow once layered attributes are set, so alpha mode must skip
  // the colour key.
  if (layered && !m_bAlphaMode) {
    dovoGlobalData.SetLayeredAttrib(m_hWnd, CDovoDockManager::GetSmartDockingParams().m_clrTransparent, 0,
                                    LWA_COLORKEY);
  }
  if (region != nullptr && region->GetSafeHandle() != nullptr) {
    CRgn copy;
    // CopyRgn needs an existing region to write into, so an empty one is made first.
    copy.CreateRectRgn(0, 0, 0, 0);
    copy.CopyRgn(region);
    // The window owns its region from here on.
    SetWindowRgn(static_cast<HRGN>(copy.Detach()), FALSE);
  }
  return TRUE;
}

void CDovoMarkerBmpWnd::SetImage(HBITMAP image) {
  // Only the handle is kept, so the bitmap must stay alive while the window shows it.
  m_hbmpImage = image;
  Repaint();
}

void CDovoMarkerBmpWnd::SetLit(BOOL lit) {
  m_bLit = lit;
  Repaint();
}

void CDovoMarkerBmpWnd::Repaint() {
  if (GetSafeHwnd() == nullptr) return;
  if (m_bAlphaMode) {
    UpdateLayered();
    return;
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CDovoMarkerBmpWnd::Paint(CDC& dc, CSize client) {
  if (m_hbmpImage != nullptr) {
    dc.DrawState(CPoint(0, 0), client, m_hbmpImage, DSS_NORMAL);
  }
  if (m_nTheme != 1 || !m_bFrame) return;
  const CRect rect(CPoint(0, 0), client);
  const COLORREF frame = m_bLit ? kLitFrame : m_clrFrame;
  dc.Draw3dRect(rect, frame, frame);
  if (m_bVertical) {
    // In a 40 by 40 client both lines cover y 1 to 38, at x 1 and x 2, just inside the one-pixel
    // frame.
    dc.FillSolidRect(1, 1, 1, client.cy - 2, kInnerLine);
    dc.FillSolidRect(2, 1, 1, client.cy - 2, kOuterLine);
  } else {
    dc.FillSolidRect(1, 1, client.cx - 2, 1, kInnerLine);
    dc.FillSolidRect(1, 2, client.cx - 2, 1, kOuterLine);
  }
}

HBITMAP CDovoMarkerBmpWnd::RenderAlphaPicture(CSize client) const {
  DovoMarkerPicture picture(client);
  if (!picture.IsValid()) return nullptr;
  const CSize image = BitmapSize(m_hbmpImage);
  picture.BlendImage(m_hbmpImage, CRect(CPoint(0, 0), image), CRect(CPoint(0, 0), image), 255);
  if (m_nTheme == 3) picture.Outline(CRect(CPoint(0, 0), client), kTheme3Outline);
  return picture.Detach();
}

void CDovoMarkerBmpWnd::UpdateLayered() {
  CRect window;
  GetWindowRect(window);
  HBITMAP picture = RenderAlphaPicture(window.Size());
  if (picture == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), picture);
  POINT source = {0, 0};
  SIZE size = window.Size();
  // Being lit changes only the constant alpha: 255 keeps the picture's own alpha, 192 scales it to
  // about 75 percent.
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, m_bLit ? BYTE{255} : kUnlitAlpha, AC_SRC_ALPHA};
  dovoGlobalData.UpdateLayeredWindow(m_hWnd, nullptr, nullptr, &size, dc.GetSafeHdc(), &source, 0, &blend, ULW_ALPHA);
  ::SelectObject(dc.GetSafeHdc(), previous);
  ::DeleteObject(picture);
}

LRESULT CDovoMarkerBmpWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      CDC* dc = BeginPaint(&paint);
      CRect client;
      GetClientRect(client);
      // BeginPaint and EndPaint run in alpha mode too; without them the update region would stay
      // invalid and WM_PAINT would keep coming.
      if (!m_bAlphaMode) Paint(*dc, client.Size());
      EndPaint(&paint);
      return 0;
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
