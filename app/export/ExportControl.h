#pragma once
#include <afx.h>

#include <atomic>

// What one save shares with the user while its loops run: the pause gate,
// the two stop flags and the account of every message met. The UI thread
// pauses, resumes and stops; the save thread passes the gate and counts.
class ExportControl {
 public:
  ExportControl();
  ExportControl(const ExportControl&) = delete;
  ExportControl& operator=(const ExportControl&) = delete;
  ~ExportControl();

  void Pause() { ::ResetEvent(m_gate); }
  void Resume() { ::SetEvent(m_gate); }
  // The user's stop, or the application closing: the running loop ends after
  // its message and later loops of the save do not start.
  void Stop();

  // Blocks while paused, then reports whether the save may go on.
  bool PassGate();
  bool SaveStopped() const { return m_saveStop.load(); }
  bool Stopped() const { return m_stop.load(); }

  // Every message a loop cuts out or a one-message file gives ends in
  // exactly one of these, but for one a stop cuts short before its
  // delivery; the finish reports them.
  int delivered = 0;
  int filtered = 0;
  int failed = 0;

 private:
  // Auto-reset, standing signalled: each pass takes it and sets it again.
  HANDLE m_gate;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_saveStop{false};
};
