/*
 * Checks the calendar's geometry as plain arithmetic, without a window: Compute takes a client
 * rectangle and text metrics, and the getters then return rectangles in client coordinates.
 * Metrics supplies fixed sizes, so the expected numbers do not depend on installed fonts. With
 * them a month is 168 wide, and its 126 of height are eight rows of 15 plus 6.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/pickers/CalendarLayout.h"

namespace {

// Digits 7 x 13, "99" 12 wide: cells 19 x 15; months 133 + 19 + 16 = 168 wide and 126 high.
CalendarMetrics Metrics() {
  CalendarMetrics metrics;
  metrics.digit = CSize(7, 13);
  metrics.weekNumberWidth = 12;
  metrics.todayText = CSize(30, 13);
  return metrics;
}

// Three months take 504 of 520, leaving 8 on either side; two take 336 of 340, leaving 2. Fill
// mode changes the day cells but not the 35 beside them: 7 x 28 + 35 = 231 wide and 8 x 22 + 6 =
// 182 high, the cells being 1.5 times 19 x 15 rounded down. In the small client 7 x 21 + 35 = 182
// and 8 x 13 + 6 = 110.
TEST(CalendarLayoutTest, MonthsFitTheClientArea) {
  const struct {
    const char* name;
    CRect client;
    BOOL fillMode;
    int columns;
    int count;
    CRect firstMonth;
    CSize cell;
  } cases[] = {
      {"tiny client: one month at the top left", CRect(0, 0, 40, 30), FALSE, 1, 1, CRect(0, 0, 168, 126),
       CSize(19, 15)},
      {"three across, centred", CRect(0, 0, 520, 130), FALSE, 3, 3, CRect(8, 0, 176, 126), CSize(19, 15)},
      {"two rows of two", CRect(0, 0, 340, 260), FALSE, 2, 4, CRect(2, 0, 170, 126), CSize(19, 15)},
      {"fill mode grows cells by at most half", CRect(0, 0, 1000, 1000), TRUE, 1, 1, CRect(384, 0, 615, 182),
       CSize(28, 22)},
      {"fill mode shares a small client", CRect(0, 0, 190, 110), TRUE, 1, 1, CRect(4, 0, 186, 110), CSize(21, 13)},
  };
  for (const auto& c : cases) {
    CalendarMetrics metrics = Metrics();
    metrics.fillMode = c.fillMode;
    CalendarLayout layout;
    layout.Compute(c.client, metrics);
    EXPECT_EQ(layout.GetColumns(), c.columns) << c.name;
    EXPECT_EQ(layout.GetMonthCount(), c.count) << c.name;
    EXPECT_EQ(layout.GetMonthRect(0), c.firstMonth) << c.name;
    EXPECT_EQ(CSize(layout.GetCellWidth(), layout.GetRowHeight()), c.cell) << c.name;
    // Indexes start at 0, so the count is the first index past the last month and yields an empty
    // rectangle.
    EXPECT_TRUE(layout.GetMonthRect(c.count).IsRectEmpty()) << c.name;
  }
}

// One pixel decides: at 155 high the button shows, at 154 it does not. The same layout object is
// computed again each time, so the button also has to come back when there is room. Switched off,
// it gives its strip back to the days.
TEST(CalendarLayoutTest, TheTodayButtonHidesWhenAMonthNoLongerFitsAboveIt) {
  CalendarMetrics metrics = Metrics();
  metrics.todayButtonShown = TRUE;
  CalendarLayout layout;
  // The button takes 13 + 8 high plus gaps of 4: 126 + 29 fits exactly.
  layout.Compute(CRect(0, 0, 160, 155), metrics);
  EXPECT_TRUE(layout.IsTodayButtonVisible());
  EXPECT_EQ(layout.GetTodayButtonRect(), CRect(60, 129, 100, 150));
  EXPECT_EQ(layout.GetDaysArea(), CRect(0, 0, 160, 126));
  layout.Compute(CRect(0, 0, 160, 154), metrics);
  EXPECT_FALSE(layout.IsTodayButtonVisible());
  layout.Compute(CRect(0, 0, 160, 200), metrics);
  EXPECT_TRUE(layout.IsTodayButtonVisible());
  metrics.todayButtonShown = FALSE;
  layout.Compute(CRect(0, 0, 160, 200), metrics);
  EXPECT_FALSE(layout.IsTodayButtonVisible());
  EXPECT_EQ(layout.GetDaysArea(), CRect(0, 0, 160, 200));
}

// The months start at x = 8, 176 and 344. Cell (1, 0, 0) begins at 176 + 19 = 195, past the week
// numbers, and at 34, below two rows of 17; column 6, row 5 adds 6 x 19 and 5 x 15 to reach 309
// and 109. Column 7 does not exist and gives an empty rectangle.
TEST(CalendarLayoutTest, CellsRowsCaptionsAndArrowsLieInTheirMonth) {
  CalendarLayout layout;
  layout.Compute(CRect(0, 0, 520, 130), Metrics());
  // The grid starts below the caption and the day names, right of the week numbers.
  EXPECT_EQ(layout.GetCellRect(1, 0, 0), CRect(195, 34, 214, 49));
  EXPECT_EQ(layout.GetCellRect(1, 6, 5), CRect(309, 109, 328, 124));
  EXPECT_TRUE(layout.GetCellRect(1, 7, 0).IsRectEmpty());
  EXPECT_EQ(layout.GetWeekRowRect(0, 2, TRUE), CRect(8, 64, 27, 79));
  EXPECT_EQ(layout.GetWeekRowRect(0, 2, FALSE), CRect(8, 64, 176, 79));
  EXPECT_EQ(layout.GetCaptionTitleRect(2), CRect(365, 0, 491, 17));
  // The arrows sit at the outer ends of the row of months.
  EXPECT_EQ(layout.GetPreviousButtonRect(), CRect(8, 0, 27, 17));
  EXPECT_EQ(layout.GetNextButtonRect(), CRect(493, 0, 512, 17));
}

}  // namespace
