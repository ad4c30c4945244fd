/*
 * Selects fonts, has parents repaint and draws themed borders for controls that paint themselves.
 * Nothing is kept between calls, and both border functions skip windows without a border or client
 * edge.
 */
#include "ui/controls/DovoControlDrawing.h"

#include "ui/looks/core/CDovoVisualManager.h"

namespace {

bool HasBorder(const CWnd* pWnd) {
  return (pWnd->GetStyle() & WS_BORDER) != 0 || (pWnd->GetExStyle() & WS_EX_CLIENTEDGE) != 0;
}

}  // namespace

HGDIOBJ DovoSelectControlFont(CDC* pDC, HFONT& hFont) {
  // A deleted handle has no object type; clearing the caller's variable also spares later paints
  // the stale font.
  if (hFont != nullptr && ::GetObjectType(hFont) != OBJ_FONT) hFont = nullptr;
  HGDIOBJ font = hFont != nullptr ? static_cast<HGDIOBJ>(hFont) : ::GetStockObject(DEFAULT_GUI_FONT);
  return ::SelectObject(pDC->GetSafeHdc(), font);
}

void DovoRedrawInParent(CWnd* pWnd, UINT flags) {
  CWnd* parent = pWnd->GetParent();
  if (parent == nullptr) return;
  CRect rect;
  pWnd->GetWindowRect(rect);
  parent->ScreenToClient(rect);
  parent->RedrawWindow(rect, nullptr, flags);
}

void DovoDrawLookBorder(CWnd* pWnd) {
  if (HasBorder(pWnd)) CDovoVisualManager::GetInstance()->OnDrawWindowBorder(pWnd);
}

void DovoPrintLookBorder(CWnd* pWnd, WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_NONCLIENT) == 0 || !HasBorder(pWnd)) return;
  CRect window;
  pWnd->GetWindowRect(window);
  // The border is drawn from the window's own corner, so the screen rectangle moves to the origin.
  window.OffsetRect(-window.TopLeft());
  CDovoVisualManager::GetInstance()->OnDrawControlBorder(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), window, pWnd,
                                                         FALSE);
}
