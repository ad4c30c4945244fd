#include "ui/menus/CDovoCustomizeMenuButton.h"

#include "ui/bars/CDovoToolBar.h"

IMPLEMENT_DYNCREATE(CDovoCustomizeMenuButton, CDovoToolbarMenuButton)

void CDovoCustomizeMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  const auto* item = dynamic_cast<const CDovoCustomizeMenuButton*>(&source);
  if (item != nullptr) m_bRowsItem = item->m_bRowsItem;
}

BOOL CDovoCustomizeMenuButton::HandleMenuItemClick() {
  BecomeHotItem();
  CDovoToolBar* target = g_pCustomizeTargetToolBar;
  if (!m_bRowsItem || target == nullptr) return FALSE;
  if (target->IsSameSiblingRow()) {
    target->ShowSiblingInTwoRows();
  } else {
    target->ShowSiblingInOneRow();
  }
  return FALSE;
}

void CDovoCustomizeMenuButton::BecomeHotItem() {
  auto* bar = dynamic_cast<CDovoToolBar*>(m_pWndParent);
  if (bar == nullptr) return;
  const int index = bar->ButtonToIndex(this);
  const int old = bar->m_iHighlighted;
  if (index < 0 || index == old) return;
  bar->m_iHighlighted = index;
  bar->InvalidateButton(old);
  bar->InvalidateButton(index);
  bar->UpdateWindow();
}
