/*
 * Checks how grid items share a GridMergedRange: the reference count, the moment of deletion, the
 * painted mark and the way from an item to the top-left item of its block. An item takes a
 * reference when the range is set and gives it back when null is set or the item is deleted. The
 * ownership tests use a range whose destructor raises a counter in the test, so a deletion can
 * still be seen once the range is gone. The last test needs a grid with rows and columns, because
 * the main item is looked up through them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"

namespace {

// Counts its own deletions, so that a test sees whether the items let it go.
class CountedRange : public GridMergedRange {
 public:
  // The destructor writes through this reference, so the counter must outlive the range; the tests
  // declare it first.
  CountedRange(int& deletions, BOOL autoDelete)
      : GridMergedRange(CDovoGridRange(0, 0, 1, 0), autoDelete), m_deletions(deletions) {}
  ~CountedRange() override { ++m_deletions; }

 private:
  int& m_deletions;
};

TEST(GridMergedRange, ASharedRangeCountsItsItemsAndIsDeletedOnceWhenTheLastLetsGo) {
  int deletions = 0;
  CountedRange* range = new CountedRange(deletions, TRUE);
  CDovoGridItem first;
  CDovoGridItem second;
  first.SetMergedRange(range);
  second.SetMergedRange(range);
  EXPECT_EQ(range->GetRefCount(), 2);
  EXPECT_EQ(first.GetMergedRangeObject(), range);

  // The count goes from 2 to 1, so the range may still be read. After the second release the
  // pointer dangles and only the counter is checked.
  first.SetMergedRange(nullptr);
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(range->GetRefCount(), 1);
  EXPECT_EQ(first.GetMergedRangeObject(), nullptr);
  second.SetMergedRange(nullptr);
  EXPECT_EQ(deletions, 1);
}

TEST(GridMergedRange, SettingTheRangeAnItemHoldsAgainKeepsIt) {
  int deletions = 0;
  CountedRange* range = new CountedRange(deletions, TRUE);
  CDovoGridItem item;
  item.SetMergedRange(range);
  // The count must stay at 1. Taking a second reference would make it 2 and the range would
  // outlive its item; letting the old range go before taking the new one would drop it to 0 and
  // delete the range being set.
  item.SetMergedRange(range);
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(range->GetRefCount(), 1);
  EXPECT_EQ(item.GetMergedRangeObject(), range);
  item.SetMergedRange(nullptr);
  EXPECT_EQ(deletions, 1);
}

TEST(GridMergedRange, ARangeWithoutAutoDeleteIsNeverDeletedByItsItems) {
  int deletions = 0;
  // The range is a local, so a delete by an item would be undefined behaviour. The inner scope
  // ends the items before the range: the first lets go in its destructor, the second when null is
  // set.
  CountedRange range(deletions, FALSE);
  {
    CDovoGridItem first;
    CDovoGridItem second;
    first.SetMergedRange(&range);
    second.SetMergedRange(&range);
    second.SetMergedRange(nullptr);
  }
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(range.GetRefCount(), 0);
}

TEST(GridMergedRange, AnItemLetsItsRangeGoWhenItIsDeleted) {
  int deletions = 0;
  CountedRange* range = new CountedRange(deletions, TRUE);
  CDovoGridItem* item = new CDovoGridItem;
  item->SetMergedRange(range);
  delete item;
  EXPECT_EQ(deletions, 1);
}

TEST(GridMergedRange, OnlyTheFirstItemMarkedInAPassIsKeptAndAnEmptyMarkChangesNothing) {
  const struct {
    CRect rect;
    CDovoGridItemID id;
    bool marks;
  } cases[] = {
      {CRect(0, 0, 0, 0), CDovoGridItemID(1, 1), false},
      {CRect(0, 0, 10, 10), CDovoGridItemID(-1, -1), false},
      {CRect(0, 0, 10, 10), CDovoGridItemID(-2, -2), true},
      {CRect(0, 0, 10, 10), CDovoGridItemID(3, 0), true},
  };
  // An empty rectangle or the id (-1, -1) leaves the range unmarked, but (-2, -2) marks it, so a
  // negative id is not in itself an empty one.
  for (const auto& c : cases) {
    GridMergedRange range(CDovoGridRange(0, 3, 1, 4), FALSE);
    range.MarkPainted(c.rect, c.id);
    EXPECT_EQ(range.IsPainted() != FALSE, c.marks) << c.id.m_nRow;
    EXPECT_EQ(range.IsDrawPending() != FALSE, c.marks) << c.id.m_nRow;
    EXPECT_EQ(range.GetPaintedID(), c.marks ? c.id : CDovoGridItemID()) << c.id.m_nRow;
  }

  GridMergedRange range(CDovoGridRange(0, 3, 1, 4), FALSE);
  range.MarkPainted(CRect(0, 0, 10, 10), CDovoGridItemID(3, 1));
  // Clearing starts a new pass: the mark of (3, 1) is dropped, (3, 0) is then the first and kept,
  // and (4, 0) comes too late.
  range.ClearPainted();
  EXPECT_FALSE(range.IsPainted());
  range.MarkPainted(CRect(0, 0, 10, 10), CDovoGridItemID(3, 0));
  range.MarkPainted(CRect(0, 10, 10, 20), CDovoGridItemID(4, 0));
  EXPECT_EQ(range.GetPaintedID(), CDovoGridItemID(3, 0));
  EXPECT_TRUE(range.IsPainted());
  // A range is given as left, top, right, bottom and an id as row, column, so the range (0, 3, 1,
  // 4) has its main cell at (3, 0).
  EXPECT_EQ(range.GetMainID(), CDovoGridItemID(3, 0));
}

TEST(GridMergedRange, AnItemFindsTheTopLeftItemOfItsBlockWhileItsRowExists) {
  CDovoGridCtrl grid;
  grid.InsertColumn(0, L"a", 40);
  grid.InsertColumn(1, L"b", 40);
  grid.AddRow(grid.CreateRow(2), FALSE);
  grid.AddRow(grid.CreateRow(2), FALSE);
  GridMergedRange* range = new GridMergedRange(CDovoGridRange(0, 0, 1, 1));
  CDovoGridItem* main = grid.GetRow(0)->GetItem(0);
  CDovoGridItem* other = grid.GetRow(1)->GetItem(1);
  main->SetMergedRange(range);
  other->SetMergedRange(range);

  EXPECT_EQ(main->GetMergedMainItem(), main);
  EXPECT_EQ(other->GetMergedMainItem(), main);
  CDovoGridRange block;
  EXPECT_TRUE(other->GetMergedRange(block));
  EXPECT_EQ(block, CDovoGridRange(0, 0, 1, 1));
  // Row 1, column 0 lies inside the block's bounds but was not given the range, so it belongs to
  // no block: membership comes from the item's own pointer, not from its position.
  EXPECT_EQ(grid.GetRow(1)->GetItem(0)->GetMergedMainItem(), nullptr);
  EXPECT_FALSE(grid.GetRow(1)->GetItem(0)->GetMergedRange(block));
  EXPECT_EQ(grid.GetRow(1)->GetItem(0)->GetMergedRect(), CRect(0, 0, 0, 0));

  // The main row goes: the other item still holds the block but finds no
  // top-left item.
  grid.RemoveRow(0, FALSE);
  EXPECT_EQ(other->GetMergedMainItem(), nullptr);
}

}  // namespace
