#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/BitmapPixel.h"
#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/grid/CDovoGridColors.h"

namespace {

using Tags = CDovoTagManager;

// The library's 9 by 9 glyph strip: 38 images in a 342 by 9 bitmap.
const UINT kGlyphStrip = 17080;
const int kGlyphCount = 38;
const LPCTSTR kAlphaImage = L"TAG_ALPHA";

// The strip's pixels, top row first.
std::vector<DWORD> PixelsOf(const CDovoToolBarImages& strip) { return wintest::bitmapPixels(strip.GetImageWell()); }

// Each row of `pixels`, `width` wide, read right to left.
std::vector<DWORD> Mirrored(const std::vector<DWORD>& pixels, int width) {
  std::vector<DWORD> mirrored(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) mirrored[i] = pixels[i - i % width + (width - 1 - i % width)];
  return mirrored;
}

// The colour the glyph strip's black ink takes when mapped to the system's
// colours: the button text, set to this for the test.
const COLORREF kMappedInk = RGB(1, 2, 3);
// The ink pixel as a 32-bit strip stores it: blue, green, red.
const DWORD kMapped = 0x010203;
const DWORD kBlack = 0;
const DWORD kNoInk = static_cast<DWORD>(-1);
// A pixel of ink in the glyph strip: the corner of its 9 x 9 frame glyph.
const int kInkPixel = 6 * 9;

// The button-text colour the global data holds, for one scope.
class ButtonTextFor {
 public:
  explicit ButtonTextFor(COLORREF colour) : m_saved(dovoGlobalData.m_colorBtnText) {
    dovoGlobalData.m_colorBtnText = colour;
  }
  ~ButtonTextFor() { dovoGlobalData.m_colorBtnText = m_saved; }

 private:
  COLORREF m_saved;
};

struct StripCase {
  const char* name;
  const wchar_t* text;
  LPCTSTR resource;
  BOOL rightToLeft;
  BOOL read;
  int count;
  CSize imageSize;
  DWORD ink;  // blue, green, red of the ink pixel; kNoInk for no glyphs
  bool mirrored;
};

// A strip that already holds the glyphs is read over from each text.
TEST(TagImageStripTest, ReadingAStripFromItsItem) {
  const LPCTSTR glyphs = MAKEINTRESOURCE(kGlyphStrip);
  const StripCase cases[] = {
      {"missing item keeps the strip",
       L"<OTHER><SIZE>4, 3</SIZE></OTHER>",
       glyphs,
       FALSE,
       FALSE,
       kGlyphCount,
       {9, 9},
       kBlack,
       false},
      {"no size keeps the strip's", L"<IMAGES></IMAGES>", glyphs, FALSE, TRUE, kGlyphCount, {9, 9}, kMapped, false},
      {"a size cuts the bitmap",
       L"<IMAGES><SIZE>18, 9</SIZE></IMAGES>",
       glyphs,
       FALSE,
       TRUE,
       kGlyphCount / 2,
       {18, 9},
       kMapped,
       false},
      {"0 x 0 is the whole bitmap",
       L"<IMAGES><SIZE>0, 0</SIZE></IMAGES>",
       glyphs,
       FALSE,
       TRUE,
       1,
       {342, 9},
       kMapped,
       false},
      {"map to 3D switched off",
       L"<IMAGES><MAPTO3D>FALSE</MAPTO3D></IMAGES>",
       glyphs,
       FALSE,
       TRUE,
       kGlyphCount,
       {9, 9},
       kBlack,
       false},
      {"no such image", L"<IMAGES></IMAGES>", L"NO_SUCH_IMAGE", FALSE, FALSE, 0, {9, 9}, kNoInk, false},
      {"alpha strip, left to right",
       L"<IMAGES><SIZE>0, 0</SIZE></IMAGES>",
       kAlphaImage,
       FALSE,
       TRUE,
       1,
       {4, 3},
       kNoInk,
       false},
      {"alpha strip, right to left",
       L"<IMAGES><SIZE>0, 0</SIZE></IMAGES>",
       kAlphaImage,
       TRUE,
       TRUE,
       1,
       {4, 3},
       kNoInk,
       true},
      {"colour-keyed strip, right to left",
       L"<IMAGES><SIZE>0, 0</SIZE><TRANSPARENT>255, 0, 255</TRANSPARENT></IMAGES>",
       kAlphaImage,
       TRUE,
       TRUE,
       1,
       {4, 3},
       kNoInk,
       false},
  };
  CDovoToolBarImages plain;
  ASSERT_TRUE(Tags::ParseToolBarImages(L"<SIZE>0, 0</SIZE>", plain, kAlphaImage));
  const std::vector<DWORD> unmirrored = PixelsOf(plain);
  ASSERT_EQ(unmirrored.size(), 12u);
  ButtonTextFor mappedInk(kMappedInk);
  for (const StripCase& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolBarImages strip;
    strip.SetImageSize(CSize(9, 9));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kGlyphStrip));
    ASSERT_EQ(strip.GetCount(), kGlyphCount);
    Tags tags(test.text);
    CDovoToolBarImages::EnableRTL(test.rightToLeft);
    const BOOL read = tags.ReadToolBarImages(L"IMAGES", strip, test.resource);
    CDovoToolBarImages::EnableRTL(FALSE);
    EXPECT_EQ(read, test.read);
    EXPECT_EQ(strip.GetCount(), test.count);
    EXPECT_EQ(strip.GetImageSize(), test.imageSize);
    if (test.resource == kAlphaImage) {
      EXPECT_EQ(PixelsOf(strip), test.mirrored ? Mirrored(unmirrored, 4) : unmirrored);
    } else if (test.ink != kNoInk) {
      const std::vector<DWORD> pixels = PixelsOf(strip);
      ASSERT_GT(pixels.size(), static_cast<size_t>(kInkPixel));
      EXPECT_EQ(pixels[kInkPixel] & 0xFFFFFF, test.ink);
    }
  }
}

