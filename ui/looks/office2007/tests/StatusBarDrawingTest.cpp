/*
 * Checks a look's status bar grip, pane borders and pane text colours against its own images and
 * colour members. The tests of the 2007 look draw both the expected and the actual picture through
 * DrawnPixels, with the same canvas and background, so a difference in place or content shows. The
 * base manager's grip is judged by counting background pixels instead. The text colours are
 * compared as returned values, with nothing drawn.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/bars/CDovoStatusBarPaneInfo.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using StatusBarDrawingTest = RealStyleFixture;

constexpr SIZE kCanvas = {40, 40};
// A pixel still of this colour counts as untouched.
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
    // A grip as wide as the box would look the same aligned left or right, so the comparison would
    // prove nothing about the corner.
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
  // 40 x 40 less 20 x 20 leaves 1200 pixels around the box, and they must still be blank after the
  // drawing.
  const int outside = kCanvas.cx * kCanvas.cy - box.Width() * box.Height();
  EXPECT_EQ(canvas.countPixels(kBlank, CRect(0, 0, kCanvas.cx, kCanvas.cy)) - canvas.countPixels(kBlank, box), outside);
}

// The pane border image, one pixel right of the pane, right-aligned and
// stretched down it; none around stretching panes of a bar that asks for that.
TEST_F(StatusBarDrawingTest, PaneBorderIsTheStylePaneImage) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_GT(look->m_imgStatusBarPaneBorder.GetCount(), 0);
  CDovoStatusBar bar;
  CDovoStatusBar borderless;
  borderless.m_bStretchPanesBorderless = TRUE;
  // The expected border is drawn straight from the image into (6, 5, 36, 35), the box moved one
  // pixel right.
  const auto border = DrawnPixels(
      kCanvas, kBlank, [&](CDC& dc) { look->m_imgStatusBarPaneBorder.DrawEx(&dc, kBox + CPoint(1, 0), 0, 2, 3); });
  const auto blank = DrawnPixels(kCanvas, kBlank, [](CDC&) {});
  const struct {
    const char* name;
    CDovoStatusBar* bar;
    UINT style;
    bool drawn;
  } cases[] = {
      {"plain pane", &bar, 0, true},
      {"stretching pane", &bar, SBPS_STRETCH, true},
      {"plain pane of a borderless bar", &borderless, 0, true},
      {"stretching pane of a borderless bar", &borderless, SBPS_STRETCH, false},
      {"no bar", nullptr, SBPS_STRETCH, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(DrawnPixels(kCanvas, kBlank,
                          [&](CDC& dc) { look->OnDrawStatusBarPaneBorder(&dc, test.bar, kBox, 1, test.style); }),
              test.drawn ? border : blank);
  }
}

TEST_F(StatusBarDrawingTest, PaneTextColourComesFromThePaneOrTheStyle) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Different values in the two members show which of them an answer came from.
  look->m_clrStatusBarText = RGB(10, 20, 30);
  look->m_clrStatusBarTextDisabled = RGB(40, 50, 60);
  const COLORREF kOwn = RGB(70, 80, 90);
  // A pane with this value in clrText has no colour of its own and takes the text colour of the
  // style or the system.
  const COLORREF kNone = static_cast<COLORREF>(-1);
  // The disabled state outranks the pane's own colour: RGB(70, 80, 90) with SBPS_DISABLED gives
  // RGB(40, 50, 60) in a loaded look.
  const struct {
    BOOL loaded;
    UINT style;
    COLORREF own;
    COLORREF expected;
  } cases[] = {
      {TRUE, 0, kNone, RGB(10, 20, 30)},
      {TRUE, 0, kOwn, kOwn},
      {TRUE, SBPS_DISABLED, kOwn, RGB(40, 50, 60)},
      {FALSE, 0, kNone, dovoGlobalData.m_colorBtnText},
      {FALSE, 0, kOwn, kOwn},
      {FALSE, SBPS_DISABLED, kOwn, dovoGlobalData.m_colorGrayText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "loaded " << test.loaded << " style " << std::hex << test.style);
    // Setting the flag by hand switches between the style's colours and those of dovoGlobalData
    // without loading a style again.
    look->m_bLoaded = test.loaded;
    CDovoStatusBarPaneInfo pane;
    pane.nStyle = test.style;
    pane.clrText = test.own;
    EXPECT_EQ(look->GetStatusBarPaneTextColor(nullptr, &pane), test.expected);
  }
}

}  // namespace
