/*
 * Sends an element's command to its destination and keeps the element in step with its popup menu.
 * A command passes from a copy to its original, then goes to an MDI child, a user tool or the
 * notify window, in that order of choice. The popup methods share m_pPopupMenu, m_bIsDroppedDown
 * and m_bOnBeforeShowItemMenuIsSent, the last of which limits how often the frame is told that a
 * menu is about to show. Most paths need a ribbon bar with a live window and quietly do nothing
 * without one.
 */
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFullScreenImpl.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCmdUI.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/RibbonFrameFullScreen.h"

namespace {

BOOL IsNoCommand(UINT nID) { return nID == 0 || nID == static_cast<UINT>(-1); }

// A command given from the ribbon in full screen brings the frame back
// first; the full-screen command itself does that on its own.
void LeaveFullScreenFor(UINT nID, const CDovoRibbonBar* bar) {
  if (bar == nullptr) return;
  CDovoFullScreenImpl* fullScreen = RibbonFrameFullScreen(dovoGlobalUtils.GetTopLevelFrame(*bar));
  if (fullScreen != nullptr && fullScreen->IsFullScreen() && nID != fullScreen->m_uiFullScreenCmd) {
    fullScreen->ToggleFullScreen();
  }
}

// The element passed as pExcept keeps its popup, so a click on an open element does not close it
// from here.
void CloseDroppedDown(CDovoBaseRibbonElement* pDroppedDown, const CDovoBaseRibbonElement* pExcept) {
  if (pDroppedDown != nullptr && pDroppedDown != pExcept) pDroppedDown->ClosePopupMenu();
}

}  // namespace

// A window set on the element itself wins over the bar's parent. The result is null when there is
// neither, and callers must check it.
CWnd* CDovoBaseRibbonElement::GetNotifyWnd() const {
  if (m_pNotifyWnd != nullptr) return m_pNotifyWnd;
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  return bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar->GetParent() : nullptr;
}

BOOL CDovoBaseRibbonElement::NotifyCommand(BOOL bWithDelay) {
  if (m_pOriginal != nullptr) {
    // The original resets only its own flags, so a quick access copy has to drop its highlight
    // here before it hands the command on.
    if (m_bQuickAccessMode && (m_bIsHighlighted || m_bIsPressed || m_bIsFocused)) {
      m_bIsFocused = m_bIsPressed = m_bIsHighlighted = FALSE;
      Redraw();
    }
    return m_pOriginal->NotifyCommand(bWithDelay);
  }
  const UINT nID = GetNotifyID();
  // FALSE tells the caller that nothing was sent; OnKey relies on this to leave its popup open.
  if (IsNoCommand(nID) || GetAttachedElement() != nullptr) return FALSE;
  CWnd* target = GetNotifyWnd();
  if (target == nullptr || target->GetSafeHwnd() == nullptr) return FALSE;
  // The look is reset before the command goes out, because a sent command runs its handler before
  // SendMessage returns.
  m_bIsFocused = m_bIsPressed = m_bIsHighlighted = FALSE;
  Redraw();
  LeaveFullScreenFor(nID, GetTopLevelRibbonBar());

  if (nID == kMDIWindowItemId) {
    // For a window list item m_dwData carries the child's window handle. The window may have gone
    // since the item was made, hence the IsWindow check; if it fails, the id goes on as an
    // ordinary command.
    const HWND child = reinterpret_cast<HWND>(m_dwData);
    CDovoRibbonBar* bar = GetTopLevelRibbonBar();
    auto* frame = bar != nullptr ? dynamic_cast<CDovoMDIFrameWnd*>(dovoGlobalUtils.GetTopLevelFrame(*bar)) : nullptr;
    if (::IsWindow(child) && frame != nullptr) {
      WINDOWPLACEMENT placement = {};
      placement.length = sizeof(placement);
      // Activation alone would leave a minimized child minimized, so it is restored first.
      if (::GetWindowPlacement(child, &placement) && placement.showCmd == SW_SHOWMINIMIZED) {
        ::ShowWindow(child, SW_RESTORE);
      }
      const WPARAM childParam = reinterpret_cast<WPARAM>(child);
      if (bWithDelay) {
        ::PostMessage(frame->m_hWndMDIClient, WM_MDIACTIVATE, childParam, 0);
      } else {
        ::SendMessage(frame->m_hWndMDIClient, WM_MDIACTIVATE, childParam, 0);
      }
      return TRUE;
    }
  }
  // User tools get the id before the notify window, and a tool that runs ends the matter without a
  // WM_COMMAND.
  if (CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance) {
    if (tools->InvokeTool(nID)) return TRUE;
  }
  // Posting lets the caller finish before the handler runs, while sending waits for the handler.
  if (bWithDelay) {
    target->PostMessage(WM_COMMAND, nID);
  } else {
    target->SendMessage(WM_COMMAND, nID);
  }
  return TRUE;
}