// A colour key set by an earlier read does not survive into the next.
TEST(TagImageStripTest, AnEarlierColourKeyIsDropped) {
  CDovoToolBarImages strip;
  Tags tags(L"<A><TRANSPARENT>255, 0, 255</TRANSPARENT></A><B></B>");
  ASSERT_TRUE(tags.ReadToolBarImages(L"A", strip, MAKEINTRESOURCE(kGlyphStrip)));
  EXPECT_EQ(strip.GetTransparentColor(), RGB(255, 0, 255));
  ASSERT_TRUE(tags.ReadToolBarImages(L"B", strip, MAKEINTRESOURCE(kGlyphStrip)));
  EXPECT_EQ(strip.GetTransparentColor(), static_cast<COLORREF>(-1));
}

// The style readers start from the record's defaults: what the item leaves
// out is the default, not what the caller held.
TEST(TagImageStripTest, StyleRecordsFromTheirItems) {
  Tags tags(
      L"<TIP><BALLON>TRUE</BALLON><MAX_DESC_WIDTH>150</MAX_DESC_WIDTH><COLOR_FILL>1, 2, 3</COLOR_FILL>"
      L"<DRAW_SEPARATOR>TRUE</DRAW_SEPARATOR></TIP>"
      L"<BLOCK><COLOR_TEXT>4, 5, 6</COLOR_TEXT><GRADIENT_ANGLE>45</GRADIENT_ANGLE></BLOCK>"
      L"<GRID><EVEN_COLORS><COLOR_TEXT>7, 8, 9</COLOR_TEXT></EVEN_COLORS><COLOR_TEXT>10, 11, 12</COLOR_TEXT>"
      L"<OFFSET_COLORS><COLOR_FILL>13, 14, 15</COLOR_FILL></OFFSET_COLORS><COLOR_V_LINE>16, 17, 18</COLOR_V_LINE>"
      L"</GRID>");
  CDovoToolTipStyle tip;
  tip.m_bDrawIcon = FALSE;
  tip.m_clrText = RGB(99, 99, 99);
  ASSERT_TRUE(tags.ReadToolTipParams(L"TIP", tip));
  EXPECT_TRUE(tip.m_bBalloonTooltip);
  EXPECT_EQ(tip.m_nMaxDescrWidth, 150);
  EXPECT_EQ(tip.m_clrFill, RGB(1, 2, 3));
  EXPECT_TRUE(tip.m_bDrawSeparator);
  EXPECT_TRUE(tip.m_bDrawIcon) << "the default, not the caller's";
  EXPECT_EQ(tip.m_clrText, static_cast<COLORREF>(-1));

  CDovoGridColors::ColorData block;
  block.m_clrBorder = RGB(99, 99, 99);
  ASSERT_TRUE(tags.ReadColorData(L"BLOCK", block));
  EXPECT_EQ(block.m_clrText, RGB(4, 5, 6));
  EXPECT_EQ(block.m_nGradientAngle, 45);
  EXPECT_EQ(block.m_clrBorder, static_cast<COLORREF>(-1));

  CDovoGridColors grid;
  grid.m_clrHeader = RGB(99, 99, 99);
  ASSERT_TRUE(tags.ReadGridColors(L"GRID", grid));
  EXPECT_EQ(grid.m_EvenColors.m_clrText, RGB(7, 8, 9));
  EXPECT_EQ(grid.m_clrText, RGB(10, 11, 12)) << "a block's text colour is the block's";
  EXPECT_EQ(grid.m_LeftOffsetColors.m_clrBackground, RGB(13, 14, 15));
  EXPECT_EQ(grid.m_clrVertLine, RGB(16, 17, 18));
  EXPECT_EQ(grid.m_clrHeader, static_cast<COLORREF>(-1));

  const CDovoToolTipStyle untouched = tip;
  EXPECT_FALSE(tags.ReadToolTipParams(L"TIP", tip)) << "read once only";
  EXPECT_EQ(tip.m_nMaxDescrWidth, untouched.m_nMaxDescrWidth);
}

}  // namespace
