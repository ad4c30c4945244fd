#pragma once

// The conversion engine on any bytes between any two pages, shared by the fuzz
// target and the regression test that replays its corpus: no crash, and no
// more output than the worst case of the error action allows.

#include "mail/charset/EncodingConvert.h"
#include "mail/core/DataBuffer.h"

#include <cstdint>
#include <string>

namespace convertcheck {

inline const int pages[] = {65001, 1200, 1201, 65005, 65006, 65000, 1252,  28591, 1251,  874,   437,
                            932,   936,  949,  950,   20127, 50220, 50225, 51932, 10000, 28605, 0};
inline const int errorActions[] = {0, 1, 2, 6, 7, 8};

// The first three bytes pick the source page, the target page and the error action; the rest is converted.
inline std::string check(const std::string& input) {
  if (input.size() < 3) return std::string();
  const size_t pageCount = sizeof pages / sizeof pages[0];
  int from = pages[uint8_t(input[0]) % pageCount];
  int to = pages[uint8_t(input[1]) % pageCount];
  EncodingConvert converter;
  converter.errorAction = errorActions[uint8_t(input[2]) % (sizeof errorActions / sizeof errorActions[0])];
  converter.alternateCodePage = 1252;
  converter.replacementCount = 1;
  converter.replacementBytes[0] = '?';
  std::string text = input.substr(3);
  DataBuffer out;
  converter.EncConvert(from, to, reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size()), out);
  // At worst every byte becomes a "&#x....;" reference, in four-byte units.
  size_t bound = text.size() * 40 + 64;
  if (out.getSize() > bound)
    return std::to_string(from) + " to " + std::to_string(to) + " wrote " + std::to_string(out.getSize()) +
           " bytes from " + std::to_string(text.size());
  return std::string();
}

}  // namespace convertcheck
