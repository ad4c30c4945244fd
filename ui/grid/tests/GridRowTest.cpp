/*
 * Tests a single grid row: its items by column, its sub-rows and their order in the grid, its
 * share of the grid's extra lines, its visibility, text and name. Many rows here live without a
 * grid, to show what a row answers alone; others are added to a grid or merely attached to one.
 * Rows added to a grid are left to it, while rows only created or attached are deleted by the test
 * or sit on the stack. Two small grid subclasses set protected members or override a virtual, so
 * that the row's questions to its grid can be seen.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

std::vector<DWORD_PTR> DataOf(const CList<CDovoGridRow*, CDovoGridRow*>& rows) {
  std::vector<DWORD_PTR> data;
  // GetNext answers the element at pos and moves pos on, to null after the last one, which ends
  // the loop.
  for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) data.push_back(rows.GetNext(pos)->GetData());
  return data;
}

// Rows in the order of the grid's list: a layout pass numbers them so.
std::vector<DWORD_PTR> GridOrder(CDovoGridCtrl& grid) {
  // Sub-rows added since the last pass leave ids that do not match the list, and GetRow below goes
  // by id.
  grid.ReposRows();
  std::vector<DWORD_PTR> data;
  for (int id = 0; id < grid.GetRowCount(); ++id) data.push_back(grid.GetRow(id)->GetData());
  return data;
}

TEST(GridRow, KeepsItsItemsByColumn) {
  CDovoGridRow row;
  CDovoGridItem* first = new CDovoGridItem;
  CDovoGridItem* second = new CDovoGridItem;
  row.AddItem(first);
  row.AddItem(second);
  EXPECT_EQ(row.GetItemCount(), 2);
  EXPECT_EQ(row.GetItem(0), first);
  EXPECT_EQ(row.GetItem(1), second);
  // The column id comes from the order of adding: the second item gets 1.
  EXPECT_EQ(second->GetColumnId(), 1);
  EXPECT_EQ(second->GetOwnerRow(), &row);
  EXPECT_EQ(row.GetItem(-1), nullptr);
  EXPECT_EQ(row.GetItem(2), nullptr);
}

TEST(GridRow, ReplacesAnItemAndTheGridFollowsToTheNewOne) {
  CDovoGridCtrl grid;
  for (int i = 0; i < 2; ++i) grid.InsertColumn(i, L"c", 40);
  for (int i = 0; i < 3; ++i) grid.AddRow(grid.CreateRow(2), FALSE);
  CDovoGridRow* row = grid.GetRow(1);
  ASSERT_TRUE(grid.SetCurSel(CDovoGridItemID(1, 1), 0x88));
  // Makes sure the item about to be replaced is the current one, otherwise the check on the grid
  // further down would prove nothing.
  ASSERT_EQ(grid.GetCurSelItem(), row->GetItem(1));

  CDovoGridItem* replacement = new CDovoGridItem(COleVariant(L"new"));
  EXPECT_TRUE(row->ReplaceItem(1, replacement, FALSE, TRUE));
  EXPECT_EQ(row->GetItem(1), replacement);
  EXPECT_EQ(replacement->GetColumnId(), 1);
  EXPECT_EQ(replacement->GetOwnerRow(), row);
  // The grid must move its current item over to the replacement, since it would otherwise hold on
  // to one the row no longer has.
  EXPECT_EQ(grid.GetCurSelItem(), replacement);
  EXPECT_EQ(row->GetRowId(), 1);
  EXPECT_EQ(grid.GetRow(1), row);

  // Each call below is refused, for a column past the end, a negative column and a null item, so
  // spare stays with the test and can live on the stack.
  CDovoGridItem spare;
  EXPECT_FALSE(row->ReplaceItem(2, &spare, FALSE, FALSE));
  EXPECT_FALSE(row->ReplaceItem(-1, &spare, FALSE, FALSE));
  EXPECT_FALSE(row->ReplaceItem(0, nullptr, FALSE, FALSE));
}

TEST(GridRow, OnlyAGroupRowTakesSubRows) {
  CDovoGridRow plain;
  CDovoGridRow sub;
  EXPECT_FALSE(plain.IsGroup());
  // A refused row is left without a parent, so it is free to join the real group below.
  EXPECT_FALSE(plain.AddSubItem(&sub));
  EXPECT_EQ(sub.GetParent(), nullptr);
  CDovoGridRow group(L"caption");
  EXPECT_TRUE(group.IsGroup());
  EXPECT_TRUE(group.AddSubItem(&sub));
  EXPECT_EQ(sub.GetParent(), &group);
  EXPECT_EQ(group.GetSubItem(0), &sub);
  EXPECT_EQ(group.GetSubItem(1), nullptr);
  EXPECT_EQ(group.GetSubItem(-1), nullptr);
}

TEST(GridRow, PlacesSubRowsAfterItsSubTreeInTheGridAndWalksThemParentFirst) {
  CDovoGridCtrl grid;
  CDovoGridRow* group = new CDovoGridRow(L"group", 1);
  grid.AddRow(group, FALSE);
  grid.AddRow(new CDovoGridRow(0, 9), FALSE);
  CDovoGridRow* a = new CDovoGridRow(L"a", 2);
  CDovoGridRow* b = new CDovoGridRow(0, 3);
  CDovoGridRow* c = new CDovoGridRow(0, 4);
  ASSERT_TRUE(group->AddSubItem(a, FALSE));
  ASSERT_TRUE(group->AddSubItem(b, FALSE));
  // Gives the rows ids that match the list before a takes sub-rows of its own: group 0, a 1, b 2
  // and the row with data 9 at 3.
  grid.ReposRows();
  ASSERT_TRUE(a->AddSubItem(new CDovoGridRow(0, 21), FALSE));
  ASSERT_TRUE(a->AddSubItem(new CDovoGridRow(0, 22), FALSE));
  grid.ReposRows();
  // Goes behind everything already under the group, nested rows included: after b (3) and in front
  // of the unrelated row 9.
  ASSERT_TRUE(group->AddSubItem(c, FALSE));

  EXPECT_EQ(GridOrder(grid), (std::vector<DWORD_PTR>{1, 2, 21, 22, 3, 4, 9}));
  EXPECT_EQ(group->GetSubItemsCount(), 3);
  // The three direct sub-rows plus 21 and 22 under a.
  EXPECT_EQ(group->GetSubItemsCount(TRUE), 5);
  CList<CDovoGridRow*, CDovoGridRow*> direct;
  group->GetSubItems(direct);
  EXPECT_EQ(DataOf(direct), (std::vector<DWORD_PTR>{2, 3, 4}));
  CList<CDovoGridRow*, CDovoGridRow*> all;
  group->GetSubItems(all, TRUE);
  EXPECT_EQ(DataOf(all), (std::vector<DWORD_PTR>{2, 21, 22, 3, 4}));

  // The row with data 22, two groups down, hence level 2 and, after the layout pass, id 3.
  CDovoGridRow* grandChild = a->GetSubItem(1);
  EXPECT_TRUE(group->IsSubItem(grandChild));
  EXPECT_FALSE(b->IsSubItem(grandChild));
  EXPECT_EQ(group->FindSubItemByData(22), grandChild);
  EXPECT_EQ(group->FindSubItemById(grandChild->GetRowId()), grandChild);
  // Data 9 is in the grid but not under this group, so the search must not leave the sub-tree.
  EXPECT_EQ(group->FindSubItemByData(9), nullptr);
  EXPECT_EQ(grandChild->GetHierarchyLevel(), 2);
  EXPECT_EQ(group->GetHierarchyLevel(), 0);
  EXPECT_EQ(grandChild->GetOwnerList(), &grid);
}

// Two sub-rows of three lines each under one group row, in a grid.
struct MultiLineGroup {
  // A row of n lines counts n - 1 extra lines, so two rows of three lines give 4. The lines are
  // set before the sub-row joins the group, so joining has to bring them into the grid's count.
  explicit MultiLineGroup(CDovoGridCtrl& grid) {
    group = new CDovoGridRow(L"group");
    grid.AddRow(group, FALSE);
    for (int i = 0; i < 2; ++i) {
      CDovoGridRow* sub = new CDovoGridRow;
      sub->SetLines(3);
      group->AddSubItem(sub, FALSE);
    }
  }
  CDovoGridRow* group = nullptr;
};

TEST(GridRow, CountsTheExtraLinesOfItsRowsInTheGrid) {
  CDovoGridCtrl grid;
  MultiLineGroup rows(grid);
  EXPECT_EQ(grid.GetExtraLineCount(), 4);
  CDovoGridRow* single = new CDovoGridRow;
  grid.AddRow(single, FALSE);
  // This time the row is already in the grid, so the change itself must correct the count: 4 + 1 =
  // 5.
  single->SetLines(2);
  EXPECT_EQ(grid.GetExtraLineCount(), 5);
  // Zero lines is raised to one, which takes the extra line away again instead of counting -1.
  single->SetLines(0);
  EXPECT_EQ(single->GetLines(), 1);
  EXPECT_EQ(grid.GetExtraLineCount(), 4);
  grid.RemoveAll();
  EXPECT_EQ(grid.GetExtraLineCount(), 0);
}

TEST(GridRow, CollapsingTwoThreeLineSubRowsTakesFourLinesAwayAndExpandingGivesThemBack) {
  wintest::TestWindow host(SIZE{300, 200});
  ASSERT_NE(host.handle(), nullptr);
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(host.handle()), 1));
  MultiLineGroup rows(grid);
  ASSERT_EQ(grid.GetExtraLineCount(), 4);
  rows.group->Expand(FALSE);
  EXPECT_FALSE(rows.group->IsExpanded());
  EXPECT_EQ(grid.GetExtraLineCount(), 0);
  // Subtracting the hidden lines again would give -4.
  rows.group->Expand(FALSE);
  EXPECT_EQ(grid.GetExtraLineCount(), 0) << "a second collapse changes nothing";
  rows.group->Expand(TRUE);
  EXPECT_EQ(grid.GetExtraLineCount(), 4);
  // The grid's window goes before its host, and the temporary CWnd made by FromHandle is then
  // freed, as no idle loop does it here.
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

TEST(GridRow, ACollapseBeforeTheWindowExistsIsCountedLikeAnyOther) {
  CDovoGridCtrl grid;
  MultiLineGroup rows(grid);
  // The count belongs to the rows, not to the window, so it has to change although no window was
  // created.
  rows.group->Expand(FALSE);
  EXPECT_EQ(grid.GetExtraLineCount(), 0);
  rows.group->Expand(TRUE);
  EXPECT_EQ(grid.GetExtraLineCount(), 4);
}

TEST(GridRow, ARowWithoutSubRowsNeitherExpandsNorCollapses) {
  CDovoGridRow group(L"empty");
  // With no sub-rows to hide the call is ignored, and the row still reports itself as expanded.
  group.Expand(FALSE);
  EXPECT_TRUE(group.IsExpanded());
}

// Rows of a group may be deleted in any order, as the grid deletes its list
// from the head: no row is left pointing at a deleted one.
TEST(GridRow, ADeletedRowLeavesItsGroupAndItsSubRowsLeaveIt) {
  CDovoGridCtrl grid;
  CDovoGridRow* group = new CDovoGridRow(L"group");
  CDovoGridRow* twoLines = new CDovoGridRow;
  twoLines->SetLines(2);
  // On the stack, so the test outlives any attempt to see them after the group is gone: deleting a
  // group must detach its sub-rows, not delete them.
  CDovoGridRow other;
  CDovoGridRow outliving;
  group->AddSubItem(twoLines, FALSE);
  group->AddSubItem(&other, FALSE);
  group->AddSubItem(&outliving, FALSE);
  // Attaching reaches the sub-rows as well, which brings in the one extra line of twoLines. The
  // rows are not in the grid's list, so the test deletes the group itself.
  group->AttachToGrid(&grid);
  ASSERT_EQ(grid.GetExtraLineCount(), 1);
  EXPECT_EQ(other.GetOwnerList(), &grid);

  delete twoLines;
  EXPECT_EQ(grid.GetExtraLineCount(), 0);
  EXPECT_EQ(group->GetSubItemsCount(), 2);
  // The sub-rows behind the deleted one move up by one place.
  EXPECT_EQ(group->GetSubItem(0), &other);

  delete group;
  // Without this reset the two rows would keep a pointer to the deleted group when their own
  // destructors run.
  EXPECT_EQ(other.GetParent(), nullptr);
  EXPECT_EQ(outliving.GetParent(), nullptr);
  EXPECT_EQ(other.GetHierarchyLevel(), 0);
}

TEST(GridRow, IsParentExpandedFollowsEveryGroupAbove) {
  CDovoGridRow top(L"top");
  CDovoGridRow middle(L"middle");
  CDovoGridRow leaf;
  top.AddSubItem(&middle);
  middle.AddSubItem(&leaf);
  EXPECT_TRUE(leaf.IsParentExpanded());
  top.Expand(FALSE);
  EXPECT_FALSE(leaf.IsParentExpanded());
  EXPECT_FALSE(middle.IsParentExpanded());
  // A row's own state does not count, just the groups above it; top has none, so it answers TRUE
  // although it is collapsed.
  EXPECT_TRUE(top.IsParentExpanded());
}

// Sets the separator, records what it was asked about replacing and answers
// as told.
class RowProbeGrid : public CDovoGridCtrl {
 public:
  void SetSeparator(WCHAR separator) { m_chSeparator = separator; }
  BOOL CanReplaceItem(int row, int column, CRuntimeClass* itemClass) override {
    askedRow = row;
    askedColumn = column;
    askedClass = itemClass;
    return allow;
  }

  BOOL allow = TRUE;
  // Start values that no real question produces, so a test can tell that the grid was not asked.
  int askedRow = -1;
  int askedColumn = -1;
  CRuntimeClass* askedClass = nullptr;
};

TEST(GridRow, AsksTheGridBeforeAnItemIsReplaced) {
  CDovoGridItem candidate;
  CDovoGridRow loose;
  loose.AddItem(new CDovoGridItem);
  // A row outside any grid has nobody to ask and refuses.
  EXPECT_FALSE(loose.CanReplaceItem(0, &candidate));

  RowProbeGrid grid;
  for (int i = 0; i < 2; ++i) grid.InsertColumn(i, L"c", 40);
  for (int i = 0; i < 3; ++i) grid.AddRow(grid.CreateRow(2), FALSE);
  // Row 2 with column 1: different numbers, so swapped arguments would show.
  CDovoGridRow* row = grid.GetRow(2);
  EXPECT_FALSE(row->CanReplaceItem(1, nullptr));
  EXPECT_EQ(grid.askedClass, nullptr) << "no item, no question";

  EXPECT_TRUE(row->CanReplaceItem(1, &candidate));
  EXPECT_EQ(grid.askedRow, 2);
  EXPECT_EQ(grid.askedColumn, 1);
  EXPECT_EQ(grid.askedClass, RUNTIME_CLASS(CDovoGridItem));
  grid.allow = FALSE;
  EXPECT_FALSE(row->CanReplaceItem(0, &candidate));
  EXPECT_EQ(grid.askedColumn, 0);
}

TEST(GridRow, JoinsItsItemsTextsWithTheGridsSeparator) {
  CDovoGridRow empty;
  EXPECT_EQ(empty.GetItemsText(), CString(L"There is no items in this row."));

  CDovoGridRow loose;
  loose.AddItem(new CDovoGridItem(COleVariant(L"a")));
  loose.AddItem(new CDovoGridItem(COleVariant(L"b")));
  // Without a grid the texts are joined with a comma and a space.
  EXPECT_EQ(loose.GetItemsText(), CString(L"a, b"));

  RowProbeGrid grid;
  for (int i = 0; i < 3; ++i) grid.InsertColumn(i, L"c", 40);
  CDovoGridRow* row = grid.CreateRow(3);
  row->GetItem(0)->SetValue(COleVariant(L"a"), FALSE);
  row->GetItem(1)->SetValue(COleVariant(3.14159), FALSE);
  // The number is shown with two decimals, and the cell without a value still gets its separator,
  // so the text ends in one. The space after the separator stays when the character changes.
  EXPECT_EQ(row->GetItemsText(), CString(L"a, 3.14, "));
  grid.SetSeparator(L';');
  EXPECT_EQ(row->GetItemsText(), CString(L"a; 3.14; "));
  // Created by the grid but never added to it, so the test has to delete it.
  delete row;
}

// Hides the rows whose data is odd through the grid's filter callback.
class OddRowFilterGrid : public CDovoGridCtrl {
 public:
  OddRowFilterGrid() {
    m_bFilterEnabled = TRUE;
    // A nonzero answer hides the row: 5 % 2 = 1 hides it, 4 % 2 = 0 does not. The lambda captures
    // nothing, as it must to become a plain function pointer, so the divisor travels in the
    // callback data.
    m_pfnFilterCallback = [](CDovoGridRow* row, LPARAM divisor) -> BOOL {
      return static_cast<BOOL>(row->GetData() % static_cast<DWORD_PTR>(divisor));
    };
    m_lFilterCallbackData = 2;
  }
  void EnableFilter(BOOL enable) { m_bFilterEnabled = enable; }
};

TEST(GridRow, IsVisibleUnderExpandedGroupsWhenNoFilterHidesIt) {
  OddRowFilterGrid grid;
  grid.InsertColumn(0, L"c", 40);
  CDovoGridRow* group = grid.CreateGroupRow(L"g");
  group->SetData(10);
  grid.AddRow(group, FALSE);
  CDovoGridRow* even = grid.CreateRow(1);
  even->SetData(4);
  CDovoGridRow* odd = grid.CreateRow(1);
  odd->SetData(5);
  ASSERT_TRUE(group->AddSubItem(even, FALSE));
  ASSERT_TRUE(group->AddSubItem(odd, FALSE));

  EXPECT_TRUE(even->IsVisible());
  EXPECT_FALSE(odd->IsVisible());
  EXPECT_TRUE(odd->IsFilteredOut());
  group->Expand(FALSE);
  EXPECT_FALSE(even->IsVisible());
  // Collapsing hides what is under the group, not the group row, whose own data 10 passes the
  // filter.
  EXPECT_TRUE(group->IsVisible());
  grid.EnableFilter(FALSE);
  group->Expand(TRUE);
  EXPECT_TRUE(odd->IsVisible());

  CDovoGridRow loose;
  // Odd, but with no grid there is no filter to hide it.
  loose.SetData(3);
  EXPECT_TRUE(loose.IsVisible());
}

// A group row the grid made for grouping is named after its first cell.
TEST(GridRow, NamesAGroupRowGroupUnlessTheGridMadeItWithACaption) {
  CDovoGridCtrl grid;
  grid.InsertColumn(0, L"c", 40);
  CDovoGridRow* plain = grid.CreateRow(1);
  plain->GetItem(0)->SetValue(COleVariant(L"plain"), FALSE);
  CDovoGridRow* group = grid.CreateGroupRow(L"Inbox");
  CDovoGridRow* generated = grid.CreateGroupRow(L"Inbox");
  // The flag matters on group rows alone: this one takes its caption as its name, while the plain
  // row flagged below does not take its cell's text.
  generated->SetFlags(0x100);
  CDovoGridRow* emptyGenerated = grid.CreateGroupRow(L"");
  emptyGenerated->SetFlags(0x100);
  CDovoGridRow* flaggedPlain = grid.CreateRow(1);
  flaggedPlain->GetItem(0)->SetValue(COleVariant(L"flagged"), FALSE);
  flaggedPlain->SetFlags(0x100);
  // Attached without being added, so these rows know their grid but stay with the test, which
  // deletes them at the end.
  for (CDovoGridRow* row : {group, generated, emptyGenerated}) row->AttachToGrid(&grid);
  CDovoGridRow loneGroup(L"alone");

  const struct {
    CDovoGridRow* row;
    const wchar_t* name;
  } cases[] = {
      {plain, L""},        {group, L"Group"},      {generated, L"Inbox"}, {emptyGenerated, L"Group"},
      {flaggedPlain, L""}, {&loneGroup, L"Group"},
  };
  for (const auto& test : cases) EXPECT_EQ(test.row->GetName(), CString(test.name)) << test.name;

  // Filled beforehand to show that a refused request leaves the caller's string alone.
  CString caption = L"untouched";
  EXPECT_FALSE(grid.GetGroupRowCaption(group, caption));
  EXPECT_EQ(caption, CString(L"untouched"));
  EXPECT_TRUE(grid.GetGroupRowCaption(generated, caption));
  EXPECT_EQ(caption, CString(L"Inbox"));
  for (CDovoGridRow* row : {plain, group, generated, emptyGenerated, flaggedPlain}) delete row;
}

}  // namespace
