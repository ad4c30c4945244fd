/*
 * Drives the grid's text search through a real grid window whose parent records the result
 * messages. A test sets the current cell, searches by Find, FindItem or the dialog, then checks
 * where the search ended and, in several tests, what the owner was told. Heard turns the recorded
 * messages into row, column and text pointer, and checks on the way that each carries the grid's
 * control id 7. Separate tests cover a virtual grid, the life of the find dialog and the preview
 * texts of a report control.
 */
#include <afxdlgs.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFindDlg.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"
#include "ui/grid/GridFindResult.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridVirtualTestSupport.h"

namespace {

const DWORD kDown = FR_DOWN;
// Upward search has no flag of its own: it is the absence of FR_DOWN.
const DWORD kUp = 0;
const DWORD kCells = GridFindScopeCells;

// What the owner heard: row and column of each result, and the text pointer.
struct FindHeard {
  int row;
  int column;
  const wchar_t* text;
  // Compares the addresses of the texts, not their characters, so an expected result has to be
  // built with the very pointer that was passed to Find.
  bool operator==(const FindHeard& other) const {
    return row == other.row && column == other.column && text == other.text;
  }
};

std::ostream& operator<<(std::ostream& out, const FindHeard& heard) {
  return out << "(" << heard.row << ", " << heard.column << ")";
}

// Four rows of three text cells in the owner window.
class GridFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Makes the owner copy the record behind each result message, so that Heard can read its
    // fields after the search has returned.
    m_owner.copyRecord(DOVO_WM_GRID_FIND_RESULT, sizeof(GridFindResult));
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_owner.handle()), 7));
    for (int column = 0; column < 3; ++column) m_grid.InsertColumn(column, L"c", 60);
    const wchar_t* texts[4][3] = {{L"apple", L"pear", L"plum"},
                                  {L"cherry", L"apple pie", L"fig"},
                                  {L"kiwi", L"lime", L"apple"},
                                  {L"date", L"grape", L"melon"}};
    for (const auto& line : texts) {
      CDovoGridRow* row = m_grid.CreateRow(3);
      for (int column = 0; column < 3; ++column) row->GetItem(column)->SetValue(COleVariant(line[column]), FALSE);
      m_grid.AddRow(row, FALSE);
    }
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void Current(int row, int column) { m_grid.SetCurSel(CDovoGridItemID(row, column), SelectionClear | SelectionItem); }
  std::vector<FindHeard> Heard() const {
    std::vector<FindHeard> heard;
    for (const auto& entry : m_owner.entriesOf(DOVO_WM_GRID_FIND_RESULT)) {
      EXPECT_EQ(entry.wParam, 7u);
      const GridFindResult result = entry.recordAs<GridFindResult>();
      EXPECT_EQ(result.pItem, nullptr);
      heard.push_back({result.nRow, result.nColumn, result.text});
    }
    return heard;
  }

  wintest::TestOwnerWindow m_owner;
  CDovoGridCtrl m_grid;
};

// Each search starts one step past the current cell and walks to the end
// of the rows; only a start past the very last cell comes round to row 0.
TEST_F(GridFindTest, TheSearchStartsOneStepOnAndWrapsOnlyOnce) {
  const wchar_t* apple = L"apple";
  // The matches are (0, 0), (1, 1) and (2, 2). Down from (2, 2) starts at (3, 0), meets nothing up
  // to the last cell and leaves the current cell alone. Down from (3, 2) has no next cell, so it
  // starts at (0, 0) and finds it. Up from (0, 0) comes round to the last cell in the same way and
  // reaches (2, 2).
  const struct {
    CDovoGridItemID current;
    DWORD flags;
    BOOL found;
    CDovoGridItemID hit;
  } cases[] = {
      {{0, 0}, kDown, TRUE, {1, 1}},
      {{1, 1}, kDown, TRUE, {2, 2}},
      {{2, 2}, kDown, FALSE, {2, 2}},
      {{3, 2}, kDown, TRUE, {0, 0}},
      {{2, 2}, kUp, TRUE, {1, 1}},
      {{0, 0}, kUp, TRUE, {2, 2}},
      {{0, 1}, kUp, TRUE, {0, 0}},
      // No current cell: one step past the first cell, so it is not searched.
      {{-1, -1}, kDown, TRUE, {1, 1}},
  };
  for (const auto& c : cases) {
    if (c.current.IsNull()) {
      m_grid.SelectRow(nullptr);
    } else {
      Current(c.current.m_nRow, c.current.m_nColumn);
    }
    // Messages are dropped after the current cell is set, so that Heard returns just the result of
    // this search.
    m_owner.clear();
    EXPECT_EQ(m_grid.Find(apple, c.flags, kCells), c.found) << c.current.m_nRow << "," << c.current.m_nColumn;
    EXPECT_EQ(m_grid.GetCurSelItemID(), c.hit) << c.current.m_nRow << "," << c.current.m_nColumn;
    if (c.found) {
      EXPECT_EQ(Heard(), (std::vector<FindHeard>{{c.hit.m_nRow, c.hit.m_nColumn, apple}}));
    }
  }
}

