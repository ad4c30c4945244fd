/*
 * Draws a task pane scroll button as a skin with a glyph on top.
 */
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

void CDovoVisualManager2007::OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage,
                                                 BOOL bHilited) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawScrollButtons(pDC, rect, nBorderSize, iImage, bHilited);
    return;
  }
  CRect button = rect;
  // The skin starts one pixel above the rect, while the glyph stays centred on the rect itself.
  button.top--;
  m_ctrlTaskScrollBtn.Draw(pDC, button, bHilited ? 1 : 0);
  CDovoGlyphImages::DrawCentered(pDC, iImage, rect);
}
