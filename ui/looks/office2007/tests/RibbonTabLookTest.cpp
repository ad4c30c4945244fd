/*
 * Draws category tabs with OnDrawRibbonCategoryTab and checks the skin and frame, the separator on
 * the right and the text colour it returns. DrawTab builds a category and its tab for one call,
 * sets the states and draws; the caller owns the look, the bar and the canvas, and these settle
 * the rest, such as colours and separator opacity. Pixels are decoded by the oracle that made the
 * look, which must therefore come first in each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

constexpr SIZE kCanvas = {100, 50};
// 57 by 24 pixels, with room on the canvas for the row below and the column to the right, which
// are checked too.
const CRect kTab(20, 10, 77, 34);

// Active is passed to the drawing as an argument; the other three are set on the tab.
struct TabState {
  BOOL active, hot, pressed, focused;
};

// Draws one tab of a category of the given context colour and answers the text colour.
COLORREF DrawTab(CDovoVisualManager2007& look, wintest::MemoryCanvas& canvas, CDovoRibbonBar& bar, int contextColor,
                 const TabState& state) {
  // The tab belongs to this category, so it is gone when the function returns; the bar has to
  // outlive both.
  CDovoRibbonCategory category(&bar, contextColor);
  CDovoRibbonTab& tab = category.GetTab();
  tab.SetRect(kTab);
  tab.m_bIsHighlighted = state.hot;
  tab.m_bIsPressed = state.pressed;
  tab.m_bIsFocused = state.focused;
  return look.OnDrawRibbonCategoryTab(CDC::FromHandle(canvas.dc()), &tab, state.active);
}

TEST(RibbonTabLookTest, TheStateAndTheContextColourPickTheSkinAndItsFrame) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  struct Case {
    const char* name;
    int contextColor;
    TabState state;
    const char* image;
    int frame;
  };
  // Pressed counts just together with hot. An idle tab uses frames 0 to 2 and an active one 3 and
  // 4, falling back to 3 when pressed. The O skin also steps in for others: for a focused tab
  // without context, and for the green context while active and hot, until it is pressed.
  const Case cases[] = {
      {"idle", 0, {FALSE, FALSE, FALSE, FALSE}, "RB_CAT_TAB", 0},
      {"hot", 0, {FALSE, TRUE, FALSE, FALSE}, "RB_CAT_TAB", 1},
      {"hot and pressed", 0, {FALSE, TRUE, TRUE, FALSE}, "RB_CAT_TAB", 2},
      {"pressed, not hot", 0, {FALSE, FALSE, TRUE, FALSE}, "RB_CAT_TAB", 0},
      {"active", 0, {TRUE, FALSE, FALSE, FALSE}, "RB_CAT_TAB", 3},
      {"active and hot", 0, {TRUE, TRUE, FALSE, FALSE}, "RB_CAT_TAB", 4},
      {"active, hot and pressed", 0, {TRUE, TRUE, TRUE, FALSE}, "RB_CAT_TAB", 3},
      {"focused, no context", 0, {FALSE, FALSE, FALSE, TRUE}, "RB_CTX_O_CAT_TAB", 0},
      {"red context", 1, {TRUE, FALSE, FALSE, FALSE}, "RB_CTX_R_CAT_TAB", 3},
      {"violet context", 7, {FALSE, TRUE, FALSE, FALSE}, "RB_CTX_V_CAT_TAB", 1},
      {"green context, active and hot", 4, {TRUE, TRUE, FALSE, FALSE}, "RB_CTX_O_CAT_TAB", 4},
      {"green context, active, hot and pressed", 4, {TRUE, TRUE, TRUE, FALSE}, "RB_CTX_G_CAT_TAB", 3},
  };
  CDovoRibbonBar bar;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(kCanvas);
    DrawTab(*look, canvas, bar, test.contextColor, test.state);
    const CPoint middle = kTab.CenterPoint();
    EXPECT_EQ(oracle.Decode(canvas.pixel(middle.x, middle.y)), (FrameOracle::Part{test.image, test.frame, 4}));
    // The tab reaches one pixel below its rectangle.
    EXPECT_EQ(oracle.Decode(canvas.pixel(middle.x, kTab.bottom)).image, test.image);
  }
}

TEST(RibbonTabLookTest, AMinimizedRibbonShowsItsActiveTabActiveOnlyWhileItsPopupIsOpen) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoRibbonBar bar;
  // A non-zero value makes the ribbon count as minimized; otherwise an active tab would show frame
  // 3 in both rounds.
  bar.m_dwHideFlags = 1;
  for (const BOOL popupShown : {FALSE, TRUE}) {
    SCOPED_TRACE(popupShown ? "popup shown" : "popup closed");
    wintest::MemoryCanvas canvas(kCanvas);
    CDovoRibbonCategory category(&bar);
    CDovoRibbonTab& tab = category.GetTab();
    tab.SetRect(kTab);
    tab.m_bIsPopupShown = popupShown;
    // Active is TRUE both times, so the open popup alone decides between frame 3 and frame 0.
    look->OnDrawRibbonCategoryTab(CDC::FromHandle(canvas.dc()), &tab, TRUE);
    const CPoint middle = kTab.CenterPoint();
    EXPECT_EQ(oracle.Decode(canvas.pixel(middle.x, middle.y)).frame, popupShown ? 3 : 0);
  }
}

// Mixes one channel in whole numbers: colour 100 over 200 at alpha 153 is 200 + (-100 x 153) / 255
// = 140.
int Blend(int background, int colour, int alpha) { return background + (colour - background) * alpha / 255; }

TEST(RibbonTabLookTest, TheSeparatorRightOfTheTabIsAsOpaqueAsTheBarAsks) {
  FrameOracle oracle;
  constexpr COLORREF kBack = RGB(200, 200, 200);
  struct Case {
    FrameOracle::Type type;
    int percentage;
    int alpha;  // -1: no separator
  };
  // The percentage is turned into an alpha: 60 gives 255 x 60 / 100 = 153, and 150 is held at 255.
  // At 0 percent, and for kType10, no separator is drawn.
  const Case cases[] = {{FrameOracle::kType20, 60, 153},
                        {FrameOracle::kType20, 100, 255},
                        {FrameOracle::kType20, 150, 255},
                        {FrameOracle::kType20, 0, -1},
                        {FrameOracle::kType10, 60, -1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << test.type << ", " << test.percentage << " %");
    CDovoVisualManager2007* look = oracle.MakeCurrent(test.type);
    ASSERT_NE(look, nullptr);
    CDovoRibbonBar bar;
    bar.m_nTabSeparatorPercentage = test.percentage;
    wintest::MemoryCanvas canvas(kCanvas);
    ::SetBkColor(canvas.dc(), kBack);
    // An opaque text call with no text fills the rectangle with the background colour, giving the
    // separator a known colour to blend with.
    const RECT all = {0, 0, kCanvas.cx, kCanvas.cy};
    ::ExtTextOutW(canvas.dc(), 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
    DrawTab(*look, canvas, bar, 0, {FALSE, FALSE, FALSE, FALSE});
    // The right side of a rectangle is exclusive, so this is the first column beyond the tab.
    const COLORREF drawn = canvas.pixel(kTab.right, kTab.CenterPoint().y);
    if (test.alpha < 0) {
      EXPECT_EQ(drawn, kBack);
      // Without a separator the tab keeps its left column.
      EXPECT_EQ(oracle.Decode(canvas.pixel(kTab.left, kTab.CenterPoint().y)).image, "RB_CAT_TAB");
      continue;
    }
    // With a separator the tab gives up its left column, so the background shows there.
    EXPECT_EQ(canvas.pixel(kTab.left, kTab.CenterPoint().y), kBack);
    // A second drawing at 100 percent supplies the separator's own colour. Its canvas needs no
    // filling, since an opaque separator hides what is beneath.
    CDovoRibbonBar opaque;
    opaque.m_nTabSeparatorPercentage = 100;
    wintest::MemoryCanvas reference(kCanvas);
    DrawTab(*look, reference, opaque, 0, {FALSE, FALSE, FALSE, FALSE});
    const COLORREF separator = reference.pixel(kTab.right, kTab.CenterPoint().y);
    EXPECT_EQ(oracle.Decode(separator).image, "RB_CAT_TAB_SEP");
    // One step of tolerance, because the blend may round differently from Blend.
    EXPECT_NEAR(GetRValue(drawn), Blend(GetRValue(kBack), GetRValue(separator), test.alpha), 1);
    EXPECT_NEAR(GetGValue(drawn), Blend(GetGValue(kBack), GetGValue(separator), test.alpha), 1);
    EXPECT_NEAR(GetBValue(drawn), Blend(GetBValue(kBack), GetBValue(separator), test.alpha), 1);
  }
}

TEST(RibbonTabLookTest, TheTextColourFollowsTheStateAndTheStyleHavingAnActiveColour) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  constexpr COLORREF kNormal = RGB(1, 0, 0), kHighlighted = RGB(2, 0, 0), kActive = RGB(3, 0, 0);
  look->m_clrRibbonCategoryText = kNormal;
  look->m_clrRibbonCategoryTextHighlighted = kHighlighted;
  struct Case {
    const char* name;
    COLORREF activeColour;
    TabState state;
    COLORREF expected;
  };
  // With an active colour, an active tab uses it even while hot, and a hot one uses the
  // highlighted colour. With CLR_NONE the highlighted colour passes to the active tab, and a hot
  // tab keeps the normal one.
  const Case cases[] = {
      {"idle", kActive, {FALSE, FALSE, FALSE, FALSE}, kNormal},
      {"hot", kActive, {FALSE, TRUE, FALSE, FALSE}, kHighlighted},
      {"active and hot", kActive, {TRUE, TRUE, FALSE, FALSE}, kActive},
      {"hot, no active colour", CLR_NONE, {FALSE, TRUE, FALSE, FALSE}, kNormal},
      {"active, no active colour", CLR_NONE, {TRUE, FALSE, FALSE, FALSE}, kHighlighted},
  };
  CDovoRibbonBar bar;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    look->m_clrRibbonCategoryTextActive = test.activeColour;
    wintest::MemoryCanvas canvas(kCanvas);
    EXPECT_EQ(DrawTab(*look, canvas, bar, 0, test.state), test.expected);
  }
}

TEST(RibbonTabLookTest, AContextTabAnswersItsRecordsColours) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // A different colour for each record, so the answer tells which one was used.
  for (int i = 0; i < 7; ++i) look->m_ctrlRibbonContextCategory[i].m_clrText = RGB(10 + i, 0, 0);
  CDovoRibbonBar bar;
  wintest::MemoryCanvas canvas(kCanvas);
  // Context colours count from 1 and records from 0: colour 7 reads record 6, red 16, and colour 3
  // reads record 2, red 12.
  EXPECT_EQ(DrawTab(*look, canvas, bar, 7, {FALSE, FALSE, FALSE, FALSE}), RGB(16, 0, 0));
  EXPECT_EQ(DrawTab(*look, canvas, bar, 3, {FALSE, FALSE, FALSE, FALSE}), RGB(12, 0, 0));
}

}  // namespace
