/*
 * Supplies the tooltip's default style, background, colours and text margins, using theme
 * functions where they and a theme are available and plain system colours otherwise.
 */
#include <vssym32.h>

#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/looks/core/CDovoVisualManager.h"

BOOL CDovoVisualManager::GetToolTipStyle(CDovoToolTipStyle& params, UINT /*nType*/) {
  // Overwrites the whole structure with defaults, so settings the caller made beforehand are lost.
  params = CDovoToolTipStyle();
  return TRUE;
}

void CDovoVisualManager::OnFillToolTip(CDC* pDC, CDovoToolTipCtrl* /*pToolTip*/, CRect rect, COLORREF& clrText,
                                       COLORREF& clrLine) {
  // Both the drawing function and the theme handle are needed. In this fallback clrText and
  // clrLine keep the values the caller passed in.
  if (m_pfDrawThemeBackground == nullptr || m_hThemeToolTip == nullptr) {
    ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
    return;
  }
  DrawThemePart(m_hThemeToolTip, pDC, TTP_STANDARD, 0, rect);
  if (m_pfGetThemeColor == nullptr) return;
  // A colour the theme lacks keeps the caller's.
  COLORREF colour = 0;
  // The two colours are looked up separately, so one can come from the theme while the other stays
  // as it was.
  if (SUCCEEDED(m_pfGetThemeColor(m_hThemeToolTip, TTP_STANDARD, 0, TMT_TEXTCOLOR, &colour))) clrText = colour;
  if (SUCCEEDED(m_pfGetThemeColor(m_hThemeToolTip, TTP_STANDARD, 0, TMT_EDGEDKSHADOWCOLOR, &colour))) {
    clrLine = colour;
  }
}

void CDovoVisualManager::GetToolTipTextMargins(CSize& size, CDovoToolTipCtrl* pToolTip) {
  // Asks the tooltip window itself for its theme rather than using m_hThemeToolTip, so a missing
  // window gives zero margins.
  const bool themed = m_pfGetWindowTheme != nullptr && pToolTip != nullptr && pToolTip->GetSafeHwnd() != nullptr &&
                      m_pfGetWindowTheme(pToolTip->GetSafeHwnd()) != nullptr;
  size = themed ? CSize(3, 3) : CSize(0, 0);
}
