/*
 * Paints the parts of a tab window: the strip behind the tabs, the tab bodies, the content area,
 * the strip's buttons and the frame colours. The window's style flags and IsFallback() decide
 * whether a method paints by itself or passes the call to a base class. Gradient colours swap ends
 * between tabs at the top and tabs at the bottom, so both mirror each other. OnDrawTab builds one
 * slanted outline and uses it twice, first as the clip for the body and then as the edge.
 * OnEraseTabsButton calls OnEraseTabsArea again, so a button blends into the strip behind it.
 */
#include <algorithm>
#include <climits>

#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

// All bits set, which RGB() cannot produce because it leaves the top byte zero, so this never
// collides with a real colour.
constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
// The tab windows' class-wide text margin.
constexpr int kTabTextMargin = 4;
// How far a slanted tab must show beside the tab area's ends to be drawn.
constexpr int kVisibleMargin = 10;
// SlantedOutline takes an array of exactly this size and writes each element by index, so both
// must change together.
constexpr int kPointCount = 5;

BOOL IsTop(const CDovoTabWnd& tabs) { return tabs.GetLocation() == CDovoTabWnd::LOCATION_TOP; }

// Tab windows the 2003 look paints as its own, rather than in the plain or the flat way.
BOOL IsStripOrColorBar(const CDovoTabWnd& tabs) { return tabs.IsPropertySheetTab() || tabs.IsStyle8(); }

void FillSolid(CDC* pDC, const CRect& rect, COLORREF colour) {
  CBrush brush(colour);
  pDC->FillRect(rect, &brush);
}

// The DC paints only the tab window's client area, so everything left of
// the tab area's start stands for the client area there.
void ExcludeLeftOfArea(CDC* pDC, const CRect& area) {
  // The right edge of an excluded rectangle is itself not excluded: with area.left at 10, columns
  // up to 8 are shut out and column 9 can still be painted.
  pDC->ExcludeClipRect(SHRT_MIN, SHRT_MIN, area.left - 1, SHRT_MAX);
}

// The slanted outline, cut at the area's right end and mirrored for tabs at the bottom.
BOOL SlantedOutline(const CRect& tab, const CRect& area, BOOL top, CPoint (&points)[kPointCount]) {
  const int height = tab.Height();
  // The slant runs as far right as the tab is high. A top tab of (100, 0, 160, 20) gives (100,20),
  // (120,0), (158,0), (160,2), (160,20).
  points[0] = {tab.left, tab.bottom};
  points[1] = {tab.left + height, tab.top};
  points[2] = {tab.right - 2, tab.top};
  points[3] = {tab.right, tab.top + 2};
  points[4] = {tab.right, tab.bottom};
  BOOL cut = FALSE;
  for (CPoint& point : points) {
    // Points past the area are pulled back onto its right end. With the area ending at 150, the
    // three right-hand points of the tab above all land on x 150, and the result tells the caller
    // to close that side.
    if (point.x > area.right) {
      point.x = area.right;
      cut = TRUE;
    }
    // Reflects y about the tab's middle, so the top row becomes the bottom one and the slant
    // starts at the upper edge.
    if (!top) point.y = tab.bottom - point.y + tab.top;
  }
  return cut;
}

// The tab's body: the second colour above the middle, a short blend, the first colour below.
void FillSlantedTab(CDC* pDC, CRect rect, BOOL top, COLORREF first, COLORREF second) {
  // OnDrawTab has already moved bottom tabs up by one, so this starts the fill at the tab's
  // original top row.
  if (!top) rect.top++;
  // For rows 0 to 20 the middle is 10: rows 0 to 8 take the second colour, 9 to 11 the blend and
  // 12 to 19 the first.
  const int middle = (rect.top + rect.bottom) / 2;
  FillSolid(pDC, CRect(rect.left, rect.top, rect.right, middle - 1), second);
  CDovoDrawManager(*pDC).FillGradient(CRect(rect.left, middle - 1, rect.right, middle + 2), first, second, TRUE);
  FillSolid(pDC, CRect(rect.left, middle + 2, rect.right, rect.bottom), first);
}

