/*
 * Draws the small glyphs of ribbon elements, such as arrows, check marks and radio marks, and
 * picks the colour of hyperlinks. Most glyphs go through one helper that paints a white copy first
 * and the real glyph over it. The menu button arrow is drawn once, without that copy, and chooses
 * its variant from the button's state and the colour scheme.
 */
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonHyperlink.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

constexpr UINT kGlyphCheck = 2;
constexpr UINT kGlyphRadio = 12;
constexpr UINT kGlyphMenuButtonDown = 36;
constexpr UINT kGlyphMenuButtonRight = 37;

// A white copy of the glyph under it, moved by offset, lifts it off the face.
void DrawShadowedGlyph(CDC* pDC, UINT idGlyph, const CRect& rect, CSize offset, int variant) {
  CRect shadow = rect;
  shadow.OffsetRect(offset);
  // The order matters: drawn second, the white copy would cover the glyph. An offset of (0, 1)
  // shows it below the glyph, and (1, 1) below and to the right.
  CDovoGlyphImages::DrawCentered(pDC, idGlyph, shadow, CDovoGlyphImages::kWhite);
  CDovoGlyphImages::DrawCentered(pDC, idGlyph, rect, variant);
}

int GrayWhenDisabled(const CDovoBaseRibbonElement* pElement) {
  // A null element counts as enabled.
  return pElement != nullptr && pElement->IsDisabled() ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase;
}

}  // namespace

void CDovoVisualManager::OnDrawRibbonMenuArrow(CDC* pDC, CDovoRibbonButton* pButton, UINT idGlyph, CRect rect) {
  DrawShadowedGlyph(pDC, idGlyph, rect, CSize(0, 1), GrayWhenDisabled(pButton));
}

void CDovoVisualManager::OnDrawRibbonMenuButtonArrow(CDC* pDC, CDovoRibbonButton* pButton, BOOL bAlternate) {
  if (pButton == nullptr) return;
  int variant = CDovoGlyphImages::kBase;
  // Disabled comes first and holds in any scheme. A highlighted button keeps the base glyph even
  // in a dark scheme, where the others turn white.
  if (pButton->IsDisabled()) {
    variant = CDovoGlyphImages::kLightGray;
  } else if (!pButton->IsHighlighted() && IsDarkScheme()) {
    variant = CDovoGlyphImages::kWhite;
  }
  CDovoGlyphImages::DrawCentered(pDC, bAlternate ? kGlyphMenuButtonRight : kGlyphMenuButtonDown, pButton->GetRect(),
                                 variant);
}

CSize CDovoVisualManager::GetRibbonMenuButtonArrowSize() { return CDovoGlyphImages::Size(); }

void CDovoVisualManager::OnDrawRibbonPaletteButtonIcon(CDC* pDC, CDovoRibbonPaletteIcon* pButton, UINT idGlyph,
                                                       CRect rect) {
  DrawShadowedGlyph(pDC, idGlyph, rect, CSize(0, 1), GrayWhenDisabled(pButton));
}

void CDovoVisualManager::OnDrawRibbonCheckBoxMark(CDC* pDC, CDovoBaseRibbonElement* /*pElement*/, CRect rect,
                                                  BOOL /*bIsDisabled*/, BOOL /*bIsPressed*/, BOOL /*bIsHighlighted*/) {
  // The mark looks the same in each state, as the three state flags are not used; the radio mark
  // below does likewise.
  DrawShadowedGlyph(pDC, kGlyphCheck, rect, CSize(1, 1), CDovoGlyphImages::kBase);
}

void CDovoVisualManager::OnDrawRibbonRadioButtonMark(CDC* pDC, CDovoBaseRibbonElement* /*pElement*/, CRect rect,
                                                     BOOL /*bIsDisabled*/, BOOL /*bIsPressed*/,
                                                     BOOL /*bIsHighlighted*/) {
  DrawShadowedGlyph(pDC, kGlyphRadio, rect, CSize(1, 1), CDovoGlyphImages::kBase);
}

COLORREF CDovoVisualManager::GetRibbonHyperlinkTextColor(CDovoRibbonHyperlink* pHyperlink) {
  // Disabled is tested before highlighted, so a disabled link never shows the hot colour. A null
  // link falls through to the normal link colour.
  if (pHyperlink != nullptr && pHyperlink->IsDisabled()) return GetDisabledTextColor();
  if (pHyperlink != nullptr && pHyperlink->IsHighlighted()) return dovoGlobalData.m_colorLinkHot;
  return dovoGlobalData.m_colorLink;
}
