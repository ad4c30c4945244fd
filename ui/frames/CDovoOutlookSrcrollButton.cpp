/*
 * Paints the scroll button with the visual manager's outlook page button background and border,
 * passing on its highlighted and pressed states; the text colour it gets back is dropped.
 */
#include "ui/frames/CDovoOutlookSrcrollButton.h"

#include "ui/looks/core/CDovoVisualManager.h"

void CDovoOutlookSrcrollButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
  COLORREF unusedText = 0;
  CDovoVisualManager::GetInstance()->OnFillOutlookPageButton(pDC, rectClient, IsHighlighted(), IsPressed(), unusedText);
}

void CDovoOutlookSrcrollButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT /*uiState*/) {
  CDovoVisualManager::GetInstance()->OnDrawOutlookPageButtonBorder(pDC, rectClient, IsHighlighted(), IsPressed());
}
