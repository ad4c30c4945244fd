#include <cstdlib>

#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CToolTipCtrl.h"
#include "platform/mfc/CWnd.h"

// Tooltips of windows that enabled them: the mouse messages a window sees
// move the thread's one tooltip control onto the tool under the mouse,
// which the window names through OnToolHitTest.

namespace {

// The thread's tooltip control: it goes with the window that owns it, and
// the thread makes a new one when next needed.
class ThreadToolTip : public CToolTipCtrl {
 protected:
  void PostNcDestroy() override {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_pToolTip == this) {
      pState->m_pToolTip = nullptr;
      pState->m_hWndLastTool = nullptr;
      pState->m_nLastToolId = 0;
    }
    delete this;
  }
};

bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

// The tooltip control, owned by the top-level window of pWnd.
CToolTipCtrl* ToolTipFor(CWnd* pWnd) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  HWND hWndOwner = ::GetAncestor(pWnd->m_hWnd, GA_ROOT);
  CToolTipCtrl* pToolTip = pState->m_pToolTip;
  if (pToolTip != nullptr && ::GetWindow(pToolTip->m_hWnd, GW_OWNER) != hWndOwner) {
    pToolTip->DestroyWindow();
    pToolTip = nullptr;
  }
  if (pToolTip == nullptr) {
    auto* pNew = new ThreadToolTip;
    if (!pNew->Create(CWnd::FromHandle(hWndOwner), TTS_ALWAYSTIP)) {
      delete pNew;
      return nullptr;
    }
    pState->m_pToolTip = pNew;
    pToolTip = pNew;
  }
  return pToolTip;
}

void RemoveLastTool(CToolTipCtrl* pToolTip, AFX_THREAD_STATE* pState) {
  if (pState->m_hWndLastTool == nullptr) return;
  TOOLINFO old = {};
  old.cbSize = sizeof(old);
  old.hwnd = pState->m_hWndLastTool;
  old.uId = pState->m_nLastToolId;
  pToolTip->SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&old));
  pState->m_hWndLastTool = nullptr;
  pState->m_nLastToolId = 0;
}

}  // namespace

BOOL CWnd::EnableToolTips(BOOL bEnable) {
  const BOOL bWasEnabled = m_bToolTipsEnabled;
  m_bToolTipsEnabled = bEnable != FALSE;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (!bEnable && pState->m_pToolTip != nullptr && pState->m_hWndLastTool == m_hWnd)
    RemoveLastTool(pState->m_pToolTip, pState);
  return bWasEnabled;
}

void CWnd::FilterToolTipMessage(MSG* pMsg) {
  if (!IsMouseMessage(pMsg->message) || m_hWnd == nullptr) return;
  CToolTipCtrl* pToolTip = ToolTipFor(this);
  if (pToolTip == nullptr) return;
  AFX_THREAD_STATE* pState = AfxGetThreadState();

  CPoint point = pMsg->pt;
  ::ScreenToClient(m_hWnd, &point);
  TOOLINFO info = {};
  info.cbSize = sizeof(info);
  const INT_PTR nHit = OnToolHitTest(point, &info);
  if (nHit != -1 && info.hwnd == nullptr) info.hwnd = m_hWnd;
  // Texts the hit test made are the caller's to free; the control keeps
  // its own copy.
  LPTSTR pszOwnedText = info.lpszText != LPSTR_TEXTCALLBACK ? info.lpszText : nullptr;

  const bool bSameTool = nHit != -1 && info.hwnd == pState->m_hWndLastTool && info.uId == pState->m_nLastToolId;
  if (!bSameTool) {
    RemoveLastTool(pToolTip, pState);
    if (nHit != -1) {
      info.uFlags &= ~static_cast<UINT>(TTF_NOTBUTTON);
      if (pToolTip->SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info))) {
        pState->m_hWndLastTool = info.hwnd;
        pState->m_nLastToolId = info.uId;
      }
    }
  }
  free(pszOwnedText);
  if (pState->m_hWndLastTool == nullptr) return;

  // The control finds the tool from the message's window and position: the
  // tool window itself, or the window whose rectangle it is.
  MSG relayed = *pMsg;
  relayed.hwnd = (info.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(info.uId) : info.hwnd;
  CPoint relayPoint = pMsg->pt;
  ::ScreenToClient(relayed.hwnd, &relayPoint);
  relayed.lParam = MAKELPARAM(relayPoint.x, relayPoint.y);
  pToolTip->RelayEvent(&relayed);
}
