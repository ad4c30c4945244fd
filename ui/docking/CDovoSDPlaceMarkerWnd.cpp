/*
 * Shows the docking preview in one popup that is moved, reshaped and repainted as the target
 * changes. Both show methods skip an unchanged place; otherwise they hide the old preview, set the
 * window region, remember the new rectangles and end in MoveAndShow. CreatePreview settles whether
 * the window is layered, and Paint follows that choice for the life of the window.
 */
#include "ui/docking/CDovoSDPlaceMarkerWnd.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/DovoSmartDockingTheme.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

// A layered preview is a little lighter than its colour; an inverting one
// inverts with half the complement.
const int kLayeredPercent = 105;
const int kInvertPercent = 50;

COLORREF Complement(COLORREF colour) {
  return RGB(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour));
}

}  // namespace

BOOL CDovoSDPlaceMarkerWnd::CreatePreview(CWnd* owner) {
  m_pWndOwner = owner;
  m_bCaptionColored = CDovoDockManager::GetSmartDockingParams().m_bUseThemeColorInShading;
  // Tinting needs layered windows and more than 8 bits per pixel; otherwise Paint inverts.
  m_bLayered = DovoLayeredWindowsAvailable() && dovoGlobalData.m_bitsPerPixel > 8;
  const CString className = AfxRegisterWndClass(0, nullptr, nullptr, nullptr);
  const DWORD exStyle = WS_EX_TOOLWINDOW | (m_bLayered ? WS_EX_LAYERED : 0);
  if (!CreateEx(exStyle, className, L"", WS_POPUP, CRect(0, 0, 0, 0), owner, 0)) return FALSE;
  if (m_bLayered) dovoGlobalData.SetLayeredAttrib(m_hWnd, 0, kOpacity, LWA_ALPHA);
  return TRUE;
}

COLORREF CDovoSDPlaceMarkerWnd::BaseColor() const {
  return m_bCaptionColored ? dovoGlobalData.m_colorActiveCaption : kDefaultColor;
}

// The layered window is filled with a solid colour, its translucency coming from the window's
// opacity. The other mode XORs a brush with the pixels already there, so it needs the screen
// content intact beneath it. The complement of the default colour (47, 103, 190) is (208, 152,
// 65), before scaling.
void CDovoSDPlaceMarkerWnd::Paint(CDC& dc, const CRect& client) {
  const COLORREF colour = BaseColor();
  if (m_bLayered) {
    dc.FillSolidRect(client, CDovoDrawManager::ScaleColorPercent(colour, kLayeredPercent));
    return;
  }
  CBrush brush(CDovoDrawManager::ScaleColorPercent(Complement(colour), kInvertPercent));
  CBrush* previous = dc.SelectObject(&brush);
  dc.PatBlt(client.left, client.top, client.Width(), client.Height(), PATINVERT);
  dc.SelectObject(previous);
}

void CDovoSDPlaceMarkerWnd::MoveAndShow(const CRect& window) {
  SetWindowPos(&CWnd::wndTop, window.left, window.top, window.Width(), window.Height(),
               SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  m_bShown = TRUE;
  // Paints at once, without waiting for the message loop to reach the paint message.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

void CDovoSDPlaceMarkerWnd::ShowPlaceAt(CRect rect) {
  if (GetSafeHwnd() == nullptr) return;
  // The tabbed flag matters because `m_rectLast` also holds the body of a tabbed preview, which
  // may equal `rect` while the shape differs.
  if (!m_bTabbed && m_bShown && rect == m_rectLast) return;
  // Must come before the new state is stored, since hiding empties both remembered rectangles. It
  // also has the windows beneath repainted.
  HidePlace();
  // Drops the region of an earlier tabbed preview, which would clip the plain rectangle.
  SetWindowRgn(nullptr, FALSE);
  m_bTabbed = FALSE;
  m_rectLast = rect;
  MoveAndShow(rect);
}

void CDovoSDPlaceMarkerWnd::ShowTabbedPlaceAt(CRect body, CRect tab) {
  if (GetSafeHwnd() == nullptr) return;
  if (m_bTabbed && m_bShown && body == m_rectLast && tab == m_rectTab) return;
  HidePlace();
  // Only the tab's height and its left and right edges count. For a 200 by 100 body and a tab from
  // 10 to 60, 20 high, the body part is (0, 0, 200, 100) and the tab part (10, 100, 60, 120). With
  // tabs on top the tab part is (10, 0, 60, 20), the body part moves down 20 and the window starts
  // 20 higher. Either way the window is 200 by 120.
  const int tabHeight = tab.Height();
  CRect bodyPart(0, 0, body.Width(), body.Height());
  CRect tabPart(tab.left, body.Height(), tab.right, body.Height() + tabHeight);
  CPoint corner = body.TopLeft();
  if (CDovoTabbedControlBar::m_tabsOnTop) {
    tabPart = CRect(tab.left, 0, tab.right, tabHeight);
    bodyPart.OffsetRect(0, tabHeight);
    corner.y -= tabHeight;
  }
  CRgn shape;
  CRgn tabShape;
  shape.CreateRectRgnIndirect(bodyPart);
  tabShape.CreateRectRgnIndirect(tabPart);
  shape.CombineRgn(&shape, &tabShape, RGN_OR);
  // The window owns its region from here on.
  SetWindowRgn(static_cast<HRGN>(shape.Detach()), FALSE);
  m_bTabbed = TRUE;
  m_rectLast = body;
  m_rectTab = tab;
  MoveAndShow(CRect(corner, CSize(body.Width(), body.Height() + tabHeight)));
}

void CDovoSDPlaceMarkerWnd::HidePlace() {
  if (!m_bShown || GetSafeHwnd() == nullptr) return;
  ShowWindow(SW_HIDE);
  m_bShown = FALSE;
  // Repaints immediately what the preview covered, so that no trace of it is left when the next
  // one is drawn.
  for (CWnd* window : {m_pWndOwner, m_pWndSecond}) {
    if (window != nullptr && window->GetSafeHwnd() != nullptr) {
      window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
  }
  m_rectLast.SetRectEmpty();
  m_rectTab.SetRectEmpty();
}

LRESULT CDovoSDPlaceMarkerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Claims the erase without painting, which keeps the pixels that the inverting mode works
      // on.
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      CDC* dc = BeginPaint(&paint);
      CRect client;
      GetClientRect(client);
      Paint(*dc, client);
      EndPaint(&paint);
      return 0;
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
