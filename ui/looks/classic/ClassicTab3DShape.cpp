/*
 * Draws one tab with 3D edges, either slanted or with small cut corners, and hands back the
 * rectangle left for its label and image. DrawClassic3DTab runs the steps in a fixed order: fill,
 * outline, edges, then the strip that joins an active tab to the contents. Slanted tabs share one
 * set of outline points between the fill and the lines, so the two match. The clip is narrowed
 * along the way and saved DC states undo that, while pens are selected out before they are
 * destroyed.
 */
#include "ui/looks/classic/ClassicTab3DShape.h"

#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/ClassicTabs.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

using classic_tabs::IsSlanted;
using classic_tabs::IsTop;
using classic_tabs::kNoColour;
using classic_tabs::kTabTextMargin;

// The eight points of a slanted tab, cut at the tab area's right edge.
struct SlantedOutline {
  CPoint points[8];
  // Set when at least one point was pulled back to the area's right edge; the drawing code then
  // closes the tab there or leaves out its right side.
  BOOL clipped = FALSE;
};

// The slant is about as wide as the tab is high. For a tab from (0, 0) to (80, 20) the points run
// (0, 20) twice, (2, 20), (20, 2), (24, 0), (78, 0), (80, 2), (80, 20). With areaRight at 70 the
// last three get x 70.
SlantedOutline SlantedOutlineOf(const CRect& rectTab, int areaRight, BOOL top) {
  const int h = rectTab.Height();
  const int l = rectTab.left;
  const int r = rectTab.right;
  SlantedOutline outline{{{l, rectTab.bottom},
                          {l, rectTab.bottom},
                          {l + 2, rectTab.bottom},
                          {l + h, rectTab.top + 2},
                          {l + h + 4, rectTab.top},
                          {r - 2, rectTab.top},
                          {r, rectTab.top + 2},
                          {r, rectTab.bottom}}};
  for (CPoint& point : outline.points) {
    if (point.x > areaRight) {
      point.x = areaRight;
      outline.clipped = TRUE;
    }
    // Mirrors the shape for tabs at the bottom. With top 0 and bottom 20, y 0 becomes 19 and y 20
    // becomes -1, one row above the tab.
    if (!top) point.y = rectTab.bottom + rectTab.top - point.y - 1;
  }
  return outline;
}

// The light, shadow and dark pens of a tab's 3D edges.
struct EdgePens {
  CPen light;
  CPen shadow;
  CPen dark;

  EdgePens(const CDovoVisualManager& look, COLORREF tabColour, BOOL bIsActive) {
    const CDovoGlobalData& g = dovoGlobalData;
    COLORREF light = g.m_colorBarHighlight;
    COLORREF shadow = g.m_colorBarShadow;
    COLORREF dark = g.m_colorBarDarkShadow;
    if (look.IsDarkTheme()) {
      light = g.m_colorBarDarkShadow;
      shadow = g.m_colorBarLight;
      dark = g.m_colorBarHighlight;
    }
    const BOOL highContrast = g.m_highContrastBlack || g.m_highContrastWhite;
    // An inactive coloured tab takes its edges from its own colour, at 120, 100 and 95 percent.
    // The active tab, displays of 8 bits or fewer and high contrast keep the bar colours.
    if (!bIsActive && tabColour != kNoColour && g.m_bitsPerPixel > 8 && !highContrast) {
      light = CDovoDrawManager::ScaleColorPercent(tabColour, 120);
      shadow = tabColour;
      dark = CDovoDrawManager::ScaleColorPercent(tabColour, 95);
    }
    // The locals hide the members of the same name, so this-> is needed to reach the pens.
    this->light.CreatePen(PS_SOLID, 1, light);
    this->shadow.CreatePen(PS_SOLID, 1, shadow);
    this->dark.CreatePen(PS_SOLID, 1, dark);
  }
};

void Line(CDC* pDC, int x1, int y1, int x2, int y2) {
  pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
}

// Only slanted tabs, coloured tabs or a look that fills every tab get a fill.
void FillTab(CDovoVisualManager& look, CDC* pDC, const CRect& rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd,
             const SlantedOutline& outline, int areaRight) {
  const BOOL slanted = IsSlanted(*pTabWnd);
  const COLORREF colour = pTabWnd->GetTabBkColor(iTab);
  if (!slanted && colour == kNoColour && !look.m_bAlwaysFillTab) return;
  CBrush brush(colour == kNoColour ? dovoGlobalData.m_colorFace : colour);
  // Saved so that the polygon clip set below ends with the fill and does not cut the outline drawn
  // later.
  const int saved = pDC->SaveDC();
  CRect rectFill = rectTab;
  if (slanted) {
    ClipToPolygon(pDC, outline.points, 8, WINDING);
  } else {
    // Leaves room for the edge lines: a top tab from (0, 0) to (80, 20) is filled from (1, 1) to
    // (79, 20).
    rectFill.DeflateRect(1, 0);
    if (IsTop(*pTabWnd)) {
      rectFill.top++;
    } else {
      rectFill.bottom--;
    }
    rectFill.right = std::min<LONG>(rectFill.right, areaRight);
  }
  look.OnFillTab(pDC, rectFill, &brush, iTab, bIsActive, pTabWnd);
  pDC->RestoreDC(saved);
}

