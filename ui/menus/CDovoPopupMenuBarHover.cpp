/*
 * Runs the hover behaviour of an open menu. When the hot item changes, OnChangeHot marks the open
 * sub-menu for a delayed close and clicks a newly reached sub-menu item; an opening and a closing
 * timer act later, after checking where the pointer or the highlight is by then. Both delays come
 * from g_nMenuShowDelay, which ReadMenuShowDelay fills from the registry. The pending items are
 * kept in m_pDelayedOpenButton and m_pDelayedCloseButton, and m_popupIndex remembers the last hot
 * index.
 */
#include <algorithm>
#include <cwchar>

#include "ui/bars/CDovoShowAllButton.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

const int kDefaultMenuShowDelay = 500;
const UINT kLongestMenuShowDelay = 5000;
const UINT kSubMenuCommand = static_cast<UINT>(-1);

// The rectangle is in the window's client coordinates, as the buttons' m_rect is.
BOOL CursorIn(const CWnd& window, const CRect& rect) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  window.ScreenToClient(&cursor);
  return rect.PtInRect(cursor);
}

}  // namespace

void CDovoPopupMenuBar::ReadMenuShowDelay() {
  // A value of -1 stands for a delay not read yet. The default is stored before the registry is
  // tried, so a failed read keeps 500 and is not repeated.
  if (g_nMenuShowDelay != -1) return;
  g_nMenuShowDelay = kDefaultMenuShowDelay;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  CString text;
  if (!registry.Open(_T("Control Panel\\Desktop")) || !registry.Read(_T("MenuShowDelay"), text)) return;
  // Text that is no number reads as 0; a negative number is a huge one.
  const long value = std::wcstol(text, nullptr, 10);
  // "400" stays 400, while "9000" and "-1" both end at 5000.
  g_nMenuShowDelay = static_cast<int>(std::min(static_cast<UINT>(value), kLongestMenuShowDelay));
}

// Replaces a pending opening; a null item just cancels it. The factor stretches the wait, so a
// delay of 400 with factor 2 gives 800 ms. If the item's own sub-menu is waiting to close, it is
// kept open instead of being opened again.
void CDovoPopupMenuBar::StartPopupMenuTimer(CDovoToolbarMenuButton* pItem, int factor) {
  if (m_pDelayedOpenButton != nullptr && GetSafeHwnd() != nullptr) KillTimer(kDelayedOpenTimerId);
  m_pDelayedOpenButton = pItem;
  if (pItem == nullptr || GetSafeHwnd() == nullptr) return;
  if (pItem == m_pDelayedCloseButton) {
    RestoreDelayedSubMenu();
    m_pDelayedOpenButton = nullptr;
    return;
  }
  SetTimer(kDelayedOpenTimerId, static_cast<UINT>(factor * std::max(g_nMenuShowDelay, 0)), nullptr);
}

void CDovoPopupMenuBar::CloseDelayedSubMenu() {
  if (m_pDelayedCloseButton == nullptr) return;
  KillTimer(kDelayedCloseTimerId);
  CDovoToolbarMenuButton* item = m_pDelayedCloseButton;
  // Cleared before the item is cancelled, so a nested call finds nothing left to close.
  m_pDelayedCloseButton = nullptr;
  item->OnCancelMode();
}

void CDovoPopupMenuBar::RestoreDelayedSubMenu() {
  if (m_pDelayedCloseButton == nullptr) return;
  CDovoToolbarMenuButton* item = m_pDelayedCloseButton;
  item->m_bClosePending = FALSE;
  SetHotButton(item);
  m_pDelayedCloseButton = nullptr;
  KillTimer(kDelayedCloseTimerId);
  const int iOld = m_iHighlighted;
  // The highlight goes back to the item OnChangeHot last recorded, which may differ from the one
  // highlighted since.
  m_iHighlighted = m_popupIndex;
  if (iOld != m_iHighlighted) {
    InvalidateButton(iOld);
    InvalidateButton(m_iHighlighted);
  }
}

// A sub-menu that was active can leave no active menu when it is destroyed, so this bar's menu
// takes over again.
void CDovoPopupMenuBar::ActivateOwnMenu() {
  if (CDovoPopupMenu* menu = GetParentMenu()) CDovoPopupMenu::SetActiveMenu(menu);
}

