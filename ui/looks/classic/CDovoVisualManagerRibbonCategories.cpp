/*
 * Draws ribbon category tabs, the panel below them, the scroll buttons and the coloured context
 * captions. Tabs and captions take their colour from the same index through
 * GetRibbonCategoryColor(), where -1 means no colour of their own. The panel's frame and the tab's
 * outline are both left open where they meet, so that the active tab and its panel look like one
 * surface.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoScopedPen.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/RibbonTabState.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

constexpr UINT kGlyphArrowRight = 14;
constexpr UINT kGlyphArrowLeft = 17;
constexpr UINT kContextCaptionFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr int kContextCaptionGlow = 10;

struct ContextColours {
  COLORREF plain;
  COLORREF soft;
};

// Red, orange, yellow, green, blue, indigo, violet: pure colours where the
// screen cannot show the soft ones.
constexpr ContextColours kContextColours[] = {
    {RGB(255, 0, 0), RGB(255, 160, 160)},   {RGB(255, 128, 0), RGB(239, 189, 55)},
    {RGB(255, 255, 0), RGB(253, 229, 27)},  {RGB(0, 255, 0), RGB(113, 190, 89)},
    {RGB(0, 0, 255), RGB(128, 181, 196)},   {RGB(0, 0, 128), RGB(114, 163, 224)},
    {RGB(255, 0, 255), RGB(214, 178, 209)},
};

// Lighter the more opaque the separators are asked to be, never below a tenth of the face.
void DrawTabSeparator(CDC* pDC, const CRect& rect, int percentage) {
  if (percentage <= 0) return;
  // A percentage of 50 gives half 25 and a colour at 75 percent of the face; 180 gives 90 and 10
  // percent, and anything higher stays at 10. Zero or less draws no separator.
  const int half = percentage / 2;
  const COLORREF colour =
      CDovoDrawManager::ScaleColorPercent(dovoGlobalData.m_colorBarFace, half <= 90 ? 100 - half : 10);
  CDovoScopedPen pen(*pDC, colour);
  pDC->MoveTo(rect.right - 1, rect.top);
  pDC->LineTo(rect.right - 1, rect.bottom);
}

// The eight corners of a tab with cut top corners, from bottom left to bottom right.
void RoundedTabOutline(const CRect& r, POINT (&points)[8]) {
  // For (0, 0, 40, 20) the points are (0, 20), (1, 19), (1, 2), (3, 0), (37, 0), (39, 2), (39, 19)
  // and (40, 20): the top corners are cut by two pixels and the feet spread by one.
  points[0] = {r.left, r.bottom};
  points[1] = {r.left + 1, r.bottom - 1};
  points[2] = {r.left + 1, r.top + 2};
  points[3] = {r.left + 3, r.top};
  points[4] = {r.right - 3, r.top};
  points[5] = {r.right - 1, r.top + 2};
  points[6] = {r.right - 1, r.bottom - 1};
  points[7] = {r.right, r.bottom};
}

// colour -1 leaves the face to the tab's state; outline null fills the whole rectangle.
void FillTabInside(CDC* pDC, const CRect& rect, const POINT* outline, COLORREF colour, BOOL bHot) {
  // RestoreDC() below removes the clip again; without it, the outline drawn next would be cut off
  // too.
  const int saved = pDC->SaveDC();
  if (outline != nullptr) {
    // The count must match the eight points that RoundedTabOutline() writes.
    ClipToPolygon(pDC, outline, 8, WINDING);
  }
  if (colour != static_cast<COLORREF>(-1)) {
    CBrush brush(colour);
    pDC->FillRect(rect, &brush);
  } else {
    pDC->FillRect(rect, bHot ? &dovoGlobalData.m_brushWindow : &dovoGlobalData.m_brushBarFace);
  }
  pDC->RestoreDC(saved);
}

}  // namespace

COLORREF CDovoVisualManager::GetRibbonCategoryColor(int nColorIndex) {
  // Indexes start at 1, so 3 reads entry 2, yellow. Zero and other values outside 1 to 7 mean no
  // colour.
  if (nColorIndex < 1 || nColorIndex > 7) return static_cast<COLORREF>(-1);
  const ContextColours& colours = kContextColours[nColorIndex - 1];
  return dovoGlobalData.m_bitsPerPixel <= 8 || dovoGlobalData.IsHighContrast() ? colours.plain : colours.soft;
}

void CDovoVisualManager::OnDrawRibbonCategoryTabsBackground(CDC* pDC, CDovoRibbonCategory* pCategory, CRect rect) {
  // Leaves two pixels free at the right and bottom, the same 2 that is passed to DrawShadow() at
  // the end.
  rect.right -= 2;
  rect.bottom -= 2;
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  const CRect tab = pCategory->GetTab().GetRect();
  {
    // The frame stays open where the active tab joins it.
    CDovoScopedPen pen(*pDC, dovoGlobalData.m_colorBarShadow);
    // LineTo() leaves out its end point, so for a tab from 50 to 120 the top line stops after 50
    // and resumes at 118. The rest of the frame then runs clockwise back to the start.
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(tab.left + 1, rect.top);
    pDC->MoveTo(tab.right - 2, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
  }
  CDovoDrawManager(*pDC).DrawShadow(rect, 2, 100, 75, nullptr, nullptr, m_clrPopupShadow, TRUE);
}

void CDovoVisualManager::OnDrawRibbonCategoryScroll(CDC* pDC, CDovoRibbonCategoryScroll* pScroll) {
  CRect rect = pScroll->GetRect();
  rect.bottom--;
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  if (pScroll->IsHighlighted()) CDovoDrawManager(*pDC).HighlightRect(rect);
  BOOL left = pScroll->IsLeftScroll();
  CWnd* main = AfxGetMainWnd();
  // In a right-to-left main window the arrow is swapped. Without a main window it follows the
  // scroll direction as it is.
  if (main != nullptr && (main->GetExStyle() & WS_EX_LAYOUTRTL) != 0) left = !left;
  CDovoGlyphImages::DrawCentered(pDC, left ? kGlyphArrowLeft : kGlyphArrowRight, rect);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
}

COLORREF CDovoVisualManager::OnDrawRibbonCategoryTab(CDC* pDC, CDovoRibbonTab* pTab, BOOL bIsActive) {
  const RibbonTabState state(*pTab, bIsActive);
  CRect rect = state.rect;
  // Drawn before the early return, so tabs that are neither active nor hot get their separator
  // too. It also uses the full width: the separator lies in the last column, which the narrowing
  // by two below keeps free of the outline.
  if (state.bar != nullptr) DrawTabSeparator(pDC, rect, state.bar->GetTabSeparatorPercentage());
  if (!state.active && !state.hot) return dovoGlobalData.m_colorBarText;

  rect.right -= 2;
  POINT outline[8];
  RoundedTabOutline(rect, outline);
  // Only the active tab is filled; one that is merely hot gets just the outline.
  if (state.active) {
    CDovoRibbonCategory* category = pTab->GetParentCategory();
    // A selected tab takes the highlight colour ahead of its category's. Without a category the
    // index is 0, which gives -1 and leaves the face to FillTabInside().
    const COLORREF colour = pTab->m_bIsSelected
                                ? dovoGlobalData.m_colorBarHighlight
                                : GetRibbonCategoryColor(category != nullptr ? category->GetTabColor() : 0);
    FillTabInside(pDC, rect, m_bRibbonTabsSquare ? nullptr : outline, colour, state.hot);
  }

  CDovoScopedPen pen(*pDC, dovoGlobalData.m_colorBarShadow);
  if (m_bRibbonTabsSquare) {
    const POINT square[4] = {
        {rect.left, rect.bottom}, {rect.left, rect.top - 1}, {rect.right, rect.top - 1}, {rect.right, rect.bottom}};
    // Polyline() does not close the shape, so the bottom stays open towards the panel.
    pDC->Polyline(square, 4);
  } else {
    pDC->Polyline(outline, 8);
  }
  return dovoGlobalData.m_colorBarText;
}

COLORREF CDovoVisualManager::OnDrawRibbonContextCaption(CDC* pDC, CDovoRibbonContextCaption* pContextCaption) {
  const COLORREF colour = GetRibbonCategoryColor(pContextCaption->GetColor());
  // A caption without a valid colour is left unpainted, but still gets its text colour.
  if (colour == static_cast<COLORREF>(-1)) return dovoGlobalData.m_colorBarText;
  CRect rect = pContextCaption->GetRect();
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    rect.DeflateRect(0, 1);
    CDovoDrawManager(*pDC).DrawRect(rect, colour, colour);
  } else {
    CBrush brush(colour);
    pDC->FillRect(rect, &brush);
  }
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager::OnDrawRibbonContextCaptionText(CDC* pDC, CDovoRibbonContextCaption* /*pCaption*/,
                                                        const CString& strText, CRect rect, BOOL bOnGlass,
                                                        BOOL bActive) {
  // Works on a copy, since the caller's string is const and may need upper case.
  CString text = strText;
  if (IsTopLevelMenuItemUpperCase()) text.MakeUpper();
  if (!bOnGlass) {
    pDC->DrawText(text, rect, kContextCaptionFlags);
    return;
  }
  // Without the later systems' glow an active caption needs white to stand out on glass.
  const BOOL plainWhite = bActive && !dovoGlobalData.m_isWin7Plus;
  // The plain white case passes a glow of 0 and an explicit colour; otherwise the glow is 10 and
  // -1 names no colour.
  DrawTextOnGlass(pDC, text, rect, kContextCaptionFlags, plainWhite ? 0 : kContextCaptionGlow,
                  plainWhite ? RGB(255, 255, 255) : static_cast<COLORREF>(-1));
}
