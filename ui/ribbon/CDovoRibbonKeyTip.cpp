/*
 * Shows a key tip in a small topmost window that is created on demand. Show asks the element for a
 * rectangle, converts it to screen coordinates, pushes it into the work area and then creates or
 * moves the window; painting goes back to the element. Hide keeps the window for the next Show.
 * The element must outlive any showing or painting of its tip.
 */
#include "ui/ribbon/CDovoRibbonKeyTip.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

namespace {

// A disabled element's tip on a look that asks for translucent tips.
constexpr BYTE kDisabledAlpha = 128;

// A point off all screens still gets the nearest monitor's work area; if the query fails, the
// primary monitor's is used.
CRect WorkAreaNear(const CPoint& point) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
  CRect area;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// Moves rect back inside area where it sticks out, right and bottom first.
void KeepInside(CRect& rect, const CRect& area) {
  // Each axis is shifted at most once and the size is kept: with the area ending at 1000, a tip
  // from 990 to 1010 moves to 980 to 1000.
  if (rect.right > area.right) {
    rect.OffsetRect(area.right - rect.right, 0);
  } else if (rect.left < area.left) {
    rect.OffsetRect(area.left - rect.left, 0);
  }
  if (rect.bottom > area.bottom) {
    rect.OffsetRect(0, area.bottom - rect.bottom);
  } else if (rect.top < area.top) {
    rect.OffsetRect(0, area.top - rect.top);
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoRibbonKeyTip, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CDovoRibbonKeyTip::CDovoRibbonKeyTip(CDovoBaseRibbonElement* pElement, BOOL bIsMenu)
    : m_pElement(pElement), m_bIsMenu(bIsMenu) {}

CRect CDovoRibbonKeyTip::ScreenRect() const {
  CWnd* window = m_pElement->GetParentWnd();
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return CRect(0, 0, 0, 0);
  CWindowDC dc(nullptr);
  // Measured with the font OnPaint selects, so that the rectangle fits the text drawn later.
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  CRect rect = m_pElement->GetKeyTipRect(&dc, m_bIsMenu);
  dc.SelectObject(oldFont);
  if (rect.IsRectEmpty()) return rect;
  window->ClientToScreen(rect);
  // The top left corner chooses the monitor, so a tip across two screens is pushed onto the one
  // holding that corner.
  KeepInside(rect, WorkAreaNear(rect.TopLeft()));
  return rect;
}

BOOL CDovoRibbonKeyTip::Show(BOOL bRepos) {
  // Without bRepos an existing window is shown where it stands, and the element is not asked
  // again.
  if (GetSafeHwnd() != nullptr && !bRepos) {
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
  }
  if (m_pElement == nullptr) return FALSE;
  const CRect rect = ScreenRect();
  if (rect.IsRectEmpty()) return FALSE;
  // Counts as success, because the element does have a tip; it just has no visible place now.
  if (m_pElement->IsScrolledOut()) {
    Hide();
    return TRUE;
  }
  if (GetSafeHwnd() != nullptr) {
    SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (!CreateAt(rect)) {
    return FALSE;
  }
  ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}

BOOL CDovoRibbonKeyTip::CreateAt(const CRect& rect) {
  const LPCTSTR windowClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW),
                                                  reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
  const BOOL layered = m_pElement->IsDisabled() && CDovoVisualManager::GetInstance()->IsLayeredRibbonKeyTip();
  DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  if (layered) exStyle |= WS_EX_LAYERED;
  if (!CreateEx(exStyle, windowClass, _T(""), WS_POPUP, rect, nullptr, 0)) return FALSE;
  m_rectScreen = rect;
  // A layered window does not appear until its attributes are set, so this comes before the first
  // show. An alpha of 128 out of 255 is about half opaque.
  if (layered) dovoGlobalData.SetLayeredAttrib(GetSafeHwnd(), 0, kDisabledAlpha, LWA_ALPHA);
  return TRUE;
}

void CDovoRibbonKeyTip::Hide() {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible()) return;
  ShowWindow(SW_HIDE);
  // Comes after hiding, so that the shadows are drawn on what the tip had covered.
  RepairPopupShadows();
}

void CDovoRibbonKeyTip::RepairPopupShadows() const {
  if (CDovoPopupMenu::GetActiveMenu() != nullptr && !m_rectScreen.IsRectEmpty()) {
    CDovoPopupMenu::UpdateAllShadows(&m_rectScreen);
  }
}

void CDovoRibbonKeyTip::OnPaint() {
  CPaintDC paintDC(this);
  CDovoMemDC memDC(paintDC, this);
  CDC& dc = memDC.GetDrawDC();
  CRect client;
  GetClientRect(client);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  dc.SetBkMode(TRANSPARENT);
  if (m_pElement != nullptr) m_pElement->OnDrawKeyTip(&dc, client, m_bIsMenu);
  dc.SelectObject(oldFont);
}

// OnPaint draws the whole client area through a memory DC, so erasing first would only add
// flicker.
BOOL CDovoRibbonKeyTip::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoRibbonKeyTip::OnDestroy() {
  // Hidden while the handle is still valid, so that open menus can repair their shadows before the
  // window goes.
  if (IsWindowVisible()) {
    ShowWindow(SW_HIDE);
    RepairPopupShadows();
  }
  CWnd::OnDestroy();
}

int CDovoRibbonKeyTip::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/) {
  // A click on the tip must not take the activation from the window whose keys are being shown.
  return MA_NOACTIVATE;
}
