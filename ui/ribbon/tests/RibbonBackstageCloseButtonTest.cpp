/*
 * Checks the grey copy a backstage close button makes of its image, and which of the two it draws
 * where. The fixture loads the image and hands it to a button at a fixed place; a test then
 * prepares the grey copy or draws on a memory canvas and reads single pixels. Two points on the
 * image's ring, near its left and right edges, stand for the two sides of the clip. The last test
 * uses the bar's own button instead, which gets no image from the test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/ribbon/CDovoRibbonBackstageCloseButton.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

constexpr UINT kCloseImage = 17280;
constexpr int kSide = 35;
// Opaque points of the image's ring, at the middle row.
const CPoint kRingLeft(1, 17);
// The mirror of the left point: in 35 columns, numbered 0 to 34, column 1 answers to 34 - 1 = 33.
const CPoint kRingRight(33, 17);
const CRect kButton(10, 10, 10 + kSide, 10 + kSide);

// The pixel of a 32-bit strip's bitmap, alpha in the top byte.
DWORD PixelOf(const CDovoToolBarImages& strip, CPoint point) {
  DIBSECTION dib = {};
  // GetObject fills a whole DIBSECTION only for a DIB section; another bitmap, or one not 32 bits
  // deep, reads as 0, which equals a fully transparent pixel.
  if (::GetObject(strip.GetImageWell(), sizeof(dib), &dib) != sizeof(dib) || dib.dsBm.bmBitsPixel != 32) return 0;
  ::GdiFlush();
  // A positive height is taken as rows stored from the bottom up: of 35 rows, y = 0 is then the
  // last in memory, 35 - 1 - 0 = 34.
  const int row = dib.dsBm.bmHeight > 0 ? dib.dsBm.bmHeight - 1 - point.y : point.y;
  // Rows of 32-bit pixels need no padding, so the width alone is the step from row to row.
  return static_cast<const DWORD*>(dib.dsBm.bmBits)[row * dib.dsBm.bmWidth + point.x];
}

// Allows 2 steps in each channel for rounding in the blend: for an expected 127, 125 to 129 pass.
BOOL Near(COLORREF actual, COLORREF expected) {
  return std::abs(GetRValue(actual) - GetRValue(expected)) <= 2 &&
         std::abs(GetGValue(actual) - GetGValue(expected)) <= 2 &&
         std::abs(GetBValue(actual) - GetBValue(expected)) <= 2;
}

// The bar's close image, loaded as the bar loads it, drawn by a button.
class RibbonBackstageCloseButtonTest : public RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    ASSERT_TRUE(m_image.Load(kCloseImage));
    m_image.SetSingleImage();
    ASSERT_EQ(CSize(kSide, kSide), m_image.GetImageSize());
    m_button.SetImage(&m_image);
    m_button.SetRect(kButton);
  }

  // Declared before the button, which holds its address, so it is destroyed after it.
  CDovoToolBarImages m_image;
  CDovoRibbonBackstageCloseButton m_button;
};

TEST_F(RibbonBackstageCloseButtonTest, TheGreyImageIsACopyWithWhiteTurnedGreyAndAlphaKept) {
  m_button.PrepareGreyImage();
  const CDovoToolBarImages& grey = m_button.GetGreyImage();
  ASSERT_EQ(CSize(kSide, kSide), grey.GetImageSize());
  // Full alpha over 0x9D, which is 157, in each colour: the same grey the drawing test expects as
  // RGB(157, 157, 157).
  EXPECT_EQ(0xFF9D9D9Du, PixelOf(grey, kRingLeft));
  EXPECT_EQ(0u, PixelOf(grey, CPoint(0, 0)) >> 24) << "the transparent corner stays transparent";
  EXPECT_EQ(0xFFFFFFFFu, PixelOf(m_image, kRingLeft)) << "the shared image is left white";
}

TEST_F(RibbonBackstageCloseButtonTest, RightOfTheCommandsAreaTheImageIsDrawnGrey) {
  const COLORREF white = RGB(255, 255, 255);
  const COLORREF grey = RGB(157, 157, 157);
  // The empty clip leaves the image whole. The split one ends at x = 10 + 17 = 27, between the
  // ring points at 10 + 1 = 11 and 10 + 33 = 43, so the left stays white and the right turns grey.
  // Highlighted, the values are about half: 255 gives 127 and 157 gives 78.
  const struct {
    const char* name;
    CRect clip;
    BOOL highlighted;
    COLORREF left;
    COLORREF right;
  } cases[] = {
      {"whole", CRect(0, 0, 0, 0), FALSE, white, white},
      {"split", CRect(kButton.left, kButton.top, kButton.left + 17, kButton.bottom), FALSE, white, grey},
      {"highlighted", CRect(0, 0, 0, 0), TRUE, RGB(127, 127, 127), RGB(127, 127, 127)},
      {"split-highlighted", CRect(kButton.left, kButton.top, kButton.left + 17, kButton.bottom), TRUE,
       RGB(127, 127, 127), RGB(78, 78, 78)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(CSize(60, 60));
    m_button.SetClipRect(test.clip);
    m_button.m_bIsHighlighted = test.highlighted;
    m_button.OnDraw(CDC::FromHandle(canvas.dc()));
    wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/backstage-close-") + test.name + ".png");
    const COLORREF left = canvas.pixel(kButton.left + kRingLeft.x, kButton.top + kRingLeft.y);
    const COLORREF right = canvas.pixel(kButton.left + kRingRight.x, kButton.top + kRingRight.y);
    EXPECT_TRUE(Near(left, test.left)) << std::hex << left;
    EXPECT_TRUE(Near(right, test.right)) << std::hex << right;
  }
}

// A look that says whether its backstage view is light.
class BackgroundLook : public wintest::RecordingLook {
 public:
  BOOL IsLightBackground() const override { return m_light; }
  BOOL m_light = TRUE;
};

TEST_F(RibbonBackstageCloseButtonTest, OnlyALightLookGreysTheWhiteOfTheImage) {
  const struct {
    const char* name;
    BOOL light;
    DWORD ring;
  } cases[] = {{"light", TRUE, 0xFF9D9D9Du}, {"dark", FALSE, 0xFFFFFFFFu}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The look is never handed to the button, so it has to be alive in this scope while
    // PrepareGreyImage runs.
    BackgroundLook look;
    look.m_light = test.light;
    // The same button serves both rounds, so this call must make the copy anew: the light round
    // leaves a grey one, and the dark round expects white.
    m_button.PrepareGreyImage();
    EXPECT_EQ(test.ring, PixelOf(m_button.GetGreyImage(), kRingLeft))
        << std::hex << PixelOf(m_button.GetGreyImage(), kRingLeft);
  }
}

// The bar's own close button comes with the library's image, loaded when the bar's window is made.
TEST_F(RibbonBackstageCloseButtonTest, TheBarsCloseButtonDrawsTheLibrarysCloseImage) {
  // No SetImage here: the white ring can come only from the image the bar gave its button.
  CDovoRibbonBackstageCloseButton& close = m_ribbon.GetBackstageCloseButton();
  close.SetRect(kButton);
  wintest::MemoryCanvas canvas(CSize(60, 60));
  close.OnDraw(CDC::FromHandle(canvas.dc()));
  const COLORREF ring = canvas.pixel(kButton.left + kRingLeft.x, kButton.top + kRingLeft.y);
  EXPECT_TRUE(Near(ring, RGB(255, 255, 255))) << std::hex << ring;
}

}  // namespace