void DrawLine(CDC* pDC, COLORREF colour, CPoint from, std::initializer_list<CPoint> to) {
  CPen pen(PS_SOLID, 1, colour);
  // The old pen goes back before the local one is destroyed, because GDI does not delete a pen
  // that is still selected. LineTo leaves its end point unpainted.
  CPen* previous = pDC->SelectObject(&pen);
  pDC->MoveTo(from);
  for (const CPoint& point : to) pDC->LineTo(point);
  pDC->SelectObject(previous);
}

}  // namespace

void CDovoVisualManager2003::OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  // Property sheet and style 8 tabs skip the fallback and flat tests, so here they get a plain or
  // dialog background in either mode.
  if (!IsStripOrColorBar(*pTabWnd)) {
    if (IsFallback() || pTabWnd->IsFlatTab()) {
      CDovoVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
      return;
    }
    const COLORREF dark = m_clrToolBarGradientDark;
    const COLORREF light = m_clrToolBarGradientLight;
    CDovoDrawManager(*pDC).FillGradient(rect, IsTop(*pTabWnd) ? light : dark, IsTop(*pTabWnd) ? dark : light, TRUE);
    return;
  }
  if (pTabWnd->IsVisualManagerStyle()) {
    OnFillDialog(pDC, pTabWnd->GetParent(), rect);
    return;
  }
  const BOOL barFace = pTabWnd->IsStyle8() && pTabWnd->IsStyle8BarColors();
  pDC->FillRect(rect, barFace ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace);
}

void CDovoVisualManager2003::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) {
  // Only style 4 without style 6 or 8 gets the slanted shape.
  if (!pTabWnd->IsStyle4() || pTabWnd->IsStyle6() || pTabWnd->IsStyle8() || IsFallback()) {
    CDovoVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    return;
  }
  CRect area;
  pTabWnd->GetTabsRect(area);
  const int height = rectTab.Height();
  // The first and the active tab show their whole slant, so they need less room. With the area
  // ending at 200 and a height of 20, a tab starting at 175 is skipped (175 + 10 + 20), but drawn
  // if it is active (175 + 10).
  const BOOL leading = iTab == 0 || bIsActive;
  if (rectTab.left + kVisibleMargin + (leading ? 0 : height) > area.right ||
      area.left >= rectTab.right - kVisibleMargin)
    return;

  COLORREF colour = pTabWnd->GetTabBkColor(iTab);
  // An active tab always ends up with a colour, which the join below needs. An inactive one may
  // keep none and then takes the toolbar gradient.
  if (bIsActive && colour == kNoColour) {
    colour = GetTabsAreaOption(pTabWnd);
    if (colour == kNoColour) colour = dovoGlobalData.m_colorWindow;
  }
  const BOOL top = IsTop(*pTabWnd);
  if (!top) rectTab.OffsetRect(0, -1);

  // The matching RestoreDC at the end undoes the clipping and the text colour, so no return may be
  // added in between.
  const int saved = pDC->SaveDC();
  CPoint points[kPointCount];
  const BOOL cut = SlantedOutline(rectTab, area, top, points);
  ClipToPolygon(pDC, points, kPointCount, WINDING, RGN_COPY);
  ExcludeLeftOfArea(pDC, area);

  // Highlighting changes only the body. The join to the content keeps the tab's own colour.
  const COLORREF base = pTabWnd->GetHighlightedTab() == iTab ? m_clrHighlightMenuItem : colour;
  COLORREF first = m_clrToolBarGradientDark;
  COLORREF second = m_clrToolBarGradientLight;
  if (base != kNoColour) {
    // Without gradients both halves get the same colour, the base scaled by 1.1, so the blend in
    // the middle disappears.
    first = m_bTabGradient ? base : CDovoDrawManager::ScaleColorChannels(base, 1.1, 1.1, 1.1);
    second = m_bTabGradient ? CDovoDrawManager::ScaleColorChannels(base, 1.22, 1.22, 1.22) : first;
  }
  FillSlantedTab(pDC, rectTab, top, first, second);
  // This drops the whole clip, including the part left of the area, which is why that exclusion is
  // made again.
  pDC->SelectClipRgn(nullptr);
  ExcludeLeftOfArea(pDC, area);

  // Keeps the slanted edge from crossing the tab on the left.
  if (!leading && iTab != pTabWnd->GetFirstVisibleTab()) {
    // Hides the lower part of the slant. For a tab at 100 with a height of 20, nothing left of 110
    // is painted.
    pDC->ExcludeClipRect(area.left, top ? area.top : area.top - 2, rectTab.left - kVisibleMargin + height,
                         top ? area.bottom + 1 : area.bottom);
  }

  const COLORREF edge = IsDarkTheme() ? dovoGlobalData.m_colorBarHighlight : dovoGlobalData.m_colorBarDarkShadow;
  CPen pen(PS_SOLID, 1, edge);
  CPen* previousPen = pDC->SelectObject(&pen);
  // Polygon fills with the current brush, so the null brush keeps the body painted above.
  CBrush* previousBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
  pDC->Polygon(points, kPointCount);
  pDC->SelectObject(previousBrush);
  pDC->SelectObject(previousPen);
  if (cut) DrawLine(pDC, edge, {area.right, rectTab.top}, {{area.right, rectTab.bottom}});
  pDC->ExcludeClipRect(rectTab.right, area.top, area.right, area.bottom);

  if (m_bTabGradient && top) {
    const COLORREF inner = IsDarkTheme() ? dovoGlobalData.m_colorBarDarkShadow : dovoGlobalData.m_colorBarHighlight;
    DrawLine(pDC, inner, {rectTab.left + 1, rectTab.bottom},
             {{rectTab.left + height, rectTab.top + 1}, {rectTab.right - 1, rectTab.top + 1}});
  }

  // The active tab opens into the content below or above it.
  if (bIsActive) {
    // The strip is one row high and lies on the outline's base line, which it paints over. For a
    // bottom tab with top 49 it starts at 48 and the offset below moves it to 49.
    CRect join(rectTab.left + 2, top ? rectTab.bottom : rectTab.top - 1, std::min<LONG>(rectTab.right + 1, area.right),
               0);
    join.bottom = join.top + 1;
    if (!top) join.OffsetRect(-1, 1);
    FillSolid(pDC, join, colour);
  }

  CRect content = rectTab;
  // The text starts beyond the slant.
  content.left += height + (top ? 0 : kTabTextMargin);
  if (top) content.right -= kTabTextMargin;
  content.right = std::min<LONG>(content.right, area.right - 2);
  const COLORREF text = pTabWnd->GetTabTextColor(iTab);
  if (text != kNoColour) pDC->SetTextColor(text);
  OnDrawTabContent(pDC, content, iTab, bIsActive, pTabWnd, kNoColour);
  pDC->RestoreDC(saved);
}

