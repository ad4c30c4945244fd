#include <afxwin.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/docking/tests/DockBarTestSupport.h"
#include "ui/docking/tests/PlacementCalls.h"

namespace docktest {
namespace {

using DockBarRowTest = DockBarTest;

// The band is 480 pixels long; the bars are 100 long.
TEST_F(DockBarRowTest, ADraggedToolbarPushesTheNextToTheRowEndAndThenStopsPacked) {
  FixedSizeTestBar& dragged = Dock(100, 24, {0, 0});
  FixedSizeTestBar& ahead = Dock(100, 24, {150, 0});
  const struct {
    int draggedLeft;
    int aheadLeft;
  } afterEachStep[] = {{50, 150}, {100, 200}, {150, 250}, {200, 300}, {250, 350}, {280, 380}, {280, 380}};
  PressOn(dragged);
  int step = 0;
  for (const auto& expected : afterEachStep) {
    SCOPED_TRACE(++step);
    DragBy(dragged, CSize(50, 0));
    EXPECT_EQ(InDockBar(dragged).left, expected.draggedLeft);
    EXPECT_EQ(InDockBar(ahead).left, expected.aheadLeft);
  }
  EXPECT_EQ(RowCount(), 1);
  Release(dragged);
}

// A drag step that pushes the bar ahead moves the row in one batch: no bar
// moves on its own and none paints while the row is half moved. The dragged
// bar paints itself at its new place once the whole row stands.
TEST_F(DockBarRowTest, ADragStepMovesTheRowsBarsInOneBatch) {
  FixedSizeTestBar& dragged = Dock(100, 24, {0, 0});
  FixedSizeTestBar& ahead = Dock(100, 24, {100, 0});
  PressOn(dragged);
  PlacementCalls calls;
  ASSERT_TRUE(calls.installed());

  DragBy(dragged, CSize(30, 0));

  EXPECT_EQ(InDockBar(dragged).left, 30);
  EXPECT_EQ(InDockBar(ahead).left, 130);
  using Kind = PlacementCalls::Kind;
  const std::vector<PlacementCalls::Call> expected = {{Kind::begin, nullptr},
                                                      {Kind::defer, dragged.GetSafeHwnd()},
                                                      {Kind::defer, ahead.GetSafeHwnd()},
                                                      {Kind::end, nullptr},
                                                      {Kind::paint, dragged.GetSafeHwnd()}};
  EXPECT_EQ(calls.Of({dragged.GetSafeHwnd(), ahead.GetSafeHwnd()}), expected);
  Release(dragged);
}

// The bar ahead is pushed away from home; once its home lies behind the
// dragged bar, it jumps over to the other side.
TEST_F(DockBarRowTest, PassingANeighbourWhoseHomeLiesBehindSwapsThem) {
  FixedSizeTestBar& dragged = Dock(100, 24, {0, 0});
  FixedSizeTestBar& ahead = Dock(100, 24, {150, 0});
  PressOn(dragged);
  const struct {
    int steps;
    CRect dragged;
    CRect ahead;
    bool swapped;
  } cases[] = {
      {6, {60, 0, 160, 24}, {160, 0, 260, 24}, false},
      {16, {160, 0, 260, 24}, {260, 0, 360, 24}, false},
      {17, {170, 0, 270, 24}, {70, 0, 170, 24}, true},
  };
  int done = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    for (; done < c.steps; ++done) DragBy(dragged, CSize(10, 0));
    EXPECT_EQ(InDockBar(dragged), c.dragged);
    EXPECT_EQ(InDockBar(ahead), c.ahead);
    EXPECT_EQ(Row(0)->m_lstControlBars.GetHead() == &ahead, c.swapped);
  }
  Release(dragged);
}

// Two toolbars of 200 pixels that may shrink to 50 fill 400 of the 480.
TEST_F(DockBarRowTest, ANarrowerFrameShrinksTheLastToolbarFirstAndAWiderOneGivesBackTheStoredPlaces) {
  const struct {
    const char* name;
    int firstLeft;
    int secondLeft;
    int length;
    std::vector<std::pair<int, std::pair<CRect, CRect>>> widths;
  } cases[] = {
      {"packed",
       0,
       200,
       200,
       {{300, {{0, 0, 200, 24}, {200, 0, 300, 24}}},
        {150, {{0, 0, 100, 24}, {100, 0, 150, 24}}},
        {480, {{0, 0, 200, 24}, {200, 0, 400, 24}}}}},
      {"apart",
       0,
       300,
       100,
       {{250, {{0, 0, 100, 24}, {150, 0, 250, 24}}}, {480, {{0, 0, 100, 24}, {300, 0, 400, 24}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixedSizeTestBar& first = Dock(c.length, 24, {c.firstLeft, 0}, 50);
    FixedSizeTestBar& second = Dock(c.length, 24, {c.secondLeft, 0}, 50);
    for (const auto& [width, expected] : c.widths) {
      SCOPED_TRACE(width);
      ResizeDockBarTo(width);
      // The next layout pass, with the dock bar at its new size.
      ResizeDockBarTo(width);
      EXPECT_EQ(InDockBar(first), expected.first);
      EXPECT_EQ(InDockBar(second), expected.second);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(DockBarRowTest, AMenuOnlyRowFollowsTheFullWidth) {
  FixedSizeTestBar& menu = Dock(300, 20, {0, 0}, 1, TRUE);
  for (int width : {400, 250, 480}) {
    SCOPED_TRACE(width);
    ResizeDockBarTo(width);
    EXPECT_EQ(InDockBar(menu), CRect(0, 0, width, 20));
  }
}

TEST_F(DockBarRowTest, AHiddenRowTakesNoThicknessAndAnyLength) {
  const struct {
    DWORD alignment;
    CSize hidden;
  } cases[] = {{CBRS_ALIGN_TOP, {32767, 0}},
               {CBRS_ALIGN_BOTTOM, {32767, 0}},
               {CBRS_ALIGN_LEFT, {0, 32767}},
               {CBRS_ALIGN_RIGHT, {0, 32767}}};
  for (const auto& c : cases) {
    CDovoDockBarRow row(&dockBar(), c.alignment, 0, 24);
    row.ShowRow(FALSE, TRUE);
    EXPECT_FALSE(row.IsVisible());
    EXPECT_EQ(row.CalcFixedLayout(FALSE, TRUE), c.hidden) << c.alignment;
  }
}

// Auto-hide toolbars of 60 pixels: two groups of two.
TEST_F(DockBarRowTest, AutoHideGroupsOverlapByOnePixelInsideAndLieFourteenApart) {
  FixedSizeTestBar* bars[] = {&Dock(60, 20, {0, 0}), &Dock(60, 20, {70, 0}), &Dock(60, 20, {140, 0}),
                              &Dock(60, 20, {210, 0})};
  const BOOL firstInGroup[] = {TRUE, FALSE, TRUE, FALSE};
  const int expectedLeft[] = {4, 63, 137, 196};
  for (int index = 0; index < 4; ++index) bars[index]->m_bFirstInGroup = firstInGroup[index];
  Row(0)->ArrangeBars(4, 14);
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(InDockBar(*bars[index]), CRect(expectedLeft[index], 0, expectedLeft[index] + 60, 20)) << index;
  }

  // A bar added after the last keeps the gap.
  FixedSizeTestBar& added = MakeBar(60, 20);
  Row(0)->AddControlBar(&added, DM_UNKNOWN, nullptr, TRUE);
  EXPECT_EQ(InDockBar(added).left, 196 + 60 + 14);
  EXPECT_EQ(added.m_dockRow, Row(0));
}

}  // namespace
}  // namespace docktest
