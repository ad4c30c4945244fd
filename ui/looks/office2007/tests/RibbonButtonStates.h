#pragma once
#include <afxwin.h>

#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/ribbon/CDovoRibbonButton.h"

// The states a ribbon button is drawn in, set on the button as the ribbon sets them.
struct RibbonButtonStates {
  BOOL hot = FALSE;
  BOOL focused = FALSE;
  BOOL pressed = FALSE;
  BOOL checked = FALSE;
  BOOL disabled = FALSE;
  BOOL dropped = FALSE;
  BOOL menuMode = FALSE;
};

inline void SetStates(CDovoRibbonButton& button, const RibbonButtonStates& states) {
  button.m_bIsHighlighted = states.hot;
  button.m_bIsFocused = states.focused;
  button.m_bIsPressed = states.pressed;
  button.m_bIsChecked = states.checked;
  button.m_bIsDisabled = states.disabled;
  button.m_bIsDroppedDown = states.dropped;
  button.m_bIsMenuMode = states.menuMode;
}

// A button with a menu, split into its command and menu parts.
inline void MakeSplit(CDovoRibbonButton& button, const CRect& command, const CRect& menu) {
  button.m_rect = CRect(command.TopLeft(), menu.BottomRight());
  button.m_rectCommand = command;
  button.m_rectMenu = menu;
  button.m_hMenu = reinterpret_cast<HMENU>(1);
}

// The middle of a skin's frame; frame -1 is no skin at all.
inline FrameOracle::Part Middle(const char* image, int frame) {
  return frame == -1 ? FrameOracle::Part{"", -1, -1} : FrameOracle::Part{image, frame, 4};
}
