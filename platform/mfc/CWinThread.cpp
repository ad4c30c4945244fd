#include "platform/mfc/CWinThread.h"

#include <process.h>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CHandleMap.h"
#include "platform/mfc/CImageList.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/COleMessageFilter.h"
#include "platform/mfc/CWnd.h"
#include "afxpriv.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam) {}

CWinThread::~CWinThread() {
  delete m_pMessageFilter;
  if (m_hThread != nullptr) CloseHandle(m_hThread);
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_pCurrentWinThread == this) pState->m_pCurrentWinThread = nullptr;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  if (m_hThread != nullptr) return FALSE;
  HANDLE hStarted = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
  HANDLE hResume = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
  unsigned threadId = 0;
  // Started suspended so that the members are set before it runs.
  const uintptr_t handle =
      hStarted != nullptr && hResume != nullptr
          ? _beginthreadex(lpSecurityAttrs, nStackSize, &CWinThread::ThreadEntry, this, CREATE_SUSPENDED, &threadId)
          : 0;
  if (handle == 0) {
    if (hStarted != nullptr) ::CloseHandle(hStarted);
    if (hResume != nullptr) ::CloseHandle(hResume);
    return FALSE;
  }
  m_hThread = reinterpret_cast<HANDLE>(handle);
  m_nThreadID = threadId;
  m_hStarted = hStarted;
  m_hResume = hResume;
  // The thread makes its message queue before anything else, so that
  // messages posted as soon as this returns are kept, and then waits for
  // ResumeThread when it was to start suspended.
  ::ResumeThread(m_hThread);
  ::WaitForSingleObject(hStarted, INFINITE);
  ::CloseHandle(hStarted);
  if (!(dwCreateFlags & CREATE_SUSPENDED)) ResumeThread();
  return TRUE;
}

DWORD CWinThread::ResumeThread() {
  if (m_hResume == nullptr) return ::ResumeThread(m_hThread);
  // The first resume opens the gate the thread waits at; the thread may
  // end and delete this object from then on.
  HANDLE hResume = m_hResume;
  m_hResume = nullptr;
  ::SetEvent(hResume);
  return 1;
}

unsigned __stdcall CWinThread::ThreadEntry(void* thread) {
  auto* self = static_cast<CWinThread*>(thread);
  AfxGetThreadState()->m_pCurrentWinThread = self;
  HANDLE hResume = self->m_hResume;
  HANDLE hStarted = self->m_hStarted;
  self->m_hStarted = nullptr;
  MSG msg;
  ::PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  ::SetEvent(hStarted);
  ::WaitForSingleObject(hResume, INFINITE);
  ::CloseHandle(hResume);

  const UINT exitCode = self->RunThread();
  AfxGetThreadState()->m_pCurrentWinThread = nullptr;
  if (self->m_bAutoDelete) delete self;
  // The thread's handle maps go with it, temporary objects and all.
  AfxTermThreadHandleMaps();
  return exitCode;
}

UINT CWinThread::RunThread() {
  if (m_pfnThreadProc != nullptr) return m_pfnThreadProc(m_pThreadParams);
  if (!InitInstance()) return static_cast<UINT>(ExitInstance());
  return static_cast<UINT>(Run());
}

namespace {

CWinThread* StartThread(CWinThread* pThread, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                        LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
    delete pThread;
    return nullptr;
  }
  pThread->SetThreadPriority(nPriority);
  if (!(dwCreateFlags & CREATE_SUSPENDED)) pThread->ResumeThread();
  return pThread;
}

}  // namespace

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                                  DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  if (pfnThreadProc == nullptr) return nullptr;
  return StartThread(new CWinThread(pfnThreadProc, pParam), nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  if (pThreadClass == nullptr || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread))) return nullptr;
  auto* pThread = static_cast<CWinThread*>(pThreadClass->CreateObject());
  if (pThread == nullptr) return nullptr;
  return StartThread(pThread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

CWinThread* AFXAPI AfxGetThread() { return AfxGetThreadState()->m_pCurrentWinThread; }

void AFXAPI AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }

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
  if (pMsg->hwnd == nullptr && DispatchThreadMessageEx(pMsg)) return TRUE;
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

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg) {
  const UINT message = pMsg->message;
  for (const AFX_MSGMAP* pMessageMap = GetMessageMap(); pMessageMap != nullptr;
       pMessageMap = pMessageMap->pfnGetBaseMap == nullptr ? nullptr : (*pMessageMap->pfnGetBaseMap)()) {
    for (const AFX_MSGMAP_ENTRY* entry = pMessageMap->lpEntries; entry->nSig != AfxSig_end; ++entry) {
      const bool bMatch = message < 0xC000
                              ? entry->nMessage == message && entry->nSig == AfxSig_v_w_l
                              : entry->nMessage == 0xC000 && *reinterpret_cast<const UINT*>(entry->nSig) == message;
      if (!bMatch) continue;
      (this->*AfxHandlerAs<void (CWinThread::*)(WPARAM, LPARAM)>(entry->pfn))(pMsg->wParam, pMsg->lParam);
      return TRUE;
    }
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

namespace {

// Command UI of a window and of every control in it.
void UpdateCommandUI(CWnd* pWnd) {
  AfxCallWndProc(pWnd, pWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
  pWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
}

// A frame hidden with a delay goes before its update, one shown with a
// delay after it, so that it never shows stale bars; the delay is spent
// either way.
void UpdateFrameWithDelayedShow(CFrameWnd* pFrame, CWnd* pVisibleMainWnd) {
  const int nShow = pFrame->m_nShowDelay;
  pFrame->m_nShowDelay = -1;
  if (nShow == SW_HIDE) pFrame->ShowWindow(SW_HIDE);
  const bool bInsideMain = pVisibleMainWnd != nullptr && ::IsChild(pVisibleMainWnd->m_hWnd, pFrame->m_hWnd);
  if ((pFrame->IsWindowVisible() || nShow >= 0) && !bInsideMain) UpdateCommandUI(pFrame);
  if (nShow > SW_HIDE) pFrame->ShowWindow(nShow);
}

}  // namespace

BOOL CWinThread::OnIdle(LONG lCount) {
  if (lCount <= 0) {
    CWnd* pMainWnd = GetMainWnd();
    const bool bMainVisible = pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr && pMainWnd->IsWindowVisible();
    if (bMainVisible) UpdateCommandUI(pMainWnd);
    // Every other visible frame of the thread too: second frames, floating
    // palettes. Frames inside the main window were reached through it.
    CFrameWnd* pNext = nullptr;
    for (CFrameWnd* pFrame = AfxGetThreadState()->m_pFirstFrameWnd; pFrame != nullptr; pFrame = pNext) {
      pNext = pFrame->m_pNextFrameWnd;
      if (pFrame == pMainWnd || pFrame->m_hWnd == nullptr) continue;
      UpdateFrameWithDelayedShow(pFrame, bMainVisible ? pMainWnd : nullptr);
    }
  } else {
    AfxDeleteTempMaps();
  }
  return lCount < 0;
}
