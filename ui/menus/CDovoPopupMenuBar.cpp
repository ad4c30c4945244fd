#include "ui/menus/CDovoPopupMenuBar.h"

#include <algorithm>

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

CSize CDovoPopupMenuBar::CalcSize(BOOL /*bVertical*/) const {
  if (m_items.empty()) return GetEmptyMenuSize();
  CSize size(0, 0);
  for (const auto& item : m_items) {
    size.cx = std::max(size.cx, item->m_rect.right);
    size.cy = std::max(size.cy, item->m_rect.bottom);
  }
  return size;
}

CWnd* CDovoPopupMenuBar::FindMenuBarAtPoint(CPoint screenPoint) const {
  const auto holdsPoint = [screenPoint](CWnd* bar) {
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return false;
    CRect rectClient;
    bar->GetClientRect(rectClient);
    bar->ClientToScreen(rectClient);
    return rectClient.PtInRect(screenPoint) != FALSE;
  };
  for (auto* menu = dynamic_cast<CDovoPopupMenu*>(GetParent()); menu != nullptr;) {
    CDovoPopupMenu* parentMenu = menu->GetParentPopupMenu();
    if (parentMenu == nullptr) {
      CWnd* opener = menu->m_pParentBtn != nullptr ? menu->m_pParentBtn->m_pWndParent : nullptr;
      return dynamic_cast<CDovoToolBar*>(opener) != nullptr && holdsPoint(opener) ? opener : nullptr;
    }
    if (holdsPoint(parentMenu->GetMenuBar())) return parentMenu->GetMenuBar();
    menu = parentMenu;
  }
  return nullptr;
}

void CDovoPopupMenuBar::StopDelayedSubMenu() {
  if (m_pDelayedOpenButton == nullptr) return;
  if (GetSafeHwnd() != nullptr) KillTimer(kDelayedOpenTimerId);
  m_pDelayedOpenButton = nullptr;
}

HMENU CDovoPopupMenuBar::ExportToMenu() const {
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return nullptr;
  for (const auto& item : m_items) {
    if (item->IsSeparator() || item->m_nID == 0) {
      ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    if (HMENU subMenu = item->CreateMenu()) {
      const UINT breakFlag = (item->m_nStyle & CDovoToolbarMenuButton::kMenuBreakStyle) != 0 ? MF_MENUBREAK : 0;
      if (!::AppendMenuW(menu, MF_POPUP | breakFlag, reinterpret_cast<UINT_PTR>(subMenu), item->m_strText)) {
        ::DestroyMenu(subMenu);
      }
      continue;
    }
    ::AppendMenuW(menu, MF_STRING, item->m_nID, item->m_strText);
  }
  return menu;
}

void CDovoPopupMenuBar::StartPopupMenuTimer(CDovoToolbarMenuButton* pItem, int factor) {
  StopDelayedSubMenu();
  if (pItem == nullptr || GetSafeHwnd() == nullptr) return;
  m_pDelayedOpenButton = pItem;
  SetTimer(kDelayedOpenTimerId, static_cast<UINT>(factor * m_nMenuShowDelay), nullptr);
}

BOOL CDovoPopupMenuBar::InsertItem(std::unique_ptr<CDovoToolbarMenuButton> item, int index) {
  if (index > static_cast<int>(m_items.size())) return FALSE;
  item->m_pWndParent = this;
  const auto position = index < 0 ? m_items.end() : m_items.begin() + index;
  m_items.insert(position, std::move(item));
  return TRUE;
}

BOOL CDovoPopupMenuBar::DeleteItem(int index) {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return FALSE;
  m_items.erase(m_items.begin() + index);
  return TRUE;
}
