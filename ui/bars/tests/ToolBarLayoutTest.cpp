/*
 * Tests the toolbar layout arithmetic without a window: which items are hidden, where rows wrap,
 * what overflows to the chevron and which rectangles result. Make() turns a string of item kinds
 * into a layout whose item sizes come from FixedMeasure, and the tests then set flags, run one of
 * the layout calls and compare items or sizes. Most expected numbers follow from a start at x = 1,
 * buttons of 23 by 22 pixels and a gap of 5 pixels between rows.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/bars/CDovoToolBarLayout.h"

namespace {

constexpr int kSeparatorWidth = 6;
constexpr int kChevronWidth = 12;

// Buttons of the bar's cell size, separators 6 pixels along the bar and a
// chevron 12 pixels wide; `widths` gives buttons a width of their own.
class FixedMeasure : public CDovoToolBarMeasure {
 public:
  // The layout asks by item index, so `kinds` must hold one character for each item; at() throws
  // for an index beyond it. Separators and the chevron swap their fixed extent to the other axis
  // in a vertical bar, while buttons measure the same both ways.
  CSize MeasureButton(int index, CSize defaultSize, BOOL horizontal) override {
    ++calls;
    const char kind = kinds.at(index);
    if (kind == '|')
      return horizontal ? CSize(kSeparatorWidth, defaultSize.cy) : CSize(defaultSize.cx, kSeparatorWidth);
    if (kind == '>') return horizontal ? CSize(kChevronWidth, defaultSize.cy) : CSize(defaultSize.cx, kChevronWidth);
    return CSize(buttonWidth, defaultSize.cy);
  }

  // 'b' a button, '|' a separator, '>' the chevron.
  std::string kinds;
  int buttonWidth = 23;
  int calls = 0;
};

class ToolBarLayoutTest : public testing::Test {
 protected:
  // Replaces the previous layout, so a reference from an earlier call dangles after the next one.
  // A chevron counts as such if it is the last character. The call counter of the measure is not
  // reset here.
  CDovoToolBarLayout& Make(const std::string& kinds, CSize buttonSize = CSize(23, 22)) {
    m_measure.kinds = kinds;
    m_measure.buttonWidth = buttonSize.cx;
    m_layout = std::make_unique<CDovoToolBarLayout>(m_measure, buttonSize, buttonSize);
    for (char kind : kinds) {
      CDovoToolBarLayout::Item item;
      item.separator = kind == '|';
      m_layout->items.push_back(item);
    }
    m_layout->hasChevron = !kinds.empty() && kinds.back() == '>';
    return *m_layout;
  }
  // One character for each item, so that a failed comparison shows the whole bar at once.
  static std::string Hidden(const CDovoToolBarLayout& layout) {
    std::string flags;
    for (const auto& item : layout.items) flags += item.hidden ? 'h' : '-';
    return flags;
  }
  static std::string Wraps(const CDovoToolBarLayout& layout) {
    std::string flags;
    for (const auto& item : layout.items) flags += item.wrap ? 'w' : '-';
    return flags;
  }

  FixedMeasure m_measure;
  std::unique_ptr<CDovoToolBarLayout> m_layout;
};

TEST_F(ToolBarLayoutTest, SeparatorsAloneAreAllHiddenAndEmpty) {
  CDovoToolBarLayout& layout = Make("|||");
  layout.AdjustLocations(CRect(0, 0, 200, 22));
  EXPECT_EQ(Hidden(layout), "hhh");
  for (const auto& item : layout.items) EXPECT_EQ(item.rect.Size(), CSize(0, 0));
}

TEST_F(ToolBarLayoutTest, SeparatorsAreShownOnlyBetweenShownButtons) {
  const struct {
    const char* name;
    const char* kinds;
    CRect client;
    const char* hidden;
  } cases[] = {
      {"one between buttons", "b|b", CRect(0, 0, 200, 22), "---"},
      {"one after a separator", "b||b", CRect(0, 0, 200, 22), "--h-"},
      {"one at the start", "|b", CRect(0, 0, 200, 22), "h-"},
      // The second separator would fit, but the last shown item is a separator.
      {"judged against the last shown", "b|b|>", CRect(0, 0, 60, 22), "--hh-"},
  };
  for (const auto& test : cases) {
    CDovoToolBarLayout& layout = Make(test.kinds);
    layout.AdjustLocations(test.client);
    EXPECT_EQ(Hidden(layout), test.hidden) << test.name;
  }
}

TEST_F(ToolBarLayoutTest, ButtonsThatDoNotFitGoBehindTheChevron) {
  CDovoToolBarLayout& layout = Make("bbbb>");
  layout.AdjustLocations(CRect(0, 0, 70, 22));
  // 1 + 23 + 23 = 47 fits beside the 12-pixel chevron; 70 does not.
  EXPECT_EQ(Hidden(layout), "--hh-");
  // The overflow list holds item indexes in bar order, and the chevron itself is not among them.
  EXPECT_EQ(layout.overflow, (std::vector<int>{2, 3}));
  EXPECT_EQ(layout.items[1].rect, CRect(24, 0, 47, 22));
  EXPECT_EQ(layout.items.back().rect, CRect(58, 0, 69, 22));
}

TEST_F(ToolBarLayoutTest, AChevronWithNothingToShowLeavesTheLastButtonItsRoom) {
  CDovoToolBarLayout& layout = Make("bb>");
  // Both buttons end at 1 + 23 + 23 = 47 and fit in 48. Had 12 pixels been kept for the chevron,
  // 36 would remain and the second button would be pushed out for no reason.
  layout.AdjustLocations(CRect(0, 0, 48, 22));
  EXPECT_EQ(Hidden(layout), "--h");
  EXPECT_TRUE(layout.items.back().rect.IsRectEmpty());
}

TEST_F(ToolBarLayoutTest, FloatingBarsAndCustomizationNeverOverflow) {
  const struct {
    const char* name;
    BOOL floating;
    BOOL customizeMode;
  } cases[] = {{"floating", TRUE, FALSE}, {"customizing", FALSE, TRUE}};
  for (const auto& test : cases) {
    CDovoToolBarLayout& layout = Make("bbbb>");
    layout.chevronHasCommand = TRUE;
    layout.floating = test.floating;
    layout.customizeMode = test.customizeMode;
    layout.AdjustLocations(CRect(0, 0, 50, 22));
    EXPECT_TRUE(layout.overflow.empty()) << test.name;
    // The fourth button starts at 1 + 3 * 23 = 70, well past the client's 50, and keeps that place
    // instead of moving to the overflow.
    EXPECT_EQ(layout.items[3].rect, CRect(70, 0, 93, 22)) << test.name << ": the rectangle stays beyond the client";
    // The two modes differ in the chevron: floating hides it, customizing keeps it shown.
    EXPECT_EQ(layout.items.back().hidden, test.floating) << test.name;
  }
}

TEST_F(ToolBarLayoutTest, WrappedRowsAreAGapApart) {
  CDovoToolBarLayout& layout = Make("bbb");
  // Two buttons end at 47 and fit in 50, a third would end at 70. The wrap flag sits on the last
  // item of a row, here index 1, and the result is the number of rows.
  EXPECT_EQ(layout.WrapButtons(50, 32767), 2);
  EXPECT_EQ(Wraps(layout), "-w-");
  layout.AdjustLocations(CRect(0, 0, 50, 100));
  // The second row starts at 22 + 5 = 27 and ends at 49, which is also the height of the bar.
  EXPECT_EQ(layout.items[2].rect, CRect(1, 27, 24, 49));
  EXPECT_EQ(layout.CalcSize(FALSE), CSize(47, 49));
}

TEST_F(ToolBarLayoutTest, AOneRowBarIsNarrowedToTheSmallestWidthThatKeepsOneRow) {
  CDovoToolBarLayout& layout = Make("bbbb");
  layout.SizeToLength(500, FALSE);
  EXPECT_EQ(Wraps(layout), "----");
  // Four buttons need 1 + 4 * 23 = 93 pixels, so the unused part of the 500 is given back.
  EXPECT_EQ(layout.CalcSize(FALSE), CSize(93, 22));
}

TEST_F(ToolBarLayoutTest, ASingleButtonNeedsNoSearch) {
  CDovoToolBarLayout& layout = Make("b");
  layout.SizeToLength(500, FALSE);
  // Two wraps to compare, one after measuring, each measuring the one button.
  EXPECT_EQ(m_measure.calls, 4);
}

TEST_F(ToolBarLayoutTest, AVerticalRequestWidensUntilTheBarFits) {
  const struct {
    const char* name;
    int length;
    const char* wraps;
    CSize size;
  } cases[] = {
      {"two rows", 60, "-w--", CSize(47, 49)},
      {"room for one row only", 20, "----", CSize(93, 22)},
      {"tall enough for a column", 500, "www-", CSize(24, 103)},
  };
  for (const auto& test : cases) {
    CDovoToolBarLayout& layout = Make("bbbb");
    layout.SizeToLength(test.length, TRUE);
    EXPECT_EQ(Wraps(layout), test.wraps) << test.name;
    EXPECT_EQ(layout.CalcSize(FALSE), test.size) << test.name;
  }
}

// A bar whose button size is empty gives no step to widen by, while its
// buttons still measure wide; the request still ends.
TEST_F(ToolBarLayoutTest, AVerticalRequestEndsForAnEmptyButtonSize) {
  CDovoToolBarLayout& layout = Make("bbbb", CSize(0, 22));
  // Make() has just set the measured width to 0 along with the button size, so the real width has
  // to be put back after it.
  m_measure.buttonWidth = 23;
  layout.SizeToLength(60, TRUE);
  EXPECT_LE(layout.CalcSize(FALSE).cy, 60);
}

// Rows of 23-pixel buttons from x = 1: each row moves right by half the room
// left of it, (client right - row width - 1) / 2, when that is positive.
TEST_F(ToolBarLayoutTest, CentredRowsMoveRightByHalfTheirFreeRoom) {
  const struct {
    const char* name;
    BOOL centre;
    int clientRight;
    std::vector<int> lefts;
  } cases[] = {
      {"not centred", FALSE, 100, {1, 24, 1}},
      {"room on both rows", TRUE, 100, {27, 50, 39}},
      {"the first row fills the client", TRUE, 47, {1, 24, 12}},
      {"one pixel to spare rounds to none", TRUE, 48, {1, 24, 13}},
      {"two pixels to spare", TRUE, 49, {2, 25, 13}},
  };
  for (const auto& test : cases) {
    CDovoToolBarLayout& layout = Make("bbb");
    // The flag is set by hand, so the rows are fixed as two buttons and one without a wrapping
    // pass.
    layout.items[1].wrap = TRUE;
    layout.centreRows = test.centre;
    layout.AdjustLocations(CRect(0, 0, test.clientRight, 60));
    std::vector<int> lefts;
    for (const auto& item : layout.items) lefts.push_back(item.rect.left);
    EXPECT_EQ(lefts, test.lefts) << test.name;
    EXPECT_EQ(layout.items[2].rect.top, 27) << test.name << ": centring keeps the rows";
  }
}

}  // namespace
