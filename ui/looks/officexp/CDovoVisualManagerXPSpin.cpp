/*
 * Paints the two halves of a spin control, each with a fill and an arrow glyph, then frames the
 * hot half. SplitSpin fixes the order of the halves, and the glyph tables, the pressed index and
 * the hot index all rely on that order. An idle half goes through OnFillSpinButton, which also
 * handles glass.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

// Glyphs of the first and the second half: up and down, or right and left.
constexpr UINT kVerticalGlyphs[2] = {7, 0};
constexpr UINT kHorizontalGlyphs[2] = {1, 9};

// The first half is the upper or the right one.
void SplitSpin(const CRect& area, BOOL bHorz, CRect (&halves)[2]) {
  halves[0] = halves[1] = area;
  if (bHorz) {
    // The odd pixel goes to the left or the upper half: a width of 17 gives 8 to the right and 9
    // to the left, a height of 17 gives 9 above and 8 below.
    halves[0].left = halves[1].right = area.right - area.Width() / 2;
  } else {
    halves[0].bottom = halves[1].top = area.bottom - area.Height() / 2;
  }
}

}  // namespace

void CDovoVisualManagerXP::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz,
                                             CDovoSpinButtonCtrl* pSpinCtrl) {
  CRect halves[2];
  SplitSpin(rect, bHorz, halves);
  // The low two bits become an index: 0 gives -1 for none, 1 the first half, 2 the second. A value
  // of 3 gives 2, which matches neither half.
  const int pressed = (nState & 3) - 1;
  int hot = -1;
  if ((nState & 4) != 0) {
    hot = 0;
  } else if ((nState & 8) != 0) {
    hot = 1;
  }
  const BOOL disabled = (nState & 0x10) != 0;
  for (int i = 0; i < 2; ++i) {
    COLORREF back = dovoGlobalData.m_colorBarFace;
    // Pressed wins over hot for the fill, while the frame after the loop follows the hot half
    // alone.
    if (i == pressed) {
      OnFillHighlightedArea(pDC, halves[i], &m_brHighlightDn, nullptr);
      back = m_clrHighlightDn;
    } else if (i == hot) {
      OnFillHighlightedArea(pDC, halves[i], &m_brHighlight, nullptr);
      back = m_clrHighlight;
    } else {
      OnFillSpinButton(pDC, pSpinCtrl, halves[i], disabled);
    }
    // The glyph variant is chosen from the colour behind it, so back has to follow whichever fill
    // was used above.
    const int variant = disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::GetStateByColor(back, TRUE);
    CDovoGlyphImages::DrawCentered(pDC, bHorz ? kHorizontalGlyphs[i] : kVerticalGlyphs[i], halves[i], variant);
  }
  if (hot >= 0) DrawOnePixelFrame(pDC, halves[hot], m_clrHighlightBorder);
}

void CDovoVisualManagerXP::OnFillSpinButton(CDC* pDC, CDovoSpinButtonCtrl* /*pSpinCtrl*/, CRect rect, BOOL bDisabled) {
  const COLORREF face = bDisabled ? dovoGlobalData.m_colorFace : dovoGlobalData.m_colorBarFace;
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, face, dovoGlobalData.m_colorBarHighlight);
    return;
  }
  pDC->FillRect(rect, bDisabled ? &dovoGlobalData.m_brushFace : &dovoGlobalData.m_brushBarFace);
  DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight);
}
