/*
 * Checks that the colours in a style's menu section reach the menu glyphs, and that they go back
 * to black and gray once the look is destroyed. Parsing recolours images that CDovoGlyphImages
 * shares, so the test reads the result by drawing a glyph rather than by asking the look.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CMemoryDC.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

const UINT kDot = 12;
const COLORREF kPaper = RGB(90, 160, 90);

// The colour the dot glyph of a variant is drawn in.
COLORREF GlyphColor(int variant) {
  // Samples the middle of a 9 by 9 canvas. A failed draw gives CLR_NONE and a glyph that misses
  // the pixel gives the paper colour; no case expects either.
  CMemoryDC canvas;
  canvas.SetSize(CSize(9, 9));
  CBrush paper;
  paper.CreateSolidBrush(kPaper);
  canvas.GetDC().FillRect(CRect(0, 0, 9, 9), &paper);
  if (!CDovoGlyphImages::Draw(&canvas.GetDC(), kDot, CPoint(0, 0), variant)) return CLR_NONE;
  return canvas.GetDC().GetPixel(4, 4);
}

TEST(MenuGlyphColorsTest, TheMenuRecoloursTheGlyphsAndLeavingTheLookRestoresThem) {
  const COLORREF text = RGB(0, 21, 110);
  const struct {
    const char* colours;
    COLORREF base;
    COLORREF black;
    COLORREF gray;
  } cases[] = {
      {"<COLORS><Black>86, 125, 177</Black><Black2>21, 66, 139</Black2></COLORS>", RGB(86, 125, 177), RGB(21, 66, 139),
       RGB(128, 128, 128)},
      {"<COLORS><Black>86, 125, 177</Black><Gray>1, 2, 3</Gray></COLORS>", RGB(86, 125, 177), RGB(86, 125, 177),
       RGB(1, 2, 3)},
      {"<COLORS></COLORS>", text, text, RGB(128, 128, 128)},
      {"<ImagesColor>7, 8, 9</ImagesColor>", RGB(7, 8, 9), RGB(7, 8, 9), RGB(128, 128, 128)},
      {"", text, text, RGB(128, 128, 128)},
  };
  for (const auto& c : cases) {
    {
      // Lives in a block of its own because its destruction is what restores the glyphs, which the
      // checks after the block rely on.
      CDovoVisualManager2007 look;
      ASSERT_TRUE(look.ParseStyleXMLMenu(CString("<TextNormal>0, 21, 110</TextNormal>") + c.colours));
      EXPECT_EQ(GlyphColor(CDovoGlyphImages::kBase), c.base) << c.colours;
      EXPECT_EQ(GlyphColor(CDovoGlyphImages::kBlack), c.black) << c.colours;
      EXPECT_EQ(GlyphColor(CDovoGlyphImages::kGray), c.gray) << c.colours;
    }
    EXPECT_EQ(GlyphColor(CDovoGlyphImages::kBase), RGB(0, 0, 0)) << c.colours;
    EXPECT_EQ(GlyphColor(CDovoGlyphImages::kBlack), RGB(0, 0, 0)) << c.colours;
    EXPECT_EQ(GlyphColor(CDovoGlyphImages::kGray), RGB(128, 128, 128)) << c.colours;
  }
}

}  // namespace
