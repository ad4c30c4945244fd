/*
 * Draws the link text in colours fitted to the pixel behind it, swapping the two colour members
 * just for the base class's drawing.
 */
#include "app/shell/CTavrelHyperLink.h"

#include "app/shell/ReadableLinkColour.h"
#include "ui/looks/core/CDovoVisualManager.h"

// The background is drawn by now: what the text goes over is read back.
void CTavrelHyperLink::OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) {
  const COLORREF background = pDC->GetPixel(rectClient.left, rectClient.top);
  const COLORREF chosen[] = {m_clrLink, m_clrLinkHover};
  auto readable = [&](COLORREF colour, BOOL hover) {
    if (colour == static_cast<COLORREF>(-1)) colour = CDovoVisualManager::GetInstance()->GetURLLinkColor(this, hover);
    return background == CLR_INVALID ? colour : ReadableLinkColour(colour, background);
  };
  m_clrLink = readable(chosen[0], FALSE);
  m_clrLinkHover = readable(chosen[1], TRUE);
  CDovoURLLinkButton::OnDrawContent(pDC, rectClient, uiState);
  // Put back so that the next draw starts from the chosen colours, -1 included, not from adjusted
  // ones.
  m_clrLink = chosen[0];
  m_clrLinkHover = chosen[1];
}
