/*
 * Runs one function on an MFC worker thread; Start refuses a second run until Join has waited for
 * the first and cleared it, which the destructor also does.
 */
#include "app/shell/WorkerThread.h"

WorkerThread::~WorkerThread() { Join(); }

bool WorkerThread::Start(std::function<void()> work) {
  if (m_thread != nullptr) return false;
  m_work = std::move(work);
  // Suspended at first, so that auto-delete is off before the thread can run to its end.
  CWinThread* thread = AfxBeginThread(&WorkerThread::Run, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  if (thread == nullptr) return false;
  thread->m_bAutoDelete = FALSE;
  m_thread.reset(thread);
  m_thread->ResumeThread();
  return true;
}

void WorkerThread::Join() {
  if (m_thread == nullptr) return;
  const HANDLE handle = m_thread->m_hThread;
  while (::MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
    MSG msg;
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  m_thread.reset();
  m_work = nullptr;
}

UINT WorkerThread::Run(LPVOID self) {
  static_cast<WorkerThread*>(self)->m_work();
  return 0;
}
