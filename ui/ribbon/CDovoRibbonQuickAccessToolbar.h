#pragma once
#include <vector>

#include "ui/ribbon/CDovoRibbonButtonsGroup.h"

// The user's favourite commands, in the frame caption or below the ribbon.
class CDovoRibbonQuickAccessToolbar : public CDovoRibbonButtonsGroup {
 public:
  using CDovoRibbonButtonsGroup::CDovoRibbonButtonsGroup;

  // The command of every element left to right; 0 stands for a separator.
  std::vector<UINT> GetCommands() const;
  // Copies of the ribbon's elements of these commands replace the toolbar's
  // elements; commands no element of the ribbon sends are left out.
  void SetCommands(const CDovoRibbonBar& ribbon, const std::vector<UINT>& commands);
};
