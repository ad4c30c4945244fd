/*
 * Draws the button in layers: the state fill for the whole rectangle, the base button's content
 * beside the arrow, the arrow, and the border last. Inside a menu the drawing is left to
 * DrawMenuItem. Both methods change fields such as m_nStyle and m_nID for the length of a base
 * call that reads them, and must put them back before returning.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoCalendarMenuButton.h"

namespace {

const UINT kGlyphArrowDown = 0;
const UINT kGlyphArrowRight = 1;
const UINT kPushedStyle = TBBS_CHECKED | TBBS_PRESSED;

CSize ArrowSize() {
  const CSize size = CDovoGlyphImages::Size();
  return CDovoToolBar::m_bLargeIcons ? CSize(size.cx * 2, size.cy * 2) : size;
}

}  // namespace

void CDovoCalendarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz,
                                     BOOL bCustomizeMode, BOOL bHighlight, BOOL /*bDrawBorder*/,
                                     BOOL bGrayDisabledButtons) {
  if (m_bMenuMode) {
    DrawMenuItem(pDC, rect, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons);
    return;
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL open = IsDroppedDown();
  DrawButtonState(pDC, rect, bHighlight || open, FALSE);

  const CSize arrowSize = ArrowSize();
  const CSize extra = m_bOnPlainToolbar ? look->GetButtonExtraBorder() : CSize(0, 0);
  m_rectArrow = rect;
  // An extra border of 4 takes 4 / 2 + 1 = 3 pixels off each side.
  if (extra != CSize(0, 0)) m_rectArrow.DeflateRect(extra.cx / 2 + 1, extra.cy / 2 + 1);
  const int border = look->GetMenuImageMargin();
  CRect content = rect;
  content.DeflateRect(bHorz ? border : 0, bHorz ? 0 : border);
  if (m_bArrow) {
    if (bHorz) {
      // For a button from 0 to 40 with a margin of 2, a 9-pixel arrow and no extra border, the
      // content ends at 40 - 2 - 11 = 27 and the arrow area runs from 26 to 40.
      content.right -= arrowSize.cx + 2;
      m_rectArrow.left = content.right - 1;
      m_rectArrow.OffsetRect(-extra.cx / 2, -extra.cy / 2);
    } else {
      content.bottom -= arrowSize.cy + 2;
      m_rectArrow.top = content.bottom - 1;
    }
  }

  const UINT savedStyle = m_nStyle;
  const BOOL flat = look->m_bMenuFlatLook;
  // A flat look hides the checked and pressed bits from the base, so the content and the arrow do
  // not shift; in other looks an open calendar makes the button look pressed.
  if (flat) {
    m_nStyle &= ~kPushedStyle;
  } else if (open) {
    m_nStyle |= TBBS_PRESSED;
  }
  const BOOL pushed = (m_nStyle & kPushedStyle) != 0;
  // The look filled the state for the whole button, arrow and all.
  m_bDisableFill = TRUE;
  CDovoToolbarButton::OnDraw(pDC, content, pImages, bHorz, bCustomizeMode, bHighlight, FALSE, bGrayDisabledButtons);
  m_bDisableFill = FALSE;

  if (m_bArrow) {
    CRect glyph = m_rectArrow;
    if (pushed) glyph.OffsetRect(1, 1);
    // While customizing, grey means that the button cannot be customized, whatever its own state.
    const BOOL disabled = bCustomizeMode ? !IsCustomizable() : (m_nStyle & TBBS_DISABLED) != 0;
    CDovoGlyphImages::DrawCentered(pDC, bHorz ? kGlyphArrowDown : kGlyphArrowRight, glyph,
                                   disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase, arrowSize);
  }
  // Restored before the early return, and before the highlight test, which needs the real bits: a
  // checked button gets no highlight border even in a flat look.
  m_nStyle = savedStyle;
  if (bCustomizeMode) return;
  if (pushed || open) {
    look->OnDrawButtonBorder(pDC, this, rect, CDovoVisualManager::ButtonsIsPressed);
  } else if (bHighlight && (m_nStyle & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE)) == 0) {
    look->OnDrawButtonBorder(pDC, this, rect, CDovoVisualManager::ButtonsIsHighlighted);
  }
}

int CDovoCalendarMenuButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) {
  // Without a command the entry carries the sub-menu mark, as a button
  // that only opens something.
  const UINT command = m_nID;
  m_nID = 0;
  const int width = CDovoToolbarMenuButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
  // The command is how buttons of one kind find each other, so it must not stay 0 after the
  // drawing.
  m_nID = command;
  return width;
}
