#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"

// The little-endian fields and security buffers that NTLM messages are made of.
class NtlmWire {
 public:
  static constexpr uint8_t signature[8] = {'N', 'T', 'L', 'M', 'S', 'S', 'P', 0};

  static void appendUint32(DataBuffer& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.appendChar(uint8_t(value >> (8 * i)));
  }
  static uint32_t readUint16(const uint8_t* bytes) { return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8; }
  static uint32_t readUint32(const uint8_t* bytes) { return readUint16(bytes) | readUint16(bytes + 2) << 16; }

  // Points the security buffer at fieldOffset at the bytes appended since start.
  static void fillBuffer(DataBuffer& message, uint32_t fieldOffset, uint32_t start) {
    uint32_t length = message.getSize() - start;
    uint8_t* field = message.getDataAt(int32_t(fieldOffset));
    const uint8_t values[8] = {uint8_t(length), uint8_t(length >> 8), uint8_t(length),      uint8_t(length >> 8),
                               uint8_t(start),  uint8_t(start >> 8),  uint8_t(start >> 16), uint8_t(start >> 24)};
    for (int i = 0; i < 8; ++i) field[i] = values[i];
  }
};
