/*
 * Fills a ribbon palette's side button with the XP look, then adds a full classic frame when it is
 * highlighted, focused or dropped down, or a one-pixel line on its left when it is idle or
 * disabled.
 */
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

void CDovoWinXPVisualManager::OnDrawRibbonPaletteButton(CDC* pDC, CDovoRibbonPaletteIcon* pButton) {
  CDovoVisualManagerXP::OnFillRibbonButton(pDC, pButton);
  const CRect rect = pButton->GetRect();
  const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
  const BOOL lit = pButton->IsHighlighted() || pButton->IsFocused() || pButton->IsDroppedDown();
  // Disabled wins over lit, so a disabled button keeps the plain line even while highlighted.
  if (pButton->IsDisabled() || !lit) {
    // An idle side button only parts itself from the gallery.
    FillClassicSolid(pDC, CRect(rect.left, rect.top, rect.left + 1, rect.bottom), shadow);
    return;
  }
  DrawClassicFrame(pDC, rect, shadow, shadow);
}
