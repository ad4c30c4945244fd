#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

class DataBuffer;

// R250 (x[n] = x[n-250] XOR x[n-147]) over a table seeded from the system's secure generator, or from the
// runtime generator when that fails. Fast and non-secret: keys, IVs, nonces and padding take SecureRandom.
// ZuradidRand runs the process-wide instance; tests run their own.
class R250Generator {
 public:
  static constexpr int tableSize = 250;

  R250Generator() = default;
  R250Generator(const R250Generator&) = delete;
  R250Generator& operator=(const R250Generator&) = delete;

  uint32_t randomUnsigned();
  // A value from low to high - 1 when high is above low; low when they are equal.
  uint32_t randomInt(uint32_t low, uint32_t high);
  // Append count bytes (nothing for count <= 0); false when the buffer cannot grow, leaving it unchanged.
  bool randomBytes(int32_t count, DataBuffer& out);
  bool randomNonZeroBytes(int32_t count, DataBuffer& out);

  void reseed(uint32_t seed);
  void reseedFromTickCount();
  void seedTable();

  // The busy flag keeps one caller's buffer fill in one piece. The wait for it is bounded at one second;
  // false when it is still held then, and the caller goes on without it (each step stays atomic).
  bool lock();
  void unlock();

  uint32_t tableWord(int index);

 private:
  class BusyGuard;

  void seedOnFirstUse();
  uint32_t step();
  void fillTableFromRuntimeRand();

  uint32_t table_[tableSize] = {};
  int first_ = 0;
  int second_ = 103;
  std::mutex tableMutex_;
  std::atomic<bool> busy_{false};
  std::once_flag seeded_;
  std::atomic<int32_t> drawCounter_{0};
};