void CDovoBaseRibbonElement::OnUpdateCmdUI(CDovoRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  if (pCmdUI == nullptr || m_nID == 0) return;
  // System commands and the window list's items keep the state they have.
  if ((m_nID >= 0xF000 && m_nID < 0xF1F0) || m_nID > 0xFEFF) return;
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  // A user tool is started through the manager in NotifyCommand, so a missing command handler must
  // not disable it.
  if (tools != nullptr && m_nID >= tools->GetFirstToolCmd() && m_nID <= tools->GetLastToolCmd()) {
    bDisableIfNoHndler = FALSE;
  }
  // m_pUpdated points here only while DoUpdate runs, and is cleared afterwards so that the shared
  // object keeps no pointer to this element.
  pCmdUI->m_pUpdated = this;
  pCmdUI->m_nID = m_nID;
  CCmdTarget* target = m_pNotifyWnd != nullptr ? static_cast<CCmdTarget*>(m_pNotifyWnd) : pTarget;
  if (target != nullptr) pCmdUI->DoUpdate(target, bDisableIfNoHndler);
  pCmdUI->m_pUpdated = nullptr;
}

// A popup marks the element as open and null marks it as closed. Closing also tells the frame,
// with index -1, that no list item is highlighted any more. The redraw happens only when the open
// state really changes.
void CDovoBaseRibbonElement::SetDroppedDown(CDovoPopupMenu* pPopupMenu) {
  m_pPopupMenu = pPopupMenu;
  if (pPopupMenu != nullptr) {
    pPopupMenu->SetParentRibbonElement(this);
  } else {
    NotifyHighlightListItem(-1);
    m_bIsPressed = m_bIsHighlighted = FALSE;
    m_bOnBeforeShowItemMenuIsSent = FALSE;
    if (m_pParentMenu != nullptr && m_pParentMenu->GetSafeHwnd() != nullptr) {
      s_pLastClosedPopupHolder = m_pParentMenu->GetParent();
    }
  }
  const BOOL isDroppedDown = pPopupMenu != nullptr;
  if (isDroppedDown != m_bIsDroppedDown) {
    m_bIsDroppedDown = isDroppedDown;
    Redraw();
  }
  m_bOnBeforeShowItemMenuIsSent = FALSE;
}

void CDovoBaseRibbonElement::ClosePopupMenu() {
  // The early return below leaves m_pPopupMenu set, so the element still knows the popup that is
  // busy.
  if (m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd())) {
    // A command the popup runs right now closes it when it is done.
    if (m_pPopupMenu->IsInCommand()) return;
    m_pPopupMenu->m_bCloseParentOnDestroy = FALSE;
    m_pPopupMenu->CloseMenu();
  }
  m_pPopupMenu = nullptr;
  m_bOnBeforeShowItemMenuIsSent = FALSE;
}

void CDovoBaseRibbonElement::OnClosePopupMenu() {
  m_bIsDroppedDown = FALSE;
  Redraw();
  if (m_pParentMenu != nullptr && m_pParentMenu->GetSafeHwnd() != nullptr) {
    // Closing travels upwards: the window that holds the parent menu is asked to close as well.
    if (CWnd* popup = m_pParentMenu->GetParent()) popup->SendMessage(WM_CLOSE);
  }
}

void CDovoBaseRibbonElement::OnLButtonDown(CPoint /*point*/) {
  if (CDovoRibbonPanel* panel = GetParentPanel()) CloseDroppedDown(panel->GetDroppedDown(), this);
  // An element inside a popup stops here, since the bar's or category's open element may be the
  // one whose popup holds it.
  if (m_pParentMenu != nullptr) return;
  if (CDovoRibbonBar* bar = GetTopLevelRibbonBar()) CloseDroppedDown(bar->GetDroppedDown(), this);
  if (m_pParentCategory != nullptr) CloseDroppedDown(m_pParentCategory->GetDroppedDown(), this);
}

BOOL CDovoBaseRibbonElement::OnShowPopupMenu() {
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  CWnd* frame = bar->GetParent();
  if (frame == nullptr) return FALSE;
  if (!m_bOnBeforeShowItemMenuIsSent) {
    // Set before the message is sent, so a handler that leads back here does not cause a second
    // one.
    m_bOnBeforeShowItemMenuIsSent = TRUE;
    frame->SendMessage(DOVO_WM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU, 0, reinterpret_cast<LPARAM>(this));
  }
  return TRUE;
}

// Returns the frame's answer, or 0 when there is no live bar or no frame to ask.
LRESULT CDovoBaseRibbonElement::NotifyHighlightListItem(int nIndex) {
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return 0;
  CWnd* frame = bar->GetParent();
  if (frame == nullptr) return 0;
  return frame->SendMessage(DOVO_WM_ON_HIGHLIGHT_RIBBON_LIST_ITEM, static_cast<WPARAM>(nIndex),
                            reinterpret_cast<LPARAM>(this));
}
