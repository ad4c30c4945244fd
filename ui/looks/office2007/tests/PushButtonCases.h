#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/looks/office2007/tests/ButtonInWindow.h"

// The states of a push button a skinned look draws, each with the frame of
// the push-button skin it takes and the text colour it answers.
struct PushButtonCase {
  enum Text { kPlain, kHot, kDisabled };  // kPlain: what the look gives an idle button
  const char* name;
  bool disabled, focused, isDefault, pushed, hot, checked;
  int frame;
  Text text;
};

inline const std::vector<PushButtonCase>& PushButtonCases() {
  using Case = PushButtonCase;
  static const std::vector<Case> cases = {
      {"normal", false, false, false, false, false, false, 0, Case::kPlain},
      {"hot", false, false, false, false, true, false, 1, Case::kHot},
      {"focused", false, true, false, false, false, false, 1, Case::kHot},
      {"default", false, false, true, false, false, false, 5, Case::kPlain},
      {"default with focus", false, true, true, false, false, false, 1, Case::kHot},
      {"default hot", false, false, true, false, true, false, 1, Case::kHot},
      {"pressed", false, false, false, true, true, false, 2, Case::kHot},
      // The mouse went down on it and left: no longer pushed.
      {"pushed off the button", false, false, false, true, false, false, 0, Case::kPlain},
      {"checked", false, false, false, false, false, true, 3, Case::kPlain},
      {"checked hot", false, false, false, false, true, true, 4, Case::kHot},
      {"checked with focus", false, true, false, false, false, true, 4, Case::kHot},
      {"checked pressed", false, false, false, true, true, true, 2, Case::kHot},
      {"default pressed", false, true, true, true, true, false, 2, Case::kHot},
      {"disabled", true, false, true, true, true, true, 6, Case::kDisabled},
  };
  return cases;
}

// Puts the window's button, and the focus, in the case's state.
inline void Enter(ButtonInWindow& window, const PushButtonCase& c) {
  window.button().SetState(c.hot, c.pushed, c.checked, c.isDefault);
  window.Focus(c.focused);
  if (c.disabled) window.button().EnableWindow(FALSE);
}
