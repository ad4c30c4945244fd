/*
 * Draws the borders of tool box page buttons and items; both methods return TRUE even when the
 * button is null or its state calls for no drawing.
 */
#include "ui/bars/CDovoToolBoxButton.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

BOOL CDovoVisualManager::OnDrawToolBoxPageButtonBorder(CDC* pDC, CRect rect, CDovoToolbarButton* pButton) {
  if (pButton != nullptr && (pButton->m_nStyle & TBBS_CHECKED) != 0) {
    // The rectangle is a copy, so the one pixel inset that keeps the dither off the button's edge
    // does not reach the caller.
    rect.DeflateRect(1, 1);
    CDovoToolBarImages::FillDitheredRect(pDC, rect);
  }
  return TRUE;
}

BOOL CDovoVisualManager::OnDrawToolBoxItemBorder(CDC* pDC, CRect rect, CDovoToolBoxButton* pButton) {
  if (pButton == nullptr) return TRUE;
  const CDovoGlobalData& data = dovoGlobalData;
  // Selection is tested before hot, so an item in both states looks sunken: shadow at the top
  // left, highlight at the bottom right.
  if (pButton->m_bIsSelected) {
    DrawClassicFrame(pDC, rect, data.m_colorBarShadow, data.m_colorBarHighlight);
  } else if (pButton->m_bIsHot) {
    DrawClassicFrame(pDC, rect, data.m_colorBarHighlight, data.m_colorBarShadow);
  }
  return TRUE;
}
