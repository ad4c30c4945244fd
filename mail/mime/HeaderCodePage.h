#pragma once

#include "mail/core/StringBuffer.h"

#include <cstdint>
#include <functional>
#include <vector>

class LogBase;

// The text of the message a header came with, where a charset may be named: the text the header was
// read from (without a zero byte; null when absent) and, when that holds the header alone, the charsets
// named in the body read apart from it (charsetsNamedIn), told when asked: reading a whole message for
// them costs more than the rest of its parse, and most headers are decided without them.
struct HeaderMessageText {
  const char* text = nullptr;
  const char* textEnd = nullptr;
  const std::function<uint32_t()>* bodyCharsets = nullptr;
};

// The charsets a message may name for its 8-bit header, one bit each, that [begin, end) names.
uint32_t charsetsNamedIn(const char* begin, const char* end);

// Where those charset names stand in one text, found in a single pass: the names within any stretch of
// it are told without reading the stretch again, so nested parts never each read the text inside them.
class CharsetNamePlaces {
 public:
  CharsetNamePlaces(const char* begin, const char* end);
  // As charsetsNamedIn for a stretch of the text.
  uint32_t namedWithin(const char* begin, const char* end) const;

 private:
  const char* begin_;
  std::vector<std::vector<uint32_t>> places_;  // per name, offsets ascending
};

// The code page of an 8-bit header: named by a charset in the header or, failing that, in the rest of
// the message, provided the header's bytes convert from it; else UTF-8 when the bytes look like it;
// else the ANSI code page or a Latin page the bytes convert from; 0 when none fits.
int detectHeaderCodePage(const StringBuffer& header, const HeaderMessageText& message, LogBase& log, bool verbose);
