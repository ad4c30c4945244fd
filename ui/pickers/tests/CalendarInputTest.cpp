/*
 * Sends mouse messages straight to a calendar window and checks which dates end up selected, which
 * month is in view and which cursor appears. The fixture starts each test in July 2024 with
 * nothing selected. Drag turns day numbers into client points and sends a press, a move and a
 * release; Selected reads the outcome back as numbers. SendMessage returns after the window has
 * handled the message, so results can be read at once.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/pickers/tests/CalendarTestWindow.h"

namespace {

struct CalendarInputTest : ::testing::Test, CalendarWindowFixture {
  // The selection is emptied after SetDate, so that a test's expected list holds only the days its
  // own input selected.
  CalendarInputTest() {
    calendar.SetDate(COleDateTime(2024, 7, 1, 0, 0, 0));
    calendar.ClearSelection(FALSE);
  }

  CPoint DayPoint(int month, int day) {
    CRect cell;
    calendar.GetDayRect(2024, month, day, cell);
    return cell.CenterPoint();
  }

  // The release leaves out MK_LBUTTON, as the button is up by then, but keeps the extra keys, so
  // Ctrl counts as held for the whole drag. Equal days make a plain click.
  void Drag(int fromDay, int toDay, UINT keys = 0) {
    const CPoint from = DayPoint(7, fromDay);
    const CPoint to = DayPoint(7, toDay);
    calendar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(from.x, from.y));
    calendar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | keys, MAKELPARAM(to.x, to.y));
    calendar.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(to.x, to.y));
  }

  // The selected days of July 2024 as day numbers; days of other months as
  // their offset from 1 July, plus 1.
  std::vector<int> Selected() const {
    CList<DATE, DATE&> dates;
    calendar.GetSelectedDates(dates);
    std::vector<int> days;
    for (POSITION position = dates.GetHeadPosition(); position != nullptr;) {
      // The difference counts from 0, hence the plus 1: 30 June gives -1 + 1 = 0 and 3 July gives
      // 2 + 1 = 3.
      days.push_back(
          static_cast<int>((COleDateTime(dates.GetNext(position)) - COleDateTime(2024, 7, 1, 0, 0, 0)).GetDays()) + 1);
    }
    return days;
  }
};

// 3 to 12 July spans ten days and grows to two whole weeks, 14 days; 3 to 8 July spans exactly six
// and stays as dragged.
TEST_F(CalendarInputTest, AWeekSnappedDragTakesWholeWeeksOnlyBeyondSixDays) {
  calendar.EnableMultiSelect(TRUE, -1, TRUE);
  const struct {
    int from, to;
    std::vector<int> expected;
  } cases[] = {
      // 3 July is a Wednesday: its week starts on Sunday 30 June, and the 12th's ends on the 13th.
      {3, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {3, 8, {3, 4, 5, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so that the count of one below belongs to this drag and not to the
    // one before it.
    owner.clear();
    Drag(c.from, c.to);
    EXPECT_EQ(Selected(), c.expected) << c.from << " to " << c.to;
    EXPECT_EQ(Notifications(), 1u) << "once, at the release";
    EXPECT_EQ(calendar.GetFirstShownMonth(), 7) << "the shown month stays";
  }
}

// The second drag covers 6 to 10: 6, 7 and 8 were selected and drop out, 9 and 10 were not and
// join, and 3 to 5 lie outside it and stay.
TEST_F(CalendarInputTest, CtrlInvertsTheDraggedDays) {
  calendar.EnableMultiSelect(TRUE);
  Drag(3, 8);
  Drag(6, 10, MK_CONTROL);
  EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5, 9, 10}));
}

TEST_F(CalendarInputTest, AWeekNumberClickTakesItsSevenDays) {
  calendar.EnableMultiSelect(TRUE);
  calendar.ShowWeekNumbers(TRUE);
  // A selection outside the first week, which the click on the week number has to replace: the
  // 20th is missing from the expected list.
  Drag(20, 20);
  const CPoint number = calendar.m_layout.GetWeekRowRect(0, 0, TRUE).CenterPoint();
  calendar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(number.x, number.y));
  calendar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(number.x, number.y));
  // The first row: Sunday 30 June to Saturday 6 July.
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(CalendarInputTest, AGreyDayOfTheNextMonthStepsThenSelects) {
  int adjacent = 0;
  // Stays at -1 unless the scan finds a pixel that hit-tests to 2 August; the outer loop stops on
  // the same value, as the break leaves only the inner one.
  CPoint grey(-1, -1);
  CRect client;
  calendar.GetClientRect(client);
  for (int y = client.top; y < client.bottom && grey.x < 0; ++y) {
    for (int x = client.left; x < client.right; ++x) {
      if (calendar.HitTestDate(x, y, adjacent) == COleDateTime(2024, 8, 2, 0, 0, 0)) {
        grey = CPoint(x, y);
        break;
      }
    }
  }
  ASSERT_GE(grey.x, 0);
  calendar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grey.x, grey.y));
  calendar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(grey.x, grey.y));
  EXPECT_EQ(calendar.GetFirstShownMonth(), 8);
  EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 8, 2, 0, 0, 0));
}

// Over the week numbers of a calendar that can select weeks the pointer
// turns to point up and to the right, at its tip.
TEST_F(CalendarInputTest, TheWeekCursorShowsOverTheNumbersOfWeeksThatCanBeTaken) {
  // LoadCursorW gives the same handle for a cursor resource that is already loaded, which lets the
  // test recognise the cursor by comparing handles.
  const HCURSOR week = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(17066));
  ASSERT_NE(week, nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(::GetIconInfo(week, &info));
  EXPECT_EQ(info.xHotspot, 10u);
  EXPECT_EQ(info.yHotspot, 0u);
  // GetIconInfo creates these bitmaps for the caller, who has to delete them; a monochrome cursor
  // has no colour bitmap.
  if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);

  calendar.ShowWeekNumbers(TRUE);
  const struct {
    const char* name;
    BOOL multiSelect;
    bool onNumber;
    bool weekCursor;
  } cases[] = {
      {"a week number", TRUE, true, true},
      {"a day", TRUE, false, false},
      {"a week number of a single-select calendar", FALSE, true, false},
  };
  for (const auto& c : cases) {
    calendar.EnableMultiSelect(c.multiSelect);
    // A new seam for each case, so that a cursor recorded in an earlier case cannot count for this
    // one.
    wintest::InputSeam seam;
    ASSERT_TRUE(seam.installed());
    CPoint point = c.onNumber ? calendar.m_layout.GetWeekRowRect(0, 2, TRUE).CenterPoint() : DayPoint(7, 10);
    // WM_SETCURSOR carries no position, so the pointer's place is supplied through the seam, in
    // screen coordinates.
    calendar.ClientToScreen(&point);
    seam.setCursorPos(point);
    const BOOL handled = static_cast<BOOL>(calendar.SendMessage(
        WM_SETCURSOR, reinterpret_cast<WPARAM>(calendar.GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    const bool shown = !seam.cursorsSet().empty() && seam.cursorsSet().back() == week;
    EXPECT_EQ(shown, c.weekCursor) << c.name;
    if (c.weekCursor) {
      EXPECT_TRUE(handled) << c.name;
    }
  }
}

}  // namespace
