#pragma once

#include <cstddef>
#include <cstdint>

// Byte masks for code that handles secrets: 0xFF for true, 0 for false, computed without branches so
// the time taken does not depend on the values.
namespace ConstantTime {

inline uint8_t isZero(uint32_t value) { return static_cast<uint8_t>(((value | (0u - value)) >> 31) - 1u); }
inline uint8_t equal(uint32_t a, uint32_t b) { return isZero(a ^ b); }
// a < b for values below 2^31.
inline uint8_t less(uint32_t a, uint32_t b) { return static_cast<uint8_t>(0u - ((a - b) >> 31)); }
inline uint32_t select(uint8_t mask, uint32_t a, uint32_t b) {
  uint32_t wide = 0u - (mask & 1u);
  return (a & wide) | (b & ~wide);
}
// 0xFF when the two ranges hold the same bytes; every byte is read.
inline uint8_t bytesEqual(const uint8_t* a, const uint8_t* b, size_t length) {
  uint8_t difference = 0;
  for (size_t i = 0; i < length; ++i) difference |= static_cast<uint8_t>(a[i] ^ b[i]);
  return isZero(difference);
}

}  // namespace ConstantTime
