#pragma once

#include "platform/cdo/InPlaceControl.h"

// The text box control: while it is active in place its window is a
// multi-line text box in its container's window, with the container's font.
// Hosts read and set its text through that window; it keeps no other state.
class TextBoxControl final : public InPlaceControl {
 public:
  TextBoxControl();

  // A new control holding one reference, as the class factory hands out.
  static IUnknown* create();

 private:
  HWND createWindow(HWND parent, const RECT& rect) override;
};
