/*
 * Checks that deleting the selected rows removes each row once, and only when the selection and
 * the copy format both stand for whole rows. SelectionGrid puts ranges straight into the selection
 * list, so overlapping, inverted and out-of-range ones can be tried. Each row carries its starting
 * index as data, which tells the survivors apart after a deletion.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"

namespace {

const int kColumns = 3;

// A grid whose selection ranges, selection mode and copy format the test
// sets directly.
class SelectionGrid : public CDovoGridCtrl {
 public:
  using CDovoGridCtrl::NormalizeRowSelection;
  // The list holds pointers to ranges on the heap, so the old ones are deleted as they are taken
  // out and each new range is added as a fresh copy.
  void SelectRanges(const std::vector<CDovoGridRange>& ranges) {
    while (!m_lstSel.IsEmpty()) delete m_lstSel.RemoveHead();
    for (const CDovoGridRange& range : ranges) m_lstSel.AddTail(new CDovoGridRange(range));
  }
  void SetWholeRowSel(BOOL wholeRows) { m_bWholeRowSel = wholeRows; }
  void CopyRows(BOOL rows) { m_pSerializeManager->SetClipboardFormatType(rows ? 0x1 : 0x2); }
  std::vector<CDovoGridRange> Ranges() const {
    std::vector<CDovoGridRange> ranges;
    CDovoGridRange range;
    for (int i = 0; GetSelectionRange(i, range); ++i) ranges.push_back(range);
    return ranges;
  }
};

// Six rows with the data 0 to 5, whole-row selection, rows copied whole.
class GridRemoveSelectedRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < kColumns; ++i) m_grid.InsertColumn(i, L"c", 60);
    for (int i = 0; i < 6; ++i) {
      CDovoGridRow* row = m_grid.CreateRow(kColumns);
      row->SetData(i);
      m_grid.AddRow(row, FALSE);
    }
    m_grid.AdjustLayout();
    m_grid.SetWholeRowSel(TRUE);
    m_grid.CopyRows(TRUE);
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  std::vector<DWORD_PTR> RowData() {
    std::vector<DWORD_PTR> data;
    for (int i = 0; i < m_grid.GetRowCount(); ++i) data.push_back(m_grid.GetRow(i)->GetData());
    return data;
  }

  // Declared before the grid, so that the host window is destroyed after it.
  wintest::TestWindow m_host{SIZE{320, 220}};
  SelectionGrid m_grid;
};

TEST_F(GridRemoveSelectedRowsTest, OverlappingRangesDeleteEachRowOnce) {
  // Rows 1 to 3 and 2 to 4 share rows 2 and 3. The union has four rows, where adding up the ranges
  // would give six.
  m_grid.SelectRanges({{0, 1, 2, 3}, {0, 2, 2, 4}});
  EXPECT_EQ(m_grid.RemoveSelectedRows(TRUE), 4);
  EXPECT_EQ(RowData(), (std::vector<DWORD_PTR>{0, 5}));
  EXPECT_EQ(m_grid.GetSelectionRangeCount(), 0);
}

TEST_F(GridRemoveSelectedRowsTest, NothingGoesUnlessWholeRowsAreSelectedAndCopied) {
  // The last two cases hold a range with a negative top and one whose top lies below its bottom. A
  // single bad range stops the whole deletion, even beside a good one, and the selection stays as
  // it was.
  const struct {
    BOOL wholeRows;
    BOOL copyRows;
    std::vector<CDovoGridRange> ranges;
  } cases[] = {
      {FALSE, TRUE, {{0, 1, 2, 2}}},
      {TRUE, FALSE, {{0, 1, 2, 2}}},
      {TRUE, TRUE, {{0, 1, 2, 2}, {0, -1, 2, 3}}},
      {TRUE, TRUE, {{0, 3, 2, 2}}},
  };
  for (const auto& test : cases) {
    m_grid.SetWholeRowSel(test.wholeRows);
    m_grid.CopyRows(test.copyRows);
    m_grid.SelectRanges(test.ranges);
    EXPECT_EQ(m_grid.RemoveSelectedRows(TRUE), 0);
    EXPECT_EQ(m_grid.GetRowCount(), 6);
    EXPECT_EQ(m_grid.Ranges(), test.ranges);
  }
}

// The later range keeps its rows; an earlier one keeps what lies outside
// them, above before below.
TEST_F(GridRemoveSelectedRowsTest, TheSelectionIsCutIntoRangesThatShareNoRows) {
  // In the second case rows 0 to 5 lose the later 2 to 3 and split into 0 to 1 and 4 to 5. In the
  // last one the earlier range is covered completely and disappears.
  const struct {
    std::vector<CDovoGridRange> selected;
    std::vector<CDovoGridRange> disjoint;
  } cases[] = {
      {{{0, 1, 2, 3}, {0, 2, 2, 4}}, {{0, 2, 2, 4}, {0, 1, 2, 1}}},
      {{{0, 0, 2, 5}, {0, 2, 2, 3}}, {{0, 2, 2, 3}, {0, 0, 2, 1}, {0, 4, 2, 5}}},
      {{{0, 0, 2, 1}, {0, 4, 2, 4}}, {{0, 4, 2, 4}, {0, 0, 2, 1}}},
      {{{0, 2, 2, 3}, {0, 1, 2, 4}}, {{0, 1, 2, 4}}},
  };
  for (const auto& test : cases) {
    m_grid.SelectRanges(test.selected);
    ASSERT_TRUE(m_grid.NormalizeRowSelection());
    EXPECT_EQ(m_grid.Ranges(), test.disjoint);
  }
}

TEST_F(GridRemoveSelectedRowsTest, ARangePastTheLastRowDeletesWhatThereIs) {
  // Only rows 4 and 5 exist in this range, so the count returned is 2.
  m_grid.SelectRanges({{0, 4, 2, 100000}});
  EXPECT_EQ(m_grid.RemoveSelectedRows(FALSE), 2);
  EXPECT_EQ(RowData(), (std::vector<DWORD_PTR>{0, 1, 2, 3}));
}

}  // namespace
