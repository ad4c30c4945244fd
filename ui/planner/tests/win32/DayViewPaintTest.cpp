/*
 * Paints the planner into a memory canvas and checks single pixels: the row fills, the selection,
 * the current time marker, the duration bars, the time labels and the box corners. The planner
 * draws through a print message, so a canvas pixel has the same coordinates as the view's
 * rectangles. Most windows are set up with flat fills and fixed draw flags, because the checks
 * compare with exact colours. Tests that replace the clock or the locale reader, which are shared
 * by the whole process, put the previous one back at the end. Several tests also save their canvas
 * as a picture.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

wintest::MemoryCanvas Paint(PlannerWindow& window) {
  CRect client;
  window.planner.GetClientRect(client);
  // The canvas is as large as the client area, so no offset is needed when a view rectangle is
  // used to pick a pixel.
  wintest::MemoryCanvas canvas({client.Width(), client.Height()});
  window.planner.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  return canvas;
}

void Solid(CDovoPlannerManagerCtrl& planner) {
  planner.timeSlotFillMode = 2;
  planner.useLookDrawFlags = FALSE;
  planner.drawFlags = 0;
}

TEST(DayViewPaintTest, WorkingRowsAreFilledOnWeekdaysOnly) {
  PlannerWindow window(SIZE{500, 600}, [](CDovoPlannerManagerCtrl& planner) {
    Solid(planner);
    // This scale has four rows an hour, 96 a day. Working time from 9:00 to 18:00 is therefore
    // rows 36 to 71.
    planner.timeScale = 3;
  });
  CDovoPlannerViewDay* day = window.Day();
  for (const int date : {6, 4}) {
    SCOPED_TRACE(date == 6 ? "Monday" : "Saturday");
    day->SetDate(May(date));
    // Selecting the whole day colours the all-day cell and not the rows, so no row shows the
    // selection colour instead of its fill.
    day->SetSelection(May(date), May(date, 23, 59, 59), FALSE);
    // Both ends of the working rows, on two scroll positions.
    ASSERT_GT(50 + day->scrollPage, 72);
    ASSERT_LT(30 + day->scrollPage, 96);
    for (const int first : {30, 50}) {
      day->OnVScroll(SB_THUMBPOSITION, first, nullptr);
      ASSERT_EQ(day->GetFirstVisibleRow(), first);
      wintest::MemoryCanvas canvas = Paint(window);
      const int x = day->dayRects[0].left + 20;
      for (int row = first; row < first + day->scrollPage; ++row) {
        // The middle of a row keeps the sample clear of the lines between rows.
        const int y = day->dayRects[0].top + (row - first) * day->GetRowHeight() + day->GetRowHeight() / 2;
        const bool working = date == 6 && row >= 36 && row < 72;
        EXPECT_EQ(canvas.pixel(x, y), working ? dovoGlobalData.m_colorWindow : dovoGlobalData.m_colorFace)
            << "row " << row;
      }
      if (first == 30) {
        EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-day-" + std::to_string(date) + ".png"));
      }
    }
  }
}

TEST(DayViewPaintTest, AWholeDaySelectionFillsOnlyTheAllDayCell) {
  PlannerWindow window(SIZE{500, 600}, Solid);
  CDovoPlannerViewDay* day = window.Day();
  const int x = day->dayRects[0].left + 30;
  const int allDayY = day->viewRect.top - day->allDayHeight / 2;
  // This holds only while the view is not scrolled, with midnight's row at the top.
  const int nineY = day->dayRects[0].top + 9 * day->GetRowHeight() + day->GetRowHeight() / 2;

  day->SetSelection(May(6), May(6, 23, 59, 59), FALSE);
  ASSERT_EQ(day->wholeDaySelected[0], 1);
  wintest::MemoryCanvas whole = Paint(window);
  EXPECT_EQ(whole.pixel(x, allDayY), dovoGlobalData.m_colorWindow);
  // The colour is the same as the selected all-day cell's, but here it comes from 9:00 being a
  // working hour. The second half of the test tells the two apart, as a selected row has a colour
  // of its own.
  EXPECT_EQ(whole.pixel(x, nineY), dovoGlobalData.m_colorWindow) << "the working fill, not the selection";

  day->SetSelection(May(6, 9), May(6, 9, 59, 59), FALSE);
  ASSERT_EQ(day->wholeDaySelected[0], 0);
  wintest::MemoryCanvas row = Paint(window);
  EXPECT_EQ(row.pixel(x, allDayY), dovoGlobalData.m_colorShadow);
  EXPECT_EQ(row.pixel(x, nineY), dovoGlobalData.m_colorSelection);
}

COleDateTime TenThirty() { return COleDateTime(2024, 5, 6, 10, 30, 0); }

TEST(DayViewPaintTest, TheCurrentTimeMarkerIsAQuarterRowEndingAtItsMinute) {
  PlannerWindow window(SIZE{500, 600}, Solid);
  // Setting a clock returns the one it replaces, which the last line of the test restores.
  const PlannerClock noon = PlannerSetClock(&TenThirty);
  CDovoPlannerViewDay* day = window.Day();
  // The timer is fired by hand so that the view takes up the fixed time without waiting.
  ASSERT_TRUE(day->OnTimer(CDovoPlannerViewDay::TimeLineTimerId));
  ASSERT_NE(day->timeLineTimer, 0u);
  wintest::MemoryCanvas canvas = Paint(window);
  const int row = day->GetRowHeight();
  const int x = day->timeBarRect.left + 6;
  const int firstHourTop = day->captionHeight + day->allDayHeight - 1;
  // Half past ten is 10.5 hour rows below the top. With rows of 24 pixels that is 252, and the
  // marker is the 6 pixels from 246 to 251; the pixel at 245 must be free of it.
  const int bottom = firstHourTop + RoundToInt(10.5 * row);
  const COLORREF marker = dovoGlobalData.m_colorActiveCaption;
  // The strip counted is one pixel wide and covers just the ten o'clock row, so the count is the
  // marker's height.
  EXPECT_EQ(canvas.countPixels(marker, {x, firstHourTop + 10 * row, x + 1, firstHourTop + 11 * row}), row / 4);
  EXPECT_EQ(canvas.pixel(x, bottom - 1), marker);
  EXPECT_NE(canvas.pixel(x, bottom - row / 4 - 1), marker);
  PlannerSetClock(noon);
}

TEST(DayViewPaintTest, TheDurationBarCoversTheAppointmentsPartOfItsRows) {
  PlannerWindow window(SIZE{500, 600}, [](CDovoPlannerManagerCtrl& planner) {
    Solid(planner);
    planner.timeScale = 1;
  });
  // The colour and the text are set before the appointment is added, so the planner gets it
  // complete.
  CDovoAppointment* meeting = PlannerWindow::Make(May(6, 9, 10), May(6, 9, 50));
  meeting->SetDurationColor(kRed);
  meeting->SetDescription(L"Budget");
  ASSERT_TRUE(window.planner.AddAppointment(meeting));
  CDovoAppointment* instant = PlannerWindow::Make(May(6, 14), May(6, 14));
  instant->SetDurationColor(kRed);
  ASSERT_TRUE(window.planner.AddAppointment(instant));
  CDovoPlannerViewDay* day = window.Day();
  // Row 16 is 8:00 with half-hour rows, which brings the 9:00 and the 14:00 appointments into one
  // picture.
  day->OnVScroll(SB_THUMBPOSITION, 16, nullptr);
  wintest::MemoryCanvas canvas = Paint(window);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-day-bars.png"));

  const CRect r = meeting->GetRectDraw();
  ASSERT_EQ(r.Height(), 2 * day->GetRowHeight());
  // The box covers 9:00 to 10:00, but the bar runs from 9:10 to 9:50, a third of a row in from
  // either end. With rows of 21 pixels the box is 42 high and the bar 28, from 7 to 35.
  const int third = day->GetRowHeight() / 3;
  const int x = r.left + 3;
  const int barTop = r.top + third;
  const int barBottom = r.bottom - third;
  EXPECT_EQ(canvas.pixel(x, barTop + 1), kRed);
  EXPECT_EQ(canvas.pixel(x, barBottom - 2), kRed);
  EXPECT_NE(canvas.pixel(x, barTop - 1), kRed);
  EXPECT_NE(canvas.pixel(x, barBottom + 1), kRed);
  // Two pixels fewer than the bar's height are red, one at each end being left to its edge.
  EXPECT_EQ(canvas.countPixels(kRed, {x, r.top, x + 1, r.bottom}), barBottom - barTop - 2);

  const CRect mark = instant->GetRectDraw();
  ASSERT_EQ(mark.Height(), day->GetRowHeight());
  // An appointment without length has no part of a row to cover. The samples describe a shape that
  // is red near the top, narrows downwards and is gone after 8 pixels.
  EXPECT_EQ(canvas.pixel(mark.left + 4, mark.top + 1), kRed) << "a triangle at the top";
  EXPECT_NE(canvas.pixel(mark.left + 1, mark.top + 5), kRed);
  EXPECT_EQ(canvas.countPixels(kRed, {mark.left, mark.top + 8, mark.left + 7, mark.bottom}), 0);
}

CString TwelveHourLocale(LCTYPE type) {
  switch (type) {
    case LOCALE_ITIME:
      // Windows uses "0" here for a 12-hour clock and "1" for a 24-hour one.
      return L"0";
    case LOCALE_S1159:
      return L"AM";
    case LOCALE_S2359:
      return L"PM";
    case LOCALE_STIME:
      return L":";
    default:
      return L"";
  }
}

// Only the clock type differs; the other answers come from the 12-hour reader, designators
// included, so the 24-hour labels must leave them out by themselves.
CString TwentyFourHourLocale(LCTYPE type) { return type == LOCALE_ITIME ? CString(L"1") : TwelveHourLocale(type); }

// Whether the minute box of the hour's label in the time bar shows text, as
// the same text drawn on the bar's own fill in the view's font shows it.
// The box's top row carries the hour line above it and is left out.
::testing::AssertionResult MinuteLabelReads(const wintest::MemoryCanvas& canvas, CDovoPlannerViewDay* day, int hour,
                                            const CString& text) {
  const CRect bar = day->timeBarRect;
  const int rowsPerHour = 60 / day->GetMinutesPerRow();
  const int row = day->GetRowHeight();
  // The hour's row is counted from the first view hour and moved up by the scrolled rows. Scrolled
  // to row 14 with two rows an hour, 7:00 gives 7 * 2 - 14 = 0, the first row shown, and 8:00 lies
  // two rows lower.
  const int top = bar.top + day->captionHeight + day->allDayHeight - day->scrollPos * row - 1 +
                  (hour - day->GetFirstViewHour()) * rowsPerHour * row;
  const int right = bar.right - 5;
  wintest::MemoryCanvas reference({bar.Width(), row});
  CDC* dc = CDC::FromHandle(reference.dc());
  // The font belongs to the view, so the old one is selected again before the comparison and the
  // canvas never ends with the view's font in it.
  HGDIOBJ oldFont = ::SelectObject(reference.dc(), day->GetFont(FALSE));
  // The minute box is as wide as three digits, but at least 18 pixels, and it ends 5 pixels before
  // the bar's right edge.
  const int minuteWidth = std::max(static_cast<int>(dc->GetTextExtent(L"000").cx), 18);
  COLORREF line = dovoGlobalData.m_colorShadow;
  // The visual manager paints the background and returns the text colour to go with it, so the
  // reference follows the current look instead of assuming colours.
  dc->SetTextColor(
      CDovoVisualManager::GetInstance()->OnFillPlannerUpperArea(dc, day, CRect(0, 0, bar.Width(), row), line));
  dc->SetBkMode(TRANSPARENT);
  CRect box(right - minuteWidth - bar.left, 0, right - bar.left, row);
  dc->DrawText(text, box, DT_CENTER | DT_SINGLELINE);
  ::SelectObject(reference.dc(), oldFont);
  for (int y = 1; y < row; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      // The reference starts at the bar's left edge and the label's row, so both offsets are added
      // back for the canvas.
      if (canvas.pixel(bar.left + x, top + y) != reference.pixel(x, y))
        return ::testing::AssertionFailure() << "the label of " << hour << " differs from \""
                                             << CStringA(text).GetString() << "\" at (" << x << ", " << y << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether an hour's digits reach into its second row: they are twice the
// text's height, so a box of one row would cut them off.
bool HourDigitsReachTheSecondRow(const wintest::MemoryCanvas& canvas, CDovoPlannerViewDay* day, int hour) {
  const CRect bar = day->timeBarRect;
  const int rowsPerHour = 60 / day->GetMinutesPerRow();
  const int row = day->GetRowHeight();
  const int top = bar.top + day->captionHeight + day->allDayHeight - day->scrollPos * row - 1 +
                  (hour - day->GetFirstViewHour()) * rowsPerHour * row;
  // The sample is taken at the left edge of the second row and stands for the bar's plain fill; a
  // pixel that differs from it counts as part of a digit.
  const COLORREF fill = canvas.pixel(bar.left + 6, top + row + 2);
  for (int y = top + row + 1; y < top + 2 * row; ++y) {
    // The scan stops before the minute box, whose least width is 18, so that minute text cannot be
    // taken for a digit.
    for (int x = bar.left + 6; x < bar.right - 5 - 18; ++x) {
      if (canvas.pixel(x, y) != fill) return true;
    }
  }
  return false;
}

TEST(DayViewPaintTest, TwelveHourLabelsShowTheDesignatorAtNoonAndOnTheFirstLabel) {
  for (const bool twelve : {true, false}) {
    SCOPED_TRACE(twelve ? "12-hour clock" : "24-hour clock");
    // The reader is in place before the window is created, and the inner block destroys the window
    // before the previous reader returns, so the window sees one clock type throughout.
    const PlannerLocaleReader previous = PlannerSetLocaleReader(twelve ? TwelveHourLocale : TwentyFourHourLocale);
    {
      PlannerWindow window(SIZE{500, 600}, [](CDovoPlannerManagerCtrl& planner) {
        Solid(planner);
        planner.timeScale = 1;
      });
      CDovoPlannerViewDay* day = window.Day();
      // Row 14 is 7:00 at two rows an hour, which makes 7 the first label. It shows the designator
      // for that reason alone, while 12 shows it because the half of the day changes.
      day->OnVScroll(SB_THUMBPOSITION, 14, nullptr);
      ASSERT_EQ(day->GetFirstVisibleRow(), 14);
      // The 13:00 label starts 12 rows below the top, so a page of more than 14 rows shows it
      // whole.
      ASSERT_GT(day->scrollPage, 14);
      wintest::MemoryCanvas canvas = Paint(window);
      if (twelve) {
        EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-day-12-hours.png"));
      }
      EXPECT_TRUE(MinuteLabelReads(canvas, day, 7, twelve ? L"am" : L"00"));
      EXPECT_TRUE(MinuteLabelReads(canvas, day, 8, L"00"));
      EXPECT_TRUE(MinuteLabelReads(canvas, day, 11, L"00"));
      EXPECT_TRUE(MinuteLabelReads(canvas, day, 12, twelve ? L"pm" : L"00"));
      EXPECT_TRUE(MinuteLabelReads(canvas, day, 13, L"00"));
      EXPECT_TRUE(HourDigitsReachTheSecondRow(canvas, day, 8)) << "the hour's digits are cut at its first row";
    }
    PlannerSetLocaleReader(previous);
  }
}

TEST(DayViewPaintTest, RoundedBoxesCutTheirCorners) {
  for (const DWORD flags : {DWORD(0), DWORD(0x2)}) {
    const bool rounded = flags != 0;
    SCOPED_TRACE(rounded ? "rounded" : "square");
    PlannerWindow window(SIZE{500, 600}, [](CDovoPlannerManagerCtrl& planner) { Solid(planner); });
    // The set-up function has cleared the flags, so this assignment is the only difference between
    // the two rounds.
    window.planner.drawFlags = flags;
    CDovoAppointment* talk = PlannerWindow::Make(May(6, 9), May(6, 10));
    talk->SetBackgroundColor(RGB(200, 230, 255));
    ASSERT_TRUE(window.planner.AddAppointment(talk));
    for (const BOOL selected : {FALSE, TRUE}) {
      SCOPED_TRACE(selected ? "selected" : "unselected");
      // Selecting enlarges the drawn box, which changes what its corner pixel shows, so both
      // states are painted for either shape.
      window.planner.SelectAppointment(talk, selected, FALSE);
      wintest::MemoryCanvas canvas = Paint(window);
      if (rounded && selected) {
        EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-day-rounded.png"));
      }
      const CRect r = talk->GetRectDraw();
      ASSERT_FALSE(r.IsRectEmpty());
      const COLORREF corner = canvas.pixel(r.left, r.top);
      if (selected) {
        EXPECT_NE(corner, dovoGlobalData.m_colorWindow) << "the box grows by its handles";
      } else if (rounded) {
        EXPECT_EQ(corner, dovoGlobalData.m_colorWindow) << "the working fill shows through the corner";
      } else {
        EXPECT_EQ(corner, dovoGlobalData.m_colorWindowFrame);
      }
      // Twenty pixels along, the top edge is past the rounding and the handles, so the frame must
      // be there in each of the four combinations.
      EXPECT_EQ(canvas.pixel(r.left + 20, r.top), dovoGlobalData.m_colorWindowFrame) << "the frame runs along the top";
      EXPECT_EQ(canvas.pixel(r.left + 20, r.top + 3), RGB(200, 230, 255));
    }
  }
}

TEST(DayViewPaintTest, AStripBarShapesTheBoxAroundIt) {
  // Without the day columns' own strip at the left, so that the rows show
  // wherever the box leaves them.
  for (const DWORD flags : {DWORD(0x100), DWORD(0x110)}) {
    const bool strip = flags != 0x100;
    SCOPED_TRACE(strip ? "strip bar" : "plain bar");
    PlannerWindow window(SIZE{500, 600}, [](CDovoPlannerManagerCtrl& planner) {
      Solid(planner);
      planner.timeScale = 1;
    });
    window.planner.drawFlags = flags;
    // Before the working hours, where the rows show the button face.
    CDovoAppointment* early = PlannerWindow::Make(May(6, 7, 10), May(6, 7, 50));
    early->SetDurationColor(kRed);
    CDovoAppointment* instant = PlannerWindow::Make(May(6, 6), May(6, 6));
    instant->SetDurationColor(kRed);
    ASSERT_TRUE(window.planner.AddAppointment(early));
    ASSERT_TRUE(window.planner.AddAppointment(instant));
    CDovoPlannerViewDay* day = window.Day();
    // Row 11 is 5:30, so the 6:00 and the 7:00 rows are both in view.
    day->OnVScroll(SB_THUMBPOSITION, 11, nullptr);
    wintest::MemoryCanvas canvas = Paint(window);
    if (strip) {
      EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-day-strip-bars.png"));
    }
    // With the strip bar the box leaves out the space above and below the bar, and the rows show
    // there in the colour of non-working time. With the plain bar the box's own fill covers it.
    const COLORREF beside = strip ? dovoGlobalData.m_colorFace : dovoGlobalData.m_colorWindow;

    const CRect r = early->GetRectDraw();
    ASSERT_EQ(r.Height(), 2 * day->GetRowHeight());
    // As 7:10 and 7:50 lie 10 minutes inside the box's two half-hour rows, the bar again starts
    // and ends a third of a row from the edges.
    const int third = day->GetRowHeight() / 3;
    EXPECT_EQ(canvas.pixel(r.left + 3, r.top + 1), beside) << "above the bar";
    EXPECT_EQ(canvas.pixel(r.left + 3, r.bottom - 2), beside) << "below the bar";
    EXPECT_EQ(canvas.pixel(r.left + 3, r.top + third + 2), kRed);
    EXPECT_EQ(canvas.pixel(r.left + 3, r.bottom - third - 3), kRed);

    const CRect mark = instant->GetRectDraw();
    EXPECT_EQ(canvas.pixel(mark.left + 4, mark.top + 1), kRed) << "a triangle at the top";
    // Left of the triangle's slope the same rule holds as beside the bar.
    EXPECT_EQ(canvas.pixel(mark.left + 1, mark.top + 5), beside);
  }
}

}  // namespace
