#include "platform/mfc/CMiniDockFrameWnd.h"
#include "ui/foundation/DovoParentFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

// The MDI frame a frame window stands for: a floating dock frame belongs to
// its parent. Null when that is no MDI frame.
CMDIFrameWnd* MdiFrameOf(CFrameWnd* frame) {
  if (frame == nullptr) return nullptr;
  CWnd* window = frame;
  if (dynamic_cast<CMiniDockFrameWnd*>(frame) != nullptr) window = frame->GetParent();
  return dynamic_cast<CMDIFrameWnd*>(window);
}

// The child's own system menu greys or disables closing; an item that cannot
// be read does not stop it.
BOOL IsClosingDisabled(const CMDIChildWnd& child) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STATE;
  HMENU systemMenu = ::GetSystemMenu(child.GetSafeHwnd(), FALSE);
  if (systemMenu == nullptr || !::GetMenuItemInfoW(systemMenu, SC_CLOSE, FALSE, &info)) return FALSE;
  return (info.fState & (MFS_GRAYED | MFS_DISABLED)) != 0;
}

}  // namespace

void CDovoToolbarSystemMenuButton::OnDblClk(CWnd* pWnd) {
  if (!CDovoToolBar::IsCustomizeMode()) OnCancelMode();
  CMDIFrameWnd* frame = MdiFrameOf(GetParentFrameWnd(pWnd));
  CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
  // Closing the child may take this button with it: nothing follows.
  if (child != nullptr && !IsClosingDisabled(*child)) child->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}

void CDovoToolbarSystemMenuButton::OnCancelMode() {
  CDovoPopupMenu* popup = m_pPopupMenu;
  if (popup != nullptr && ::IsWindow(popup->GetSafeHwnd()) && !popup->IsInCommand()) {
    popup->UpdateParentMenuButton();
    popup->m_bCloseParentOnDestroy = FALSE;
    popup->CloseMenu(FALSE);
  }
  m_pPopupMenu = nullptr;
  m_bClosePending = FALSE;
}

void CDovoToolbarSystemMenuButton::OnPopupMenuCreated() {
  if (m_pPopupMenu == nullptr || !::IsWindow(m_pPopupMenu->GetSafeHwnd())) return;
  CMDIFrameWnd* frame = MdiFrameOf(CDovoPopupMenu::GetReportingFrame(m_pPopupMenu));
  // The chosen system command is posted to the child, not to the frame.
  if (CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr) m_pPopupMenu->m_pMessageWnd = child;
}
