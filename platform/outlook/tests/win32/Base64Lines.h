#pragma once
#include <cstdint>
#include <string>

// Bytes as a message part carries them in base64: lines of 76 characters,
// each ended by CRLF. Written apart from the library's coder, so that a
// fault there cannot hide in what the tests feed it.
inline std::string Base64Lines(const std::string& bytes) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    uint32_t group = static_cast<uint8_t>(bytes[at]) << 16;
    if (at + 1 < bytes.size()) group |= static_cast<uint8_t>(bytes[at + 1]) << 8;
    if (at + 2 < bytes.size()) group |= static_cast<uint8_t>(bytes[at + 2]);
    for (int i = 0; i < 4; ++i) text += at + i <= bytes.size() ? alphabet[(group >> (18 - 6 * i)) & 63] : '=';
    if (at % 57 == 54) text += "\r\n";
  }
  return text + "\r\n";
}
