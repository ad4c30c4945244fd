#pragma once

#include <cstdint>

// The C runtime's 15-bit generator, written out so that every platform gives the same sequence:
// state = state * 214013 + 2531011, each draw is bits 16..30 of the new state. The state is per thread
// and starts at 1. Filler and non-secret choices only, never key material.
int runtimeRand();
void runtimeSrand(uint32_t seed);

constexpr int runtimeRandMax = 0x7FFF;
