/*
 * Converts integers to and from little-endian bytes, by appending or in place, and rounds offsets
 * up.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Every structure in a store file is little-endian; these read and write its fields.
using PstBytes = std::vector<uint8_t>;

inline void putLittle(PstBytes& out, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void setLittle(uint8_t* at, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Goes from the last byte down, so bytes 34 12 give 0x1234.
inline uint64_t getLittle(const uint8_t* at, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

inline void putBytes(PstBytes& out, const PstBytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

// Alignment must not be zero. With 64, 100 becomes 128 and 128 stays.
inline uint64_t alignUp(uint64_t value, uint64_t alignment) { return (value + alignment - 1) / alignment * alignment; }
