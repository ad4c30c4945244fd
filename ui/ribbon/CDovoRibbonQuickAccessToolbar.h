#pragma once
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"

// The user's favourite commands, in the frame caption or below the ribbon.
class CDovoRibbonQuickAccessToolbar : public CDovoRibbonButtonsGroup {
 public:
  using CDovoRibbonButtonsGroup::CDovoRibbonButtonsGroup;
};
