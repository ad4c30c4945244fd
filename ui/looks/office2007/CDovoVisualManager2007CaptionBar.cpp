/*
 * Supplies the caption bar's text colours, the gradient and frame of its info area, and the text
 * colour of its buttons. Without style images each method hands over to a base class.
 */
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

COLORREF CDovoVisualManager2007::GetCaptionBarTextColor(CDovoCaptionBar* pBar) {
  // Without the style the caption bar keeps the classic dark background, so its classic text colour.
  if (!CanDrawImage()) return CDovoVisualManager::GetCaptionBarTextColor(pBar);
  return pBar != nullptr && pBar->IsMessageBarMode() ? m_clrCaptionBarTextMessage : m_clrCaptionBarText;
}

void CDovoVisualManager2007::OnDrawCaptionBarInfoArea(CDC* pDC, CDovoCaptionBar* pBar, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManagerXP::OnDrawCaptionBarInfoArea(pDC, pBar, rect);
    return;
  }
  const COLORREF own = pBar != nullptr ? pBar->m_clrBarBackground : static_cast<COLORREF>(-1);
  // A colour of -1 means the bar has none of its own. An own colour also yields the light end of
  // the gradient and the frame, by scaling it to 150 and 80 percent; otherwise system colours and
  // white serve.
  const BOOL hasOwn = own != static_cast<COLORREF>(-1);
  const COLORREF base = hasOwn ? own : dovoGlobalData.m_colorBarFace;
  const COLORREF light = hasOwn ? CDovoDrawManager::ScaleColorPercent(own, 150) : RGB(255, 255, 255);
  const COLORREF frame = hasOwn ? CDovoDrawManager::ScaleColorPercent(own, 80) : dovoGlobalData.m_colorBarDarkShadow;
  CDovoDrawManager(*pDC).FillGradient(rect, base, light, TRUE);
  DrawOnePixelFrame(pDC, rect, frame);
}

COLORREF CDovoVisualManager2007::OnFillCaptionBarButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                        BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                        BOOL bIsSysButton) {
  // The base class paints the button in every case; only the returned text colour may be replaced.
  // A highlighted button keeps the base colour, which goes with the background just painted.
  const COLORREF clrText = CDovoVisualManagerXP::OnFillCaptionBarButton(pDC, pBar, rect, bPressed, bHighlighted,
                                                                        bDisabled, bHasDropDownArrow, bIsSysButton);
  if (!CanDrawImage() || pBar == nullptr || !pBar->IsMessageBarMode() || bHighlighted) return clrText;
  return bIsSysButton ? m_clrMenuBarBtnText : m_clrMenuText;
}
