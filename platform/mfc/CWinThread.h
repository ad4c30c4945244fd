#pragma once
#include "platform/mfc/CObject.h"

using AFX_THREADPROC = UINT(AFX_CDECL*)(LPVOID);

// A thread running a worker function. With m_bAutoDelete (the default) the
// object deletes itself, closing its handle, when the function returns; to
// wait for a worker, start it suspended, clear m_bAutoDelete, resume it, wait
// on m_hThread and delete the object.
class CWinThread : public CObject {
  DECLARE_DYNAMIC(CWinThread)

 public:
  CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
  ~CWinThread() override;

  // Starts the thread (suspended with CREATE_SUSPENDED).
  BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
  DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
  DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
  int GetThreadPriority() { return ::GetThreadPriority(m_hThread); }
  BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
  operator HANDLE() const { return m_hThread; }

  HANDLE m_hThread = nullptr;  // owned: closed by the destructor
  DWORD m_nThreadID = 0;
  BOOL m_bAutoDelete = TRUE;
  AFX_THREADPROC m_pfnThreadProc;
  LPVOID m_pThreadParams;

 private:
  static unsigned __stdcall ThreadEntry(void* thread);
};

// Creates and starts a worker thread; NULL when it cannot be created.
CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                                  UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
