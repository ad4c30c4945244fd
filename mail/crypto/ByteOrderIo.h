/*
 * Assembles and splits words by shifts alone, and rotates them, for code that needs a fixed byte
 * order.
 */
#pragma once

#include <cstdint>

// Word loads and stores of the digests and ciphers, independent of the host's byte order.

inline uint32_t loadBigEndian32(const uint8_t* bytes) {
  // Each byte is widened before the shift: left as int, a byte of 0x80 or more shifted by 24 would
  // reach the sign bit.
  return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
}

inline void storeBigEndian32(uint8_t* bytes, uint32_t value) {
  bytes[0] = uint8_t(value >> 24);
  bytes[1] = uint8_t(value >> 16);
  bytes[2] = uint8_t(value >> 8);
  bytes[3] = uint8_t(value);
}

inline uint64_t loadBigEndian64(const uint8_t* bytes) {
  // The first four bytes form the high half.
  return (uint64_t(loadBigEndian32(bytes)) << 32) | loadBigEndian32(bytes + 4);
}

inline void storeBigEndian64(uint8_t* bytes, uint64_t value) {
  storeBigEndian32(bytes, uint32_t(value >> 32));
  storeBigEndian32(bytes + 4, uint32_t(value));
}

inline uint32_t loadLittleEndian32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 24);
}

inline void storeLittleEndian32(uint8_t* bytes, uint32_t value) {
  bytes[0] = uint8_t(value);
  bytes[1] = uint8_t(value >> 8);
  bytes[2] = uint8_t(value >> 16);
  bytes[3] = uint8_t(value >> 24);
}

// The count is taken modulo 32, so 33 rotates by 1 and turns 0x80000001 into 3. Zero is handled
// apart because a shift by the full 32 bits is undefined.
inline uint32_t rotateLeft32(uint32_t value, unsigned count) {
  count &= 31;
  return count == 0 ? value : (value << count) | (value >> (32 - count));
}

inline uint32_t rotateRight32(uint32_t value, unsigned count) {
  count &= 31;
  return count == 0 ? value : (value >> count) | (value << (32 - count));
}

inline uint64_t rotateRight64(uint64_t value, unsigned count) {
  count &= 63;
  return count == 0 ? value : (value >> count) | (value << (64 - count));
}
