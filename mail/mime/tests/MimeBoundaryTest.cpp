/*
 * Checks the form of generated multipart boundaries, 12 hyphens and then 12 pairs of '0' and a
 * digit (12 + 24 = 36 characters), and that the digits vary between calls.
 */
#include "mail/mime/MimeBoundary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void expectBoundaryShape(const std::string& boundary) {
  // The size is asserted first because the loop indexes up to 35.
  ASSERT_EQ(boundary.size(), 36u) << boundary;
  EXPECT_EQ(boundary.substr(0, 12), "------------");
  for (size_t i = 12; i < 36; i += 2) {
    EXPECT_EQ(boundary[i], '0') << boundary;
    EXPECT_TRUE(boundary[i + 1] >= '0' && boundary[i + 1] <= '9') << boundary;
  }
}

TEST(MimeBoundary, TwelveHyphensThenTwelveRandomDigits) {
  StringBuffer first("replaced");
  generateMimeBoundary(first);
  StringBuffer second("replaced as well");
  generateMimeBoundaryInto(second);
  expectBoundaryShape(first.getString());
  expectBoundaryShape(second.getString());
  EXPECT_STRNE(first.getString(), second.getString());
}

// Each digit is a fresh draw of the shared generator (whose upper bound is exclusive: 9 never shows).
TEST(MimeBoundary, DigitsAreDrawnAfresh) {
  // 50 boundaries of 12 digits give 600 draws, so missing one of the nine possible digits by
  // chance is practically impossible.
  std::string seen;
  for (int i = 0; i < 50; ++i) {
    StringBuffer boundary;
    generateMimeBoundary(boundary);
    for (int j = 13; j < 36; j += 2)
      if (seen.find(boundary.getString()[j]) == std::string::npos) seen += boundary.getString()[j];
  }
  EXPECT_EQ(seen.size(), 9u) << seen;
  EXPECT_EQ(seen.find('9'), std::string::npos) << seen;
}

}  // namespace
