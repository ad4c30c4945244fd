/*
 * Checks how the 2010 look draws ribbon tabs and what lies behind them: glow, frame, separator,
 * text colour and backgrounds. DrawTab sets a tab's state by hand, has the look draw it on a fresh
 * canvas and leaves that canvas in m_canvas, where At and pixel read single points. A skin's
 * colour decodes to an image, frame and part, so the tests name what was drawn at a point. The
 * background tests fill and decode canvases of their own.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/looks/office2010/tests/SchemeDrawingTest.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

// Leaves room round kTab for what is drawn outside it: the glow from row 18, the separator at x
// 100 and the probe beyond it at x 101.
constexpr SIZE kCanvas = {120, 70};
// Wider than the 57-pixel glow, which then stands in its middle: from x 31 to 88.
const CRect kTab(20, 30, 100, 54);
// Stands for nothing drawn: Decode answers an empty image name for it.
constexpr COLORREF kBack = RGB(200, 200, 200);
constexpr int kRed = 1;

struct TabState {
  BOOL selected, hot, pressed;
};

class RibbonTabsLookTest : public SchemeDrawingTest {
 protected:
  RibbonTabsLookTest() : SchemeDrawingTest(kCanvas, kBack) {}

  // Draws a tab of the context colour on a grey canvas and answers its text colour.
  COLORREF DrawTab(CDovoRibbonBar& bar, int context, const TabState& state, const char* png = nullptr) {
    CDovoRibbonCategory category(&bar, context);
    CDovoRibbonTab& tab = category.GetTab();
    tab.SetRect(kTab);
    tab.m_bIsHighlighted = state.hot;
    tab.m_bIsPressed = state.pressed;
    // Set for each drawing, so that the minimized case below runs with its popup open.
    tab.m_bIsPopupShown = TRUE;
    // Canvas() replaces the canvas of the drawing before, so a test must read its pixels before it
    // calls DrawTab again.
    const COLORREF text = m_look->OnDrawRibbonCategoryTab(&Canvas(), &tab, state.selected);
    Save(png);
    return text;
  }
};

TEST_F(RibbonTabsLookTest, ASelectedRedContextTabGlowsCentredHalfItsHeightAboveTheTab) {
  CDovoRibbonBar bar;
  DrawTab(bar, kRed, {TRUE, FALSE, FALSE}, "ribbon-red-tab-glow.png");
  // The glow is 24 high: it starts 12 above the tab.
  EXPECT_EQ(At(40, 18).image, "RB_CTX_R_CAT_TAB_GLOW");
  // The glow's first and last columns: (80 - 57) / 2 gives 11, so it covers x 31 to 87. Row 25
  // lies above the tab, which can't hide it there.
  EXPECT_EQ(At(31, 25).image, "RB_CTX_R_CAT_TAB_GLOW");
  EXPECT_EQ(At(87, 25).image, "RB_CTX_R_CAT_TAB_GLOW");
  EXPECT_EQ(m_canvas->pixel(40, 17), kBack);
  EXPECT_EQ(m_canvas->pixel(30, 25), kBack);
  EXPECT_EQ(m_canvas->pixel(88, 25), kBack);
  // The tab lies over the glow's lower half and reaches one pixel below its rectangle.
  EXPECT_EQ(At(60, 42), (FrameOracle::Part{"RB_CTX_R_CAT_TAB", 1, 4}));
  EXPECT_EQ(At(60, kTab.bottom).image, "RB_CTX_R_CAT_TAB");
}

TEST_F(RibbonTabsLookTest, OnlyASelectedContextTabOfAnOpenRibbonGlows) {
  struct Case {
    const char* name;
    DWORD hideFlags;
    int context;
    TabState state;
    bool glows;
  };
  const Case cases[] = {
      {"selected red", 0, kRed, {TRUE, FALSE, FALSE}, true},
      {"selected violet", 0, 7, {TRUE, FALSE, FALSE}, true},
      {"minimized, its popup open", 1, kRed, {TRUE, FALSE, FALSE}, false},
      {"hot, not selected", 0, kRed, {FALSE, TRUE, FALSE}, false},
      {"selected without a context", 0, 0, {TRUE, FALSE, FALSE}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonBar bar;
    bar.m_dwHideFlags = c.hideFlags;
    DrawTab(bar, c.context, c.state);
    // Row 20 lies in the glow's rows 18 to 41 but above the tab's top at 30, so the tab can't
    // answer here. Matching part of the name takes the red and the violet image alike.
    EXPECT_EQ(At(40, 20).image.find("CAT_TAB_GLOW") != std::string::npos, c.glows);
    EXPECT_NE(At(60, 42).image, "") << "the tab itself is drawn";
  }
}

TEST_F(RibbonTabsLookTest, TheTabFrameFollowsSelectionAndKeyboardNavigation) {
  // Selection outranks hot, and a keyboard level of 0 or more turns a selected tab's frame 1 into
  // 2; level -1 is no keyboard navigation.
  struct Case {
    const char* name;
    int keyboardLevel;
    DWORD hideFlags;
    TabState state;
    int frame;  // -1: nothing drawn
  };
  const Case cases[] = {
      {"idle", -1, 0, {FALSE, FALSE, FALSE}, -1},
      {"hot", -1, 0, {FALSE, TRUE, FALSE}, 0},
      {"pressed", -1, 0, {FALSE, FALSE, TRUE}, 0},
      {"selected", -1, 0, {TRUE, FALSE, FALSE}, 1},
      {"selected and hot", -1, 0, {TRUE, TRUE, FALSE}, 1},
      {"selected while keys navigate", 0, 0, {TRUE, FALSE, FALSE}, 2},
      {"selected while keys navigate deeper", 2, 0, {TRUE, FALSE, FALSE}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonBar bar;
    bar.m_nKeyboardNavLevel = c.keyboardLevel;
    bar.m_dwHideFlags = c.hideFlags;
    DrawTab(bar, 0, c.state);
    if (c.frame < 0) {
      EXPECT_EQ(m_canvas->pixel(60, 42), kBack);
    } else {
      EXPECT_EQ(At(60, 42), (FrameOracle::Part{"RB_CAT_TAB", c.frame, 4}));
    }
  }
}

// Mixes one channel in whole numbers: background 200, colour 100 and alpha 153 give 200 + (-100 *
// 153) / 255 = 140. Alpha 0 keeps the background and 255 gives the colour.
int Blend(int background, int colour, int alpha) { return background + (colour - background) * alpha / 255; }

TEST_F(RibbonTabsLookTest, TheSeparatorRightOfTheTabFadesByTheBarsPercentage) {
  // The alpha is percentage * 255 / 100 cut to a whole number and held at 255: 60 gives 153, 1
  // gives 2 (from 2.55), and 140 would give 357 but stays at 255.
  const struct {
    int percentage;
    int alpha;
  } cases[] = {{60, 153}, {100, 255}, {140, 255}, {1, 2}};
  // A first drawing at full strength yields the separator's own skin colour, the reference for the
  // blends, which are compared channel by channel instead of decoded.
  CDovoRibbonBar opaque;
  opaque.m_nTabSeparatorPercentage = 100;
  DrawTab(opaque, 0, {FALSE, FALSE, FALSE});
  const COLORREF separator = m_canvas->pixel(kTab.right, 40);
  ASSERT_EQ(m_oracle.Decode(separator).image, "RB_CAT_TAB_SEP");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percentage);
    CDovoRibbonBar bar;
    bar.m_nTabSeparatorPercentage = c.percentage;
    DrawTab(bar, 0, {FALSE, FALSE, FALSE});
    const COLORREF drawn = m_canvas->pixel(kTab.right, 40);
    EXPECT_NEAR(GetRValue(drawn), Blend(GetRValue(kBack), GetRValue(separator), c.alpha), 1);
    EXPECT_NEAR(GetGValue(drawn), Blend(GetGValue(kBack), GetGValue(separator), c.alpha), 1);
    EXPECT_NEAR(GetBValue(drawn), Blend(GetBValue(kBack), GetBValue(separator), c.alpha), 1);
    // It runs from the tab's top to the tab's own bottom row, not the extra one below.
    EXPECT_NE(m_canvas->pixel(kTab.right, kTab.top), kBack);
    EXPECT_NE(m_canvas->pixel(kTab.right, kTab.bottom - 1), kBack);
    EXPECT_EQ(m_canvas->pixel(kTab.right, kTab.bottom), kBack);
    EXPECT_EQ(m_canvas->pixel(kTab.right + 1, 40), kBack);
  }
  CDovoRibbonBar none;
  DrawTab(none, 0, {FALSE, FALSE, FALSE});
  EXPECT_EQ(m_canvas->pixel(kTab.right, 40), kBack);
}

TEST_F(RibbonTabsLookTest, ASqueezedTabLeavesItsLeftColumnToTheSeparatorBeforeIt) {
  CDovoRibbonBar bar;
  bar.m_nTabSeparatorPercentage = 50;
  DrawTab(bar, 0, {TRUE, FALSE, FALSE});
  // At 50 percent the tab starts one pixel further right, at x 21, and column 20 stays free for
  // the separator of the tab before.
  EXPECT_EQ(m_canvas->pixel(kTab.left, 40), kBack);
  EXPECT_EQ(At(kTab.left + 1, 40).image, "RB_CAT_TAB");
}

TEST_F(RibbonTabsLookTest, TheTextColourFollowsTheStateAndTheContext) {
  constexpr COLORREF kNormal = RGB(1, 0, 0), kHighlighted = RGB(2, 0, 0), kActive = RGB(3, 0, 0);
  m_look->m_clrRibbonCategoryText = kNormal;
  m_look->m_clrRibbonCategoryTextHighlighted = kHighlighted;
  // Context n has its colours at index n - 1: the cases below reach this entry with context 4.
  CDovoVisualManager2007::CContextCategory& green = m_look->m_ctrlRibbonContextCategory[3];
  green.m_clrText = RGB(4, 0, 0);
  green.m_clrTextHighlighted = RGB(5, 0, 0);
  green.m_clrTextActive = RGB(6, 0, 0);
  struct Case {
    const char* name;
    int context;
    COLORREF active;
    TabState state;
    COLORREF expected;
  };
  const Case cases[] = {
      {"idle", 0, kActive, {FALSE, FALSE, FALSE}, kNormal},
      {"hot", 0, kActive, {FALSE, TRUE, FALSE}, kHighlighted},
      {"selected", 0, kActive, {TRUE, FALSE, FALSE}, kActive},
      {"hot, no active colour", 0, CLR_NONE, {FALSE, TRUE, FALSE}, kNormal},
      {"selected, no active colour", 0, CLR_NONE, {TRUE, FALSE, FALSE}, kHighlighted},
      {"green, hot", 4, kActive, {FALSE, TRUE, FALSE}, RGB(5, 0, 0)},
      {"green, selected", 4, kActive, {TRUE, FALSE, FALSE}, RGB(6, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // CLR_NONE here moves both states one step down: selected takes the highlighted colour and hot
    // the normal one.
    m_look->m_clrRibbonCategoryTextActive = c.active;
    CDovoRibbonBar bar;
    EXPECT_EQ(DrawTab(bar, c.context, c.state), c.expected);
  }
}

// A ribbon bar window inside a frame window, so that the bar has a parent whose activation the look knows.
class BarInFrame {
 public:
  // The members are made in the order frame_, child_, bar_, so the parent handle exists when the
  // child is made, and they go in reverse.
  BarInFrame() : frame_(SIZE{200, 80}, {}, WS_POPUP | WS_VISIBLE), child_(frame_.handle(), RECT{0, 0, 200, 60}) {
    bar_.Attach(child_.handle());
  }
  // CWnd's destructor destroys a window still attached, and this handle belongs to child_.
  ~BarInFrame() { bar_.Detach(); }
  BarInFrame(const BarInFrame&) = delete;
  BarInFrame& operator=(const BarInFrame&) = delete;

  CDovoRibbonBar& bar() { return bar_; }
  CWnd* frame() { return CWnd::FromHandle(frame_.handle()); }

 private:
  wintest::TestWindow frame_;
  wintest::TestWindow child_;
  CDovoRibbonBar bar_;
};

TEST_F(RibbonTabsLookTest, BehindTheTabsTheMaximizedGlassCaptionShowsTheFrameAndAnInactiveFrameItsCaption) {
  const CRect area(10, 10, 110, 60);
  const int frameHeight = m_look->m_ctrlRibbonCategoryTabFrame.GetParams().m_rectImage.Height();
  ASSERT_GT(frameHeight, 0);
  ASSERT_LT(frameHeight, area.Height());
  // The first case is inactive too: glass with a maximized caption outranks the inactive caption.
  struct Case {
    const char* name;
    BOOL glass, maximized, active;
    const char* top;     // the image at the area's top, "" for none
    const char* bottom;  // the image at its bottom row
  };
  const Case cases[] = {
      {"maximized on glass", TRUE, TRUE, FALSE, "", "RB_CAT_TAB_FRAME"},
      {"inactive frame", FALSE, FALSE, FALSE, "MAINBRD_CAPTION", "MAINBRD_CAPTION"},
      {"inactive frame, maximized off glass", FALSE, TRUE, FALSE, "MAINBRD_CAPTION", "MAINBRD_CAPTION"},
      {"active frame", FALSE, FALSE, TRUE, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarInFrame window;
    window.bar().m_bIsTransparentCaption = c.glass;
    window.bar().m_bMaximizedCaption = c.maximized;
    // The look learns of the activation from this call, so it has to come before the drawing.
    m_look->OnNcActivate(window.frame(), c.active);
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBack);
    m_look->OnDrawRibbonTabsBackground(&dc, &window.bar(), area);
    EXPECT_EQ(m_oracle.Decode(canvas.pixel(60, area.top + 1)).image, c.top);
    EXPECT_EQ(m_oracle.Decode(canvas.pixel(60, area.bottom - 1)).image, c.bottom);
    if (std::string(c.bottom) == "RB_CAT_TAB_FRAME") {
      // The frame sits on the area's bottom at its image's own height: its first row is decoded,
      // and the row above is still grey.
      EXPECT_EQ(m_oracle.Decode(canvas.pixel(60, area.bottom - frameHeight)).image, c.bottom);
      EXPECT_EQ(canvas.pixel(60, area.bottom - frameHeight - 1), kBack);
    }
    if (std::string(c.top) == "MAINBRD_CAPTION") {
      EXPECT_EQ(m_oracle.Decode(canvas.pixel(60, area.top + 1)).frame, 1) << "the inactive image";
    }
  }
  CDovoRibbonBar alone;
  wintest::MemoryCanvas canvas(kCanvas);
  m_look->OnDrawRibbonTabsBackground(CDC::FromHandle(canvas.dc()), &alone, area);
  EXPECT_EQ(m_oracle.Decode(canvas.pixel(60, 30)).image, "") << "a bar without a frame";
}

TEST_F(RibbonTabsLookTest, TheBackstageViewLeavesItsCategoryUnpainted) {
  CDovoRibbonBar bar;
  CDovoRibbonBackstageView view;
  CDovoRibbonCategory category(&bar);
  const CRect area(10, 10, 110, 60);
  for (const bool inView : {false, true}) {
    SCOPED_TRACE(inView ? "in the backstage view" : "on the ribbon");
    // The category is the same in both rounds; its parent menu bar alone decides whether the
    // background is painted.
    category.m_pParentMenuBar = inView ? &view : nullptr;
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBack);
    m_look->OnDrawRibbonCategoryTabsBackground(&dc, &category, area);
    EXPECT_EQ(m_oracle.Decode(canvas.pixel(60, 30)).image, inView ? "" : "RB_CAT_BACK");
  }
}

}  // namespace
