#pragma once
#include <afxcmn.h>

#include <functional>

#include "app/shell/WorkerControl.h"
#include "app/shell/WorkerThread.h"

// Runs one message-list load at a time on a worker. A request during a load
// tells it to stop and waits its turn; of several waiting requests the last
// wins. Its state is only touched on the user-interface thread: the worker
// just posts UWM_LOAD_PENDING to the notify window when it ends.
class ListLoadControl {
 public:
  using Work = std::function<void()>;
  // On the user-interface thread: readies the list for the item and answers
  // the work the worker is to do, or nothing when the item loads nothing.
  // It may let messages run, and so meet newer requests, which wait and
  // then replace it.
  using Prepare = std::function<Work(HTREEITEM)>;

  ListLoadControl(WorkerControl& workers, Prepare prepare) : m_workers(workers), m_prepare(std::move(prepare)) {}

  void SetNotifyWindow(HWND notify) { m_hNotify = notify; }
  // UWM_LOAD_MAILBOX.
  void Request(HTREEITEM item);
  // UWM_LOAD_PENDING, with the ending load's number as wParam.
  void OnLoadEnded(WPARAM load);
  bool IsLoading() const { return m_thread.IsStarted(); }
  bool IsPreparing() const { return m_preparing; }
  // The close: the running load ends and is joined; a request waiting
  // behind it never starts, since its end notice finds no load to follow.
  void StopAndJoin();

 private:
  void Start(HTREEITEM item);

  WorkerControl& m_workers;
  Prepare m_prepare;
  HWND m_hNotify = nullptr;
  WorkerThread m_thread;
  WPARAM m_loadNumber = 0;  // tells a late end notice from the current load's
  bool m_preparing = false;
  bool m_pending = false;
  HTREEITEM m_pendingItem = nullptr;
};
