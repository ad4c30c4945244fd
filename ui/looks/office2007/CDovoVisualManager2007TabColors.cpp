/*
 * Supplies tab colours and draws the small buttons on tabs. The base look fills in the frame
 * colours first, and the style then overrides those it sets. GetTabTextColor answers for a tab's
 * text and also steers OnDrawTabButton, which picks a light or a normal glyph to go with that
 * text.
 */
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2007/TabWndKinds.h"

namespace {

// Differs from CLR_DEFAULT, which marks an unset style colour below; the two tests can't be
// swapped.
constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

// A style colour replaces the base look's only where the style sets it.
void TakeSetColour(COLORREF& target, COLORREF styleColour) {
  if (styleColour != CLR_DEFAULT) target = styleColour;
}

}  // namespace

void CDovoVisualManager2007::GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                               COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                               COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
  // Runs first, since the lines below only replace colours and the early return keeps the base
  // look's answer. The two brushes stay as it left them.
  CDovoVisualManager2003::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                            pbrFace, pbrBlack);
  if (!CanDrawImage() || pTabWnd->IsPropertySheetTab()) return;
  const BOOL flat = pTabWnd->IsFlatTab();
  TakeSetColour(clrFace, flat ? m_clrTabFlatFace : m_clrTab3DFace);
  TakeSetColour(clrBlack, flat ? m_clrTabFlatBlack : m_clrTab3DBlack);
  TakeSetColour(clrDark, flat ? m_clrTabFlatDark : m_clrTab3DDark);
  TakeSetColour(clrDarkShadow, flat ? m_clrTabFlatDarkShadow : m_clrTab3DDarkShadow);
  TakeSetColour(clrLight, flat ? m_clrTabFlatLight : m_clrTab3DLight);
  TakeSetColour(clrHighlight, flat ? m_clrTabFlatHighlight : m_clrTab3DHighlight);
}

COLORREF CDovoVisualManager2007::GetTabTextColor(CDovoTabWnd* pTabWnd, int iTab, BOOL bActive) {
  if (!CanDrawImage() || pTabWnd->IsPropertySheetTab() || pTabWnd->IsStyle8()) return kNoColour;
  // The tab's own colour wins. The style's is used only on tabs without a background of their own;
  // otherwise kNoColour leaves the choice to the caller, as in OnDrawTabButton, which then takes
  // the bar's text colour.
  const COLORREF own = pTabWnd->GetTabTextColor(iTab);
  if (own != kNoColour) return own;
  if (!pTabWnd->IsStyle4() && pTabWnd->GetTabBkColor(iTab) == kNoColour) {
    return bActive ? m_clrTabTextActive : m_clrTabTextInactive;
  }
  return kNoColour;
}

int CDovoVisualManager2007::GetTabCloseButtonShift(CDovoTabWnd* pTabWnd) {
  if (!CanDrawImage() || IsShapedTabWnd(*pTabWnd) || pTabWnd->IsColored()) return 0;
  // Half the tab height less 2 for a flat tab, so 22 gives 9; a 3D tab takes half the skin's right
  // side. Renderer 0 can answer for both locations because ReadTabButton builds the pair from the
  // same parameters.
  if (pTabWnd->IsFlatTab()) return SkinHasImage(m_ctrlTabFlat[0]) ? pTabWnd->GetTabsHeight() / 2 - 2 : 0;
  return SkinHasImage(m_ctrlTab3D[0]) ? m_ctrlTab3D[0].GetParams().m_rectSides.right / 2 : 0;
}

void CDovoVisualManager2007::OnDrawTabButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, int nImageID,
                                             BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled) {
  if (!CanDrawImage()) {
    CDovoVisualManagerXP::OnDrawTabButton(pDC, rect, pTabWnd, nImageID, bIsHighlighted, bIsPressed, bIsDisabled);
    return;
  }
  int variant = CDovoGlyphImages::kBase;
  if (bIsHighlighted) {
    OnFillHighlightedArea(pDC, rect, bIsPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
  } else if (pTabWnd->IsStyle8()) {
    // Colour-bar tabs offer only closing, whatever glyph was asked for.
    CDovoGlyphImages::DrawCentered(pDC, 5, rect,
                                   CDovoGlyphImages::GetStateByColor(dovoGlobalData.m_colorBarFace, TRUE));
    return;
  } else {
    // m_nCurrDrawnTab must already name the tab being drawn, since the call carries no tab index.
    const BOOL active = m_nCurrDrawnTab == pTabWnd->GetActiveTab();
    COLORREF text = GetTabTextColor(pTabWnd, m_nCurrDrawnTab, active);
    if (pTabWnd->IsFlatTab()) text = active ? m_clrTabFlatTextActive : m_clrTabFlatTextInactive;
    if (text == kNoColour) text = dovoGlobalData.m_colorBarText;
    // Light glyphs on tabs whose text is light.
    const BOOL light = GetRValue(text) > 100 && GetGValue(text) > 100 && GetBValue(text) > 100;
    // All three channels must exceed 100: (101, 101, 101) counts as light, pure yellow (255, 255,
    // 0) doesn't.
    variant = light ? CDovoGlyphImages::kLightGray : CDovoGlyphImages::kBase;
  }
  CDovoGlyphImages::DrawCentered(pDC, nImageID, rect, variant);
  // The frame comes last, over the fill and the glyph.
  if (bIsHighlighted) DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}
