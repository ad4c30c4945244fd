/*
 * Draws the borders of combo and edit boxes that sit on toolbars. Both stay without a border until
 * the user's action or, for combo boxes, high contrast calls for one.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

// Glass goes through the draw manager and returns early; only the plain path touches the
// background colour and has to put it back.
void CDovoVisualManager::DrawOnePixelFrame(CDC* pDC, const CRect& rect, COLORREF colour) {
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, static_cast<COLORREF>(-1), colour);
    return;
  }
  // Frames are drawn as solid fills, which change the DC's background colour.
  const COLORREF back = pDC->GetBkColor();
  pDC->Draw3dRect(rect, colour, colour);
  pDC->SetBkColor(back);
}

void CDovoVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsDropped,
                                           BOOL bIsHighlighted, CDovoToolbarComboBoxButton* /*pButton*/) {
  const BOOL highContrast = dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite;
  // In high contrast the border is drawn even when the box is idle.
  if (!bIsDropped && !bIsHighlighted && !highContrast) return;
  // The rect is a copy, so the caller's is unchanged: 0,0,100,20 becomes 1,1,99,19. On glass
  // without the flat look the frame keeps the full size.
  if (m_bMenuFlatLook) rect.DeflateRect(1, 1);
  if (m_bMenuFlatLook || CDovoToolBarImages::IsDrawingOnGlass()) {
    DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarDarkShadow);
    return;
  }
  const COLORREF back = pDC->GetBkColor();
  pDC->Draw3dRect(rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
  pDC->SetBkColor(back);
}

void CDovoVisualManager::OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsHighlighted,
                                             CDovoToolbarEditBoxButton* /*pButton*/) {
  if (bIsHighlighted) pDC->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
}
