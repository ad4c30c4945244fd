#pragma once
#include <afxwin.h>

#include <functional>
#include <memory>

// One worker thread that the user interface starts and later joins.
class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // FALSE when the thread could not be started or the last one was not joined.
  bool Start(std::function<void()> work);
  // Started and not yet joined.
  bool IsStarted() const { return m_thread != nullptr; }
  // Waits for the end of the work. Messages the worker sends to this
  // thread's windows are handled meanwhile, so a worker blocked in a send
  // can finish; nothing else is dispatched.
  void Join();

 private:
  static UINT Run(LPVOID self);

  std::function<void()> m_work;
  std::unique_ptr<CWinThread> m_thread;  // kept to wait on its handle
};
