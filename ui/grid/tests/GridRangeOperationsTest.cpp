/*
 * Runs the grid's operations on ranges of cells: walking rows, columns and cells, clearing,
 * deleting rows, and telling which clipboard commands are enabled. Rows carry their number as data
 * and cells start with the value 1, so a test can see which rows were visited and which cells were
 * emptied. Ranges are selected through SetCurSel, and the question before clearing is answered by
 * an override that counts it. Separate tests at the end use the real dialog and the clipboard
 * formats.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/ClipboardContent.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

const int kColumns = 4;

// Rows whose data is their number; a filter hides the rows whose data the
// test lists, the clear question is answered by the test and counted.
class RangeGrid : public CDovoGridCtrl {
 public:
  void SetWholeRowSel(BOOL wholeRows) { m_bWholeRowSel = wholeRows; }
  // The flag chooses between the two clipboard kinds, 0x1 and 0x2, each of which has a registered
  // format of its own.
  void CopyRows(BOOL rows) { m_pSerializeManager->SetClipboardFormatType(rows ? 0x1 : 0x2); }
  UINT ClipboardFormat() const { return m_pSerializeManager->GetClipboardFormat(); }
  // Stands in for the modal question, which would otherwise block the test until a button is
  // pressed.
  BOOL ConfirmClearCells(CDovoGridItem* /*item*/) override {
    ++questions;
    return answer;
  }
  int questions = 0;
  BOOL answer = TRUE;
  // Read by the filter callback, so it has to be filled before the filter is enabled.
  std::vector<DWORD_PTR> hidden;
};

// Returning TRUE hides the row. The data is cast back without a check, so EnableFilter must be
// given the address of a RangeGrid.
BOOL HidesListedRows(CDovoGridRow* row, LPARAM data) {
  const auto& hidden = reinterpret_cast<RangeGrid*>(data)->hidden;
  for (DWORD_PTR value : hidden) {
    if (row->GetData() == value) return TRUE;
  }
  return FALSE;
}

// The three Note functions get their list as an untyped pointer. The caller must pass a vector of
// the matching element type, DWORD_PTR here and int for the other two; the compiler can't catch a
// mix-up.
void NoteRowData(CDovoGridRow* row, const CDovoGridRange& /*range*/, void* context) {
  static_cast<std::vector<DWORD_PTR>*>(context)->push_back(row->GetData());
}

void NoteColumn(int column, const CDovoGridRange& /*range*/, void* context) {
  static_cast<std::vector<int>*>(context)->push_back(column);
}

void NoteItemColumn(CDovoGridItem* item, const CDovoGridRange& /*range*/, void* context) {
  static_cast<std::vector<int>*>(context)->push_back(item->GetColumnId());
}

// Six rows of four cells holding 1, each row's data its number.
class GridRangeOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < kColumns; ++i) m_grid.InsertColumn(i, L"c", 60);
    for (int i = 0; i < 6; ++i) m_grid.AddRow(NewRow(i), FALSE);
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    // CWnd::FromHandle makes temporary wrapper objects that MFC normally frees when its message
    // loop is idle. No such loop runs here, so they are dropped by hand.
    AfxDeleteTempMaps();
  }
  CDovoGridRow* NewRow(DWORD_PTR data) {
    CDovoGridRow* row = m_grid.CreateRow(kColumns);
    row->SetData(data);
    for (int column = 0; column < kColumns; ++column) row->GetItem(column)->SetValue(COleVariant(1L, VT_I4), FALSE);
    return row;
  }
  std::vector<DWORD_PTR> WalkedRows(const CDovoGridRange& range) {
    std::vector<DWORD_PTR> rows;
    // Callbacks are passed in pairs with their context; the null pairs are the ones this walk has
    // no use for.
    m_grid.ForEachRowInRange(range, NoteRowData, &rows, nullptr, nullptr, nullptr, nullptr);
    return rows;
  }
  std::vector<int> WalkedColumns(const CDovoGridRange& range) {
    std::vector<int> columns;
    m_grid.ForEachColumnInRange(range, NoteColumn, &columns);
    return columns;
  }
  bool IsEmpty(int row, int column) { return m_grid.GetRow(row)->GetItem(column)->GetValue().vt == VT_EMPTY; }
  // Selects two separate ranges as a user would: set a corner, extend to the opposite one, add a
  // second range, extend that. Mind the order of arguments: a range is left, top, right, bottom,
  // while an item ID is row, then column. The ASSERT at the end leaves this helper alone, and the
  // calling test carries on.
  void Select(const CDovoGridRange& first, const CDovoGridRange& second) {
    m_grid.SetCurSel(CDovoGridItemID(first.m_nTop, first.m_nLeft), SelectionClear | SelectionItem);
    m_grid.SetCurSel(CDovoGridItemID(first.m_nBottom, first.m_nRight), SelectionExtendLast | SelectionItem);
    m_grid.SetCurSel(CDovoGridItemID(second.m_nTop, second.m_nLeft), SelectionAddRange | SelectionItem);
    m_grid.SetCurSel(CDovoGridItemID(second.m_nBottom, second.m_nRight), SelectionExtendLast | SelectionItem);
    ASSERT_EQ(2, m_grid.GetSelectionRangeCount());
  }

  // Declared before the grid, so the parent window outlives the grid object.
  wintest::TestWindow m_host{SIZE{420, 220}};
  RangeGrid m_grid;
};

