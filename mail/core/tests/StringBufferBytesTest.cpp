/*
 * Checks how text buffers exchange raw bytes with byte buffers: appending them, taking over their
 * block and decoding hex digits into them. Two helpers turn either kind of buffer into a standard
 * container by its stored size, so zero bytes take part in the comparisons. The takeover and hex
 * tables start with a filled destination, which tells replacing from appending.
 */
#include "mail/core/StringBuffer.h"

#include "mail/core/DataBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// An empty buffer returns early because its data pointer can be null, as it is after a takeover.
Bytes bytesOf(const DataBuffer& buffer) {
  if (buffer.getSize() == 0) return {};
  return Bytes(buffer.getData(), buffer.getData() + buffer.getSize());
}

std::string textOf(const StringBuffer& buffer) {
  return std::string(buffer.getString(), static_cast<size_t>(buffer.getSize()));
}

TEST(StringBufferBytes, AppendsAllBytesOfAByteBuffer) {
  DataBuffer bytes;
  ASSERT_TRUE(bytes.appendBytes("a\0b", 3));
  StringBuffer text(">");
  ASSERT_TRUE(text.appendDataBuffer(bytes));
  ASSERT_TRUE(text.appendDataBuffer(DataBuffer()));
  EXPECT_EQ(textOf(text), std::string(">a\0b", 4));
}

TEST(StringBufferBytes, TakingOverAByteBufferAdoptsItsBlock) {
  DataBuffer bytes;
  ASSERT_TRUE(bytes.appendBytes("hi\0", 3));
  // Address and capacity are noted first, since the byte buffer's pointer is null once the block
  // is taken.
  const uint8_t* block = bytes.getData();
  uint32_t capacity = bytes.getCapacity();
  StringBuffer text("old text");
  ASSERT_TRUE(text.takeFromDataBuffer(bytes));
  // The closing zero byte becomes the terminator, so three bytes give a length of 2.
  EXPECT_EQ(textOf(text), "hi");
  EXPECT_EQ(text.getString(), reinterpret_cast<const char*>(block)) << "adopted, not copied";
  EXPECT_EQ(text.getCapacity(), static_cast<int>(capacity));
  EXPECT_EQ(text.getGrowthStep(), 1024);
  EXPECT_EQ(bytes.getData(), nullptr);
  EXPECT_EQ(bytes.getSize(), 0u);
  ASSERT_TRUE(text.append(" there"));
  EXPECT_EQ(textOf(text), "hi there");
}

TEST(StringBufferBytes, TakingOverKeepsTheTextWellFormed) {
  struct Case {
    const char* what;
    std::string content;
    bool borrowed;
    std::string text;
  } cases[] = {
      {"only the zero byte", std::string("\0", 1), false, ""},
      {"empty", "", false, ""},
      {"no closing zero byte", "abc", false, "abc"},
      {"one byte without zero", "a", false, "a"},
      {"zero bytes inside", std::string("a\0b\0", 4), false, std::string("a\0b", 3)},
      {"borrowed block is copied", std::string("xy\0", 3), true, "xy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The borrowed block must outlive the byte buffer that points to it, so this string is
    // declared first.
    std::string lender = c.content;
    DataBuffer bytes;
    if (c.borrowed)
      bytes.borrowData(reinterpret_cast<uint8_t*>(&lender[0]), static_cast<uint32_t>(lender.size()));
    else
      ASSERT_TRUE(bytes.appendBytes(c.content.data(), static_cast<uint32_t>(c.content.size())));
    StringBuffer text("old");
    ASSERT_TRUE(text.takeFromDataBuffer(bytes));
    EXPECT_EQ(textOf(text), c.text);
    EXPECT_EQ(text.getString()[text.getSize()], 0);
    if (c.borrowed) {
      EXPECT_NE(text.getString(), lender.data());
    }
  }
}

// With an odd number of digits the first one stands alone: "abc" decodes to 0A BC.
TEST(StringBufferBytes, HexDecoding) {
  struct Case {
    std::string hex;
    Bytes bytes;
  } cases[] = {
      {"0aFF", {0x0A, 0xFF}}, {"abc", {0x0A, 0xBC}}, {"F", {0x0F}}, {"", {}}, {"00ff7F80", {0x00, 0xFF, 0x7F, 0x80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    DataBuffer out;
    ASSERT_TRUE(out.appendChar(0xEE));
    ASSERT_TRUE(StringBuffer(c.hex.c_str()).decodeHexToDb(out));
    Bytes expected = {0xEE};
    expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(bytesOf(out), expected);
  }

  DataBuffer out;
  EXPECT_TRUE(StringBuffer::hexDecodeTo(nullptr, 4, out));
  EXPECT_TRUE(StringBuffer::hexDecodeTo("ab", 0, out));
  EXPECT_TRUE(StringBuffer::hexDecodeTo("abcd", 2, out));
  EXPECT_EQ(bytesOf(out), Bytes{0xAB}) << "only count characters are read";
}

TEST(StringBufferBytes, HexDecodingAcrossChunks) {
  StringBuffer hex;
  Bytes expected;
  for (int i = 0; i < 1234; ++i) {
    // The cast wraps at 256; since 7 is odd, all byte values occur within the 1234 steps.
    uint8_t byte = static_cast<uint8_t>(i * 7);
    expected.push_back(byte);
    const uint8_t single[] = {byte};
    ASSERT_TRUE(hex.appendHexBytesSpaced(single, 1));
    // Drops the space written after the two digits, so the digits run on without gaps.
    hex.shorten(1);
  }
  DataBuffer out;
  ASSERT_TRUE(hex.decodeHexToDb(out));
  EXPECT_EQ(bytesOf(out), expected);
}

}  // namespace
