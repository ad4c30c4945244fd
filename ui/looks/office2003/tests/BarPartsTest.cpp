/*
 * Draws single parts of control bars with the 2003 look (grippers, separators, captions, frames,
 * status bar parts) and compares chosen pixels with the look's colours. Each test builds its own
 * look, overwrites the colours it cares about, draws on a fresh canvas and then samples it. Where
 * a colour belongs to a pen or brush, the test reads it back from that object instead of fixing a
 * number. The themed status bar test differs: it checks the calls recorded by a scripted theme,
 * not pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/bars/CDovoStatusBarPaneInfo.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/core/tests/LookGlobalsTest.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

constexpr COLORREF kGripper = RGB(30, 60, 90);
constexpr COLORREF kDark = RGB(0, 40, 160);
constexpr COLORREF kLight = RGB(200, 220, 255);

class BarPartsTest : public LookGlobalsTest {
 protected:
  // FromHandle may return a temporary MFC wrapper, so use the result within the call and do not
  // store it.
  static CDC* DC(wintest::MemoryCanvas& canvas) { return CDC::FromHandle(canvas.dc()); }
};

// Dots of 2 x 2 at the strip's edge, 4 apart, centred along it; on a
// toolbar the strip stands back to the image height.
TEST_F(BarPartsTest, GripperDotsAreCentredInTheLastFourPixels) {
  CDovoVisualManager2003 look;
  look.m_clrGripper = kGripper;
  look.m_bGripperDotShadow = FALSE;
  CDovoToolBar toolBar;
  // These sizes give the inset of 7 in the toolbar case: (30 - 16) / 2.
  toolBar.SetSizes(CSize(23, 30), CSize(16, 16));
  const struct {
    const char* name;
    BOOL horizontal;
    CDovoBaseControlBar* bar;
    // Top-left corners of the expected dots. The 18 is 22 - 4, the start of the strip's last four
    // pixels, taken along x for a horizontal bar and along y for a vertical one.
    std::vector<CPoint> dots;
  } cases[] = {
      // Length 22: four dots from 3.
      {"beside a bar", TRUE, nullptr, {{18, 3}, {18, 7}, {18, 11}, {18, 15}}},
      {"above a bar", FALSE, nullptr, {{3, 18}, {7, 18}, {11, 18}, {15, 18}}},
      // Inset 7 at both ends leaves 8: one dot at 2 from 7.
      {"beside toolbar images", TRUE, &toolBar, {{18, 9}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(SIZE{30, 30});
    look.OnDrawBarGripper(DC(canvas), CRect(0, 0, 22, 22), test.horizontal, test.bar);
    // Counting over the whole canvas, at 4 pixels a dot, rules out stray dots; the loop below then
    // checks that each dot sits where it should.
    EXPECT_EQ(canvas.countPixels(kGripper, RECT{0, 0, 30, 30}), static_cast<int>(4 * test.dots.size()));
    for (const CPoint& dot : test.dots) {
      EXPECT_EQ(canvas.countPixels(kGripper, RECT{dot.x, dot.y, dot.x + 2, dot.y + 2}), 4) << dot.x << "," << dot.y;
    }
  }
}

TEST_F(BarPartsTest, GripperDotsCastAHighlightShadow) {
  CDovoVisualManager2003 look;
  look.m_clrGripper = kGripper;
  look.m_bGripperDotShadow = TRUE;
  wintest::MemoryCanvas canvas(SIZE{20, 20});
  // The strip of this 10 wide rectangle starts at x = 10 - 4 = 6. The dot covers (6, 2) to (7, 3)
  // and its shadow lies one pixel right and down, so (8, 4) and (7, 4) below are shadow pixels
  // outside the dot.
  look.OnDrawBarGripper(DC(canvas), CRect(0, 0, 10, 8), TRUE, nullptr);
  EXPECT_EQ(canvas.pixel(6, 2), kGripper);
  EXPECT_EQ(canvas.pixel(8, 4), dovoGlobalData.m_colorBtnHighlight);
  EXPECT_EQ(canvas.pixel(7, 4), dovoGlobalData.m_colorBtnHighlight);
}

// A toolbar separator: a dark line and a light one beside it, one pixel on
// and stood back to the images.
TEST_F(BarPartsTest, ToolbarSeparatorIsADarkLineAndALightOne) {
  CDovoVisualManager2003 look;
  CDovoToolBar toolBar;
  toolBar.SetSizes(CSize(23, 22), CSize(16, 16));
  // Both line colours are read from the look's own pens, so the test holds whatever colours the
  // look has chosen.
  LOGPEN darkPen{};
  look.m_penSeparator.GetLogPen(&darkPen);
  const COLORREF dark = darkPen.lopnColor;
  LOGPEN light{};
  look.m_penSeparatorLight.GetLogPen(&light);
  wintest::MemoryCanvas canvas(SIZE{20, 30});
  look.OnDrawSeparator(DC(canvas), &toolBar, CRect(0, 0, 8, 30), TRUE);
  // x = 0 - 1 + 4; the ends stand back by (22 - 16) / 2.
  EXPECT_EQ(canvas.countPixels(dark, RECT{3, 0, 4, 30}), 23);
  // An unbroken run of 23 pixels from y = 3 ends at y = 25. The light line is shifted one pixel
  // right and one down, so it starts at y = 4 and still covers y = 26.
  EXPECT_EQ(canvas.pixel(3, 3), dark);
  EXPECT_NE(canvas.pixel(3, 2), dark);
  EXPECT_EQ(canvas.pixel(4, 4), light.lopnColor);
  EXPECT_EQ(canvas.pixel(4, 26), light.lopnColor);
  EXPECT_NE(canvas.pixel(4, 3), light.lopnColor);
}

TEST_F(BarPartsTest, ControlBarCaptionShadesByActivity) {
  CDovoVisualManager2003 look;
  look.m_clrHighlightGradientDark = RGB(250, 150, 50);
  look.m_clrHighlightGradientLight = RGB(255, 240, 200);
  look.m_clrToolBarGradientDark = kDark;
  look.m_clrToolBarGradientLight = kLight;
  const struct {
    BOOL active;
    // Colour expected at the bottom of the gradient: the highlight pair's dark end when active,
    // the toolbar pair's when not.
    COLORREF bottom;
  } cases[] = {{TRUE, RGB(250, 150, 50)}, {FALSE, kDark}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.active);
    wintest::MemoryCanvas canvas(SIZE{40, 20});
    const COLORREF text = look.OnDrawControlBarCaption(DC(canvas), nullptr, test.active, CRect(0, 0, 40, 20), CRect());
    EXPECT_EQ(text, dovoGlobalData.m_colorBarText);
    // The tolerance of 12 allows for the last row of a gradient missing its end colour slightly.
    // The top row must fall outside it, so a plain fill would fail.
    EXPECT_TRUE(NearColour(canvas.pixel(20, 19), test.bottom, 12));
    EXPECT_FALSE(NearColour(canvas.pixel(20, 0), test.bottom, 12));
  }
}

TEST_F(BarPartsTest, CaptionBarBorderFillsThenFramesUnlessFlat) {
  CDovoVisualManager2003 look;
  look.m_clrBarGradientLight = RGB(240, 250, 240);
  look.m_clrToolBarBottomLine = RGB(10, 20, 30);
  CDovoCaptionBar bar;
  // The bar face colour depends on the system, so the expected value is taken from the shared
  // brush.
  LOGBRUSH barFace{};
  dovoGlobalData.m_brushBarFace.GetLogBrush(&barFace);
  const struct {
    const char* name;
    // A border of -1 means no colour of its own, and the fill then comes from the bar face brush.
    COLORREF border;
    BOOL flat;
    COLORREF fill;
    COLORREF topLeft;
    COLORREF bottomRight;
  } cases[] = {
      {"own colour, raised", RGB(90, 0, 0), FALSE, RGB(90, 0, 0), RGB(240, 250, 240), RGB(10, 20, 30)},
      {"bar face, flat", static_cast<COLORREF>(-1), TRUE, barFace.lbColor, barFace.lbColor, barFace.lbColor},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(SIZE{30, 20});
    look.OnDrawCaptionBarBorder(DC(canvas), &bar, CRect(0, 0, 30, 20), test.border, test.flat);
    // The centre shows the fill, the other four pixels one point on each side. In the flat case
    // all five must be equal, which proves that no frame was drawn.
    EXPECT_EQ(canvas.pixel(15, 10), test.fill);
    EXPECT_EQ(canvas.pixel(0, 10), test.topLeft);
    EXPECT_EQ(canvas.pixel(15, 0), test.topLeft);
    EXPECT_EQ(canvas.pixel(29, 10), test.bottomRight);
    EXPECT_EQ(canvas.pixel(15, 19), test.bottomRight);
  }
}

TEST_F(BarPartsTest, FramedBarAreaTakesTheBarBackgroundInHighContrast) {
  CDovoVisualManager2003 look;
  look.m_clrToolBarGradientLight = kLight;
  LOGBRUSH barBackground{};
  look.m_brBarBkgnd.GetLogBrush(&barBackground);
  for (BOOL highContrast : {FALSE, TRUE}) {
    SCOPED_TRACE(highContrast);
    // The look is built once, before the loop, so it has to consult this flag while drawing and
    // not only when it is constructed.
    dovoGlobalData.m_highContrastBlack = highContrast;
    wintest::MemoryCanvas canvas(SIZE{20, 20});
    look.OnDrawFramedBarArea(DC(canvas), nullptr, CRect(0, 0, 20, 20));
    EXPECT_EQ(canvas.pixel(10, 10), highContrast ? barBackground.lbColor : kLight);
    EXPECT_EQ(canvas.pixel(0, 10), look.m_clrMenuBorder);
    EXPECT_EQ(canvas.pixel(10, 19), look.m_clrMenuBorder);
  }
}

// An active tear-off caption is framed in the menu border; an inactive one
// keeps the bar face; both carry a gripper along the bottom.
TEST_F(BarPartsTest, TearOffCaptionFramesOnlyTheActiveBar) {
  CDovoVisualManager2003 look;
  look.m_clrGripper = kGripper;
  LOGBRUSH face{};
  look.m_brBarFace.GetLogBrush(&face);
  LOGBRUSH menuLight{};
  look.m_brMenuLight.GetLogBrush(&menuLight);
  for (BOOL active : {FALSE, TRUE}) {
    SCOPED_TRACE(active);
    wintest::MemoryCanvas canvas(SIZE{40, 12});
    look.OnDrawTearOffCaption(DC(canvas), CRect(0, 0, 40, 12), active);
    // The outermost corner is menu light in both states; the active frame starts one pixel further
    // in, at x = 1.
    EXPECT_EQ(canvas.pixel(0, 0), menuLight.lbColor);
    EXPECT_EQ(canvas.pixel(1, 5), active ? look.m_clrMenuBorder : face.lbColor);
    // Only the presence of gripper pixels in this strip is required, not their number or exact
    // places.
    EXPECT_GT(canvas.countPixels(kGripper, RECT{1, 7, 39, 11}), 0);
  }
}

// With the status class open the panes and the grip are the theme's.
TEST_F(BarPartsTest, ThemedStatusBarPartsAreTheThemes) {
  // Names the theme classes that can be opened, so it has to come before the look is constructed.
  ScriptedTheme::Current().Reset({L"STATUS", L"SCROLLBAR"});
  ScriptedThemeLook<CDovoVisualManager2003> look;
  CDovoStatusBar bar;
  wintest::MemoryCanvas canvas(SIZE{40, 20});
  look.OnDrawStatusBarPaneBorder(DC(canvas), &bar, CRect(0, 0, 20, 20), 1, 0);
  // A pane without borders must not reach the theme, which is why three draw calls leave only two
  // records.
  look.OnDrawStatusBarPaneBorder(DC(canvas), &bar, CRect(20, 0, 30, 20), 2, SBPS_NOBORDERS);
  // In a right-to-left layout the size box sits at the left, so the last record must carry the
  // left-aligned state.
  dovoGlobalData.m_layoutRTL = LAYOUT_RTL;
  look.OnDrawStatusBarSizeBox(DC(canvas), &bar, CRect(30, 0, 40, 20));
  const std::vector<ScriptedThemeCall>& calls = ScriptedTheme::Current().calls;
  // ASSERT stops the test here, because the lines below index into the list.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].themeClass, L"STATUS");
  EXPECT_EQ(calls[0].part, 1);
  EXPECT_EQ(calls[0].rect, CRect(0, 0, 20, 20));
  EXPECT_EQ(calls[1].themeClass, L"SCROLLBAR");
  EXPECT_EQ(calls[1].part, SBP_SIZEBOX);
  EXPECT_EQ(calls[1].state, SZB_LEFTALIGN);
}

}  // namespace