TEST_F(GridFindTest, ColumnsAreWalkedDownwardsWhenAsked) {
  Current(0, 0);
  CDovoGridItemID found;
  GridFindOptions options;
  options.text = L"apple";
  m_grid.SetFindOptions(options, kDown, kCells | GridFindByColumns);
  // From (0, 0) the walk goes down column 0 and on to column 1, where "apple pie" in row 1 is the
  // first hit. The next call goes on from (1, 1) to (2, 2). After that just (3, 2) is left, which
  // holds "melon".
  ASSERT_TRUE(m_grid.FindItem(found, -1, -1, options));
  EXPECT_EQ(found, CDovoGridItemID(1, 1));
  ASSERT_TRUE(m_grid.FindItem(found, 1, 1, options));
  EXPECT_EQ(found, CDovoGridItemID(2, 2));
  EXPECT_FALSE(m_grid.FindItem(found, 2, 2, options));
}

TEST_F(GridFindTest, WholeCellsAndHiddenColumnsAreRespected) {
  Current(0, 0);
  // Scope bit 0x2 asks for the whole cell: "apple pie" is passed over.
  EXPECT_TRUE(m_grid.Find(L"apple", kDown, kCells | GridFindWholeCell));
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(2, 2));
  // Column 2 holds the one whole "apple" after (0, 0). Once it is hidden, the search runs to the
  // end and does not come round to (0, 0), which would match too.
  m_grid.GetColumnsInfo().SetColumnVisible(2, FALSE);
  m_grid.AdjustLayout();
  Current(0, 0);
  EXPECT_FALSE(m_grid.Find(L"apple", kDown, kCells | GridFindWholeCell));
}

// Rows under a collapsed group are not searched.
TEST_F(GridFindTest, RowsUnderACollapsedGroupAreSkipped) {
  CDovoGridRow* group = m_grid.CreateGroupRow(L"fruit");
  m_grid.AddRow(group, FALSE);
  CDovoGridRow* member = m_grid.CreateRow(3);
  member->GetItem(0)->SetValue(COleVariant(L"quince"), FALSE);
  group->AddSubItem(member, FALSE);
  m_grid.AdjustLayout();
  Current(0, 0);
  EXPECT_TRUE(m_grid.Find(L"quince", kDown, kCells));
  group->Expand(FALSE);
  m_grid.AdjustLayout();
  // The first search moved the current cell to the member row, so the start is set back before
  // searching again.
  Current(0, 0);
  EXPECT_FALSE(m_grid.Find(L"quince", kDown, kCells));
}

TEST_F(GridFindTest, NotFoundAndReplaceReportRowAndColumnMinusOne) {
  Current(1, 0);
  const wchar_t* text = L"apple";
  // "apple pie" lies one cell ahead, so a plain search would hit; the FALSE comes from the replace
  // flags. These calls neither move the current cell nor send the owner a result.
  EXPECT_FALSE(m_grid.Find(text, kDown | FR_REPLACE, kCells));
  EXPECT_FALSE(m_grid.Find(text, kDown | FR_REPLACEALL, kCells));
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 0));
  EXPECT_TRUE(Heard().empty());
  m_grid.OnFindNotFound(text);
  EXPECT_EQ(Heard(), (std::vector<FindHeard>{{-1, -1, text}}));
}

