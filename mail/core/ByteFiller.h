#pragma once

#include <cstdint>

// A source of filler bytes, such as the random bytes of block-cipher padding.
// Kept to one call so that the byte buffer needs no random generator of its own.
class ByteFiller {
 public:
  virtual ~ByteFiller() = default;
  // Fills count bytes at dest; false when the source has nothing to give.
  virtual bool fill(uint8_t* dest, uint32_t count) = 0;
};
