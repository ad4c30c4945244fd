#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using StatusBarDrawingTest = RealStyleFixture;

constexpr SIZE kCanvas = {40, 40};
constexpr COLORREF kBlank = RGB(1, 2, 3);
const CRect kBox(5, 5, 35, 35);

TEST_F(StatusBarDrawingTest, SizeBoxIsTheStyleGripInTheBottomRightCorner) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    CDovoToolBarImages& grip = look->m_imgStatusBarSizeBox;
    ASSERT_GT(grip.GetCount(), 0);
    const CSize size = grip.GetImageSize();
    ASSERT_LT(size.cx, kBox.Width());
    const auto expected = DrawnPixels(kCanvas, kBlank, [&](CDC& dc) {
      grip.DrawEx(&dc, CRect(kBox.right - size.cx, kBox.bottom - size.cy, kBox.right, kBox.bottom), 0);
    });
    EXPECT_EQ(DrawnPixels(kCanvas, kBlank, [&](CDC& dc) { look->OnDrawStatusBarSizeBox(&dc, nullptr, kBox); }),
              expected);
  }
}

// The classic grip: the symbol font's grip letter, kept inside the box.
TEST(ClassicStatusBarTest, SizeBoxGripIsDrawnInsideTheBox) {
  CDovoVisualManager look(TRUE);
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBlank);
  const CRect box(10, 10, 30, 30);
  ExpectDcKept(dc, [&] { look.OnDrawStatusBarSizeBox(&dc, nullptr, box); });
  // Font smoothing blends the letter's edges, so only its place is checked.
  EXPECT_LT(canvas.countPixels(kBlank, box), box.Width() * box.Height());
  const int outside = kCanvas.cx * kCanvas.cy - box.Width() * box.Height();
  EXPECT_EQ(canvas.countPixels(kBlank, CRect(0, 0, kCanvas.cx, kCanvas.cy)) - canvas.countPixels(kBlank, box), outside);
}

}  // namespace
