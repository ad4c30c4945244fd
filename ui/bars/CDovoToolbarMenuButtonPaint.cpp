/*
 * Paints the button on a toolbar or menu bar, and supplies measures and icon drawing for menu
 * rows. OnDraw passes menu rows to DrawMenuItem; otherwise it divides the rectangle into command
 * part and arrow, lets the base class paint the first, then adds separator, glyph and border. It
 * changes m_nStyle on the way so that the base class shows the wanted state, and restores it
 * before the border is drawn. The m_rectArrow it leaves behind is what OnClick tests the cursor
 * against.
 */
#include <algorithm>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using ButtonState = CDovoVisualManager::CDovoButtonState;

constexpr UINT kGlyphArrowDown = 0;
constexpr UINT kGlyphArrowRight = 1;
constexpr UINT kPushedStyle = TBBS_CHECKED | TBBS_PRESSED;

// 0 and -1 are the ids of buttons that have no command to send.
BOOL IsCommand(UINT id) { return id != 0 && id != static_cast<UINT>(-1); }

CSize ArrowSize() {
  CSize size = CDovoGlyphImages::Size();
  // With large icons a glyph of 9 by 9 takes 18 by 18.
  if (CDovoToolBar::m_bLargeIcons) size = CSize(size.cx * 2, size.cy * 2);
  return size;
}

// The line between the command part and the arrow, along the arrow's leading edge.
CRect SeparatorBefore(const CRect& arrow, BOOL bHorz) {
  // Two pixels thick and straddling the edge: an arrow starting at 40 gives a line from 39 to 41.
  return bHorz ? CRect(arrow.left - 1, arrow.top, arrow.left + 1, arrow.bottom)
               : CRect(arrow.left, arrow.top - 1, arrow.right, arrow.top + 1);
}

}  // namespace

BOOL CDovoToolbarMenuButton::IsSplitButton() const { return IsCommand(m_nID) && !m_bAlwaysPopup; }

void CDovoToolbarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz,
                                    BOOL bCustomizeMode, BOOL bHighlight, BOOL /*bDrawBorder*/,
                                    BOOL bGrayDisabledButtons) {
  if (m_bMenuMode) {
    DrawMenuItem(pDC, rect, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons);
    return;
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  m_rectArrow.SetRectEmpty();
  m_rectSplit.SetRectEmpty();
  // Several steps below alter the style, so the real one is kept here and put back before the
  // border.
  const UINT savedStyle = m_nStyle;
  // A palette shows its choice in the menu, not on the button.
  if (m_bPaletteMode) m_nStyle &= ~TBBS_CHECKED;

  const BOOL open = IsDroppedDown();
  DrawButtonState(pDC, rect, bHighlight || open, FALSE);

  const CSize arrowSize = ArrowSize();
  const CSize extra = m_bOnPlainToolbar ? look->GetButtonExtraBorder() : CSize(0, 0);
  const BOOL hasExtra = extra != CSize(0, 0);
  m_rectArrow = rect;
  // An extra border of 4 by 4 draws the arrow area in by 3 on each side.
  if (hasExtra) m_rectArrow.DeflateRect(extra.cx / 2 + 1, extra.cy / 2 + 1);

  const int margin = look->GetMenuImageMargin();
  CRect buttonPart = rect;
  buttonPart.DeflateRect(bHorz ? margin : 0, bHorz ? 0 : margin);
  if (m_bArrow) {
    if (bHorz) {
      // For a button from 0 to 60 with a margin of 2, an arrow 9 wide and no extra border, the
      // command part runs from 2 to 49 and the arrow from 50 to 60.
      buttonPart.right -= arrowSize.cx + extra.cx;
      m_rectArrow.left = buttonPart.right + 1;
      if (hasExtra) m_rectArrow.OffsetRect(1 - extra.cx / 2, 1 - extra.cy / 2);
    } else {
      buttonPart.bottom -= arrowSize.cy + 1;
      m_rectArrow.top = buttonPart.bottom;
    }
  }

  const BOOL flat = look->m_bMenuFlatLook;
  const BOOL splitArrowClicked = IsSplitButton() && m_bArrowClicked;
  // A flat look drops both pushed bits. Otherwise a click on the arrow takes the pressed state off
  // the command part only, and an open menu presses the whole button.
  if (flat) {
    m_nStyle &= ~kPushedStyle;
  } else if (splitArrowClicked) {
    m_nStyle &= ~TBBS_PRESSED;
  } else if (open) {
    m_nStyle |= TBBS_PRESSED;
  }
  // Read after the changes above, so it is FALSE for a flat look; the border then depends on the
  // open menu alone.
  const BOOL pushed = (m_nStyle & kPushedStyle) != 0;

  // Set for the base call only, since the button's state has already been drawn over the full
  // rectangle.
  m_bDisableFill = TRUE;
  CDovoToolbarButton::OnDraw(pDC, buttonPart, pImages, bHorz, bCustomizeMode, bHighlight, FALSE, bGrayDisabledButtons);
  m_bDisableFill = FALSE;

  if (m_bArrow) {
    // The arrow shifts along with the pushed face.
    if (pushed) m_rectArrow.OffsetRect(1, 1);
    // After a click on the arrow no line is needed, because DrawMenuButtonBorder then frames the
    // two parts separately.
    if (IsSplitButton() && (bHighlight || pushed || open) && !m_bArrowClicked) {
      look->OnDrawMenuButtonBorder(
          pDC, this, SeparatorBefore(m_rectArrow, bHorz),
          pushed ? CDovoVisualManager::ButtonsIsPressed : CDovoVisualManager::ButtonsIsHighlighted, bHorz);
    }
    DrawArrowGlyph(pDC, bHorz, bHighlight, pushed);
  }
  // The border needs the real style: a checked button gets no hot border, even if its check was
  // hidden for a palette or a flat look.
  m_nStyle = savedStyle;
  if (!bCustomizeMode) DrawMenuButtonBorder(pDC, rect, buttonPart, bHighlight, pushed || open, flat);
}

void CDovoToolbarMenuButton::DrawArrowGlyph(CDC* pDC, BOOL bHorz, BOOL bHighlight, BOOL bPushed) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL disabled = CDovoToolBar::IsCustomizeMode() ? !IsCustomizable() : (m_nStyle & TBBS_DISABLED) != 0;
  int variant = look->GetMenuArrowState(this, bHighlight, bPushed, disabled);
  const BOOL onGlass = CDovoToolBarImages::IsDrawingOnGlass();
  if (onGlass && m_pWndParent != nullptr) {
    CFrameWnd* frame = m_pWndParent->GetTopLevelFrame();
    const BOOL maximized = frame != nullptr && frame->GetSafeHwnd() != nullptr && frame->IsZoomed();
    // White replaces the look's variant only in a maximized frame, and only if the look uses white
    // text on glass there.
    if (maximized && look->IsWhiteTextOnGlass(this, bHighlight || bPushed)) variant = CDovoGlyphImages::kWhite;
  }
  CDovoGlyphImages::DrawCentered(pDC, bHorz ? kGlyphArrowDown : kGlyphArrowRight, m_rectArrow, variant,
                                 onGlass ? CSize(0, 0) : ArrowSize());
}

