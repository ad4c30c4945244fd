#include "ui/frames/CDovoTabInfo.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

BOOL IsTooltipRelayed(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_SYSKEYDOWN:
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

BOOL CDovoTabWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && IsTabIndex(m_iActiveTab) && (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0 &&
      (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT)) {
    SwitchTabByKeyboard(pMsg->wParam == VK_NEXT);
    return TRUE;
  }
  // A double click would be a second close of the window the first one closed.
  if (pMsg->message == WM_LBUTTONDBLCLK && pMsg->hwnd != nullptr && pMsg->hwnd == m_closeTabButton.GetSafeHwnd()) {
    return TRUE;
  }
  if (IsTooltipRelayed(pMsg->message)) {
    if (m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->RelayEvent(pMsg);
    if (m_pToolTipClose->GetSafeHwnd() != nullptr) m_pToolTipClose->RelayEvent(pMsg);
  }
  return CDovoBaseTabWnd::PreTranslateMessage(pMsg);
}

void CDovoTabWnd::SwitchTabByKeyboard(BOOL forward) {
  const int step = forward ? 1 : m_iTabsNum - 1;
  for (int i = (m_iActiveTab + step) % m_iTabsNum; i != m_iActiveTab; i = (i + step) % m_iTabsNum) {
    // The placeholder asks for a new tab; it is no tab to switch to.
    if (!m_arTabs[i]->m_bVisible || m_arTabs[i]->m_bIsNewTab) continue;
    m_bActivateTabNotified = FALSE;
    if (!ActivateTabByKeyboard(i)) return;
    CWnd* wnd = m_arTabs[i]->m_pWnd;
    if (wnd->GetSafeHwnd() != nullptr) wnd->SetFocus();
    // Activation tells the parent already; a second word would repeat it.
    if (!m_bActivateTabNotified) FireChangeActiveTab(m_iActiveTab);
    return;
  }
}
