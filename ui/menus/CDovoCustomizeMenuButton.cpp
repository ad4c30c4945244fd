/*
 * Ties a menu item to a button of the target toolbar, and copies such items. SetItem takes the
 * tick from the toolbar as it is at that moment, so g_pCustomizeTargetToolBar has to be set
 * before.
 */
#include "ui/menus/CDovoCustomizeMenuButton.h"

#include "ui/bars/CDovoToolBar.h"

IMPLEMENT_DYNCREATE(CDovoCustomizeMenuButton, CDovoToolbarMenuButton)

void CDovoCustomizeMenuButton::SetItem(int index, BOOL present, BOOL reserved) {
  m_nIndex = index;
  m_bPresent = present;
  m_bReserved = reserved;
  CDovoToolBar* target = g_pCustomizeTargetToolBar;
  if (IsResetItem() || !present) {
    m_bChecked = FALSE;
    if (IsResetItem() && target != nullptr && target->IsUserDefined()) m_bEnabled = FALSE;
    return;
  }
  const CDovoToolbarButton* button = target != nullptr ? target->GetButton(index) : nullptr;
  m_bChecked = button != nullptr && button->m_bVisible;
}

void CDovoCustomizeMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  // Goes straight to CDovoToolbarButton's copy, past the one of the direct base class, so the
  // sub-menu is left out.
  CDovoToolbarButton::CopyFrom(source);
  const auto* item = dynamic_cast<const CDovoCustomizeMenuButton*>(&source);
  if (item == nullptr) return;
  m_nIndex = item->m_nIndex;
  m_bChecked = item->m_bChecked;
  m_bReserved = item->m_bReserved;
  m_bPresent = item->m_bPresent;
  m_bEnabled = item->m_bEnabled;
  m_bRowsItem = item->m_bRowsItem;
}
