#pragma once
#include "ui/ribbon/CDovoRibbonLabel.h"

// The caption above the recent files of the application menu.
class CDovoRecentFileLabel : public CDovoRibbonLabel {
 public:
  using CDovoRibbonLabel::CDovoRibbonLabel;
};
