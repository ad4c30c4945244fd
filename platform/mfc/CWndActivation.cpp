#include "afxpriv.h"
#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CToolTipCtrl.h"
#include "platform/mfc/CWnd.h"

BOOL CWnd::IsFrameWnd() const { return FALSE; }

void CWnd::NotifyTopLevelActivation(WPARAM nState, HWND hWndOther) {
  if ((GetStyle() & WS_CHILD) != 0) return;
  CWnd* pTopLevel = GetTopLevelParent();
  if (pTopLevel == nullptr) return;
  // Moves inside one top-level window's family are no news to it.
  if (hWndOther != nullptr && ::IsWindow(hWndOther) && FromHandle(hWndOther)->GetTopLevelParent() == pTopLevel) return;
  HWND hWnds[2] = {m_hWnd, hWndOther};
  pTopLevel->SendMessage(WM_ACTIVATETOPLEVEL, nState, reinterpret_cast<LPARAM>(hWnds));
}

LRESULT CWnd::OnActivateTopLevel(WPARAM wParam, LPARAM) {
  // A tip left showing would float over whatever is active now.
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (LOWORD(wParam) == WA_INACTIVE && pState->m_pToolTip != nullptr && pState->m_pToolTip->m_hWnd != nullptr)
    pState->m_pToolTip->SendMessage(TTM_POP);
  return 0;
}
