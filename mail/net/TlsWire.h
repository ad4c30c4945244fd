#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"

// Big-endian fields of the TLS wire format.
namespace TlsWire {

inline bool appendUint16(DataBuffer& out, uint32_t value) {
  uint8_t bytes[2] = {uint8_t(value >> 8), uint8_t(value)};
  return out.appendBytes(bytes, 2);
}

inline bool appendUint24(DataBuffer& out, uint32_t value) {
  uint8_t bytes[3] = {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
  return out.appendBytes(bytes, 3);
}

inline uint32_t readUint16(const uint8_t* bytes) { return (uint32_t(bytes[0]) << 8) | bytes[1]; }

inline uint32_t readUint24(const uint8_t* bytes) {
  return (uint32_t(bytes[0]) << 16) | (uint32_t(bytes[1]) << 8) | bytes[2];
}

// A handshake message: type, 3-byte body length, body.
inline bool appendHandshake(DataBuffer& out, int type, const DataBuffer& body) {
  return out.appendChar(uint8_t(type)) && appendUint24(out, body.getSize()) && out.append(body);
}

}  // namespace TlsWire
