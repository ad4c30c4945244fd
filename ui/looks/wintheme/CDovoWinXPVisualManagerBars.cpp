/*
 * Paints the backgrounds, grippers, separators and status bar pieces of control bars with parts of
 * the system's visual styles. An override that draws a part first tests the theme handle it needs
 * and hands the call to a base manager when that handle is null, so one element can be themed
 * while another falls back. Backgrounds pass through a chain of early returns: glass, status bars,
 * bars with their own look, popup menus, and last the rebar fill. Separators divide into a menu
 * and a toolbar helper; these do not test the handle themselves and rely on OnDrawSeparator having
 * done so.
 */
#include <vssym32.h>

#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/officexp/DockingBarTitle.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// A null window gives FALSE, because dynamic_cast of a null pointer yields null; classes derived
// from Bar count as Bar.
template <typename Bar>
BOOL Is(const CWnd* wnd) {
  return dynamic_cast<const Bar*>(wnd) != nullptr;
}

// Bars that keep their own background whatever the theme.
BOOL KeepsOfficeXPBackground(const CDovoBaseControlBar* pBar) {
  return IsClassicDialogBar(pBar) || Is<CDovoCaptionBar>(pBar) || Is<CDovoCalculator>(pBar) || Is<CDovoColorBar>(pBar);
}

// A ribbon popup that is neither laid out as a menu nor the application menu
// separates its elements like a toolbar.
BOOL HasToolbarSeparators(const CDovoPopupMenuBar* pMenuBar) {
  // A plain popup menu fails this cast and gives FALSE, which keeps it on the menu separators.
  auto* panelBar = dynamic_cast<const CDovoRibbonPanelMenuBar*>(pMenuBar);
  return panelBar != nullptr && !panelBar->m_bIsMenuMode && !panelBar->IsMainPanel();
}

// The theme's gripper part: a narrow band standing in from the bar's edge.
CRect GripperBand(CRect rect, BOOL bHorz) {
  // A horizontal bar's rect (0, 0, 100, 24) becomes (2, 2, 8, 22): two pixels off top and bottom,
  // two in from the left, six wide. The vertical case swaps the axes, so (0, 0, 24, 100) becomes
  // (2, 2, 22, 8).
  if (bHorz) {
    rect.DeflateRect(0, 2);
    rect.OffsetRect(2, 0);
    rect.right = rect.left + 6;
  } else {
    rect.DeflateRect(2, 0);
    rect.OffsetRect(0, 2);
    rect.bottom = rect.top + 6;
  }
  return rect;
}

}  // namespace

// The order of the tests decides the look. Glass comes first, so a status bar on glass is filled
// black and not with its theme part.
void CDovoWinXPVisualManager::OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                  BOOL bNCArea) {
  if (pBar != nullptr && pBar->IsOnGlass()) {
    // Composition shows black as glass.
    FillClassicSolid(pDC, rectClient, RGB(0, 0, 0));
    return;
  }
  // Without a status bar theme these bars are not finished here: they go on through the tests
  // below and can end up with the rebar fill.
  if ((Is<CDovoStatusBar>(pBar) || Is<CDovoRibbonStatusBar>(pBar)) && m_hThemeStatusBar != nullptr) {
    DrawThemePart(m_hThemeStatusBar, pDC, 0, 0, rectClient);
    return;
  }
  // A null bar gets past the tests above and is caught here, so the code below can rely on pBar.
  if (pBar == nullptr || m_pfDrawThemeBackground == nullptr || m_hThemeRebar == nullptr ||
      KeepsOfficeXPBackground(pBar)) {
    CDovoVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    return;
  }
  if (FillThemedPopupMenuBar(pDC, pBar, rectClient)) return;
  FillRebarBackground(pDC, pBar, rectClient);
}

// The system owns this brush and FromHandle only wraps it, so it must not be deleted here.
void CDovoWinXPVisualManager::OnFillPopupMenuBackground(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_MENU)));
}

// The result tells whether the bar is a popup menu, not whether a theme part was drawn. Returning
// FALSE for a popup would let OnFillBarBackground paint the rebar over it.
BOOL CDovoWinXPVisualManager::FillThemedPopupMenuBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rectClient) {
  auto* menuBar = dynamic_cast<CDovoPopupMenuBar*>(pBar);
  if (menuBar == nullptr) return FALSE;
  if (menuBar->m_bPaletteMode) {
    pDC->FillRect(rectClient, &m_brMenuLight);
  } else {
    OnFillPopupMenuBackground(pDC, rectClient);
  }
  // The plain fill above is then the whole background.
  if (m_hThemeMenu == nullptr || menuBar->m_bNoGutter) return TRUE;
  // With a client rect of (0, 0, 200, 300) and a gutter width of 24, the gutter is (0, 0, 24, 300)
  // beside a side band, and (0, 1, 26, 299) without one.
  CRect gutter(rectClient.left, rectClient.top, rectClient.left + menuBar->GetGutterWidth(), rectClient.bottom);
  if (!menuBar->m_bSideBand) {
    gutter.DeflateRect(0, 1);
    gutter.right += 2;
  }
  DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPGUTTER, 0, gutter);
  return TRUE;
}

// The frame draws its own borders.
void CDovoWinXPVisualManager::OnDrawBarBorder(CDC* pDC, CDovoBaseControlBar* pBar, CRect& rect) {
  CDovoVisualManager::OnDrawBarBorder(pDC, pBar, rect);
}

