#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);
// Glyphs of button 0 and button 1: up and down, or right and left.
constexpr UINT kVerticalGlyphs[2] = {7, 0};
constexpr UINT kHorizontalGlyphs[2] = {1, 9};

// Button 0 is the upper or the right one. A vertical pair keeps a row of the
// face between its buttons; a horizontal pair gives the odd pixel to the left.
void SplitSpin(const CRect& area, BOOL bHorz, CRect (&buttons)[2]) {
  buttons[0] = buttons[1] = area;
  if (bHorz) {
    buttons[0].left = buttons[1].right = area.right - area.Width() / 2;
  } else {
    const int half = area.Height() / 2;
    buttons[0].bottom = area.bottom - half;
    buttons[1].top = area.bottom - half + 1;
  }
}

void DrawSpinFace(CDC* pDC, const CRect& area, BOOL onGlass) {
  const CDovoGlobalData& global = dovoGlobalData;
  if (onGlass) {
    CDovoDrawManager(*pDC).DrawRect(area, global.m_colorBarFace, global.m_colorBarHighlight);
    return;
  }
  pDC->FillRect(area, &dovoGlobalData.m_brushBarFace);
  DrawClassicFrame(pDC, area, global.m_colorBarHighlight, global.m_colorBarHighlight);
}

void DrawSpinButtonFrame(CDC* pDC, const CRect& button, BOOL pressed, BOOL onGlass) {
  const CDovoGlobalData& global = dovoGlobalData;
  if (onGlass) {
    CDovoDrawManager(*pDC).DrawRect(button, kNone, pressed ? global.m_colorBarShadow : global.m_colorBarHighlight);
  } else if (pressed) {
    DrawClassicFrame(pDC, button, global.m_colorBarShadow, global.m_colorBarHighlight);
  } else {
    DrawClassicFrame(pDC, button, global.m_colorBarHighlight, global.m_colorBarShadow);
  }
}

}  // namespace

void CDovoVisualManager::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz,
                                           CDovoSpinButtonCtrl* /*pSpinCtrl*/) {
  const BOOL onGlass = CDovoToolBarImages::IsDrawingOnGlass();
  rect.DeflateRect(1, 1);
  CRect buttons[2];
  SplitSpin(rect, bHorz, buttons);
  DrawSpinFace(pDC, rect, onGlass);
  // Both pressed bits at once (3) press neither button.
  const int pressed = (nState & 3) - 1;
  const int variant = (nState & 0x10) != 0 ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase;
  for (int i = 0; i < 2; ++i) {
    DrawSpinButtonFrame(pDC, buttons[i], pressed == i, onGlass);
    CDovoGlyphImages::DrawCentered(pDC, bHorz ? kHorizontalGlyphs[i] : kVerticalGlyphs[i], buttons[i], variant);
  }
}