// Draws the slanted outline in the DC's pen and leaves the clip cut so that
// the edges drawn next stay off the neighbours and the area left of the tabs.
void DrawSlantedOutline(CDC* pDC, const CRect& rectTab, int iTab, BOOL bIsActive, const CDovoTabWnd& tabs,
                        const SlantedOutline& outline, const CRect& area) {
  CRect client;
  tabs.GetClientRect(client);
  // Turns the client rectangle into everything left of the tab area, which is then shut off from
  // drawing.
  client.right = area.left;
  pDC->ExcludeClipRect(client);
  if (iTab != 0 && !bIsActive && iTab != tabs.GetFirstVisibleTab()) {
    // The left neighbour's slant runs over this tab's start.
    CRect under(area.left, area.top, rectTab.left + rectTab.Height() - 10, area.bottom);
    const int reach = tabs.IsStyle5() ? 2 : 1;
    if (IsTop(tabs)) {
      under.bottom += reach;
    } else {
      under.top -= reach;
    }
    pDC->ExcludeClipRect(under);
  }
  pDC->Polyline(outline.points, 8);
  if (outline.clipped) Line(pDC, area.right, rectTab.top, area.right, rectTab.bottom);
  // Has to follow the polyline, whose right side lies on rectTab.right itself and would otherwise
  // be cut away. The clip stays in force until the caller restores the DC.
  pDC->ExcludeClipRect(rectTab.right, area.top, area.right, area.bottom);
}

void DrawSlantedEdges(CDC* pDC, EdgePens& pens, BOOL bIsActive, BOOL top, BOOL edges3D, const SlantedOutline& outline) {
  const CPoint* p = outline.points;
  pDC->SelectObject(&pens.light);
  if (!top) {
    // The line lies one pixel inside the right edge. For a tab from 0 to 20 it covers rows 17 up
    // to 0, or up to 1 on the active tab, since LineTo leaves out its end.
    if (!outline.clipped) Line(pDC, p[6].x - 1, p[6].y, p[7].x - 1, p[7].y + (bIsActive ? 1 : 0));
    return;
  }
  // The light line follows the slant one pixel to its right, then goes along the top one row below
  // the outline.
  Line(pDC, p[2].x + 1, p[2].y, p[3].x + 1, p[3].y);
  pDC->LineTo(p[3].x + 4, p[3].y);
  Line(pDC, p[4].x - 1, p[4].y + 1, p[5].x + 1, p[5].y + 1);
  // From here the right side is in shadow for an inactive tab with 3D edges that is not clipped;
  // otherwise the light pen stays selected for it.
  if (!bIsActive && !outline.clipped && edges3D) {
    pDC->SelectObject(&pens.shadow);
    Line(pDC, p[6].x - 2, p[6].y - 1, p[6].x - 1, p[6].y - 1);
  }
  Line(pDC, p[6].x - 1, p[6].y, p[7].x - 1, p[7].y);
}

void DrawStandardEdges(CDC* pDC, EdgePens& pens, const CRect& rectTab, BOOL bIsActive, BOOL top, BOOL edges3D,
                       int areaRight) {
  const int l = rectTab.left;
  const int t = rectTab.top;
  const int r = rectTab.right;
  const int b = rectTab.bottom;
  // The caller's RestoreDC lifts this clip again, so a tab running past the area is cut without
  // changing its coordinates.
  if (r > areaRight) pDC->IntersectClipRect(l, t, areaRight, b);
  if (top) {
    const int foot = bIsActive ? b : b - 1;
    pDC->SelectObject(edges3D ? &pens.dark : &pens.shadow);
    // One path runs up the right side, across the top and down the left, each LineTo starting
    // where the last ended. Changing the pen halfway keeps that position, so a MoveTo slipped in
    // between would break the outline.
    Line(pDC, r, foot, r, t + 2);
    pDC->LineTo(r - 2, t);
    if (edges3D) pDC->SelectObject(&pens.light);
    pDC->LineTo(l + 2, t);
    pDC->LineTo(l, t + 2);
    pDC->LineTo(l, b);
    // Without 3D edges the outline is in the shadow pen alone, and the inner line beside the right
    // edge is left out.
    if (!edges3D) return;
    pDC->SelectObject(&pens.shadow);
    Line(pDC, r - 1, foot, r - 1, t + 1);
    return;
  }
  pDC->SelectObject(edges3D ? &pens.light : &pens.shadow);
  // Tabs at the bottom are traced the other way: down the left side, along the bottom and up the
  // right, with the dark pen taking over at the lower left corner.
  Line(pDC, l, t, l, b - 2);
  if (edges3D) pDC->SelectObject(&pens.dark);
  pDC->LineTo(l + 2, b);
  pDC->LineTo(r - 2, b);
  pDC->LineTo(r, b - 2);
  pDC->LineTo(r, t - 1);
  if (!edges3D) return;
  pDC->SelectObject(&pens.shadow);
  Line(pDC, l + 3, b - 1, r - 2, b - 1);
  pDC->LineTo(r - 1, b - 2);
  pDC->LineTo(r - 1, t - 1);
}

