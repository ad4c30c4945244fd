/*
 * Draws one tab: its shape first, then its label. OnDrawTab picks a flat, rounded or 3D shape from
 * the tab window's style; the shape code reports the rectangle left for the label, which goes on
 * to OnDrawTabContent. For rounded tabs, RoundedOutline builds one list of points that
 * DrawRoundedTab uses twice, as a clip polygon for the fill and as line segments for the border,
 * so its pairing and its order both matter.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/ClassicTab3DShape.h"
#include "ui/looks/classic/ClassicTabs.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

using classic_tabs::IsSlanted;
using classic_tabs::IsTop;
using classic_tabs::kNoColour;

// A flat tab is a trapezoid widening toward the contents, in the pen and
// brush the tab window selected; an inactive coloured tab takes its colour.
CRect DrawFlatTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, const CDovoTabWnd& tabs) {
  // The slope of the sides: tabs 20 high give 10, so a tab from 0 to 80 has its free edge from 10
  // to 70 and its full width at the contents.
  const int d = tabs.GetTabsHeight() / 2;
  CPoint points[4];
  if (IsTop(tabs)) {
    rectTab.top++;
    points[0] = {rectTab.left + d, rectTab.top};
    points[1] = {rectTab.left, rectTab.bottom};
    points[2] = {rectTab.right, rectTab.bottom};
    points[3] = {rectTab.right - d, rectTab.top};
  } else {
    rectTab.bottom--;
    points[0] = {rectTab.left, rectTab.top};
    points[1] = {rectTab.left + d, rectTab.bottom};
    points[2] = {rectTab.right - d, rectTab.bottom};
    points[3] = {rectTab.right, rectTab.top};
  }
  const COLORREF colour = tabs.GetTabBkColor(iTab);
  CBrush fill;
  CBrush* previous = nullptr;
  if (!bIsActive && colour != kNoColour) {
    fill.CreateSolidBrush(colour);
    previous = pDC->SelectObject(&fill);
  }
  pDC->Polygon(points, 4);
  // The local brush must be out of the device context before it is destroyed at the end of the
  // function.
  if (previous != nullptr) pDC->SelectObject(previous);
  if (IsTop(tabs)) rectTab.left += 2;
  return rectTab;
}

// The outline of a rounded tab whose sides step inwards toward the free
// edge, as pairs of points: each pair is one segment of the outline.
// contentLeft and contentRight get where the label fits.
std::vector<CPoint> RoundedOutline(const CRect& r, BOOL top, int& contentLeft, int& contentRight) {
  std::vector<CPoint> left{{r.left, r.top}, {r.left, r.top + 2}};
  std::vector<CPoint> right{{r.right, r.top + 2}, {r.right, r.top}};
  int x1 = r.left + 1;
  int x2 = r.right - 1;
  int y = r.top + 2;
  BOOL stepped = FALSE;
  // Two pixels along and one inwards at a time, ending near the last four rows. For a tab from 0
  // to 60 and 20 high, y goes from 2 to 16 in seven steps, which brings x1 from 1 to 8 and x2 from
  // 59 to 52.
  for (; y < r.bottom - 4; y += 2, x1++, x2--, stepped = TRUE) {
    left.insert(left.end(), {{x1, y}, {x1, y + 2}});
    right.insert(right.end(), {{x2, y}, {x2, y + 2}});
  }
  // For tabs at the top the last inset is taken back, but only if the loop made one.
  if (top && stepped) {
    x1--;
    x2++;
  }
  contentLeft = x1 - 1;
  contentRight = x2 + 1;
  // The corner: one pixel in for each row. In the 60 by 20 bottom tab it takes three rows, 16 to
  // 18, and the last one adds a short level piece before the free edge.
  for (; y < r.bottom - 1; y++, x1++, x2--) {
    left.insert(left.end(), {{x1, y}, {x1 + 1, y + 1}});
    right.insert(right.end(), {{x2, y}, {x2 - 1, y + 1}});
    if (r.bottom == y + 2) {
      left.insert(left.end(), {{x1 + 1, y + 1}, {x1 + 3, y + 1}});
      right.insert(right.end(), {{x2, y + 1}, {x2 - 2, y + 1}});
    }
  }
  left.push_back({x1 + 2, r.bottom});
  right.push_back({x2 - 2, r.bottom});
  // The right side is appended backwards so that the points run round the tab in one direction.
  // The two single points just added thereby become neighbours and form the pair for the free
  // edge, 13 to 47 in the example.
  left.insert(left.end(), right.rbegin(), right.rend());
  if (top) {
    // The outline was built with its free edge at the bottom; this turns it over within the same
    // rectangle. With top 0 and bottom 20, y = 2 becomes 18.
    for (CPoint& point : left) point.y = r.top + r.bottom - point.y;
  }
  return left;
}

CRect DrawRoundedTab(CDovoVisualManager& look, CDC* pDC, const CRect& rectTab, int iTab, BOOL bIsActive,
                     CDovoTabWnd* pTabWnd) {
  int contentLeft = rectTab.left;
  int contentRight = rectTab.right;
  std::vector<CPoint> outline = RoundedOutline(rectTab, IsTop(*pTabWnd), contentLeft, contentRight);
  const COLORREF colour = pTabWnd->GetTabBkColor(iTab);
  CBrush brush(colour == kNoColour ? dovoGlobalData.m_colorFace : colour);
  const int saved = pDC->SaveDC();
  // OnFillTab gets the whole rectangle, so the clip is what keeps the fill inside the outline. It
  // has to be lifted again before the border is drawn.
  ClipToPolygon(pDC, outline.data(), static_cast<int>(outline.size()), WINDING);
  look.OnFillTab(pDC, rectTab, &brush, iTab, bIsActive, pTabWnd);
  pDC->RestoreDC(saved);

  CPen pen(PS_SOLID, 1, dovoGlobalData.m_colorBarShadow);
  CPen* previous = pDC->SelectObject(&pen);
  const CPoint position = pDC->GetCurrentPosition();
  const int centre = rectTab.CenterPoint().x;
  // Steps by two because each pair is a separate segment.
  for (size_t i = 0; i + 1 < outline.size(); i += 2) {
    CPoint from = outline[i];
    CPoint to = outline[i + 1];
    // Drawing downwards on both sides makes LineTo leave out the lower end point on the left and
    // right alike.
    if (from.y > to.y) std::swap(from, to);
    // The rectangle's right edge lies just outside it, so segments entirely right of the centre
    // move in by a pixel. The free edge spans the centre and stays put.
    if (centre < from.x && centre < to.x) {
      from.x--;
      to.x--;
    }
    pDC->MoveTo(from);
    pDC->LineTo(to);
  }
  pDC->MoveTo(position);
  pDC->SelectObject(previous);
  return CRect(contentLeft, rectTab.top, contentRight, rectTab.bottom);
}

}  // namespace

void CDovoVisualManager::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) {
  // Stays the full rectangle for Style8 when neither earlier shape applies; only the label is
  // drawn then.
  CRect content = rectTab;
  if (pTabWnd->IsFlatTab()) {
    content = DrawFlatTab(pDC, rectTab, iTab, bIsActive, *pTabWnd);
  } else if (pTabWnd->IsStyle6()) {
    content = DrawRoundedTab(*this, pDC, rectTab, iTab, bIsActive, pTabWnd);
  } else if (!pTabWnd->IsStyle8() && !DrawClassic3DTab(*this, pDC, rectTab, iTab, bIsActive, pTabWnd, content)) {
    // When DrawClassic3DTab returns false, the label is left out too.
    return;
  }
  if (IsSlanted(*pTabWnd)) {
    CRect area;
    pTabWnd->GetTabsRect(area);
    // Keeps the label two pixels short of the end of the tab area: with the area ending at 200, a
    // label reaching to 215 is cut to 198.
    content.right = std::min(content.right, area.right - 2);
  }
  const COLORREF text = pTabWnd->GetTabTextColor(iTab);
  // Without a colour of its own the tab keeps the current one, which is read here so that the
  // restore below works in both cases.
  const COLORREF previous = text != kNoColour ? pDC->SetTextColor(text) : pDC->GetTextColor();
  OnDrawTabContent(pDC, content, iTab, bIsActive, pTabWnd, kNoColour);
  pDC->SetTextColor(previous);
}