TEST_F(GridRangeOperationsTest, TheRowWalkSkipsFilteredRowsAndRowsUnderCollapsedGroups) {
  m_grid.hidden = {2};
  m_grid.EnableFilter(TRUE, HidesListedRows, reinterpret_cast<LPARAM>(&m_grid));
  CDovoGridRow* group = m_grid.GetRow(4);
  group->AllowSubItems(TRUE);
  group->AddSubItem(NewRow(40), FALSE);
  group->AddSubItem(NewRow(41), FALSE);
  m_grid.AdjustLayout();
  // The two sub-rows take positions 5 and 6 and push the last row to 7. The filtered row still
  // holds position 2, so the range has to reach 7 to cover them all.
  const CDovoGridRange all(0, 0, kColumns - 1, 7);
  EXPECT_EQ((std::vector<DWORD_PTR>{0, 1, 3, 4, 40, 41, 5}), WalkedRows(all));

  group->Expand(FALSE);
  EXPECT_EQ((std::vector<DWORD_PTR>{0, 1, 3, 4, 5}), WalkedRows(all));
  // Given bottom up, the range walks the same rows.
  EXPECT_EQ((std::vector<DWORD_PTR>{1, 3}), WalkedRows(CDovoGridRange(0, 3, 0, 1)));
}

TEST_F(GridRangeOperationsTest, TheColumnWalkRunsInDisplayOrderBetweenTheEndsWhicheverComesFirst) {
  const struct {
    CDovoGridRange range;
    std::vector<int> columns;
  } cases[] = {
      {CDovoGridRange(1, 0, 2, 0), {1, 2}},
      {CDovoGridRange(2, 0, 1, 0), {1, 2}},
      {CDovoGridRange(1, 0, 1, 0), {1}},
      {CDovoGridRange(0, 0, 3, 0), {0, 1, 2, 3}},
  };
  for (const auto& test : cases) EXPECT_EQ(test.columns, WalkedColumns(test.range));

  // Display order 3, 0, 2 with column 1 hidden.
  m_grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
  ASSERT_TRUE(m_grid.GetColumnsInfo().MoveColumn(0, 3));
  // The ends are column numbers, but what lies between them is decided by the display order: 3 and
  // 0 are neighbours there, so column 2 is not visited.
  EXPECT_EQ((std::vector<int>{3, 0}), WalkedColumns(CDovoGridRange(0, 0, 3, 0)));
  // A hidden column may be an end of the range. It is not reported itself, and the walk from 0
  // still takes in column 2.
  EXPECT_EQ((std::vector<int>{0, 2}), WalkedColumns(CDovoGridRange(1, 0, 0, 0)));
  EXPECT_EQ((std::vector<int>{}), WalkedColumns(CDovoGridRange(1, 0, 1, 0)));

  std::vector<int> cells;
  m_grid.ForEachRowInRange(CDovoGridRange(2, 0, 3, 1), nullptr, nullptr, nullptr, nullptr, NoteItemColumn, &cells);
  // The cells come row by row, each row in display order from column 3 to column 2, which takes in
  // column 0 between them.
  EXPECT_EQ((std::vector<int>{3, 0, 2, 3, 0, 2}), cells);
}

