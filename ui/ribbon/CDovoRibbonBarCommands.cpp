#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCmdUI.h"
#include "ui/ribbon/RibbonEditPress.h"

namespace {

// The mouse and key messages the tooltip learns the pointer's moves from.
// Double clicks are left out: a relayed double click reopens a tip the click had just closed.
BOOL IsRelayedToToolTip(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL IsNavigationKey(WPARAM key) {
  switch (key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

BOOL CDovoRibbonBar::PreTranslateMessage(MSG* pMsg) {
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && IsRelayedToToolTip(pMsg->message)) {
    m_pToolTip->RelayEvent(pMsg);
  }
  LeaveRibbonEditOnPress(*this, *pMsg);
  if (pMsg->message != WM_KEYDOWN) return CDovoControlBar::PreTranslateMessage(pMsg);

  const WPARAM key = pMsg->wParam;
  const BOOL hasFocus = GetFocus() == this;
  if (hasFocus) {
    CDovoBaseRibbonElement* focused = GetFocused();
    if (focused != nullptr && focused->OnProcessKey(static_cast<UINT>(key))) return TRUE;
  }
  const BOOL popupMenuActive = CDovoPopupMenu::GetActiveMenu() != nullptr;
  if (key == VK_ESCAPE) {
    if (m_nKeyboardNavLevel >= 1) {
      // Back to the tips the level was opened from: a category's go back to the tabs', a popup panel's to
      // its category's or its parent popup's.
      ShowParentLevelKeyTips();
    } else if (!popupMenuActive) {
      DeactivateKeyboardFocus(FALSE);
      if (CFrameWnd* frame = GetParentFrame()) frame->SetFocus();
    }
    return CDovoControlBar::PreTranslateMessage(pMsg);
  }
  if (key == VK_SPACE) {
    if (m_nKeyboardNavLevel != -1 && !popupMenuActive && hasFocus) DeactivateKeyboardFocus(TRUE);
  }
  if (key == VK_SPACE || IsNavigationKey(key)) {
    CWnd* focus = GetFocus();
    const BOOL inChild = key == VK_TAB && focus != nullptr && IsChild(focus);
    if (!hasFocus && !inChild) return CDovoControlBar::PreTranslateMessage(pMsg);
    if (NavigateByKey(static_cast<UINT>(key))) return TRUE;
  }
  // Without key tips shown, a letter is typing, not a key tip.
  if (m_nKeyboardNavLevel != -1 && ProcessKeyTipKey(static_cast<UINT>(key))) return TRUE;
  return CDovoControlBar::PreTranslateMessage(pMsg);
}

BOOL CDovoRibbonBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  BOOL accelerator = FALSE;
  int notifyCode = 0;
  if (lParam != 0) {
    notifyCode = HIWORD(wParam);
  } else if (wParam == IDCANCEL) {
    return TRUE;
  } else if (wParam == IDOK && ::GetFocus() != nullptr) {
    // Return in a ribbon edit box comes as IDOK.
    accelerator = TRUE;
  } else {
    return FALSE;
  }
  return m_pActiveCategory != nullptr &&
         m_pActiveCategory->NotifyControlCommand(accelerator, notifyCode, wParam, lParam);
}

void CDovoRibbonBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  CDovoRibbonCmdUI state;
  state.m_pOther = this;
  if (m_pActiveCategory != nullptr) m_pActiveCategory->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
  if (!IsBackstageViewActive()) {
    m_QAToolbar.OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
    m_TabElements.OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
  }
  CDovoControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

void CDovoRibbonBar::SendElementCommand(CDovoBaseRibbonElement* pElement) {
  if (pElement == nullptr) return;
  pElement->m_bIsPressed = FALSE;
  pElement->m_bIsHighlighted = FALSE;
  if (GetSafeHwnd() == nullptr) return;
  RedrawWindow(pElement->GetRect(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const UINT command = pElement->GetID();
  if (command == 0 || command == static_cast<UINT>(-1)) return;
  if (CWnd* owner = GetOwner()) owner->SendMessage(WM_COMMAND, command);
}
