#include "ui/bars/CDovoToolbarMenuButton.h"

namespace {

void DeleteSubButtons(CObList& buttons) {
  while (!buttons.IsEmpty()) delete buttons.RemoveHead();
}

}  // namespace

CDovoToolbarMenuButton::~CDovoToolbarMenuButton() { DeleteSubButtons(m_subButtons); }

void CDovoToolbarMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  const auto* menuButton = dynamic_cast<const CDovoToolbarMenuButton*>(&source);
  if (menuButton == nullptr) return;
  m_bJoinsSubMenu = menuButton->m_bJoinsSubMenu;
  if (menuButton == this) return;
  DeleteSubButtons(m_subButtons);
  for (POSITION position = menuButton->m_subButtons.GetHeadPosition(); position != nullptr;) {
    const auto* subButton = static_cast<const CDovoToolbarButton*>(menuButton->m_subButtons.GetNext(position));
    // Each copy is of its source's own class, which may be a derived menu button.
    auto* copy = static_cast<CDovoToolbarButton*>(subButton->GetRuntimeClass()->CreateObject());
    if (copy == nullptr) continue;
    copy->CopyFrom(*subButton);
    m_subButtons.AddTail(copy);
  }
}
