#include "app/shell/ListLoadControl.h"

#include "app/shell/ShellMessages.h"

void ListLoadControl::Request(HTREEITEM item) {
  m_workers.StopRequested = true;
  if (m_thread.IsStarted()) {
    m_pending = true;
    m_pendingItem = item;
    return;
  }
  Start(item);
}

void ListLoadControl::OnLoadEnded(WPARAM load) {
  if (load != m_loadNumber || !m_thread.IsStarted()) return;
  m_thread.Join();
  if (!m_pending) return;
  m_pending = false;
  Start(m_pendingItem);
}

void ListLoadControl::StopAndJoin() {
  m_workers.StopAll();
  m_thread.Join();
}

void ListLoadControl::Start(HTREEITEM item) {
  m_pending = false;
  m_workers.StopRequested = false;
  const WPARAM number = ++m_loadNumber;
  const HWND notify = m_hNotify;
  m_thread.Start([this, item, number, notify] {
    m_load(item);
    ::PostMessageW(notify, UWM_LOAD_PENDING, number, 0);
  });
}
