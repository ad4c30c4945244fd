/*
 * Paints bar surfaces, bar edges, status bar panes and framed areas for this look from the brushes
 * and colours the manager holds. The background fill tries its cases in a fixed order: classic
 * bars first, then glass, then rebars, and only then a brush chosen by the bar's run-time type.
 * Bars that match no case go to the CDovoVisualManager base class, which also draws the background
 * of classic dialog bars and their borders.
 */
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/WindowKind.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"

namespace {

// The bar kinds that keep the classic background.
BOOL HasClassicBackground(CDovoBaseControlBar* pBar) {
  if (Is<CDovoMenuBar>(pBar) || Is<CDovoCalculator>(pBar)) return TRUE;
  // An Outlook pane counts only while it has a background image; without one it goes through the
  // normal fill below.
  auto* pane = dynamic_cast<CDovoOutlookBarPane*>(pBar);
  return pane != nullptr && pane->HasBackgroundImage();
}

}  // namespace

void CDovoVisualManagerXP::OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                               BOOL bNCArea) {
  if (pBar == nullptr || HasClassicBackground(pBar)) {
    CDovoVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    return;
  }
  // Composition shows black as glass.
  if (pBar->IsOnGlass()) {
    // Tested before the rebar case, so a rebar on glass is black as well.
    FillClassicSolid(pDC, rectClient, RGB(0, 0, 0));
    return;
  }
  if (Is<CDovoReBar>(pBar) || Is<CDovoReBar>(pBar->GetParent())) {
    FillRebarBackground(pDC, pBar, rectClient);
    return;
  }
  // An empty clip means the whole client area; without this the FillRect calls on rectClip would
  // paint nothing.
  if (rectClip.IsRectEmpty()) rectClip = rectClient;
  if (auto* colorBar = dynamic_cast<CDovoColorBar*>(pBar)) {
    if (IsClassicDialogBar(pBar)) {
      CDovoVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    } else if (CWnd* parent = pBar->GetParent(); Is<CDialog>(parent)) {
      pDC->FillRect(rectClient, &GetDlgBackBrush(parent));
    } else {
      pDC->FillRect(rectClip, colorBar->m_bStandalone ? &m_brBarBkgnd : &m_brMenuLight);
    }
  } else if (Is<CDovoCalendarBar>(pBar)) {
    pDC->FillRect(rectClip, &m_brMenuLight);
  } else if (auto* menuBar = dynamic_cast<CDovoPopupMenuBar*>(pBar)) {
    pDC->FillRect(rectClip, &m_brMenuLight);
    if (menuBar->m_bNoGutter) return;
    // The gutter goes over the light fill. For a client of (0,0,200,100) and a gutter width of 24
    // it covers (0,0,24,100), or (0,1,24,99) once deflated for a menu without a side band.
    CRect gutter(rectClient.left, rectClient.top, rectClient.left + menuBar->GetGutterWidth(), rectClient.bottom);
    if (!menuBar->m_bSideBand) gutter.DeflateRect(0, 1);
    pDC->FillRect(gutter, &m_brBarBkgnd);
  } else if (Is<CDovoToolBar>(pBar) && !IsClassicDialogBar(pBar)) {
    pDC->FillRect(rectClip, &m_brBarBkgnd);
  } else if (Is<CDovoAutoHideDockBar>(pBar)) {
    pDC->FillRect(rectClip, &m_brTabBack);
  } else {
    CDovoVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
  }
}

void CDovoVisualManagerXP::OnDrawBarBorder(CDC* pDC, CDovoBaseControlBar* pBar, CRect& rect) {
  if (IsClassicDialogBar(pBar)) {
    CDovoVisualManager::OnDrawBarBorder(pDC, pBar, rect);
    return;
  }
  const DWORD style = pBar->m_dwBarStyle;
  if ((style & CBRS_BORDER_ANY) == 0) return;
  const COLORREF face = pBar->IsOnGlass() ? RGB(0, 0, 0) : dovoGlobalData.m_colorBarFace;
  const int width = rect.Width();
  const int height = rect.Height();
  // FillSolidRect changes the device context's background colour, so the old one is kept here and
  // put back at the end.
  const COLORREF clrBack = pDC->GetBkColor();
  if (style & CBRS_BORDER_LEFT) pDC->FillSolidRect(0, 0, 1, height - 1, face);
  if (style & CBRS_BORDER_TOP) pDC->FillSolidRect(0, 0, width - 1, 1, face);
  // The negative width makes the strip run from rect.right back one pixel, so it stays inside the
  // bar; the bottom strip does the same with its height.
  if (style & CBRS_BORDER_RIGHT) pDC->FillSolidRect(rect.right, 0, -1, height, face);
  if (style & CBRS_BORDER_BOTTOM) pDC->FillSolidRect(0, rect.bottom, width - 1, -1, face);
  // rect is the caller's own and returns as the area inside the border. It shrinks only after the
  // strips are drawn, because they are placed by the outer right and bottom.
  if (style & CBRS_BORDER_LEFT) ++rect.left;
  if (style & CBRS_BORDER_TOP) ++rect.top;
  if (style & CBRS_BORDER_RIGHT) --rect.right;
  if (style & CBRS_BORDER_BOTTOM) --rect.bottom;
  pDC->SetBkColor(clrBack);
}

void CDovoVisualManagerXP::OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* /*pBar*/, CRect rectPane, UINT /*uiID*/,
                                                     UINT nStyle) {
  // SBPS_NOBORDERS wins over SBPS_POPOUT: a pane with both gets neither highlight nor frame.
  if (nStyle & SBPS_NOBORDERS) return;
  if (nStyle & SBPS_POPOUT) CDovoDrawManager(*pDC).HighlightRect(rectPane);
  DrawOnePixelFrame(pDC, rectPane, m_clrPaneBorder);
}

void CDovoVisualManagerXP::OnDrawFramedBarArea(CDC* pDC, CObject* /*pObject*/, CRect rect) {
  pDC->FillRect(rect, &m_brBarBkgnd);
  DrawOnePixelFrame(pDC, rect, m_clrMenuBorder);
}
