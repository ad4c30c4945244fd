#include "app/export/ExportControl.h"

ExportControl::ExportControl(MessageLocatorList& locators)
    : locators(locators), m_gate(::CreateEventW(nullptr, FALSE, TRUE, nullptr)) {}

ExportControl::~ExportControl() {
  if (m_gate != nullptr) ::CloseHandle(m_gate);
}

void ExportControl::Pause() {
  std::lock_guard<std::mutex> lock(m_lastGateLock);
  ::ResetEvent(m_gate);
}

void ExportControl::Stop() {
  {
    std::lock_guard<std::mutex> lock(m_lastGateLock);
    if (!m_pastLastGate) {
      m_saveStop = true;
      m_stop = true;
    }
  }
  Resume();
}

bool ExportControl::CanStop() const {
  std::lock_guard<std::mutex> lock(m_lastGateLock);
  return !m_pastLastGate;
}

bool ExportControl::PassGate(const std::function<void()>& beforeWaiting) {
  if (::WaitForSingleObject(m_gate, 0) == WAIT_TIMEOUT) {
    if (beforeWaiting) beforeWaiting();
    ::WaitForSingleObject(m_gate, INFINITE);
  }
  ::SetEvent(m_gate);
  return !SaveStopped();
}

// A pause that comes after the gate let the save through holds it here
// again: the save is past its last gate only while no pause stands.
void ExportControl::PassLastGate() {
  for (;;) {
    PassGate();
    std::lock_guard<std::mutex> lock(m_lastGateLock);
    if (::WaitForSingleObject(m_gate, 0) == WAIT_OBJECT_0) {
      ::SetEvent(m_gate);
      m_pastLastGate = true;
      return;
    }
  }
}
