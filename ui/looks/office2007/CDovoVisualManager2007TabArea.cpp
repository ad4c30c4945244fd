/*
 * Paints what lies behind the tabs: the strip, the content area and the hot button on the strip.
 * The button handler calls OnEraseTabsArea to restore the strip beneath it before drawing its own
 * skin. Colours and renderers come from the style, and windows that the skins don't cover go to
 * the 2003 look.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/TabWndKinds.h"

void CDovoVisualManager2007::OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  if (!CanDrawImage() || pTabWnd->IsPropertySheetTab() || !IsSkinnedTabWnd(*pTabWnd)) {
    CDovoVisualManager2003::OnEraseTabsArea(pDC, rect, pTabWnd);
    return;
  }
  if (pTabWnd->IsFlatTab()) {
    // Frame 0 is the strip; the tabs themselves use frames 1 and 2 of the same renderer.
    m_ctrlTabFlat[TabSkinIndex(*pTabWnd)].Draw(pDC, rect, 0);
    return;
  }
  // The dark edge lies along the tabs' free side.
  const BOOL bottom = pTabWnd->GetLocation() == CDovoTabWnd::LOCATION_BOTTOM;
  const COLORREF lower = bottom ? m_clrBarGradientDark : m_clrBarGradientLight;
  const COLORREF upper = bottom ? m_clrBarGradientLight : m_clrBarGradientDark;
  CDovoDrawManager(*pDC).FillGradient(rect, lower, upper, TRUE);
}

BOOL CDovoVisualManager2007::OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  if (!CanDrawImage() || pTabWnd->IsPropertySheetTab() || IsShapedTabWnd(*pTabWnd) || pTabWnd->IsColored()) {
    return CDovoVisualManager2003::OnEraseTabContentArea(pDC, rect, pTabWnd);
  }
  // Nothing is painted for a 3D tab window, and FALSE tells the caller so.
  if (!pTabWnd->IsFlatTab()) return FALSE;
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  if (pTabWnd->GetLocation() == CDovoTabWnd::LOCATION_TOP) {
    CPen pen(PS_SOLID, 1, m_clrTabFlatBlack);
    CPen* previous = pDC->SelectObject(&pen);
    // With rect.top at 10 and tabs 22 high the line runs at 33.
    const int y = rect.top + pTabWnd->GetTabsHeight() + 1;
    const CPoint previousPosition = pDC->MoveTo(rect.left, y);
    pDC->LineTo(rect.right, y);
    pDC->MoveTo(previousPosition);
    // The pen must leave the DC before it is destroyed at the end of this block.
    pDC->SelectObject(previous);
  }
  return TRUE;
}

void CDovoVisualManager2007::OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) {
  const BOOL skinned3D =
      !pTabWnd->IsFlatTab() && !IsShapedTabWnd(*pTabWnd) && !pTabWnd->IsColored() && !pTabWnd->IsPropertySheetTab();
  if (!CanDrawImage() || !skinned3D || !pButton->IsHighlighted()) {
    CDovoVisualManager2003::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
    return;
  }
  // The strip's own background shows through around the hot button's skin.
  CRect strip;
  pTabWnd->GetTabsRect(strip);
  CRect area;
  pTabWnd->GetClientRect(area);
  // The area spans the strip's full height, not just the button's part, so that the gradient runs
  // as it does on the strip; the clip below confines the paint to the button.
  if (pTabWnd->GetLocation() == CDovoTabWnd::LOCATION_TOP) {
    area.bottom = strip.bottom;
  } else {
    area.top = strip.top;
  }
  pTabWnd->MapWindowPoints(pButton->GetParent(), area);
  const int saved = pDC->SaveDC();
  pDC->IntersectClipRect(rect);
  OnEraseTabsArea(pDC, area, pTabWnd);
  pDC->RestoreDC(saved);
  m_ctrlToolBarBtn.Draw(pDC, rect, pButton->IsPushed() ? 2 : 1);
}
