/*
 * Tests how a grid keeps its list of rows: the ids that adding, inserting and removing rows
 * answer, the order left behind, and the single layout request that a run of changes posts. NewRow
 * tags a row with user data, RowData reads the tags back in list order, and RunPostedLayouts
 * stands in for a message loop. A second fixture adds a group row with sub-rows. Ids may lag
 * behind list places until a layout pass runs, so where the tests call RunPostedLayouts is part of
 * what they check. The last test plays random steps against a plain vector model.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const int kColumns = 3;

// A grid of three columns in a top-level window.
class GridRowStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT here ends SetUp, and the test body is then skipped, so no test runs on a
    // missing window.
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < kColumns; ++i) m_grid.InsertColumn(i, L"c", 60);
  }
  void TearDown() override {
    // The grid's window goes while its parent m_host still exists. The temporary CWnd that
    // FromHandle made for the host is normally freed in MFC's idle loop; no such loop runs here,
    // so it is freed by hand.
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  CDovoGridRow* NewRow(DWORD_PTR data) {
    CDovoGridRow* row = m_grid.CreateRow(kColumns);
    row->SetData(data);
    return row;
  }
  // Serves the posted layout requests; answers how many there were.
  int RunPostedLayouts() {
    int count = 0;
    MSG msg;
    // The filter takes nothing but the layout message of this one window, so paints and other
    // input stay queued. A request posted while a layout is being served is picked up by the next
    // turn and counted too.
    while (
        ::PeekMessage(&msg, m_grid.GetSafeHwnd(), DOVO_WM_GRID_ADJUST_LAYOUT, DOVO_WM_GRID_ADJUST_LAYOUT, PM_REMOVE)) {
      ::DispatchMessage(&msg);
      ++count;
    }
    return count;
  }
  // The user data of the rows in row-list order.
  std::vector<DWORD_PTR> RowData() const {
    std::vector<DWORD_PTR> data;
    for (int i = 0; i < m_grid.GetRowCount(); ++i) {
      const CDovoGridRow* row = m_grid.GetRow(i);
      // A missing row reads as 0, so a gap in the list shows up as a wrong value in the comparison
      // instead of a crash.
      data.push_back(row != nullptr ? row->GetData() : 0);
    }
    return data;
  }

  // Declared before m_grid, so the host is destroyed after the grid.
  wintest::TestWindow m_host{SIZE{420, 320}};
  CDovoGridCtrl m_grid;
};

TEST_F(GridRowStoreTest, AThousandAddedRowsPostOneLayoutAndTakeConsecutiveIds) {
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(m_grid.AddRow(NewRow(i), TRUE), i);
  // A thousand requests collapse into one: while a layout is pending, further additions post no
  // second one.
  EXPECT_EQ(RunPostedLayouts(), 1);
  ASSERT_EQ(m_grid.GetRowCount(), 1000);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(m_grid.GetRow(i)->GetData(), static_cast<DWORD_PTR>(i)) << i;
  EXPECT_EQ(RunPostedLayouts(), 0);
}

TEST_F(GridRowStoreTest, InsertedRowsGoBeforeOrAfterTheIndexOrToTheEnds) {
  for (int i = 0; i < 3; ++i) m_grid.AddRow(NewRow(10 + i), FALSE);
  // Each step builds on the list the one before it left, and the new row carries the step's
  // number, 1 to 6, as data. Index -1 and an index equal to the row count are both outside the
  // list: "before" then means the head and "after" the tail. In the fifth step the list has 7
  // rows, so before 7 gives id 0; in the sixth it has 8, so after 8 gives id 8.
  const struct {
    bool before;
    int index;
    int id;
    std::vector<DWORD_PTR> data;
  } steps[] = {
      {true, 1, 1, {10, 1, 11, 12}},
      {false, 1, 2, {10, 1, 2, 11, 12}},
      {true, -1, 0, {3, 10, 1, 2, 11, 12}},
      {false, -1, 6, {3, 10, 1, 2, 11, 12, 4}},
      {true, 7, 0, {5, 3, 10, 1, 2, 11, 12, 4}},
      {false, 8, 8, {5, 3, 10, 1, 2, 11, 12, 4, 6}},
  };
  DWORD_PTR data = 1;
  for (const auto& step : steps) {
    CDovoGridRow* row = NewRow(data++);
    const int id =
        step.before ? m_grid.InsertRowBefore(step.index, row, TRUE) : m_grid.InsertRowAfter(step.index, row, TRUE);
    EXPECT_EQ(id, step.id) << step.index;
    EXPECT_EQ(row->GetRowId(), step.id) << step.index;
    RunPostedLayouts();
    EXPECT_EQ(RowData(), step.data) << step.index;
  }
}

TEST_F(GridRowStoreTest, RemovesTheRowAtAnIndexAndNothingOutsideTheList) {
  for (int i = 0; i < 4; ++i) m_grid.AddRow(NewRow(i), FALSE);
  // With four rows the valid indexes are 0 to 3, so 4 and -1 are the nearest misses on either
  // side.
  EXPECT_EQ(m_grid.RemoveRow(4, TRUE), 0);
  EXPECT_EQ(m_grid.RemoveRow(-1, TRUE), 0);
  EXPECT_EQ(m_grid.GetRowCount(), 4);
  // Empties the queue, so that the count below covers the two removals and nothing earlier.
  RunPostedLayouts();
  EXPECT_EQ(m_grid.RemoveRow(1, TRUE), 1);
  // The indexes count the list as it now is: after row 1 has gone it holds 0, 2, 3, and index 2
  // names the row with data 3.
  EXPECT_EQ(m_grid.RemoveRow(2, TRUE), 1);
  EXPECT_EQ(RunPostedLayouts(), 1);
  EXPECT_EQ(RowData(), (std::vector<DWORD_PTR>{0, 2}));
}

TEST_F(GridRowStoreTest, RemovingTheSelectedRowLeavesNoCurrentRow) {
  for (int i = 0; i < 3; ++i) m_grid.AddRow(NewRow(i), FALSE);
  RunPostedLayouts();
  m_grid.SelectRow(m_grid.GetRow(1), FALSE);
  ASSERT_NE(m_grid.GetCurSel(), nullptr);
  // The current row, its item, the selection ranges and the item id are separate answers of the
  // grid; a removal has to reset all four, or one would still name the deleted row.
  EXPECT_EQ(m_grid.RemoveRow(1, TRUE), 1);
  EXPECT_EQ(m_grid.GetCurSel(), nullptr);
  EXPECT_EQ(m_grid.GetCurSelItem(), nullptr);
  EXPECT_EQ(m_grid.GetSelectionRangeCount(), 0);
  EXPECT_TRUE(m_grid.GetCurSelItemID().IsNull());
}

TEST_F(GridRowStoreTest, RemoveAllRedrawsTheEmptiedListThroughOnePostedLayout) {
  for (int i = 0; i < 5; ++i) m_grid.AddRow(NewRow(i), TRUE);
  // Layout and painting are finished before the recorder starts, so what it records comes from
  // RemoveAll.
  RunPostedLayouts();
  ::UpdateWindow(m_grid.GetSafeHwnd());
  wintest::MessageRecorder recorder;
  recorder.watch(m_grid.GetSafeHwnd(), wintest::WindowRole::child);

  m_grid.RemoveAll();
  EXPECT_EQ(m_grid.GetRowCount(), 0);
  // RemoveAll itself sends the window nothing; the redraw waits for the posted layout.
  EXPECT_TRUE(recorder.messages().empty());
  // RunPostedLayouts fetches no paint messages, so a WM_PAINT found below was sent during the
  // layout pass itself.
  EXPECT_EQ(RunPostedLayouts(), 1);
  const auto& messages = recorder.messages();
  EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                          [](const wintest::RecordedMessage& m) { return m.message == WM_PAINT; }));
}

// A group row with data 100 and three sub-rows (101 to 103) between rows 1
// and 2, laid out.
class GridGroupRowTest : public GridRowStoreTest {
 protected:
  void SetUp() override {
    GridRowStoreTest::SetUp();
    FillRows();
  }

  // Kept apart from SetUp so that a test can refill the grid after RemoveAll. It also renews
  // m_group, which would otherwise point at a row already removed.
  void FillRows() {
    m_grid.AddRow(NewRow(1), TRUE);
    m_group = AddGroupRow(100, 3);
    m_grid.AddRow(NewRow(2), TRUE);
    RunPostedLayouts();
    ASSERT_EQ(RowData(), (std::vector<DWORD_PTR>{1, 100, 101, 102, 103, 2}));
  }

  // After a layout pass, so that the sub-rows go right under the group row.
  CDovoGridRow* AddGroupRow(DWORD_PTR data, int subRows) {
    CDovoGridRow* group = NewRow(data);
    // Must come before the first AddSubItem, as a row that is no group refuses sub-rows.
    group->AllowSubItems(TRUE);
    m_grid.AddRow(group, TRUE);
    for (int i = 1; i <= subRows; ++i) group->AddSubItem(NewRow(data + i), TRUE);
    return group;
  }

  CDovoGridRow* m_group = nullptr;
};

TEST_F(GridGroupRowTest, RemovingAGroupRowRemovesItsSubRows) {
  // The answer counts the group row and its three sub-rows.
  EXPECT_EQ(m_grid.RemoveRow(1, TRUE), 4);
  RunPostedLayouts();
  EXPECT_EQ(RowData(), (std::vector<DWORD_PTR>{1, 2}));
}

TEST_F(GridGroupRowTest, RemovingASubRowTakesItOutOfItsGroup) {
  // Index 3 is the sub-row with data 102. Its group must forget it as well, so 103 moves up to be
  // sub-row 1.
  EXPECT_EQ(m_grid.RemoveRow(3, TRUE), 1);
  RunPostedLayouts();
  EXPECT_EQ(RowData(), (std::vector<DWORD_PTR>{1, 100, 101, 103, 2}));
  ASSERT_EQ(m_group->GetSubItemsCount(), 2);
  EXPECT_EQ(m_group->GetSubItem(1)->GetData(), 103u);
}

// Between layout passes the rows after a removed or inserted row keep their
// old ids, which no longer match their places in the list.
TEST_F(GridGroupRowTest, SubRowsAreRemovedByWhatTheyAreNotByStaleIds) {
  // With row 0 removed the group stands at index 0 but still has id 1; with a row inserted in
  // front it stands at index 2, again with id 1. RemoveRow must go by the place in the list and
  // still find the three sub-rows, hence 4 both times.
  const struct {
    bool insert;
    int groupIndex;
    std::vector<DWORD_PTR> left;
  } cases[] = {
      {false, 0, {2}},
      {true, 2, {0, 1, 2}},
  };
  for (const auto& test : cases) {
    m_grid.RemoveAll();
    FillRows();
    if (test.insert) {
      m_grid.InsertRowBefore(0, NewRow(0), TRUE);
    } else {
      m_grid.RemoveRow(0, TRUE);
    }
    EXPECT_EQ(m_grid.RemoveRow(test.groupIndex, TRUE), 4) << test.insert;
    RunPostedLayouts();
    EXPECT_EQ(RowData(), test.left) << test.insert;
  }
}

TEST_F(GridGroupRowTest, FindsRowsByDataUnderGroupRowsOnlyWhenAsked) {
  // Data 101 now occurs twice: at index 2 under the group and at index 6 outside it. A search
  // through sub-rows meets index 2 first; one that leaves them out answers index 6.
  m_grid.AddRow(NewRow(101), TRUE);
  const struct {
    DWORD_PTR data;
    BOOL searchSubRows;
    int expected;
  } cases[] = {
      {100, FALSE, 1}, {102, FALSE, -1}, {102, TRUE, 3}, {101, TRUE, 2}, {101, FALSE, 6}, {7, TRUE, -1},
  };
  for (const auto& test : cases) {
    CDovoGridRow* found = m_grid.FindRowByData(test.data, test.searchSubRows);
    // An expected -1 relies on GetRow answering null for it, which matches a search that found
    // nothing.
    EXPECT_EQ(found, m_grid.GetRow(test.expected)) << test.data << ", " << test.searchSubRows;
  }
}

// A row of the property test: its user data and its group row's.
struct ModelRow {
  DWORD_PTR data;
  // 0 for a row outside any group; model rows never have data 0, so it matches no row.
  DWORD_PTR parent;
};

// The model's row at index and every row under it.
std::vector<DWORD_PTR> SubTree(const std::vector<ModelRow>& model, size_t index) {
  std::vector<DWORD_PTR> tree = {model[index].data};
  // The vector grows while it is walked, so children of children are found too. It is indexed
  // because push_back may move its elements. The result is not in list order; the caller needs its
  // size and members.
  for (size_t i = 0; i < tree.size(); ++i) {
    for (const ModelRow& row : model) {
      if (row.parent == tree[i]) tree.push_back(row.data);
    }
  }
  return tree;
}

std::vector<DWORD_PTR> ModelData(const std::vector<ModelRow>& model) {
  std::vector<DWORD_PTR> data;
  for (const ModelRow& row : model) data.push_back(row.data);
  return data;
}

// Rows and group rows inserted, removed and laid out in a random order:
// every removal takes exactly the row at its index and the rows under it.
TEST_F(GridGroupRowTest, MixedInsertionsRemovalsAndLayoutsRemoveOnlyTheRowsAsked) {
  std::vector<ModelRow> model;
  for (const DWORD_PTR data : RowData()) model.push_back({data, data > 100 && data < 104 ? 100u : 0u});
  // A fixed seed, so a failing step number can be reached again.
  std::mt19937 random(77);
  DWORD_PTR next = 1000;
  for (int step = 0; step < 600; ++step) {
    const int count = static_cast<int>(model.size());
    // Both ends of the range, -1 and count, lie outside the list, so refused removals and
    // insertions at the ends come up as well.
    const int index = std::uniform_int_distribution<int>(-1, count)(random);
    const bool valid = index >= 0 && index < count;
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
      case 0:
        m_grid.InsertRowBefore(index, NewRow(next), TRUE);
        // The new row has no parent even when it lands between the sub-rows of a group, so
        // removing that group must leave it in place.
        model.insert(valid ? model.begin() + index : model.begin(), {next++, 0});
        break;
      case 1:
        m_grid.InsertRowAfter(index, NewRow(next), TRUE);
        model.insert(valid ? model.begin() + index + 1 : model.end(), {next++, 0});
        break;
      case 2:
      case 3: {
        const int removed = m_grid.RemoveRow(index, TRUE);
        if (!valid) {
          ASSERT_EQ(removed, 0) << step;
          break;
        }
        const std::vector<DWORD_PTR> tree = SubTree(model, static_cast<size_t>(index));
        ASSERT_EQ(removed, static_cast<int>(tree.size())) << step;
        model.erase(std::remove_if(model.begin(), model.end(),
                                   [&tree](const ModelRow& row) {
                                     return std::find(tree.begin(), tree.end(), row.data) != tree.end();
                                   }),
                    model.end());
        break;
      }
      case 4: {
        // Ids may be stale from earlier steps, and AddGroupRow needs them current.
        RunPostedLayouts();
        const int subRows = std::uniform_int_distribution<int>(0, 3)(random);
        AddGroupRow(next, subRows);
        model.push_back({next, 0});
        for (int i = 1; i <= subRows; ++i) model.push_back({next + i, next});
        // Leaves room for the data of up to three sub-rows, next + 1 to next + 3, so values stay
        // unique.
        next += 10;
        break;
      }
      default:
        RunPostedLayouts();
        // Order is compared just after a layout pass; between passes the removal counts are what
        // is checked.
        ASSERT_EQ(RowData(), ModelData(model)) << step;
    }
  }
  RunPostedLayouts();
  EXPECT_EQ(RowData(), ModelData(model));
}

}  // namespace
