#pragma once

#include <cstdint>

// CRC-32 of ISO 3309, ITU-T V.42 and ZIP (reflected 0x04C11DB7, preset all ones, result complemented).
class ZipCRC {
 public:
  ZipCRC();
  virtual ~ZipCRC() = default;

  void beginStream() { register_ = 0xFFFFFFFF; }
  void moreData(const void* data, uint32_t length);
  // The CRC of the data folded in so far.
  uint32_t value() const { return ~register_; }

 private:
  uint32_t register_ = 0xFFFFFFFF;
};

// One-shot CRC-32; 0 for no bytes. When nonTextFlag is given it becomes 1 when the bytes look binary:
// fewer than four printable-range bytes (7..127) per control or high byte.
uint32_t crc32Buffer(const void* data, uint32_t length, uint16_t* nonTextFlag = nullptr);
