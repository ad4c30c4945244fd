/*
 * Draws ribbon slider thumbs, zoom buttons and channels on small memory canvases and checks the
 * skin or pen colour that shows. CentreAfter serves the skinned parts: it runs one drawing on a
 * new canvas and decodes the pixel at the centre of kPart. The channel is drawn with pens rather
 * than a skin, so its test first gives the look's pens known colours through RemakePens and then
 * compares plain pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/RibbonStateElement.h"
#include "ui/ribbon/CDovoRibbonSlider.h"

namespace {

constexpr SIZE kCanvas = {60, 60};
constexpr COLORREF kPaper = RGB(1, 2, 3);
const CRect kPart(10, 10, 50, 50);
// Two distinct pen colours, so the first and second line of a separator can be told apart.
constexpr COLORREF kFirst = RGB(200, 10, 10);
constexpr COLORREF kSecond = RGB(10, 200, 10);

class RibbonSliderDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    look_ = oracle_.MakeCurrent();
    ASSERT_NE(look_, nullptr);
  }

  // What a drawing left at the centre of kPart.
  template <typename Draw>
  FrameOracle::Part CentreAfter(Draw draw) {
    // Each call has its own canvas, so drawings in a loop cannot cover for one another.
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    ExpectDcKept(dc, [&] { draw(dc); });
    const CPoint centre = kPart.CenterPoint();
    return oracle_.Decode(canvas.pixel(centre.x, centre.y));
  }

  // Changes the look itself, so it must run after SetUp and before the channel is drawn.
  void RemakePens() {
    CDovoVisualManager2007::RemakePen(look_->m_penToolBarBottomLineLight, kFirst);
    CDovoVisualManager2007::RemakePen(look_->m_penSeparator2, kSecond);
  }

  FrameOracle oracle_;
  CDovoVisualManager2007* look_ = nullptr;
};

TEST_F(RibbonSliderDrawingTest, ThumbSkinFollowsTheTicksAndTheDirection) {
  using S = CDovoRibbonSlider;
  // Ticks on both sides win when both tick bits are set. On the toolbar a vertical slider is
  // treated as lying flat, so its left ticks turn into top ticks: THUMB_L becomes THUMB_T.
  const struct {
    const char* name;
    DWORD style;
    BOOL onToolbar;
    const char* image;
  } cases[] = {
      {"horizontal", 0, FALSE, "RB_SLIDER_THUMB"},
      {"horizontal, ticks on both sides", S::kTicksBothSides, FALSE, "RB_SLIDER_THUMB_H"},
      {"horizontal, ticks on top", S::kTicksTopLeft, FALSE, "RB_SLIDER_THUMB_T"},
      {"both ticks bits", S::kTicksBothSides | S::kTicksTopLeft, FALSE, "RB_SLIDER_THUMB_H"},
      {"vertical", S::kVertical, FALSE, "RB_SLIDER_THUMB_R"},
      {"vertical, ticks on both sides", S::kVertical | S::kTicksBothSides, FALSE, "RB_SLIDER_THUMB_V"},
      {"vertical, ticks on the left", S::kVertical | S::kTicksTopLeft, FALSE, "RB_SLIDER_THUMB_L"},
      {"vertical on the quick-access toolbar", S::kVertical, TRUE, "RB_SLIDER_THUMB"},
      {"vertical, ticks on the left, on the toolbar", S::kVertical | S::kTicksTopLeft, TRUE, "RB_SLIDER_THUMB_T"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    RibbonElementState state;
    state.onQuickAccessToolbar = test.onToolbar;
    RibbonStateElement<CDovoRibbonSlider> slider(kPart, state, 0u, 100, test.style);
    // No state is set, so the frame stays 0 and just the image varies with the style.
    EXPECT_EQ(CentreAfter([&](CDC& dc) { look_->OnDrawRibbonSliderThumb(&dc, &slider, kPart, FALSE, FALSE, FALSE); }),
              (FrameOracle::Part{test.image, 0, 4}));
  }
}

// The three states passed to the drawing, then the frame expected of the thumb and of the zoom
// buttons.
struct StateCase {
  BOOL hot, pressed, disabled;
  int thumb;
  int zoom;
};

// A zoom button shows pressed only while hot; disabled wins over every other state.
TEST_F(RibbonSliderDrawingTest, ThumbAndZoomButtonFramesFollowTheState) {
  // The fourth case is where the two differ: pressed without hot gives the thumb frame 2 but the
  // zoom button frame 0.
  const StateCase cases[] = {
      {FALSE, FALSE, FALSE, 0, 0}, {TRUE, FALSE, FALSE, 1, 1}, {TRUE, TRUE, FALSE, 2, 2},
      {FALSE, TRUE, FALSE, 2, 0},  {TRUE, TRUE, TRUE, 3, 3},   {FALSE, FALSE, TRUE, 3, 3},
  };
  // Built without a style, so its thumb uses the plain horizontal image.
  CDovoRibbonSlider slider;
  for (const StateCase& test : cases) {
    SCOPED_TRACE(testing::Message() << "hot " << test.hot << " pressed " << test.pressed << " disabled "
                                    << test.disabled);
    EXPECT_EQ(CentreAfter([&](CDC& dc) {
                look_->OnDrawRibbonSliderThumb(&dc, &slider, kPart, test.hot, test.pressed, test.disabled);
              }),
              (FrameOracle::Part{"RB_SLIDER_THUMB", test.thumb, 4}));
    for (const BOOL zoomOut : {FALSE, TRUE}) {
      EXPECT_EQ(CentreAfter([&](CDC& dc) {
                  look_->OnDrawRibbonSliderZoomButton(&dc, &slider, kPart, zoomOut, test.hot, test.pressed,
                                                      test.disabled);
                }),
                (FrameOracle::Part{zoomOut ? "RB_SLIDER_BTN_MINUS" : "RB_SLIDER_BTN_PLUS", test.zoom, 4}));
    }
  }
}

// The channel is a two-line separator along the slider with a short mark across its middle.
TEST_F(RibbonSliderDrawingTest, ChannelRunsAlongTheSliderWithACentreMark) {
  // The pixel checks below rely on these colours, so the pens are remade before any channel is
  // drawn.
  RemakePens();
  // 40 by 4 pixels with its centre at (30, 30), so each two-pixel line pair covers coordinates 29
  // and 30.
  const CRect channel(10, 28, 50, 32);
  // The same flat rectangle serves all three sliders, so a change of direction can come from the
  // style and toolbar state alone.
  const auto draw = [&](DWORD style, BOOL onToolbar) {
    RibbonElementState state;
    state.onQuickAccessToolbar = onToolbar;
    RibbonStateElement<CDovoRibbonSlider> slider(channel, state, 0u, 100, style);
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    ExpectDcKept(dc, [&] { look_->OnDrawRibbonSliderChannel(&dc, &slider, channel); });
    return canvas;
  };
  const wintest::MemoryCanvas flat = draw(0, FALSE);
  // The lines lie at the channel's middle, y 29 and 30, from its left to its right.
  EXPECT_EQ(flat.pixel(12, 29), kFirst);
  EXPECT_EQ(flat.pixel(12, 30), kSecond);
  // Near the right end, so the line must run along the channel and not stop at the mark.
  EXPECT_EQ(flat.pixel(48, 30), kSecond);
  EXPECT_EQ(flat.pixel(12, 28), kPaper);
  // The mark: two columns at the centre, x 29 and 30, from 2 above the channel to 2 below.
  EXPECT_EQ(flat.pixel(29, 27), kFirst);
  EXPECT_EQ(flat.pixel(30, 27), kSecond);
  EXPECT_EQ(flat.pixel(29, 26), kFirst);
  // One column past the mark and above the lines: the mark is just two pixels wide.
  EXPECT_EQ(flat.pixel(31, 27), kPaper);
  // A vertical slider on the quick-access toolbar draws the same.
  const wintest::MemoryCanvas onToolbar = draw(CDovoRibbonSlider::kVertical, TRUE);
  const wintest::MemoryCanvas vertical = draw(CDovoRibbonSlider::kVertical, FALSE);
  // Samples the line, the mark and its top, the paper above the line and the paper left of the
  // channel.
  for (const POINT at : {POINT{12, 29}, POINT{30, 27}, POINT{29, 26}, POINT{12, 28}, POINT{8, 29}}) {
    EXPECT_EQ(onToolbar.pixel(at.x, at.y), flat.pixel(at.x, at.y)) << at.x << "," << at.y;
  }
  // Standing, the mark lies across and reaches 2 pixels past the channel's sides.
  EXPECT_EQ(vertical.pixel(29, 26), kPaper);
  // The mark now runs from x 8 to 52, 2 pixels beyond the channel's 10 to 50, while the flat
  // slider leaves x 8 as paper.
  EXPECT_EQ(vertical.pixel(8, 29), kFirst);
  EXPECT_EQ(flat.pixel(8, 29), kPaper);
}

}  // namespace
