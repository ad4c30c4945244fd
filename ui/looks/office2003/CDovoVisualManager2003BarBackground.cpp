/*
 * Paints the background behind the bars. OnFillBarBackground tries the special cases in turn
 * (glass or rebar, fallback, themed status bar, caption bar, popup menu), and what is left gets a
 * gradient. GetBarGradient chooses its colours and direction for both the plain fill and the
 * rounded toolbar frame, so the two match. Spanned gradients run wider than the bar and are
 * clipped to it, which gives neighbouring bars the same slope. The frame fill calls back into
 * OnFillBarBackground to paint the parent behind the toolbar's corners.
 */
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/bars/CDovoDropDownToolBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/pickers/CDovoToolBox.h"
#include "ui/bars/CDovoToolBoxPage.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/WindowKind.h"
#include "ui/looks/core/ReferenceFrame.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

BOOL IsPlainToolBar(CDovoBaseControlBar* pBar) { return Is<CDovoToolBar>(pBar) && !Is<CDovoMenuBar>(pBar); }

BOOL IsToolBox(CDovoBaseControlBar* pBar) {
  return Is<CDovoToolBoxPage>(pBar) || Is<CDovoToolBox>(pBar) || Is<CDovoToolBoxEx>(pBar);
}

// A docked toolbar gets the rounded non-client frame.
BOOL HasRoundedFrame(CDovoBaseControlBar* pBar) {
  auto* toolBar = dynamic_cast<CDovoToolBar*>(pBar);
  return toolBar != nullptr && !Is<CDovoMenuBar>(pBar) && !toolBar->IsFloating() &&
         toolBar->GetParentDockBar() != nullptr;
}

// The span of the bars' long gradient: wide enough for any bar, so that the
// slope does not depend on the bar's width.
int GradientSpan() { return dovoGlobalData.m_virtualScreen.Width() + 10; }

}  // namespace

void CDovoVisualManager2003::OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNCArea) {
  if (pBar == nullptr) {
    CDovoVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, FALSE);
    return;
  }
  // This test comes before the fallback test, so glass and rebars are handled here even in high
  // contrast or at low colour depth.
  if (FillGlassOrRebarBackground(pDC, pBar, rectClient)) return;
  if (IsFallback() || IsClassicDialogBar(pBar) || Is<CDovoColorBar>(pBar) || Is<CDovoCalculator>(pBar) ||
      Is<CDovoCalendarBar>(pBar)) {
    CDovoVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, FALSE);
    return;
  }
  // Each helper returns FALSE before painting anything if the bar is not its kind, so the chain
  // stops at the first one that paints. A status bar without an open theme falls through to the
  // gradient below.
  if (FillThemedStatusBar(pDC, pBar, rectClient) || FillCaptionBar(pDC, pBar, rectClient) ||
      FillPopupMenuBar(pDC, pBar, rectClient, rectClip)) {
    return;
  }
  // A drop-down toolbar takes the plain gradient even for its non-client area.
  if (Is<CDovoDropDownToolBar>(pBar)) bNCArea = FALSE;
  if (bNCArea && HasRoundedFrame(pBar)) {
    FillRoundedToolBarFrame(pDC, static_cast<CDovoToolBar*>(pBar), rectClient);
    DrawToolBarFrameEnd(pDC, static_cast<CDovoToolBar*>(pBar), rectClient);
  } else {
    FillBarGradient(pDC, pBar, rectClient);
  }
}

BOOL CDovoVisualManager2003::FillThemedStatusBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rect) {
  // m_bThemedStatusBar governs the ordinary status bar only; a ribbon status bar uses the theme
  // whenever its handle is open.
  const BOOL themed = (Is<CDovoStatusBar>(pBar) && m_bThemedStatusBar) || Is<CDovoRibbonStatusBar>(pBar);
  if (!themed || m_hThemeStatusBar == nullptr) return FALSE;
  DrawThemePart(m_hThemeStatusBar, pDC, 0, 0, rect);
  return TRUE;
}

BOOL CDovoVisualManager2003::FillCaptionBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rect) {
  auto* captionBar = dynamic_cast<CDovoCaptionBar*>(pBar);
  if (captionBar == nullptr) return FALSE;
  CDovoDrawManager dm(*pDC);
  // A colour of -1 means the bar has none of its own and takes the look's caption colours. Message
  // bar mode is tested first, so there an own colour is ignored.
  const COLORREF own = captionBar->m_clrBarBackground;
  if (captionBar->IsMessageBarMode()) {
    dm.FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, FALSE);
  } else if (own == static_cast<COLORREF>(-1)) {
    dm.FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
  } else {
    dm.FillGradient(rect, own, CDovoDrawManager::ScaleColorPercent(own, 150), TRUE);
  }
  return TRUE;
}

BOOL CDovoVisualManager2003::FillPopupMenuBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rectClient,
                                              CRect rectClip) {
  auto* menuBar = dynamic_cast<CDovoPopupMenuBar*>(pBar);
  if (menuBar == nullptr) return FALSE;
  // An empty clip rectangle stands for the whole client area. The gutter below is always measured
  // from rectClient, so a partial repaint does not shift its gradient.
  if (rectClip.IsRectEmpty()) rectClip = rectClient;
  pDC->FillRect(rectClip, &m_brMenuLight);
  if (menuBar->m_bNoGutter) return TRUE;
  CRect gutter(rectClient.left, rectClient.top, rectClient.left + menuBar->GetGutterWidth(), rectClient.bottom);
  if (!menuBar->m_bSideBand) gutter.DeflateRect(0, 1);
  CDovoDrawManager(*pDC).FillGradient(gutter, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE, 35);
  return TRUE;
}

