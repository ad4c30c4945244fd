/*
 * Checks that a grid's two scroll bars agree with its scroll position, both in the values they
 * report and in the pixels they show. Steps runs an action several times and calls
 * ExpectBarsShowThePosition after each turn, which compares offsets, arrow states and two captures
 * of each bar. The tests scroll by messages, wheel and keys, change rows and columns, and shrink
 * the list until nothing is left to scroll. The suite runs once with system-drawn bars and once
 * with bars in their own colours.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

// A list tall enough that most steps move the bar's thumb by less than a
// pixel, and columns wide enough for a horizontal bar.
const int kRows = 3000;

// A bar with nothing to scroll is put away at zero size: nothing to compare.
bool SamePixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  if (a.size().cx != b.size().cx || a.size().cy != b.size().cy) return false;
  if (a.size().cx == 0 || a.size().cy == 0) return true;
  if (!a.valid() || !b.valid()) return false;
  // Four bytes a pixel; the sizes were found equal above, so both buffers are read over the same
  // length.
  return std::memcmp(a.bits(), b.bits(), sizeof(std::uint32_t) * a.size().cx * a.size().cy) == 0;
}

struct BarStyle {
  const char* name;
  bool ownColors;
};

class GridScrollBarPositionTest : public gridtest::GridWindowFixture<CDovoGridCtrl>,
                                  public ::testing::WithParamInterface<BarStyle> {
 protected:
  void SetUp() override {
    // Three columns of 150 make 450 pixels of width to scroll through.
    CreateGrid({150, 150, 150}, kRows);
    if (GetParam().ownColors) {
      ScrollBarColors colors;
      colors.m_clrBackground = RGB(230, 230, 200);
      colors.m_clrPart = RGB(90, 60, 160);
      for (int bar : {SB_VERT, SB_HORZ}) static_cast<CDovoScrollBar*>(m_grid.GetScrollBarCtrl(bar))->SetColors(colors);
    }
    m_grid.SetFocus();
    // Gives the arrow and page keys a current cell to start from.
    m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem);
  }
  HWND Bar(int bar) { return m_grid.GetScrollBarCtrl(bar)->GetSafeHwnd(); }
  void Key(UINT key) { m_grid.SendMessage(WM_KEYDOWN, key, 0); }
  void Scroll(UINT message, UINT code) {
    const int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
    // The handle of the bar goes in lParam, as it does when a scroll bar control sends the message
    // itself.
    m_grid.SendMessage(message, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(Bar(bar)));
  }
  void Wheel(short delta) {
    // Wheel messages carry screen coordinates, so the client point is converted first. The delta
    // sits in the high word; the cast to WORD keeps its bits, so -120 travels as 0xFF88.
    CPoint at(50, 80);
    m_grid.ClientToScreen(&at);
    m_grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(at.x, at.y));
  }
  // A bar with a range holds the grid's position and has both arrows on, and
  // every bar shows on screen what it draws when it is drawn afresh.
  void ExpectBarsShowThePosition(const std::string& step) {
    SCOPED_TRACE(step);
    const struct {
      int bar;
      int offset;
    } bars[] = {{SB_VERT, m_grid.GetVertScrollOffset()}, {SB_HORZ, m_grid.GetHorzScrollOffset()}};
    for (const auto& b : bars) {
      SCROLLINFO info = {sizeof info, SIF_POS | SIF_RANGE, 0, 0, 0, 0, 0};
      // SB_CTL, because each bar is a window of its own and not part of the grid's frame.
      ASSERT_TRUE(::GetScrollInfo(Bar(b.bar), SB_CTL, &info));
      SCROLLBARINFO state = {};
      state.cbSize = sizeof state;
      ASSERT_TRUE(::GetScrollBarInfo(Bar(b.bar), OBJID_CLIENT, &state));
      // A bar without a range has no position to compare, and its arrows may be off; its pixels
      // are still checked below.
      if (info.nMax > 0) {
        EXPECT_EQ(b.offset, info.nPos) << (b.bar == SB_VERT ? "vertical" : "horizontal");
        // Elements 1 and 5 of rgstate describe the two arrow buttons.
        EXPECT_EQ(0u, state.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) << "first arrow off";
        EXPECT_EQ(0u, state.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) << "second arrow off";
      }
      // Has to be captured before the forced redraw, which would cover up a stale bar and make the
      // two pictures equal in any case.
      const wintest::MemoryCanvas shown = wintest::captureClient(Bar(b.bar));
      ::RedrawWindow(Bar(b.bar), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      const wintest::MemoryCanvas fresh = wintest::captureClient(Bar(b.bar));
      EXPECT_TRUE(SamePixels(shown, fresh)) << (b.bar == SB_VERT ? "vertical" : "horizontal") << " bar is stale";
    }
  }
  // Repeats the step, checking the bars after each time.
  void Steps(const std::string& name, int times, const std::function<void()>& step) {
    for (int i = 0; i < times; ++i) {
      step();
      ExpectBarsShowThePosition(name + " #" + std::to_string(i + 1));
    }
  }
};

TEST_P(GridScrollBarPositionTest, EveryKindOfStepLeavesTheBarsShowingThePosition) {
  ExpectBarsShowThePosition("at the start");
  // Steps back are fewer than the steps forward before them, so the position stays away from the
  // start, where a step would change nothing.
  Steps("line down", 30, [this] { Scroll(WM_VSCROLL, SB_LINEDOWN); });
  Steps("line up", 10, [this] { Scroll(WM_VSCROLL, SB_LINEUP); });
  Steps("page down", 12, [this] { Scroll(WM_VSCROLL, SB_PAGEDOWN); });
  Steps("page up", 5, [this] { Scroll(WM_VSCROLL, SB_PAGEUP); });
  Steps("wheel notch down", 10, [this] { Wheel(-120); });
  Steps("wheel notch up", 4, [this] { Wheel(120); });
  Steps("Down", 40, [this] { Key(VK_DOWN); });
  Steps("Up", 15, [this] { Key(VK_UP); });
  Steps("Page Down", 12, [this] { Key(VK_NEXT); });
  Steps("Page Up", 5, [this] { Key(VK_PRIOR); });
  Steps("End", 1, [this] { Key(VK_END); });
  Steps("Home", 1, [this] { Key(VK_HOME); });
  int row = 0;
  Steps("a row brought into view", 6, [this, &row] {
    // Visits rows 997, 1994, 2991, 988, 1985 and 2982, so the view makes long jumps both down and
    // up.
    row = (row + 997) % kRows;
    m_grid.EnsureVisible(m_grid.GetRow(row));
  });
  Steps("bottom", 1, [this] { Scroll(WM_VSCROLL, SB_BOTTOM); });
  Steps("top", 1, [this] { Scroll(WM_VSCROLL, SB_TOP); });
  // The horizontal codes share their values with the vertical ones: SB_LINEDOWN is SB_LINERIGHT,
  // SB_PAGEDOWN is SB_PAGERIGHT.
  Steps("line right", 12, [this] { Scroll(WM_HSCROLL, SB_LINEDOWN); });
  Steps("page right", 2, [this] { Scroll(WM_HSCROLL, SB_PAGEDOWN); });
  Steps("line left", 6, [this] { Scroll(WM_HSCROLL, SB_LINEUP); });
}

// A grid that clips its children (the filter bar's edits) does not draw
// its bars when it draws itself: they are drawn when what they show changed.
TEST_P(GridScrollBarPositionTest, LayoutPassesLeaveTheBarsShowingTheRange) {
  // The filter bar is never switched off again, so the round without it has to come first.
  for (const bool filterBar : {false, true}) {
    SCOPED_TRACE(filterBar ? "with the filter bar" : "without the filter bar");
    if (filterBar) m_grid.EnableFilterBar(TRUE);
    // Starting at the bottom means that later removals cut off the very rows in view, and the
    // position has to follow.
    Scroll(WM_VSCROLL, SB_BOTTOM);
    Steps("rows added", 3, [this] {
      for (int i = 0; i < 500; ++i) m_grid.AddRow(m_grid.CreateRow(3), FALSE);
      m_grid.AdjustLayout();
    });
    // Nothing changed since the last pass, so a layout with no work to do must not leave a bar
    // half drawn either.
    Steps("the same layout again", 2, [this] { m_grid.AdjustLayout(); });
    Steps("a column narrowed", 1, [this] {
      m_grid.SetColumnWidth(0, 20);
      m_grid.AdjustLayout();
    });
    Steps("all rows but two removed", 1, [this] {
      while (m_grid.GetRowCount() > 2) m_grid.RemoveRow(m_grid.GetRowCount() - 1, FALSE);
      m_grid.AdjustLayout();
    });
    Steps("rows and width back", 1, [this] {
      // Leaves 502 rows, so the second round again starts with a list to scroll.
      for (int i = 0; i < 500; ++i) m_grid.AddRow(m_grid.CreateRow(3), FALSE);
      m_grid.SetColumnWidth(0, 150);
      m_grid.AdjustLayout();
    });
  }
}

// A list that comes to fit its page has nothing to scroll: the grid is
// back at the start, where its bars, now without a range, say it is.
TEST_P(GridScrollBarPositionTest, AListShrunkToFitItsPageIsBackAtTheStartAsItsBarsSay) {
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  Scroll(WM_HSCROLL, SB_LINEDOWN);
  // Both offsets must have left 0, or being back at the start would prove nothing.
  ASSERT_GT(m_grid.GetVertScrollOffset(), 0);
  ASSERT_GT(m_grid.GetHorzScrollOffset(), 0);
  while (m_grid.GetRowCount() > 2) m_grid.RemoveRow(m_grid.GetRowCount() - 1, FALSE);
  // Now 120 pixels of columns and two rows, which fit the page both ways.
  for (int column = 0; column < 3; ++column) m_grid.SetColumnWidth(column, 40);
  m_grid.AdjustLayout();
  for (const int bar : {SB_VERT, SB_HORZ}) {
    SCOPED_TRACE(bar == SB_VERT ? "vertical" : "horizontal");
    SCROLLINFO info = {sizeof info, SIF_POS | SIF_RANGE, 0, 0, 0, 0, 0};
    ASSERT_TRUE(::GetScrollInfo(Bar(bar), SB_CTL, &info));
    EXPECT_EQ(info.nMax, 0);
    EXPECT_EQ(info.nPos, 0);
    EXPECT_EQ(bar == SB_VERT ? m_grid.GetVertScrollOffset() : m_grid.GetHorzScrollOffset(), info.nPos);
  }
}

const BarStyle kBarStyles[] = {{"drawn by the system", false}, {"own colours", true}};

INSTANTIATE_TEST_SUITE_P(Bars, GridScrollBarPositionTest, ::testing::ValuesIn(kBarStyles),
                         [](const ::testing::TestParamInfo<BarStyle>& info) {
                           // Test names may hold letters and digits but no spaces, so the
                           // descriptive names in the table cannot be used here.
                           return info.param.ownColors ? std::string("OwnColors") : std::string("System");
                         });

}  // namespace
