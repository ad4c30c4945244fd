#pragma once

#include <cstdint>

// The to-Unicode table of a single-byte page: one UTF-16 code unit per byte
// value, 0 for a byte without a mapping (and always for byte 0).
class UnicodeLookup {
 public:
  UnicodeLookup() = default;
  virtual ~UnicodeLookup() = default;

  uint16_t units[256] = {};
};
