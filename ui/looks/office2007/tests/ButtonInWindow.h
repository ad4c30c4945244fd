#pragma once
#include <afxwin.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/looks/office2007/tests/LookButton.h"

// A button window in a shown top-level window, so that it can hold the focus.
class ButtonInWindow {
 public:
  explicit ButtonInWindow(BOOL backstage = FALSE)
      : top_(SIZE{120, 60}, {}, WS_POPUP | WS_VISIBLE),
        child_(top_.handle(), RECT{10, 10, 90, 40}),
        button_(backstage) {
    button_.Attach(child_.handle());
  }
  ~ButtonInWindow() { button_.Detach(); }
  ButtonInWindow(const ButtonInWindow&) = delete;
  ButtonInWindow& operator=(const ButtonInWindow&) = delete;

  LookButton& button() { return button_; }
  void Focus(bool onButton) { ::SetFocus(onButton ? child_.handle() : top_.handle()); }

 private:
  wintest::TestWindow top_;
  wintest::TestWindow child_;
  LookButton button_;
};
