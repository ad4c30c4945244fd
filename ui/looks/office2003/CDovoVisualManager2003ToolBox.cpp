/*
 * Draws the highlight of toolbox page buttons and the frame of toolbox items, both reporting TRUE
 * even when nothing is painted.
 */
#include "ui/bars/CDovoToolBoxButton.h"
#include "ui/bars/CDovoToolBoxPageButton.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

BOOL CDovoVisualManager2003::OnDrawToolBoxPageButtonBorder(CDC* pDC, CRect rect, CDovoToolbarButton* pButton) {
  if (pButton == nullptr) return TRUE;
  const BOOL checked = (pButton->m_nStyle & TBBS_CHECKED) != 0;
  const auto* page = dynamic_cast<CDovoToolBoxPageButton*>(pButton);
  const BOOL highlighted = page != nullptr && page->m_bIsHighlighted;
  // Checked wins over highlighted when both hold. A button of another type can still show as
  // checked, because the failed cast only rules out the highlight.
  if (checked || highlighted)
    OnFillHighlightedArea(pDC, rect, checked ? &m_brHighlightChecked : &m_brHighlight, pButton);
  return TRUE;
}

BOOL CDovoVisualManager2003::OnDrawToolBoxItemBorder(CDC* pDC, CRect rect, CDovoToolBoxButton* pButton) {
  if (pButton != nullptr && (pButton->m_bIsHot || pButton->m_bIsSelected)) {
    DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  }
  return TRUE;
}
