#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/ribbon/CustomizationItem.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBar;

// What the ribbon's customization keeps of a panel the user made: its
// elements, each as the command it copies and what the user gave it.
class CDovoRibbonCustomPanel {
 public:
  struct Item {
    UINT m_nID = 0;
    CustomizationItem m_custom;
  };

  // A copy of the ribbon's own element with the item's command, showing
  // the item's text and image; null when the ribbon has no such element.
  static CDovoBaseRibbonElement* CreateElement(const CDovoRibbonBar& ribbonBar, const Item& item);

  std::vector<Item> m_arItems;
};
