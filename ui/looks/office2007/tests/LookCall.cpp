/*
 * Translates one PartState into the forms in which drawing calls want it. The constructor copies
 * the flags and sets up the small controls; the methods derive button states and style bits from
 * the flags on demand.
 */
#include "ui/looks/office2007/tests/LookCall.h"

const PartState kPartStates[6] = {{"normal", false, false, false, false},    {"hot", true, false, false, false},
                                  {"pressed", true, true, false, false},     {"checked", false, false, true, false},
                                  {"checked hot", true, false, true, false}, {"disabled", false, false, false, true}};

LookCall::LookCall(CDovoVisualManager& look, CDC& dc, const CRect& rect, const PartState& state)
    : look(look),
      dc(&dc),
      rect(rect),
      hot(state.hot),
      pressed(state.pressed),
      checked(state.checked),
      disabled(state.disabled),
      button(state.pressed, state.hot),
      pen1(PS_SOLID, 1, RGB(90, 30, 30)),
      pen2(PS_SOLID, 1, RGB(230, 230, 250)) {
  // buttonStyle() reads pressed, checked and disabled, which the initialiser list has already set
  // by now.
  toolbarButton.m_nStyle = menuItem.m_nStyle = buttonStyle();
  menuItem.m_pWndParent = &m_menu;
  scrollBar.m_bHot = hot;
}

CDovoVisualManager::CDovoButtonState LookCall::buttonState() const {
  // Pressed comes before hot because the pressed column sets both flags.
  if (pressed) return CDovoVisualManager::ButtonsIsPressed;
  return hot ? CDovoVisualManager::ButtonsIsHighlighted : CDovoVisualManager::ButtonsIsRegular;
}

UINT LookCall::buttonStyle() const {
  return (pressed ? TBBS_PRESSED : 0) | (checked ? TBBS_CHECKED : 0) | (disabled ? TBBS_DISABLED : 0);
}

// The pressed column, hot as well, gives 1; hot alone gives 2.
int LookCall::captionButtonState() const { return pressed ? 1 : hot ? 2 : 0; }

UINT LookCall::ownerDrawState() const {
  return (pressed ? ODS_SELECTED : 0) | (checked ? ODS_CHECKED : 0) | (disabled ? ODS_DISABLED : 0);
}
