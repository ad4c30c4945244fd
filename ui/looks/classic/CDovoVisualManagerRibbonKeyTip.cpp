/*
 * Draws a ribbon key tip: background, upper-cased text, then a frame. The colours start as system
 * defaults, and ReadThemeColour replaces them one by one where the tooltip theme supplies its own.
 * Without a usable theme the background is the flat info brush and the defaults stay.
 */
#include <vssym32.h>

#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

namespace {

struct KeyTipColours {
  COLORREF text;
  COLORREF disabledText;
  COLORREF border;
};

// A colour the theme does not have keeps the one given.
void ReadThemeColour(decltype(&::GetThemeColor) getColour, HTHEME theme, int property, COLORREF& colour) {
  // The call writes to a local, so a failed lookup can't disturb the caller's default.
  COLORREF themed = colour;
  if (SUCCEEDED(getColour(theme, TTP_STANDARD, 0, property, &themed))) colour = themed;
}

}  // namespace

void CDovoVisualManager::OnDrawRibbonKeyTip(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, CString str) {
  const COLORREF infoText = dovoGlobalData.GetColor(COLOR_INFOTEXT);
  KeyTipColours colours = {infoText, dovoGlobalData.m_colorShadow, infoText};
  if (m_hThemeToolTip != nullptr && m_pfDrawThemeBackground != nullptr) {
    CRect back = rect;
    // Only the background grows, by two pixels on each side; the text and the frame keep the
    // caller's rectangle.
    back.InflateRect(2, 2);
    DrawThemePart(m_hThemeToolTip, pDC, TTP_STANDARD, 0, back);
    if (m_pfGetThemeColor != nullptr) {
      ReadThemeColour(m_pfGetThemeColor, m_hThemeToolTip, TMT_TEXTCOLOR, colours.text);
      ReadThemeColour(m_pfGetThemeColor, m_hThemeToolTip, TMT_TEXTSHADOWCOLOR, colours.disabledText);
      ReadThemeColour(m_pfGetThemeColor, m_hThemeToolTip, TMT_EDGELIGHTCOLOR, colours.border);
    }
  } else {
    pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_INFOBK)));
  }
  str.MakeUpper();
  // A null element counts as enabled.
  const BOOL disabled = pElement != nullptr && pElement->IsDisabled();
  const COLORREF oldText = pDC->SetTextColor(disabled ? colours.disabledText : colours.text);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(str, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldText);
  DrawClassicFrame(pDC, rect, colours.border, colours.border);
}
