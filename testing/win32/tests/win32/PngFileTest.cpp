#include "testing/win32/win32/PngFile.h"

#include <gdiplus.h>

#include <memory>

#include <gtest/gtest.h>

#include "testing/win32/win32/GdiplusSession.h"
#include "testing/win32/win32/Rendering.h"

namespace wintest {
namespace {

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

  const GdiplusSession gdiplus;
  ASSERT_TRUE(gdiplus.started());
  const std::wstring widePath(path, path + std::char_traits<char>::length(path));
  const std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromFile(widePath.c_str()));
  ASSERT_NE(nullptr, image);
  ASSERT_EQ(Gdiplus::Ok, image->GetLastStatus());
  EXPECT_EQ(30u, image->GetWidth());
  EXPECT_EQ(20u, image->GetHeight());
  EXPECT_EQ(red.GetValue(), pixelAt(*image, 5, 4));
  EXPECT_EQ(red.GetValue(), pixelAt(*image, 14, 11));
  EXPECT_EQ(white.GetValue(), pixelAt(*image, 4, 4));
  EXPECT_EQ(white.GetValue(), pixelAt(*image, 15, 11));
  EXPECT_EQ(white.GetValue(), pixelAt(*image, 29, 19));
}

TEST(PngFile, FailsWhereItCannotWrite) {
  EXPECT_FALSE(savePng(redSquareOnWhite(), TEST_OUTPUT_DIR "/no such folder/square.png"));
}

}  // namespace
}  // namespace wintest
