#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The bar whose button opened the outermost menu of the chain; null for a
// context menu.
CDovoBaseControlBar* OpeningBar(CDovoPopupMenu& popup) {
  CDovoPopupMenu* outermost = &popup;
  while (CDovoPopupMenu* parent = outermost->GetParentPopupMenu()) outermost = parent;
  if (outermost->m_pParentBtn == nullptr) return nullptr;
  return dynamic_cast<CDovoBaseControlBar*>(outermost->m_pParentBtn->m_pWndParent);
}

// The keyboard goes on from the docked bar that opened the menu once the
// menu closes.
void FocusOpeningBar(CDovoPopupMenu& popup) {
  CDovoBaseControlBar* bar = OpeningBar(popup);
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || dynamic_cast<CDovoPopupMenuBar*>(bar) != nullptr) return;
  if (!bar->IsDocked() || CWnd::GetFocus() == bar) return;
  bar->SetFocus();
}

BOOL SmartDockingDragShown(const CDovoDockManager* manager) {
  return manager != nullptr && manager->m_pSDManager != nullptr && manager->m_pSDManager->m_bStarted;
}

}  // namespace

BOOL CDovoFrameImpl::BeforePopupShown(CDovoPopupMenu* popup) {
  // The markers of a docking drag stay alone on the screen.
  if (SmartDockingDragShown(m_pDockManager)) return FALSE;
  s_lastShownPopup = popup != nullptr ? popup->GetSafeHwnd() : nullptr;
  if (IsAddRemoveButtonsPane(popup)) FillAddRemoveButtonsPane(popup);
  if (popup == nullptr || CDovoToolBar::IsCustomizeMode()) return TRUE;
  FocusOpeningBar(*popup);
  return TRUE;
}

CDovoPopupMenu* CDovoFrameImpl::GetLastShownPopup() {
  // A handle the menu left behind may name another window by now.
  return dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(s_lastShownPopup));
}

void CDovoFrameImpl::PopupMenuShown(CDovoPopupMenu* popup) {
  if (popup == nullptr || !dovoGlobalData.m_accessibilitySupport) return;
  dovoGlobalData.NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, popup->GetSafeHwnd(), OBJID_WINDOW, CHILDID_SELF);
}

void CDovoFrameImpl::PopupMenuClosed(CDovoPopupMenu* popup) {
  if (popup == nullptr) return;
  if (dovoGlobalData.m_accessibilitySupport) {
    // A menu that a menu, or nothing, opened ends a sub-menu; one that a
    // bar opened ends the whole menu.
    const BOOL subMenu = popup->GetParentPopupMenu() != nullptr || popup->m_pParentBtn == nullptr;
    dovoGlobalData.NotifyWinEvent(subMenu ? EVENT_SYSTEM_MENUPOPUPEND : EVENT_SYSTEM_MENUEND, popup->GetSafeHwnd(),
                                  OBJID_WINDOW, CHILDID_SELF);
    // Back on the menu bar, the title it lights is read out again.
    CDovoMenuBar* menuBar = m_pMenuBar;
    if (menuBar != nullptr && menuBar->GetSafeHwnd() != nullptr && CWnd::GetFocus() == menuBar &&
        menuBar->m_iHighlighted > 0) {
      dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, menuBar->GetSafeHwnd(), OBJID_CLIENT, menuBar->m_iHighlighted);
    }
  }
  if (popup->GetSafeHwnd() != nullptr && popup->GetSafeHwnd() == s_lastShownPopup) s_lastShownPopup = nullptr;
}
