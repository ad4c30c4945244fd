#include "platform/mfc/CWnd.h"

#include "afxpriv.h"

// Modal loops of dialogs and property sheets: the window's own loop, so that
// PreTranslateMessage and idle work go on while it runs.

namespace {

// Offers the message to the windows from its target up to the modal window.
bool PreTranslateUpTo(HWND hWndModal, MSG* pMsg) {
  for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd)) {
      if (pWnd->PreTranslateMessage(pMsg)) return true;
    }
    if (hWnd == hWndModal) break;
  }
  return false;
}

}  // namespace

int CWnd::RunModalLoop(DWORD dwFlags) {
  m_bContinueModal = TRUE;
  HWND hWndModal = m_hWnd;
  bool bIdle = true;
  LONG lIdleCount = 0;
  bool bShowIdle = (dwFlags & MLF_SHOWONIDLE) != 0 && (GetStyle() & WS_VISIBLE) == 0;
  MSG msg = {};
  while (ContinueModal()) {
    while (bIdle && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      // The window shows once it is ready, not while it is being filled.
      if (bShowIdle) {
        ::ShowWindow(hWndModal, SW_SHOWNORMAL);
        ::UpdateWindow(hWndModal);
        bShowIdle = false;
      }
      if ((dwFlags & MLF_NOKICKIDLE) != 0 || !::SendMessage(hWndModal, WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
        bIdle = false;
      if (!ContinueModal()) return m_nModalResult;
    }
    if (!::GetMessage(&msg, nullptr, 0, 0)) {
      // The application is ending: its loop must see the quit too.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      m_bContinueModal = FALSE;
      return -1;
    }
    if (!PreTranslateUpTo(hWndModal, &msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
    if (!::IsWindow(hWndModal)) {
      m_bContinueModal = FALSE;
      break;
    }
    if (msg.message != WM_TIMER && msg.message != WM_PAINT && msg.message != WM_MOUSEMOVE) {
      bIdle = true;
      lIdleCount = 0;
    }
  }
  return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return m_bContinueModal; }

void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_bContinueModal) {
    m_bContinueModal = FALSE;
    // Wakes the loop if it is waiting for a message.
    ::PostMessage(m_hWnd, WM_NULL, 0, 0);
  }
}
