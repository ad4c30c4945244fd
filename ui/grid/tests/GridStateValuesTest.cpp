/*
 * Pins down the byte format in which lists of integers and of integer pairs are stored, and how
 * decoding treats damaged input. A count comes first, followed by 4 bytes for each integer, low
 * byte first. Encoded bytes are compared literally and decoded again, so a change of format shows
 * even if both directions change together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/grid/GridStateValues.h"

namespace {

using gridstate::Bytes;

// Counts below 0xFFFF take one word; from 0xFFFF on the word 0xFFFF marks a
// 32-bit count.
TEST(GridStateValuesTest, CountsFrom0xFFFFOnAreWrittenAsAMarkAndA32BitCount) {
  struct Case {
    size_t count;
    Bytes head;
  };
  // 65535 needs the long form because its short form would be the mark itself. 70000 is 0x11170,
  // stored as 70 11 01 00.
  const Case cases[] = {
      {0, {0x00, 0x00}},
      {3, {0x03, 0x00}},
      {65534, {0xFE, 0xFF}},
      {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    std::vector<int> values(c.count);
    // Starting at -2 puts negative values through the round trip as well.
    for (size_t index = 0; index < c.count; ++index) values[index] = static_cast<int>(index) - 2;
    const Bytes bytes = gridstate::EncodeIntegers(values);
    // Three values take 2 + 12 = 14 bytes, 70000 take 6 + 280000.
    ASSERT_EQ(bytes.size(), c.head.size() + 4 * c.count) << c.count;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.head.size())), c.head) << c.count;
    std::vector<int> decoded;
    ASSERT_TRUE(gridstate::DecodeIntegers(bytes.data(), bytes.size(), decoded)) << c.count;
    EXPECT_EQ(decoded, values) << c.count;
  }
}

TEST(GridStateValuesTest, IntegersArePairedAndLittleEndian) {
  // The count is of pairs, not integers, so two pairs store 2 and then 16 bytes.
  const Bytes bytes = gridstate::EncodePairs({{2, -1}, {0x01020304, 1}});
  const Bytes expected = {2, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 1, 0, 0, 0};
  EXPECT_EQ(bytes, expected);
  std::vector<std::pair<int, int>> pairs;
  ASSERT_TRUE(gridstate::DecodePairs(bytes.data(), bytes.size(), pairs));
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{2, -1}, {0x01020304, 1}}));
}

// A count is believed only as far as the bytes go: a short or huge count is
// refused before anything is reserved for it.
TEST(GridStateValuesTest, CountsBeyondTheBytesAreRefused) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool pairs;
  };
  // The huge pair count is 0x40000000; times 8 bytes it is 2^33, which wraps to 0 in 32 bits, so a
  // size check done in 32 bits would let it through.
  const Case cases[] = {
      {"no bytes", {}, false},
      {"half a count", {0x01}, false},
      {"one entry short", {0x02, 0x00, 1, 0, 0, 0}, false},
      {"a byte short", {0x01, 0x00, 1, 0, 0}, false},
      {"mark without its count", {0xFF, 0xFF, 0x01}, false},
      {"huge long count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}, false},
      {"pair cut in half", {0x01, 0x00, 1, 0, 0, 0}, true},
      {"huge pair count", {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 1, 0, 0, 0, 2, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    if (c.pairs) {
      // The vector starts with one entry so that clearing shows, while a capacity still at 1
      // proves that no memory was reserved.
      std::vector<std::pair<int, int>> pairs{{7, 7}};
      EXPECT_FALSE(gridstate::DecodePairs(c.bytes.data(), c.bytes.size(), pairs)) << c.what;
      EXPECT_TRUE(pairs.empty()) << c.what;
      EXPECT_EQ(pairs.capacity(), 1u) << c.what << ": nothing reserved";
    } else {
      std::vector<int> values{7};
      EXPECT_FALSE(gridstate::DecodeIntegers(c.bytes.data(), c.bytes.size(), values)) << c.what;
      EXPECT_TRUE(values.empty()) << c.what;
      EXPECT_EQ(values.capacity(), 1u) << c.what << ": nothing reserved";
    }
  }
  // Bytes past the entries are left alone.
  std::vector<int> values;
  const Bytes trailing = {0x01, 0x00, 5, 0, 0, 0, 9, 9};
  ASSERT_TRUE(gridstate::DecodeIntegers(trailing.data(), trailing.size(), values));
  EXPECT_EQ(values, (std::vector<int>{5}));
}

}  // namespace
