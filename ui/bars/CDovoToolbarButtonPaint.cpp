/*
 * Draws a button in layers: face, image, label, border. OnDraw has DrawButtonState fill the face,
 * notes in a LabelPlacement what is shown, and has LayOut turn that into offsets for DrawImage and
 * DrawLabel. A label below the image also relies on m_sizeText, so OnCalculateSize has to run
 * before drawing. The visual manager supplies fills, borders and text colours.
 */
#include <algorithm>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/DovoButtonLabel.h"
#include "ui/bars/DovoButtonUserTool.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoUserTool.h"

namespace {

using ButtonState = CDovoVisualManager::CDovoButtonState;

constexpr UINT kPushedStyles = TBBS_CHECKED | TBBS_PRESSED;
// Room between the image box and a label, and around an image with a label below it.
constexpr int kLabelGap = 3;
// Half of it lies on each side: a 16-pixel image gets a 22-pixel box and starts at 3.
constexpr int kImageBoxPadding = 6;
// A label without an image keeps this far from the button's left edge.
constexpr int kLabelAloneIndent = 4;
// Large images leave more room before the label beside them.
constexpr int kLargeImageLabelGap = 6;

// Where a button's image and label go, as offsets from the inner
// rectangle's top left.
struct ButtonLayout {
  // On a plain toolbar this is the button's rectangle less half the visual manager's extra border
  // on each side.
  CRect inner;
  CSize imageSize;
  CPoint image;
  // Leaves out the image's size, which DrawLabel adds.
  CPoint label;
  // The label as shown, measured in the DC's font.
  int labelWidth = 0;
  int fontHeight = 0;
};

// The label and what the button shows of it on this bar.
struct LabelPlacement {
  CString text;
  // Excludes beside: OnDraw sets at most one of the two.
  BOOL below = FALSE;
  BOOL beside = FALSE;
  BOOL hasImage = FALSE;
  BOOL horizontal = TRUE;
};

ButtonLayout LayOut(const CDovoToolbarButton& button, CDC* pDC, const CRect& rect, const CDovoToolBarImages* pImages,
                    const LabelPlacement& placement) {
  ButtonLayout layout;
  layout.inner = rect;
  if (button.m_bOnPlainToolbar) {
    const CSize extra = CDovoVisualManager::GetInstance()->GetButtonExtraBorder();
    layout.inner.DeflateRect(extra.cx / 2, extra.cy / 2);
  }
  layout.imageSize = pImages != nullptr ? pImages->GetImageSize() : CSize(0, 0);
  // Measured along the text, so on a vertical bar this width is used up from the button's height.
  layout.labelWidth = pDC->GetTextExtent(LabelAsShown(placement.text)).cx;
  TEXTMETRIC metrics = {};
  pDC->GetTextMetrics(&metrics);
  layout.fontHeight = metrics.tmHeight;

  // The image is centred in what the label leaves free. In a horizontal button 60 wide, a 34-pixel
  // label leaves a box of 26, so a 16-pixel image starts at 5.
  int besideWidth = 0;
  if (placement.beside) besideWidth = placement.hasImage ? layout.labelWidth : layout.labelWidth + kLabelGap;
  CSize box(layout.inner.Width(), layout.inner.Height());
  if (placement.below) {
    box.cy = layout.imageSize.cy + kImageBoxPadding;
  } else if (placement.horizontal) {
    box.cx -= besideWidth;
  } else {
    box.cy -= besideWidth;
  }
  layout.image = CPoint((box.cx - layout.imageSize.cx) / 2, (box.cy - layout.imageSize.cy) / 2);
  layout.label = CPoint(kLabelGap, kLabelGap);
  if (placement.beside && placement.horizontal) {
    // Continuing that example, the label offset is 5 - 3 = 2. DrawLabel adds kLabelGap back along
    // with the image's width, so the text starts at 3 + 2 + 16 = 21, the image's right edge.
    layout.label = CPoint(layout.image.x - kLabelGap, (box.cy - layout.fontHeight - 1) / 2);
  } else if (placement.beside) {
    layout.label = CPoint((box.cx - layout.fontHeight + 1) / 2, layout.image.y - kLabelGap);
  }
  return layout;
}

void DrawImage(const CDovoToolbarButton& button, CDC* pDC, CDovoToolBarImages* pImages, const ButtonLayout& layout,
               BOOL bCustomizeMode, BOOL bShadowed, BOOL bFade, BOOL bGrayDisabledButtons) {
  const int x = layout.inner.left + layout.image.x;
  const int y = layout.inner.top + layout.image.y;
  // A user tool's icon ignores the disabled, shadowed and faded looks.
  if (CDovoUserTool* pTool = ButtonUserTool(button)) {
    pTool->DrawToolIcon(pDC, CRect(CPoint(x, y), layout.imageSize));
    return;
  }
  const int index = button.GetImage();
  const BOOL bDisabled = (button.m_nStyle & TBBS_DISABLED) != 0;
  // A disabled button that is pressed, or seen while customizing, falls through to the ordinary
  // image, since OnDraw sets bShadowed for neither.
  if (bDisabled && (button.m_nStyle & TBBS_PRESSED) == 0 && !bCustomizeMode) {
    pImages->Draw(pDC, x, y, index, FALSE, bGrayDisabledButtons, FALSE, FALSE, bFade);
  } else if (bShadowed) {
    // The image lifts off its shadow.
    pImages->Draw(pDC, x + 1, y + 1, index, FALSE, FALSE, FALSE, TRUE);
    // Has to follow the shadow, which it partly covers.
    pImages->Draw(pDC, x - 1, y - 1, index);
  } else {
    pImages->Draw(pDC, x, y, index, FALSE, FALSE, FALSE, FALSE, bFade);
  }
}

// A vertical label runs down in the DC's rotated font; DrawText cannot
// underline it, so the mnemonic's line is drawn by hand.
void DrawVerticalLabel(CDC* pDC, const ButtonLayout& layout, const CString& text, int top, COLORREF colour,
                       BOOL bCustomizeMode) {
  const CRect& inner = layout.inner;
  // Centres the label in the room below top: 100 pixels of room and a 60-pixel label move it down
  // 20. A label longer than the room stays at top instead of sliding back over the image.
  top += std::max<int>(0, (inner.bottom - top - layout.labelWidth) / 2);
  const int centre = (inner.left + inner.right) / 2;
  // The rotated glyphs hang to the left of the rectangle's left edge.
  CRect rect(centre + layout.fontHeight / 2, top, centre - layout.fontHeight / 2, inner.bottom);
  // The rectangle's left lies beyond its right, so DT_NOCLIP is needed to keep it from clipping
  // the text.
  pDC->DrawText(LabelWithoutMnemonic(text), rect, DT_SINGLELINE | DT_NOCLIP);

  const int mnemonic = LabelMnemonicIndex(text);
  if (mnemonic < 0 || !dovoGlobalData.m_showKeyboardCues || bCustomizeMode) return;
  const CString shown = LabelAsShown(text);
  TEXTMETRIC metrics = {};
  pDC->GetTextMetrics(&metrics);
  // One pixel past the baseline, which lies the ascent left of the edge.
  const int x = rect.left - metrics.tmAscent - 1;
  CPen pen(PS_SOLID, 1, colour);
  CPen* pOldPen = pDC->SelectObject(&pen);
  // Text widths serve as heights here. For a mnemonic at index 2 the line runs from the end of the
  // third character back up to the end of the second.
  pDC->MoveTo(x, top + pDC->GetTextExtent(shown.Left(mnemonic + 1)).cx);
  pDC->LineTo(x, top + pDC->GetTextExtent(shown.Left(mnemonic)).cx);
  // The pen has to leave the DC before its destructor deletes it.
  pDC->SelectObject(pOldPen);
}

void DrawLabel(CDovoToolbarButton& button, CDC* pDC, const ButtonLayout& layout, const LabelPlacement& placement,
               BOOL bCustomizeMode, BOOL bHighlight) {
  ButtonState state = CDovoVisualManager::ButtonsIsRegular;
  // Highlight outranks pushed, in the same order as in DrawButtonState.
  if (bHighlight) {
    state = CDovoVisualManager::ButtonsIsHighlighted;
  } else if ((button.m_nStyle & kPushedStyles) != 0) {
    state = CDovoVisualManager::ButtonsIsPressed;
  }
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  const COLORREF colour = pLook->GetToolbarButtonTextColor(&button, state);
  pDC->SetTextColor(colour);

  const CRect& inner = layout.inner;
  CRect rect = inner;
  CPoint offset = layout.label;
  UINT format = DT_SINGLELINE;
  if (placement.below) {
    // The offset already holds one gap, so a 16-pixel image puts the label at 3 + 3 + 16 = 22,
    // just under the image box.
    offset.y += kLabelGap + layout.imageSize.cy;
    format = DT_CENTER | DT_WORDBREAK;
    // With an inner width of 60 and m_sizeText.cx of 40, the text box runs from 10 + 3 = 13 to 50.
    // These 37 pixels still hold the 34 that OnCalculateSize measured before adding its padding,
    // so the label wraps as measured; the one-pixel shift of a pushed button fits too.
    rect.left = (inner.left + inner.right - button.m_sizeText.cx) / 2 + offset.x;
    rect.right = (inner.left + inner.right + button.m_sizeText.cx) / 2;
  } else if (placement.hasImage) {
    const int gap = CDovoToolBar::m_bLargeIcons ? kLargeImageLabelGap : 0;
    if (placement.horizontal) {
      offset.x += layout.imageSize.cx + gap;
    } else {
      offset.y += layout.imageSize.cy + gap;
    }
    rect.left = inner.left + kLabelGap + offset.x;
  } else {
    rect.left = inner.left + kLabelAloneIndent;
  }

  rect.top = inner.top + offset.y;
  if (!placement.horizontal) {
    DrawVerticalLabel(pDC, layout, placement.text, rect.top, colour, bCustomizeMode);
    return;
  }
  if (placement.below && button.m_bOnPlainToolbar) rect.OffsetRect(0, pLook->GetButtonExtraBorder().cy / 2);
  const BOOL bShowMnemonic = dovoGlobalData.m_showKeyboardCues || bCustomizeMode;
  button.DrawButtonText(pDC, bShowMnemonic ? placement.text : LabelWithoutMnemonic(placement.text), rect, format,
                        colour, state);
}

}  // namespace

void CDovoToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz,
                                BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) {
  m_bHorz = bHorz;
  DrawButtonState(pDC, rect, bHighlight, FALSE);
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();

  LabelPlacement placement;
  placement.text = GetDisplayText();
  placement.horizontal = bHorz;
  // A vertical bar has no labels below: there the same button shows its label only if m_bText is
  // set.
  placement.below = m_bTextBelow && bHorz;
  placement.beside = m_bText && !placement.text.IsEmpty() && !placement.below;
  placement.hasImage = m_bImage && GetImage() >= 0;
  ButtonLayout layout = LayOut(*this, pDC, rect, pImages, placement);

  const BOOL bPushed = (m_nStyle & kPushedStyles) != 0;
  // Only a button at rest lifts its image: a pushed, disabled or dropped-down one stays flat, as
  // does each button in high contrast.
  const BOOL bShadowed = bHighlight && !bCustomizeMode && !IsDroppedDown() && pLook->m_bShadowHighlightedImage &&
                         !dovoGlobalData.IsHighContrast() && (m_nStyle & (kPushedStyles | TBBS_DISABLED)) == 0;
  // Shifting the offsets after LayOut moves the contents and leaves the face and border in place.
  if (bPushed && !bCustomizeMode && !pLook->m_bShadowHighlightedImage && pLook->IsOffsetPressedButton()) {
    layout.image.Offset(1, 1);
    layout.label.Offset(bHorz ? 1 : -1, 1);
  }
  const BOOL bFade = !bHighlight && pLook->m_bFadeInactiveImage;

  if (placement.hasImage && pImages != nullptr) {
    DrawImage(*this, pDC, pImages, layout, bCustomizeMode, bShadowed, bFade, bGrayDisabledButtons);
  }
  if (placement.below || placement.beside) DrawLabel(*this, pDC, layout, placement, bCustomizeMode, bHighlight);

  if (bCustomizeMode || !HasBorder() || !bDrawBorder) return;
  // Pushed comes first here, so a highlighted pushed button has a pressed border around a
  // highlighted face.
  if (bPushed) {
    pLook->OnDrawButtonBorder(pDC, this, rect, CDovoVisualManager::ButtonsIsPressed);
  } else if (bHighlight && (m_nStyle & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE)) == 0) {
    pLook->OnDrawButtonBorder(pDC, this, rect, CDovoVisualManager::ButtonsIsHighlighted);
  }
}

void CDovoToolbarButton::DrawButtonState(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL bSecondEntry) {
  // Leaves whatever the bar has painted behind the button.
  if (m_bDisableFill) return;
  ButtonState state = CDovoVisualManager::ButtonsIsRegular;
  if (bHighlight) {
    state = CDovoVisualManager::ButtonsIsHighlighted;
  } else if ((m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0) {
    state = CDovoVisualManager::ButtonsIsPressed;
  }
  // While customizing every face is plain, but for an Alt-drag and on a
  // bar the user cannot change.
  if (CDovoToolBar::IsCustomizeMode() && !CDovoToolBar::IsAltCustomizeMode() && !m_bLocked) {
    state = CDovoVisualManager::ButtonsIsRegular;
  }
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  if (bSecondEntry) {
    pLook->OnFillMenuImageRect(pDC, this, rect, state);
  } else {
    pLook->OnFillButtonInterior(pDC, this, rect, state);
  }
}
