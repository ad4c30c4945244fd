/*
 * Drives the grid with keyboard messages and checks the current cell, the selected ranges and what
 * the owner was told. Each test adds rows, calls Start to lay out the grid, select a cell and
 * empty the owner's log, and then presses keys, so the results belong to those keys. Modifiers are
 * held through the input seam, which has to be installed first. Some tests also record the grid's
 * messages, because Tab and Page Down are carried out by arrow keys that the grid sends to itself.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/grid/GridNextCellFlags.h"
#include "ui/grid/tests/SelectionWindowSupport.h"

namespace {

using seltest::kSelect;

// Keys reach the grid as WM_KEYDOWN; the modifiers it reads come from the
// keys the seam holds down.
class GridKeysTest : public seltest::SelectionWindowTest {
 protected:
  void SetUp() override {
    SelectionWindowTest::SetUp();
    ASSERT_TRUE(m_seam.installed());
    AddColumns(3);
  }
  void Press(UINT key) { m_grid.SendMessage(WM_KEYDOWN, key, 0); }
  void PressWith(std::initializer_list<int> modifiers, UINT key) {
    for (int modifier : modifiers) m_seam.press(modifier);
    Press(key);
    for (int modifier : modifiers) m_seam.release(modifier);
  }
  // Lays out first so that newly added rows have their places before one is selected. The owner's
  // log is cleared last because the selection itself may write to it.
  void Start(CDovoGridItemID id) {
    m_grid.AdjustLayout();
    ASSERT_TRUE(m_grid.SetCurSel(id, kSelect));
    m_owner.clear();
  }

  wintest::InputSeam m_seam;
};

TEST_F(GridKeysTest, ArrowsHomeAndEndMoveTheCurrentCell) {
  AddRows(6);
  // Every case starts at row 2, column 1. Ctrl holds Left and Right in place but not Up, and Home
  // and End change the row, not the column.
  const struct {
    std::vector<int> modifiers;
    UINT key;
    CDovoGridItemID expected;
  } cases[] = {
      {{}, VK_DOWN, {3, 1}},
      {{}, VK_UP, {1, 1}},
      {{}, VK_LEFT, {2, 0}},
      {{}, VK_RIGHT, {2, 2}},
      {{VK_CONTROL}, VK_LEFT, {2, 1}},
      {{VK_CONTROL}, VK_RIGHT, {2, 1}},
      {{VK_CONTROL}, VK_UP, {1, 1}},
      {{}, VK_HOME, {0, 1}},
      {{}, VK_END, {5, 1}},
  };
  for (const auto& c : cases) {
    Start(CDovoGridItemID(2, 1));
    for (int modifier : c.modifiers) m_seam.press(modifier);
    Press(c.key);
    for (int modifier : c.modifiers) m_seam.release(modifier);
    EXPECT_EQ(m_grid.GetCurSelItemID(), c.expected) << "key " << c.key;
    // A range takes column before row, the reverse of an item ID: cell (3, 1) becomes the range
    // (1, 3, 1, 3).
    EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(c.expected.m_nColumn, c.expected.m_nRow,
                                                                   c.expected.m_nColumn, c.expected.m_nRow)})
        << "key " << c.key;
  }
}

// Scrolled so that the current row is the top one shown, Up selects the row
// above and brings it into view, however the list was scrolled.
TEST_F(GridKeysTest, UpFromTheTopRowShownAfterAScrollSelectsTheRowAbove) {
  AddRows(60);
  const int height = m_grid.GetRowHeight();
  const struct {
    const char* how;
    std::vector<WPARAM> scrolls;
  } cases[] = {
      {"three lines down", {SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN}},
      {"the thumb dragged", {MAKEWPARAM(SB_THUMBPOSITION, 3 * height)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // The previous case leaves the list scrolled, so go back to the top before scrolling by this
    // case's steps.
    m_grid.SendMessage(WM_VSCROLL, SB_TOP, 0);
    Start(CDovoGridItemID(3, 1));
    for (const WPARAM scroll : c.scrolls) m_grid.SendMessage(WM_VSCROLL, scroll, 0);
    ASSERT_EQ(m_grid.GetFirstVisibleRow(), 3);
    Press(VK_UP);
    EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(2, 1));
    // One pixel of tolerance, since the first row begins a pixel above the list rectangle.
    EXPECT_GE(m_grid.GetRow(2)->GetRect().top, m_grid.GetListRect().top - 1);
    EXPECT_LE(m_grid.GetRow(2)->GetRect().bottom, m_grid.GetListRect().bottom);
    EXPECT_LE(m_grid.GetFirstVisibleRow(), 2);
  }
}

TEST_F(GridKeysTest, DownOnTheLastRowDoesNothing) {
  AddRows(4);
  Start(CDovoGridItemID(3, 1));
  Press(VK_DOWN);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(3, 1));
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 3, 1, 3)});
  EXPECT_TRUE(m_owner.log().empty());
}

TEST_F(GridKeysTest, UpAndDownPassOverACaptionRowInTheSameColumn) {
  AddRows(2);
  m_grid.AddCaptionRow(L"caption", FALSE);
  AddRows(2);
  // Rows 0 and 1 are plain, row 2 is the caption and rows 3 and 4 follow it, so Up has to go from
  // 3 to 1.
  Start(CDovoGridItemID(3, 2));
  Press(VK_UP);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 2));
  Press(VK_DOWN);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(3, 2));
}

TEST_F(GridKeysTest, PageDownOntoACaptionRowIsFollowedByOneUp) {
  // Where a page down from the first row lands among plain rows.
  AddRows(40);
  Start(CDovoGridItemID(0, 0));
  ASSERT_GT(m_grid.VertScrollPage(), 0);
  Press(VK_NEXT);
  // Measured instead of assumed, as it depends on the row height and the window's size.
  const int landing = m_grid.GetCurSelItemID().m_nRow;
  ASSERT_GT(landing, 1);

  m_grid.RemoveAll();
  // The same 40 rows again, with a caption in the place where the page ends. If landing is 8, rows
  // 0 to 7 are plain, row 8 is the caption and 31 rows follow.
  AddRows(landing);
  m_grid.AddCaptionRow(L"caption", FALSE);
  AddRows(40 - landing - 1);
  Start(CDovoGridItemID(0, 0));
  wintest::MessageRecorder recorder;
  recorder.watch(m_grid.GetSafeHwnd(), wintest::WindowRole::child);
  Press(VK_NEXT);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(landing - 1, 0));
  std::vector<WPARAM> keys;
  for (const auto& message : recorder.messages()) {
    if (message.message == WM_KEYDOWN) keys.push_back(message.wParam);
  }
  // The step off the caption is a real VK_UP message from the grid to itself, so it shows up after
  // the VK_NEXT sent here.
  EXPECT_EQ(keys, (std::vector<WPARAM>{VK_NEXT, VK_UP}));
}

TEST_F(GridKeysTest, ShiftDownTwiceExtendsFromTheCurrentCell) {
  AddRows(6);
  Start(CDovoGridItemID(2, 1));
  PressWith({VK_SHIFT}, VK_DOWN);
  PressWith({VK_SHIFT}, VK_DOWN);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(2, 1));
  // The current cell stays as the anchor at row 2 while the far end moves to row 4. A second
  // Shift+Down therefore has to continue from LastSelected, or the range would stop at row 3.
  EXPECT_EQ(m_grid.LastSelected(), CDovoGridItemID(4, 1));
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 2, 1, 4)});
  // Without Shift the next move starts over from the current cell.
  Press(VK_DOWN);
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 3, 1, 3)});
}

TEST_F(GridKeysTest, InWholeRowModeLeftAndRightMoveUpAndDown) {
  AddRows(6);
  // Set before Start, so the starting selection is already made in whole-row mode.
  m_grid.SetWholeRowSel(TRUE);
  Start(CDovoGridItemID(2, 1));
  Press(VK_LEFT);
  EXPECT_EQ(m_grid.GetCurSelItemID().m_nRow, 1);
  Press(VK_RIGHT);
  Press(VK_RIGHT);
  EXPECT_EQ(m_grid.GetCurSelItemID().m_nRow, 3);
  // Up one from row 2 and down twice gives row 3, and the range covers columns 0 to 2 although a
  // single cell was chosen at the start.
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(0, 3, 2, 3)});
}

TEST_F(GridKeysTest, EnterOnlyTogglesGroupRows) {
  CDovoGridRow* group = m_grid.CreateGroupRow(L"group");
  group->AllowSubItems(TRUE);
  m_grid.AddRow(group, FALSE);
  // The sub-item takes row 1 while the group is open, so the two plain rows are 2 and 3.
  group->AddSubItem(m_grid.CreateRow(3), FALSE);
  AddRows(2);
  Start(CDovoGridItemID(2, 1));
  Press(VK_RETURN);
  EXPECT_FALSE(m_grid.GetRow(2)->IsInPlaceEditing());
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(2, 1));
  EXPECT_TRUE(m_owner.log().empty());

  // Column -1 stands for the row as a whole, with no current cell in it.
  Start(CDovoGridItemID(0, -1));
  ASSERT_TRUE(group->IsExpanded());
  Press(VK_RETURN);
  EXPECT_FALSE(group->IsExpanded());
  Press(VK_RETURN);
  EXPECT_TRUE(group->IsExpanded());
}

// Tab walks right and on to the first cell of the next row; Shift+Tab walks
// back. A row selected as a whole steps by rows. Shift never extends.
TEST_F(GridKeysTest, TabWalksTheCellsRowByRow) {
  AddRows(6);
  // Going right from column 2 wraps to column 0 of the next row, and going back from column 0
  // wraps to column 2 of the row above. At the first and last cell there is nowhere to wrap to, so
  // the selection stays.
  const struct {
    CDovoGridItemID start;
    bool shift;
    CDovoGridItemID expected;
  } cases[] = {
      {{2, 1}, false, {2, 2}}, {{2, 2}, false, {3, 0}}, {{5, 2}, false, {5, 2}},   {{2, 1}, true, {2, 0}},
      {{2, 0}, true, {1, 2}},  {{0, 0}, true, {0, 0}},  {{2, -1}, false, {3, -1}}, {{2, -1}, true, {1, -1}},
  };
  for (const auto& c : cases) {
    Start(c.start);
    if (c.shift) {
      PressWith({VK_SHIFT}, VK_TAB);
    } else {
      Press(VK_TAB);
    }
    EXPECT_EQ(m_grid.GetCurSelItemID(), c.expected) << c.start << (c.shift ? " shift" : "");
    // Shift+Tab must move both ends of the selection. If Shift reached the inner arrow keys, the
    // current cell would stay and a range would grow from it.
    EXPECT_EQ(m_grid.LastSelected(), c.expected) << c.start << (c.shift ? " shift" : "");
    EXPECT_EQ(Ranges().size(), 1u) << c.start << (c.shift ? " shift" : "");
  }
}

// The grid moves by sending itself the arrow keys: a wrap is a step right
// that went nowhere, then a step down.
TEST_F(GridKeysTest, TabAtTheEndOfARowTriesRightThenDown) {
  AddRows(3);
  Start(CDovoGridItemID(0, 2));
  wintest::MessageRecorder recorder;
  recorder.watch(m_grid.GetSafeHwnd(), wintest::WindowRole::child);
  Press(VK_TAB);
  std::vector<WPARAM> keys;
  for (const auto& message : recorder.messages()) {
    if (message.message == WM_KEYDOWN) keys.push_back(message.wParam);
  }
  // Starting in the last column, VK_RIGHT cannot move, and that failure is what leads to VK_DOWN.
  EXPECT_EQ(keys, (std::vector<WPARAM>{VK_TAB, VK_RIGHT, VK_DOWN}));
}

TEST_F(GridKeysTest, MoveToNextCellFollowsItsFlags) {
  AddRows(6);
  // The result tells whether the selection moved: Right from column 2 fails alone but succeeds
  // with the wrap flag. With no current cell Right fails even with that flag, whereas Down
  // combined with Right still moves a row.
  const struct {
    CDovoGridItemID start;
    DWORD flags;
    BOOL moved;
    CDovoGridItemID expected;
  } cases[] = {
      {{2, 1}, NextCellUp, TRUE, {1, 1}},
      {{2, 1}, NextCellDown, TRUE, {3, 1}},
      {{2, 1}, NextCellLeft, TRUE, {2, 0}},
      {{2, 1}, NextCellRight, TRUE, {2, 2}},
      {{2, 1}, NextCellRowDown, TRUE, {3, 1}},
      {{2, 1}, NextCellHome, TRUE, {0, 1}},
      {{2, 1}, NextCellEnd, TRUE, {5, 1}},
      {{2, 2}, NextCellRight, FALSE, {2, 2}},
      {{2, 2}, NextCellRight | NextCellWrapToNextRow, TRUE, {3, 0}},
      {{2, 0}, NextCellLeft | NextCellWrapToPrevRow, TRUE, {1, 2}},
      {{0, 0}, NextCellLeft | NextCellWrapToPrevRow, FALSE, {0, 0}},
      // Without a current cell only the row moves are left.
      {{2, -1}, NextCellRight | NextCellWrapToNextRow, FALSE, {2, -1}},
      {{2, -1}, NextCellDown | NextCellRight, TRUE, {3, -1}},
  };
  for (const auto& c : cases) {
    Start(c.start);
    EXPECT_EQ(m_grid.MoveToNextCell(c.flags), c.moved) << c.start << " flags " << c.flags;
    EXPECT_EQ(m_grid.GetCurSelItemID(), c.expected) << c.start << " flags " << c.flags;
  }
}

TEST_F(GridKeysTest, MovingToTheNextCellIgnoresTheShiftKey) {
  AddRows(4);
  Start(CDovoGridItemID(1, 1));
  // Held across the call to show that MoveToNextCell moves the single cell to row 2 instead of
  // extending from row 1 to row 2.
  m_seam.press(VK_SHIFT);
  EXPECT_TRUE(m_grid.MoveToNextCell(NextCellDown));
  m_seam.release(VK_SHIFT);
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 2, 1, 2)});
  // The keys the user holds count again afterwards.
  PressWith({VK_SHIFT}, VK_DOWN);
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 2, 1, 3)});
}

TEST_F(GridKeysTest, CtrlASelectsEverything) {
  AddRows(3);
  Start(CDovoGridItemID(1, 1));
  // Without Ctrl the letter must not select everything.
  Press('A');
  EXPECT_FALSE(m_grid.IsAllSelected());
  PressWith({VK_CONTROL}, 'A');
  EXPECT_TRUE(m_grid.IsAllSelected());
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 1));
}

// Scroll positions past 16 bits: a list taller than 65535 pixels still brings
// its last row into view.
TEST_F(GridKeysTest, EnsureVisibleReachesARowPastSixteenBitsOfScroll) {
  m_grid.AdjustLayout();
  // Enough rows to pass 65536 pixels, plus 200 so that the offset still passes it after the
  // visible height is taken off. With rows of 17 pixels that is 3855 + 200 = 4055 rows, or 68935
  // pixels.
  const int rows = 65536 / m_grid.GetRowHeight() + 200;
  AddRows(rows);
  m_grid.AdjustLayout();
  CDovoGridRow* last = m_grid.GetRow(rows - 1);
  ASSERT_NE(last, nullptr);
  m_grid.EnsureVisible(last, FALSE);
  // Proves that the offset really needs more than 16 bits. A value cut to 16 bits would leave the
  // last row far outside the list rectangle.
  EXPECT_GT(m_grid.GetVertScrollOffset(), 65535);
  EXPECT_GE(last->GetRect().top, m_grid.GetListRect().top);
  EXPECT_LE(last->GetRect().bottom, m_grid.GetListRect().bottom);
}

}  // namespace
