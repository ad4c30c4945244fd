/*
 * These tests draw with GDI on a MemoryCanvas and read the pixels back, singly, by counting a
 * colour in an area, or straight from its memory. Points outside the canvas have no colour, and a
 * move hands the drawing on.
 */
#include "testing/win32/win32/MemoryCanvas.h"

#include <utility>

#include <gtest/gtest.h>

namespace wintest {
namespace {

TEST(MemoryCanvas, StartsBlack) {
  const MemoryCanvas canvas(SIZE{4, 3});
  ASSERT_TRUE(canvas.valid());
  EXPECT_EQ(12, canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 4, 3}));
}

TEST(MemoryCanvas, ReadsBackWhatIsDrawnAtEachPoint) {
  const MemoryCanvas canvas(SIZE{4, 3});
  SetPixel(canvas.dc(), 0, 0, RGB(1, 2, 3));
  SetPixel(canvas.dc(), 3, 2, RGB(250, 128, 7));
  EXPECT_EQ(RGB(1, 2, 3), canvas.pixel(0, 0));
  EXPECT_EQ(RGB(250, 128, 7), canvas.pixel(3, 2));
  EXPECT_EQ(RGB(0, 0, 0), canvas.pixel(1, 0));
  // Rows run top-down, each pixel 0x00RRGGBB.
  EXPECT_EQ(0x00010203u, canvas.bits()[0]);
  // The last of the 12 pixels has index 2 * 4 + 3 = 11. Red 250 is FA and stands highest here,
  // whereas a COLORREF keeps red in its lowest byte.
  EXPECT_EQ(0x00FA8007u, canvas.bits()[2 * 4 + 3]);
}

TEST(MemoryCanvas, HasNoPixelsOutside) {
  const MemoryCanvas canvas(SIZE{4, 3});
  EXPECT_EQ(CLR_INVALID, canvas.pixel(-1, 0));
  EXPECT_EQ(CLR_INVALID, canvas.pixel(0, -1));
  EXPECT_EQ(CLR_INVALID, canvas.pixel(4, 0));
  EXPECT_EQ(CLR_INVALID, canvas.pixel(0, 3));
  // The area is cut to the canvas, leaving 4 * 3 = 12 pixels.
  EXPECT_EQ(12, canvas.countPixels(RGB(0, 0, 0), RECT{-5, -5, 50, 50}));
}

TEST(MemoryCanvas, CountsOnlyInTheArea) {
  const MemoryCanvas canvas(SIZE{10, 10});
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  const RECT block = {2, 3, 5, 7};
  FillRect(canvas.dc(), &block, green);
  DeleteObject(green);
  EXPECT_EQ(12, canvas.countPixels(RGB(0, 255, 0), RECT{0, 0, 10, 10}));
  // The block covers x 2 to 4 and y 3 to 6. Of that, x 2 to 3 and y 3 to 4 lie in the area: four
  // pixels.
  EXPECT_EQ(4, canvas.countPixels(RGB(0, 255, 0), RECT{0, 0, 4, 5}));
}

TEST(MemoryCanvas, MovesItsBitmap) {
  MemoryCanvas first(SIZE{2, 2});
  SetPixel(first.dc(), 1, 1, RGB(9, 9, 9));
  MemoryCanvas second = std::move(first);
  EXPECT_FALSE(first.valid());
  EXPECT_EQ(RGB(9, 9, 9), second.pixel(1, 1));
  first = std::move(second);
  EXPECT_EQ(RGB(9, 9, 9), first.pixel(1, 1));
}

}  // namespace
}  // namespace wintest
