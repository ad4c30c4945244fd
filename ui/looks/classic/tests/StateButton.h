#pragma once
#include "ui/controls/CDovoButton.h"

// A button as the mouse left it: pushed, under the mouse, or both.
class StateButton : public CDovoButton {
 public:
  StateButton(BOOL pushed, BOOL highlighted) {
    m_bPushed = pushed;
    m_bHighlighted = highlighted;
  }
};
