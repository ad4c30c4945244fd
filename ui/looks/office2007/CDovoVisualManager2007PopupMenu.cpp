#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

constexpr UINT kGlyphArrowDown = 0;
constexpr UINT kGlyphArrowUp = 7;

BOOL HasImage(CDovoControlRenderer& skin) { return skin.GetImages().GetCount() > 0; }

}  // namespace

void CDovoVisualManager2007::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
  if (!CanDrawImage() || m_imgToolBarTear.GetCount() == 0) {
    CDovoVisualManager2003::OnDrawTearOffCaption(pDC, rect, bIsActive);
    return;
  }
  pDC->FillRect(rect, &m_brBarBkgnd);
  if (bIsActive) m_ctrlMenuHighlighted[0].Draw(pDC, rect);
  m_imgToolBarTear.DrawEx(pDC, rect, 0, 1, 1);
}

void CDovoVisualManager2007::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited,
                                                    BOOL bIsPressed, BOOL bIsDisabled) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawMenuScrollButton(pDC, rect, bIsScrollDown, bIsHighlited, bIsPressed, bIsDisabled);
    return;
  }
  CDovoControlRenderer& skin =
      (bIsScrollDown && HasImage(m_ctrlMenuScrollBtn[1])) ? m_ctrlMenuScrollBtn[1] : m_ctrlMenuScrollBtn[0];
  CRect back = rect;
  back.top--;
  skin.Draw(pDC, back, bIsHighlited ? 1 : 0);
  CDovoGlyphImages::DrawCentered(pDC, bIsScrollDown ? kGlyphArrowDown : kGlyphArrowUp, rect);
}
