/*
 * Canvases are saved as PNG files and read back, first through GDI+ as an independent reader and
 * then through loadPng. Drawings with known pixels make it possible to compare colours as well as
 * size. The failure cases check that both functions report false and that loadPng then leaves the
 * target canvas as it was.
 */
#include "testing/win32/win32/PngFile.h"

#include <gdiplus.h>

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

#include "testing/win32/win32/GdiplusSession.h"
#include "testing/win32/win32/Rendering.h"

namespace wintest {
namespace {

// Gdiplus::Color takes alpha first, so both colours are fully opaque. GetValue() includes the
// alpha, and a saved pixel that was transparent would not compare equal.
const Gdiplus::Color red(255, 255, 0, 0);
const Gdiplus::Color white(255, 255, 255, 255);

MemoryCanvas redSquareOnWhite() {
  return renderDrawing(SIZE{30, 20}, [](HDC dc) {
    const RECT all = {0, 0, 30, 20}, square = {5, 4, 15, 12};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &square, brush);
    DeleteObject(brush);
  });
}

Gdiplus::ARGB pixelAt(Gdiplus::Bitmap& image, int x, int y) {
  Gdiplus::Color colour;
  image.GetPixel(x, y, &colour);
  return colour.GetValue();
}

TEST(PngFile, SavedCanvasReadsBackTheSame) {
  const char* const path = TEST_OUTPUT_DIR "/PngFileTest-red-square.png";
  ASSERT_TRUE(savePng(redSquareOnWhite(), path));

  // GDI+ has to be running for as long as the image exists. Declared before the image, the session
  // is destroyed after it.
  const GdiplusSession gdiplus;
  ASSERT_TRUE(gdiplus.started());
  const std::wstring widePath(path, path + std::char_traits<char>::length(path));
  const std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromFile(widePath.c_str()));
  ASSERT_NE(nullptr, image);
  // FromFile can return an object even when loading failed; the status tells whether there is a
  // picture in it.
  ASSERT_EQ(Gdiplus::Ok, image->GetLastStatus());
  EXPECT_EQ(30u, image->GetWidth());
  EXPECT_EQ(20u, image->GetHeight());
  // The square covers x 5 to 14 and y 4 to 11. Its first and last pixels must be red, and the ones
  // just left and right of them white.
  EXPECT_EQ(red.GetValue(), pixelAt(*image, 5, 4));
  EXPECT_EQ(red.GetValue(), pixelAt(*image, 14, 11));
  EXPECT_EQ(white.GetValue(), pixelAt(*image, 4, 4));
  EXPECT_EQ(white.GetValue(), pixelAt(*image, 15, 11));
  EXPECT_EQ(white.GetValue(), pixelAt(*image, 29, 19));
}

TEST(PngFile, FailsWhereItCannotWrite) {
  EXPECT_FALSE(savePng(redSquareOnWhite(), TEST_OUTPUT_DIR "/no such folder/square.png"));
}

TEST(PngFile, LoadsWhatItSavedPixelForPixel) {
  const MemoryCanvas saved = renderDrawing(SIZE{40, 24}, [](HDC dc) {
    for (int x = 0; x < 40; ++x) {
      // Red grows with x and green with y, so no two pixels are alike and a flipped, shifted or
      // colour-swapped image would show. The values stay within a byte: at (39, 23) they are 234,
      // 230 and 255 - 117 - 46 = 92.
      for (int y = 0; y < 24; ++y) SetPixel(dc, x, y, RGB(6 * x, 10 * y, 255 - 3 * x - 2 * y));
    }
  });
  const char* const path = TEST_OUTPUT_DIR "/PngFileTest-gradient.png";
  ASSERT_TRUE(savePng(saved, path));
  // Starts at 1 by 1, so the size checked below can only have come from the file.
  MemoryCanvas loaded(SIZE{1, 1});
  ASSERT_TRUE(loadPng(path, loaded));
  ASSERT_EQ(40, loaded.size().cx);
  ASSERT_EQ(24, loaded.size().cy);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40; ++x) ASSERT_EQ(saved.pixel(x, y), loaded.pixel(x, y)) << x << "," << y;
  }
}

TEST(PngFile, LoadsAnImageOfAnotherWriter) {
  // Pixel (x, y) of the image is red 40x + 10, green 60y + 20, blue 90.
  MemoryCanvas loaded(SIZE{1, 1});
  ASSERT_TRUE(loadPng(TESTDATA_DIR "/images/rgb-4x3.png", loaded));
  ASSERT_EQ(4, loaded.size().cx);
  ASSERT_EQ(3, loaded.size().cy);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(RGB(40 * x + 10, 60 * y + 20, 90), loaded.pixel(x, y)) << x << "," << y;
  }
}

TEST(PngFile, LoadingLeavesTheCanvasWhereThereIsNoImage) {
  // A file that exists but holds plain text, to be told apart from a path that leads nowhere. Both
  // must fail in the same way.
  const char* const notAnImage = TEST_OUTPUT_DIR "/PngFileTest-not-an-image.png";
  FILE* file = fopen(notAnImage, "wb");
  ASSERT_NE(nullptr, file);
  fputs("not a picture", file);
  fclose(file);
  // Starts with known content, so that a canvas cleared or resized by a failed load would be
  // noticed.
  MemoryCanvas canvas = redSquareOnWhite();
  for (const char* path : {TEST_OUTPUT_DIR "/no such folder/square.png", notAnImage}) {
    EXPECT_FALSE(loadPng(path, canvas)) << path;
    EXPECT_EQ(30, canvas.size().cx) << path;
    EXPECT_EQ(RGB(255, 0, 0), canvas.pixel(5, 4)) << path;
  }
}

}  // namespace
}  // namespace wintest
