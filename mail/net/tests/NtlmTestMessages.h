#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"

// NTLM messages as the tests read and write them: fields, security buffers and a challenge message.

// The common values of the published NTLM examples.
constexpr const char* serverChallengeHex = "0123456789abcdef";
constexpr const char* clientChallengeHex = "aaaaaaaaaaaaaaaa";
constexpr const char* targetInfoHex = "02000c0044006f006d00610069006e0001000c0053006500720076006500720000000000";

struct Hex {
  explicit Hex(const char* text) { StringBuffer::hexDecodeTo(text, int(std::strlen(text)), bytes); }
  DataBuffer bytes;
};

inline std::string hex(const DataBuffer& bytes, uint32_t offset = 0, uint32_t count = UINT32_MAX) {
  StringBuffer text;
  text.appendHexData(bytes.getData() + offset, int(std::min(count, bytes.getSize() - offset)));
  std::string out(text.getString());
  for (char& c : out) c = char(std::tolower(c));
  return out;
}

struct Text {
  explicit Text(const char* utf8) { value.setFromUtf8(utf8); }
  XString value;
};

inline uint32_t field16(const DataBuffer& bytes, uint32_t offset) {
  return bytes.getData()[offset] | bytes.getData()[offset + 1] << 8;
}

inline uint32_t field32(const DataBuffer& bytes, uint32_t offset) {
  return field16(bytes, offset) | field16(bytes, offset + 2) << 16;
}

// The bytes a security buffer of the message points at, in hex.
inline std::string payload(const DataBuffer& message, uint32_t fieldOffset) {
  return hex(message, field32(message, fieldOffset + 4), field16(message, fieldOffset));
}

// A challenge message with the given flags, target name "Domain" and the examples' target info.
inline std::string type2(uint32_t flags, const char* infoHex = targetInfoHex, uint32_t infoOffsetShift = 0) {
  Hex name("44006f006d00610069006e00");
  Hex info(infoHex);
  DataBuffer message;
  message.appendBytes("NTLMSSP\0", 8);
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) message.appendChar(uint8_t(v >> (8 * i)));
  };
  auto buffer = [&](uint32_t length, uint32_t offset) {
    message.appendChar(uint8_t(length));
    message.appendChar(uint8_t(length >> 8));
    message.appendChar(uint8_t(length));
    message.appendChar(uint8_t(length >> 8));
    put32(offset);
  };
  put32(2);
  buffer(name.bytes.getSize(), 48);
  put32(flags);
  message.append(Hex(serverChallengeHex).bytes);
  message.appendCharN(0, 8);
  buffer(info.bytes.getSize(), 48 + name.bytes.getSize() + infoOffsetShift);
  message.append(name.bytes);
  message.append(info.bytes);
  StringBuffer encoded;
  ContentCoding::encodeBase64NoCrLf(message.getData(), int(message.getSize()), encoded);
  return encoded.getString();
}
