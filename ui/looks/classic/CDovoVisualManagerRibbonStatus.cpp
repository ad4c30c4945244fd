/*
 * Draws the frames of ribbon status bar panes and the ribbon separators. A pane gets a frame only
 * while it is highlighted, and its method returns -1 in every case, so the text colour doesn't
 * depend on the frame. A separator is a two-coloured frame, or a single-coloured outline on glass.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"

COLORREF CDovoVisualManager::OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* /*pBar*/,
                                                       CDovoRibbonStatusBarPane* pPane) {
  const COLORREF ownText = static_cast<COLORREF>(-1);
  if (pPane == nullptr || !pPane->IsHighlighted()) return ownText;
  CRect rect = pPane->GetRect();
  rect.DeflateRect(1, 1);
  const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
  const COLORREF highlight = dovoGlobalData.m_colorBarHighlight;
  // Swapping the two colours is all that tells pressed from highlighted: the frame looks sunken
  // one way and raised the other.
  if (pPane->IsPressed()) {
    DrawClassicFrame(pDC, rect, shadow, highlight);
  } else {
    DrawClassicFrame(pDC, rect, highlight, shadow);
  }
  return ownText;
}

void CDovoVisualManager::OnDrawRibbonSeparator(CDC* pDC, CDovoRibbonSeparator* /*pSeparator*/, CRect rect) {
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, static_cast<COLORREF>(-1), dovoGlobalData.m_colorShadow);
    return;
  }
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
}
