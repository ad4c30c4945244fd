/*
 * pixelIs compares one canvas pixel with an expected colour. The tests pin down both its verdict
 * and the exact wording of its failure messages.
 */
#include "testing/win32/win32/PixelAssertion.h"

#include <string>

#include <gtest/gtest.h>

namespace wintest {
namespace {

TEST(PixelAssertion, HoldsForTheColourThePixelHas) {
  const MemoryCanvas canvas(SIZE{3, 2});
  SetPixel(canvas.dc(), 2, 1, RGB(255, 0, 0));
  EXPECT_TRUE(pixelIs(canvas, 2, 1, RGB(255, 0, 0)));
  EXPECT_TRUE(pixelIs(canvas, 0, 0, RGB(0, 0, 0)));
}

TEST(PixelAssertion, SaysWhichColourThePixelHasInstead) {
  const MemoryCanvas canvas(SIZE{3, 2});
  SetPixel(canvas.dc(), 2, 1, RGB(255, 0, 0));
  const ::testing::AssertionResult result = pixelIs(canvas, 2, 1, RGB(255, 255, 255));
  EXPECT_FALSE(result);
  EXPECT_STREQ("pixel (2, 1) is RGB(255, 0, 0), not RGB(255, 255, 255)", result.message());
}

TEST(PixelAssertion, SaysWhenThePointIsOutside) {
  const MemoryCanvas canvas(SIZE{3, 2});
  const ::testing::AssertionResult result = pixelIs(canvas, 3, 0, RGB(0, 0, 0));
  // Columns run from 0 to 2, so x = 3 is the first one outside. It fails even though black is
  // expected, the colour a new canvas has.
  EXPECT_FALSE(result);
  EXPECT_STREQ("pixel (3, 0) is no colour, outside the 3 by 2 canvas, not RGB(0, 0, 0)", result.message());
}

}  // namespace
}  // namespace wintest
