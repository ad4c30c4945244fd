/*
 * Frames a button on the tab strip with a one-pixel dark line while it is pushed or highlighted,
 * and leaves it bare otherwise. Without skin images the 2003 look draws the border.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

void CDovoVisualManager2007::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT uiState,
                                                    CDovoTabWnd* pTabWnd) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawTabsButtonBorder(pDC, rect, pButton, uiState, pTabWnd);
    return;
  }
  if (pButton->IsPushed() || pButton->IsHighlighted()) {
    DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarDarkShadow);
  }
}
