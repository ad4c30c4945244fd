/*
 * Measures, draws and describes a ribbon check box. The size calculation sets the margin that
 * GetMarkRect later uses to place the mark, and OnDraw then puts the text to the right of that
 * mark.
 */
#include "ui/ribbon/CDovoRibbonCheckBox.h"

#include <oleacc.h>

#include <algorithm>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoRibbonCheckBox, CDovoRibbonButton)

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
const CSize kCheckBoxMargin(2, 3);

}  // namespace

// For a 13 by 13 mark, text of 40 by 16 and the margin (2, 3), the width is 13 + 40 + 2 + 10 = 65
// and the height 16 + 6 = 22, before padding.
CSize CDovoRibbonCheckBox::GetIntermediateSize(CDC* /*pDC*/) {
  SetMargin(kCheckBoxMargin);
  const CSize mark = CDovoVisualManager::GetInstance()->GetCheckRadioDefaultSize();
  const CSize size(mark.cx + m_sizeTextRight.cx + m_szMargin.cx + 10,
                   std::max<int>(m_sizeTextRight.cy, mark.cy) + 2 * m_szMargin.cy);
  return size + m_sizePadding;
}

CRect CDovoRibbonCheckBox::GetMarkRect() const {
  const CSize mark = CDovoVisualManager::GetInstance()->GetCheckRadioDefaultSize();
  CRect rect = m_rect;
  rect.DeflateRect(m_szMargin);
  rect.left += 1;
  rect.right = rect.left + mark.cx;
  // Centres the mark vertically: in an element from 0 to 22 with margin 3, the middle is 11, so a
  // 13 pixel mark starts at 11 - 6 = 5.
  rect.top = (rect.top + rect.bottom) / 2 - mark.cx / 2;
  rect.bottom = rect.top + mark.cy;
  return rect;
}

void CDovoRibbonCheckBox::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const CRect rectMark = GetMarkRect();
  OnDrawCheckMark(pDC, rectMark);

  const BOOL onGlass = CDovoToolBarImages::IsDrawingOnGlass();
  COLORREF textColor = kNoColor;
  COLORREF passed = kNoColor;
  if (m_bIsDisabled) {
    textColor = look->GetRibbonButtonTextColor(TRUE);
    // The explicit colour for DrawRibbonText is set only for disabled text on glass; otherwise it
    // stays at kNoColor.
    if (onGlass) passed = m_bQuickAccessMode ? textColor : look->GetDisabledTextColor();
  }
  const COLORREF previous = pDC->GetTextColor();
  if (textColor != kNoColor) pDC->SetTextColor(textColor);
  CRect rectText = m_rect;
  rectText.left = rectMark.right + 4;
  DrawRibbonText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER, passed);
  pDC->SetTextColor(previous);

  if (!m_bIsFocused) return;
  CRect rectFocus = rectText;
  // The text starts 4 pixels after the mark, so the focus frame starts 2 pixels after it.
  rectFocus.OffsetRect(-2, 0);
  rectFocus.DeflateRect(0, 2);
  pDC->DrawFocusRect(rectFocus);
}

void CDovoRibbonCheckBox::OnDrawCheckMark(CDC* pDC, CRect rect) {
  int state = 0;
  // Tested first, since 2 would also pass the plain truth test below.
  if (m_bIsChecked == 2) {
    state = 2;
  } else if (m_bIsChecked || IsMarkPressed()) {
    state = 1;
  }
  CDovoVisualManager::GetInstance()->OnDrawCheckBox(pDC, rect, state, IsMarkHighlighted(), IsMarkPressed(),
                                                    !m_bIsDisabled);
}

BOOL CDovoRibbonCheckBox::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonButton::FillAccessibilityData(pWnd, data)) return FALSE;
  data.m_elementRole = ROLE_SYSTEM_CHECKBUTTON;
  // The indeterminate state 2 counts as checked here and offers "Uncheck".
  data.m_elementDefaultAction = m_bIsChecked ? _T("Uncheck") : _T("Check");
  return TRUE;
}
