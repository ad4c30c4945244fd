/*
 * Draws a scroll button in layers: background, highlight, then glyph. The order matters, as each
 * layer covers the one before.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage, BOOL bHilited) {
  CRect fill = rect;
  // The fill also covers the border strip above the button; highlight, frame and glyph stay inside
  // the rect.
  fill.top -= nBorderSize;
  pDC->FillRect(fill, &dovoGlobalData.m_brushBarFace);
  if (bHilited) {
    CDovoDrawManager(*pDC).HighlightRect(rect);
    const COLORREF back = pDC->GetBkColor();
    pDC->Draw3dRect(rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarDarkShadow);
    pDC->SetBkColor(back);
  }
  CDovoGlyphImages::DrawCentered(pDC, iImage, rect);
}
