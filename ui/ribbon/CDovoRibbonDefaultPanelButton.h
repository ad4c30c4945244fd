#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// The button a collapsed panel shows in its place; it opens the panel.
class CDovoRibbonDefaultPanelButton : public CDovoRibbonButton {
 public:
  BOOL IsDefaultPanelButton() const override { return TRUE; }
};
