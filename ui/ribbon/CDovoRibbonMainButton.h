#pragma once
#include "ui/ribbon/CDovoRibbonApplicationButton.h"

// The application button the ribbon bar shows at its left end; a click
// opens the application menu or the backstage view.
class CDovoRibbonMainButton : public CDovoRibbonApplicationButton {
 public:
  using CDovoRibbonApplicationButton::CDovoRibbonApplicationButton;
};
