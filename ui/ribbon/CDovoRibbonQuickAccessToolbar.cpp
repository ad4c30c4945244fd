#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"

std::vector<UINT> CDovoRibbonQuickAccessToolbar::GetCommands() const {
  std::vector<UINT> commands;
  for (const auto& element : m_arButtons) {
    if (dynamic_cast<const CDovoRibbonSeparator*>(element.get()) != nullptr) {
      commands.push_back(0);
    } else if (element->GetID() != 0) {
      commands.push_back(element->GetID());
    }
  }
  return commands;
}

void CDovoRibbonQuickAccessToolbar::SetCommands(const CDovoRibbonBar& ribbon, const std::vector<UINT>& commands) {
  m_arButtons.clear();
  for (const UINT command : commands) {
    if (command == 0) {
      AddButton(std::make_unique<CDovoRibbonSeparator>());
      continue;
    }
    const CDovoBaseRibbonElement* original = ribbon.FindByID(command, FALSE, TRUE);
    if (original == nullptr) continue;
    auto copy = std::make_unique<CDovoRibbonButton>();
    copy->m_nID = command;
    copy->m_strText = original->m_strText;
    copy->m_bQuickAccessMode = TRUE;
    copy->m_pRibbonBar = m_pParentRibbonBar;
    copy->m_pParentGroup = this;
    AddButton(std::move(copy));
  }
}
