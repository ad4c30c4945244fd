/*
 * Draws glyphs from CDovoGlyphImages onto a 40 x 40 memory canvas of one paper colour and reads
 * the pixels back to see where the ink fell and in what colour. The tables call SetUp again for
 * each row, because ink left from the row before would be found as well. The glyph images are
 * shared by the whole program, so tests that change the scale or a variant's colour call CleanUp
 * to have them built anew.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CMemoryDC.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

// This differs from the glyph inks used here and from magenta, so a pixel of another colour was
// drawn.
const COLORREF kPaper = RGB(90, 160, 90);
const UINT kMaximise = 6;  // a full 9 x 9 frame
const UINT kDot = 12;

class GlyphImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_canvas.SetSize(CSize(40, 40));
    CBrush paper;
    paper.CreateSolidBrush(kPaper);
    m_canvas.GetDC().FillRect(CRect(0, 0, 40, 40), &paper);
  }
  COLORREF At(int x, int y) { return m_canvas.GetDC().GetPixel(x, y); }
  // The top left corner of what was drawn over the paper.
  CPoint InkOrigin() {
    // Going row by row finds the leftmost pixel of the topmost inked row. That is the glyph's
    // corner only for a shape that fills its corner, as the kMaximise frame does. A blank canvas
    // gives (-1, -1).
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (At(x, y) != kPaper) return CPoint(x, y);
      }
    }
    return CPoint(-1, -1);
  }

  CMemoryDC m_canvas;
};

TEST_F(GlyphImagesTest, GlyphsAreNineByNineAtNormalDpi) { EXPECT_EQ(CDovoGlyphImages::Size(), CSize(9, 9)); }

// The spare space is halved and rounded up: 16 - 9 = 7 gives an offset of 4, 12 - 9 = 3 gives 2,
// and 10 - 9 = 1 gives 1, so a rectangle at (10, 5) draws from (11, 6). A 9 x 9 rectangle leaves
// no offset.
TEST_F(GlyphImagesTest, CentredGlyphsPutTheOddPixelBelowTheCentre) {
  const struct {
    CRect rect;
    CPoint origin;
  } cases[] = {
      {{0, 0, 16, 16}, {4, 4}}, {{0, 0, 12, 12}, {2, 2}}, {{10, 5, 20, 15}, {11, 6}}, {{3, 3, 12, 12}, {3, 3}}};
  for (const auto& c : cases) {
    SetUp();
    ASSERT_TRUE(CDovoGlyphImages::DrawCentered(&m_canvas.GetDC(), kMaximise, c.rect));
    EXPECT_EQ(InkOrigin(), c.origin);
  }
}

// Drawn at (10, 10), the 9 x 9 glyph has its centre at (14, 14), which is ink, and a transparent
// corner at (10, 10). Variant 7 is not one of the named ones and draws like the base.
TEST_F(GlyphImagesTest, VariantsRecolourTheGlyphsAndMagentaStaysTransparent) {
  const struct {
    int variant;
    COLORREF ink;
  } cases[] = {{CDovoGlyphImages::kBase, RGB(0, 0, 0)},
               {CDovoGlyphImages::kGray, RGB(128, 128, 128)},
               {CDovoGlyphImages::kLightGray, RGB(192, 192, 192)},
               {CDovoGlyphImages::kWhite, RGB(255, 255, 255)},
               {CDovoGlyphImages::kDarkGray, RGB(72, 72, 72)},
               {7, RGB(0, 0, 0)}};
  for (const auto& c : cases) {
    SetUp();
    ASSERT_TRUE(CDovoGlyphImages::Draw(&m_canvas.GetDC(), kDot, CPoint(10, 10), c.variant));
    EXPECT_EQ(At(14, 14), c.ink) << "variant " << c.variant;
    EXPECT_EQ(At(10, 10), kPaper) << "variant " << c.variant;
  }
}

TEST_F(GlyphImagesTest, GlyphsGrowWithTheScreenScale) {
  const double dpiScale = dovoGlobalData.m_dpiScale;
  const BOOL scaleImages = dovoGlobalData.m_scaleImagesByDpi;
  // Images already built keep their old scale, so they are dropped both before the scale changes
  // and before it is put back. At 1.25 a side of 9 becomes 11.25, cut to 11.
  CDovoGlyphImages::CleanUp();
  dovoGlobalData.m_dpiScale = 1.25;
  dovoGlobalData.m_scaleImagesByDpi = TRUE;
  const CSize scaled = CDovoGlyphImages::Size();
  CDovoGlyphImages::CleanUp();
  dovoGlobalData.m_dpiScale = dpiScale;
  dovoGlobalData.m_scaleImagesByDpi = scaleImages;
  EXPECT_EQ(scaled, CSize(11, 11));
  EXPECT_EQ(CDovoGlyphImages::Size(), CSize(9, 9)) << "built again at the restored scale";
}

TEST_F(GlyphImagesTest, AVariantCanTakeAColourOfItsOwn) {
  CDovoGlyphImages::SetVariantColor(CDovoGlyphImages::kGray, RGB(0, 0, 255));
  ASSERT_TRUE(CDovoGlyphImages::Draw(&m_canvas.GetDC(), kDot, CPoint(0, 0), CDovoGlyphImages::kGray));
  // The canvas already holds the drawn pixels, so the recoloured images can go before the check.
  CDovoGlyphImages::CleanUp();
  EXPECT_EQ(At(4, 4), RGB(0, 0, 255));
}

// With background TRUE the colour is what the glyph lies on, so black asks for white glyphs. With
// FALSE it is the colour of the text beside it, so white does. The value -1 stands for no colour
// and gives the base.
TEST(GlyphStateTest, WhiteGlyphsWhereDarkOnesWouldNotShow) {
  const struct {
    COLORREF color;
    BOOL background;
    int state;
  } cases[] = {{RGB(0, 0, 0), TRUE, CDovoGlyphImages::kWhite},
               {RGB(255, 255, 255), TRUE, CDovoGlyphImages::kBase},
               {RGB(255, 255, 255), FALSE, CDovoGlyphImages::kWhite},
               {RGB(0, 0, 0), FALSE, CDovoGlyphImages::kBase},
               {static_cast<COLORREF>(-1), TRUE, CDovoGlyphImages::kBase}};
  for (const auto& c : cases) {
    EXPECT_EQ(CDovoGlyphImages::GetStateByColor(c.color, c.background), c.state) << std::hex << c.color;
  }
}

}  // namespace
