#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/tests/SelectionWindowSupport.h"

namespace {

class GridRowCountingTest : public seltest::SelectionWindowTest {
 protected:
  void SetUp() override {
    SelectionWindowTest::SetUp();
    AddColumns(2);
  }
};

// Rows 1 and 2 sit under the collapsed group row 0: stepping passes over
// them, counting the start row itself.
TEST_F(GridRowCountingTest, SteppingCountsOnlyTheRowsShown) {
  CDovoGridRow* group = m_grid.CreateGroupRow(L"group");
  group->AllowSubItems(TRUE);
  m_grid.AddRow(group, FALSE);
  group->AddSubItem(m_grid.CreateRow(2), FALSE);
  group->AddSubItem(m_grid.CreateRow(2), FALSE);
  AddRows(4);
  group->Expand(FALSE);
  m_grid.AdjustLayout();
  ASSERT_EQ(m_grid.GetDisplayedRowCount(), 7);
  const struct {
    int start;
    int count;
    BOOL forward;
    int reached;
  } cases[] = {
      {0, 1, TRUE, 0},  {0, 2, TRUE, 3},   {0, 3, TRUE, 4}, {6, 2, FALSE, 5},  {3, 2, FALSE, 0},
      {5, 10, TRUE, 6}, {-1, 2, TRUE, -1}, {4, 0, TRUE, 4}, {4, 10, FALSE, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m_grid.StepVisibleRows(c.start, c.count, c.forward), c.reached)
        << c.start << " " << c.count << " " << c.forward;
  }
}

// The page holds the rows that end above the list's bottom edge.
TEST_F(GridRowCountingTest, ThePageHoldsTheRowsShownWhole) {
  AddRows(40);
  m_grid.AdjustLayout();
  const CRect list = m_grid.GetListRect();
  for (int start : {0, 3}) {
    int first = -2;
    int last = -2;
    const int count = m_grid.GetPageRows(first, last, start);
    ASSERT_GT(count, 1) << start;
    EXPECT_EQ(first, start);
    EXPECT_EQ(last, start + count - 1);
    EXPECT_LT(m_grid.GetRow(last)->GetRect().bottom, list.bottom);
    EXPECT_GE(m_grid.GetRow(last + 1)->GetRect().bottom, list.bottom);
  }
  // A start past every row counts nothing.
  int first = -2;
  int last = -2;
  EXPECT_EQ(m_grid.GetPageRows(first, last, 40), 0);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(last, -1);
}

}  // namespace
