#include "ui/menus/CDovoPopupMenuBar.h"

#include "ui/menus/CDovoPopupMenu.h"

BOOL CDovoPopupMenuBar::HasTwoImageColumns() const {
  const auto* menu = dynamic_cast<const CDovoPopupMenu*>(GetParent());
  return menu != nullptr && menu->m_nMenuMode == 0;
}

void CDovoPopupMenuBar::AddItem(std::unique_ptr<CDovoToolbarMenuButton> item) {
  item->m_pWndParent = this;
  m_items.push_back(std::move(item));
}

CDovoToolbarMenuButton* CDovoPopupMenuBar::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return nullptr;
  return m_items[static_cast<size_t>(index)].get();
}
