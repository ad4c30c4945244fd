/*
 * Checks which selection notifications the grid sends its owner window, and in which order. The
 * owner logs the messages it gets; a test arranges a selection, empties the log, makes the request
 * under test and compares the events read from the log with an expected list. Cell ids are written
 * row first but ranges as left, top, right, bottom, so cell (1, 2) is the range (2, 1, 2, 1).
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/grid/tests/SelectionWindowSupport.h"

namespace {

using seltest::Changed;
using seltest::Changing;
using seltest::kSelect;
using seltest::kShiftMove;
using seltest::SelChanged;
using seltest::SelEvent;

// Without SelectionClear the earlier ranges stay and the new cell gets its own.
const DWORD kCtrlClick = SelectionAddRange | SelectionClick;                     // 0x220
const DWORD kCtrlToggle = SelectionToggle | SelectionAddRange | SelectionClick;  // 0x620

// Three columns by six rows in the owner window.
class GridSelectionNotifyTest : public seltest::SelectionWindowTest {
 protected:
  void SetUp() override {
    SelectionWindowTest::SetUp();
    AddColumns(3);
    AddRows(6);
    m_grid.AdjustLayout();
    // Drops what building the grid logged, so a test sees only its own messages.
    m_owner.clear();
  }
  // Built anew from the log on each call, so clearing the owner also restarts this list.
  std::vector<SelEvent> Events() const { return seltest::SelEvents(m_owner); }
};

TEST_F(GridSelectionNotifyTest, EachRangeChangeIsAPairThenOneSelChanged) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(1, 2), kSelect));
  const CDovoGridRange cell(2, 1, 2, 1);
  EXPECT_EQ(Events(), (std::vector<SelEvent>{Changing(cell, TRUE), Changed(cell, TRUE), SelChanged()}));

  m_owner.clear();
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(2, 2), kShiftMove));
  const CDovoGridRange grown(2, 1, 2, 2);
  // Growing a range is no event of its own: the old range is reported off, then the grown one on,
  // and a single SelChanged closes the request.
  EXPECT_EQ(Events(), (std::vector<SelEvent>{Changing(cell, FALSE), Changed(cell, FALSE), Changing(grown, TRUE),
                                             Changed(grown, TRUE), SelChanged()}));
  const auto sent = m_owner.entriesOf(WM_NOTIFY);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(7u, sent[0].wParam);
  // Every WM_NOTIFY record starts with an NMHDR, so the first entry can be read as one whatever it
  // reports.
  EXPECT_EQ(m_grid.GetSafeHwnd(), sent[0].recordAs<NMHDR>().hwndFrom);
}

TEST_F(GridSelectionNotifyTest, ClearingUnselectsTheRangesLastToFirst) {
  m_grid.SetCurSel(CDovoGridItemID(0, 0), kSelect);
  m_grid.SetCurSel(CDovoGridItemID(2, 1), kCtrlClick);
  m_grid.SetCurSel(CDovoGridItemID(4, 2), kCtrlClick);
  ASSERT_EQ(m_grid.GetSelectionRangeCount(), 3);
  m_owner.clear();

  // A null id with no mode bits clears the selection.
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(), 0));
  const CDovoGridRange first(0, 0, 0, 0), second(1, 2, 1, 2), third(2, 4, 2, 4);
  EXPECT_EQ(Events(), (std::vector<SelEvent>{Changing(third, FALSE), Changed(third, FALSE), Changing(second, FALSE),
                                             Changed(second, FALSE), Changing(first, FALSE), Changed(first, FALSE),
                                             SelChanged()}));
  EXPECT_FALSE(m_grid.GetRow(2)->GetItem(1)->IsSelected());
}

TEST_F(GridSelectionNotifyTest, ARequestWithoutSelectingBitsOnTheLastCellSendsNothing) {
  m_grid.SetCurSel(CDovoGridItemID(2, 1), kSelect);
  m_owner.clear();
  const struct {
    DWORD mode;
    BOOL result;
  } cases[] = {
      {SelectionExtendLast, FALSE},
      {SelectionAddRange, FALSE},
      {SelectionExtendLast | SelectionAddRange, FALSE},
      {kShiftMove, TRUE},
  };
  for (const auto& c : cases) {
    m_owner.clear();
    EXPECT_EQ(m_grid.SetCurSel(CDovoGridItemID(2, 1), c.mode), c.result) << std::hex << c.mode;
    // The whole log is checked, not just the selection events: it must be empty exactly when the
    // call returned FALSE.
    EXPECT_EQ(m_owner.log().empty(), !c.result) << std::hex << c.mode;
  }
  // Even the accepted extension leaves the range as it was.
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 2, 1, 2)});
}

TEST_F(GridSelectionNotifyTest, TogglingTheCentreReportsTheBlockOffThenEveryRangeOn) {
  m_grid.SetCurSel(CDovoGridItemID(1, 0), kSelect);
  m_grid.SetCurSel(CDovoGridItemID(3, 2), kShiftMove);
  const CDovoGridRange block(0, 1, 2, 3);
  ASSERT_EQ(Ranges(), std::vector<CDovoGridRange>{block});
  m_owner.clear();

  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(2, 1), kCtrlToggle));
  // Bottom, right, left and top, in that order. They overlap at the corners: row 3, column 2 lies
  // in the first two.
  const std::vector<CDovoGridRange> sides = {CDovoGridRange(0, 3, 2, 3), CDovoGridRange(2, 1, 2, 3),
                                             CDovoGridRange(0, 1, 0, 3), CDovoGridRange(0, 1, 2, 1)};
  EXPECT_EQ(Ranges(), sides);
  // The current cell stays where the block was started, not at the toggled cell.
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 0));
  // Eleven events in all: a pair for the block, four pairs for the sides and the closing
  // SelChanged.
  std::vector<SelEvent> expected = {Changing(block, FALSE), Changed(block, FALSE)};
  for (const CDovoGridRange& side : sides) {
    expected.push_back(Changing(side, TRUE));
    expected.push_back(Changed(side, TRUE));
  }
  expected.push_back(SelChanged());
  EXPECT_EQ(Events(), expected);
}

}  // namespace
