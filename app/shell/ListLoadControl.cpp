/*
 * Request starts a load or records it as pending; Start readies the work and launches the worker,
 * whose posted number brings OnLoadEnded, which joins the thread and starts the pending item.
 */
#include "app/shell/ListLoadControl.h"

#include "app/shell/ShellMessages.h"

void ListLoadControl::Request(HTREEITEM item) {
  m_workers.StopRequested = true;
  if (m_thread.IsStarted() || m_preparing) {
    m_pending = true;
    m_pendingItem = item;
    return;
  }
  Start(item);
}

void ListLoadControl::OnLoadEnded(WPARAM load) {
  // A number other than the latest comes from an earlier load, and after StopAndJoin no thread is
  // started, so both notices are dropped.
  if (load != m_loadNumber || !m_thread.IsStarted()) return;
  m_thread.Join();
  if (!m_pending) return;
  Start(m_pendingItem);
}

void ListLoadControl::StopAndJoin() {
  m_workers.StopAll();
  m_thread.Join();
}

void ListLoadControl::Start(HTREEITEM item) {
  Work work;
  for (;;) {
    m_pending = false;
    m_preparing = true;
    try {
      work = m_prepare(item);
    } catch (...) {
      // A failure while readying leaves no load half started.
      m_preparing = false;
      throw;
    }
    m_preparing = false;
    if (!m_pending) break;
    // A request met while this one was readied replaces it.
    item = m_pendingItem;
  }
  if (!work) return;
  m_workers.StopRequested = false;
  const WPARAM number = ++m_loadNumber;
  const HWND notify = m_hNotify;
  // The number and window are captured by value, so the worker never reads the members.
  m_thread.Start([work, number, notify] {
    work();
    ::PostMessageW(notify, UWM_LOAD_PENDING, number, 0);
  });
}
