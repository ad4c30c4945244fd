/*
 * Paints the Outlook bar's page buttons with the theme's push button and its caption with a system
 * colour gradient. Fill and border of a page button test the same handle, so either the theme
 * draws both or the base manager does. The caption does not depend on a theme handle but on the
 * system version and colour depth.
 */
#include <vssym32.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

void CDovoWinXPVisualManager::OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                      COLORREF& clrText) {
  // Only this fallback passes clrText on; the themed path leaves the caller's colour untouched.
  if (m_hThemeButton == nullptr) {
    CDovoVisualManager::OnFillOutlookPageButton(pDC, rect, bIsHighlighted, bIsPressed, clrText);
    return;
  }
  int state = PBS_NORMAL;
  if (bIsHighlighted) {
    state = PBS_PRESSED;
  } else if (bIsPressed) {
    state = PBS_HOT;
  }
  // Works on a copy because rect is const: (10, 10, 110, 30) is drawn as (9, 9, 111, 31).
  CRect button = rect;
  // The theme's button edge lies over the page button's own frame.
  button.InflateRect(1, 1);
  DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, state, button);
}

void CDovoWinXPVisualManager::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted,
                                                            BOOL bIsPressed) {
  // The theme's button has its border already.
  if (m_hThemeButton != nullptr) return;
  CDovoVisualManager::OnDrawOutlookPageButtonBorder(pDC, rectBtn, bIsHighlighted, bIsPressed);
}

void CDovoWinXPVisualManager::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
  const CDovoGlobalData& data = dovoGlobalData;
  if (!data.m_isVistaPlus || IsLowColor()) {
    CDovoVisualManager::OnFillOutlookBarCaption(pDC, rect, clrText);
    return;
  }
  // The caption has no active state here, so gradient and text both come from the inactive caption
  // colours and stay matched.
  CDovoDrawManager(*pDC).FillGradient(rect, data.m_colorInactiveCaptionGradient, data.m_colorInactiveCaption, TRUE);
  clrText = data.m_colorInactiveCaptionText;
}
