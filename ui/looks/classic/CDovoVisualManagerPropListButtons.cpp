/*
 * Draws three parts of a property list: the info icon, the combo drop button and the push button.
 * Both buttons try the visual theme first and fall back to a plain fill with a classic border. The
 * fallbacks create a temporary toolbar combo button just to have an object to pass to the shared
 * drawing methods. The icon is built up in order from the group background, a circle and the
 * letter i.
 */
#include <vssym32.h>

#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Stands for "no colour": the push button returns it when the theme supplies no text colour.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// Disabled wins over pressed, and pressed over highlighted, so a button that is both pressed and
// hot shows as pressed.
int PushButtonThemeState(BOOL bEnabled, BOOL bPressed, BOOL bHighlighted) {
  if (!bEnabled) return PBS_DISABLED;
  if (bPressed) return PBS_PRESSED;
  return bHighlighted ? PBS_HOT : PBS_NORMAL;
}

}  // namespace

void CDovoVisualManager::OnDrawPropListInfoIcon(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect) {
  OnFillPropListGroupBackground(pDC, pPropList, rect);
  const CDovoGlobalData& global = dovoGlobalData;
  CRect circle = rect;
  circle.DeflateRect(2, 2);
  const BOOL barColors = pPropList != nullptr && pPropList->UsesBarColors();
  CDovoDrawManager dm(*pDC);
  dm.DrawEllipse(circle, barColors ? global.m_colorBarHighlight : global.m_colorWindow, global.m_colorSelection);

  COLORREF letter = GetPropertyDisabledTextColor(pPropList);
  // The list may have no disabled text colour of its own, so the letter then uses the system grey.
  if (letter == kNone) letter = global.m_colorGrayText;
  const int x = (circle.left + circle.right) / 2;
  // The stem runs from circle.top + 6 to circle.bottom - 4. In a 16 x 16 rect the circle spans 2
  // to 14, so it goes from 8 to 10; at a circle height of 10 both ends would meet, which is why
  // the stem needs more than that.
  const int y = circle.top + 1;
  dm.DrawLine(x, y + 2, x, y + 3, letter);
  // A small circle has room for the dot of the i only.
  if (circle.Height() > 10) dm.DrawLine(x, y + 5, x, circle.bottom - 4, letter);
}

void CDovoVisualManager::OnDrawPropListComboButton(CDC* pDC, CRect rect, CWnd* /*pWndCombo*/, BOOL /*bIsDropped*/,
                                                   BOOL /*bFocused*/, BOOL bEnabled, BOOL bPressed, BOOL bHighlighted) {
  // A successful themed drawing ends the work here. Both drawing methods take a disabled flag,
  // hence the negated bEnabled.
  if (DrawComboDropButtonWinXP(pDC, rect, !bEnabled, bPressed, bHighlighted)) return;
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  CDovoToolbarComboBoxButton button;
  OnDrawComboDropButton(pDC, rect, !bEnabled, bPressed, bHighlighted, &button);
}

COLORREF CDovoVisualManager::OnDrawPropListPushButton(CDC* pDC, CRect rect, CWnd* /*pButton*/, BOOL bBarColors,
                                                      BOOL /*bFocused*/, BOOL bEnabled, BOOL bPressed,
                                                      BOOL bHighlighted) {
  if (m_hThemeButton != nullptr) {
    const int state = PushButtonThemeState(bEnabled, bPressed, bHighlighted);
    DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, state, rect);
    // The text colour is asked for the same part and state as the drawing, so it suits the button
    // just painted. A theme without the function or the colour gives kNone, and bBarColors has no
    // effect on this path.
    COLORREF text = kNone;
    if (m_pfGetThemeColor == nullptr ||
        FAILED(m_pfGetThemeColor(m_hThemeButton, BP_PUSHBUTTON, state, TMT_TEXTCOLOR, &text))) {
      return kNone;
    }
    return text;
  }
  const CDovoGlobalData& global = dovoGlobalData;
  pDC->FillRect(rect, bBarColors ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace);
  CDovoToolbarComboBoxButton button;
  OnDrawButtonBorder(pDC, &button, rect, bPressed ? ButtonsIsPressed : ButtonsIsRegular);
  // Disabled is tested first, so grey text applies with bar colours as well.
  if (!bEnabled) return global.m_colorGrayText;
  return bBarColors ? global.m_colorBarText : global.m_colorBtnText;
}
