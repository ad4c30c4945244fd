/*
 * Takes a popup menu from activation to destruction. ActivatePopupMenu asks the frame hook whether
 * the menu may show, makes it the active one and adds the show-all item if commands are hidden.
 * CloseMenu passes activity to the parent menu, or to none, and sends WM_CLOSE; OnDestroy then
 * undoes the links that buttons, frame and dialog have to the menu. While customizing, edited
 * items are written back to the parent buttons on the way. The active menu and the recently-used
 * setting are shared between menus, so each step checks whose state it is changing.
 */
#include <memory>

#include "ui/bars/CDovoShowAllButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoMenuPage.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoMenuFrameHooks.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

namespace {

// A floating frame's menu button stays pushed while the menu it opened is up.
void ReleaseMiniFrameMenuButton(CWnd* opener) {
  auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(opener);
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  CDovoCaptionButton* button = frame->FindButton(CDovoMiniFrameWnd::kHitMenu);
  if (button == nullptr) return;
  button->m_bPushed = FALSE;
  frame->RedrawButton(button);
}

}  // namespace

BOOL CDovoPopupMenu::ActivatePopupMenu(CFrameWnd* pTopFrame, CDovoPopupMenu* pPopupMenu) {
  if (pPopupMenu != nullptr) pPopupMenu->NotifyOwnerDialog(TRUE);
  // Without a frame there is no hook to ask: the call succeeds, but the active menu stays as it
  // was and no show-all item is added.
  if (pTopFrame == nullptr) return TRUE;
  if (!dovo_menu_frame::ShowsPopupMenu(pTopFrame, pPopupMenu)) {
    // A menu still being made is not closed from inside its creation: the
    // creation fails instead.
    if (pPopupMenu != nullptr && !pPopupMenu->m_bIsClosing && pPopupMenu->IsWindowVisible()) {
      pPopupMenu->CloseMenu(FALSE);
    }
    return FALSE;
  }
  SetActiveMenu(pPopupMenu);
  if (pPopupMenu != nullptr) pPopupMenu->AppendShowAllItem();
  return TRUE;
}

void CDovoPopupMenu::AppendShowAllItem() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (m_pParentBtn == nullptr || bar->m_bAllCommandsShown) return;
  const int count = bar->GetItemCount();
  // A menu can be activated repeatedly, for instance when its sub-menu closes, and must not
  // collect a second show-all item.
  if (count > 0 && dynamic_cast<CDovoShowAllButton*>(bar->GetButton(count - 1)) != nullptr) return;
  bar->AddItem(std::make_unique<CDovoShowAllButton>());
}

CDovoToolBar* CDovoPopupMenu::GetParentToolBar() const {
  if (m_pParentBtn == nullptr) return nullptr;
  auto* bar = dynamic_cast<CDovoToolBar*>(m_pParentBtn->m_pWndParent);
  return bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar : nullptr;
}

void CDovoPopupMenu::CloseMenu(BOOL bSetFocusToBar) {
  if (GetSafeHwnd() == nullptr) return;
  // Set before anything else, so that a refused activation of this menu during the steps below
  // does not call CloseMenu again.
  m_bIsClosing = TRUE;
  UpdateParentMenuButton();
  if (CDovoPopupMenu* parentMenu = GetParentPopupMenu()) {
    // Without this, OnDestroy would close the parent as well; here just the sub-menu goes and its
    // parent becomes active.
    m_bCloseParentOnDestroy = FALSE;
    ActivatePopupMenu(GetReportingFrame(parentMenu), parentMenu);
  } else {
    ActivatePopupMenu(GetReportingFrame(this), nullptr);
    NotifyOwnerDialog(FALSE);
    CDovoToolBar* bar = GetParentToolBar();
    if (bSetFocusToBar && bar != nullptr) bar->SetFocus();
  }
  SendMessage(WM_CLOSE);
}

// Works from the inner menu outwards, because a parent's export includes the sub-menu its button
// has just received. The walk ends at a menu without a parent button or at a palette. The exported
// handle belongs to this loop, which frees it after the button has read it.
void CDovoPopupMenu::UpdateParentMenuButton() {
  for (CDovoPopupMenu* menu = this; menu != nullptr; menu = menu->GetParentPopupMenu()) {
    if (!CDovoToolBar::IsCustomizeMode() || menu->m_pParentBtn == nullptr || menu->m_pParentBtn->m_bPaletteMode) return;
    const HMENU edited = menu->GetMenuBar()->ExportToMenu();
    menu->m_pParentBtn->CreateFromMenu(edited);
    if (edited != nullptr) ::DestroyMenu(edited);
  }
}

