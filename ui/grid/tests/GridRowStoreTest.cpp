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
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < kColumns; ++i) m_grid.InsertColumn(i, L"c", 60);
  }
  void TearDown() override {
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
      data.push_back(row != nullptr ? row->GetData() : 0);
    }
    return data;
  }

  wintest::TestWindow m_host{SIZE{420, 320}};
  CDovoGridCtrl m_grid;
};

TEST_F(GridRowStoreTest, AThousandAddedRowsPostOneLayoutAndTakeConsecutiveIds) {
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(m_grid.AddRow(NewRow(i), TRUE), i);
  EXPECT_EQ(RunPostedLayouts(), 1);
  ASSERT_EQ(m_grid.GetRowCount(), 1000);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(m_grid.GetRow(i)->GetData(), static_cast<DWORD_PTR>(i)) << i;
  EXPECT_EQ(RunPostedLayouts(), 0);
}

TEST_F(GridRowStoreTest, InsertedRowsGoBeforeOrAfterTheIndexOrToTheEnds) {
  for (int i = 0; i < 3; ++i) m_grid.AddRow(NewRow(10 + i), FALSE);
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
  EXPECT_EQ(m_grid.RemoveRow(4, TRUE), 0);
  EXPECT_EQ(m_grid.RemoveRow(-1, TRUE), 0);
  EXPECT_EQ(m_grid.GetRowCount(), 4);
  RunPostedLayouts();
  EXPECT_EQ(m_grid.RemoveRow(1, TRUE), 1);
  EXPECT_EQ(m_grid.RemoveRow(2, TRUE), 1);
  EXPECT_EQ(RunPostedLayouts(), 1);
  EXPECT_EQ(RowData(), (std::vector<DWORD_PTR>{0, 2}));
}

TEST_F(GridRowStoreTest, RemovingTheSelectedRowLeavesNoCurrentRow) {
  for (int i = 0; i < 3; ++i) m_grid.AddRow(NewRow(i), FALSE);
  RunPostedLayouts();
  m_grid.SelectRow(m_grid.GetRow(1), FALSE);
  ASSERT_NE(m_grid.GetCurSel(), nullptr);
  EXPECT_EQ(m_grid.RemoveRow(1, TRUE), 1);
  EXPECT_EQ(m_grid.GetCurSel(), nullptr);
  EXPECT_EQ(m_grid.GetCurSelItem(), nullptr);
  EXPECT_EQ(m_grid.GetSelectionRangeCount(), 0);
  EXPECT_TRUE(m_grid.GetCurSelItemID().IsNull());
}

TEST_F(GridRowStoreTest, RemoveAllRedrawsTheEmptiedListThroughOnePostedLayout) {
  for (int i = 0; i < 5; ++i) m_grid.AddRow(NewRow(i), TRUE);
  RunPostedLayouts();
  ::UpdateWindow(m_grid.GetSafeHwnd());
  wintest::MessageRecorder recorder;
  recorder.watch(m_grid.GetSafeHwnd(), wintest::WindowRole::child);

  m_grid.RemoveAll();
  EXPECT_EQ(m_grid.GetRowCount(), 0);
  EXPECT_TRUE(recorder.messages().empty());
  EXPECT_EQ(RunPostedLayouts(), 1);
  const auto& messages = recorder.messages();
  EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                          [](const wintest::RecordedMessage& m) { return m.message == WM_PAINT; }));
}

// Rows inserted, removed and laid out in a random order: every removal takes
// exactly the row at its index.
TEST_F(GridRowStoreTest, MixedInsertionsRemovalsAndLayoutsRemoveOnlyTheRowsAsked) {
  std::mt19937 random(77);
  std::vector<DWORD_PTR> model;
  DWORD_PTR next = 1;
  for (int step = 0; step < 400; ++step) {
    const int count = static_cast<int>(model.size());
    const int index = std::uniform_int_distribution<int>(-1, count)(random);
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
      case 0:
      case 1: {
        const bool valid = index >= 0 && index < count;
        m_grid.InsertRowBefore(index, NewRow(next), TRUE);
        model.insert(valid ? model.begin() + index : model.begin(), next++);
        break;
      }
      case 2: {
        const bool valid = index >= 0 && index < count;
        m_grid.InsertRowAfter(index, NewRow(next), TRUE);
        model.insert(valid ? model.begin() + index + 1 : model.end(), next++);
        break;
      }
      case 3: {
        const bool valid = index >= 0 && index < count;
        ASSERT_EQ(m_grid.RemoveRow(index, TRUE), valid ? 1 : 0) << step;
        if (valid) model.erase(model.begin() + index);
        break;
      }
      default:
        RunPostedLayouts();
        ASSERT_EQ(RowData(), model) << step;
    }
  }
  RunPostedLayouts();
  EXPECT_EQ(RowData(), model);
}

}  // namespace
