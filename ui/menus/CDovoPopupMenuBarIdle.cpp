#include <afxpriv.h>
#include <afxres.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// A drop-down list's rows are values, not commands: they have no prompt.
void CDovoPopupMenuBar::ShowCommandPrompt(UINT nID) {
  if (!m_bListMode) {
    CDovoToolBar::ShowCommandPrompt(nID);
    return;
  }
  CWnd* owner = GetOwner();
  if (owner != nullptr && owner->GetSafeHwnd() != nullptr) owner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

// The items take the state the update handlers of the menu's frame give
// their commands: grey, checked or plain.
LRESULT CDovoPopupMenuBar::OnIdleUpdateCmdUI(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if ((GetStyle() & WS_VISIBLE) == 0) return 0;
  CWnd* target = GetCommandTarget();
  auto* frame = dynamic_cast<CFrameWnd*>(target);
  if (frame == nullptr && target != nullptr) frame = target->GetParentFrame();
  if (frame == nullptr) return 0;
  OnUpdateCmdUI(frame, frame->m_bAutoMenuEnable);
  return 0;
}
