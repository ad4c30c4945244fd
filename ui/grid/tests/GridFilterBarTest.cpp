/*
 * Exercises the grid's filter bar, a row of search boxes under the column headers, and checks
 * which rows stay on screen. Text goes in through a box or through SetFilterBarText, the grid
 * keeps one parameter for each column that has text, and the first-column texts of the rows still
 * shown are compared with the expected list. Tests of Escape, Tab, the clear button and column
 * widths cover the ways the boxes are emptied, left and moved. A second fixture reads a column's
 * distinct values, with and without a filter or grouping.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/grid/CDovoGridFilterEdit.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/FilterBarSupport.h"

namespace {

using Shown = std::vector<CString>;

class GridFilterBarTest : public filtertest::FilterBarFixture<> {
 protected:
  // The first two cells contain "abc" in different letter case and the third does not, so one set
  // of rows serves both the case-sensitive and the case-insensitive searches.
  void SetUp() override { CreateGrid({{L"xabcx", L"one", L"1"}, {L"ABC", L"two", L"2"}, {L"zzz", L"three", L"3"}}); }
};

TEST_F(GridFilterBarTest, EveryColumnGetsASearchBoxPromptingNoFilterUnderItsHeader) {
  for (int column = 0; column < 3; ++column) {
    CWnd* edit = m_grid.GetColumnsInfo().GetColumnFilterEdit(column);
    ASSERT_NE(edit, nullptr) << column;
    ASSERT_TRUE(edit->IsKindOf(RUNTIME_CLASS(CDovoGridFilterEdit))) << column;
    // The cast relies on the runtime class check above, whose ASSERT leaves the test before a
    // wrong type gets here.
    auto* filterEdit = static_cast<CDovoGridFilterEdit*>(edit);
    EXPECT_TRUE(filterEdit->IsSearchMode()) << column;
    EXPECT_EQ(filterEdit->GetPrompt(), CString(L"<NO FILTER>")) << column;
    EXPECT_TRUE(filterEdit->IsWindowVisible()) << column;
    CRect header;
    m_grid.GetColumnsInfo().GetColumnRect(column, header);
    CRect placed;
    filterEdit->GetWindowRect(placed);
    // GetWindowRect gives screen coordinates, while the header and bar rectangles are in the
    // grid's client coordinates.
    m_grid.ScreenToClient(placed);
    const CRect bar = m_grid.GetFilterBarRect();
    // A box stops one pixel short of its column's right edge and of the bar's bottom: a header
    // from 0 to 120 gives a box from 0 to 119.
    EXPECT_EQ(placed, CRect(header.left, bar.top, header.right - 1, bar.bottom - 1)) << column;
  }
  EXPECT_EQ(m_grid.GetFilterBarRect().top, m_grid.GetHeaderRect().bottom);
}

TEST_F(GridFilterBarTest, TypedTextKeepsTheRowsWhoseCellContainsIt) {
  struct Case {
    BOOL caseSensitive;
    const wchar_t* text;
    Shown shown;
  };
  const Case cases[] = {
      {FALSE, L"ABC", {L"xabcx", L"ABC"}},
      {FALSE, L"bC", {L"xabcx", L"ABC"}},
      {TRUE, L"ABC", {L"ABC"}},
      {TRUE, L"abc", {L"xabcx"}},
      {FALSE, L"q", {}},
      {FALSE, L"", {L"xabcx", L"ABC", L"zzz"}},
  };
  for (const Case& c : cases) {
    // Enabling again sets the case rule and also drops the previous text, so no case depends on
    // the one before it.
    m_grid.EnableFilterBar(TRUE, L"<NO FILTER>", c.caseSensitive);
    Type(0, c.text);
    EXPECT_EQ(ShownRows(), c.shown) << c.caseSensitive << " " << CStringA(c.text).GetString();
  }
}

TEST_F(GridFilterBarTest, FiltersOfSeveralColumnsAllApplyAndDeletingOneShowsItsRowsAgain) {
  Type(0, L"abc");
  Type(1, L"tw");
  EXPECT_EQ(ShownRows(), Shown({L"ABC"}));
  // Emptying a box removes its parameter instead of storing an empty one, so just column 0's entry
  // is left.
  Type(1, L"");
  EXPECT_EQ(ShownRows(), Shown({L"xabcx", L"ABC"}));
  ASSERT_EQ(m_grid.GetFilterParams().lstParams.GetCount(), 1);
  EXPECT_EQ(m_grid.GetFilterParams().lstParams.GetHead().nColumn, 0);
}

TEST_F(GridFilterBarTest, EachChangeOfAFilterDropsTheSelection) {
  m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem);
  ASSERT_NE(m_grid.GetCurSel(), nullptr);
  // The selected row contains "x" and stays visible, so the selection goes because the filter
  // changed, not because its row was hidden.
  Type(0, L"x");
  EXPECT_EQ(m_grid.GetCurSel(), nullptr);
  EXPECT_EQ(m_grid.GetSelectionRangeCount(), 0);
}

TEST_F(GridFilterBarTest, EscapeInAnEmptyBoxClearsEveryFilterAndGivesTheGridTheFocus) {
  Type(0, L"abc");
  Type(1, L"two");
  // The third box has no text, which is what makes Escape clear all the boxes; in a box with text
  // it would empty that one alone.
  Edit(2)->SetFocus();
  Key(2, VK_ESCAPE);
  EXPECT_EQ(Edit(0)->GetWindowTextLength(), 0);
  EXPECT_EQ(Edit(1)->GetWindowTextLength(), 0);
  EXPECT_TRUE(m_grid.GetFilterParams().lstParams.IsEmpty());
  EXPECT_EQ(ShownRows().size(), 3u);
  EXPECT_EQ(::GetFocus(), m_grid.GetSafeHwnd());
  EXPECT_EQ(m_grid.GetFilterBarFocusColumn(), -1);
}

TEST_F(GridFilterBarTest, EscapeInABoxWithTextEmptiesThatBoxAlone) {
  Type(0, L"abc");
  Type(1, L"two");
  Key(0, VK_ESCAPE);
  EXPECT_EQ(Edit(0)->GetWindowTextLength(), 0);
  EXPECT_EQ(Edit(1)->GetWindowTextLength(), 3);
  // "two" still filters the second column, so the row it matches is the one left.
  EXPECT_EQ(ShownRows(), Shown({L"ABC"}));
}

TEST_F(GridFilterBarTest, ClearingThreeFiltersLaysTheGridOutOnce) {
  // "a" keeps the first two rows, "o" matches "one" and "two", and "1" matches the first row
  // alone, so all three filters together leave one row.
  Type(0, L"a");
  Type(1, L"o");
  Type(2, L"1");
  ASSERT_EQ(ShownRows(), Shown({L"xabcx"}));
  // Starting from zero here keeps the layouts caused by typing out of the count.
  m_grid.layouts = 0;
  m_grid.ClearFilterBar();
  EXPECT_EQ(m_grid.layouts, 1);
  EXPECT_EQ(ShownRows().size(), 3u);
}

TEST_F(GridFilterBarTest, TheClearButtonShowsInTheCornerOnlyWhileAFilterIsActive) {
  // The corner takes its width from the row header, so the row header must be on before the
  // button's place is checked.
  m_grid.EnableRowHeader(TRUE);
  CDovoButton& button = m_grid.GetClearFilterButton();
  ASSERT_NE(button.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(button.IsWindowVisible());
  Type(1, L"two");
  ASSERT_TRUE(button.IsWindowVisible());
  CRect placed;
  button.GetWindowRect(placed);
  m_grid.ScreenToClient(placed);
  const CRect bar = m_grid.GetFilterBarRect();
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(placed, CRect(bar.left, bar.top, bar.left + m_grid.GetRowHeaderRect().Width(), bar.bottom));
  // The first box starts where its column does, right of the corner.
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(0, header);
  Edit(0)->GetWindowRect(placed);
  m_grid.ScreenToClient(placed);
  EXPECT_EQ(placed.left, header.left);
  EXPECT_EQ(header.left, m_grid.GetRowHeaderRect().right);
  // Its click clears every filter.
  m_grid.SendMessage(WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
  EXPECT_EQ(Edit(1)->GetWindowTextLength(), 0);
  EXPECT_EQ(ShownRows().size(), 3u);
  EXPECT_FALSE(button.IsWindowVisible());
}

TEST_F(GridFilterBarTest, TabMovesToTheNeighbouringBoxAndStopsAtEitherEnd) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  struct Case {
    int from;
    bool shift;
    int to;
  };
  // Tab from the last box and Shift+Tab from the first stay where they are; the focus does not
  // wrap round.
  const Case cases[] = {{0, false, 1}, {1, false, 2}, {2, false, 2}, {2, true, 1}, {0, true, 0}};
  for (const Case& c : cases) {
    Edit(c.from)->SetFocus();
    ASSERT_EQ(m_grid.GetFilterBarFocusColumn(), c.from);
    if (c.shift) seam.press(VK_SHIFT);
    Key(c.from, VK_TAB);
    // Released in every case, pressed or not, so that Shift cannot carry over into the next one.
    seam.release(VK_SHIFT);
    EXPECT_EQ(m_grid.GetFilterBarFocusColumn(), c.to) << c.from << " " << c.shift;
    EXPECT_EQ(::GetFocus(), Edit(c.to)->GetSafeHwnd()) << c.from << " " << c.shift;
  }
}

TEST_F(GridFilterBarTest, OnlyTheListedColumnsGetABox) {
  CList<int, int> columns;
  columns.AddTail(0);
  columns.AddTail(2);
  m_grid.EnableFilterBar(TRUE, L"<NO FILTER>", FALSE, &columns);
  EXPECT_NE(Edit(0), nullptr);
  // A column left out of the list has no edit at all, so callers must expect null here.
  EXPECT_EQ(Edit(1), nullptr);
  EXPECT_NE(Edit(2), nullptr);
}

TEST_F(GridFilterBarTest, EnablingAgainForgetsTheTextsAndDisablingRemovesTheBoxes) {
  Type(0, L"zzz");
  ASSERT_EQ(ShownRows(), Shown({L"zzz"}));
  m_grid.EnableFilterBar(TRUE, L"<NO FILTER>", FALSE);
  EXPECT_TRUE(m_grid.GetFilterParams().lstParams.IsEmpty());
  EXPECT_EQ(Edit(0)->GetWindowTextLength(), 0);
  EXPECT_EQ(ShownRows().size(), 3u);
  m_grid.EnableFilterBar(FALSE);
  for (int column = 0; column < 3; ++column) EXPECT_EQ(Edit(column), nullptr) << column;
  EXPECT_TRUE(m_grid.GetFilterBarRect().IsRectEmpty());
  EXPECT_FALSE(m_grid.GetClearFilterButton().IsWindowVisible());
}

TEST_F(GridFilterBarTest, GroupRowsAreNeverHidden) {
  CDovoGridRow* group = m_grid.CreateGroupRow(L"Group");
  m_grid.AddRow(group, FALSE);
  // No cell contains this text, so an ordinary row is filtered out while the group row is exempt.
  m_grid.SetFilterBarText(0, L"nothing like it");
  ASSERT_TRUE(group->IsGroup());
  EXPECT_FALSE(m_grid.IsRowFilteredByFilterBar(group));
  EXPECT_TRUE(m_grid.IsRowFilteredByFilterBar(m_grid.GetRow(0)));
}

TEST_F(GridFilterBarTest, FilterTextsOfAnyLengthOrContentAreSafe) {
  AddRow({L"100%s done", L"&x", L"3"});
  m_grid.AdjustLayout();
  struct Case {
    std::wstring text;
    Shown shown;
  };
  // Percent signs are matched as plain characters: "%s" finds the one cell that holds it, and the
  // longer run of specifiers finds nothing. The 100000-character text is longer than any cell, so
  // it matches none.
  const Case cases[] = {
      {L"", {L"xabcx", L"ABC", L"zzz", L"100%s done"}},
      {std::wstring(100000, L'a'), {}},
      {L"%s", {L"100%s done"}},
      {L"%s%n%d%x", {}},
      // The text ends for the search where the NUL is; it is kept whole.
      {std::wstring(L"abc\0zzz", 7), {L"xabcx", L"ABC"}},
      {L"\xFFFF\xD800", {}},
  };
  for (const Case& c : cases) {
    // The explicit length keeps the embedded NUL: "abc", NUL, "zzz" stays 7 characters long, where
    // a plain pointer would give 3.
    const CString text(c.text.data(), static_cast<int>(c.text.size()));
    m_grid.SetFilterBarText(0, text);
    EXPECT_EQ(ShownRows(), c.shown) << c.text.size();
    if (!c.text.empty()) {
      ASSERT_EQ(m_grid.GetFilterParams().lstParams.GetCount(), 1) << c.text.size();
      EXPECT_EQ(m_grid.GetFilterParams().lstParams.GetHead().strFilter.GetLength(), text.GetLength());
    }
  }
  // Out-of-range columns make no filter.
  m_grid.SetFilterBarText(0, L"");
  // These are one below the first column, one past the last, and far outside.
  for (int column : {-1, 3, 1000}) m_grid.SetFilterBarText(column, L"x");
  EXPECT_TRUE(m_grid.GetFilterParams().lstParams.IsEmpty());
}

TEST_F(GridFilterBarTest, ANewColumnWidthMovesTheBoxesAtOnce) {
  auto placed = [&](int column) {
    CRect rect;
    Edit(column)->GetWindowRect(rect);
    m_grid.ScreenToClient(rect);
    return rect;
  };
  const CRect before[] = {placed(0), placed(1), placed(2)};
  // No layout follows: the boxes move with the width alone.
  ASSERT_TRUE(m_grid.SetColumnWidth(0, 160));
  // The width grows from 120 to 160, so the first box keeps its left edge and its right edge moves
  // by 40.
  EXPECT_EQ(placed(0), CRect(before[0].left, before[0].top, before[0].right + 40, before[0].bottom));
  for (int column : {1, 2}) {
    CRect moved = before[column];
    // The later columns keep their own width and just shift by the same 40 pixels.
    moved.OffsetRect(40, 0);
    // The last one ends at the bar's right edge.
    if (column == 2) moved.right = std::min<int>(moved.right, m_grid.GetFilterBarRect().right);
    EXPECT_EQ(placed(column), moved) << column;
  }
}

class GridColumnValuesTest : public filtertest::FilterBarFixture<> {
 protected:
  // The repeated "b" and the "a" after it let the same rows show that duplicates are dropped and
  // that sorted order differs from row order.
  void SetUp() override { CreateGrid({{L"b", L"", L""}, {L"a", L"", L""}, {L"b", L"", L""}}); }
  static Shown Values(const CStringList& values) {
    Shown list;
    // GetNext returns the current text and moves pos on, to null after the last one, so the loop
    // needs no step of its own.
    for (POSITION pos = values.GetHeadPosition(); pos != nullptr;) list.push_back(values.GetNext(pos));
    return list;
  }
};

TEST_F(GridColumnValuesTest, DistinctTextsSortedOrInRowOrder) {
  CStringList values;
  EXPECT_EQ(m_grid.GetColumnValues(0, values, TRUE), 2);
  EXPECT_EQ(Values(values), Shown({L"a", L"b"}));
  // The same list is passed again and holds just the new result, so a call replaces the old
  // contents instead of adding to them.
  EXPECT_EQ(m_grid.GetColumnValues(0, values, FALSE), 2);
  EXPECT_EQ(Values(values), Shown({L"b", L"a"}));
  // Visible rows only: the filter hides the a.
  Type(0, L"b");
  EXPECT_EQ(m_grid.GetColumnValues(0, values, TRUE, TRUE), 1);
  EXPECT_EQ(Values(values), Shown({L"b"}));
  // Column 7 does not exist: the count is 0 and the "b" left from the call before is cleared.
  EXPECT_EQ(m_grid.GetColumnValues(7, values, TRUE), 0);
  EXPECT_TRUE(values.IsEmpty());
}

// Grouped, the list shown holds the group rows too: every row's value is
// listed, and no caption of a group row made for grouping.
TEST_F(GridColumnValuesTest, AGroupedGridListsTheValuesOfAllItsRows) {
  m_grid.RemoveAll();
  AddRow({L"b", L"x", L""});
  AddRow({L"a", L"y", L""});
  AddRow({L"c", L"x", L""});
  m_grid.InsertGroupColumn(0, 1);
  // Three rows plus one group row each for "x" and "y" make five.
  ASSERT_EQ(m_grid.GetDisplayedRowCount(), 5);
  CStringList values;
  EXPECT_EQ(m_grid.GetColumnValues(0, values, TRUE), 3);
  EXPECT_EQ(Values(values), Shown({L"a", L"b", L"c"}));
  EXPECT_EQ(m_grid.GetColumnValues(0, values, FALSE), 3);
  // The "x" group comes first with b and c, then the "y" group with a, although the rows were
  // added as b, a, c.
  EXPECT_EQ(Values(values), Shown({L"b", L"c", L"a"})) << "in the order shown";
  EXPECT_EQ(m_grid.GetColumnValues(1, values, TRUE), 2);
  EXPECT_EQ(Values(values), Shown({L"x", L"y"}));
}

}  // namespace
