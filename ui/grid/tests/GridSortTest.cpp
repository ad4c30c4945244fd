/*
 * Checks the order in which the grid lists its rows after sorting and grouping, and how group rows
 * are built, kept and removed around them. The parameterised tests run once for each setting of
 * m_bSortEnabled and expect the same lists from both. Rows go in through Add; Shown then lays the
 * grid out and turns the displayed rows into names to compare. Ids below GetDisplayedRowCount are
 * positions in that displayed order, so a row's id changes when the order does. OwnOrderGrid and
 * ValuelessGroupRow override virtual methods to show that sorting and grouping go through them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

// A grid that orders by insertion instead of by the quick sort when asked.
class OrderingGrid : public CDovoGridCtrl {
 public:
  // The argument is inverted: TRUE clears m_bSortEnabled and so selects insertion, FALSE sets it
  // for the quick sort.
  void OrderByInsertion(BOOL insertion) { m_bSortEnabled = !insertion; }
};

// Rows of a key column and a name column, in a grid ordered either way.
class GridSortTest : public gridtest::GridWindowFixture<OrderingGrid>, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // Three columns and no rows; captions expected below, such as [a: A] and [c: 1], show the
    // columns' titles.
    CreateGrid({80, 80, 80}, 0);
    // The mode is chosen before the first Add, so a test never mixes rows placed under different
    // settings.
    m_grid.OrderByInsertion(GetParam());
  }

  // Column 0 takes the key, column 1 the name that Shown reports, and column 2 a second key for
  // tests that group on two levels. The returned pointer lets a test check identity and parent
  // after the row has moved.
  CDovoGridRow* Add(const VARIANT& key, LPCTSTR name, LPCTSTR inner = L"") {
    CDovoGridRow* row = m_grid.CreateRow(3);
    row->GetItem(0)->SetValue(key, FALSE);
    row->GetItem(1)->SetValue(COleVariant(name), FALSE);
    row->GetItem(2)->SetValue(COleVariant(inner), FALSE);
    m_grid.AddRow(row, FALSE);
    return row;
  }
  CDovoGridRow* Add(long key, LPCTSTR name) { return Add(COleVariant(key, VT_I4), name); }
  // A literal 0 as key would fit this overload as a null pointer and the long one as a number, so
  // the call would be ambiguous; pass a typed long instead.
  CDovoGridRow* Add(LPCTSTR key, LPCTSTR name, LPCTSTR inner = L"") { return Add(COleVariant(key), name, inner); }

  // The rows as shown: a group row as its caption in brackets, any other
  // row as its name.
  std::vector<std::wstring> Shown() {
    // The layout comes first because the ids read below must belong to the order after the latest
    // change.
    m_grid.AdjustLayout();
    std::vector<std::wstring> shown;
    // Past the display list the ids name the group rows once more.
    for (int id = 0; id < m_grid.GetDisplayedRowCount(); ++id) {
      CDovoGridRow* row = m_grid.GetRow(id);
      shown.push_back((row->GetFlags() & 0x100) != 0 ? L"[" + std::wstring(row->GetName()) + L"]"
                                                     : std::wstring(row->GetItem(1)->GetLabel()));
    }
    return shown;
  }
  using Names = std::vector<std::wstring>;
};

// Each key 0, 1 and 2 gets 20 of the 60 rows. Ascending gives r0, r3, ... r57, then r1, r4, ...
// and last r2, ... r59.
TEST_P(GridSortTest, EqualRowsKeepTheirListOrderOnEveryReSort) {
  // Enough rows that an unstable sort would shuffle the equal ones.
  Names ascending[3];
  for (int i = 0; i < 60; ++i) {
    const std::wstring name = L"r" + std::to_wstring(i);
    Add(static_cast<long>(i % 3), name.c_str());
    ascending[i % 3].push_back(name);
  }
  Names expectedUp;
  Names expectedDown;
  for (const Names& names : ascending) expectedUp.insert(expectedUp.end(), names.begin(), names.end());
  // Only the keys run backwards. Within a key the names stay in list order, r2 before r5, so the
  // descending list is not the ascending one reversed.
  for (int key = 2; key >= 0; --key)
    expectedDown.insert(expectedDown.end(), ascending[key].begin(), ascending[key].end());

  m_grid.Sort(0);
  EXPECT_EQ(Shown(), expectedUp);
  m_grid.Sort(0, FALSE);
  EXPECT_EQ(Shown(), expectedDown);
  m_grid.Sort(0);
  EXPECT_EQ(Shown(), expectedUp);
}

TEST_P(GridSortTest, KeysThreeOneTwoOneShowTheOnesInListOrder) {
  Add(3, L"three");
  Add(1, L"first one");
  Add(2, L"two");
  Add(1, L"second one");
  m_grid.Sort(0);
  EXPECT_EQ(Shown(), (Names{L"first one", L"second one", L"two", L"three"}));
}

// Numbers far apart differ in every part of their sort keys: the order is
// that of the values, negative ones and fractions included.
TEST_P(GridSortTest, NumbersAndDatesAcrossTheirWholeRangeSortByValue) {
  // One vector of doubles can serve all four types because each whole number below, up to
  // 281474976710657 in magnitude, is under 2^53 and so held exactly.
  struct Case {
    VARTYPE type;
    std::vector<double> values;
  };
  // Neighbours are chosen to differ in one part only: 65535 and 65536 straddle a 16-bit boundary,
  // 4294967296 and 4294967297 differ just in the low 32 bits, and 3.25 and 3.2500000000000004 are
  // adjacent doubles.
  const Case cases[] = {
      {VT_I4, {70000, -5, 2147483647.0, 0, -2147483648.0, 65536, 1, -65537, 65535}},
      {VT_I8, {281474976710656.0, -1099511627776.0, 5, 4294967297.0, -1, 4294967296.0, -281474976710657.0}},
      {VT_R8, {1e300, -0.5, 3.25, -1e-300, 0.0, 65536.0, -2.0, 1e-300, -1e300, 3.2500000000000004}},
      {VT_DATE, {45000.75, 2.5, -700.25, 45000.5, 0, 36526, 60000.125}},
  };
  for (const Case& test : cases) {
    m_grid.RemoveAll();
    std::vector<std::pair<double, std::wstring>> expected;
    for (size_t i = 0; i < test.values.size(); ++i) {
      VARIANT value;
      ::VariantInit(&value);
      // The type tag must agree with the one union member set below. All four types are plain
      // numbers that own no memory, so no VariantClear is needed.
      V_VT(&value) = test.type;
      if (test.type == VT_I4) V_I4(&value) = static_cast<LONG>(test.values[i]);
      if (test.type == VT_I8) V_I8(&value) = static_cast<LONGLONG>(test.values[i]);
      if (test.type == VT_R8) V_R8(&value) = test.values[i];
      if (test.type == VT_DATE) V_DATE(&value) = test.values[i];
      const std::wstring name = L"v" + std::to_wstring(i);
      Add(value, name.c_str());
      expected.emplace_back(test.values[i], name);
    }
    // Pairs compare by value first. No value occurs twice within a case, so the name never decides
    // the order.
    std::sort(expected.begin(), expected.end());
    Names ascending;
    for (const auto& entry : expected) ascending.push_back(entry.second);
    m_grid.Sort(0);
    EXPECT_EQ(Shown(), ascending) << "type " << test.type;
    m_grid.Sort(0, FALSE);
    // With no equal keys, the descending list is the exact reverse of the ascending one, unlike in
    // the test of equal rows.
    EXPECT_EQ(Shown(), Names(ascending.rbegin(), ascending.rend())) << "type " << test.type;
  }
}

TEST_P(GridSortTest, GroupingGivesEachGroupARowHoldingItsMembers) {
  CDovoGridRow* firstB = Add(L"B", L"first B");
  CDovoGridRow* a = Add(L"A", L"A");
  CDovoGridRow* secondB = Add(L"B", L"second B");
  // The first argument is the place among the group columns, the second the column to group by;
  // the place comes back as the result. No Sort is called, yet group A is listed before B although
  // a B row was added first.
  EXPECT_EQ(m_grid.InsertGroupColumn(0, 0), 0);
  EXPECT_EQ(Shown(), (Names{L"[a: A]", L"A", L"[a: B]", L"first B", L"second B"}));
  // Ids count group rows too: 0 is group A, 1 its member, 2 group B.
  CDovoGridRow* groupA = m_grid.GetRow(0);
  CDovoGridRow* groupB = m_grid.GetRow(2);
  ASSERT_EQ(groupA->GetSubItemsCount(), 1);
  EXPECT_EQ(groupA->GetSubItem(0), a);
  ASSERT_EQ(groupB->GetSubItemsCount(), 2);
  EXPECT_EQ(groupB->GetSubItem(0), firstB);
  EXPECT_EQ(groupB->GetSubItem(1), secondB);
  EXPECT_EQ(secondB->GetParent(), groupB);
  // Three added rows and two group rows make 5.
  EXPECT_EQ(m_grid.GetRowCount(TRUE), 5);

  EXPECT_TRUE(m_grid.RemoveGroupColumn(0));
  // With no sort column left, the rows return to the order in which they were added, not to the
  // grouped one.
  EXPECT_EQ(Shown(), (Names{L"first B", L"A", L"second B"}));
  EXPECT_EQ(secondB->GetParent(), nullptr);
  EXPECT_EQ(m_grid.GetRowCount(TRUE), 3) << "the group rows went";
}

TEST_P(GridSortTest, ANewInnerGroupGoesUnderTheOuterGroupItShares) {
  Add(L"X", L"x1", L"1");
  Add(L"X", L"x3", L"3");
  Add(L"Y", L"y1", L"1");
  Add(L"X", L"x2", L"2");
  Add(L"X", L"another x2", L"2");
  m_grid.InsertGroupColumn(0, 0);
  // Column c becomes the second level inside column a. The rows of X carry 1, 3, 2 and 2, so X
  // gets three inner groups, and the two rows with 2 share one. Y has its own [c: 1], since inner
  // groups are not shared between outer ones.
  m_grid.InsertGroupColumn(1, 2);
  EXPECT_EQ(Shown(), (Names{L"[a: X]", L"[c: 1]", L"x1", L"[c: 2]", L"x2", L"another x2", L"[c: 3]", L"x3", L"[a: Y]",
                            L"[c: 1]", L"y1"}));
  CDovoGridRow* outerX = m_grid.GetRow(0);
  // The outer group's direct children are its three inner groups, not its four rows.
  EXPECT_EQ(outerX->GetSubItemsCount(), 3);
  EXPECT_EQ(m_grid.GetRow(3)->GetParent(), outerX);
  EXPECT_EQ(m_grid.GetRow(5)->GetParent(), m_grid.GetRow(3));
}

TEST_P(GridSortTest, ACollapsedGroupStaysCollapsedAndANewOneOpens) {
  Add(L"B", L"first B");
  Add(L"A", L"A");
  Add(L"B", L"second B");
  m_grid.InsertGroupColumn(0, 0);
  // Called for its layout alone: it puts group B at id 2 before the next line collapses it.
  Shown();
  m_grid.GetRow(2)->Expand(FALSE);
  Add(L"C", L"C");
  // Names now descend, which puts second B ahead of first B. Members of the collapsed group are
  // still listed and keep an id; what shows the collapse is their empty rectangle.
  m_grid.Sort(1, FALSE);
  EXPECT_EQ(Shown(), (Names{L"[a: A]", L"A", L"[a: B]", L"second B", L"first B", L"[a: C]", L"C"}));
  EXPECT_TRUE(m_grid.GetRow(0)->IsExpanded());
  EXPECT_FALSE(m_grid.GetRow(2)->IsExpanded()) << "group B";
  EXPECT_TRUE(m_grid.GetRow(5)->IsExpanded()) << "the new group C";
  EXPECT_TRUE(m_grid.GetRow(3)->GetRect().IsRectEmpty()) << "a row of the collapsed group";
}

TEST_P(GridSortTest, SortColumnsAfterTheGroupColumnsOrderTheMembers) {
  Add(L"B", L"b2");
  Add(L"A", L"a1");
  Add(L"B", L"b1");
  m_grid.InsertGroupColumn(0, 0);
  m_grid.Sort(1);
  EXPECT_EQ(Shown(), (Names{L"[a: A]", L"a1", L"[a: B]", L"b1", L"b2"}));
  // Sorting by the group column turns the groups round and also replaces the sort by name, so b2
  // is back before b1, as added.
  m_grid.Sort(0, FALSE);
  EXPECT_EQ(Shown(), (Names{L"[a: B]", L"b2", L"b1", L"[a: A]", L"a1"})) << "the group column descends";
}

INSTANTIATE_TEST_SUITE_P(QuickAndInsertion, GridSortTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ByInsertion" : "BySort";
                         });

using GridSortStateTest = gridtest::GridWindowFixture<OrderingGrid>;

// With a single sort column the state alternates between 1 and -1; with multiple sort a third
// toggle takes the column out, giving 0.
TEST_F(GridSortStateTest, HeaderToggleCyclesThroughTheDirections) {
  CreateGrid({80, 80}, 2);
  m_grid.EnableHeader(TRUE, 0x04);
  const int single[] = {1, -1, 1};
  for (int state : single) {
    m_grid.ToggleSortColumn(0);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnSortState(0), state);
  }
  // The first loop leaves column 0 sorted ascending, so it is removed before multiple sort begins.
  m_grid.GetColumnsInfo().RemoveSortColumn(0);
  m_grid.GetColumnsInfo().EnableMultipleSort(TRUE);
  const int multiple[] = {1, -1, 0};
  for (int state : multiple) {
    m_grid.ToggleSortColumn(1);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnSortState(1), state);
  }
  m_grid.EnableHeader(TRUE, 0x01);
  // The state is 0 at this point, so a toggle that took effect would show as 1.
  m_grid.ToggleSortColumn(1);
  EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnSortState(1), 0) << "clicks do not sort without flag 0x04";
}

TEST_F(GridSortStateTest, GroupingMakesRoomInFrontOfTheRows) {
  CreateGrid({80, 80}, 2);
  m_grid.EnableRowHeader(TRUE);
  EXPECT_EQ(m_grid.GetRowExtraOffset(), 0);
  // There are no group columns yet, so 0 is the only valid place; the refused call must leave the
  // grid ungrouped.
  EXPECT_EQ(m_grid.InsertGroupColumn(1, 0), -1) << "past the end";
  EXPECT_FALSE(m_grid.IsGrouping());
  m_grid.InsertGroupColumn(0, 0);
  // One group level shifts the rows by one base row height.
  EXPECT_EQ(m_grid.GetRowExtraOffset(), m_grid.GetBaseRowHeight());
  EXPECT_TRUE(m_grid.RemoveGroupColumn(1)) << "a column not grouped";
}

// Orders rows by their name's length, longest first, and groups them by
// the first letter of the grouped column, whichever column is sorted.
class OwnOrderGrid : public CDovoGridCtrl {
 public:
  // A negative result puts left first: lengths 4 and 2 give 2 - 4 = -2, so the longer name leads.
  // The column is ignored on purpose.
  int CompareRows(const CDovoGridRow* left, const CDovoGridRow* right, int /*column*/) const override {
    return Text(right, 1).GetLength() - Text(left, 1).GetLength();
  }
  // Zero means the same group: ant and apple both reduce to a.
  int CompareGroups(const CDovoGridRow* left, const CDovoGridRow* right, int column) const override {
    return Text(left, column).Left(1).Compare(Text(right, column).Left(1));
  }

 private:
  static CString Text(const CDovoGridRow* row, int column) { return row->GetItem(column)->GetLabel(); }
};

