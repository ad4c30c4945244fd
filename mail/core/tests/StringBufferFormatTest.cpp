/*
 * Checks the text forms of numbers and bytes: decimal output, integer parsing, spaced and plain
 * hex, hex dumps and padding. Tables pair inputs with literal texts, and the longest hex dump
 * computes its expected lines instead. Calls with nothing to write are expected to succeed and
 * leave the text as it was.
 */
#include "mail/core/StringBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string textOf(const StringBuffer& buffer) {
  return std::string(buffer.getString(), static_cast<size_t>(buffer.getSize()));
}

// Values restart at 0 after 255, because the cast keeps the low eight bits.
std::vector<uint8_t> countingBytes(int count) {
  std::vector<uint8_t> bytes(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  return bytes;
}

TEST(StringBufferFormat, DecimalNumbersAreWrittenInFull) {
  struct Case {
    int32_t value;
    const char* text;
  } signedCases[] = {
      {0, "0"}, {7, "7"}, {-1, "-1"}, {1234567, "1234567"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
  };
  for (const auto& c : signedCases) {
    StringBuffer text("n=");
    ASSERT_TRUE(text.appendInt(c.value));
    EXPECT_EQ(textOf(text), std::string("n=") + c.text);
    EXPECT_STREQ(intToStaticString(c.value), c.text);
  }

  struct UnsignedCase {
    uint32_t value;
    const char* text;
  } unsignedCases[] = {{0u, "0"}, {10u, "10"}, {UINT32_MAX, "4294967295"}};
  for (const auto& c : unsignedCases) {
    StringBuffer text;
    ASSERT_TRUE(text.appendUint(c.value));
    EXPECT_EQ(textOf(text), c.text);
  }
}

// Leading white space is skipped and reading stops at the first byte that is no digit, so "
// 42abc" gives 42. A sign must touch its digits, which is why "- 3" gives 0. Values out of range
// end at INT32_MAX or INT32_MIN instead of wrapping.
TEST(StringBufferFormat, IntValueReadsLikeAScanOfOneInteger) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"  42abc", 42},
      {"abc", 0},
      {"", 0},
      {"-17", -17},
      {"+5", 5},
      {"\t\r\n 9", 9},
      {"- 3", 0},
      {"0012", 12},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"99999999999999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(StringBuffer(c.text).intValue(), c.value) << c.text;
}

TEST(StringBufferFormat, StaticIntTextBelongsToItsThread) {
  const char* mine = intToStaticString(111);
  std::string other;
  // The other thread copies its text into a string before it ends, because the pointer belongs to
  // that thread. With one array for all threads, the first pointer would now read -222.
  std::thread([&other] { other = intToStaticString(-222); }).join();
  EXPECT_STREQ(mine, "111");
  EXPECT_EQ(other, "-222");
}

TEST(StringBufferFormat, HexTexts) {
  const uint8_t bytes[] = {0x0A, 0xFF, 0x00, 0x5C};
  StringBuffer spaced;
  ASSERT_TRUE(spaced.appendHexBytesSpaced(bytes, 2));
  // The spaced form is lower case and puts a space after the last byte too; the plain form is
  // upper case without gaps.
  EXPECT_EQ(textOf(spaced), "0a ff ");

  StringBuffer plain;
  ASSERT_TRUE(plain.appendHexData(bytes, 4));
  EXPECT_EQ(textOf(plain), "0AFF005C");

  StringBuffer untouched("x");
  EXPECT_TRUE(untouched.appendHexData(nullptr, 4));
  EXPECT_TRUE(untouched.appendHexData(bytes, 0));
  EXPECT_TRUE(untouched.appendHexBytesSpaced(bytes, -1));
  EXPECT_TRUE(untouched.appendHexDump(bytes, 0));
  EXPECT_TRUE(untouched.appendHexDump(nullptr, 3));
  EXPECT_EQ(textOf(untouched), "x");
}

// A space follows the second byte of a pair, so three bytes end in "CC" without one, while 34
// bytes end in "2021 " with one. After the sixteenth byte a line break takes the place of the
// space.
TEST(StringBufferFormat, HexDumpPairsBytesAndBreaksLinesAfterSixteen) {
  const std::string firstLine = "0001 0203 0405 0607 0809 0A0B 0C0D 0E0F\n";
  const std::string secondLine = "1011 1213 1415 1617 1819 1A1B 1C1D 1E1F\n";
  const uint8_t abc[] = {0xAA, 0xBB, 0xCC};
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string dump;
  } cases[] = {
      {"odd count", {abc, abc + 3}, "AABB CC"},
      {"one", {0x01}, "01"},
      {"one line", countingBytes(16), firstLine},
      {"one line and one byte", countingBytes(17), firstLine + "10"},
      {"two lines and a pair", countingBytes(34), firstLine + secondLine + "2021 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringBuffer dump;
    ASSERT_TRUE(dump.appendHexDump(c.bytes.data(), static_cast<int>(c.bytes.size())));
    EXPECT_EQ(textOf(dump), c.dump);
  }

  // Longer than the staging chunk: every line has the same shape.
  std::vector<uint8_t> bytes = countingBytes(256);
  StringBuffer dump;
  ASSERT_TRUE(dump.appendHexDump(bytes.data(), 256));
  // A full line has 40 characters: 32 digits, 7 spaces and the line break. 256 bytes make 16 such
  // lines, 640 characters.
  ASSERT_EQ(dump.getSize(), 16 * static_cast<int>(firstLine.size()));
  for (int line = 0; line < 16; ++line) {
    std::string expected;
    for (int i = 0; i < 16; ++i) {
      static const char digits[] = "0123456789ABCDEF";
      expected += digits[line];
      expected += digits[i];
      expected += i == 15 ? "\n" : (i % 2 == 1 ? " " : "");
    }
    EXPECT_EQ(textOf(dump).substr(static_cast<size_t>(line) * firstLine.size(), firstLine.size()), expected);
  }
}

// The zero goes in front, so "abc" read as a hex number keeps its value.
TEST(StringBufferFormat, PadToEvenLength) {
  StringBuffer odd("abc");
  ASSERT_TRUE(odd.padToEvenLength());
  EXPECT_EQ(textOf(odd), "0abc");
  StringBuffer even("ab");
  ASSERT_TRUE(even.padToEvenLength());
  EXPECT_EQ(textOf(even), "ab");
}

TEST(StringBufferFormat, AnErrorCodeWithoutTextChangesNothing) {
  StringBuffer text(" kept ");
  EXPECT_FALSE(text.appendWindowsErrorText(0x2FFFFFFFu));
  EXPECT_EQ(textOf(text), " kept ");
}

}  // namespace