void CDovoVisualManager2003::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                       CDovoTabWnd* pTabWnd) {
  if (pTabWnd->IsFlatTab() || IsFallback() || IsStripOrColorBar(*pTabWnd)) {
    CDovoVisualManagerXP::OnFillTab(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
    return;
  }
  COLORREF colour = CDovoDrawManager::ScaleColorPercent(m_clrBarGradientDark, 105);
  const COLORREF own = pTabWnd->GetTabBkColor(iTab);
  if (own == kNoColour) {
    // With no own colour there are three outcomes: an inactive tab may be left unpainted, an
    // active one among filled tabs gets the window brush, and the rest go on to the shading.
    const BOOL fillsEveryTab = m_bAlwaysFillTab || pTabWnd->IsStyle5() || pTabWnd->IsStyle6();
    if (!fillsEveryTab && !bIsActive) return;
    if (fillsEveryTab && bIsActive) {
      pDC->FillRect(rectFill, &dovoGlobalData.m_brushWindow);
      return;
    }
  } else {
    colour = own;
    // A window-coloured active tab stays unshaded, so it matches a window-coloured content area.
    if (own == dovoGlobalData.m_colorWindow && bIsActive) {
      pDC->FillRect(rectFill, &dovoGlobalData.m_brushWindow);
      return;
    }
  }
  if (!m_bTabGradient) {
    FillSolid(pDC, rectFill, CDovoDrawManager::ScaleColorPercent(colour, 110));
    return;
  }
  const COLORREF light = CDovoDrawManager::ScaleColorPercent(colour, 120);
  const BOOL top = IsTop(*pTabWnd);
  CDovoDrawManager(*pDC).FillGradient(rectFill, top ? colour : light, top ? light : colour, TRUE);
}

BOOL CDovoVisualManager2003::OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  if (pTabWnd->IsFlatTab() || IsFallback() || pTabWnd->IsPropertySheetTab()) {
    return CDovoVisualManager::OnEraseTabContentArea(pDC, rect, pTabWnd);
  }
  const COLORREF active = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
  // The window colour is also what OnDrawTab falls back to for an active tab without a colour.
  if (active == kNoColour && (pTabWnd->IsStyle4() || pTabWnd->IsStyle5())) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
    return TRUE;
  }
  const COLORREF base = active == kNoColour ? m_clrBarGradientDark : active;
  const COLORREF light = CDovoDrawManager::ScaleColorPercent(base, 130);
  const BOOL top = IsTop(*pTabWnd);
  CDovoDrawManager(*pDC).FillGradientAngle(rect, top ? base : light, top ? light : base, 45);
  return TRUE;
}

