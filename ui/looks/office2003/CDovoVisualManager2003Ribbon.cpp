/*
 * Draws the ribbon's tabs, button groups, captions, separators and status bar panes, picks slider
 * colours and draws progress bars. A tab takes the longest path: first its separator, then an
 * eight-point outline that is used twice, as the clip for the gradient and as the line drawn over
 * it. Most of the colours come from the manager's fields and the global bar colours, and methods
 * that return a colour give kNoColor when they have none to offer.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoScopedPen.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/RibbonTabState.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

COLORREF Scale(COLORREF color, int percent) { return CDovoDrawManager::ScaleColorPercent(color, percent); }

// Vertical gradient: bottom colour first.
void FillUpward(CDC* pDC, const CRect& rect, COLORREF bottom, COLORREF top) {
  CDovoDrawManager(*pDC).FillGradient(rect, bottom, top, TRUE);
}

// The more opaque the separators are asked to be, the darker, down to a tenth of the shadow.
void DrawTabSeparator(CDC* pDC, const CRect& rect, int percentage) {
  if (percentage <= 0) return;
  // A percentage of 40 gives k = 80, and 100 gives 50. From 180 on k stays at 10, and at zero or
  // less no separator is drawn at all.
  const int k = std::max(100 - percentage / 2, 10);
  const COLORREF bottom = Scale(dovoGlobalData.m_colorBarShadow, k);
  FillUpward(pDC, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), bottom, Scale(bottom, 120));
}

// The eight corners of a tab with cut top corners, from bottom left to bottom right.
void TabOutline(const CRect& r, POINT (&points)[8]) {
  // For the rectangle (0, 0, 40, 20) the points are (0, 20), (1, 19), (1, 2), (3, 0), (37, 0),
  // (39, 2), (39, 19) and (40, 20). The sides stand one pixel in, and only the two feet reach the
  // full width.
  points[0] = {r.left, r.bottom};
  points[1] = {r.left + 1, r.bottom - 1};
  points[2] = {r.left + 1, r.top + 2};
  points[3] = {r.left + 3, r.top};
  points[4] = {r.right - 3, r.top};
  points[5] = {r.right - 1, r.top + 2};
  points[6] = {r.right - 1, r.bottom - 1};
  points[7] = {r.right, r.bottom};
}

// Each corner one pixel toward the tab's centre.
void InnerOutline(const CRect& r, const POINT (&outer)[8], POINT (&inner)[8]) {
  // In a tab of (0, 0, 40, 20) the centre is (20, 10), so the corner (3, 0) moves to (4, 1) and
  // (37, 0) to (36, 1).
  const CPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  for (int i = 0; i < 8; ++i) {
    inner[i].x = outer[i].x < centre.x ? outer[i].x + 1 : outer[i].x - 1;
    inner[i].y = outer[i].y < centre.y ? outer[i].y + 1 : outer[i].y - 1;
  }
}

void DrawOutline(CDC* pDC, const POINT (&points)[8], COLORREF colour) {
  CDovoScopedPen pen(*pDC, colour);
  // Polyline does not join the last point to the first, so the bottom of the tab stays open.
  pDC->Polyline(points, 8);
}

}  // namespace

COLORREF CDovoVisualManager2003::OnDrawRibbonCategoryTab(CDC* pDC, CDovoRibbonTab* pTab, BOOL bIsActive) {
  if (IsFallback()) return CDovoVisualManagerXP::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
  const RibbonTabState state(*pTab, bIsActive);
  CRect rect = state.rect;
  // The separator comes before the early return, so idle tabs get it too, and it uses the full
  // width before the tab is narrowed.
  if (state.bar != nullptr) DrawTabSeparator(pDC, rect, state.bar->GetTabSeparatorPercentage());
  if (!state.active && !state.hot) return dovoGlobalData.m_colorBarText;

  // Two pixels less on the right keep the outline off the separator, which fills the last column.
  rect.right -= 2;
  POINT outline[8];
  TabOutline(rect, outline);
  // The fill has to come before the outline, which would otherwise be partly painted over.
  FillRibbonTab(pDC, *pTab, rect, outline, state.active, state.hot);
  DrawOutline(pDC, outline, dovoGlobalData.m_colorBarShadow);
  // A second line inside the first marks an active tab under the mouse; a focused tab goes without
  // it.
  if (state.active && state.hot && !pTab->IsFocused()) {
    POINT inner[8];
    InnerOutline(rect, outline, inner);
    DrawOutline(pDC, inner, m_clrHighlightGradientDark);
  }
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager2003::FillRibbonTab(CDC* pDC, CDovoRibbonTab& tab, const CRect& rect, const POINT (&outline)[8],
                                           BOOL bActive, BOOL bHot) {
  CDovoRibbonCategory* category = tab.GetParentCategory();
  // Focus wins over the category's own colour, and a tab without a category looks up colour 0. The
  // result can be kNoColor, which means the tab has no tint.
  const COLORREF tint = tab.IsFocused() ? m_clrHighlightGradientDark
                                        : GetRibbonCategoryColor(category != nullptr ? category->GetTabColor() : 0);
  // These two stand for an active tab that is not hot: bar face at the bottom, and at the top the
  // tint or, without one, a scaled bar face. The chain below changes them for hot tabs.
  COLORREF bottom = dovoGlobalData.m_colorBarFace;
  COLORREF top = tint != kNoColor ? tint : Scale(dovoGlobalData.m_colorBarFace, 120);
  if (bHot && bActive) {
    top = m_clrHighlightGradientLight;
  } else if (bHot && tint == kNoColor) {
    bottom = m_clrHighlightGradientDark;
    top = m_clrHighlightGradientLight;
  } else if (bHot) {
    // Only tabs with a real tint get this far, since the branch above takes those with kNoColor;
    // scaling that marker would give a meaningless colour.
    bottom = tint;
    top = Scale(tint, 120);
  }
  // Saving and restoring the device context drops the clip again, so the outline the caller draws
  // next is not cut off by it.
  const int saved = pDC->SaveDC();
  ClipToPolygon(pDC, outline, 8, WINDING);
  FillUpward(pDC, rect, bottom, top);
  pDC->RestoreDC(saved);
}

COLORREF CDovoVisualManager2003::OnDrawRibbonButtonsGroup(CDC* pDC, CDovoRibbonButtonsGroup* pGroup, CRect rect) {
  if (pGroup == nullptr || dynamic_cast<CDovoRibbonQuickAccessToolbar*>(pGroup) != nullptr) return kNoColor;
  // The count is tested first because GetButton(0) needs a button to return. The first button
  // decides for the whole group: unless it is compact, no frame is drawn.
  if (pGroup->GetCount() == 0 || !pGroup->GetButton(0)->m_bCompactMode) return kNoColor;
  rect.DeflateRect(1, 1);
  CDovoScopedPen pen(*pDC, m_clrToolBarGradientDark);
  // With the null brush RoundRect draws only the frame and leaves the buttons' background as it
  // is.
  CBrush* previous = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
  pDC->RoundRect(rect, CPoint(2, 2));
  pDC->SelectObject(previous);
  return kNoColor;
}

COLORREF CDovoVisualManager2003::OnDrawRibbonContextCaption(CDC* pDC, CDovoRibbonContextCaption* pContextCaption) {
  if (IsFallback()) return CDovoVisualManagerXP::OnDrawRibbonContextCaption(pDC, pContextCaption);
  const COLORREF colour = GetRibbonCategoryColor(pContextCaption->GetColor());
  // A caption without a colour is left unpainted, and only the text colour goes back.
  if (colour == kNoColor) return dovoGlobalData.m_colorBarText;
  CRect rect = pContextCaption->GetRect();
  if (CDovoToolBarImages::IsDrawingOnGlass()) rect.DeflateRect(0, 1);
  // The context colour sits at the bottom and runs up into the bar face.
  FillUpward(pDC, rect, colour, dovoGlobalData.m_colorBarFace);
  return dovoGlobalData.m_colorBarText;
}

COLORREF CDovoVisualManager2003::OnFillRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption) {
  if (IsFallback()) return CDovoVisualManagerXP::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
  const BOOL hot = pPanel != nullptr && pPanel->IsHighlighted();
  // Under the mouse the caption keeps its base colour but scaled to 108 percent.
  CBrush brush(hot ? Scale(m_clrBarGradientDark, 108) : m_clrBarGradientDark);
  pDC->FillRect(rectCaption, &brush);
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager2003::OnDrawRibbonSeparator(CDC* pDC, CDovoRibbonSeparator* /*pSeparator*/, CRect rect) {
  // A rectangle from 10 to 16 puts the dark line at x = 13 and the light one at 14, a pixel lower,
  // which gives an etched look.
  const int x = (rect.left + rect.right) / 2;
  // Plain GDI lines carry no alpha, which glass needs, so there the lines go through the draw
  // manager instead of the pens.
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager drawing(*pDC);
    drawing.DrawLine(x, rect.top, x, rect.bottom - 1, dovoGlobalData.m_colorBarDarkShadow);
    drawing.DrawLine(x + 1, rect.top + 1, x + 1, rect.bottom, dovoGlobalData.m_colorBarLight);
    return;
  }
  CPen* previous = pDC->SelectObject(&m_penSeparator);
  // MoveTo returns the old position, which is put back at the end together with the old pen, so
  // the caller's drawing state is kept.
  const CPoint position = pDC->MoveTo(x, rect.top);
  pDC->LineTo(x, rect.bottom - 1);
  pDC->SelectObject(&m_penSeparatorLight);
  pDC->MoveTo(x + 1, rect.top + 1);
  pDC->LineTo(x + 1, rect.bottom);
  pDC->MoveTo(position);
  pDC->SelectObject(previous);
}

