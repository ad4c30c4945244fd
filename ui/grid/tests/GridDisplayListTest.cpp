/*
 * Checks how the grid turns row ids into rows when the ids are places in a display list of sorted
 * or grouped rows, and what removal, virtual mode and destruction do with the rows. The tests
 * build the display list by hand through a derived grid instead of sorting or grouping, after
 * setting the sort or group column that makes the grid look in it. Group rows are made as counted
 * rows, so a test can see how many the grid deletes.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const int kColumns = 2;
const DWORD kGeneratedGroupRow = 0x100;

// Shared by the tests and raised by group rows deleted in teardown too, so a test sets it to 0
// just before the step it measures.
int deletedRows = 0;

// A row that counts its deletion.
class CountedRow : public CDovoGridRow {
 public:
  explicit CountedRow(LPCTSTR caption) : CDovoGridRow(caption) {}
  ~CountedRow() override { ++deletedRows; }
};

// A grid whose display list and generated group rows the test sets as the
// sorting and grouping would.
class DisplayGrid : public CDovoGridCtrl {
 public:
  // Shows the rows in that order, numbered from 0 by their places.
  void Show(const std::vector<CDovoGridRow*>& rows) {
    m_lstDisplayRows.RemoveAll();
    // Numbering starts over, so that the first row shown gets id 0.
    m_nRowIdCounter = 0;
    int y = 0;
    for (CDovoGridRow* row : rows) {
      m_lstDisplayRows.AddTail(row);
      row->Reposition(y);
    }
  }
  // The row belongs to the grid from here on, which deletes it in RemoveAll or with its window. It
  // joins the group rows only; a test puts it in the display list with Show.
  CDovoGridRow* AddGeneratedGroupRow() {
    CDovoGridRow* row = new CountedRow(L"group");
    row->SetFlags(kGeneratedGroupRow);
    row->AttachToGrid(this);
    m_lstGroupRows.AddTail(row);
    return row;
  }
  // Changes only the mode and the virtual count; the four real rows stay, which the test of
  // insertion and removal relies on.
  void GoVirtual(int rows) {
    m_bVirtualMode = TRUE;
    m_nVirtualRows = rows;
  }
  BOOL IsInplaceToolTipVisible() const { return m_InplaceToolTip.IsWindowVisible(); }
  void ShowInplaceToolTip() { m_InplaceToolTip.ShowWindow(SW_SHOWNA); }
};

// Four laid-out rows with the data 0 to 3 in a grid of two columns.
class GridDisplayListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < kColumns; ++i) m_grid.InsertColumn(i, L"c", 60);
    for (int i = 0; i < 4; ++i) {
      m_rows.push_back(m_grid.CreateRow(kColumns));
      // The data equal the place of adding, so a row can be looked up by them whatever its id has
      // become.
      m_rows.back()->SetData(i);
      m_grid.AddRow(m_rows.back(), FALSE);
    }
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // Declared before the grid, so that the parent window outlives the grid object.
  wintest::TestWindow m_host{SIZE{320, 220}};
  DisplayGrid m_grid;
  std::vector<CDovoGridRow*> m_rows;
};

// Rows 0 and 2 are left out of the display list, as a filter would, and
// keep the ids of the last plain layout.
TEST_F(GridDisplayListTest, WhileSortedIdsArePlacesInTheDisplayList) {
  m_grid.GetColumnsInfo().SetSortColumn(0);
  m_grid.Show({m_rows[3], m_rows[1]});
  EXPECT_EQ(m_grid.GetRow(0), m_rows[3]);
  EXPECT_EQ(m_grid.GetRow(1), m_rows[1]);
  EXPECT_EQ(m_grid.GetRow(2), nullptr);
  EXPECT_EQ(m_grid.GetRow(-1), nullptr);
  EXPECT_TRUE(m_grid.IsValidID(CDovoGridItemID(1, 0)));
  EXPECT_FALSE(m_grid.IsValidID(CDovoGridItemID(2, 0)));
}

TEST_F(GridDisplayListTest, WhileGroupedIdsPastTheDisplayListAreTheGroupRows) {
  m_grid.GetColumnsInfo().InsertGroupColumn(0, 1);
  CDovoGridRow* first = m_grid.AddGeneratedGroupRow();
  CDovoGridRow* second = m_grid.AddGeneratedGroupRow();
  m_grid.Show({first, m_rows[0], m_rows[1]});
  // The display list has three rows, so id 3 is the first group row again, id 4 the second, and id
  // 5 nothing. The first group row is thus found under both 0 and 3.
  const struct {
    int id;
    CDovoGridRow* row;
  } cases[] = {{0, first}, {2, m_rows[1]}, {3, first}, {4, second}, {5, nullptr}};
  for (const auto& test : cases) EXPECT_EQ(m_grid.GetRow(test.id), test.row) << test.id;
  EXPECT_EQ(m_grid.GetRowCount(), 4);
  // The plain count is the four data rows; with TRUE the two group rows are added.
  EXPECT_EQ(m_grid.GetRowCount(TRUE), 6);

  // Sorted without grouping, nothing lies past the display list.
  m_grid.GetColumnsInfo().RemoveGroupColumn(1);
  m_grid.GetColumnsInfo().SetSortColumn(0);
  EXPECT_EQ(m_grid.GetRow(3), nullptr);
}

TEST_F(GridDisplayListTest, WhileSortedARemovalTakesTheRowShownAtTheIndex) {
  m_grid.GetColumnsInfo().SetSortColumn(0);
  m_grid.Show({m_rows[3], m_rows[1], m_rows[0], m_rows[2]});
  // Kept only to compare addresses, as the removal deletes the row.
  CDovoGridRow* removed = m_rows[3];
  EXPECT_EQ(m_grid.RemoveRow(0, FALSE), 1);
  EXPECT_EQ(m_grid.FindRowByData(3, TRUE), nullptr);
  EXPECT_EQ(m_grid.GetRowCount(), 3);
  // Until the display list is rebuilt the deleted row is not found in it.
  for (int id = 0; id < 4; ++id) EXPECT_NE(m_grid.GetRow(id), removed) << id;
}

TEST_F(GridDisplayListTest, AGroupRowMadeForGroupingIsNotRemovedByIndex) {
  m_grid.GetColumnsInfo().InsertGroupColumn(0, 1);
  CDovoGridRow* group = m_grid.AddGeneratedGroupRow();
  m_grid.Show({group, m_rows[0]});
  // Nothing is removed, so the four data rows and the group row remain.
  EXPECT_EQ(m_grid.RemoveRow(0, FALSE), 0);
  EXPECT_EQ(m_grid.GetRowCount(TRUE), 5);
}

TEST_F(GridDisplayListTest, RemoveAllDeletesTheGroupRowsAndHidesTheInplaceToolTip) {
  m_grid.GetColumnsInfo().InsertGroupColumn(0, 1);
  // A braced list is evaluated from left to right, so the group rows are made in the order they
  // are shown.
  m_grid.Show({m_grid.AddGeneratedGroupRow(), m_rows[0], m_grid.AddGeneratedGroupRow()});
  m_grid.ShowInplaceToolTip();
  ASSERT_TRUE(m_grid.IsInplaceToolTipVisible());
  deletedRows = 0;

  m_grid.RemoveAll();
  // Only the two group rows count; the four data rows come from CreateRow and are not counted
  // rows.
  EXPECT_EQ(deletedRows, 2);
  EXPECT_EQ(m_grid.GetRowCount(TRUE), 0);
  for (int id = 0; id < 3; ++id) EXPECT_EQ(m_grid.GetRow(id), nullptr) << id;
  EXPECT_FALSE(m_grid.IsInplaceToolTipVisible());
}

TEST_F(GridDisplayListTest, DestroyingTheWindowDeletesTheGroupRows) {
  m_grid.GetColumnsInfo().InsertGroupColumn(0, 1);
  // Not in the display list, so the grid has to find it among its group rows to delete it.
  m_grid.AddGeneratedGroupRow();
  deletedRows = 0;
  // TearDown calls this again, which does nothing once the handle is gone.
  m_grid.DestroyWindow();
  EXPECT_EQ(deletedRows, 1);
}

TEST_F(GridDisplayListTest, InVirtualModeRowsAreNeitherInsertedNorRemoved) {
  m_grid.GoVirtual(6);
  CDovoGridRow* row = m_grid.CreateRow(kColumns);
  EXPECT_EQ(m_grid.InsertRowBefore(0, row, TRUE), -1);
  EXPECT_EQ(m_grid.InsertRowAfter(0, row, TRUE), -1);
  EXPECT_EQ(m_grid.RemoveRow(0, TRUE), 0);
  EXPECT_EQ(m_grid.GetRowCount(), 4);
  EXPECT_EQ(m_grid.FindRowByData(0, FALSE), m_rows[0]);
  // A refused row stays with the caller, who has to delete it.
  delete row;
  MSG msg;
  // The refused calls must not have asked for a new layout either.
  EXPECT_FALSE(
      ::PeekMessage(&msg, m_grid.GetSafeHwnd(), DOVO_WM_GRID_ADJUST_LAYOUT, DOVO_WM_GRID_ADJUST_LAYOUT, PM_REMOVE));
}

TEST_F(GridDisplayListTest, AValidIdIsACellOfTheListBeingDisplayed) {
  // With four rows and two columns (3, 1) is the last cell. Six virtual rows make (4, 0) and (5,
  // 1) valid too, while (6, 0) and column 2 stay out of range.
  const struct {
    CDovoGridItemID id;
    BOOL plain;
    BOOL virtualSix;
  } cases[] = {
      {{0, 0}, TRUE, TRUE},    {{3, 1}, TRUE, TRUE},    {{4, 0}, FALSE, TRUE},
      {{5, 1}, FALSE, TRUE},   {{6, 0}, FALSE, FALSE},  {{0, 2}, FALSE, FALSE},
      {{0, -1}, FALSE, FALSE}, {{-1, 0}, FALSE, FALSE}, {{-2, -2}, FALSE, FALSE},
  };
  // The plain grid is checked first, since the test has no way back from virtual mode.
  for (const auto& test : cases) {
    EXPECT_EQ(m_grid.IsValidID(test.id), test.plain) << test.id.m_nRow << ", " << test.id.m_nColumn;
  }
  m_grid.GoVirtual(6);
  for (const auto& test : cases) {
    EXPECT_EQ(m_grid.IsValidID(test.id), test.virtualSix) << test.id.m_nRow << ", " << test.id.m_nColumn;
  }
}

TEST(GridValidIdTest, AGridWithoutRowsHasNoValidId) {
  // No window is created: ids are judged from the rows and columns alone.
  CDovoGridCtrl grid;
  grid.InsertColumn(0, L"c", 60);
  EXPECT_FALSE(grid.IsValidID(CDovoGridItemID(0, 0)));
  grid.AddRow(grid.CreateRow(1), FALSE);
  EXPECT_TRUE(grid.IsValidID(CDovoGridItemID(0, 0)));
  EXPECT_FALSE(grid.IsValidID(CDovoGridItemID(0, -1)));
}

}  // namespace
