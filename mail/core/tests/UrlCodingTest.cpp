/*
 * Checks form-style URL coding in both directions: a blank becomes a plus, and bytes other than
 * letters and digits become % with two upper-case hex digits. The two helpers put one character
 * into the output first, so the expected values also show that coding appends to its buffer and
 * doesn't replace what is there. The last test encodes and decodes within one buffer.
 */
#include "mail/core/UrlCoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string encoded(const std::string& bytes) {
  StringBuffer out("=");
  EXPECT_TRUE(urlEncodeBytes(bytes.data(), uint32_t(bytes.size()), out));
  return out.getString();
}

std::string decoded(const char* text) {
  DataBuffer out;
  out.appendBytes(">", 1);
  EXPECT_TRUE(urlDecode(StringBuffer(text), out));
  return std::string(reinterpret_cast<const char*>(out.getData()), out.getSize());
}

TEST(UrlCoding, Encoding) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {
      {"a b&c", "=a+b%26c"},
      {"\xE9", "=%E9"},
      {"AZaz09", "=AZaz09"},
      {"-_.~", "=%2D%5F%2E%7E"},
      {std::string("\0\n", 2), "=%00%0A"},
      {"", "="},
  };
  for (const Case& c : cases) EXPECT_EQ(encoded(c.bytes), c.text);
  // A null pointer succeeds and writes nothing even with a length of 3; out is still empty for the
  // x+y check below.
  StringBuffer out;
  EXPECT_TRUE(urlEncodeBytes(nullptr, 3, out));
  EXPECT_EQ(out.getSize(), 0);

  DataBuffer bytes;
  bytes.appendBytes("x y", 3);
  EXPECT_TRUE(urlEncode(bytes, out));
  EXPECT_STREQ(out.getString(), "x+y");
}

TEST(UrlCoding, Decoding) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  // An escape cut short by the end of the text leaves no byte: the closing %4 and a lone % are
  // both dropped.
  const Case cases[] = {
      {"a+b%26c%4", ">a b&c"},
      {"%e9", ">\xE9"},
      {"%E9", ">\xE9"},
      {"100%", ">100"},
      {"%", ">"},
      {"%zz", ">C"},                   // z counts as 19: 16 * 19 + 19 = 323, modulo 256 is 0x43
      {"%G0", std::string(">\0", 2)},  // G counts as 16: 256 wraps to 0
      {"plain", ">plain"},
      {"", ">"},
  };
  for (const Case& c : cases) EXPECT_EQ(decoded(c.text), c.bytes) << c.text;
}

TEST(UrlCoding, RoundTripOfEveryByte) {
  std::string all;
  // Zero is left out here; the Encoding test covers it as %00.
  for (int b = 1; b < 256; ++b) all.push_back(char(b));
  StringBuffer text;
  ASSERT_TRUE(urlEncodeBytes(all.data(), uint32_t(all.size()), text));
  ASSERT_TRUE(urlDecodeInPlace(text));
  EXPECT_EQ(std::string(text.getString(), size_t(text.getSize())), all);
}

}  // namespace
