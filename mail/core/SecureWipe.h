#pragma once

#include <cstddef>

// Zeroes bytes that held secrets; the writes are not optimised away.
inline void secureWipe(void* bytes, size_t length) {
  volatile unsigned char* target = static_cast<unsigned char*>(bytes);
  while (length-- != 0) *target++ = 0;
}
