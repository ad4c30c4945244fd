/*
 * Tests how a ribbon progress bar turns range and position into the filled part of its rectangle,
 * and that the infinite flag is kept. One table drives the first test, with a fresh bar for each
 * row; no window is created.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ui/ribbon/CDovoRibbonProgressBar.h"

namespace {

struct ChunkCase {
  const char* name;
  BOOL vertical;
  int rangeMin;
  int rangeMax;
  int pos;
  CRect bar;
  CRect done;
};

// Vertical rows fill from the bottom: 20 of 100 between 5 and 105 gives 85 to 105. The span from
// INT_MIN to INT_MAX does not fit an int.
const ChunkCase kChunkCases[] = {
    {"a fifth", FALSE, 0, 100, 20, CRect(10, 5, 110, 25), CRect(10, 5, 30, 25)},
    {"a fifth up", TRUE, 0, 100, 20, CRect(10, 5, 30, 105), CRect(10, 85, 30, 105)},
    {"rounded down", FALSE, 0, 3, 1, CRect(0, 0, 100, 10), CRect(0, 0, 33, 10)},
    {"below the range", FALSE, 10, 20, 3, CRect(0, 0, 100, 10), CRect(0, 0, 0, 10)},
    {"above the range", FALSE, 10, 20, 99, CRect(0, 0, 100, 10), CRect(0, 0, 100, 10)},
    {"above the range up", TRUE, 10, 20, 99, CRect(0, 0, 10, 100), CRect(0, 0, 10, 100)},
    {"int extremes", FALSE, INT_MIN, INT_MAX, 0, CRect(0, 0, 100, 10), CRect(0, 0, 50, 10)},
    {"empty range", FALSE, 5, 5, 5, CRect(0, 0, 100, 10), CRect()},
    {"reversed range", TRUE, 20, 10, 15, CRect(0, 0, 10, 100), CRect()},
};

TEST(RibbonProgressBar, DonePartFollowsThePositionInTheRange) {
  for (const ChunkCase& c : kChunkCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonProgressBar bar(0, 100, 22, c.vertical);
    bar.SetRange(c.rangeMin, c.rangeMax);
    bar.SetPos(c.pos);
    // Preset to values no row expects, so the empty and reversed ranges pass only if the call
    // writes a zero rectangle.
    CRect done(-1, -1, -1, -1);
    bar.CalcProgressRect(c.bar, done);
    EXPECT_EQ(c.done, done);
  }
}

TEST(RibbonProgressBar, InfiniteModeIsKept) {
  CDovoRibbonProgressBar bar;
  EXPECT_FALSE(bar.IsInfiniteMode());
  bar.SetInfiniteMode(TRUE);
  EXPECT_TRUE(bar.IsInfiniteMode());
  bar.SetInfiniteMode(FALSE);
  EXPECT_FALSE(bar.IsInfiniteMode());
}

}  // namespace