// Toolbars are shaded bar by bar; every other bar takes one long gradient
// from its left edge.
CDovoVisualManager2003::BarGradient CDovoVisualManager2003::GetBarGradient(CDovoBaseControlBar* pBar) const {
  // The gradient runs across the bar's short side: top to bottom on a horizontal toolbar, left to
  // right on a vertical one.
  const BOOL horizontal = (pBar->m_dwBarStyle & CBRS_ORIENT_HORZ) != 0;
  if (IsPlainToolBar(pBar)) {
    if (horizontal) return {m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE, 25, FALSE};
    return {m_clrToolBarGradientVertLight, m_clrToolBarGradientVertDark, FALSE, 25, FALSE};
  }
  if (IsToolBox(pBar)) return {m_clrBarGradientLight, m_clrBarGradientDark, FALSE, 0, FALSE};
  return {m_clrBarGradientDark, m_clrBarGradientLight, FALSE, 0, TRUE};
}

void CDovoVisualManager2003::FillBarGradient(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rectClient) {
  const BarGradient gradient = GetBarGradient(pBar);
  CRect rect = rectClient;
  // With a virtual screen 1920 pixels wide the span is 1930, so a bar of 300 pixels shows only the
  // first 300 of it.
  if (gradient.spanned) rect.right = rect.left + GradientSpan();
  auto* toolBar = dynamic_cast<CDovoToolBar*>(pBar);
  // A docked toolbar's gradient is laid out over its non-client borders too, so the client area
  // shows the inner part of the same shading that the frame gets. The toolBar pointer is non-null
  // here because IsPlainToolBar is tested first.
  if (IsPlainToolBar(pBar) && !toolBar->IsFloating() && toolBar->GetParentDockBar() != nullptr &&
      toolBar->GetSafeHwnd() != nullptr) {
    const CRect borders = toolBar->GetNonClientBorders();
    rect.InflateRect(borders.left, borders.top, borders.right, borders.bottom);
  }
  // With equal colours the fill is solid and its starting point makes no difference, so the frame
  // lookup is skipped.
  if (pBar->GetCurrentAlignment() == CBRS_ALIGN_RIGHT && gradient.start != gradient.finish &&
      (Is<CDovoDockBar>(pBar) || Is<CDovoAutoHideToolBar>(pBar))) {
    AlignOnFrameGradient(pBar, rect);
  }
  // The long span runs past the bar: keep it inside.
  const int saved = pDC->SaveDC();
  if (gradient.spanned) pDC->IntersectClipRect(rectClient);
  CDovoDrawManager(*pDC).FillGradient(rect, gradient.start, gradient.finish, gradient.vertical, gradient.flat);
  pDC->RestoreDC(saved);
}

// A bar on the frame's right edge continues the frame's gradient from its
// client left edge.
void CDovoVisualManager2003::AlignOnFrameGradient(CDovoBaseControlBar* pBar, CRect& rect) {
  CWnd* frame = ReferenceFrame(*pBar);
  // Without a frame or a window the rectangle stays as it is, and the gradient starts at the bar's
  // own left edge.
  if (frame == nullptr || pBar->GetSafeHwnd() == nullptr) return;
  CRect frameClient;
  frame->GetClientRect(frameClient);
  // In the bar's coordinates the frame's left edge is usually negative. If the bar sits 1500
  // pixels into the frame, a span of 1930 runs from -1500 to 430, so the bar starts 1500 pixels
  // into the gradient instead of at its beginning.
  frame->MapWindowPoints(pBar, frameClient);
  rect.left = frameClient.left;
  rect.top = frameClient.top;
  rect.right = rect.left + GradientSpan();
}

void CDovoVisualManager2003::FillRoundedToolBarFrame(CDC* pDC, CDovoToolBar* pBar, const CRect& rectClient) {
  // The corners the rounded region cuts off show the dock bar behind.
  if (auto* parent = dynamic_cast<CDovoBaseControlBar*>(pBar->GetParent())) {
    CRect origin;
    pBar->GetWindowRect(origin);
    parent->ScreenToClient(origin);
    CRect parentClient;
    parent->GetClientRect(parentClient);
    // Shifts the origin so that the parent's coordinates fit this bar's DC: with the bar at (40,
    // 2) in its parent, parent point (40, 2) lands on the bar's top left corner. The old origin
    // must be back before the body is painted in the bar's own coordinates. Passing FALSE for the
    // non-client flag keeps the nested call from entering this method again.
    const CPoint previous = pDC->OffsetWindowOrg(origin.left, origin.top);
    OnFillBarBackground(pDC, parent, parentClient, parentClient, FALSE);
    pDC->SetWindowOrg(previous);
  }
  const BarGradient gradient = GetBarGradient(pBar);
  CDovoDrawManager dm(*pDC);
  // The body leaves out one column at each side, and the two side columns start one row lower.
  // Only the top left and top right pixels therefore keep the parent's background.
  CRect body = rectClient;
  body.DeflateRect(1, 0);
  dm.FillGradient(body, gradient.start, gradient.finish, gradient.vertical, gradient.flat);
  const CRect left(rectClient.left, rectClient.top + 1, rectClient.left + 1, rectClient.bottom);
  const CRect right(rectClient.right - 1, rectClient.top + 1, rectClient.right, rectClient.bottom);
  dm.FillGradient(left, gradient.start, gradient.finish, gradient.vertical);
  dm.FillGradient(right, gradient.start, gradient.finish, gradient.vertical);
}
