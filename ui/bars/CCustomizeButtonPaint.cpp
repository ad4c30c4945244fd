/*
 * Paints the chevron in layers: the button's state first, then the glyphs, then a border. One
 * glyph stands for the customize command and one for the hidden buttons, at opposite ends of the
 * rectangle, and each appears only when there is something behind it. The look supplies the
 * margin, pressed offset and border, and can take over the glyphs through m_bDefaultDraw.
 */
#include "ui/bars/CCustomizeButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr UINT kGlyphArrowDown = 0;
constexpr UINT kGlyphChevronDown = 8;
constexpr UINT kGlyphArrowLeft = 9;
constexpr UINT kGlyphChevronRight = 11;

}  // namespace

int CCustomizeButton::GlyphVariantFor(COLORREF text) {
  // Dark glyphs would not show beside text this light.
  constexpr int kLightComponent = 192;
  // All three components must exceed 192: RGB(193, 193, 193) gets white glyphs, while RGB(255,
  // 255, 192) keeps the plain ones.
  const BOOL light =
      GetRValue(text) > kLightComponent && GetGValue(text) > kLightComponent && GetBValue(text) > kLightComponent;
  return light ? CDovoGlyphImages::kWhite : CDovoGlyphImages::kBase;
}

void CCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL bHorz,
                              BOOL bCustomizeMode, BOOL bHighlight, BOOL /*bDrawBorder*/,
                              BOOL /*bGrayDisabledButtons*/) {
  // As an item of a menu the chevron is nothing to see.
  if (m_bMenuMode) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const COLORREF text = bCustomizeMode ? dovoGlobalData.m_colorBtnText
                                       : look->GetToolbarButtonTextColor(this, CDovoVisualManager::ButtonsIsRegular);
  const BOOL open = IsDroppedDown();
  const BOOL pushed = (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0 || open;

  // Reset before DrawButtonState, because the test after it decides on the glyphs; a FALSE left
  // from an earlier paint would hide them.
  m_bDefaultDraw = TRUE;
  DrawButtonState(pDC, rect, bHighlight || open, FALSE);
  if (m_bDefaultDraw) {
    const int margin = look->GetCustomizeButtonMargin();
    const CSize glyph = GetGlyphSize();
    const CSize drawn = CDovoToolBar::m_bLargeIcons ? glyph : CSize(0, 0);
    const int variant = GlyphVariantFor(text);
    const CSize offset = pushed && look->IsOffsetPressedButton() ? CSize(1, 1) : CSize(0, 0);
    // The signed test rules out both 0 and -1 as commands.
    if (static_cast<int>(m_uiCustomizeCmdId) > 0) {
      CRect arrow = rect;
      if (bHorz) {
        // With a glyph 8 high and a margin of 2, the arrow gets the bottom 12 pixels and the
        // chevron the top 12, so they stay apart on a bar 24 high or more.
        arrow.top = arrow.bottom - glyph.cy - 2 * margin;
      } else {
        arrow.right = arrow.left + glyph.cx + 2 * margin;
      }
      arrow.OffsetRect(offset);
      CDovoGlyphImages::DrawCentered(pDC, bHorz ? kGlyphArrowDown : kGlyphArrowLeft, arrow, variant, drawn);
    }
    if (!m_lstInvisibleButtons.IsEmpty()) {
      CRect chevron = rect;
      if (bHorz) {
        chevron.bottom = chevron.top + glyph.cy + 2 * margin;
      } else {
        chevron.left = chevron.right - glyph.cx - 2 * margin;
      }
      chevron.OffsetRect(offset);
      CDovoGlyphImages::DrawCentered(pDC, bHorz ? kGlyphChevronRight : kGlyphChevronDown, chevron, variant, drawn);
    }
  }
  if (bCustomizeMode) return;

  // An open menu or a checked state wins over the highlight.
  if (pushed) {
    look->OnDrawButtonBorder(pDC, this, rect, CDovoVisualManager::ButtonsIsPressed);
  } else if (bHighlight && (m_nStyle & TBBS_DISABLED) == 0 && (m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) == 0) {
    look->OnDrawButtonBorder(pDC, this, rect, CDovoVisualManager::ButtonsIsHighlighted);
  }
}