using GridOwnOrderTest = gridtest::GridWindowFixture<OwnOrderGrid>;

TEST_F(GridOwnOrderTest, AGridThatComparesItsOwnWaySortsAndGroupsByItsComparisons) {
  CreateGrid({80, 80}, 0);
  for (const auto& [key, name] : {std::pair{L"ant", L"bb"}, {L"bee", L"a"}, {L"apple", L"cccc"}, {L"bat", L"ddd"}}) {
    CDovoGridRow* row = m_grid.CreateRow(2);
    row->GetItem(0)->SetValue(COleVariant(key), FALSE);
    row->GetItem(1)->SetValue(COleVariant(name), FALSE);
    m_grid.AddRow(row, FALSE);
  }
  // Does the work of GridSortTest's Shown, but gives group rows as plain brackets, so captions
  // play no part here.
  const auto shown = [this] {
    m_grid.AdjustLayout();
    std::vector<std::wstring> names;
    for (int id = 0; id < m_grid.GetDisplayedRowCount(); ++id) {
      CDovoGridRow* row = m_grid.GetRow(id);
      names.push_back((row->GetFlags() & 0x100) != 0 ? L"[]" : std::wstring(row->GetItem(1)->GetLabel()));
    }
    return names;
  };
  // By key the names would run bb, cccc, ddd, a; the expected order by length can come only from
  // CompareRows.
  m_grid.Sort(0);
  EXPECT_EQ(shown(), (std::vector<std::wstring>{L"cccc", L"ddd", L"bb", L"a"}));
  m_grid.InsertGroupColumn(0, 0);
  EXPECT_EQ(shown(), (std::vector<std::wstring>{L"[]", L"cccc", L"bb", L"[]", L"ddd", L"a"}))
      << "ant and apple share the letter a, bee and bat the letter b";
}

// A group row without values is left out of the ordered list.
class ValuelessGroupRow : public CDovoGridRow {
 public:
  ValuelessGroupRow() : CDovoGridRow(L"caption") {}
  // This answer is what keeps the row out of the list.
  BOOL HasValueField() const override { return FALSE; }
};

TEST_F(GridSortStateTest, AGroupRowWithoutValuesIsNotListed) {
  CreateGrid({80, 80}, 2);
  m_grid.OrderByInsertion(TRUE);
  m_grid.AddRow(new ValuelessGroupRow, FALSE);
  m_grid.Sort(0);
  // Three rows are in the grid, the two from CreateGrid and the one added here, but only the first
  // two may be displayed.
  EXPECT_EQ(m_grid.GetDisplayedRowCount(), 2);
  for (int id = 0; id < 2; ++id) EXPECT_EQ(m_grid.GetRow(id)->HasValueField(), TRUE);
}

}  // namespace