TEST_F(GridRangeOperationsTest, ClearingTwoRangesAsksOnce) {
  // Columns 0 to 1 of rows 0 to 1, then columns 2 to 3 of rows 3 to 4. Row 2 stays out of both and
  // must keep its values.
  Select(CDovoGridRange(0, 0, 1, 1), CDovoGridRange(2, 3, 3, 4));
  EXPECT_TRUE(m_grid.ClearSelectedCells(TRUE));
  EXPECT_EQ(1, m_grid.questions);
  for (const auto& cell :
       {CDovoGridItemID(0, 0), CDovoGridItemID(1, 1), CDovoGridItemID(3, 2), CDovoGridItemID(4, 3)}) {
    EXPECT_TRUE(IsEmpty(cell.m_nRow, cell.m_nColumn)) << cell.m_nRow << ", " << cell.m_nColumn;
  }
  EXPECT_FALSE(IsEmpty(2, 0));
}

TEST_F(GridRangeOperationsTest, CancelStopsAtTheFirstRangeAndChangesNothing) {
  Select(CDovoGridRange(0, 0, 1, 1), CDovoGridRange(2, 3, 3, 4));
  m_grid.answer = FALSE;
  EXPECT_FALSE(m_grid.ClearSelectedCells(TRUE));
  // One question although two ranges are selected: after the refusal the second range is neither
  // asked about nor cleared.
  EXPECT_EQ(1, m_grid.questions);
  EXPECT_FALSE(IsEmpty(0, 0));
  EXPECT_FALSE(IsEmpty(4, 3));
}

TEST_F(GridRangeOperationsTest, ClearingWithoutAskingAsksNothingAndAnEmptySelectionClearsNothing) {
  Select(CDovoGridRange(0, 0, 0, 0), CDovoGridRange(3, 5, 3, 5));
  EXPECT_TRUE(m_grid.ClearSelectedCells(FALSE));
  EXPECT_EQ(0, m_grid.questions);
  EXPECT_TRUE(IsEmpty(0, 0));
  EXPECT_TRUE(IsEmpty(5, 3));
  // An item ID of -1, -1 takes the current cell and the selection away.
  m_grid.SetCurSel(CDovoGridItemID(-1, -1), 0);
  EXPECT_FALSE(m_grid.ClearSelectedCells(FALSE));
}

TEST_F(GridRangeOperationsTest, AReadOnlyGridMayCopyButNotCutPasteOrClear) {
  m_grid.SetCurSel(CDovoGridItemID(1, 1), SelectionClear | SelectionItem);
  // The paste check depends on the format being on the clipboard; nothing is pasted here, so the
  // bytes don't matter.
  ASSERT_TRUE(wintest::putClipboardBytes(m_host.handle(), m_grid.ClipboardFormat(), "\0\0\0\0", 4));

  const struct {
    BOOL readOnly;
    BOOL copy, cut, paste, clear;
  } cases[] = {{FALSE, TRUE, TRUE, TRUE, TRUE}, {TRUE, TRUE, FALSE, FALSE, FALSE}};
  for (const auto& test : cases) {
    m_grid.SetReadOnly(test.readOnly);
    EXPECT_EQ(test.copy, m_grid.IsCopyEnabled()) << test.readOnly;
    EXPECT_EQ(test.cut, m_grid.IsCutEnabled()) << test.readOnly;
    EXPECT_EQ(test.paste, m_grid.IsPasteEnabled()) << test.readOnly;
    EXPECT_EQ(test.clear, m_grid.IsClearEnabled()) << test.readOnly;
  }
  // The last case of the loop left the grid read-only, which is what refuses the clearing.
  EXPECT_FALSE(m_grid.ClearSelectedCells(FALSE));
  EXPECT_FALSE(IsEmpty(1, 1));

  // Without a current cell only the paste is left.
  m_grid.SetReadOnly(FALSE);
  m_grid.SetCurSel(CDovoGridItemID(-1, -1), 0);
  EXPECT_FALSE(m_grid.IsCopyEnabled());
  EXPECT_FALSE(m_grid.IsCutEnabled());
  EXPECT_FALSE(m_grid.IsClearEnabled());
  EXPECT_TRUE(m_grid.IsPasteEnabled());
  ASSERT_TRUE(wintest::emptyClipboard(m_host.handle()));
  EXPECT_FALSE(m_grid.IsPasteEnabled());
}

