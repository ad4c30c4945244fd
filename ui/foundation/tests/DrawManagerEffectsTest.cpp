/*
 * Checks the drawing effects pixel by pixel: highlighting, greying, gradients, mirroring, shadows
 * and the making of 24 and 32 bit bitmaps. Each drawing test fills a memory canvas with a known
 * colour, runs an effect through a CDovoDrawManager on its device context and reads the pixels
 * back. Expected values are worked out from the effect's arithmetic or taken from a second canvas
 * drawn another way. Glass drawing, reading direction and layered window support are shared
 * settings, so a test that changes one puts it back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

using wintest::MemoryCanvas;
using wintest::pixelIs;

// All bits set. RGB leaves the top byte zero, so no real colour can be equal to this value, not
// even white.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

MemoryCanvas FilledCanvas(SIZE size, COLORREF colour) {
  MemoryCanvas canvas(size);
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, size.cx, size.cy, colour);
  return canvas;
}

// The right and bottom edges are excluded, as usual for a RECT. It stops at the first difference
// and reports the place itself, because the caller only sees true or false.
bool SamePixels(const MemoryCanvas& a, const MemoryCanvas& b, const RECT& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ADD_FAILURE() << "first difference at " << x << ", " << y << ": " << wintest::describeColour(a.pixel(x, y))
                      << " and " << wintest::describeColour(b.pixel(x, y));
        return false;
      }
    }
  }
  return true;
}

TEST(DrawManagerHighlightTest, Cases) {
  const COLORREF base = RGB(100, 150, 200);
  // Read at run time because the highlight colour depends on the system's settings. The case with
  // percentage -1 computes its expected colour from it.
  const COLORREF h = dovoGlobalData.m_colorBtnHighlight;
  // A percentage of 50 without a blend colour halves each channel, while with one it goes halfway
  // towards that colour. At -1 the result is two parts base and one part highlight, hence the
  // doubled 200, 300 and 400 over 3. At 120 with a blend colour the call returns FALSE and changes
  // nothing. The tolerance is an exclusive bound: the channels differ by 2, 2 and 3, so 4 matches
  // the transparent colour and 3 does not.
  const struct {
    int percentage;
    COLORREF transparent;
    int tolerance;
    COLORREF blend;
    BOOL result;
    COLORREF expected;
  } cases[] = {
      {100, kNone, 0, kNone, TRUE, base},
      {50, kNone, 0, kNone, TRUE, RGB(50, 75, 100)},
      {120, kNone, 0, RGB(0, 0, 0), FALSE, base},
      // MulDiv rounds the halves away from zero: 77.5, 52.5 and 27.5.
      {50, kNone, 0, RGB(255, 255, 255), TRUE, RGB(178, 203, 228)},
      {-1, kNone, 0, kNone, TRUE, RGB((200 + GetRValue(h)) / 3, (300 + GetGValue(h)) / 3, (400 + GetBValue(h)) / 3)},
      {50, base, 0, kNone, TRUE, base},
      {50, RGB(102, 148, 203), 4, kNone, TRUE, base},
      {50, RGB(102, 148, 203), 3, kNone, TRUE, RGB(50, 75, 100)},
      {50, RGB(102, 148, 203), 0, kNone, TRUE, RGB(50, 75, 100)},
  };
  for (const auto& c : cases) {
    // A new canvas for each case, since the effect works on the colours it finds and a second run
    // would start from changed pixels.
    MemoryCanvas canvas = FilledCanvas({8, 8}, base);
    CDovoDrawManager dm(*CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(dm.HighlightRect(CRect(2, 2, 6, 6), c.percentage, c.transparent, c.tolerance, c.blend), c.result)
        << c.percentage << " tolerance " << c.tolerance;
    EXPECT_TRUE(pixelIs(canvas, 3, 3, c.expected)) << c.percentage << " tolerance " << c.tolerance;
    EXPECT_TRUE(pixelIs(canvas, 1, 3, base)) << "outside the rectangle";
  }
}

TEST(DrawManagerGrayTest, GreysOrHalfwayToTheDisabledColour) {
  MemoryCanvas canvas = FilledCanvas({8, 4}, RGB(255, 0, 0));
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The two columns at the right get the transparent colour, so the second call below covers both
  // pixels that must change and pixels that must stay.
  dc->FillSolidRect(6, 0, 2, 4, RGB(0, 255, 0));
  CDovoDrawManager dm(*dc);
  ASSERT_TRUE(dm.GrayRect(CRect(0, 0, 4, 4), 100, RGB(0, 255, 0)));
  // With -1 and a disabled colour, each channel of the grey goes halfway to that colour. From 127
  // towards white that is 127 + 128 / 2 = 191.
  ASSERT_TRUE(dm.GrayRect(CRect(4, 0, 8, 4), -1, RGB(0, 255, 0), RGB(255, 255, 255)));
  const COLORREF gray = canvas.pixel(0, 0);
  EXPECT_EQ(GetRValue(gray), GetGValue(gray));
  EXPECT_EQ(GetGValue(gray), GetBValue(gray));
  EXPECT_NEAR(GetRValue(gray), 127, 1) << "red has lightness 0.5";
  const int halfway = GetRValue(gray) + (255 - GetRValue(gray)) / 2;
  EXPECT_TRUE(pixelIs(canvas, 4, 0, RGB(halfway, halfway, halfway)));
  EXPECT_TRUE(pixelIs(canvas, 7, 0, RGB(0, 255, 0))) << "the transparent colour stays";
}

TEST(DrawManagerGradientTest, SixtyFourStepsFromStartToFinish) {
  MemoryCanvas canvas = FilledCanvas({64, 64}, RGB(1, 2, 3));
  CDovoDrawManager dm(*CDC::FromHandle(canvas.dc()));
  const COLORREF start = RGB(200, 0, 64);
  const COLORREF finish = RGB(0, 128, 255);
  dm.FillGradient(CRect(0, 0, 64, 64), start, finish, FALSE);
  EXPECT_TRUE(pixelIs(canvas, 0, 5, start));
  // Column 63 is the last of 64 steps and does not quite reach the finish colour: red is 200 / 64
  // = 3, green 128 * 63 / 64 = 126 and blue (64 + 255 * 63) / 64 = 252, all rounded down.
  EXPECT_TRUE(pixelIs(canvas, 63, 5, RGB(200 * 1 / 64, 128 * 63 / 64, (64 + 255 * 63) / 64)));
  EXPECT_TRUE(pixelIs(canvas, 32, 5, RGB(100, 64, (64 * 32 + 255 * 32) / 64)));
  dm.FillGradient(CRect(0, 0, 64, 64), start, finish, TRUE);
  EXPECT_TRUE(pixelIs(canvas, 5, 63, start)) << "the start colour is at the bottom";
}

TEST(DrawManagerGradientTest, FlatBandsThatLeaveNoRoomDrawNoGradient) {
  MemoryCanvas canvas = FilledCanvas({100, 4}, RGB(1, 2, 3));
  CDovoDrawManager dm(*CDC::FromHandle(canvas.dc()));
  // The first flat band takes 60 of the 100 columns. The second takes 50 percent of the other 40,
  // which is 20, and the last 20 columns keep the background. Over 4 rows that makes 240, 80 and
  // 80 pixels.
  dm.FillGradient(CRect(0, 0, 100, 4), RGB(255, 0, 0), RGB(0, 0, 255), FALSE, 60, 50);
  EXPECT_EQ(canvas.countPixels(RGB(255, 0, 0), RECT{0, 0, 100, 4}), 60 * 4);
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 255), RECT{0, 0, 100, 4}), 20 * 4) << "half of the 40 that remain";
  EXPECT_EQ(canvas.countPixels(RGB(1, 2, 3), RECT{0, 0, 100, 4}), 20 * 4);
}

TEST(DrawManagerGradientTest, OnGlassTheSameColoursComeOpaque) {
  MemoryCanvas plain = FilledCanvas({40, 30}, 0);
  MemoryCanvas glass = FilledCanvas({40, 30}, 0);
  CDovoDrawManager(*CDC::FromHandle(plain.dc())).FillGradient(CRect(5, 5, 35, 25), RGB(9, 99, 199), RGB(250, 5, 5));
  CDovoToolBarImages::SetDrawingOnGlass(TRUE);
  // The corners are given in reverse on purpose: the result must equal the one from the ordered
  // rectangle. The glass setting is static, so it is switched off right after the call.
  CDovoDrawManager(*CDC::FromHandle(glass.dc())).FillGradient(CRect(35, 25, 5, 5), RGB(9, 99, 199), RGB(250, 5, 5));
  CDovoToolBarImages::SetDrawingOnGlass(FALSE);
  EXPECT_TRUE(SamePixels(plain, glass, RECT{0, 0, 40, 30}));
  // The top byte of each 32 bit word is the alpha, and the index is row times the width of 40 plus
  // column. Row 10, column 10 lies inside the filled rectangle, while row 2, column 2 lies outside
  // and keeps its alpha of 0.
  EXPECT_EQ(glass.bits()[10 * 40 + 10] >> 24, 0xFFu) << "alpha that glass keeps";
  EXPECT_EQ(glass.bits()[2 * 40 + 2] >> 24, 0u) << "outside the rectangle";
}

// Angle 0 runs from left to right and 90 from bottom to top. 180 and 270 are the same two with the
// colours exchanged. At 45 there is no straight gradient to compare with, so only full coverage
// and different opposite corners are checked.
TEST(DrawManagerGradientTest, RightAnglesAreSwappedStraightGradients) {
  const COLORREF start = RGB(250, 10, 40);
  const COLORREF finish = RGB(5, 90, 220);
  const struct {
    int angle;
    COLORREF first;
    COLORREF second;
    BOOL horizontal;
  } cases[] = {
      {0, start, finish, FALSE}, {90, start, finish, TRUE}, {180, finish, start, FALSE}, {270, finish, start, TRUE}};
  for (const auto& c : cases) {
    MemoryCanvas angled = FilledCanvas({40, 30}, 0);
    MemoryCanvas straight = FilledCanvas({40, 30}, 0);
    CDovoDrawManager(*CDC::FromHandle(angled.dc())).FillGradientAngle(CRect(0, 0, 40, 30), start, finish, c.angle);
    CDovoDrawManager(*CDC::FromHandle(straight.dc()))
        .FillGradient(CRect(0, 0, 40, 30), c.first, c.second, c.horizontal);
    EXPECT_TRUE(SamePixels(angled, straight, RECT{0, 0, 40, 30})) << c.angle;
  }
  MemoryCanvas diagonal = FilledCanvas({40, 30}, RGB(1, 2, 3));
  CDovoDrawManager(*CDC::FromHandle(diagonal.dc())).FillGradientAngle(CRect(0, 0, 40, 30), start, finish, 45);
  EXPECT_EQ(diagonal.countPixels(RGB(1, 2, 3), RECT{0, 0, 40, 30}), 0) << "every pixel is covered";
  EXPECT_NE(diagonal.pixel(0, 0), diagonal.pixel(39, 29));
}

TEST(DrawManagerMirrorTest, RowsAndColumnsTurnAround) {
  const COLORREF a = RGB(255, 0, 0), b = RGB(0, 255, 0), c = RGB(0, 0, 255), d = RGB(255, 255, 0);
  MemoryCanvas canvas = FilledCanvas({4, 4}, 0);
  CDC* dc = CDC::FromHandle(canvas.dc());
  const COLORREF row[] = {a, b, c, d};
  for (int x = 0; x < 4; ++x) dc->SetPixelV(x, 0, row[x]);
  CDovoDrawManager dm(*dc);
  dm.MirrorRect(CRect(0, 0, 4, 1));
  for (int x = 0; x < 4; ++x) EXPECT_TRUE(pixelIs(canvas, x, 0, row[3 - x])) << x;
  // The first mirroring left d, c, b, a in the top row, so column 0 holds d at the top and black
  // below. Turning the column over moves d to row 3.
  dm.MirrorRect(CRect(0, 0, 1, 4), FALSE);
  EXPECT_TRUE(pixelIs(canvas, 0, 3, d));
  EXPECT_TRUE(pixelIs(canvas, 0, 0, 0));
  // Columns 2 to 5 reach past the 4 wide canvas. Mirroring only the part that fits would swap
  // columns 2 and 3, so b still being in column 2 shows that nothing was drawn.
  dm.MirrorRect(CRect(2, 0, 6, 4));
  EXPECT_TRUE(pixelIs(canvas, 1, 0, c)) << "a rectangle reaching outside the clip box is left alone";
  EXPECT_TRUE(pixelIs(canvas, 2, 0, b));
}

// With layered windows the shadow is cut from the soft spot; without them
// it is shaded pixel by pixel.
class DrawManagerShadowTest : public ::testing::TestWithParam<BOOL> {
 protected:
  void SetUp() override {
    // The setting lives in the global data shared by all tests. It is saved before the parameter
    // replaces it and restored in TearDown, which runs even when an assertion has ended the test
    // early.
    m_saved = dovoGlobalData.m_layeredWindowsSupported;
    dovoGlobalData.m_layeredWindowsSupported = GetParam();
  }
  void TearDown() override { dovoGlobalData.m_layeredWindowsSupported = m_saved; }
  BOOL m_saved = FALSE;
};

TEST_P(DrawManagerShadowTest, RepaintFromTheSavedStripsGivesTheSamePixels) {
  const CRect rect(10, 10, 40, 30);
  MemoryCanvas first = FilledCanvas({60, 50}, RGB(240, 240, 240));
  CBitmap bottom, side;
  // Both bitmaps are empty on this first call and are filled with the shadow's bottom and side
  // strips. Later calls given the same bitmaps paint from them.
  CDovoDrawManager(*CDC::FromHandle(first.dc())).DrawShadow(rect, 4, 100, 50, &bottom, &side);
  ASSERT_NE(bottom.GetSafeHandle(), nullptr);
  ASSERT_NE(side.GetSafeHandle(), nullptr);
  EXPECT_NE(first.pixel(rect.right + 1, rect.top + 10), RGB(240, 240, 240)) << "a shadow at the right";
  EXPECT_NE(first.pixel(rect.left + 10, rect.bottom + 1), RGB(240, 240, 240)) << "a shadow below";
  EXPECT_TRUE(pixelIs(first, rect.left - 1, rect.top + 10, RGB(240, 240, 240)));

  // The window repaints its own rectangle; the shadow outside it comes back
  // from the saved strips, however often it is drawn.
  MemoryCanvas again = FilledCanvas({60, 50}, RGB(240, 240, 240));
  CDovoDrawManager(*CDC::FromHandle(again.dc())).DrawShadow(rect, 4, 100, 50, &bottom, &side);
  // Drawn a second time on purpose: if the shadow were shaded again over its own result it would
  // grow darker and no longer match the first canvas.
  CDovoDrawManager(*CDC::FromHandle(again.dc())).DrawShadow(rect, 4, 100, 50, &bottom, &side);
  EXPECT_TRUE(SamePixels(first, again, RECT{rect.right, rect.top, rect.right + 4, rect.bottom + 4}));
  EXPECT_TRUE(SamePixels(first, again, RECT{rect.left, rect.bottom, rect.right + 4, rect.bottom + 4}));

  MemoryCanvas untouched = FilledCanvas({60, 50}, RGB(240, 240, 240));
  // A depth of 0 counts as success and leaves all 3000 pixels as they were.
  EXPECT_TRUE(CDovoDrawManager(*CDC::FromHandle(untouched.dc())).DrawShadow(rect, 0));
  EXPECT_EQ(untouched.countPixels(RGB(240, 240, 240), RECT{0, 0, 60, 50}), 60 * 50);
}

TEST_P(DrawManagerShadowTest, TheShadowFallsOnTheSideAskedForWhicheverWayTheApplicationReads) {
  const CRect rect(10, 10, 40, 30);
  const COLORREF back = RGB(240, 240, 240);
  // The reading direction is a static setting as well. It is remembered here and put back after
  // the loops, so later tests see the direction they started with.
  const BOOL savedRTL = CDovoToolBarImages::IsRTL();
  for (const BOOL rightToLeft : {FALSE, TRUE}) {
    for (const BOOL rightSide : {TRUE, FALSE}) {
      SCOPED_TRACE(::testing::Message() << "right to left " << rightToLeft << ", right side " << rightSide);
      CDovoToolBarImages::EnableRTL(rightToLeft);
      MemoryCanvas canvas = FilledCanvas({60, 50}, back);
      CDovoDrawManager(*CDC::FromHandle(canvas.dc()))
          .DrawShadow(rect, 4, 100, 50, nullptr, nullptr, static_cast<COLORREF>(-1), rightSide);
      const RECT rightStrip = {rect.right, rect.top + 6, rect.right + 4, rect.bottom};
      const RECT leftStrip = {rect.left - 4, rect.top + 6, rect.left, rect.bottom};
      // The strips begin 6 rows below the rectangle's top, leaving out the rows near the upper
      // corner. Each is 4 by 14, or 56 pixels, so fewer background pixels than that means a shadow
      // was drawn on that side.
      const LONG strip = 4 * (rect.Height() - 6);
      EXPECT_EQ(canvas.countPixels(back, rightStrip) < strip, rightSide != FALSE);
      EXPECT_EQ(canvas.countPixels(back, leftStrip) < strip, rightSide == FALSE);
      EXPECT_NE(canvas.pixel(rect.CenterPoint().x, rect.bottom + 1), back) << "a shadow below";
    }
  }
  CDovoToolBarImages::EnableRTL(savedRTL);
}

INSTANTIATE_TEST_SUITE_P(BothWays, DrawManagerShadowTest, ::testing::Values(TRUE, FALSE));

TEST(DrawManagerBitmapTest, Bitmap32OrientationAndRefusals) {
  void* bits = nullptr;
  // The negative height asks for a bitmap stored from the top down, so the first word in memory is
  // the top left pixel.
  HBITMAP topDown = CDovoDrawManager::CreateBitmap32(CSize(5, -10), &bits);
  ASSERT_NE(topDown, nullptr);
  EXPECT_NE(bits, nullptr);
  // The top row on screen is the first row in memory.
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, topDown);
  ::SetPixelV(dc, 0, 0, RGB(1, 2, 3));
  ::GdiFlush();
  // In memory the order is blue, green, red, alpha, so RGB(1, 2, 3) reads as 0x010203 in one word.
  // The alpha byte is masked out, as only the colour matters here. The flush before this line
  // makes GDI finish its batched drawing before memory is read directly.
  EXPECT_EQ(static_cast<DWORD*>(bits)[0] & 0xFFFFFF, 0x010203u);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::DeleteObject(topDown);
  bits = nullptr;
  // A size of zero in either direction gives no bitmap, and the bits pointer, cleared just before,
  // stays null.
  EXPECT_EQ(CDovoDrawManager::CreateBitmap32(CSize(0, 10), &bits), nullptr);
  EXPECT_EQ(bits, nullptr);
  EXPECT_EQ(CDovoDrawManager::CreateBitmap24(CSize(4, 0), nullptr), nullptr);
}

TEST(DrawManagerBitmapTest, CopiesTo32BitsWithAlphaFromTheTransparentColour) {
  void* bits = nullptr;
  HBITMAP source = CDovoDrawManager::CreateBitmap24(CSize(2, 1), &bits);
  ASSERT_NE(source, nullptr);
  BYTE* pixels = static_cast<BYTE*>(bits);
  const BYTE row[] = {0xFF, 0x00, 0xFF, 0x10, 0x20, 0x30};  // magenta, then RGB(0x30, 0x20, 0x10)
  std::copy(row, row + 6, pixels);
  HBITMAP copy = CDovoDrawManager::CreateBitmap32FromBitmap(source, RGB(255, 0, 255));
  ASSERT_NE(copy, nullptr);
  DIBSECTION section = {};
  ::GetObject(copy, sizeof(section), &section);
  // Points straight into the copy's pixels, so the two calls below show up through the same
  // pointer. It is valid only until the copy is deleted.
  const DWORD* words = static_cast<const DWORD*>(section.dsBm.bmBits);
  EXPECT_EQ(words[0], 0u);
  // Bytes 0x10, 0x20, 0x30 are blue, green and red, and a pixel that does not have the transparent
  // colour gets full alpha in front. The magenta pixel before it becomes 0 altogether, colour
  // included.
  EXPECT_EQ(words[1], 0xFF302010u);
  CDovoDrawManager::SetAlphaChannel(CRect(1, 0, 2, 1), copy, 0x40);
  EXPECT_EQ(words[1], 0x40302010u);
  // The pixel has alpha 0x40 by now and still matches, so the comparison looks at the colour
  // alone.
  CDovoDrawManager::MakeColorTransparent(CRect(0, 0, 2, 1), copy, RGB(0x30, 0x20, 0x10));
  EXPECT_EQ(words[1], 0u);
  ::DeleteObject(copy);
  ::DeleteObject(source);
}

}  // namespace