void CDovoWinXPVisualManager::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) {
  if (m_hThemeRebar == nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr) {
    CDovoVisualManagerXP::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
    return;
  }
  // The flipped flag serves the part, the band and the title alike: a docking bar called with
  // bHorz TRUE gets RP_GRIPPERVERT in a band six pixels high.
  auto* dockingBar = dynamic_cast<CDovoDockingControlBar*>(pBar);
  // A docking bar's caption runs across the bar.
  if (dockingBar != nullptr) bHorz = !bHorz;
  // The device context belongs to the caller, so both colours are put back at the end, after the
  // title has been drawn too.
  const COLORREF previousText = pDC->SetTextColor(dovoGlobalData.m_colorShadow);
  const COLORREF previousBack = pDC->SetBkColor(dovoGlobalData.m_colorFace);
  DrawThemePart(m_hThemeRebar, pDC, bHorz ? RP_GRIPPER : RP_GRIPPERVERT, 0, GripperBand(rectGripper, bHorz));
  if (dockingBar != nullptr) {
    DrawDockingBarTitle(pDC, rectGripper, bHorz, *dockingBar, dovoGlobalData.m_colorBtnText);
  }
  pDC->SetBkColor(previousBack);
  pDC->SetTextColor(previousText);
}

void CDovoWinXPVisualManager::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  if (m_hThemeToolBar == nullptr || IsClassicDialogBar(pBar)) {
    CDovoVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
    return;
  }
  auto* menuBar = dynamic_cast<CDovoPopupMenuBar*>(pBar);
  // A popup menu still gets toolbar separators when the menu theme is absent or when it is a
  // ribbon popup laid out like a toolbar.
  if (menuBar != nullptr && m_hThemeMenu != nullptr && !HasToolbarSeparators(menuBar)) {
    DrawMenuSeparator(pDC, menuBar, rect);
    return;
  }
  DrawToolbarSeparator(pDC, pBar, rect, bIsHoriz);
}

// The line's width depends on the kind of popup. The main panel keeps the rect it was given,
// another ribbon panel only moves the left edge past the gutter, and a plain popup also runs to
// the right edge of the client area. With a client width of 200 and a gutter of 24, a plain
// popup's line runs from 24 to 200.
void CDovoWinXPVisualManager::DrawMenuSeparator(CDC* pDC, CDovoPopupMenuBar* pMenuBar, CRect rect) {
  auto* panelBar = dynamic_cast<CDovoRibbonPanelMenuBar*>(pMenuBar);
  if (panelBar == nullptr || !panelBar->IsMainPanel()) {
    CRect client;
    pMenuBar->GetClientRect(client);
    if (!pMenuBar->m_bNoGutter) rect.left = client.left + pMenuBar->GetGutterWidth();
    if (panelBar == nullptr) rect.right = client.right;
  }
  // The part gets a band six pixels high around the middle, whatever the item's height: top 10 and
  // bottom 20 give 12 to 18.
  const int centre = rect.CenterPoint().y;
  rect.top = centre - 3;
  rect.bottom = centre + 3;
  DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPSEPARATOR, 0, rect);
}

void CDovoWinXPVisualManager::DrawToolbarSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  // On a ribbon status bar the separator spans the bar's full client height instead of the
  // element's.
  if (auto* ribbonStatusBar = dynamic_cast<CDovoRibbonStatusBar*>(pBar)) {
    CRect client;
    ribbonStatusBar->GetClientRect(client);
    rect.top = client.top;
    rect.bottom = client.bottom;
  }
  // Gives a one-pixel rect a second column, so 50 to 51 becomes 50 to 52; wider rects stay as they
  // are.
  if (bIsHoriz && rect.Width() < 2) ++rect.right;
  DrawThemePart(m_hThemeToolBar, pDC, bIsHoriz ? TP_SEPARATOR : TP_SEPARATORVERT, 0, rect);
}

void CDovoWinXPVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* pBar, CRect rectPane, UINT uiID,
                                                        UINT nStyle) {
  if (m_hThemeStatusBar == nullptr) {
    CDovoVisualManagerXP::OnDrawStatusBarPaneBorder(pDC, pBar, rectPane, uiID, nStyle);
    return;
  }
  // A pane without borders gets no drawing here and shows the bar's background.
  if ((nStyle & SBPS_NOBORDERS) == 0) DrawThemePart(m_hThemeStatusBar, pDC, SP_PANE, 0, rectPane);
}

void CDovoWinXPVisualManager::OnDrawStatusBarProgress(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectProgress,
                                                      long nProgressTotal, long nProgressCurr, COLORREF clrBar,
                                                      COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                                      BOOL bProgressText) {
  DrawThemedStatusBarProgress(pDC, pStatusBar, rectProgress, nProgressTotal, nProgressCurr, clrBar, clrProgressBarDest,
                              clrProgressText, bProgressText);
}

void CDovoWinXPVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) {
  // The status bar's own gripper is preferred, then the scroll bar's size box, and the base
  // drawing comes last, when neither theme is open.
  if (m_hThemeStatusBar != nullptr) {
    DrawThemePart(m_hThemeStatusBar, pDC, SP_GRIPPER, 0, rectSizeBox);
  } else if (m_hThemeScrollBar != nullptr) {
    // A right-to-left window has its grip in the left corner.
    const int state = dovoGlobalData.m_layoutRTL != 0 ? SZB_LEFTALIGN : SZB_RIGHTALIGN;
    DrawThemePart(m_hThemeScrollBar, pDC, SBP_SIZEBOX, state, rectSizeBox);
  } else {
    CDovoVisualManager::OnDrawStatusBarSizeBox(pDC, pStatusBar, rectSizeBox);
  }
}
