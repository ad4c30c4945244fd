/*
 * Steps a per-thread linear congruential state and returns 15 of its bits.
 */
#include "mail/core/RuntimeRand.h"

namespace {

thread_local uint32_t state = 1;

}  // namespace

int runtimeRand() {
  state = state * 214013u + 2531011u;
  return int((state >> 16) & 0x7FFF);
}

void runtimeSrand(uint32_t seed) { state = seed; }
