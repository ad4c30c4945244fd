/*
 * Draws tabs as skins in two ways, flat and 3D, with the 2003 look taking the tab windows that
 * aren't skinned here. OnDrawTab paints the back, settles the text colour and passes both rect and
 * colour on to OnDrawTabContent. OnFillTab paints the back alone. Frame numbers come from the
 * active and hot states and, in OnFillTab, from the style type as well.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/PenLine.h"
#include "ui/looks/office2007/TabWndKinds.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

// A flat tab is the skin cut to a trapezoid whose right side slants, with
// that side outlined twice. Tabs at the bottom leave rectTab one pixel lower.
void DrawFlatTab(CDovoVisualManager2007& look, CDC* pDC, CRect& rectTab, BOOL bLit, BOOL bIsActive,
                 const CDovoTabWnd& tabs) {
  const BOOL bottom = tabs.GetLocation() == CDovoTabWnd::LOCATION_BOTTOM;
  if (bottom) rectTab.bottom++;
  const int h = rectTab.Height();
  // The corners reach one pixel past the right and bottom because a polygon region leaves those
  // edges out. For a top tab of (0, 0, 60, 20) h is 20, and the points are (0, 21), (0, 0), (41,
  // 0) and (61, 21).
  CPoint points[4] = {{rectTab.left, rectTab.bottom + 1},
                      {rectTab.left, rectTab.top},
                      {bottom ? rectTab.right + 1 : rectTab.right - h + 1, rectTab.top},
                      {bottom ? rectTab.right - h + 1 : rectTab.right + 1, rectTab.bottom + 1}};
  // Moved after the points are taken, so the clip keeps the old top while the skin and the
  // caller's text rect shift down.
  if (bottom) rectTab.top++;
  const int saved = pDC->SaveDC();
  ClipToPolygon(pDC, points, 4, ALTERNATE);
  look.m_ctrlTabFlat[bottom ? 1 : 0].Draw(pDC, rectTab, bLit ? 2 : 1);
  const int pen = bIsActive ? 1 : 0;
  const CPoint& p3 = points[2];
  const CPoint& p4 = points[3];
  if (bottom) {
    DrawPenLine(pDC, look.m_penTabFlatOuter[pen], p3, CPoint(p4.x, p4.y - 1));
    DrawPenLine(pDC, look.m_penTabFlatInner[pen], CPoint(p3.x - 2, p3.y + 1), CPoint(p4.x, p4.y - 2));
  } else {
    DrawPenLine(pDC, look.m_penTabFlatOuter[pen], CPoint(p3.x - 1, p3.y), CPoint(p4.x - 1, p4.y - 1));
    DrawPenLine(pDC, look.m_penTabFlatInner[pen], CPoint(p3.x - 1, p3.y + 1), CPoint(p4.x - 2, p4.y - 1));
  }
  // Drops the clip, which would otherwise cut the text drawn afterwards.
  pDC->RestoreDC(saved);
}

}  // namespace

void CDovoVisualManager2007::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) {
  if (!CanDrawImage() || !IsSkinnedTabWnd(*pTabWnd)) {
    CDovoVisualManager2003::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    return;
  }
  const BOOL hot = iTab == pTabWnd->GetHighlightedTab();
  COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
  if (!pTabWnd->IsFlatTab()) {
    if (clrText == kNoColour) {
      clrText = bIsActive ? m_clrTab3DTextActive : hot ? m_clrTab3DTextHighlighted : m_clrTab3DTextInactive;
    }
    // A property sheet tab overrides even the tab's own colour.
    if (pTabWnd->IsPropertySheetTab()) clrText = dovoGlobalData.m_colorBtnText;
    m_ctrlTab3D[TabSkinIndex(*pTabWnd)].Draw(pDC, rectTab, (bIsActive ? 3 : 0) + (hot ? 1 : 0));
    OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
    return;
  }
  DrawFlatTab(*this, pDC, rectTab, bIsActive || hot, bIsActive, *pTabWnd);
  if (clrText == kNoColour) {
    clrText = bIsActive ? m_clrTabFlatTextActive : hot ? m_clrTabFlatTextHighlighted : m_clrTabFlatTextInactive;
  }
  // The style may leave its colour unset too, so the bar's text colour is the last resort.
  if (clrText == kNoColour) clrText = dovoGlobalData.m_colorBarText;
  const COLORREF previous = pDC->SetTextColor(clrText);
  // The slanted end holds no text.
  if (pTabWnd->GetLocation() == CDovoTabWnd::LOCATION_TOP) rectTab.right -= rectTab.Height() / 2;
  OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
  pDC->SetTextColor(previous);
}

void CDovoVisualManager2007::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                       CDovoTabWnd* pTabWnd) {
  const BOOL plain3D = !pTabWnd->IsFlatTab() && !IsShapedTabWnd(*pTabWnd) && !pTabWnd->IsStyle8();
  if (!CanDrawImage() || !plain3D || pTabWnd->IsPropertySheetTab()) {
    CDovoVisualManager2003::OnFillTab(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
    return;
  }
  const BOOL hot = iTab == pTabWnd->GetHighlightedTab();
  // Older styles have no frame for a cold inactive tab: it stays unfilled.
  const BOOL older = m_nType < 20;
  if (older && !bIsActive && !hot) return;
  // Newer styles give 0 inactive, 1 hot, 3 active and 4 active and hot; older ones give 0 for hot,
  // 2 for active and 3 for both. The base of -1 is never drawn as it stands, since a cold inactive
  // tab has already returned.
  const int base = bIsActive ? (older ? 2 : 3) : (older ? -1 : 0);
  m_ctrlTab3D[TabSkinIndex(*pTabWnd)].Draw(pDC, rectFill, base + (hot ? 1 : 0));
}
