#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

constexpr COLORREF kBlank = RGB(1, 2, 3);
constexpr COLORREF kFill = RGB(200, 100, 50);

// On glass the fill must come out opaque; a plain GDI fill leaves the alpha
// byte of a 32-bit surface at zero, which glass shows as a hole.
TEST(HighlightFillTest, FillsWithTheBrushAndKeepsGlassOpaque) {
  CDovoVisualManagerXP look(TRUE);
  CBrush brush(kFill);
  const CRect rect(4, 4, 16, 12);
  for (const BOOL onGlass : {FALSE, TRUE}) {
    wintest::MemoryCanvas canvas(SIZE{20, 16});
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, 20, 16, kBlank);
    dc.SetBkColor(kBlank);
    CDovoToolBarImages::SetDrawingOnGlass(onGlass);
    look.OnFillHighlightedArea(&dc, rect, &brush, nullptr);
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    EXPECT_EQ(dc.GetBkColor(), kBlank);
    EXPECT_EQ(canvas.countPixels(kFill, rect), rect.Width() * rect.Height()) << onGlass;
    EXPECT_EQ(canvas.pixel(3, 4), kBlank) << onGlass;
    EXPECT_EQ(canvas.bits()[4 * 20 + 4] >> 24, onGlass ? 0xFFu : 0u) << onGlass;
  }
  wintest::MemoryCanvas canvas(SIZE{20, 16});
  CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, 20, 16, kBlank);
  look.OnFillHighlightedArea(CDC::FromHandle(canvas.dc()), rect, nullptr, nullptr);
  EXPECT_EQ(canvas.countPixels(kBlank, CRect(0, 0, 20, 16)), 20 * 16);
}

}  // namespace
