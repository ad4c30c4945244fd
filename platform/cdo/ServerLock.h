#pragma once

#include <atomic>

// Counts the server's live objects and locks, so that the DLL is unloaded
// only when nothing of it is in use.
class ServerLock {
 public:
  static void acquire() { ++s_count; }
  static void release() { --s_count; }
  static bool idle() { return s_count == 0; }

 private:
  static inline std::atomic<long> s_count{0};
};
