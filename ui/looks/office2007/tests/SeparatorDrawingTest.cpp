/*
 * Checks that separators are two adjacent one-pixel lines in the right place and colours, by
 * filling a canvas with a third colour, drawing, and reading pixels on and around the lines. One
 * test passes its own pens to DrawSeparator, and the other checks that DrawStandardSeparator picks
 * the style's two separator pens. Each draw runs inside ExpectDcKept, which is handed the device
 * context and the drawing as a lambda.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using SeparatorDrawingTest = RealStyleFixture;

// Differs from both pen colours, so a pixel that neither line touched can be recognised.
constexpr COLORREF kBlank = RGB(1, 2, 3);
constexpr COLORREF kFirst = RGB(200, 0, 0);
constexpr COLORREF kSecond = RGB(0, 200, 0);

// The glass flag is static and so outlives a test. The destructor sets it to FALSE rather than to
// its earlier value, so scopes must not be nested.
class GlassScope {
 public:
  explicit GlassScope(BOOL onGlass) { CDovoToolBarImages::SetDrawingOnGlass(onGlass); }
  ~GlassScope() { CDovoToolBarImages::SetDrawingOnGlass(FALSE); }
};

// Two lines across the middle of the rectangle, the second one pixel further
// down or right, with GDI pens or, on glass, drawn opaque pixel by pixel.
TEST_F(SeparatorDrawingTest, DrawsTwoLinesAcrossTheMiddleOfTheRectangle) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CPen first(PS_SOLID, 1, kFirst);
  CPen second(PS_SOLID, 1, kSecond);
  // The centre is (30, 15), and the pair straddles it: the first line lies one pixel before the
  // centre, the second on it.
  const CRect rect(10, 10, 50, 20);  // horizontal line at y 14, vertical at x 29
  for (BOOL onGlass : {FALSE, TRUE}) {
    for (BOOL horizontal : {TRUE, FALSE}) {
      SCOPED_TRACE(testing::Message() << "glass " << onGlass << " horizontal " << horizontal);
      wintest::MemoryCanvas canvas({60, 30});
      CDC& dc = *CDC::FromHandle(canvas.dc());
      dc.FillSolidRect(0, 0, 60, 30, kBlank);
      {
        GlassScope glass(onGlass);
        ExpectDcKept(dc, [&] { look->DrawSeparator(&dc, rect, first, second, horizontal); });
      }
      if (horizontal) {
        for (int x : {10, 30, 48}) {
          EXPECT_TRUE(wintest::pixelIs(canvas, x, 13, kBlank));
          EXPECT_TRUE(wintest::pixelIs(canvas, x, 14, kFirst));
          EXPECT_TRUE(wintest::pixelIs(canvas, x, 15, kSecond));
          EXPECT_TRUE(wintest::pixelIs(canvas, x, 16, kBlank));
        }
        EXPECT_TRUE(wintest::pixelIs(canvas, 9, 14, kBlank));
      } else {
        for (int y : {10, 15, 18}) {
          EXPECT_TRUE(wintest::pixelIs(canvas, 28, y, kBlank));
          EXPECT_TRUE(wintest::pixelIs(canvas, 29, y, kFirst));
          EXPECT_TRUE(wintest::pixelIs(canvas, 30, y, kSecond));
          EXPECT_TRUE(wintest::pixelIs(canvas, 31, y, kBlank));
        }
        EXPECT_TRUE(wintest::pixelIs(canvas, 29, 9, kBlank));
      }
    }
  }
}

// The rectangle is two columns wide, 4 and 5, so the lines fill it exactly. The expected colours
// are read from the look's pens, which keeps the test independent of any style's palette.
TEST_F(SeparatorDrawingTest, StandardSeparatorUsesTheSeparatorPensOfTheStyle) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    LOGPEN first = {};
    LOGPEN second = {};
    ASSERT_NE(look->m_penSeparator.GetLogPen(&first), 0);
    ASSERT_NE(look->m_penSeparator2.GetLogPen(&second), 0);
    wintest::MemoryCanvas canvas({30, 30});
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, 30, 30, kBlank);
    ExpectDcKept(dc, [&] { look->DrawStandardSeparator(&dc, CRect(4, 2, 6, 28), FALSE); });
    EXPECT_TRUE(wintest::pixelIs(canvas, 4, 15, first.lopnColor));
    EXPECT_TRUE(wintest::pixelIs(canvas, 5, 15, second.lopnColor));
  }
}

}  // namespace