TEST_F(GridFindTest, AVirtualGridNeverFindsAnything) {
  virtualtest::VirtualGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(m_owner.handle()), 8));
  grid.InsertColumn(0, L"c", 60);
  virtualtest::CountingOwner owner;
  grid.MakeVirtual(20, &virtualtest::CountingOwner::Answer, reinterpret_cast<LPARAM>(&owner));
  grid.AdjustLayout();
  EXPECT_FALSE(grid.Find(L"1", kDown, kCells));
  // Closes the window while owner, whose address the grid was given, still exists: owner is
  // declared after grid and so is destroyed first.
  grid.DestroyWindow();
}

// The dialog's Find Next searches and reports; a repeat request without
// the dialog runs the same search again from the new current cell.
TEST_F(GridFindTest, TheDialogSearchesAndARepeatGoesOn) {
  Current(0, 0);
  ASSERT_TRUE(m_grid.ShowFindDialog(TRUE));
  CDovoGridFindDlg* dialog = m_grid.GetFindDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(m_grid.ShowFindDialog(TRUE));
  EXPECT_EQ(m_grid.GetFindDialog(), dialog) << "one dialog per grid";
  ::SetDlgItemTextW(dialog->GetSafeHwnd(), 0x480, L"apple");
  dialog->SendMessage(WM_COMMAND, IDOK);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 1));

  m_grid.CloseFindDialog();
  // Closing may finish through queued messages, so they are dispatched until the grid has let go
  // of the dialog.
  wintest::pumpMessagesUntil([&] { return m_grid.GetFindDialog() == nullptr; });
  ASSERT_EQ(m_grid.GetFindDialog(), nullptr);
  m_grid.SendMessage(DOVO_WM_FINDREPLACE);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(2, 2));
  // (2, 2) was the last match, so this search fails: the current cell stays and the owner hears
  // row -1.
  m_grid.SendMessage(DOVO_WM_FINDREPLACE);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(2, 2));
  const std::vector<FindHeard> heard = Heard();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].row, 1);
  EXPECT_EQ(heard[1].row, 2);
  EXPECT_EQ(heard[2].row, -1);
}

TEST_F(GridFindTest, AGridGoingClosesItsDialog) {
  ASSERT_TRUE(m_grid.ShowFindDialog(TRUE));
  // The handle is taken before the grid is destroyed, because the dialog object cannot be relied
  // on afterwards.
  const HWND dialog = m_grid.GetFindDialog()->GetSafeHwnd();
  m_grid.DestroyWindow();
  EXPECT_FALSE(::IsWindow(dialog));
}

// A report control with previews also searches them; a hit selects the row.
TEST(ReportFind, APreviewHitSelectsTheWholeRow) {
  wintest::TestOwnerWindow owner;
  owner.copyRecord(DOVO_WM_GRID_FIND_RESULT, sizeof(GridFindResult));
  CDovoReportCtrl report;
  ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(owner.handle()), 9));
  report.InsertColumn(0, L"Subject", 120);
  report.EnablePreview(TRUE);
  const wchar_t* subjects[] = {L"Invoice", L"Lunch", L"Report"};
  const wchar_t* previews[] = {L"Please pay", L"At noon by the river", L"Attached"};
  for (int i = 0; i < 3; ++i) {
    auto* row = static_cast<CDovoReportRow*>(report.CreateRow(1));
    row->GetItem(0)->SetValue(COleVariant(subjects[i]), FALSE);
    row->SetPreviewText(previews[i]);
    report.AddRow(row, FALSE);
  }
  report.AdjustLayout();
  report.SetCurSel(CDovoGridItemID(0, -1), SelectionClear | SelectionItem);
  // No subject holds "river", so the hit can come from the preview of row 1 alone. FR_MATCHCASE is
  // absent, so the capitals do not matter.
  EXPECT_TRUE(report.Find(L"RIVER", kDown, kCells | GridFindScopePreview));
  EXPECT_EQ(report.GetCurSel(), report.GetRow(1));
  const auto entries = owner.entriesOf(DOVO_WM_GRID_FIND_RESULT);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].recordAs<GridFindResult>().nRow, 1);
  // A preview belongs to the row and to no cell, hence column -1.
  EXPECT_EQ(entries[0].recordAs<GridFindResult>().nColumn, -1);
  report.DestroyWindow();
}

}  // namespace
