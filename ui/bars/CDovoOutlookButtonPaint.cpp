/*
 * Paints an outlook button in layers: the highlight, the image, the border and then the label. The
 * button's rectangle is split into an image part and a text part, whose places depend on the
 * pane's direction and on whether there is an image. The parent pane, if there is one, decides how
 * the highlight looks, may draw the image itself and can supply the label's colour.
 */
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using ButtonState = CDovoVisualManager::CDovoButtonState;

// The image's distance from the inner edge, and the label's below the image.
constexpr int kImageInset = 5;
// Counted with the image's height from the top of the text rectangle: a 32 pixel image spans 5 to
// 37 and its label starts at 39.
constexpr int kLabelBelowImage = 7;
constexpr int kLabelBesideImage = 10;
constexpr int kHighlightPercent = 85;

}  // namespace

void CDovoOutlookButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz,
                                BOOL bCustomizeMode, BOOL bHighlight, BOOL /*bDrawBorder*/,
                                BOOL /*bGrayDisabledButtons*/) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL pressed = (m_nStyle & TBBS_PRESSED) != 0;
  const BOOL checked = (m_nStyle & TBBS_CHECKED) != 0;
  // A pressed button under the cursor has its image moved one pixel right and down, but not in
  // customize mode.
  const int shift = !bCustomizeMode && bHighlight && pressed ? 1 : 0;

  CRect inner = rect;
  CRect text = rect;
  const CSize extra = look->GetButtonExtraBorder();
  const BOOL extraBorder = m_bOnPlainToolbar && extra != CSize(0, 0);
  if (extraBorder) {
    // An extra border of 6 by 6 takes 4 pixels off each side.
    inner.DeflateRect(extra.cx / 2 + 1, extra.cy / 2 + 1);
    text.OffsetRect(bHorz ? extra.cx : 0, bHorz ? 0 : extra.cy);
  }
  CRect imageRect = inner;
  const int textTop = text.top + kImageInset;
  const BOOL highlightOnly = bHighlight && !bCustomizeMode;

  const int image = GetImage();
  if (pImages != nullptr && image >= 0) {
    const CSize size = pImages->GetImageSize();
    CPoint at;
    if (!bHorz) {
      at = CPoint(inner.left + (inner.Width() - size.cx) / 2, inner.top + kImageInset);
      text.top += kLabelBelowImage + size.cy;
    } else {
      at = CPoint(inner.left + kImageInset, inner.top + (inner.Height() - size.cy) / 2);
      text.left += kLabelBesideImage + size.cx;
      text.top = textTop;
      CRect wrapped = text;
      // DT_CALCRECT measures without drawing, and works on a copy so that the text rectangle
      // survives. With the text area from 5 to 50 and a label 15 high, the label starts at 20.
      const int height = pDC->DrawText(m_strText, wrapped, DT_CALCRECT | DT_WORDBREAK);
      text.top = textTop + (text.bottom - textTop - height) / 2;
    }
    imageRect = CRect(at, size);
    imageRect.InflateRect(2, 2);
    if (!PaneBlendsHighlight()) {
      if (extraBorder) imageRect.InflateRect(extra.cx / 2 - 1, extra.cy / 2 - 1);
      DrawButtonState(pDC, imageRect, bHighlight, FALSE);
    } else if (highlightOnly) {
      CDovoDrawManager(*pDC).HighlightRect(imageRect, kHighlightPercent);
    }
    const CRect shifted(at + CPoint(shift, shift), size);
    // The pane gets the first chance to draw the image; the standard drawing follows if it
    // declines or there is no pane.
    const BOOL drawn =
        m_pWndParentBar != nullptr && m_pWndParentBar->OnDrawButtonImage(pDC, this, pImages, image, shifted);
    if (!drawn) {
      pImages->Draw(pDC, shifted.left, shifted.top, image, FALSE, (m_nStyle & TBBS_DISABLED) != 0, FALSE, FALSE, FALSE,
                    255);
    }
  } else {
    // Without an image the label moves up to the top, and imageRect is still the whole inner area,
    // so the border goes round the button.
    text.top = textTop;
    if (highlightOnly && PaneBlendsHighlight()) CDovoDrawManager(*pDC).HighlightRect(inner, kHighlightPercent);
  }

  if (!bCustomizeMode && (bHighlight || pressed || checked)) {
    // A button pressed but no longer highlighted gets the highlighted border, unless it is
    // checked.
    const ButtonState state =
        checked || (pressed && bHighlight) ? ButtonState::ButtonsIsPressed : ButtonState::ButtonsIsHighlighted;
    look->OnDrawButtonBorder(pDC, this, imageRect, state);
  }
  if (m_bTextBelow && !m_strText.IsEmpty()) DrawLabel(pDC, text, bHighlight);
}

void CDovoOutlookButton::DrawLabel(CDC* pDC, const CRect& rect, BOOL highlighted) {
  // Highlight comes before checked here, the reverse of the order used for the border.
  const ButtonState state = highlighted                                       ? ButtonState::ButtonsIsHighlighted
                            : (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0 ? ButtonState::ButtonsIsPressed
                                                                              : ButtonState::ButtonsIsRegular;
  // The value -1 means no colour is chosen yet. A disabled label without a background image, or a
  // pane whose own text colour is -1, keeps it and falls through to the choice below.
  COLORREF colour = static_cast<COLORREF>(-1);
  if ((m_nStyle & TBBS_DISABLED) != 0) {
    if (PaneHasBackgroundImage()) colour = dovoGlobalData.m_colorGrayText;
  } else if (m_pWndParentBar != nullptr) {
    colour = m_pWndParentBar->m_clrRegText;
  }
  if (colour == static_cast<COLORREF>(-1)) {
    colour = PaneHasBackgroundImage() ? dovoGlobalData.m_colorWindowText
                                      : CDovoVisualManager::GetInstance()->GetToolbarButtonTextColor(this, state);
  }
  const COLORREF oldColour = pDC->SetTextColor(colour);
  CRect textRect = rect;
  pDC->DrawText(m_strText, textRect, m_bIsCenterText ? DT_CENTER | DT_WORDBREAK : DT_WORDBREAK | DT_END_ELLIPSIS);
  // The DC is shared with the caller, so its text colour is put back.
  pDC->SetTextColor(oldColour);
}
