/*
 * Computes CRC-32 byte by byte through a table of 256 entries that is built on first use. moreData
 * folds each block into register_, so data may arrive in pieces of any size with the same result.
 * crc32Buffer does the same in one call and can also judge whether the bytes look binary.
 */
#include "mail/core/ZipCRC.h"

#include <mutex>

namespace {

uint32_t reverseBits(uint32_t value, int width) {
  uint32_t reversed = 0;
  for (int i = 0; i < width; ++i) {
    reversed = (reversed << 1) | (value & 1);
    value >>= 1;
  }
  return reversed;
}

uint32_t crcTable[256];
std::once_flag crcTableBuilt;

void buildTable() {
  for (uint32_t i = 0; i < 256; ++i) {
    // The division runs on mirrored bits, and the result is mirrored back for the right-shifting
    // foldByte. Entry 128 starts as 0x01000000, becomes 0x04C11DB7 after eight shifts and is
    // stored as 0xEDB88320.
    uint32_t value = reverseBits(i, 8) << 24;
    for (int shift = 0; shift < 8; ++shift) value = (value & 0x80000000) ? (value << 1) ^ 0x04C11DB7 : value << 1;
    crcTable[i] = reverseBits(value, 32);
  }
}

// Built once per process, never freed; std::call_once keeps a second thread from reading it half-built.
const uint32_t* table() {
  std::call_once(crcTableBuilt, buildTable);
  return crcTable;
}

uint32_t foldByte(const uint32_t* table, uint32_t crc, uint8_t byte) { return (crc >> 8) ^ table[(crc ^ byte) & 0xFF]; }

}  // namespace

ZipCRC::ZipCRC() { table(); }

void ZipCRC::moreData(const void* data, uint32_t length) {
  if (data == nullptr || length == 0) return;
  const uint32_t* crcs = table();
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  uint32_t crc = register_;
  uint32_t index = 0;
  for (; index + 16 <= length; index += 16)
    for (int k = 0; k < 16; ++k) crc = foldByte(crcs, crc, bytes[index + k]);
  for (; index < length; ++index) crc = foldByte(crcs, crc, bytes[index]);
  register_ = crc;
}

uint32_t crc32Buffer(const void* data, uint32_t length, uint16_t* nonTextFlag) {
  // Empty input returns before nonTextFlag is written.
  if (data == nullptr || length == 0) return 0;
  const uint32_t* crcs = table();
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  uint32_t crc = 0xFFFFFFFF;
  uint32_t binaryBytes = 0;
  uint32_t textBytes = 0;
  for (uint32_t i = 0; i < length; ++i) {
    uint8_t byte = bytes[i];
    crc = foldByte(crcs, crc, byte);
    if (byte >= 7 && byte <= 127)
      ++textBytes;
    else
      ++binaryBytes;
  }
  // The division rounds down: 100 text bytes allow 25 others, and the 26th sets the flag.
  if (nonTextFlag != nullptr) *nonTextFlag = (textBytes / 4 < binaryBytes) ? 1 : 0;
  return ~crc;
}