// The active tab runs into the contents through a strip in its own colour.
void DrawActiveJoin(CDC* pDC, const CRect& rectTab, COLORREF colour, const CDovoTabWnd& tabs) {
  CRect strip = rectTab;
  if (IsTop(tabs)) {
    // The strip is two pixels high and lies outside rectTab, over the border between the tab and
    // the contents.
    strip.top = rectTab.bottom;
    strip.bottom = strip.top + 2;
  } else {
    strip.bottom = rectTab.top;
    strip.top = strip.bottom - 2;
  }
  if (tabs.IsStyle5()) {
    strip.left += 3;
  } else if (tabs.IsStyle4()) {
    // Style 4 moves the strip right by one and cuts one more from its left: 10 to 90 becomes 12 to
    // 91.
    strip.OffsetRect(1, 0);
    strip.left++;
  }
  // The same window colour that OnFillTab gives an active slanted tab without a colour, so the
  // strip blends with it outside high contrast.
  if (colour == kNoColour && IsSlanted(tabs)) colour = dovoGlobalData.m_colorWindow;
  if (colour == kNoColour) {
    pDC->FillRect(strip, &dovoGlobalData.m_brushBarFace);
  } else {
    FillClassicSolid(pDC, strip, colour);
  }
}

BOOL HasImage(const CDovoTabWnd& tabs, int iTab) {
  // An icon is enough by itself; an image index counts only if there is also a list to draw it
  // from.
  return tabs.GetTabHicon(iTab) != nullptr ||
         (tabs.GetTabIcon(iTab) != static_cast<UINT>(-1) && tabs.GetImageList() != nullptr);
}

// Slanted tabs keep their label off the slant.
CRect SlantedContent(const CRect& rectTab, int iTab, BOOL bIsActive, const CDovoTabWnd& tabs) {
  CRect content = rectTab;
  const int h = rectTab.Height();
  if (bIsActive && tabs.IsStyle5()) {
    // An active style 5 tab lets the label start partway up the slant: a height of 20 moves it in
    // by 15 pixels instead of the full 20. With an image the whole rectangle then shifts right,
    // giving up the same space at the other end.
    content.left += h * 3 / 4;
    content.right -= kTabTextMargin * 3 / 4;
    if (HasImage(tabs, iTab)) content.OffsetRect(kTabTextMargin, 0);
  } else {
    content.left += h;
    content.right -= kTabTextMargin;
  }
  return content;
}

}  // namespace

BOOL DrawClassic3DTab(CDovoVisualManager& look, CDC* pDC, const CRect& rectTab, int iTab, BOOL bIsActive,
                      CDovoTabWnd* pTabWnd, CRect& rectContent) {
  const CDovoTabWnd& tabs = *pTabWnd;
  const BOOL slanted = IsSlanted(tabs);
  CRect area;
  tabs.GetTabsRect(area);
  // An inactive slanted tab after the first, other than style 5, must show its slant as well
  // before it is worth drawing.
  const int extra = slanted && iTab != 0 && !bIsActive && !tabs.IsStyle5() ? rectTab.Height() : 0;
  // Needs about 10 visible pixels at either end. With area.right at 100 and extra at 20, a tab
  // starting at 70 is drawn and one at 71 is not. On FALSE nothing has been painted and
  // rectContent is unchanged.
  if (area.right < rectTab.left + extra + 10 || area.left >= rectTab.right - 10) return FALSE;

  const BOOL top = IsTop(tabs);
  const SlantedOutline outline = SlantedOutlineOf(rectTab, area.right, top);
  // The fill goes first, so that the outline and edges are painted over it.
  FillTab(look, pDC, rectTab, iTab, bIsActive, pTabWnd, outline, area.right);

  const int saved = pDC->SaveDC();
  if (slanted) DrawSlantedOutline(pDC, rectTab, iTab, bIsActive, tabs, outline, area);
  const COLORREF colour = tabs.GetTabBkColor(iTab);
  {
    // The inner block sets the pens' lifetime: the DC's previous pen is selected back before they
    // are destroyed at its end, as GDI does not delete a pen still in use.
    EdgePens pens(look, colour, bIsActive);
    CPen* previous = pDC->GetCurrentPen();
    if (slanted) {
      DrawSlantedEdges(pDC, pens, bIsActive, top, look.m_bTab3DEdges, outline);
    } else {
      DrawStandardEdges(pDC, pens, rectTab, bIsActive, top, look.m_bTab3DEdges, area.right);
    }
    pDC->SelectObject(previous);
  }
  pDC->RestoreDC(saved);

  // Comes after RestoreDC because the clip for the edges could cut off the strip, which lies
  // beyond the tab's own rectangle.
  if (bIsActive) DrawActiveJoin(pDC, rectTab, colour, tabs);
  rectContent = slanted ? SlantedContent(rectTab, iTab, bIsActive, tabs) : rectTab;
  return TRUE;
}
