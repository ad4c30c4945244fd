/*
 * Checks the captions and borders that the 2007 look paints for docking bars and floating frames.
 * The look draws on a small canvas prefilled with an unusual colour, so that a pixel it left alone
 * can be told from one it painted black. Where the look has its own drawing, single pixels are
 * probed; where it hands over to an older look, the whole picture is compared with that look's
 * drawing. Expected colours come from the global data and the look's brush, so they have to be
 * read while the look is current.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using FloatingCaptionDrawingTest = RealStyleFixture;

constexpr SIZE kCanvas = {60, 40};
constexpr COLORREF kBlank = RGB(1, 2, 3);

// Gives back all the pixels of one drawing on a blank canvas, so that two drawings can be compared
// as a whole.
std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// A canvas that starts out filled with kBlank and can be probed by pixel after drawing.
class Canvas {
 public:
  Canvas() : canvas_(kCanvas) { CDC::FromHandle(canvas_.dc())->FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBlank); }
  CDC& dc() { return *CDC::FromHandle(canvas_.dc()); }
  COLORREF at(int x, int y) const { return canvas_.pixel(x, y); }
  const wintest::MemoryCanvas& canvas() const { return canvas_; }

 private:
  wintest::MemoryCanvas canvas_;
};

// Top and bottom colours of a caption: an active one darkens toward the top,
// an inactive one lightens toward the bottom.
void CaptionShades(BOOL active, COLORREF& top, COLORREF& bottom) {
  const COLORREF base = active ? dovoGlobalData.m_colorActiveCaption : dovoGlobalData.m_colorInactiveCaption;
  // The second shade is the base colour scaled to 95 percent for an active caption and to 115
  // percent for an inactive one. The base itself therefore sits at the bottom when active and at
  // the top when not.
  const COLORREF partner = CDovoDrawManager::ScaleColorPercent(base, active ? 95 : 115);
  top = active ? partner : base;
  bottom = active ? base : partner;
}

TEST_F(FloatingCaptionDrawingTest, DockingBarCaptionIsOutlinedAndShaded) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoDockingControlBar bar;
  const CRect caption(5, 5, 55, 25);
  for (const BOOL active : {TRUE, FALSE}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    Canvas canvas;
    COLORREF text = 0;
    ExpectDcKept(canvas.dc(),
                 [&] { text = look->OnDrawControlBarCaption(&canvas.dc(), &bar, active, caption, CRect()); });
    EXPECT_EQ(text, active ? dovoGlobalData.m_colorCaptionText : dovoGlobalData.m_colorInactiveCaptionText);
    const COLORREF face = dovoGlobalData.m_colorBarFace;
    // The caption spans x from 5 to 54, since the right edge 55 is exclusive. These three probes
    // hit the left, top and right of the outline.
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 5, 15, face));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 30, 5, face));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 54, 15, face));
    // The outline and the shading reach 2 pixels below the caption.
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 5, 26, face));
    // The caption's own last row is 24; row 26 is still painted, and by row 28 the canvas must be
    // untouched.
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 30, 28, kBlank));
    COLORREF top = 0;
    COLORREF bottom = 0;
    CaptionShades(active, top, bottom);
    // Rows 6 and 26 lie next to the outline, at the two ends of the shading. A gradient need not
    // hit its end colours exactly, hence the allowance of 3.
    EXPECT_TRUE(Near(canvas.at(30, 6), top, 3));
    EXPECT_TRUE(Near(canvas.at(30, 26), bottom, 3));
  }
}

TEST_F(FloatingCaptionDrawingTest, ClassicDialogBarCaptionIsTheOffice2003One) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoDockingControlBar bar;
  // This flag is what sends the look to the 2003 drawing, unlike the bar in the test above, which
  // leaves it unset.
  bar.m_bIsDlgControl = TRUE;
  const CRect caption(5, 5, 55, 25);
  COLORREF text = 0;
  // Starts out different from text, so that the comparison at the end fails if neither call
  // delivers a colour.
  COLORREF office2003Text = 1;
  EXPECT_EQ(Draw([&](CDC& dc) { text = look->OnDrawControlBarCaption(&dc, &bar, TRUE, caption, CRect()); }),
            Draw([&](CDC& dc) {
              // The qualified name bypasses virtual dispatch and runs the 2003 code on the same
              // object, with the same colours.
              office2003Text = look->CDovoVisualManager2003::OnDrawControlBarCaption(&dc, &bar, TRUE, caption, CRect());
            }));
  EXPECT_EQ(text, office2003Text);
}

// A floating toolbar's caption is always the flat inactive one; any other
// floating bar's follows the activation with the docking caption's shades.
TEST_F(FloatingCaptionDrawingTest, MiniFrameCaptionDependsOnTheBarItHolds) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  HostWindow<CDovoMiniFrameWnd> toolbarFrame;
  HostWindow<CDovoMiniFrameWnd> paneFrame;
  CDovoToolBar toolBar;
  CDovoDockingControlBar pane;
  // The caption call is given a frame and no bar, so the look has to find the bar through the
  // frame. That is why each bar is created inside its own.
  ASSERT_TRUE(CreateBar(toolBar, toolbarFrame.wnd(), CRect(0, 0, 50, 20)));
  ASSERT_TRUE(CreateBar(pane, paneFrame.wnd(), CRect(0, 0, 50, 20)));
  const CRect caption(0, 0, 60, 20);
  for (const BOOL active : {TRUE, FALSE}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    Canvas flat;
    COLORREF text = 0;
    ExpectDcKept(flat.dc(),
                 [&] { text = look->OnFillMiniFrameCaption(&flat.dc(), caption, &toolbarFrame.wnd(), active); });
    EXPECT_EQ(text, dovoGlobalData.m_colorInactiveCaptionText);
    // The caption fills the canvas width, and all 60 * 20 = 1200 of its pixels must have the one
    // inactive colour, whatever the activation.
    EXPECT_EQ(flat.canvas().countPixels(dovoGlobalData.m_colorInactiveCaption, caption),
              caption.Width() * caption.Height());
    Canvas shaded;
    ExpectDcKept(shaded.dc(),
                 [&] { text = look->OnFillMiniFrameCaption(&shaded.dc(), caption, &paneFrame.wnd(), active); });
    EXPECT_EQ(text, active ? dovoGlobalData.m_colorCaptionText : dovoGlobalData.m_colorInactiveCaptionText);
    COLORREF top = 0;
    COLORREF bottom = 0;
    CaptionShades(active, top, bottom);
    // There is no outline here, so the shading is probed on the caption's very first and last
    // rows, 0 and 19.
    EXPECT_TRUE(Near(shaded.at(30, 0), top, 3));
    EXPECT_TRUE(Near(shaded.at(30, 19), bottom, 3));
  }
}

// Outer strips of the floating border colour as wide as the border sizes,
// then inner bar-face strips from sizes moved by 2, clear of the outer corners.
TEST_F(FloatingCaptionDrawingTest, FloatingBorderHasOuterAndInnerStrips) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  LOGBRUSH border = {};
  // lbColor holds the brush's colour just for a solid brush, so the style is checked before the
  // colour is used.
  ASSERT_NE(look->m_brFloatingToolbarBorder.GetLogBrush(&border), 0);
  ASSERT_EQ(border.lbStyle, static_cast<UINT>(BS_SOLID));
  const COLORREF face = dovoGlobalData.m_colorBarFace;
  // If both colours were equal, the probes could not tell the outer strips from the inner ones.
  ASSERT_NE(border.lbColor, face);
  const CRect rect(0, 0, 40, 30);
  const CRect sizes(3, 3, 3, 3);
  HostWindow<CDovoTaskPaneMiniFrameWnd> taskFrame;
  HostWindow<CDovoMiniFrameWnd> otherFrame;
  // Both calls must give the same border: the toolbar one directly, and the mini frame one when
  // the frame is a task pane's.
  const std::function<void(CDC&)> draws[] = {
      [&](CDC& dc) { look->OnDrawFloatingToolbarBorder(&dc, nullptr, rect, sizes); },
      [&](CDC& dc) { look->OnDrawMiniFrameBorder(&dc, &taskFrame.wnd(), rect, sizes); },
  };
  for (const auto& draw : draws) {
    Canvas canvas;
    ExpectDcKept(canvas.dc(), [&] { draw(canvas.dc()); });
    // The outer strips are 3 wide, but the inner ones start at 2 and cover their last pixel.
    // Across the left side at y = 10 that gives border at 0 and 1, face from 2 to 6, and blank
    // from 7. At the corner (2, 2) no inner strip reaches, so the border colour stays.
    const struct {
      int x;
      int y;
      COLORREF colour;
    } probes[] = {
        {0, 0, border.lbColor},
        {2, 2, border.lbColor},
        {39, 29, border.lbColor},
        {2, 10, face},
        {6, 10, face},
        {7, 10, kBlank},
        {10, 6, face},
        {10, 7, kBlank},
        {37, 10, face},
        {38, 10, border.lbColor},
        {10, 27, face},
        {10, 28, border.lbColor},
    };
    for (const auto& probe : probes) {
      EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), probe.x, probe.y, probe.colour)) << probe.x << "," << probe.y;
    }
  }
  // A mini frame of another kind gets the XP look's border, called by its qualified name for
  // comparison.
  EXPECT_EQ(
      Draw([&](CDC& dc) { look->OnDrawMiniFrameBorder(&dc, &otherFrame.wnd(), rect, sizes); }),
      Draw([&](CDC& dc) { look->CDovoVisualManagerXP::OnDrawMiniFrameBorder(&dc, &otherFrame.wnd(), rect, sizes); }));
}

}  // namespace
