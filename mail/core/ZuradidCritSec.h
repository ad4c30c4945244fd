#pragma once

#include <mutex>

// A lock within the process that the thread holding it may take again: the log's own lock and the call
// lock of the components that serialise their public calls.
class ZuradidCritSec {
 public:
  ZuradidCritSec() = default;
  // Waits for a thread still inside, so the lock never goes away under its holder.
  virtual ~ZuradidCritSec();
  ZuradidCritSec(const ZuradidCritSec&) = delete;
  ZuradidCritSec& operator=(const ZuradidCritSec&) = delete;

  void enterCriticalSection() { section_.lock(); }
  void leaveCriticalSection() { section_.unlock(); }

 private:
  std::recursive_mutex section_;
};

// Holds a ZuradidCritSec for the life of the object.
class CritSecExitor {
 public:
  explicit CritSecExitor(ZuradidCritSec& section) : section_(section) { section_.enterCriticalSection(); }
  ~CritSecExitor() { section_.leaveCriticalSection(); }
  CritSecExitor(const CritSecExitor&) = delete;
  CritSecExitor& operator=(const CritSecExitor&) = delete;

 private:
  ZuradidCritSec& section_;
};
