/*
 * Measures, wraps and draws a static text as a caption, a single line or a multi-line block.
 * GetLabelSize picks the margin and calls OnCalcTextSize, which leaves the text size in
 * m_sizeTextRight; OnDraw later reads that margin and, for wrapped text, that size, so a label has
 * to be measured before it is drawn. The caption look wins over multi-line both in measuring and
 * in drawing.
 */
#include "ui/ribbon/CDovoRibbonLabel.h"

#include <oleacc.h>

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

IMPLEMENT_DYNCREATE(CDovoRibbonLabel, CDovoRibbonButton)

namespace {

const CSize kCaptionMargin(3, 3);
const CSize kTextMargin(2, 4);
constexpr UINT kSingleLineFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr UINT kMultiLineFormat = DT_WORDBREAK | DT_NOPREFIX;

}  // namespace

CDovoRibbonLabel::CDovoRibbonLabel(LPCTSTR lpszText, BOOL bIsMultiLine) {
  m_strText = lpszText != nullptr ? lpszText : _T("");
  m_bIsAlwaysLarge = bIsMultiLine;
}

BOOL CDovoRibbonLabel::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  // Calls the element's version directly, past the button's, then overwrites role, state and
  // default action with those of plain text.
  CDovoBaseRibbonElement::FillAccessibilityData(pWnd, data);
  data.m_elementRole = ROLE_SYSTEM_STATICTEXT;
  data.m_elementState = 0;
  data.m_elementDefaultAction.Empty();
  return TRUE;
}

void CDovoRibbonLabel::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoBaseRibbonElement::CopyFrom(src);
  if (const auto* label = dynamic_cast<const CDovoRibbonLabel*>(&src)) m_bIsCaptionLook = label->m_bIsCaptionLook;
}

CSize CDovoRibbonLabel::GetLabelSize(CDC* pDC) {
  SetMargin(IsCaptionLook() ? kCaptionMargin : kTextMargin);
  OnCalcTextSize(pDC);
  // A caption text of 40 by 13 gives 46 by 19, plus the vertical padding.
  return CSize(m_sizeTextRight.cx + 2 * m_szMargin.cx, m_sizeTextRight.cy + 2 * m_szMargin.cy + m_sizePadding.cy);
}

void CDovoRibbonLabel::OnCalcTextSize(CDC* pDC) {
  // A multi-line label wraps to the height of its category's large images;
  // where there are none it keeps what it measured before.
  if (IsMultiLine() && !IsCaptionLook()) {
    if (m_pParentCategory != nullptr) WrapToLargeImages(pDC, m_pParentCategory->GetImageSize(TRUE).cy);
    return;
  }
  if (!IsCaptionLook()) {
    CDovoRibbonButton::OnCalcTextSize(pDC);
    return;
  }
  // OnDraw writes captions in this bold font, so measuring in another one would give the wrong
  // width.
  CFont* oldFont = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
  CDovoRibbonButton::OnCalcTextSize(pDC);
  pDC->SelectObject(oldFont);
}

void CDovoRibbonLabel::WrapToLargeImages(CDC* pDC, int nImageHeight) {
  if (nImageHeight <= 0) return;
  // The narrowest width, in steps of 10, whose lines stand no higher than two large images nor than they are wide.
  CRect rect;
  // With images 32 high, a result of 60 by 64 is refused as taller than wide, while 70 by 52 ends
  // the search. If no width fits, the result for 190 stays.
  for (int width = 10; width < 200; width += 10) {
    rect.SetRect(0, 0, width, 10000);
    pDC->DrawText(m_strText, rect, DT_CALCRECT | DT_WORDBREAK);
    if (rect.Height() <= 2 * nImageHeight && rect.Height() <= rect.Width()) break;
  }
  m_sizeTextRight = rect.Size();
}

void CDovoRibbonLabel::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect rectText = m_rect;
  rectText.DeflateRect(m_szMargin.cx, 0);
  COLORREF colour = static_cast<COLORREF>(-1);
  CFont* oldFont = nullptr;
  UINT format = kSingleLineFormat;
  if (IsCaptionLook()) {
    rectText.bottom -= 2;
    colour = look->OnDrawMenuLabel(pDC, m_rect);
    oldFont = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
  } else {
    look->OnDrawRibbonLabel(pDC, this, m_rect);
    if (IsMultiLine()) {
      // Centres the wrapped block: a height of 66 and a text of 40 give 13 above and below. The
      // floor of 0 keeps a taller text from growing the rectangle.
      const int inset = std::max<int>(0, (rectText.Height() - m_sizeTextRight.cy) / 2);
      rectText.DeflateRect(0, inset);
      format = kMultiLineFormat;
    }
  }
  const COLORREF noColour = static_cast<COLORREF>(-1);
  // The marker value doubles as "nothing to restore" when no colour was set.
  const COLORREF oldColour = colour != noColour ? pDC->SetTextColor(colour) : noColour;
  DrawRibbonText(pDC, m_strText, rectText, format, noColour);
  if (oldColour != noColour) pDC->SetTextColor(oldColour);
  if (oldFont != nullptr) pDC->SelectObject(oldFont);
}
