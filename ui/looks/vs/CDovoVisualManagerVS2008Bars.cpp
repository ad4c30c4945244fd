/*
 * Paints bar backgrounds, docking captions and toolbar buttons for the VS2008 look. The overrides
 * keep only the cases this look draws differently and pass the rest to the VS2005 or Office 2003
 * look. The choice rests on shared state, namely the fallback, m_bThemedColors and the blue
 * scheme, and on the runtime type of the bar or button. Interior and border of a menu-bar button
 * are painted by separate calls that must agree on the same trimmed rectangle.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"

namespace {

// A null window gives FALSE, because dynamic_cast of a null pointer yields null, so callers need
// no check of their own.
template <typename Bar>
BOOL Is(const CWnd* wnd) {
  return dynamic_cast<const Bar*>(wnd) != nullptr;
}

// A menu item list, not a picker that only borrows the popup's window.
CDovoPopupMenuBar* AsMenuItemsBar(CDovoBaseControlBar* pBar) {
  // The pickers are ruled out first, since the cast below would accept one that derives from
  // CDovoPopupMenuBar.
  if (Is<CDovoColorBar>(pBar) || Is<CDovoCalculator>(pBar) || Is<CDovoCalendarBar>(pBar)) return nullptr;
  return dynamic_cast<CDovoPopupMenuBar*>(pBar);
}

// Returns the button only when it is a menu button whose parent is a menu bar. A null button,
// another kind of button or one on an ordinary toolbar gives nullptr.
CDovoToolbarMenuButton* AsMenuBarButton(CDovoToolbarButton* pButton) {
  auto* menuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  return menuButton != nullptr && Is<CDovoMenuBar>(menuButton->m_pWndParent) ? menuButton : nullptr;
}

}  // namespace

void CDovoVisualManagerVS2008::OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient,
                                                   CRect rectClip, BOOL bNCArea) {
  if (FillGlassOrRebarBackground(pDC, pBar, rectClient)) return;
  CDovoPopupMenuBar* menuBar = AsMenuItemsBar(pBar);
  // The flat menu fill needs an item list and the blue scheme, outside both the fallback and
  // themed colours.
  if (IsFallback() || menuBar == nullptr || m_bThemedColors || !IsBlueScheme()) {
    CDovoVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    return;
  }
  // An empty clip stands for the whole client area; filling it as it is would paint nothing.
  if (rectClip.IsRectEmpty()) rectClip = rectClient;
  pDC->FillRect(rectClip, &m_brMenuLight);
  if (menuBar->m_bNoGutter) return;
  // With a client left of 0 and a gutter of 24, grey covers x 0 to 23 and the separator line falls
  // on x 24.
  CRect column(rectClient.left, rectClient.top, rectClient.left + menuBar->GetGutterWidth(), rectClient.bottom);
  // Without a side band the column gives up one row at the top and one at the bottom.
  if (!menuBar->m_bSideBand) column.DeflateRect(0, 1);
  FillGreyImageColumn(pDC, column);
}

COLORREF CDovoVisualManagerVS2008::OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive,
                                                           CRect rectCaption, CRect rectButtons) {
  if (!m_bThemedColors) {
    return CDovoVisualManagerVS2005::OnDrawControlBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
  }
  // The themed caption covers one row more than the rectangle passed in.
  rectCaption.bottom++;
  const CDovoGlobalData& data = dovoGlobalData;
  CDovoDrawManager(*pDC).FillGradient(rectCaption,
                                      bActive ? data.m_colorActiveCaptionGradient : data.m_colorInactiveCaptionGradient,
                                      bActive ? data.m_colorActiveCaption : data.m_colorInactiveCaption, TRUE);
  return bActive ? data.m_colorCaptionText : data.m_colorInactiveCaptionText;
}

// A menu-bar button stops two pixels short of the bar's bottom edge.
void CDovoVisualManagerVS2008::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                    CDovoButtonState state) {
  CDovoToolbarMenuButton* menuButton = AsMenuBarButton(pButton);
  if (menuButton != nullptr) rect.bottom -= 2;
  // The inherited fill also gets the shortened rectangle, so a closed menu-bar button ends at the
  // same row as an open one.
  if (menuButton == nullptr || !menuButton->IsDroppedDown()) {
    CDovoVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
  } else if (m_bThemedColors) {
    CDovoDrawManager(*pDC).FillGradient(rect, CDovoDrawManager::ScaleColorPercent(m_clrHighlight, 85),
                                        RGB(255, 255, 255), TRUE);
  } else {
    OnFillHighlightedArea(pDC, rect, &m_brBarBkgnd, pButton);
  }
}

// Trims the rectangle by the same two pixels as OnFillButtonInterior. Change both together, or the
// frame no longer encloses the fill.
void CDovoVisualManagerVS2008::OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                  CDovoButtonState state) {
  CDovoToolbarMenuButton* menuButton = AsMenuBarButton(pButton);
  if (menuButton != nullptr) rect.bottom -= 2;
  if (menuButton == nullptr || !menuButton->IsDroppedDown()) {
    CDovoVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, state);
    return;
  }
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}
