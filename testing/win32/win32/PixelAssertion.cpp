/*
 * Turns a pixel comparison into a gtest result that explains itself. The message is built for
 * success as well as failure, so that EXPECT_FALSE(pixelIs(...)) also says what was found; a pixel
 * read as CLR_INVALID adds the canvas size.
 */
#include "testing/win32/win32/PixelAssertion.h"

namespace wintest {

std::string describeColour(COLORREF colour) {
  if (colour == CLR_INVALID) return "no colour";
  return "RGB(" + std::to_string(GetRValue(colour)) + ", " + std::to_string(GetGValue(colour)) + ", " +
         std::to_string(GetBValue(colour)) + ")";
}

::testing::AssertionResult pixelIs(const MemoryCanvas& canvas, int x, int y, COLORREF colour) {
  const COLORREF actual = canvas.pixel(x, y);
  ::testing::AssertionResult result = actual == colour ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
  result << "pixel (" << x << ", " << y << ") is " << describeColour(actual);
  if (actual == CLR_INVALID) result << ", outside the " << canvas.size().cx << " by " << canvas.size().cy << " canvas";
  return result << (actual == colour ? ", as expected" : ", not " + describeColour(colour));
}

}  // namespace wintest
