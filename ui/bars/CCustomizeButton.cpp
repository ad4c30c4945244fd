#include "ui/bars/CCustomizeButton.h"

IMPLEMENT_DYNCREATE(CCustomizeButton, CDovoToolbarMenuButton)

void CCustomizeButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarMenuButton::CopyFrom(source);
  if (const auto* chevron = dynamic_cast<const CCustomizeButton*>(&source)) {
    m_uiCustomizeCmdId = chevron->m_uiCustomizeCmdId;
    m_sizeExtra = chevron->m_sizeExtra;
    m_bOnRebar = chevron->m_bOnRebar;
  }
}
