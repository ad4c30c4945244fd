#include "app/shell/WorkerGate.h"

WorkerGate::WorkerGate() : m_hRunEvent(::CreateEventW(nullptr, TRUE, TRUE, nullptr)) {}

WorkerGate::~WorkerGate() { ::CloseHandle(m_hRunEvent); }

// The flag goes first either way: a worker that saw it set waits on an
// event that is closed or about to open.
void WorkerGate::Pause() {
  m_paused = true;
  ::ResetEvent(m_hRunEvent);
}

void WorkerGate::Resume() {
  m_paused = false;
  ::SetEvent(m_hRunEvent);
}

bool WorkerGate::IsPaused() const { return m_paused; }

void WorkerGate::Pass() const {
  if (m_paused) ::WaitForSingleObject(m_hRunEvent, INFINITE);
}
