/*
 * Waits on the gate, signals it again for the next pass, then reads the stop flag.
 */
#include "app/sources/ScanGate.h"

bool ScanGate::Pass() const {
  if (m_gate != nullptr) {
    ::WaitForSingleObject(m_gate, INFINITE);
    ::SetEvent(m_gate);
  }
  return m_stopFlag == nullptr || *m_stopFlag == 0;
}
