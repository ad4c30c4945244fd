/*
 * Checks the day view's geometry: how the window's height is shared between caption, all-day area
 * and time rows, and where appointments land in them. Each test builds a planner window, adds
 * appointments or changes settings, and compares the resulting rectangles with arithmetic based on
 * the view's own row height, so that the results do not depend on a particular font. Appointment
 * boxes start one pixel above their row and stop 6 pixels short of the day's right edge, which is
 * why - 1 and - 6 recur. Tests that change a planner field after the window exists call
 * AdjustLayout before they read the layout.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

void FixedFlags(CDovoPlannerManagerCtrl& planner, DWORD flags) {
  planner.useLookDrawFlags = FALSE;
  planner.drawFlags = flags;
}

TEST(DayViewLayoutTest, RowsFillTheHeightAndSparePixelsGoToTheAllDayArea) {
  // The conditions below fix the row height. At 600 pixels it is 23: the caption takes 23, the
  // rows 24 * 23 = 552, and 25 are left for the all-day area, exactly one pitch. At 623 the area
  // has 48, the most it can hold, since one more pixel would let each row grow to 24.
  for (const int height : {600, 610, 623, 1000}) {
    PlannerWindow window(SIZE{500, height});
    const CDovoPlannerViewDay* day = window.Day();
    const int rows = day->GetRowCount();
    ASSERT_EQ(rows, 24);
    // A line of the all-day area is two pixels higher than a time row.
    const int pitch = day->GetRowHeight() + 2;
    EXPECT_EQ(day->captionHeight, day->GetRowHeight()) << height;
    EXPECT_EQ(day->captionHeight + day->allDayHeight + rows * day->GetRowHeight(), height) << height;
    EXPECT_GE(day->allDayHeight, pitch) << height;
    EXPECT_LT(day->allDayHeight, pitch + rows) << height << ": rows grow while a pixel for each is left";
    EXPECT_EQ(day->viewRect.top, day->captionHeight + day->allDayHeight);
    EXPECT_EQ(day->dayRects[0].Height(), rows * day->GetRowHeight());
    EXPECT_EQ(day->scrollPage, rows) << "everything is shown";
  }
  // Too low for every row: the timed area keeps whole rows and the pixels
  // under the last one go to the all-day area.
  for (const int height : {300, 307, 311}) {
    PlannerWindow window(SIZE{500, height});
    const CDovoPlannerViewDay* day = window.Day();
    const int row = day->GetRowHeight();
    ASSERT_LT(day->scrollPage, day->GetRowCount()) << height;
    EXPECT_EQ(day->viewRect.Height() % row, 0) << height;
    // The all-day area gets its one line plus the remainder of the division. With rows of 20 in a
    // height of 307, 265 pixels are left after caption and line; 5 of them go to the area, making
    // 27, and 260 hold 13 whole rows.
    EXPECT_EQ(day->allDayHeight, row + 2 + (height - day->captionHeight - row - 2) % row) << height;
  }
}

TEST(DayViewLayoutTest, OverlappingAppointmentsShareColumns) {
  PlannerWindow window;
  // The half past nine appointment overlaps both the first and the third, which only touch at
  // 10:00. Two columns are therefore enough, and the first and third share the left one.
  CDovoAppointment* nine = window.Add(May(6, 9), May(6, 10));
  CDovoAppointment* halfPast = window.Add(May(6, 9, 30), May(6, 11));
  CDovoAppointment* ten = window.Add(May(6, 10), May(6, 10, 30));
  CDovoAppointment* alone = window.Add(May(6, 14), May(6, 15));
  const CDovoPlannerViewDay* day = window.Day();
  const CRect box = day->dayRects[0];
  const int width = box.Width() / 2;
  const int row = day->GetRowHeight();

  // Rows here are an hour, and a box covers each row it touches: the one ending at 10:30 still
  // reaches 11:00, and the one from 9:30 starts at the 9:00 row. A column with a neighbour to its
  // right ends 3 pixels early.
  EXPECT_EQ(nine->GetRectDraw(), CRect(box.left, box.top + 9 * row - 1, box.left + width - 3, box.top + 10 * row - 1));
  EXPECT_EQ(ten->GetRectDraw(), CRect(box.left, box.top + 10 * row - 1, box.left + width - 3, box.top + 11 * row - 1));
  EXPECT_EQ(halfPast->GetRectDraw(),
            CRect(box.left + width, box.top + 9 * row - 1, box.right - 6, box.top + 11 * row - 1));
  // Nothing overlaps this one, so it has the day's full width rather than a column.
  EXPECT_EQ(alone->GetRectDraw(), CRect(box.left, box.top + 14 * row - 1, box.right - 6, box.top + 15 * row - 1));
  EXPECT_TRUE(alone->IsVisibleDraw());
}

TEST(DayViewLayoutTest, NightAppointmentsShowOnTheDaysTheyTouch) {
  PlannerWindow window;
  window.Day()->SetDateInterval(May(6), May(7, 23, 59, 59));
  CDovoAppointment* night = window.Add(May(6, 22), May(7, 1));
  // A second window keeps the two appointments from overlapping on the 6th, which would split them
  // into columns. Both windows have the same default size, so the rectangles of the first serve
  // for both.
  PlannerWindow other;
  other.Day()->SetDateInterval(May(6), May(7, 23, 59, 59));
  CDovoAppointment* toMidnight = other.Add(May(6, 22), May(7));
  const CDovoPlannerViewDay* day = window.Day();
  ASSERT_EQ(day->GetDayCount(), 2);
  const CRect first = day->dayRects[0];
  const CRect second = day->dayRects[1];
  const int row = day->GetRowHeight();

  EXPECT_EQ(night->GetRectDraw(May(6)),
            CRect(first.left, first.top + 22 * row - 1, first.right - 6, first.top + 24 * row - 1));
  // The part after midnight starts at the top of the second day and covers its first hour, one
  // row.
  EXPECT_EQ(night->GetRectDraw(May(7)), CRect(second.left, second.top - 1, second.right - 6, second.top + row - 1));
  EXPECT_FALSE(IsAppointmentInDay(toMidnight, May(7)));
  ASSERT_EQ(toMidnight->GetDrawMap().GetCount(), 1) << "the midnight it ends at joins the day before";
  EXPECT_EQ(toMidnight->GetDrawMap().GetAt(0).drawStruct->border, 3);
  EXPECT_EQ(toMidnight->GetRectDraw(May(6)),
            CRect(first.left, first.top + 22 * row - 1, first.right - 6, first.top + 24 * row - 1));
}

TEST(DayViewLayoutTest, AppointmentsWithoutLengthAreOneRowHigh) {
  PlannerWindow window;
  // One starts and ends at the same moment, the other lasts 30 seconds; neither may shrink to a
  // height in proportion.
  CDovoAppointment* instant = window.Add(May(6, 9), May(6, 9));
  CDovoAppointment* seconds = window.Add(May(6, 12), May(6, 12, 0, 30));
  const int row = window.Day()->GetRowHeight();
  EXPECT_EQ(instant->GetRectDraw().Height(), row);
  EXPECT_EQ(seconds->GetRectDraw().Height(), row);
  EXPECT_EQ(seconds->GetRectDraw().top, window.Day()->dayRects[0].top + 12 * row - 1);
}

TEST(DayViewLayoutTest, TheLastViewHourIsNeverBeforeTheFirst) {
  PlannerWindow window(SIZE{500, 400}, [](CDovoPlannerManagerCtrl& planner) {
    // The end is raised to leave one hour after the start, so the row count never reaches zero or
    // goes negative here.
    planner.firstViewHour = 10.0;
    planner.lastViewHour = 6.0;
  });
  const CDovoPlannerViewDay* day = window.Day();
  EXPECT_EQ(day->GetHourCount(), 1);
  EXPECT_EQ(day->GetRowCount(), 1);
  EXPECT_GT(day->GetRowHeight(), 0);
}

TEST(DayViewLayoutTest, ManyLongAppointmentsScrollInHalfTheArea) {
  for (const BOOL scrolls : {TRUE, FALSE}) {
    PlannerWindow window(SIZE{500, 300}, [](CDovoPlannerManagerCtrl& planner) { planner.showScrollBar = TRUE; });
    window.planner.showHeaderScrollBar = scrolls;
    // All twenty lie on the same day, so each needs a line of its own in the all-day area.
    for (int i = 0; i < 20; ++i) window.Add(May(6), May(6), TRUE);
    window.planner.AdjustLayout(FALSE);
    const CDovoPlannerViewDay* day = window.Day();
    const int row = day->GetRowHeight();
    const int pitch = row + 2;
    // The area may use half of the height below the caption, but shows at least one line. With
    // rows of 20 this is 280 / 44 = 6 lines of 22 pixels.
    const int shownRows = std::max(1, (300 - row) / (2 * pitch));
    const BOOL headerShown = ::IsWindowVisible(::GetDlgItem(window.planner.GetSafeHwnd(), 3));
    if (scrolls) {
      // The scroll range counts from zero, so twenty lines end at 19.
      EXPECT_EQ(day->headerScrollMax, 19);
      EXPECT_EQ(day->headerScrollPage, shownRows);
      EXPECT_GE(day->allDayHeight, shownRows * pitch);
      // What remains under the last whole time row is added to the area, and that is always less
      // than a row.
      EXPECT_LT(day->allDayHeight, shownRows * pitch + row);
      EXPECT_TRUE(headerShown);
    } else {
      EXPECT_EQ(day->headerScrollMax, 0);
      // Without the scroll bar the area is not held to half, and the twenty lines push the time
      // rows out completely.
      EXPECT_EQ(day->allDayHeight, 300 - day->captionHeight) << "the area grows over the rows";
      EXPECT_FALSE(headerShown);
    }
  }
}

TEST(DayViewLayoutTest, LongAppointmentsTakeTheFirstFreeRow) {
  PlannerWindow window;
  window.Day()->SetDateInterval(May(6), May(8, 23, 59, 59));
  CDovoAppointment* trip = window.Add(May(6), May(7), TRUE);
  // This one is not marked as all-day, but it runs for 32 hours and is placed among the long ones.
  // The three-hour appointment across midnight in the earlier test stays on the time rows.
  CDovoAppointment* course = window.Add(May(7, 9), May(8, 17));
  CDovoAppointment* holiday = window.Add(May(8), May(8), TRUE);
  const CDovoPlannerViewDay* day = window.Day();
  // The first line starts one pixel below the caption, and a box is as high as a time row, two
  // less than the pitch.
  const int top = day->captionHeight + 1;
  const int pitch = day->GetRowHeight() + 2;
  ASSERT_EQ(trip->GetDrawMap().GetCount(), 1);
  // The trip is a single box from the first day's left edge to the second day's right edge, not
  // one box per day.
  EXPECT_EQ(trip->GetRectDraw(May(6)), CRect(day->dayRects[0].left, top, day->dayRects[1].right, top + pitch - 2));
  EXPECT_EQ(course->GetRectDraw(May(7)).top, top + pitch) << "below the trip";
  // The course keeps its second line on the 8th although the trip has ended, and the holiday takes
  // the line that the trip left free.
  EXPECT_EQ(holiday->GetRectDraw().top, top) << "the first row is free on the 8th";
  EXPECT_EQ(trip->GetDrawMap().GetAt(0).drawStruct->border, 3);
}

TEST(DayViewLayoutTest, TheTimeBarIsWiderOnFinerScales) {
  for (const int scale : {0, 1, 3}) {
    // Too low for the rows to grow beyond the font's height.
    PlannerWindow window(SIZE{500, 200}, nullptr);
    window.planner.timeScale = scale;
    window.planner.AdjustLayout(FALSE);
    const CDovoPlannerViewDay* day = window.Day();
    // Rows of 20 pixels give a bar of 55 on the hour scale and 65 on the finer ones. The cast cuts
    // off a half pixel: rows of 17 give 42 + 5.
    const int expected = scale == 0 ? static_cast<int>(day->GetRowHeight() * 2.5) + 5 : day->GetRowHeight() * 3 + 5;
    EXPECT_EQ(day->timeBarRect.Width(), expected) << scale;
    EXPECT_EQ(day->viewRect.left, day->timeBarRect.right);
  }
}

TEST(DayViewLayoutTest, ArrowsMarkHiddenAppointmentsAtTheTimeBarOrInEveryDay) {
  for (const DWORD flags : {DWORD(0), DWORD(0x2000)}) {
    PlannerWindow window(SIZE{500, 200});
    FixedFlags(window.planner, flags);
    window.Day()->SetDateInterval(May(6), May(7, 23, 59, 59));
    // At this height the evening rows lie below the visible part, while nothing is hidden above,
    // so only down arrows may appear.
    window.Add(May(6, 20), May(6, 21));
    window.Add(May(7, 20), May(7, 21));
    const CDovoPlannerViewDay* day = window.Day();
    ASSERT_EQ(window.planner.GetUpDownIconSize(), CSize(20, 8));
    EXPECT_TRUE(day->upArrowRects.IsEmpty());
    if (flags == 0) {
      ASSERT_EQ(day->downArrowRects.GetSize(), 1);
      // The rectangle is the 20 by 8 icon, flush with the time bar's right edge and one pixel
      // above its bottom. This single arrow stands for both days.
      EXPECT_EQ(day->downArrowRects[0], CRect(day->timeBarRect.right - 20, day->timeBarRect.bottom - 9,
                                              day->timeBarRect.right, day->timeBarRect.bottom - 1));
    } else {
      ASSERT_EQ(day->downArrowRects.GetSize(), 2);
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(day->downArrowRects[i].right, day->dayRects[i].right);
        EXPECT_EQ(day->downArrowRects[i].bottom, day->dayRects[i].bottom - 1);
      }
    }
  }
}

TEST(DayViewLayoutTest, AFirstViewHourPutsItsRowAtTheTop) {
  PlannerWindow window(SIZE{500, 400}, [](CDovoPlannerManagerCtrl& planner) { planner.firstViewHour = 8.0; });
  CDovoAppointment* eight = window.Add(May(6, 8), May(6, 9));
  const CDovoPlannerViewDay* day = window.Day();
  // The rows before 8:00 are left out rather than scrolled away: 24 - 8 = 16 rows remain and the
  // scroll position is 0.
  EXPECT_EQ(day->GetRowCount(), 16);
  EXPECT_EQ(day->scrollPos, 0);
  const CRect top = day->GetDateRect(May(6, 8));
  EXPECT_EQ(top.top, day->dayRects[0].top);
  EXPECT_EQ(top.Height(), day->GetRowHeight());
  EXPECT_EQ(eight->GetRectDraw().top, day->viewRect.top - 1);
  // The way back from a point to a time must count from the first view hour too, or the top row
  // would read as midnight.
  EXPECT_EQ(day->GetDateFromPoint(CPoint(day->dayRects[0].left + 2, day->viewRect.top + 1)), May(6, 8));
}

}  // namespace
