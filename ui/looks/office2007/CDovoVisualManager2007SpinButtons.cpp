/*
 * Draws the two halves of a spin button, each with its own back and a centred glyph. State bits
 * pick the back: a pressed or hot half gets a framed gradient, while a disabled or idle one goes
 * to OnFillSpinButton.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

// Glyphs of part 0 and part 1: up and down, or right and left.
constexpr UINT kVerticalGlyphs[2] = {7, 0};
constexpr UINT kHorizontalGlyphs[2] = {1, 9};

}  // namespace

// A border of -1 means no frame, and the gradient then covers the whole rect; otherwise it starts
// one pixel further in.
void CDovoVisualManager2007::FillFramedGradient(CDC* pDC, CRect rect, COLORREF start, COLORREF finish,
                                                COLORREF border) {
  if (border != static_cast<COLORREF>(-1)) {
    DrawOnePixelFrame(pDC, rect, border);
    rect.DeflateRect(1, 1);
  }
  CDovoDrawManager(*pDC).FillGradient(rect, start, finish, TRUE);
}

void CDovoVisualManager2007::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz,
                                               CDovoSpinButtonCtrl* pSpinCtrl) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawSpinButtons(pDC, rect, nState, bHorz, pSpinCtrl);
    return;
  }
  // parts[0] is the upper or the right half.
  CRect parts[2] = {rect, rect};
  // An odd pixel goes to the left or the upper half: 21 wide gives 11 left and 10 right, 21 high
  // gives 11 above and 10 below.
  if (bHorz) {
    parts[1].right = rect.left + rect.Width() - rect.Width() / 2;
    parts[0].left = parts[1].right;
  } else {
    parts[1].top = rect.bottom - rect.Height() / 2;
    parts[0].bottom = parts[1].top;
  }
  // The low two bits hold the pressed part plus one: 0 gives -1, which matches no part, 1 gives
  // part 0 and 2 gives part 1. Bits 4 and 8 mark the hot part.
  const int pressedPart = (nState & 3) - 1;
  const BOOL bDisabled = (nState & 16) != 0;
  for (int part = 0; part < 2; ++part) {
    const BOOL bPressed = pressedPart == part;
    const BOOL bHot = (nState & (part == 0 ? 4 : 8)) != 0;
    if (bDisabled || (!bPressed && !bHot)) {
      OnFillSpinButton(pDC, pSpinCtrl, parts[part], bDisabled);
    } else if (bPressed) {
      FillFramedGradient(pDC, parts[part], m_clrComboBtnStartPressed, m_clrComboBtnFinishPressed,
                         m_clrComboBtnBorderPressed);
    } else {
      FillFramedGradient(pDC, parts[part], m_clrComboBtnStartHighlighted, m_clrComboBtnFinishHighlighted,
                         m_clrComboBtnBorderHighlighted);
    }
    CDovoGlyphImages::DrawCentered(pDC, bHorz ? kHorizontalGlyphs[part] : kVerticalGlyphs[part], parts[part],
                                   bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
  }
}
