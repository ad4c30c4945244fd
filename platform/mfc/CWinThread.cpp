#include "platform/mfc/CWinThread.h"

#include <process.h>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CImageList.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWnd.h"
#include "afxpriv.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() {
  // A thread object made without a function stands for the thread that made it.
  AfxGetThreadState()->m_pCurrentWinThread = this;
  m_nThreadID = ::GetCurrentThreadId();
}

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam) {}

CWinThread::~CWinThread() {
  if (m_hThread != nullptr) CloseHandle(m_hThread);
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_pCurrentWinThread == this) pState->m_pCurrentWinThread = nullptr;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  if (m_hThread != nullptr || m_pfnThreadProc == nullptr) return FALSE;
  // Started suspended so that m_hThread is set before the worker can end and
  // delete the object.
  unsigned threadId = 0;
  const uintptr_t handle = _beginthreadex(lpSecurityAttrs, nStackSize, &CWinThread::ThreadEntry, this,
                                          dwCreateFlags | CREATE_SUSPENDED, &threadId);
  if (handle == 0) return FALSE;
  m_hThread = reinterpret_cast<HANDLE>(handle);
  m_nThreadID = threadId;
  if (!(dwCreateFlags & CREATE_SUSPENDED)) ::ResumeThread(m_hThread);
  return TRUE;
}

unsigned __stdcall CWinThread::ThreadEntry(void* thread) {
  auto* self = static_cast<CWinThread*>(thread);
  AfxGetThreadState()->m_pCurrentWinThread = self;
  const UINT exitCode = self->m_pfnThreadProc(self->m_pThreadParams);
  AfxGetThreadState()->m_pCurrentWinThread = nullptr;
  if (self->m_bAutoDelete) delete self;
  return exitCode;
}

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                                  DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  auto* thread = new CWinThread(pfnThreadProc, pParam);
  if (!thread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
    delete thread;
    return nullptr;
  }
  thread->SetThreadPriority(nPriority);
  if (!(dwCreateFlags & CREATE_SUSPENDED)) thread->ResumeThread();
  return thread;
}

CWinThread* AFXAPI AfxGetThread() { return AfxGetThreadState()->m_pCurrentWinThread; }

void AFXAPI AfxDeleteTempMaps() {
  CWnd::DeleteTempMap();
  CDC::DeleteTempMap();
  CGdiObject::DeleteTempMap();
  CMenu::DeleteTempMap();
  CImageList::DeleteTempMap();
}

size_t AFXAPI AfxGetHandleMapCount() {
  return CWnd::GetHandleMapCount() + CDC::GetHandleMapCount() + CGdiObject::GetHandleMapCount() +
         CMenu::GetHandleMapCount() + CImageList::GetHandleMapCount();
}

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

CWnd* CWinThread::GetMainWnd() { return m_pMainWnd; }

int CWinThread::Run() {
  bool bIdle = true;
  LONG lIdleCount = 0;
  for (;;) {
    while (bIdle && !::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(lIdleCount++)) bIdle = false;
    }
    do {
      if (!PumpMessage()) return ExitInstance();
      if (IsIdleMessage(&m_msgCur)) {
        bIdle = true;
        lIdleCount = 0;
      }
    } while (::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
  }
}

BOOL CWinThread::PumpMessage() {
  if (!::GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
  // WM_KICKIDLE only wakes the loop; it is never dispatched.
  if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessage(&m_msgCur);
  }
  return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  CWnd* pMainWnd = GetMainWnd();
  HWND hWndStop = AfxGetSafeHwnd(pMainWnd);
  for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd)) {
      if (pWnd->PreTranslateMessage(pMsg)) return TRUE;
    }
    if (hWnd == hWndStop) break;
  }
  // Messages of modeless windows outside the main window still get its
  // accelerators.
  if (pMainWnd != nullptr && pMsg->hwnd != nullptr) {
    CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
    if (pWnd->GetTopLevelParent() != pMainWnd) return pMainWnd->PreTranslateMessage(pMsg);
  }
  return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  // Mouse moves that do not move, paints and the caret blink timer change
  // nothing that idle work would update.
  if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
    if (pState->m_ptCursorLast.x == pMsg->pt.x && pState->m_ptCursorLast.y == pMsg->pt.y &&
        pState->m_nMsgLast == pMsg->message)
      return FALSE;
    pState->m_ptCursorLast = pMsg->pt;
    pState->m_nMsgLast = pMsg->message;
    return TRUE;
  }
  constexpr UINT kSystemTimer = 0x0118;
  return pMsg->message != WM_PAINT && pMsg->message != kSystemTimer;
}

BOOL CWinThread::OnIdle(LONG lCount) {
  if (lCount <= 0) {
    // Command UI of the main window and of every control in it.
    CWnd* pMainWnd = GetMainWnd();
    if (pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr && pMainWnd->IsWindowVisible()) {
      AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
      pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    }
  } else {
    AfxDeleteTempMaps();
  }
  return lCount < 0;
}