TEST_F(GridRangeOperationsTest, TheRowsOfTheSelectionAreDeletedUnlessReadOnlyOrEditing) {
  m_grid.SetWholeRowSel(TRUE);
  m_grid.CopyRows(TRUE);
  m_grid.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem);
  m_grid.SetCurSel(CDovoGridItemID(2, 0), SelectionExtendLast | SelectionItem);

  m_grid.SetReadOnly(TRUE);
  EXPECT_FALSE(m_grid.DeleteSelectedRows());
  m_grid.SetReadOnly(FALSE);
  // An open editor blocks both deleting and clearing; it has to be ended before the deletion below
  // can succeed.
  ASSERT_TRUE(m_grid.EditItem(m_grid.GetCurSel()));
  EXPECT_FALSE(m_grid.DeleteSelectedRows());
  EXPECT_FALSE(m_grid.ClearSelectedCells(FALSE));
  ASSERT_TRUE(m_grid.EndEditItem(FALSE));
  EXPECT_EQ(6, m_grid.GetRowCount());

  EXPECT_TRUE(m_grid.DeleteSelectedRows());
  ASSERT_EQ(4, m_grid.GetRowCount());
  // Rows 1 and 2 are gone, so the row with data 3 has moved up to position 1.
  EXPECT_EQ(3u, m_grid.GetRow(1)->GetData());
  EXPECT_FALSE(m_grid.DeleteSelectedRows());
}

// Every text the box shows, one after another.
std::wstring TextsOf(HWND box) {
  // Goes through the direct children and puts a bar after each text, so that neighbouring texts
  // can't run together into a false match. Texts longer than 127 characters are cut.
  std::wstring texts;
  for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t text[128] = {};
    ::GetWindowTextW(child, text, 128);
    texts += text;
    texts += L'|';
  }
  return texts;
}

// The grid's own question, answered by a person pressing a button.
TEST(GridClearQuestionTest, TheQuestionOffersOkAndCancelAndCancelKeepsTheCells) {
  wintest::TestWindow host(SIZE{420, 220});
  // A plain grid without the override, so that the real message box appears.
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(host.handle()), 7));
  grid.InsertColumn(0, L"c", 60);
  grid.AddRow(grid.CreateRow(1), FALSE);
  grid.AdjustLayout();
  CDovoGridItem* item = grid.GetRow(0)->GetItem(0);
  ASSERT_TRUE(grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem));
  const struct {
    int button;
    BOOL cleared;
  } cases[] = {{IDCANCEL, FALSE}, {IDOK, TRUE}};
  for (const auto& test : cases) {
    // The value is set again for each case, so both start from a filled cell.
    item->SetValue(COleVariant(1L, VT_I4), FALSE);
    std::wstring shown;
    // The driver must exist before ClearSelectedCells is called, because that call doesn't return
    // until the box is closed. The texts are read before the button is pressed, while the box
    // still has its children.
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND box) {
      shown = TextsOf(box);
      wintest::ModalDriver::pressDialogButton(test.button)(box);
    });
    EXPECT_EQ(test.cleared, grid.ClearSelectedCells(TRUE)) << test.button;
    EXPECT_TRUE(driver.ran()) << test.button;
    EXPECT_NE(std::wstring::npos, shown.find(L"Do you want to clear the contents of the cells?")) << test.button;
    EXPECT_NE(std::wstring::npos, shown.find(L"Cancel")) << test.button;
    EXPECT_EQ(test.cleared ? VT_EMPTY : VT_I4, item->GetValue().vt) << test.button;
  }
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

TEST(GridSerializeManagerTest, EachKindHasItsRegisteredClipboardFormat) {
  CDovoGridSerializeManager manager(nullptr);
  const struct {
    DWORD flags;
    const wchar_t* name;
  } cases[] = {{0x1, L"DOVOGridCtrlFmt1"}, {0x2, L"DOVOGridCtrlFmt2"}};
  for (const auto& test : cases) {
    ASSERT_TRUE(manager.SetClipboardFormatType(test.flags));
    EXPECT_EQ(CString(test.name), manager.GetClipboardFormatName());
    wchar_t name[64] = {};
    // Windows looks the name up by number, and returns 0 for a format that was never registered.
    // This shows that the number belongs to the name and not just that the manager stores both.
    ASSERT_GT(::GetClipboardFormatNameW(manager.GetClipboardFormat(), name, 64), 0);
    EXPECT_STREQ(test.name, name);
  }
}

}  // namespace
