#pragma once

#include <cstdint>

class DataBuffer;

// The library's process-wide pseudo-random generator (R250, see R250Generator), for identifiers, boundaries
// and other values that need not be secret. Secrets come from SecureRandom.
class ZuradidRand {
 public:
  ZuradidRand() = delete;

  static uint32_t randomUnsigned();
  static uint32_t randomInt(uint32_t low, uint32_t high);
  static bool randomBytes(int32_t count, DataBuffer& out);
  static bool randomNonZeroBytes(int32_t count, DataBuffer& out);
  static void reseed(uint32_t seed);
  static void reseedFromTickCount();
  static void seedTable();
  static bool lock();
  static void unlock();
};
