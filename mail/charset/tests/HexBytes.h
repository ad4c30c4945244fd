/*
 * Lets tests write byte strings as readable hexadecimal text and compare results in the same form.
 * hexBytes reads such text, and hexText produces it with upper-case digits and single blanks,
 * which expected strings must match exactly.
 */
#pragma once

#include "mail/core/DataBuffer.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Test bytes written as hexadecimal pairs separated by blanks: "C3 A9".
inline std::vector<uint8_t> hexBytes(const std::string& text) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    // Text that is not hexadecimal makes stoul throw, which fails the test instead of yielding
    // wrong bytes.
    bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return bytes;
}

inline std::string hexText(const uint8_t* bytes, size_t count) {
  std::string text;
  // Room for a blank, two digits and the terminating zero.
  char pair[4];
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(pair, sizeof pair, i == 0 ? "%02X" : " %02X", bytes[i]);
    text += pair;
  }
  return text;
}

inline std::string hexText(const DataBuffer& buffer) { return hexText(buffer.getData(), buffer.getSize()); }

// Earlier content is replaced, not extended.
inline void fillBuffer(DataBuffer& buffer, const std::vector<uint8_t>& bytes) {
  buffer.clear();
  buffer.appendBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// UTF-16LE of the given code units.
inline std::vector<uint8_t> utf16Bytes(std::initializer_list<uint16_t> units) {
  std::vector<uint8_t> bytes;
  for (uint16_t unit : units) {
    bytes.push_back(static_cast<uint8_t>(unit));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}
