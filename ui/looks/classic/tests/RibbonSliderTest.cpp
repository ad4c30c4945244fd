/*
 * Draws the ribbon's slider, zoom buttons and progress bar with the classic look and checks the
 * pixels or colours that result. Most tests draw on a ClassicCanvas and probe single points; the
 * channel and thumb test uses a look that draws nothing and stores the arguments it receives.
 * Drawing on glass is a static switch on CDovoToolBarImages, so it is set just before a draw call
 * and cleared straight after, or it would leak into whatever draws next.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"
#include "ui/ribbon/CDovoRibbonSlider.h"

namespace {

using RibbonSliderTest = ClassicLookTest;

TEST_F(RibbonSliderTest, SliderColoursFollowTheState) {
  struct Case {
    BOOL hot, pressed, disabled;
    COLORREF line, fill;
  };
  // Pressed counts only together with hot: the fourth case is pressed but not hot and expects the
  // plain face. Disabled changes the line colour to the lighter shadow, while the fill stays the
  // face.
  const Case cases[] = {{FALSE, FALSE, FALSE, kBarDarkShadow, kBarFace},
                        {TRUE, FALSE, FALSE, kBarDarkShadow, kBarHighlight},
                        {TRUE, TRUE, FALSE, kBarDarkShadow, kBarShadow},
                        {FALSE, TRUE, FALSE, kBarDarkShadow, kBarFace},
                        {FALSE, FALSE, TRUE, kBarShadow, kBarFace}};
  CDovoRibbonSlider slider;
  for (const Case& c : cases) {
    COLORREF line = 0, fill = 0;
    // The fill comes back twice, as the return value and through the last argument, and both must
    // agree.
    EXPECT_EQ(m_look->GetRibbonSliderColors(&slider, c.hot, c.pressed, c.disabled, line, fill), c.fill);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(fill, c.fill);
  }
}

// Saves the two global scaling settings and puts them back, because the test changes them for each
// case and other tests share the same dovoGlobalData.
class ZoomButtonTest : public RibbonSliderTest {
 protected:
  void TearDown() override {
    dovoGlobalData.m_dpiScale = m_savedScale;
    dovoGlobalData.m_scaleImagesByDpi = m_savedScaling;
    RibbonSliderTest::TearDown();
  }

  // Pixels of the colour along row y (or column x when vertical) between from and to inclusive.
  static int Run(ClassicCanvas& canvas, BOOL vertical, int at, int from, int to, COLORREF colour) {
    int count = 0;
    for (int i = from; i <= to; ++i) count += canvas.At(vertical ? at : i, vertical ? i : at) == colour ? 1 : 0;
    return count;
  }

  // Both members are initialised when the fixture object is constructed, before the test body
  // runs, so they hold the values from before any case.
  double m_savedScale = dovoGlobalData.m_dpiScale;
  BOOL m_savedScaling = dovoGlobalData.m_scaleImagesByDpi;
};

TEST_F(ZoomButtonTest, CircleAndSignGrowWithTheScale) {
  struct Case {
    double scale;
    BOOL scaling, zoomOut, onGlass;
    int radius;
  };
  // The radii fit 7 times the scale cut to a whole number: 1.5 gives 10.5 and so 10, and 1.25
  // gives 8.75 and so 8. With scaling switched off the radius stays 7 even at 1.5.
  const Case cases[] = {{1.0, TRUE, FALSE, FALSE, 7},
                        {1.5, TRUE, FALSE, FALSE, 10},
                        {1.5, TRUE, TRUE, FALSE, 10},
                        {1.5, FALSE, FALSE, FALSE, 7},
                        {1.25, TRUE, FALSE, TRUE, 8}};
  for (const Case& c : cases) {
    dovoGlobalData.m_dpiScale = c.scale;
    dovoGlobalData.m_scaleImagesByDpi = c.scaling;
    ClassicCanvas canvas;
    CDovoRibbonSlider slider;
    CDovoToolBarImages::SetDrawingOnGlass(c.onGlass);
    // Centre (20, 19).
    m_look->OnDrawRibbonSliderZoomButton(canvas.DC(), &slider, CRect(4, 4, 37, 35), c.zoomOut, TRUE, FALSE, FALSE);
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    const int r = c.radius;
    const std::string name = std::to_string(c.scale) + (c.zoomOut ? " out" : " in");
    EXPECT_EQ(canvas.At(20 - r, 19), kBarDarkShadow) << name;
    EXPECT_EQ(canvas.At(20 + r, 19), kBarDarkShadow) << name;
    EXPECT_EQ(canvas.At(20 - r - 1, 19), ClassicCanvas::kPaper) << name;
    EXPECT_EQ(canvas.At(20, 19 - r - 1), ClassicCanvas::kPaper) << name;
    // This point lies inside the circle but off both strokes of the sign, so it shows the fill.
    // For r = 7 it is (23, 23), 3 right of and 4 below the centre.
    EXPECT_EQ(canvas.At(20 + r / 2, 19 + r / 2 + 1), kBarHighlight) << name;
    // The sign is r long and starts r / 2 before the centre; the glass line takes its end point too.
    const int sign = c.onGlass ? r + 1 : r;
    // The run stops one pixel short of the outline at 20 - r and 20 + r, which has the same colour
    // as the sign. For r = 7 it scans 14 to 26 and finds the sign on 17 to 23, which is 7 pixels.
    EXPECT_EQ(Run(canvas, FALSE, 19, 20 - r + 1, 20 + r - 1, kBarDarkShadow), sign) << name;
    EXPECT_EQ(canvas.At(20 - r / 2, 19), kBarDarkShadow) << name;
    // Down the centre column a minus shows only the one pixel where its stroke crosses, while a
    // plus shows a whole second stroke.
    EXPECT_EQ(Run(canvas, TRUE, 20, 19 - r + 1, 19 + r - 1, kBarDarkShadow), c.zoomOut ? 1 : sign) << name;
  }
}

// Records what the ribbon slider asks of the plain slider operations.
class SliderRecordingLook : public PlainClassicLook {
 public:
  // The overrides paint nothing, so the canvas handed to this look only supplies a device context.
  void OnDrawSliderChannel(CDC*, CDovoSliderCtrl* pSlider, BOOL bVertical, CRect, BOOL bDrawOnGlass) override {
    window = pSlider;
    vertical = bVertical;
    onGlass = bDrawOnGlass;
  }
  void OnDrawSliderThumb(CDC*, CDovoSliderCtrl* pSlider, CRect, BOOL, BOOL, BOOL, BOOL bVertical, BOOL bLeftTop,
                         BOOL bRightBottom, BOOL bDrawOnGlass) override {
    window = pSlider;
    vertical = bVertical;
    leftTop = bLeftTop;
    rightBottom = bRightBottom;
    onGlass = bDrawOnGlass;
  }

  // The start values are ones a real call would not pass, so a null window or a FALSE flag
  // afterwards proves that the call arrived and set it. The pointer is only compared, never
  // followed.
  CDovoSliderCtrl* window = reinterpret_cast<CDovoSliderCtrl*>(1);
  BOOL vertical = -1, leftTop = -1, rightBottom = -1, onGlass = -1;
};

TEST_F(RibbonSliderTest, ChannelAndThumbAreTheSliderControlsOnesWithoutAWindow) {
  struct Case {
    DWORD style;
    BOOL onToolbar;
    BOOL vertical, leftTop, rightBottom;
  };
  // Without tick styles the thumb points right or down. The top-left style turns it round, and the
  // both-sides style wins over top-left when the two are combined. In quick access mode the
  // vertical style is ignored and the slider is drawn horizontally.
  const Case cases[] = {
      {0, FALSE, FALSE, FALSE, TRUE},
      {CDovoRibbonSlider::kVertical, FALSE, TRUE, FALSE, TRUE},
      {CDovoRibbonSlider::kVertical, TRUE, FALSE, FALSE, TRUE},
      {CDovoRibbonSlider::kTicksTopLeft, FALSE, FALSE, TRUE, FALSE},
      {CDovoRibbonSlider::kTicksBothSides, FALSE, FALSE, TRUE, TRUE},
      {CDovoRibbonSlider::kTicksBothSides | CDovoRibbonSlider::kTicksTopLeft, FALSE, FALSE, TRUE, TRUE}};
  ClassicCanvas canvas;
  for (const Case& c : cases) {
    CDovoRibbonSlider slider(0, 100, c.style);
    slider.m_bQuickAccessMode = c.onToolbar;
    SliderRecordingLook look;
    CDovoToolBarImages::SetDrawingOnGlass(c.onToolbar);
    look.OnDrawRibbonSliderChannel(canvas.DC(), &slider, CRect(0, 0, 30, 4));
    EXPECT_EQ(look.window, nullptr);
    EXPECT_EQ(look.vertical, c.vertical) << c.style;
    EXPECT_EQ(look.onGlass, c.onToolbar) << c.style;
    // Reset so that the thumb call has to report the direction itself instead of passing on what
    // the channel call left.
    look.vertical = -1;
    look.OnDrawRibbonSliderThumb(canvas.DC(), &slider, CRect(0, 0, 10, 16), FALSE, FALSE, FALSE);
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    EXPECT_EQ(look.vertical, c.vertical) << c.style;
    EXPECT_EQ(look.leftTop, c.leftTop) << c.style;
    EXPECT_EQ(look.rightBottom, c.rightBottom) << c.style;
  }
}

TEST_F(RibbonSliderTest, ProgressChunkSitsOnePixelInsideASunkenFrame) {
  const CRect bar(4, 10, 36, 22);
  for (const BOOL onGlass : {FALSE, TRUE}) {
    for (const BOOL empty : {FALSE, TRUE}) {
      CDovoRibbonProgressBar progress;
      // The empty chunk has no width but keeps the bar's left edge. The other covers 16 of the
      // bar's 32 columns.
      const CRect chunk = empty ? CRect(bar.left, bar.top, bar.left, bar.bottom) : CRect(4, 10, 20, 22);
      ClassicCanvas canvas;
      CDovoToolBarImages::SetDrawingOnGlass(onGlass);
      m_look->OnDrawRibbonProgressBar(canvas.DC(), &progress, bar, chunk, FALSE);
      CDovoToolBarImages::SetDrawingOnGlass(FALSE);
      const COLORREF filled = empty ? ClassicCanvas::kPaper : kSelection;
      // The chunk 4 to 20 by 10 to 22 shrinks by one pixel on each side, so its fill ends at
      // column 18 and row 20, and column 19 is paper again.
      EXPECT_EQ(canvas.At(5, 11), filled) << onGlass << empty;
      EXPECT_EQ(canvas.At(18, 20), filled) << onGlass << empty;
      EXPECT_EQ(canvas.At(19, 16), ClassicCanvas::kPaper) << onGlass << empty;
      EXPECT_EQ(canvas.At(4, 16), kBarShadow) << onGlass << empty;
      EXPECT_EQ(canvas.At(20, 10), kBarShadow) << onGlass << empty;
      // Off glass the right edge is highlighted, which makes the frame look sunken; on glass it
      // has the same shadow colour as the left edge.
      EXPECT_EQ(canvas.At(35, 16), onGlass ? kBarShadow : kBarHighlight) << onGlass << empty;
      EXPECT_EQ(canvas.At(30, 16), ClassicCanvas::kPaper) << onGlass << empty;
    }
  }
}

}  // namespace
