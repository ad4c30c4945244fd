#pragma once
#include <afx.h>

// The pause gate and stop flag that a scan passes at every step. The gate is
// an auto-reset event that stands signalled; a paused scan waits on it.
class ScanGate {
 public:
  // Nothing to wait for and never stopped: for callers on the UI thread,
  // which must never wait on a gate only they could set again.
  ScanGate() = default;
  ScanGate(HANDLE gate, const volatile LONG* stopFlag) : m_gate(gate), m_stopFlag(stopFlag) {}

  // Waits while paused; false once a stop was asked for.
  bool Pass() const;

 private:
  HANDLE m_gate = nullptr;
  const volatile LONG* m_stopFlag = nullptr;
};
