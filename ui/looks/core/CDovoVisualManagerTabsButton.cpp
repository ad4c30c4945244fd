/*
 * Draws a tab button's raised or sunken border and shrinks the caller's rect to the content area.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT uiState,
                                                CDovoTabWnd* /*pTabWnd*/) {
  const bool sunken = (pButton->IsPushed() && pButton->IsHighlighted()) || (uiState & ODS_SELECTED) != 0;
  const COLORREF dark = dovoGlobalData.m_colorBarDarkShadow;
  const COLORREF light = dovoGlobalData.m_colorBarHighlight;
  const COLORREF back = pDC->GetBkColor();
  pDC->Draw3dRect(rect, sunken ? dark : light, sunken ? light : dark);
  pDC->SetBkColor(back);
  // The extra shift moves the content as if pressed: 0,0,20,20 becomes 4,4,18,18 when sunken and
  // 2,2,18,18 when raised.
  if (sunken) {
    rect.left += 2;
    rect.top += 2;
  }
  rect.DeflateRect(2, 2);
}
