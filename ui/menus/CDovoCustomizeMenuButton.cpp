#include "ui/menus/CDovoCustomizeMenuButton.h"

#include "ui/bars/CDovoToolBar.h"

IMPLEMENT_DYNCREATE(CDovoCustomizeMenuButton, CDovoToolbarMenuButton)

void CDovoCustomizeMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  const auto* item = dynamic_cast<const CDovoCustomizeMenuButton*>(&source);
  if (item != nullptr) m_bRowsItem = item->m_bRowsItem;
}

BOOL CDovoCustomizeMenuButton::HandleMenuItemClick() {
  CDovoToolBar* target = g_pCustomizeTargetToolBar;
  if (!m_bRowsItem || target == nullptr) return FALSE;
  if (target->IsSameSiblingRow()) {
    target->ShowSiblingInTwoRows();
  } else {
    target->ShowSiblingInOneRow();
  }
  return FALSE;
}
