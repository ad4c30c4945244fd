#include "app/export/ExportControl.h"

ExportControl::ExportControl(MessageLocatorList& locators)
    : locators(locators), m_gate(::CreateEventW(nullptr, FALSE, TRUE, nullptr)) {}

ExportControl::~ExportControl() {
  if (m_gate != nullptr) ::CloseHandle(m_gate);
}

void ExportControl::Stop() {
  m_saveStop = true;
  m_stop = true;
  Resume();
}

bool ExportControl::PassGate(const std::function<void()>& beforeWaiting) {
  if (::WaitForSingleObject(m_gate, 0) == WAIT_TIMEOUT) {
    if (beforeWaiting) beforeWaiting();
    ::WaitForSingleObject(m_gate, INFINITE);
  }
  ::SetEvent(m_gate);
  return !SaveStopped();
}
