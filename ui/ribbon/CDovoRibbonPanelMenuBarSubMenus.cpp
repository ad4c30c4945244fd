/*
 * Opens and closes the sub-menus of a ribbon popup with the usual menu delay. OnChangeHighlighted
 * notes the sub-menu to close and the button to open, each with its own timer, and OnTimer carries
 * them out unless the pointer has gone back. A closing element can stay noted after its timer has
 * fired; RestoreDelayedSubMenu can then still keep its sub-menu. A child popup also calls its
 * parent's bar to cancel the close once an element in the child is reached.
 */
#include <algorithm>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

BOOL CDovoRibbonPanelMenuBar::CursorIn(const CRect& rect) const {
  CPoint cursor;
  m_pfnGetCursorPos(&cursor);
  ScreenToClient(&cursor);
  return rect.PtInRect(cursor);
}

void CDovoRibbonPanelMenuBar::OnChangeHighlighted(CDovoBaseRibbonElement* pHot) {
  if (!m_bIsMenuMode || GetSafeHwnd() == nullptr) return;
  auto* dropped = dynamic_cast<CDovoRibbonButton*>(m_pPanel->GetDroppedDown());
  auto* hot = dynamic_cast<CDovoRibbonButton*>(pHot);
  // With the highlight on no element an open sub-menu stays, as the pointer may be on its way into
  // it.
  if (dropped != nullptr && pHot == nullptr) return;
  // With a delay of 400 the old sub-menu closes after 399 milliseconds and the new one opens after
  // 400; a negative setting counts as 0.
  const int delay = std::max(g_nMenuShowDelay, 0);
  // A button with a separate menu area also counts as a change while that area is not highlighted,
  // even if its own sub-menu is the open one.
  const BOOL change =
      hot != dropped || (hot != nullptr && !hot->GetMenuRect().IsRectEmpty() && !hot->IsMenuAreaHighlighted());
  if (!change) {
    // Back on the button whose sub-menu was about to close: the close is called off.
    if (hot != nullptr && hot == m_pClosingElement) {
      m_pClosingElement = nullptr;
      m_pfnKillTimer(GetSafeHwnd(), kCloseTimer);
    }
  } else {
    if (dropped != nullptr) {
      // Customize mode and key presses close the old sub-menu at once; otherwise the delay leaves
      // time to cross other items.
      if (!IsCustomizeMode() && GetCurrentMessage()->message != WM_KEYDOWN) {
        m_pClosingElement = dropped;
        // One millisecond ahead, so that the old sub-menu is gone before the new one opens.
        m_pfnSetTimer(GetSafeHwnd(), kCloseTimer, static_cast<UINT>(std::max(delay - 1, 0)), nullptr);
      } else {
        dropped->ClosePopupMenu();
        m_pfnKillTimer(GetSafeHwnd(), kCloseTimer);
        m_pClosingElement = nullptr;
        CDovoPopupMenu::SetActiveMenu(GetParentMenu());
      }
    }
    if (hot != nullptr && hot->HasMenu()) {
      m_pfnKillTimer(GetSafeHwnd(), kOpenTimer);
      m_pOpeningElement = hot;
      if (hot == m_pClosingElement && (hot->GetMenuRect().IsRectEmpty() || CursorIn(hot->GetMenuRect()))) {
        RestoreDelayedSubMenu();
        m_pOpeningElement = nullptr;
      } else {
        m_pfnSetTimer(GetSafeHwnd(), kOpenTimer, static_cast<UINT>(delay), nullptr);
      }
    }
  }
  // The pointer reached this sub-menu: the parent keeps it open.
  CDovoPopupMenu* popup = GetParentMenu();
  if (popup != nullptr) {
    if (auto* parent = dynamic_cast<CDovoRibbonPanelMenu*>(popup->GetParentPopupMenu())) {
      CDovoRibbonPanelMenuBar* parentBar = parent->GetRibbonBar();
      // Compared by owner, so that a close pending for another button of the parent bar goes
      // ahead.
      if (parentBar->m_pClosingElement != nullptr && parentBar->m_pClosingElement == popup->m_pParentRibbonElement) {
        parentBar->RestoreDelayedSubMenu();
      }
    }
  }
}

void CDovoRibbonPanelMenuBar::CloseDelayedSubMenu() {
  if (m_pClosingElement == nullptr) return;
  m_pfnKillTimer(GetSafeHwnd(), kCloseTimer);
  m_pClosingElement->ClosePopupMenu();
  m_pClosingElement = nullptr;
}

void CDovoRibbonPanelMenuBar::RestoreDelayedSubMenu() {
  if (m_pClosingElement == nullptr) return;
  CDovoBaseRibbonElement* oldHot = m_pPanel->GetHighlighted();
  CDovoRibbonButton* element = m_pClosingElement;
  // Cleared before the highlight moves, so that nothing called from MouseMove finds this close
  // still pending.
  m_pClosingElement = nullptr;
  m_pfnKillTimer(GetSafeHwnd(), kCloseTimer);
  // The button's own corner serves as the pointer position, to put the highlight back on the owner
  // of the sub-menu that stays.
  m_pPanel->MouseMove(TRUE, element->GetRect().TopLeft());
  if (oldHot != m_pPanel->GetHighlighted()) {
    if (oldHot != nullptr) InvalidateRect(oldHot->GetRect());
    if (m_pPanel->GetHighlighted() != nullptr) InvalidateRect(m_pPanel->GetHighlighted()->GetRect());
  }
  UpdateWindow();
}

void CDovoRibbonPanelMenuBar::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kOpenTimer) {
    m_pfnKillTimer(GetSafeHwnd(), kOpenTimer);
    if (m_pClosingElement != nullptr && CursorIn(m_pClosingElement->GetRect())) return;
    // The close timer may not have been handled yet; closing here keeps the old sub-menu from
    // overlapping the new one.
    CloseDelayedSubMenu();
    CDovoRibbonButton* opening = m_pOpeningElement;
    m_pOpeningElement = nullptr;
    // A button that lost the highlight during the wait doesn't open.
    if (opening != nullptr && opening->IsHighlighted()) opening->OnShowPopupMenu();
    return;
  }
  if (nIDEvent == kCloseTimer) {
    m_pfnKillTimer(GetSafeHwnd(), kCloseTimer);
    if (m_pClosingElement != nullptr && !CursorIn(m_pClosingElement->GetRect())) {
      m_pClosingElement->ClosePopupMenu();
      m_pClosingElement = nullptr;
      CDovoPopupMenu::SetActiveMenu(GetParentMenu());
    }
    return;
  }
  if (nIDEvent == kRepeatTimer) {
    OnRepeatTimer();
    return;
  }
  if (nIDEvent == kAccFocusTimer) {
    OnAccFocusTimer();
    return;
  }
  CDovoPopupMenuBar::OnTimer(nIDEvent);
}
