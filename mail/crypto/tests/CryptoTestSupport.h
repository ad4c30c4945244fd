#pragma once

#include "mail/core/ByteFiller.h"
#include "mail/core/DataBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cryptotest {

using Bytes = std::vector<uint8_t>;

// Hex text to bytes; blanks are allowed between digits for readable tables.
inline Bytes hex(const std::string& text) {
  Bytes out;
  int high = -1;
  for (char c : text) {
    int value;
    if (c >= '0' && c <= '9')
      value = c - '0';
    else if (c >= 'a' && c <= 'f')
      value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      value = c - 'A' + 10;
    else
      continue;
    if (high < 0) {
      high = value;
    } else {
      out.push_back(static_cast<uint8_t>(high * 16 + value));
      high = -1;
    }
  }
  return out;
}

inline Bytes ascii(const std::string& text) { return Bytes(text.begin(), text.end()); }

inline Bytes bytesOf(const DataBuffer& buffer) {
  if (buffer.getSize() == 0) return {};
  return Bytes(buffer.getData(), buffer.getData() + buffer.getSize());
}

inline void fillBuffer(DataBuffer& buffer, const Bytes& bytes) {
  buffer.clear();
  buffer.appendBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

inline Bytes concat(const Bytes& a, const Bytes& b) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// Pseudo-random but repeatable bytes, so that a failing case can be replayed.
inline Bytes patternBytes(size_t count, uint32_t seed) {
  Bytes out(count);
  uint32_t state = seed * 2654435761u + 1;
  for (size_t i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    out[i] = static_cast<uint8_t>(state >> 16);
  }
  return out;
}

// Gives 0xA0, 0xA1, ... so that filler bytes are recognisable in padding.
class CountingFiller : public ByteFiller {
 public:
  bool fill(uint8_t* dest, uint32_t count) override {
    for (uint32_t i = 0; i < count; ++i) dest[i] = next_++;
    return true;
  }

 private:
  uint8_t next_ = 0xA0;
};

}  // namespace cryptotest
