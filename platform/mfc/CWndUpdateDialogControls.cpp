#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWnd.h"

namespace {

// Buttons whose state the user sets (check boxes, radio buttons) and group
// boxes are no commands: having no handler does not disable them.
bool IsCommandButton(HWND hWnd) {
  if ((::SendMessage(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) == 0) return false;
  const auto nStyle = static_cast<UINT>(::GetWindowLongPtr(hWnd, GWL_STYLE) & 0x0F);
  return nStyle != BS_AUTOCHECKBOX && nStyle != BS_AUTO3STATE && nStyle != BS_GROUPBOX && nStyle != BS_AUTORADIOBUTTON;
}

}  // namespace

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  CCmdUI state;
  for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    state.m_nID = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
    // Static labels share the id -1 (0xFFFF); they are no commands.
    if (state.m_nID == 0 || LOWORD(state.m_nID) == 0xFFFF) continue;
    state.m_pOther = FromHandle(hWndChild);
    state.DoUpdate(pTarget, bDisableIfNoHndler && IsCommandButton(hWndChild));
  }
}
