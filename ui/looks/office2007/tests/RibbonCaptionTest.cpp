/*
 * Shows real frame windows with a ribbon bar and reads their pixels back to see who paints the
 * caption: the ribbon's caption row, the frame's own skin, or neither in a maximized frame under a
 * shown ribbon. Each test makes a style current, swaps its border and caption skins for stacks of
 * plain colours, and then builds a RibbonFrame, which links a frame, a ribbon bar and a child
 * window. Whether the ribbon counts as shown comes from the child window's WS_VISIBLE.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/looks/office2007/tests/LookFramedWindow.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/StackedSkin.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

using RibbonCaptionTest = RealStyleFixture;

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
// Index 0 is the colour for an active frame, index 1 the one for an inactive frame.
constexpr COLORREF kCaption[] = {RGB(200, 0, 0), RGB(100, 0, 0)};
constexpr COLORREF kAppCaption[] = {RGB(0, 200, 0), RGB(0, 100, 0)};
constexpr COLORREF kBorder[] = {RGB(0, 0, 200), RGB(0, 0, 100)};

// Inside the frame's own caption bar, so that the client area never hides it.
int RibbonCaptionHeight() { return ::GetSystemMetrics(SM_CYCAPTION) / 2; }

class CaptionRibbonBar : public CDovoRibbonBar {
 public:
  explicit CaptionRibbonBar(BOOL bReplaceFrameCaption) : CDovoRibbonBar(bReplaceFrameCaption) {
    m_nCaptionHeight = RibbonCaptionHeight();
  }
};

// A shown frame with a ribbon bar window along the top of its client area.
class RibbonFrame {
 public:
  // Members are built in declaration order, so the frame's handle exists when the child window
  // needs it as its parent. A ribbonStyle of 0 gives a hidden ribbon.
  RibbonFrame(CDovoVisualManager2007& look, BOOL replaceCaption, DWORD ribbonStyle)
      : frame_(look, kStyle),
        ribbon_(replaceCaption),
        ribbonWindow_(frame_.wnd().GetSafeHwnd(), {0, 0, 240, 40}, {}, WS_CHILD | ribbonStyle) {
    ribbon_.Attach(ribbonWindow_.handle());
    frame_.wnd().m_Impl.m_pRibbonBar = &ribbon_;
  }
  ~RibbonFrame() {
    // The frame outlives ribbon_, as members are destroyed in reverse order, so its pointer is
    // cleared first. Detach leaves the handle to ribbonWindow_, since the destructor of a CWnd
    // that is still attached destroys the window.
    frame_.wnd().m_Impl.m_pRibbonBar = nullptr;
    ribbon_.Detach();
  }

  LookFramedWindow<CDovoFrameWnd>& frame() { return frame_; }

 private:
  LookFramedWindow<CDovoFrameWnd> frame_;
  CaptionRibbonBar ribbon_;
  wintest::TestWindow ribbonWindow_;
};

CSize Border() { return CDovoGlobalUtils::GetSystemBordersByStyle(kStyle); }

void UseStackedFrameSkins(CDovoVisualManager2007& look) {
  MakeStackedSkin(look.m_ctrlMainBorderCaption, {kCaption[0], kCaption[1]});
  MakeStackedSkin(look.m_ctrlMainBorderAppCaption, {kAppCaption[0], kAppCaption[1]});
  MakeStackedSkin(look.m_ctrlMainBorder, {kBorder[0], kBorder[1]});
}

TEST_F(RibbonCaptionTest, ShownRibbonThatReplacesTheCaptionDrawsItWithTheCaptionSkin) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  ASSERT_GE(look->m_nType, 20);
  UseStackedFrameSkins(*look);
  struct Case {
    const char* name;
    BOOL replaceCaption;
    DWORD ribbonStyle;
    const COLORREF (&lastCaptionRow)[2];
    const COLORREF (&belowCaption)[2];
  };
  // The ribbon's caption row ends the caption: the border starts right under it.
  const Case cases[] = {{"shown, replacing the caption", TRUE, WS_VISIBLE, kCaption, kBorder},
                        {"hidden", TRUE, 0, kAppCaption, kAppCaption},
                        {"keeping the frame's caption", FALSE, WS_VISIBLE, kAppCaption, kAppCaption}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RibbonFrame frame(*look, test.replaceCaption, test.ribbonStyle);
    // With a border of 8 and a system caption of 22 this is 8 + 11 = 19: row 18 is the last
    // caption row and row 19 the first below it.
    const int captionBottom = Border().cy + RibbonCaptionHeight();
    // Clear of the centred title and of the icon.
    const int x = frame.frame().size().cx - Border().cx - 4;
    for (const BOOL active : {TRUE, FALSE}) {
      SCOPED_TRACE(active ? "active" : "inactive");
      frame.frame().Activate(active);
      EXPECT_TRUE(frame.frame().painted());
      CWindowDC dc(&frame.frame().wnd());
      EXPECT_EQ(test.lastCaptionRow[active ? 0 : 1], dc.GetPixel(x, captionBottom - 1));
      EXPECT_EQ(test.belowCaption[active ? 0 : 1], dc.GetPixel(x, captionBottom));
    }
  }
}

// Compares channel by channel, as a gradient need not show its exact end colours at a probed
// pixel. A channel of 210 against 255 differs by 45 and passes; 200 differs by 55 and fails.
bool Near(COLORREF actual, COLORREF expected) {
  constexpr int kTolerance = 48;
  return std::abs(GetRValue(actual) - GetRValue(expected)) <= kTolerance &&
         std::abs(GetGValue(actual) - GetGValue(expected)) <= kTolerance &&
         std::abs(GetBValue(actual) - GetBValue(expected)) <= kTolerance;
}

TEST_F(RibbonCaptionTest, BelowTypeTwentyTheCaptionIsAGradientInsideTheSkinFrame) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kAqua);
  ASSERT_NE(nullptr, look);
  ASSERT_LT(look->m_nType, 20);
  UseStackedFrameSkins(*look);
  look->m_clrAppCaptionActiveStart = RGB(255, 0, 0);
  look->m_clrAppCaptionActiveFinish = RGB(0, 0, 255);
  look->m_clrAppCaptionInactiveStart = RGB(0, 255, 0);
  look->m_clrAppCaptionInactiveFinish = RGB(255, 255, 0);
  RibbonFrame frame(*look, TRUE, WS_VISIBLE);
  // For a width of 300 the middle is 150 and 2 * middle - 2 is 298, the mirror of column 1.
  const int middle = frame.frame().size().cx / 2;
  const int captionHeight = Border().cy + RibbonCaptionHeight();
  struct Case {
    BOOL active;
    COLORREF start;
    COLORREF finish;
    COLORREF frame;
  };
  const Case cases[] = {{TRUE, RGB(255, 0, 0), RGB(0, 0, 255), kCaption[0]},
                        {FALSE, RGB(0, 255, 0), RGB(255, 255, 0), kCaption[1]}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.active ? "active" : "inactive");
    frame.frame().Activate(test.active);
    CWindowDC dc(&frame.frame().wnd());
    // Across the caption: the start colour at both ends, the finish colour in the middle.
    const int row = captionHeight / 2;
    EXPECT_PRED2(Near, dc.GetPixel(1, row), test.start);
    EXPECT_PRED2(Near, dc.GetPixel(middle, row), test.finish);
    EXPECT_PRED2(Near, dc.GetPixel(2 * middle - 2, row), test.start);
    // The outermost row and column still show the caption skin's exact colour, so the gradient
    // starts at least one pixel inside.
    EXPECT_EQ(test.frame, dc.GetPixel(middle, 0));
    EXPECT_EQ(test.frame, dc.GetPixel(0, row));
  }
}

// Paints a marker over the caption and then calls OnNcPaint directly: a marker that survives shows
// that the look left the caption alone. OnNcPaint returns TRUE in both cases, so the pixel is the
// evidence.
TEST_F(RibbonCaptionTest, MaximizedFrameLeavesItsCaptionToTheRibbon) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  UseStackedFrameSkins(*look);
  constexpr COLORREF kMarker = RGB(1, 2, 3);
  struct Case {
    const char* name;
    DWORD ribbonStyle;
    bool painted;
  };
  const Case cases[] = {{"shown ribbon", WS_VISIBLE, false}, {"hidden ribbon", 0, true}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RibbonFrame frame(*look, TRUE, test.ribbonStyle);
    CDovoFrameWnd& wnd = frame.frame().wnd();
    wnd.ShowWindow(SW_MAXIMIZE);
    ASSERT_TRUE(wnd.IsZoomed());
    // On screen: the maximized frame's border lies outside it.
    const CPoint probe(Border().cx + 20, Border().cy + 2);
    CWindowDC dc(&wnd);
    // Covers columns and rows from probe - 2 to probe + 1, so the probe lies inside. The marker
    // differs from the stacked colours, so painting over it shows.
    dc.FillSolidRect(probe.x - 2, probe.y - 2, 4, 4, kMarker);
    const CObList noButtons;
    EXPECT_TRUE(look->OnNcPaint(&wnd, noButtons, CRect()));
    EXPECT_EQ(test.painted, dc.GetPixel(probe) != kMarker);
  }
}

}  // namespace