void CDovoVisualManager2003::OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) {
  // The null test must stay first, since the others use the pointer. Null also reaches the block
  // below, which tests it again.
  if (pTabWnd == nullptr || pTabWnd->IsFlatTab() || IsFallback() || pTabWnd->IsPropertySheetTab()) {
    if (pTabWnd != nullptr && pTabWnd->IsPropertySheetTab() && pTabWnd->IsVisualManagerStyle()) {
      OnFillDialog(pDC, pTabWnd->GetParent(), rect);
    } else {
      CDovoVisualManagerXP::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
    }
    return;
  }
  if ((pTabWnd->IsStyle4() || pTabWnd->IsStyle5()) && pButton->IsHighlighted()) {
    const BOOL pushed = pButton->IsPushed();
    CDovoDrawManager(*pDC).FillGradient(rect, pushed ? m_clrHighlightDnGradientDark : m_clrHighlightGradientDark,
                                        pushed ? m_clrHighlightDnGradientLight : m_clrHighlightGradientLight, TRUE);
    return;
  }
  // The button shows the tab area's background as if it were not there.
  CRect area = rect;
  // Without both windows the area stays the button's own rectangle. Otherwise it becomes the full
  // strip, client edge to client edge.
  if (pTabWnd->GetSafeHwnd() != nullptr && pButton->GetSafeHwnd() != nullptr) {
    CRect tabs;
    pTabWnd->GetTabsRect(tabs);
    pTabWnd->GetClientRect(area);
    if (IsTop(*pTabWnd)) {
      area.bottom = tabs.bottom;
    } else {
      area.top = tabs.top;
    }
    // In the button's coordinates the strip usually starts at a negative x, so its gradient lines
    // up with the one around the button.
    pTabWnd->MapWindowPoints(pButton, area);
  }
  const int saved = pDC->SaveDC();
  // The strip is larger than the button, so the fill has to be held to the button's rectangle.
  pDC->IntersectClipRect(rect);
  OnEraseTabsArea(pDC, area, pTabWnd);
  pDC->RestoreDC(saved);
}

void CDovoVisualManager2003::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT /*uiState*/,
                                                    CDovoTabWnd* /*pTabWnd*/) {
  if (pButton->IsPushed() || pButton->IsHighlighted()) DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}

void CDovoVisualManager2003::GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                               COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                               COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
  // The base sets all outputs first. The early return leaves them so, and the two brushes are not
  // replaced further down either.
  CDovoVisualManager::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                        pbrFace, pbrBlack);
  if (pTabWnd->IsStyle4() || IsFallback() || pTabWnd->IsPropertySheetTab() || !m_bIsStandardWinXPTheme) return;
  const CDovoGlobalData& g = dovoGlobalData;
  if (pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab()) == kNoColour) clrFace = g.m_colorWindow;
  clrDark = g.m_colorBarShadow;
  clrBlack = g.m_colorBarDarkShadow;
  clrHighlight = pTabWnd->IsStyle5() ? g.m_colorBarShadow : g.m_colorBarLight;
  clrDarkShadow = g.m_colorBarShadow;
  clrLight = g.m_colorBarFace;
}
