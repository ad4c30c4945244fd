/*
 * Pins the conversions between UTF-8 and little-endian UTF-16, above all how malformed input turns
 * into U+FFFD instead of stopping the conversion.
 */
#include <gtest/gtest.h>

#include "platform/pst/PstText.h"

namespace {

PstBytes units(std::initializer_list<uint16_t> values) {
  PstBytes out;
  for (uint16_t value : values) putLittle(out, value, 2);
  return out;
}

struct TextCase {
  const char* name;
  std::string utf8;
  PstBytes utf16;
};

// The four-byte case is U+1F389: less 0x10000 it is 0xF389, whose upper ten bits, 0x3C, give
// 0xD83C and whose lower ten, 0x389, give 0xDF89. A cut sequence becomes one U+FFFD, the overlong
// pair two.
TEST(PstText, Utf8ToUtf16) {
  const TextCase cases[] = {
      {"ascii", "Re: hi", units({'R', 'e', ':', ' ', 'h', 'i'})},
      {"two bytes", "\xC3\xBC", units({0xFC})},
      {"three bytes", "\xE6\x97\xA5", units({0x65E5})},
      {"four bytes", "\xF0\x9F\x8E\x89", units({0xD83C, 0xDF89})},
      {"stray continuation",
       "a\x80"
       "b",
       units({'a', 0xFFFD, 'b'})},
      {"cut sequence", "\xE6\x97", units({0xFFFD})},
      {"overlong", "\xC0\xAF", units({0xFFFD, 0xFFFD})},
      {"encoded surrogate", "\xED\xA0\x80", units({0xFFFD})},
      {"latin-1 byte", "caf\xE9", units({'c', 'a', 'f', 0xFFFD})},
  };
  for (const TextCase& c : cases) EXPECT_EQ(PstText::toUtf16(c.utf8), c.utf16) << c.name;
}

// A lone high surrogate leaves the unit after it intact, and an odd last byte is dropped without a
// replacement.
TEST(PstText, Utf16ToUtf8) {
  const TextCase cases[] = {
      {"pair", "\xF0\x9F\x8E\x89", units({0xD83C, 0xDF89})},
      {"lone high surrogate",
       "\xEF\xBF\xBD"
       "a",
       units({0xD83C, 'a'})},
      {"lone low surrogate", "\xEF\xBF\xBD", units({0xDF89})},
      {"odd trailing byte", "a", PstBytes{'a', 0, 'b'}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(PstText::toUtf8(c.utf16), c.utf8) << c.name;
}

}  // namespace