void CDovoToolbarMenuButton::DrawMenuButtonBorder(CDC* pDC, const CRect& rect, const CRect& buttonPart, BOOL bHighlight,
                                                  BOOL bPushedOrOpen, BOOL bFlat) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (!bPushedOrOpen) {
    const BOOL enabled = (m_nStyle & TBBS_DISABLED) == 0;
    // Checked and indeterminate buttons get no hot border, nor do disabled ones.
    if (bHighlight && enabled && (m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) == 0) {
      look->OnDrawButtonBorder(pDC, this, rect, CDovoVisualManager::ButtonsIsHighlighted);
    }
    return;
  }
  if (!bFlat && IsSplitButton() && m_bArrowClicked) {
    CRect commandPart = buttonPart;
    // Widens the command part by a pixel on each side, so that its frame lies just outside the
    // area the base class painted.
    commandPart.InflateRect(1, 1);
    look->OnDrawButtonBorder(pDC, this, commandPart, CDovoVisualManager::ButtonsIsHighlighted);
    look->OnDrawButtonBorder(pDC, this, m_rectArrow, CDovoVisualManager::ButtonsIsPressed);
    return;
  }
  look->OnDrawButtonBorder(pDC, this, rect, CDovoVisualManager::ButtonsIsPressed);
}

void CDovoToolbarMenuButton::GetMenuImageArea(CRect& rect) const {
  const int margin = CDovoVisualManager::GetInstance()->GetMenuImageMargin();
  rect = m_rect;
  rect.left += margin;
  // With a margin of 2 and images 16 wide, a row starting at 0 gives an image column from 2 to 20.
  rect.right = rect.left + CDovoToolBar::GetMenuImageSize().cx + margin;
}

void CDovoToolbarMenuButton::GetMenuImageMetrics(int& halfImageWidth, int& glyphWidth) {
  // Menu images 16 wide give 11.
  halfImageWidth = CDovoToolBar::GetMenuImageSize().cx / 2 + 3;
  glyphWidth = CDovoGlyphImages::Size().cx;
}

void CDovoToolbarMenuButton::DrawDocumentIcon(CDC* pDC, const CRect& rect, HICON icon) {
  CSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  if (rect.Width() < size.cx || rect.Height() < size.cy) size = rect.Size();
  // A 16-pixel icon in a rectangle 30 wide starts 7 pixels in.
  const int x = rect.left + std::max<int>(0, (rect.Width() - size.cx) / 2);
  const int y = rect.top + std::max<int>(0, (rect.Height() - size.cy) / 2);
  ::DrawIconEx(pDC->GetSafeHdc(), x, y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

int CDovoToolbarMenuButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) {
  CDovoToolbarButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
  // Besides buttons with sub-buttons, those with id 0 and split menu items get the arrow.
  if (m_nID == 0 || !m_subButtons.IsEmpty() || IsSplitMenuItem()) {
    CDovoVisualManager::GetInstance()->OnDrawMenuArrowOnCustomizeList(pDC, rect, bSelected);
  }
  // The row reports the full width, whatever the base class returned.
  return rect.Width();
}