void CDovoPopupMenu::ShowAllItemsUntilClosed() {
  m_bShowAllItems = TRUE;
  // A second call must not save again: it would record the FALSE set below and lose the real
  // setting.
  if (m_bRestoreRecentlyUsed) return;
  m_bSavedRecentlyUsed = CDovoMenuBar::m_bRecentlyUsedMenus;
  CDovoMenuBar::m_bRecentlyUsedMenus = FALSE;
  m_bRestoreRecentlyUsed = TRUE;
}

void CDovoPopupMenu::RestoreRecentlyUsed() {
  if (!m_bRestoreRecentlyUsed) return;
  CDovoMenuBar::m_bRecentlyUsedMenus = m_bSavedRecentlyUsed;
  m_bRestoreRecentlyUsed = FALSE;
}

void CDovoPopupMenu::RemoveDraggedItem() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (!CDovoToolBar::IsCustomizeMode() || bar->m_pDraggedButton == nullptr || bar->m_bDragCopy) return;
  const int index = bar->ButtonToIndex(bar->m_pDraggedButton);
  // Cleared before the removal, so the bar does not keep pointing at a button it no longer holds.
  // An index below 0 means the dragged button came from elsewhere.
  bar->m_pDraggedButton = nullptr;
  if (index >= 0) bar->RemoveButton(index);
}

void CDovoPopupMenu::OnDestroy() {
  DestroyShadowWindow();
  if (m_bRestoreRecentlyUsed) {
    RestoreRecentlyUsed();
    ReleaseMiniFrameMenuButton(m_pMessageWnd);
  }
  // Has to come before UpdateParentMenuButton, or the export would put the item that was moved
  // away back into the parent's menu.
  RemoveDraggedItem();
  const BOOL customizing = CDovoToolBar::IsCustomizeMode();
  CDovoPopupMenu* parentMenu = GetParentPopupMenu();
  if (m_pParentBtn != nullptr) {
    UpdateParentMenuButton();
    // The button may already refer to another popup, which must stay linked.
    if (m_pParentBtn->m_pPopupMenu == this) m_pParentBtn->m_pPopupMenu = nullptr;
    m_pParentBtn->m_bArrowClicked = FALSE;
    // A parent already on its way out hides itself before it takes its owned
    // menus down; closing it again from here would destroy it twice over.
    if (parentMenu != nullptr && m_bCloseParentOnDestroy && !customizing && parentMenu->IsWindowVisible()) {
      parentMenu->SendMessage(WM_CLOSE);
    }
  } else {
    // A context menu that closes ends the show-all request.
    CDovoMenuBar::m_bShowAllCommands = FALSE;
  }
  // The element shows itself closed as well as losing its popup.
  if (m_pParentRibbonElement != nullptr && m_pParentRibbonElement->m_pPopupMenu == this) {
    m_pParentRibbonElement->SetDroppedDown(nullptr);
  }
  // The Menu page keeps the items of the context menu it had open.
  if (m_pMenuPage != nullptr) m_pMenuPage->CloseContextMenu(this);
  // Must run while this menu can still be the active one, because NotifyOwnerDialog ignores the
  // closing of an inactive menu.
  NotifyOwnerDialog(FALSE);

  CFrameWnd* frame = GetReportingFrame(this);
  if (frame != nullptr) {
    dovo_menu_frame::ClosesPopupMenu(frame, this);
    // After CloseMenu the parent may already be active, and it must remain so.
    if (GetActiveMenu() == this) SetActiveMenu(nullptr);
  }
  // The bar that opened the last menu of the chain is left too.
  CDovoToolBar* bar = GetParentToolBar();
  // A bar with the focus is left active, as when CloseMenu has just been asked to focus it.
  if (!customizing && frame != nullptr && GetActiveMenu() == nullptr && bar != nullptr && CWnd::GetFocus() != bar) {
    bar->Deactivate();
  }
  CDovoWnd::OnDestroy();
}

void CDovoPopupMenu::NotifyOwnerDialog(BOOL bActive) {
  CWnd* owner = m_pMessageWnd != nullptr ? m_pMessageWnd : AfxGetMainWnd();
  auto* dialog = dynamic_cast<CDovoDialog*>(owner);
  if (dialog == nullptr || dialog->GetSafeHwnd() == nullptr) return;
  // An inactive menu must not clear the dialog's entry, which may belong to another menu.
  if (!bActive && GetActiveMenu() != this) return;
  dialog->SetActiveMenu(bActive ? this : nullptr);
}

void CDovoPopupMenu::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
  CDovoWnd::OnActivateApp(bActive, dwThreadID);
  // Posted rather than sent, so the menu is not destroyed inside this handler. A running command
  // or customizing keeps it open when the application loses activation.
  if (!bActive && !CDovoToolBar::IsCustomizeMode() && !IsInCommand()) PostMessage(WM_CLOSE);
}

void CDovoPopupMenu::CancelAllItems() {
  // The loop ends at the first index for which GetMenuItem gives null.
  for (int index = 0; CDovoToolbarMenuButton* item = GetMenuItem(index); ++index) item->OnCancelMode();
}
