/*
 * Pins the case mapping of single UTF-16 units. One unit gives one unit, so a character whose
 * other case needs more, such as U+00DF, stays as it is. The second test looks at the mapping
 * tables themselves.
 */
#include "mail/core/Utf16Case.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Utf16Case, SimpleMappings) {
  // Some mappings go one way only: U+03C2 raises to U+03A3 and U+00B5 to U+039C, while U+0130 has
  // a lower case but is its own upper case. Half of a surrogate pair, such as D83D, is left alone.
  const struct {
    uint16_t unit;
    uint16_t lower;
    uint16_t upper;
  } cases[] = {
      {0x0000, 0x0000, 0x0000}, {'A', 'a', 'A'},          {'z', 'z', 'Z'},          {'@', '@', '@'},
      {0x00A0, 0x00A0, 0x00A0}, {0x00B5, 0x00B5, 0x039C}, {0x00C9, 0x00E9, 0x00C9}, {0x00D7, 0x00D7, 0x00D7},
      {0x00DE, 0x00FE, 0x00DE}, {0x00DF, 0x00DF, 0x00DF}, {0x00F7, 0x00F7, 0x00F7}, {0x00FF, 0x00FF, 0x0178},
      {0x0178, 0x00FF, 0x0178}, {0x0130, 0x0069, 0x0130}, {0x0131, 0x0131, 0x0049}, {0x0391, 0x03B1, 0x0391},
      {0x03C2, 0x03C2, 0x03A3}, {0x0416, 0x0436, 0x0416}, {0x1F80, 0x1F80, 0x1F88}, {0x01C5, 0x01C5, 0x01C5},
      {0x2160, 0x2160, 0x2160}, {0x24B6, 0x24B6, 0x24B6}, {0xFF21, 0xFF41, 0xFF21}, {0x65E5, 0x65E5, 0x65E5},
      {0xD83D, 0xD83D, 0xD83D},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf16ToLower(c.unit), c.lower) << std::hex << c.unit;
    EXPECT_EQ(utf16ToUpper(c.unit), c.upper) << std::hex << c.unit;
  }
}

// The tables are searched by halves, so they must stay sorted; and a letter
// that changes case changes back, apart from the few that fold together.
TEST(Utf16Case, TablesAreSortedAndMostlyInverse) {
  const auto byFrom = [](const CaseMapping& a, const CaseMapping& b) { return a.from < b.from; };
  EXPECT_TRUE(std::is_sorted(lowerCaseMappings, lowerCaseMappings + lowerCaseMappingsSize, byFrom));
  EXPECT_TRUE(std::is_sorted(upperCaseMappings, upperCaseMappings + upperCaseMappingsSize, byFrom));
  size_t roundTrips = 0;
  for (size_t i = 0; i < lowerCaseMappingsSize; ++i) {
    const CaseMapping& mapping = lowerCaseMappings[i];
    EXPECT_NE(mapping.from, mapping.to);
    if (utf16ToUpper(mapping.to) == mapping.from) ++roundTrips;
  }
  // Multiplying first matters, since 95 / 100 alone is zero in integers. With 1000 entries, more
  // than 950 would have to come back.
  EXPECT_GT(roundTrips, lowerCaseMappingsSize * 95 / 100);
}

}  // namespace
