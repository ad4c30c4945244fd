/*
 * Pins the 64-bit helpers at their edges, where a sign or a lost upper half would show, and checks
 * the byte-order answers against the layout of a real integer in memory.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "mail/core/ByteOrder.h"
#include "mail/core/Int64Helpers.h"
#include "mail/core/StringBuffer.h"

namespace {

TEST(Int64Helpers, SplitAndJoinRoundTrip) {
  for (int64_t value : {int64_t(0), int64_t(-1), int64_t(1) << 32, INT64_MIN, INT64_MAX, int64_t(3000000000)}) {
    uint32_t low = 0;
    int32_t high = 0;
    split64(value, low, high);
    EXPECT_EQ(join64(low, high), value);
  }
  uint32_t low = 0;
  int32_t high = 0;
  split64(int64_t(0x123456789ABCDEF0), low, high);
  EXPECT_EQ(low, 0x9ABCDEF0u);
  EXPECT_EQ(high, 0x12345678);
}

TEST(Int64Helpers, HighHalfAndNarrowing) {
  struct Case {
    int64_t value;
    bool high;
    int32_t narrowed;
  };
  // A value with any of its upper 32 bits set narrows to -1, so -5 does too. Otherwise the low
  // half is reinterpreted as signed: 3000000000 - 4294967296 = -1294967296. A result of -1 is
  // therefore ambiguous, as 0xFFFFFFFF gives it without high bits.
  const Case cases[] = {
      {0, false, 0},  {0xFFFFFFFF, false, -1}, {3000000000, false, -1294967296}, {int64_t(1) << 32, true, -1},
      {-1, true, -1}, {-5, true, -1},          {2147483647, false, 2147483647},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasHigh32(c.value), c.high) << c.value;
    EXPECT_EQ(toInt32OrMinusOne(c.value), c.narrowed) << c.value;
  }
}

TEST(Int64Helpers, IntegerText) {
  struct Case {
    int64_t value;
    int base;
    const char* text;
  };
  const Case cases[] = {
      {0, 10, "0"},
      {-1, 10, "-1"},
      {INT64_MIN, 10, "-9223372036854775808"},
      {INT64_MAX, 10, "9223372036854775807"},
      {255, 16, "ff"},
      {5, 2, "101"},
      {35, 36, "z"},
      {0, 16, "0"},
  };
  for (const Case& c : cases) {
    char buffer[65];
    // Filled with a nonzero byte so that a missing terminator shows up in the comparison.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_STREQ(int64ToString(c.value, buffer, c.base), c.text);
  }
  // 65 bytes hold 64 binary digits and the terminator; INT64_MAX needs 63 digits.
  char widest[65];
  EXPECT_EQ(std::strlen(int64ToString(INT64_MAX, widest, 2)), 63u);
}

TEST(Int64Helpers, AppendInt64AddsDecimalText) {
  StringBuffer text("n=");
  EXPECT_TRUE(appendInt64(INT64_MIN, text));
  EXPECT_STREQ(text.getString(), "n=-9223372036854775808");
}

TEST(ByteOrder, AnswersMatchTheHost) {
  const uint32_t one = 1;
  unsigned char first = 0;
  std::memcpy(&first, &one, 1);
  EXPECT_EQ(isLittleEndian(), first == 1);
  EXPECT_NE(isBigEndian(), isLittleEndian());
}

}  // namespace
