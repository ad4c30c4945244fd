#pragma once
#include "ui/ribbon/CDovoBaseRibbonElement.h"

class CDovoRibbonBar;

// Buttons laid out side by side in one frame; its buttons draw the frame's pieces.
class CDovoRibbonButtonsGroup : public CDovoBaseRibbonElement {
 public:
  explicit CDovoRibbonButtonsGroup(CDovoRibbonBar* pParentRibbonBar = nullptr) : m_pParentRibbonBar(pParentRibbonBar) {}

  // The ribbon the group sits on, or null for a group not yet placed.
  CDovoRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }

 protected:
  CDovoRibbonBar* m_pParentRibbonBar;
};
