/*
 * Turns GetWindowRgn's answer into a gtest result, settling the cases without a region first so
 * that EqualRgn runs only when there is one on both sides.
 */
#include "testing/win32/win32/RegionAssertion.h"

namespace wintest {

namespace {

::testing::Message& operator<<(::testing::Message& message, const RECT& rect) {
  return message << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

}  // namespace

::testing::AssertionResult windowRegionIs(int kind, HRGN region, HRGN expected) {
  if (expected == nullptr) {
    if (kind == ERROR) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window has a region where none was expected";
  }
  if (kind == ERROR) return ::testing::AssertionFailure() << "the window has no region";
  if (::EqualRgn(region, expected)) return ::testing::AssertionSuccess();
  RECT actualBox = {};
  RECT expectedBox = {};
  ::GetRgnBox(region, &actualBox);
  ::GetRgnBox(expected, &expectedBox);
  ::testing::Message message;
  // Only bounding boxes are printed, so regions that differ in shape alone, such as a rounded and
  // a square one of the same size, show equal bounds here.
  message << "the regions differ: bounds " << actualBox << ", expected " << expectedBox;
  return ::testing::AssertionFailure() << message;
}

}  // namespace wintest
