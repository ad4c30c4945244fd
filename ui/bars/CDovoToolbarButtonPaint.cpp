#include <algorithm>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using ButtonState = CDovoVisualManager::CDovoButtonState;

// Room between the button's edge and its image or text.
constexpr int kMargin = 3;
constexpr int kSeparatorWidth = 8;

ButtonState StateOf(UINT nStyle, BOOL bHighlight, BOOL bCustomizeMode) {
  if (bCustomizeMode) return CDovoVisualManager::ButtonsIsRegular;
  if ((nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0) return CDovoVisualManager::ButtonsIsPressed;
  return bHighlight ? CDovoVisualManager::ButtonsIsHighlighted : CDovoVisualManager::ButtonsIsRegular;
}

// The text as shown: without the '&' that marks the mnemonic.
CString ShownText(const CString& text) {
  CString shown = text;
  shown.Remove(L'&');
  return shown;
}

}  // namespace

void CDovoToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL /*bHorz*/,
                                BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) {
  if (IsSeparator()) return;
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  const ButtonState state = StateOf(m_nStyle, bHighlight, bCustomizeMode);
  pLook->OnFillButtonInterior(pDC, this, rect, state);

  CRect content = rect;
  if (state == CDovoVisualManager::ButtonsIsPressed && pLook->IsOffsetPressedButton()) content.OffsetRect(1, 1);
  const BOOL bImage = m_bImage && pImages != nullptr && GetImage() >= 0;
  // Labels under the images show every button's text.
  const BOOL bText = m_bText || m_bTextBelow;
  CRect textRect = content;
  if (bImage) {
    const CSize image = pImages->GetImageSize();
    const BOOL bTextBeside = bText && !m_bTextBelow;
    const int x = bTextBeside ? content.left + kMargin : content.left + (content.Width() - image.cx) / 2;
    const int y = m_bTextBelow ? content.top + kMargin : content.top + (content.Height() - image.cy) / 2;
    const BOOL bDisabled = (m_nStyle & TBBS_DISABLED) != 0 && bGrayDisabledButtons;
    pImages->Draw(pDC, x, y, GetImage(), FALSE, bDisabled, (m_nStyle & TBBS_INDETERMINATE) != 0);
    if (m_bTextBelow) textRect.top = y + image.cy;
    if (bTextBeside) textRect.left = x + image.cx + kMargin;
  }
  // A button without an image to show shows its text instead.
  if ((bText || !bImage) && !m_strText.IsEmpty()) {
    pDC->SetTextColor(pLook->GetToolbarButtonTextColor(this, state));
    const UINT format = bImage && bText && !m_bTextBelow ? DT_LEFT : DT_CENTER;
    pDC->DrawText(m_strText, textRect, format | DT_SINGLELINE | DT_VCENTER);
  }
  if (bDrawBorder && !bCustomizeMode) pLook->OnDrawButtonBorder(pDC, this, rect, state);
}

CSize CDovoToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
  if (IsSeparator()) return bHorz ? CSize(kSeparatorWidth, sizeDefault.cy) : CSize(sizeDefault.cx, kSeparatorWidth);
  CSize size = sizeDefault;
  if ((!m_bText && !m_bTextBelow) || m_strText.IsEmpty()) return size;
  const CSize text = pDC->GetTextExtent(ShownText(m_strText));
  if (m_bTextBelow) {
    size.cx = std::max<int>(size.cx, text.cx + 2 * kMargin);
    size.cy += text.cy + kMargin;
  } else if (bHorz) {
    size.cx += text.cx + 2 * kMargin;
  } else {
    size.cy += text.cx + 2 * kMargin;
  }
  return size;
}

void CDovoToolbarButton::DrawButtonState(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL bSecondEntry) {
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
