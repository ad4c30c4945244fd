/*
 * Takes a chosen menu item from the mouse release to the delivery of its command. OnReleaseButton
 * hands the item to OnSendCommand, which filters out items that have nothing to send or handle the
 * click themselves. InvokeMenuCommand then resets the prompt and the opening toolbar, delivers the
 * command and asks the popup to close. PostMenuCommand counts the use and picks a single receiver.
 */
#include <afxpriv.h>
#include <afxres.h>

#include "ui/bars/CDovoShowAllButton.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/DovoChevronHiddenButton.h"
#include "ui/menus/DovoMenuSound.h"

namespace {

const UINT kSubMenuCommand = static_cast<UINT>(-1);
const UINT kInertCommand = static_cast<UINT>(-2);

// 0xF060 falls in the range and goes out as WM_SYSCOMMAND; 0xE100 does not and goes out as
// WM_COMMAND.
BOOL IsSystemMenuCommand(UINT command) { return command >= 0xF000 && command <= 0xF1EF; }

void PostCommand(CWnd& window, UINT command) {
  window.PostMessage(IsSystemMenuCommand(command) ? WM_SYSCOMMAND : WM_COMMAND, command, 0);
}

BOOL CursorIn(const CWnd& window, const CRect& rect) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  window.ScreenToClient(&cursor);
  return rect.PtInRect(cursor);
}

}  // namespace

BOOL CDovoPopupMenuBar::OnReleaseButton(const CDovoToolbarButton* pButton) {
  OnSendCommand(GetButton(ButtonToIndex(pButton)));
  return TRUE;
}

BOOL CDovoPopupMenuBar::OnSendCommand(CDovoToolbarButton* pButton) {
  if (pButton == nullptr) return FALSE;
  if (pButton->m_nID == kInertCommand) return TRUE;
  const BOOL disabled = (pButton->m_nStyle & TBBS_DISABLED) != 0;
  // Tested before the general refusal of disabled items, because a disabled customize button still
  // takes its click.
  if (auto* customize = dynamic_cast<CDovoCustomizeMenuButton*>(pButton); customize != nullptr && disabled) {
    customize->HandleMenuItemClick();
    return TRUE;
  }
  if (disabled || pButton->m_nID == kSubMenuCommand) return FALSE;

  if (auto* item = dynamic_cast<CDovoToolbarMenuButton*>(pButton)) {
    if (item->IsSplitMenuItem()) {
      // A click on the split part sends nothing. Elsewhere on the item, an open sub-menu is told
      // to close, and that click sends nothing either.
      if (CursorIn(*this, item->m_rectSplit)) return TRUE;
      if (item->m_pPopupMenu != nullptr) {
        item->m_pPopupMenu->PostMessage(WM_CLOSE);
        return FALSE;
      }
    }
    if (item->m_pPopupMenu != nullptr) return FALSE;
    // An item that handles the click itself ends here, so InvokeMenuCommand neither sends a
    // command nor closes the menu for it.
    if (item->HandleMenuItemClick()) return TRUE;
    if (dynamic_cast<CDovoShowAllButton*>(item) != nullptr) {
      item->OnClick(this, FALSE);
      return TRUE;
    }
  }
  InvokeMenuCommand(pButton->m_nID, pButton);
  return TRUE;
}

void CDovoPopupMenuBar::InvokeMenuCommand(UINT uiCmdId, const CDovoToolbarButton* pMenuItem) {
  CDovoPopupMenu* menu = GetParentMenu();
  CWnd* promptTarget = menu != nullptr && menu->m_pMessageWnd != nullptr ? menu->m_pMessageWnd : GetOwner();
  if (promptTarget != nullptr && promptTarget->GetSafeHwnd() != nullptr) {
    promptTarget->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
  }

  // The toolbar that opened the outermost menu lets its highlight go.
  CDovoToolBar* opener = nullptr;
  // Popup bars are toolbars too, so each round overwrites the last: when a toolbar opened A and A
  // opened B, B gives A's bar and A then gives the toolbar.
  for (CDovoPopupMenu* link = menu; link != nullptr && link->m_pParentBtn != nullptr;) {
    if (auto* bar = dynamic_cast<CDovoToolBar*>(link->m_pParentBtn->m_pWndParent)) opener = bar;
    link = link->GetParentPopupMenu();
  }
  if (opener != nullptr && opener != this && opener->GetSafeHwnd() != nullptr) opener->Deactivate();

  // Command 0 delivers nothing, but the menu still closes below.
  if (uiCmdId != 0) {
    SetInCommand(TRUE);
    PlayMenuSound(kMenuSoundCommand);
    // A list's rows are no commands: the list takes the choice.
    if (m_bListMode) {
      if (menu != nullptr) menu->OnChooseItem(uiCmdId);
    } else if (!DovoInvokeChevronHiddenButton(*this, pMenuItem)) {
      PostMenuCommand(uiCmdId);
    }
  }
  // A posted command is dispatched later, so its handler already finds this index.
  g_nLastCommandIndex = pMenuItem != nullptr ? ButtonToIndex(pMenuItem) : -1;

  // A palette button shows the last choice.
  if (m_bPaletteMode && menu != nullptr && menu->m_pParentBtn != nullptr) {
    CDovoToolbarMenuButton* paletteButton = menu->m_pParentBtn;
    paletteButton->m_nID = uiCmdId;
    paletteButton->SetImage(dovoCommandManager.GetCmdImage(uiCmdId, FALSE));
    CWnd* bar = paletteButton->m_pWndParent;
    if (bar != nullptr && bar->GetSafeHwnd() != nullptr) {
      CRect imageArea;
      paletteButton->GetMenuImageArea(imageArea);
      bar->RedrawWindow(imageArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
  }

  SetInCommand(FALSE);
  // The menu goes once the handler that chose the item has returned: the
  // bar, the item and the code up the stack are parts of it.
  if (menu != nullptr && menu->GetSafeHwnd() != nullptr) menu->PostMessage(WM_CLOSE);
}

void CDovoPopupMenuBar::PostMenuCommand(UINT uiCmdId) {
  AddCommandUsage(uiCmdId);
  CDovoPopupMenu* menu = GetParentMenu();
  // A message window without a live handle is passed over, and the command goes on to the tools
  // and the owner.
  if (menu != nullptr && menu->m_pMessageWnd != nullptr && menu->m_pMessageWnd->GetSafeHwnd() != nullptr) {
    PostCommand(*menu->m_pMessageWnd, uiCmdId);
    return;
  }
  CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools != nullptr && tools->InvokeTool(uiCmdId)) return;
  if (CWnd* owner = GetOwner(); owner != nullptr && owner->GetSafeHwnd() != nullptr) PostCommand(*owner, uiCmdId);
}
