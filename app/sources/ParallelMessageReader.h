#pragma once
#include <afx.h>

#include <windows.h>

#include <deque>
#include <thread>
#include <vector>

#include "app/sources/ParsedMessageHeader.h"

// Reads the messages a list load cuts through CDO on threads of its own,
// while the load goes on cutting the next ones, and hands them back in the
// order they were queued. Each thread keeps a COM apartment and the
// reader's class objects, got before the constructor returns, for its whole
// life. What is queued is held to a few messages a thread and a bounded
// number of bytes, bar one message larger than that.
class ParallelMessageReader {
 public:
  struct Message {
    std::vector<BYTE> bytes;
    LONGLONG start = 0;
    LONGLONG end = 0;
    // Filled by the reading (ReadListedMessageBytes).
    ParsedMessageHeader header;
    bool hasAttachments = false;
  };

  // One thread fewer than the machine has cores, the load's own being the
  // one left, at least one and at most eight.
  static unsigned DefaultThreads();

  explicit ParallelMessageReader(unsigned threads = DefaultThreads());
  ~ParallelMessageReader();
  ParallelMessageReader(const ParallelMessageReader&) = delete;
  ParallelMessageReader& operator=(const ParallelMessageReader&) = delete;

  // Whether a message of that many bytes may be queued now.
  bool HasRoom(size_t bytes) const;
  void Queue(Message message);
  bool IsEmpty() const;
  // Whether the oldest message queued has been read.
  bool OldestIsRead() const;
  // Waits until the oldest message queued is read and takes it; false when
  // nothing is queued.
  bool TakeOldest(Message& message);
  // Forgets every message queued, once those being read are done.
  void Discard();

 private:
  struct Slot {
    Message message;
    bool read = false;
  };

  class Hold;
  void Serve();
  // Waits on the condition, the lock held, until done() holds, counted
  // among its waiters meanwhile.
  template <class Done>
  void Wait(CONDITION_VARIABLE& condition, unsigned& waiters, Done done) const;

  const size_t m_maxQueued;
  // The system's slim lock and conditions: a wait or a wake-up costs no
  // call to the system while nobody waits, and under Wine not one to its
  // server either, as the runtime's mutex and conditions do.
  mutable SRWLOCK m_lock = SRWLOCK_INIT;
  mutable CONDITION_VARIABLE m_work = CONDITION_VARIABLE_INIT;   // a slot to read, or the end
  mutable CONDITION_VARIABLE m_ready = CONDITION_VARIABLE_INIT;  // a slot read, or a thread started
  // Who waits on each: a wake-up with nobody waiting is left out, since it
  // costs the system's address lookup, shared by every thread, each time.
  mutable unsigned m_workWaiters = 0;
  mutable unsigned m_readyWaiters = 0;
  std::deque<Slot> m_slots;  // in queued order; taken from the front
  size_t m_unclaimed = 0;    // the index of the first slot no thread reads yet
  size_t m_queuedBytes = 0;
  unsigned m_busy = 0;
  unsigned m_started = 0;
  bool m_ending = false;
  std::vector<std::thread> m_threads;
};