COLORREF CDovoVisualManager2003::OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* pBar,
                                                           CDovoRibbonStatusBarPane* pPane) {
  // The theme handle is only a condition here; nothing below draws with it.
  if (IsFallback() || m_hThemeStatusBar == nullptr) {
    return CDovoVisualManagerXP::OnDrawRibbonStatusBarPane(pDC, pBar, pPane);
  }
  // An idle pane gets no painting of its own, and neither does a null one.
  if (pPane == nullptr || !pPane->IsHighlighted()) return kNoColor;
  CRect rect = pPane->GetRect();
  rect.DeflateRect(1, 1);
  OnFillHighlightedArea(pDC, rect, pPane->IsPressed() ? &m_brHighlightDn : &m_brHighlight, nullptr);
  DrawClassicFrame(pDC, rect, m_clrHighlightBorder, m_clrHighlightBorder);
  return kNoColor;
}

COLORREF CDovoVisualManager2003::GetRibbonSliderColors(CDovoRibbonSlider* pSlider, BOOL bIsHighlighted, BOOL bIsPressed,
                                                       BOOL bIsDisabled, COLORREF& clrLine, COLORREF& clrFill) {
  if (IsFallback()) {
    return CDovoVisualManagerXP::GetRibbonSliderColors(pSlider, bIsHighlighted, bIsPressed, bIsDisabled, clrLine,
                                                       clrFill);
  }
  // Pressed counts even without the highlight, so a thumb being dragged with the mouse outside it
  // keeps its pressed fill.
  if (!bIsHighlighted && !bIsPressed) {
    clrLine = dovoGlobalData.m_colorDarkShadow;
    clrFill = dovoGlobalData.m_colorBarFace;
  } else {
    clrLine = dovoGlobalData.m_colorBarDarkShadow;
    clrFill = bIsPressed ? m_clrHighlightDnGradientLight : m_clrHighlightDnGradientDark;
  }
  // The fill goes back twice, as the result and through clrFill.
  return clrFill;
}

void CDovoVisualManager2003::OnDrawRibbonProgressBar(CDC* pDC, CDovoRibbonProgressBar* pProgress, CRect rectProgress,
                                                     CRect rectChunk, BOOL bInfiniteMode) {
  // The null test guards the calls on pProgress in the arguments. A null bar, or a false result
  // from DrawProgressBar, leads to the base drawing. A vertical bar is passed on as vertical only
  // outside QAT mode.
  if (pProgress != nullptr &&
      DrawProgressBar(pDC, rectProgress, rectChunk, bInfiniteMode, pProgress->IsVertical() && !pProgress->IsQATMode(),
                      pProgress->GetPos(), pProgress->GetRangeMin(), pProgress->GetRangeMax())) {
    return;
  }
  CDovoVisualManager::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
}
