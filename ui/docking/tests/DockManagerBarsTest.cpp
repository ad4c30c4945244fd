/*
 * Checks how the dock manager keeps its lists of bars: no duplicates in a list, and a defined
 * place for each inserted or replacing bar. The manager holds a main list, an auto-hide list and a
 * list of hidden windows, and flags on the calls choose between the first two. The tests work on
 * the same four bars by index and compare a whole list in order after a step.
 */
#include <gtest/gtest.h>

#include "ui/docking/tests/DockManagerTestSupport.h"

namespace docktest {
namespace {

class DockManagerBarsTest : public DockManagerTest {
 protected:
  void SetUp() override {
    DockManagerTest::SetUp();
    // Two bars that cannot float, as dock bars, then two that can, as panes.
    for (UINT id = 1; id <= 4; id++) MakeBar(CBRS_ALIGN_TOP, 50, 20, id, id > 2);
  }
  // Index i is the bar with ID i + 1, so 0 and 1 cannot float while 2 and 3 can.
  CDovoBaseControlBar* bar(int index) { return m_bars[index].get(); }
};

TEST_F(DockManagerBarsTest, ABarIsListedOncePerListAndTakesTheFrameAsDockSite) {
  // Cleared first, so that the check below proves that adding the bar sets its dock site.
  bar(0)->m_dockSite = nullptr;
  EXPECT_TRUE(manager().AddControlBar(bar(0)));
  EXPECT_EQ(bar(0)->m_dockSite, m_frame);
  EXPECT_TRUE(manager().AddControlBar(bar(1)));
  EXPECT_FALSE(manager().AddControlBar(bar(0)));
  EXPECT_FALSE(manager().AddControlBar(bar(0), FALSE));
  EXPECT_EQ(Listed(manager().m_lstControlBars), (Bars{bar(0), bar(1)}));

  // The third argument picks the auto-hide list. A bar may be in both lists, but only once in
  // each.
  EXPECT_TRUE(manager().AddControlBar(bar(0), TRUE, TRUE));
  EXPECT_FALSE(manager().AddControlBar(bar(0), TRUE, TRUE));
  EXPECT_EQ(Listed(manager().m_lstAutoHideBars), (Bars{bar(0)}));
  EXPECT_EQ(Listed(manager().m_lstControlBars), (Bars{bar(0), bar(1)}));
}

TEST_F(DockManagerBarsTest, AHeadInsertForTheOuterEdgeLandsAfterTheBarsThatCannotFloat) {
  const struct {
    const char* name;
    std::vector<int> listed;
    BOOL tail;
    BOOL outerEdge;
    std::vector<int> expected;
  } cases[] = {
      {"tail", {0, 2}, TRUE, FALSE, {0, 2, 3}},
      {"head", {0, 2}, FALSE, FALSE, {3, 0, 2}},
      {"outer edge before the first pane", {0, 1, 2}, FALSE, TRUE, {0, 1, 3, 2}},
      {"outer edge among dock bars only", {0, 1}, FALSE, TRUE, {0, 1, 3}},
      {"outer edge into an empty list", {}, FALSE, TRUE, {3}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Only the list is emptied between cases; the bars and their windows stay in use.
    manager().m_lstControlBars.RemoveAll();
    for (int index : test.listed) manager().AddControlBar(bar(index));
    EXPECT_TRUE(manager().AddControlBar(bar(3), test.tail, FALSE, test.outerEdge));
    Bars expected;
    for (int index : test.expected) expected.push_back(bar(index));
    EXPECT_EQ(Listed(manager().m_lstControlBars), expected);
  }
}

TEST_F(DockManagerBarsTest, InsertingNeedsAListedTargetAndAnUnlistedBar) {
  manager().AddControlBar(bar(0));
  manager().AddControlBar(bar(1));
  // Bar 3 is not in the list, so it cannot serve as a target.
  EXPECT_FALSE(manager().InsertControlBar(bar(2), bar(3)));
  EXPECT_FALSE(manager().InsertControlBar(bar(1), bar(0)));
  // TRUE inserts after the target and FALSE before it: 0, 1 becomes 0, 2, 1 and then 3, 0, 2, 1.
  EXPECT_TRUE(manager().InsertControlBar(bar(2), bar(0), TRUE));
  EXPECT_TRUE(manager().InsertControlBar(bar(3), bar(0), FALSE));
  EXPECT_EQ(Listed(manager().m_lstControlBars), (Bars{bar(3), bar(0), bar(2), bar(1)}));
}

TEST_F(DockManagerBarsTest, AReplacementGoesAfterTheRemovedBarOrToTheTail) {
  for (int index : {0, 1}) manager().AddControlBar(bar(index));
  manager().AddControlBar(bar(0), TRUE, TRUE);

  manager().RemoveControlBarFromDockManager(bar(0), FALSE, FALSE, FALSE, bar(2));
  EXPECT_EQ(Listed(manager().m_lstControlBars), (Bars{bar(2), bar(1)}));
  EXPECT_EQ(Listed(manager().m_lstAutoHideBars), (Bars{bar(0)}));

  // Bar 0 has already left the main list, so there is no place to take over and bar 3 goes to the
  // tail.
  manager().RemoveControlBarFromDockManager(bar(0), FALSE, FALSE, FALSE, bar(3));
  EXPECT_EQ(Listed(manager().m_lstControlBars), (Bars{bar(2), bar(1), bar(3)}));

  // A replacement listed already is not listed twice: it takes the removed bar's place.
  manager().RemoveControlBarFromDockManager(bar(2), FALSE, FALSE, FALSE, bar(3));
  EXPECT_EQ(Listed(manager().m_lstControlBars), (Bars{bar(3), bar(1)}));

  // The second argument also destroys the window, and the fourth makes the call work on the
  // auto-hide list.
  manager().RemoveControlBarFromDockManager(bar(0), TRUE, FALSE, TRUE);
  EXPECT_TRUE(manager().m_lstAutoHideBars.IsEmpty());
  EXPECT_EQ(bar(0)->GetSafeHwnd(), nullptr);
}

TEST_F(DockManagerBarsTest, HiddenBarsAreKeptByHandle) {
  manager().AddHiddenBar(bar(0));
  // A null bar is stored as a null handle and still takes an entry, which is why the list starts
  // with null below. Removing bar 2, which was never added, changes nothing.
  manager().AddHiddenBar(nullptr);
  manager().AddHiddenBar(bar(1));
  manager().RemoveHiddenBar(bar(0));
  manager().RemoveHiddenBar(bar(2));
  const CDovoDockManager::WindowList& hidden = manager().m_lstHiddenBars;
  ASSERT_EQ(hidden.GetCount(), 2);
  EXPECT_EQ(hidden.GetHead(), nullptr);
  EXPECT_EQ(hidden.GetTail(), bar(1)->GetSafeHwnd());
}

}  // namespace
}  // namespace docktest
