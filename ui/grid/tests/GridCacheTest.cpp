#include <afxwin.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/grid/CDovoGridCache.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

using PageSpan = std::pair<int, int>;  // first and last index

std::vector<PageSpan> Pages(const CDovoGridCache& cache) {
  std::vector<PageSpan> pages;
  for (POSITION pos = cache.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridCachePageInfo& page = cache.GetNextPage(pos);
    pages.emplace_back(page.firstRow, page.firstRow + static_cast<int>(page.rows.GetSize()) - 1);
  }
  return pages;
}

TEST(GridCacheTest, ANewPageStartsAtItsRowUnlessAPageCloseBelowLeavesAGapToFill) {
  const struct {
    std::vector<int> stored;
    std::vector<PageSpan> pages;  // newest first
  } cases[] = {
      {{0, 149}, {{0, 149}}},
      {{0, 150}, {{150, 299}, {0, 149}}},
      // 20 slots up to the page at 120: the new one reaches back 100 rows.
      {{120, 100}, {{0, 119}, {120, 269}}},
      // ... but never over the page before it.
      {{300, 100, 280}, {{250, 299}, {100, 249}, {300, 449}}},
      {{400, 250}, {{250, 399}, {400, 549}}},
  };
  for (const auto& c : cases) {
    CDovoGridCache cache;
    for (int index : c.stored) {
      // A row already covered by an earlier page goes into it.
      if (cache.GetRow(index) == nullptr) {
        ASSERT_TRUE(cache.SetRow(index, new CDovoGridRow));
      }
    }
    EXPECT_EQ(Pages(cache), c.pages) << c.stored.size() << " rows, first " << c.stored[0];
  }
}

TEST(GridCacheTest, RowsComeBackByIndexAndSlotsNeverFilledAnswerNull) {
  CDovoGridCache cache;
  CDovoGridRow* row = new CDovoGridRow;
  ASSERT_TRUE(cache.SetRow(7, row));
  EXPECT_EQ(cache.GetRow(7), row);
  EXPECT_EQ(cache.GetRow(8), nullptr);
  EXPECT_EQ(cache.GetRow(6), nullptr);
  EXPECT_EQ(cache.GetRow(-1), nullptr);

  CDovoGridRow refused;
  EXPECT_FALSE(cache.SetRow(-1, &refused));
  EXPECT_EQ(cache.GetPageCount(), 1);
}

TEST(GridCacheTest, BeyondFivePagesTheLeastRecentlyUsedPageGoesAndAReadPageSurvivesOnce) {
  CDovoGridCache cache;
  for (int page = 0; page < 5; ++page) cache.SetRow(page * 1000, new CDovoGridRow);
  // Every page was used when it was added; the first pass only clears that.
  cache.SetRow(5000, new CDovoGridRow);
  EXPECT_EQ(cache.GetPageCount(), 5);
  EXPECT_EQ(cache.GetRow(0), nullptr);

  // Read since the last pass, the oldest page left is kept and the next goes.
  ASSERT_NE(cache.GetRow(1000), nullptr);
  cache.SetRow(6000, new CDovoGridRow);
  EXPECT_NE(cache.GetRow(1000), nullptr);
  EXPECT_EQ(cache.GetRow(2000), nullptr);
  EXPECT_EQ(cache.GetPageCount(), 5);

  cache.FreeAll();
  EXPECT_EQ(cache.GetPageCount(), 0);
}

TEST(GridCacheTest, APageHoldingARowInUseIsNeverFreed) {
  CDovoGridCache cache;
  CDovoGridRow* kept = new CDovoGridRow;
  ASSERT_TRUE(cache.SetRow(20, kept));
  const auto inUse = [kept](int index, const CDovoGridRow& row) { return index == 20 && &row == kept; };
  for (int page = 1; page <= 12; ++page) cache.SetRow(page * 1000, new CDovoGridRow, inUse);
  EXPECT_EQ(cache.GetRow(20), kept);
  EXPECT_EQ(cache.GetPageCount(), 5);
  EXPECT_EQ(cache.GetRow(1000), nullptr);

  // With every row in use nothing goes, and the pass still ends.
  const auto everyRow = [](int, const CDovoGridRow&) { return true; };
  for (int page = 13; page <= 20; ++page) cache.SetRow(page * 1000, new CDovoGridRow, everyRow);
  EXPECT_EQ(cache.GetPageCount(), 13);
}

}  // namespace
