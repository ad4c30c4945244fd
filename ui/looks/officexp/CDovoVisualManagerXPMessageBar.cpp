/*
 * Paints a caption bar's information area and, when the bar is in message bar mode, its buttons.
 * Filling and bordering a button are separate methods that make the same mode test, so both halves
 * come from this look or both from the base class. The fill method also returns the text colour.
 */
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

// A null bar counts as an ordinary one, so its buttons go to the base class.
BOOL IsMessageBar(const CDovoCaptionBar* pBar) { return pBar != nullptr && pBar->IsMessageBarMode(); }

}  // namespace

void CDovoVisualManagerXP::OnDrawCaptionBarInfoArea(CDC* pDC, CDovoCaptionBar* pBar, CRect rect) {
  // The value -1 means the bar has no colour of its own; the system's info colour is used then,
  // with a frame from the bar shadow colour.
  const COLORREF own = pBar != nullptr ? pBar->m_clrBarBackground : static_cast<COLORREF>(-1);
  if (own == static_cast<COLORREF>(-1)) {
    ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
    DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
    return;
  }
  FillClassicSolid(pDC, rect, own);
  // The frame is derived from the bar's own colour, so it follows whatever colour was set.
  const COLORREF frame = CDovoDrawManager::ScaleColorPercent(own, 80);
  DrawClassicFrame(pDC, rect, frame, frame);
}

COLORREF CDovoVisualManagerXP::OnFillCaptionBarButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                      BOOL bIsHighlighted, BOOL bIsDisabled, BOOL bHasDropDownArrow,
                                                      BOOL bIsSysButton) {
  if (!IsMessageBar(pBar)) {
    return CDovoVisualManager::OnFillCaptionBarButton(pDC, pBar, rect, bIsPressed, bIsHighlighted, bIsDisabled,
                                                      bHasDropDownArrow, bIsSysButton);
  }
  // Nothing is painted for a disabled button, and -1 is returned in place of a text colour.
  if (bIsDisabled) return static_cast<COLORREF>(-1);
  if (bIsHighlighted) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    // Dark text only where the highlight is light in every channel.
    const BOOL dark =
        GetRValue(m_clrHighlight) <= 100 || GetGValue(m_clrHighlight) <= 100 || GetBValue(m_clrHighlight) <= 100;
    return dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
  }
  // An idle system button keeps the background already there but still gets the bar's text colour.
  if (!bIsSysButton) pDC->FillRect(rect, &m_brMenuLight);
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManagerXP::OnDrawCaptionBarButtonBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                        BOOL bIsHighlighted, BOOL bIsDisabled, BOOL bHasDropDownArrow,
                                                        BOOL bIsSysButton) {
  if (!IsMessageBar(pBar)) {
    CDovoVisualManager::OnDrawCaptionBarButtonBorder(pDC, pBar, rect, bIsPressed, bIsHighlighted, bIsDisabled,
                                                     bHasDropDownArrow, bIsSysButton);
    return;
  }
  COLORREF frame = dovoGlobalData.m_colorBarDarkShadow;
  if (bIsHighlighted) {
    // The alternative colour needs a pressed system button and a value that has been set;
    // otherwise the normal highlight border is used.
    const BOOL alternative = bIsPressed && bIsSysButton && m_clrHighlightBorderAlt != static_cast<COLORREF>(-1);
    frame = alternative ? m_clrHighlightBorderAlt : m_clrHighlightBorder;
  } else if (bIsSysButton) {
    // Idle system buttons have no border, while other idle buttons keep the dark shadow frame.
    return;
  }
  DrawClassicFrame(pDC, rect, frame, frame);
}
