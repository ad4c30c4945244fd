#pragma once
#include <afx.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "app/sources/MessageLocatorList.h"

// What one save shares with the user while its loops run: the pause gate,
// the two stop flags, the account of every message met and the frame's list
// of the messages cut from mailbox files. The UI thread pauses, resumes and
// stops; the save thread passes the gate, counts and adds to the list.
class ExportControl {
 public:
  explicit ExportControl(MessageLocatorList& locators);
  ExportControl(const ExportControl&) = delete;
  ExportControl& operator=(const ExportControl&) = delete;
  ~ExportControl();

  void Pause();
  void Resume() { ::SetEvent(m_gate); }
  // The user's stop, or the application closing: the running loop ends after
  // its message and later loops of the save do not start. Once the save has
  // passed its last gate there is nothing left to stop, and it is not taken.
  void Stop();
  // Whether a stop would take effect now. Asked while paused, the answer
  // holds until the save is resumed or stopped: the save cannot pass its
  // last gate meanwhile.
  bool CanStop() const;

  // Blocks while paused, then reports whether the save may go on. What
  // must not wait on the user is done before blocking.
  bool PassGate(const std::function<void()>& beforeWaiting = nullptr);
  // The gate after the save's loops, before it finishes its destination;
  // a save passes it once, and only while it is not paused.
  void PassLastGate();
  bool SaveStopped() const { return m_saveStop.load(); }
  bool Stopped() const { return m_stop.load(); }

  // Every message a loop cuts out or a one-message file gives ends in
  // exactly one of these, but for one a stop cuts short before its
  // delivery; the finish reports them.
  int delivered = 0;
  int filtered = 0;
  int failed = 0;
  // The mailboxes that could not be opened or read to their end, in the
  // order met: what they hold is in no count.
  std::vector<CString> unreadSources;
  // Where each message a loop cuts out lies in its mailbox, in the order cut.
  MessageLocatorList& locators;

 private:
  // Auto-reset, standing signalled: each pass takes it and sets it again.
  HANDLE m_gate;
  // Orders a pause against the save passing its last gate.
  mutable std::mutex m_lastGateLock;
  bool m_pastLastGate = false;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_saveStop{false};
};
