#include "ui/bars/CDovoToolbarMenuButton.h"

IMPLEMENT_DYNCREATE(CDovoToolbarMenuButton, CDovoToolbarButton)

void CDovoToolbarMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  if (const auto* menuButton = dynamic_cast<const CDovoToolbarMenuButton*>(&source)) {
    m_bJoinsSubMenu = menuButton->m_bJoinsSubMenu;
  }
}
