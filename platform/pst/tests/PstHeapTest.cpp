#include <gtest/gtest.h>

#include <set>

#include "platform/pst/PstHeap.h"
#include "platform/pst/PstHeapReader.h"
#include "platform/pst/PstLayout.h"

namespace {

PstBytes itemOf(int i) { return PstBytes(300 + i * 7 % 500, static_cast<uint8_t>(i)); }

// Items dropped back to a mark leave the pages as if they had never been allocated, and
// bringing pages up to date rebuilds those they were on; allocated again, the items take
// the identifiers they had.
TEST(PstHeap, DroppedItemsLeaveThePagesAsTheyWere) {
  PstHeap heap(pst::kClientTable);
  PstHeap expected(pst::kClientTable);
  for (int i = 0; i < 45; ++i) EXPECT_EQ(heap.allocate(itemOf(i)), expected.allocate(itemOf(i)));
  PstHeap::Mark mark = heap.mark();
  std::vector<uint32_t> dropped;
  for (int i = 45; i < 90; ++i) dropped.push_back(heap.allocate(itemOf(i)));
  std::vector<PstBytes> pages;
  std::set<size_t> changed;
  heap.update(pages, changed);
  EXPECT_EQ(pages, heap.pages());
  ASSERT_GT(pages.size(), expected.pages().size() + 1);
  ASSERT_NE(heap.pages()[mark.pages - 1], expected.pages()[mark.pages - 1]) << "the mark falls inside a page";

  heap.dropTo(mark);
  changed.clear();
  heap.update(pages, changed);
  EXPECT_EQ(pages, expected.pages());
  EXPECT_TRUE(changed.count(0) && changed.count(mark.pages - 1));
  for (int i = 45; i < 90; ++i) EXPECT_EQ(heap.allocate(itemOf(i)), dropped[i - 45]);
}

// Items of no byte or one take little room in a page, but a page numbers no more
// than its identifiers reach: every item reads back as itself.
TEST(PstHeap, ManySmallItemsEachKeepTheirIdentifier) {
  PstHeap heap(pst::kClientTable);
  std::vector<uint32_t> ids;
  std::vector<PstBytes> items;
  for (int i = 0; i < 6000; ++i) {
    items.push_back(i % 3 == 0 ? PstBytes() : PstBytes(1, static_cast<uint8_t>(i)));
    ids.push_back(heap.allocate(items.back()));
  }
  std::vector<PstBytes> pages = heap.pages();
  PstHeapReader reader;
  ASSERT_TRUE(reader.load(pages, pst::kClientTable));
  for (size_t i = 0; i < ids.size(); ++i) {
    PstBytes read;
    ASSERT_TRUE(reader.item(ids[i], read)) << i;
    ASSERT_EQ(read, items[i]) << i;
  }
}

}  // namespace
