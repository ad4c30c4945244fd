#pragma once
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/ThreadMessageMap.h"

class COleMessageFilter;
class CWnd;

using AFX_THREADPROC = UINT(AFX_CDECL*)(LPVOID);

// A thread of the program: either a worker running a function, or a thread
// with a message loop (the application's main thread is one) that routes
// messages through PreTranslateMessage and does idle work between them.
// With m_bAutoDelete (the default) a worker's object deletes itself, closing
// its handle, when the function returns; to wait for a worker, start it
// suspended, clear m_bAutoDelete, resume it, wait on m_hThread and delete
// the object. A user-interface thread is a class derived from this one,
// started by AfxBeginThread from its run-time class: it runs InitInstance,
// then its own message loop until WM_QUIT, then ExitInstance, and takes
// messages posted to the thread through ON_THREAD_MESSAGE entries.
class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

 public:
  CWinThread();
  CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
  ~CWinThread() override;

  // Starts the thread (suspended with CREATE_SUSPENDED). Once it returns,
  // the thread has a message queue to post to.
  BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
  // The first call starts a thread created suspended.
  DWORD ResumeThread();
  DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
  int GetThreadPriority() { return ::GetThreadPriority(m_hThread); }
  BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
  BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostThreadMessage(m_nThreadID, message, wParam, lParam);
  }
  operator HANDLE() const { return m_hThread; }

  // The message loop.
  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // Pumps messages until WM_QUIT, doing idle work whenever the queue runs
  // dry after a message that may have changed what the user sees.
  virtual int Run();
  virtual BOOL PumpMessage();
  // Offers a message to the windows from its target up to the main window.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Idle work for the lCount-th call since the last busy message; FALSE
  // when there is nothing more to do until the next one.
  virtual BOOL OnIdle(LONG lCount);
  virtual BOOL IsIdleMessage(MSG* pMsg);
  // Calls the thread message map's handler of a message posted to the
  // thread; FALSE when there is none.
  BOOL DispatchThreadMessageEx(MSG* pMsg);
  virtual CWnd* GetMainWnd();

  HANDLE m_hThread = nullptr;  // owned: closed by the destructor
  DWORD m_nThreadID = 0;
  BOOL m_bAutoDelete = TRUE;
  AFX_THREADPROC m_pfnThreadProc = nullptr;
  LPVOID m_pThreadParams = nullptr;
  CWnd* m_pMainWnd = nullptr;    // not owned
  CWnd* m_pActiveWnd = nullptr;  // not owned
  MSG m_msgCur = {};
  // Owned: the COM message filter AfxOleInit registered for the thread.
  COleMessageFilter* m_pMessageFilter = nullptr;

 private:
  static unsigned __stdcall ThreadEntry(void* thread);
  UINT RunThread();

  // Handshake of CreateThread: the new thread sets m_hStarted once it has
  // a queue, then waits until ResumeThread sets m_hResume (which the thread
  // closes).
  HANDLE m_hStarted = nullptr;
  HANDLE m_hResume = nullptr;
};

// Creates and starts a worker thread; NULL when it cannot be created.
CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                                  UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
// Creates an object of the user-interface thread class and starts it; NULL
// when either fails.
CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                                  UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
// Frees the temporary objects of this thread's handle maps.
void AFXAPI AfxDeleteTempMaps();
// Ends the current thread's message loop with the code, as PostQuitMessage.
void AFXAPI AfxPostQuitMessage(int nExitCode);
// Objects in all of this thread's handle maps; none once nothing is wrapped.
size_t AFXAPI AfxGetHandleMapCount();
