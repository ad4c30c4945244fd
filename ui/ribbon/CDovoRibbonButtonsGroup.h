#pragma once
#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

class CDovoRibbonBar;

// Buttons laid out side by side in one frame; its buttons draw the frame's pieces.
class CDovoRibbonButtonsGroup : public CDovoBaseRibbonElement {
 public:
  explicit CDovoRibbonButtonsGroup(CDovoRibbonBar* pParentRibbonBar = nullptr) : m_pParentRibbonBar(pParentRibbonBar) {}

  // The ribbon the group sits on, or null for a group not yet placed.
  CDovoRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
  void AddButton(std::unique_ptr<CDovoBaseRibbonElement> button) { m_arButtons.push_back(std::move(button)); }
  int GetCount() const { return static_cast<int>(m_arButtons.size()); }
  CDovoBaseRibbonElement* GetButton(int i) const { return m_arButtons[i].get(); }

 protected:
  CDovoRibbonBar* m_pParentRibbonBar;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arButtons;
};