void CDovoPopupMenuBar::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case kDelayedOpenTimerId: {
      KillTimer(kDelayedOpenTimerId);
      if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->Pop();
      // The pointer has gone back to the item whose sub-menu is still up, so that sub-menu stays.
      if (m_pDelayedCloseButton != nullptr && CursorIn(*this, m_pDelayedCloseButton->m_rect)) return;
      CloseDelayedSubMenu();
      CDovoToolbarMenuButton* item = m_pDelayedOpenButton;
      m_pDelayedOpenButton = nullptr;
      // The highlight may have moved on while the timer ran; a sub-menu must not open for an item
      // that was left.
      if (item != nullptr && item == GetButton(m_iHighlighted)) item->OpenPopupMenu(this);
      return;
    }
    case kDelayedCloseTimerId:
      KillTimer(kDelayedCloseTimerId);
      if (m_pDelayedCloseButton != nullptr && !CursorIn(*this, m_pDelayedCloseButton->m_rect)) {
        CDovoToolbarMenuButton* item = m_pDelayedCloseButton;
        m_pDelayedCloseButton = nullptr;
        item->OnCancelMode();
        ActivateOwnMenu();
      }
      return;
    default:
      CDovoToolBar::OnTimer(nIDEvent);
  }
}

void CDovoPopupMenuBar::OnChangeHot(int iHot) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  // The pointer is still over the last hot item.
  if (iHot == -1 && m_popupIndex >= 0 && HitTest(cursor) == m_popupIndex) {
    m_iHighlighted = m_popupIndex;
    return;
  }

  CDovoToolbarMenuButton* open = GetDroppedDownMenu();
  CDovoToolbarMenuButton* target = nullptr;
  if (iHot >= 0) {
    if (GetButton(iHot) == nullptr) return;
    target = GetItem(iHot);
  }
  if (target == open) {
    if (open != nullptr && open == m_pDelayedCloseButton) {
      open->m_bClosePending = FALSE;
      m_pDelayedCloseButton = nullptr;
      KillTimer(kDelayedCloseTimerId);
    }
  } else {
    if (open != nullptr) {
      const MSG* current = GetCurrentMessage();
      // A key press or customizing closes the old sub-menu at once; otherwise the pointer gets
      // time to travel into it.
      if (IsCustomizeMode() || (current != nullptr && current->message == WM_KEYDOWN)) {
        KillTimer(kDelayedCloseTimerId);
        m_pDelayedCloseButton = nullptr;
        open->OnCancelMode();
        ActivateOwnMenu();
      } else {
        m_pDelayedCloseButton = open;
        open->m_bClosePending = TRUE;
        // One millisecond under the base delay, such as 399 against 400, makes the old sub-menu's
        // closing due first. The lower bound keeps a delay of 0 from turning into a huge unsigned
        // wait.
        SetTimer(kDelayedCloseTimerId, static_cast<UINT>(std::max(g_nMenuShowDelay - 1, 0)), nullptr);
        InvalidateRect(open->m_rect);
      }
    }
    // Resting on the show-all item expands the menu, as on a sub-menu item it opens.
    if (target != nullptr && (target->m_nID == kSubMenuCommand || !target->m_subButtons.IsEmpty() ||
                              dynamic_cast<CDovoShowAllButton*>(target) != nullptr)) {
      target->OnClick(this, TRUE);
    }
    CDovoPopupMenu* menu = GetParentMenu();
    CDovoPopupMenu* parentMenu = menu != nullptr ? menu->GetParentPopupMenu() : nullptr;
    // The parent may be about to close this very menu because the pointer left its item. Activity
    // here shows the menu is in use, so that closing is called off.
    if (parentMenu != nullptr && parentMenu->GetMenuBar()->m_pDelayedCloseButton == menu->m_pParentBtn) {
      parentMenu->GetMenuBar()->RestoreDelayedSubMenu();
    }
  }
  m_popupIndex = iHot;
  if (m_bListMode) {
    if (CDovoPopupMenu* menu = GetParentMenu()) menu->OnChangeHotItem(iHot);
  }
}
