/*
 * Pins down how a grid filter decides to hide a row and how it keeps an entry for a column. RowOf
 * builds a row without a grid, Entry fills the filter's own entry, and FilterRow then answers TRUE
 * for a row to hide. The later tests follow the life of an entry: created on first request,
 * dropped by single column mode, replaced, removed and reset.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/grid/CDovoGridFilter.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A row of text cells, one per text.
std::unique_ptr<CDovoGridRow> RowOf(std::initializer_list<const wchar_t*> texts, BOOL group = FALSE) {
  auto row = std::make_unique<CDovoGridRow>();
  for (const wchar_t* text : texts) {
    auto* item = new CDovoGridItem;
    item->SetValue(COleVariant(text), FALSE);
    row->AddItem(item);
  }
  row->AllowSubItems(group);
  return row;
}

// GetColumnInfo hands back the filter's own entry, so the changes made here count at once. Values
// are appended, so a second call on a kept entry adds to its list instead of replacing it.
DOVO_FILTER_COLUMN_INFO* Entry(CDovoGridFilter& filter, int column, BOOL all, std::vector<const wchar_t*> values) {
  DOVO_FILTER_COLUMN_INFO* info = filter.GetColumnInfo(column);
  info->bAllValues = all;
  for (const wchar_t* value : values) info->lstValues.AddTail(value);
  return info;
}

TEST(GridFilterTest, ARowIsHiddenOnlyWhenItsCellIsNotAmongTheValues) {
  struct Case {
    const char* what;
    std::unique_ptr<CDovoGridRow> row;
    BOOL all;
    std::vector<const wchar_t*> values;
    BOOL hidden;
  };
  Case cases[] = {
      {"listed value", RowOf({L"x", L"abc"}), FALSE, {L"abc"}, FALSE},
      {"letter case differs", RowOf({L"x", L"ABC"}), FALSE, {L"abc"}, TRUE},
      {"no values at all", RowOf({L"x", L"abc"}), FALSE, {}, TRUE},
      {"empty cell, empty list", RowOf({L"x", L""}), FALSE, {}, TRUE},
      {"empty cell listed", RowOf({L"x", L""}), FALSE, {L""}, FALSE},
      {"every value passes", RowOf({L"x", L"zzz"}), TRUE, {L"abc"}, FALSE},
      {"group row", RowOf({L"x", L"zzz"}, TRUE), FALSE, {}, FALSE},
      {"no cell in the column", RowOf({L"x"}), FALSE, {}, FALSE},
  };
  for (Case& c : cases) {
    CDovoGridFilter filter;
    // Column 1 is the second text of a row, so the leading "x" plays no part and the row with one
    // text has no cell to judge.
    const DOVO_FILTER_COLUMN_INFO* info = Entry(filter, 1, c.all, c.values);
    EXPECT_EQ(filter.FilterRow(c.row.get(), info), c.hidden) << c.what;
  }
}

TEST(GridFilterTest, ANewEntryLetsEverythingThroughAndIsKeptForItsColumn) {
  CDovoGridFilter filter;
  DOVO_FILTER_COLUMN_INFO* info = filter.GetColumnInfo(4);
  EXPECT_EQ(info->nColumn, 4);
  EXPECT_TRUE(info->bAllValues);
  EXPECT_TRUE(info->lstValues.IsEmpty());
  EXPECT_EQ(filter.GetColumnInfo(4), info);
  // Five texts give column 4 a cell. With fewer, FilterRow would answer FALSE for the missing cell
  // and prove nothing about the entry.
  auto row = RowOf({L"a", L"b", L"c", L"d", L"e"});
  EXPECT_FALSE(filter.FilterRow(row.get(), info));
}

TEST(GridFilterTest, SingleColumnModeKeepsOnlyTheColumnAskedForLast) {
  CDovoGridFilter filter;
  filter.SetSingleColumnMode(TRUE);
  // An entry with no values hides a row that has a cell in column 1, so a leftover entry would
  // show in the last check.
  Entry(filter, 1, FALSE, {});
  DOVO_FILTER_COLUMN_INFO* third = filter.GetColumnInfo(3);
  EXPECT_EQ(filter.GetColumnInfo(3), third) << "asking again keeps the entry";
  // Column 1's entry went with the new one: asked again, it is a fresh entry
  // that no longer filters.
  DOVO_FILTER_COLUMN_INFO* first = filter.GetColumnInfo(1);
  EXPECT_TRUE(first->bAllValues);
  auto row = RowOf({L"x", L"y"});
  EXPECT_FALSE(filter.FilterRow(row.get(), first));
}

TEST(GridFilterTest, SetAndRemoveReplaceTheColumnsEntry) {
  CDovoGridFilter filter;
  Entry(filter, 2, FALSE, {L"a"});
  auto* given = new DOVO_FILTER_COLUMN_INFO;
  given->nColumn = 2;
  given->bAllValues = FALSE;
  filter.SetColumnInfo(2, given);
  EXPECT_EQ(filter.GetColumnInfo(2), given);

  // A null entry clears the column. The entry given before had bAllValues FALSE, so TRUE on the
  // next one shows that it is new.
  filter.SetColumnInfo(2, nullptr);
  DOVO_FILTER_COLUMN_INFO* fresh = filter.GetColumnInfo(2);
  EXPECT_EQ(fresh->nColumn, 2);
  EXPECT_TRUE(fresh->bAllValues);

  fresh->bAllValues = FALSE;
  filter.RemoveColumnInfo(2);
  EXPECT_TRUE(filter.GetColumnInfo(2)->bAllValues);

  // Each field is moved off its reset state first, so that Reset has to restore all four.
  DOVO_FILTER_COLUMN_INFO reset;
  reset.nColumn = 5;
  reset.strText = L"t";
  reset.bAllValues = FALSE;
  reset.lstValues.AddTail(L"v");
  reset.Reset();
  EXPECT_EQ(reset.nColumn, -1);
  EXPECT_TRUE(reset.strText.IsEmpty());
  EXPECT_TRUE(reset.bAllValues);
  EXPECT_TRUE(reset.lstValues.IsEmpty());
}

}  // namespace
