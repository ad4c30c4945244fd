/*
 * Supplies grid, report and calendar colours and paints the grid's select-all marker, selection
 * border and column chooser items. In low colour most of this is left to the base class, since the
 * member colours are meant for richer displays. GetGridColors is the central source: the report
 * group colour is read back out of the set it fills.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/pickers/CDovoCalendarColors.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

void SetBlock(CDovoGridColors::ColorData& block, COLORREF background, COLORREF text) {
  block.m_clrBackground = background;
  block.m_clrText = text;
}

// One channel at or below the limit is enough, so a pure red counts as dark at limit 100.
BOOL AnyChannelAtMost(COLORREF colour, int limit) {
  return GetRValue(colour) <= limit || GetGValue(colour) <= limit || GetBValue(colour) <= limit;
}

}  // namespace

BOOL CDovoVisualManagerXP::GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) {
  if (IsLowColor()) return CDovoVisualManager::GetGridColors(pGrid, colors);
  const COLORREF text = dovoGlobalData.m_colorBarText;
  SetBlock(colors.m_EvenColors, m_clrBarBkgnd, text);
  SetBlock(colors.m_OddColors, m_clrMenuLight, text);
  SetBlock(colors.m_GroupColors, GetGridLeftOffsetColor(pGrid), text);
  // Selected text must contrast with the highlight: RGB(190, 210, 240) has no channel at or below
  // 100 and gets black, RGB(10, 40, 110) gets white.
  SetBlock(colors.m_SelColors, m_clrHighlight,
           AnyChannelAtMost(m_clrHighlight, 100) ? RGB(255, 255, 255) : RGB(0, 0, 0));
  colors.m_SelColors.m_clrBorder = m_clrHighlightBorder;
  return TRUE;
}

// Every look built on this one answers through its own grid colours; a
// set that leaves group rows alone keeps the classic colour.
COLORREF CDovoVisualManagerXP::GetReportCtrlGroupBackgroundColor() {
  CDovoGridColors colors;
  // No grid is at hand here, so GetGridColors and its overrides must accept a null one.
  GetGridColors(nullptr, colors);
  const COLORREF group = colors.m_GroupColors.m_clrBackground;
  return group != static_cast<COLORREF>(-1) ? group : CDovoVisualManager::GetReportCtrlGroupBackgroundColor();
}

void CDovoVisualManagerXP::OnDrawGridSelectAllMarker(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, int nPadding,
                                                     BOOL bPressed) {
  if (IsLowColor()) {
    CDovoVisualManager::OnDrawGridSelectAllMarker(pGrid, pDC, rect, nPadding, bPressed);
    return;
  }
  // The marker is the lower right half of the cell: for (0, 0, 10, 10) the corners are (10, 0),
  // (10, 10) and (0, 10).
  const POINT corners[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  // The caller's clip region comes back afterwards.
  const int saved = pDC->SaveDC();
  ClipToPolygon(pDC, corners, 3, WINDING, RGN_COPY);
  if (bPressed) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
  } else {
    pDC->FillSolidRect(rect, dovoGlobalData.m_colorBarShadow);
  }
  // This also restores the background colour, which FillSolidRect changes.
  pDC->RestoreDC(saved);
}

void CDovoVisualManagerXP::OnDrawGridSelectionBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL bActive,
                                                     BOOL /*bLeft*/, BOOL /*bRight*/) {
  if (!bActive) return;
  rect.DeflateRect(1, 1);
  OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}

COLORREF CDovoVisualManagerXP::OnFillGridColumnChooserItem(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
  if (IsLowColor()) return CDovoVisualManager::OnFillGridColumnChooserItem(pGrid, pDC, rect, bSelected);
  OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect, FALSE);
  if (!bSelected) return static_cast<COLORREF>(-1);
  // Shrinking by one pixel keeps the fill off the item border drawn above.
  rect.DeflateRect(1, 1);
  OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
  CDovoToolbarMenuButton item;
  return GetHighlightedMenuItemTextColor(&item);
}

void CDovoVisualManagerXP::GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) {
  // The base class fills the whole set first; the selected colour is replaced afterwards so that
  // it is not overwritten.
  CDovoVisualManager::GetCalendarColors(pCalendar, colors);
  if (!IsLowColor()) colors.clrSelected = m_clrHighlight;
}
