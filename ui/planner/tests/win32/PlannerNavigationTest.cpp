/*
 * Tests how the planner control moves between dates and view types and what it tells its owner and
 * a linked calendar on the way. Navigation fixes the clock and the locale, creates a planner on 6
 * May 2024 and clears the owner's log, so each test starts from a known day with no messages.
 * CalendarLink adds a calendar the planner marks and selects days in. The clock and locale readers
 * are process-wide, so one Navigation must be gone before the next is made.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/planner/model/CDovoAppointmentMultiStorage.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"
#include "ui/planner/model/CDovoPlannerResourceInfo.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// Added to a midnight it gives the last second of that day; the planner's date ranges end there,
// the end included.
const COleDateTimeSpan kLastSecond(0, 23, 59, 59);

// A working day of a resource's own.
class ResourceHours : public CDovoPlannerResourceInfo {
 public:
  ResourceHours(const COleDateTime& start, const COleDateTime& finish) : start_(start), finish_(finish) {}
  CString GetResourceName() const override { return L"Room"; }
  COleDateTime GetWorkStart() const override { return start_; }
  COleDateTime GetWorkFinish() const override { return finish_; }

 private:
  COleDateTime start_;
  COleDateTime finish_;
};

// 30 December 1899 is day zero of COleDateTime, so the value is a bare time of day.
COleDateTime TimeOfDay(int hour, int minute) { return COleDateTime(1899, 12, 30, hour, minute, 0); }

// The locale counts days from Monday as 0, so "6" is Sunday. The planner counts from Sunday as 0,
// and so the two readers give it 0 and 1. Other locale values are answered with an empty string.
CString SundayFirst(LCTYPE type) { return type == LOCALE_IFIRSTDAYOFWEEK ? CString(L"6") : CString(); }
CString MondayFirst(LCTYPE type) { return type == LOCALE_IFIRSTDAYOFWEEK ? CString(L"0") : CString(); }

// A planner on Monday 6 May 2024 at noon, its weeks starting on the locale's
// first day, its month keeping the weekend apart, with, over a storage of
// resources 1 and 2, the multi-resource view.
struct Navigation {
  // The clock and the locale are replaced in the initializers, before the planner is made, so
  // nothing in it can read the real ones.
  explicit Navigation(PlannerLocaleReader locale = &SundayFirst, bool resources = false)
      : owner(SIZE{600, 500}),
        previousClock(PlannerSetClock(&PlannerWindow::Noon)),
        previousLocale(PlannerSetLocaleReader(locale)) {
    planner = new CDovoPlannerManagerCtrl;
    if (resources) {
      // The storage is exchanged before the window is created. Resource 1 has no information of
      // its own, while resource 2 works from 7:15 to 12:00.
      planner->SetStorageRTC(RUNTIME_CLASS(CDovoAppointmentMultiStorage));
      auto* multi = static_cast<CDovoAppointmentMultiStorage*>(planner->GetStorage());
      multi->AddResource(1, new CDovoAppointmentStorage, nullptr, TRUE);
      multi->AddResource(2, new CDovoAppointmentStorage, new ResourceHours(TimeOfDay(7, 15), TimeOfDay(12, 0)), TRUE);
    }
    planner->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 500), CWnd::FromHandle(owner.handle()), 7);
    month = dynamic_cast<CDovoPlannerViewMonth*>(planner->GetView(CDovoPlannerManagerCtrl::PlannerTypeMonth));
    month->SetCompressWeekend(FALSE);
    // Creating the planner may already have sent messages; the counts in the tests start after it.
    owner.clear();
  }
  ~Navigation() {
    // The window goes before the object, and the readers come back last, so the planner sees the
    // test's clock and locale to its end.
    if (planner->GetSafeHwnd() != nullptr) planner->DestroyWindow();
    delete planner;
    PlannerSetLocaleReader(previousLocale);
    PlannerSetClock(previousClock);
  }

  size_t Count(const wchar_t* name) const { return owner.entriesNamed(name).size(); }

  wintest::TestOwnerWindow owner;
  PlannerClock previousClock;
  PlannerLocaleReader previousLocale;
  CDovoPlannerManagerCtrl* planner = nullptr;
  CDovoPlannerViewMonth* month = nullptr;
};

TEST(PlannerNavigationTest, TheWeekStartsOnTheLocalesFirstDay) {
  {
    // In a block of its own, so that the Sunday locale is taken back before the Monday one is set.
    Navigation sunday(&SundayFirst);
    EXPECT_EQ(CDovoPlannerManagerCtrl::GetFirstDayOfWeek(), 0);
  }
  Navigation monday(&MondayFirst);
  EXPECT_EQ(CDovoPlannerManagerCtrl::GetFirstDayOfWeek(), 1);
  EXPECT_EQ(CDovoPlannerManagerCtrl::GetLocaleFirstDayOfWeek(FALSE), 0);
}

TEST(PlannerNavigationTest, SettingThePresentTypeOrAnUnshowableOneChangesAndSendsNothing) {
  Navigation nav;
  CDovoPlannerView* day = nav.planner->GetCurrentView();
  // The day type is the present one, and the multi type needs a storage of resources. Neither call
  // may change anything or send a message.
  nav.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeDay);
  nav.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeMulti);
  EXPECT_EQ(nav.planner->GetType(), CDovoPlannerManagerCtrl::PlannerTypeDay);
  EXPECT_EQ(nav.planner->GetCurrentView(), day);
  EXPECT_TRUE(nav.owner.log().empty()) << "a storage of one resource shows no resources";

  nav.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek);
  ASSERT_EQ(nav.planner->GetType(), CDovoPlannerManagerCtrl::PlannerTypeWeek);
  const auto changed = nav.owner.entriesNamed(L"DOVO_PLANNER_TYPE_CHANGED");
  ASSERT_EQ(changed.size(), 1u);
  // The message carries the old type in wParam and the new one in lParam.
  EXPECT_EQ(changed[0].wParam, static_cast<WPARAM>(CDovoPlannerManagerCtrl::PlannerTypeDay));
  EXPECT_EQ(changed[0].lParam, static_cast<LPARAM>(CDovoPlannerManagerCtrl::PlannerTypeWeek));
  EXPECT_FALSE(day->IsActive());
  EXPECT_TRUE(nav.planner->GetCurrentView()->IsActive());
}

TEST(PlannerNavigationTest, ADayViewTakesBackAWeeksDateWithTheDefaultSelection) {
  Navigation nav;
  nav.planner->timeScale = TimeScale30;
  // The digits after the point are minutes, so this is 8:45. With rows of 30 minutes the selection
  // starts at the row that holds it, 8:30.
  nav.planner->firstWorkingHour = 8.45;
  nav.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek);
  nav.planner->SetDate(May(8));
  nav.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeDay);
  EXPECT_EQ(nav.planner->GetDateStart(), May(8));
  EXPECT_EQ(nav.planner->GetSelectionStart(), May(8, 8, 30)) << "8:45 on the half-hour rows";
}

TEST(PlannerNavigationTest, ThePresentDateSendsNoDateChange) {
  Navigation nav;
  // Dates are compared by day: 17:30 on the present day is no change, and on another day the time
  // is cut off.
  nav.planner->SetDate(May(6, 17, 30));
  EXPECT_EQ(nav.Count(L"DOVO_PLANNER_DATE_CHANGED"), 0u) << "any time of the present day";
  nav.planner->SetDate(May(9, 17, 30));
  EXPECT_EQ(nav.Count(L"DOVO_PLANNER_DATE_CHANGED"), 1u);
  EXPECT_EQ(nav.planner->GetDate(), May(9));
  EXPECT_EQ(nav.planner->GetDateStart(), May(9));
  EXPECT_EQ(nav.planner->GetDateEnd(), May(9) + kLastSecond);
}

TEST(PlannerNavigationTest, ANewDateCarriesTheTimeSelectionAlong) {
  Navigation nav;
  // Two hours from 14:00; on 10 May the same hours are selected, with the end still one second
  // before 16:00.
  nav.planner->GetCurrentView()->SetSelection(May(6, 14), May(6, 15, 59, 59), FALSE);
  nav.planner->SetDate(May(10));
  EXPECT_EQ(nav.planner->GetSelectionStart(), May(10, 14));
  EXPECT_EQ(nav.planner->GetSelectionEnd(), May(10, 15, 59, 59));

  // A selection that would run past the day falls back to the first
  // working hour.
  nav.planner->GetCurrentView()->SetSelection(May(10, 22), May(10, 23, 59, 59), FALSE);
  // Written straight into the view to get an end at 1:00 of the next day. Such a selection cannot
  // be carried to one day, so the new date selects from 9:00 instead.
  nav.planner->GetCurrentView()->selection[1] = May(11, 1);
  nav.planner->SetDate(May(12));
  EXPECT_EQ(nav.planner->GetSelectionStart(), May(12, 9));
}

TEST(PlannerNavigationTest, ADateInsideSeveralShownDaysOnlyMovesTheCurrentDate) {
  Navigation nav;
  // Three days, 6 to 8 May. A date among them changes the current date and is reported, but the
  // shown range stays.
  nav.planner->SetDateInterval(May(6), May(8, 23, 59, 59));
  ASSERT_EQ(nav.planner->GetViewDuration(), 3);
  nav.owner.clear();
  nav.planner->SetDate(May(8));
  EXPECT_EQ(nav.planner->GetDate(), May(8));
  EXPECT_EQ(nav.planner->GetDateStart(), May(6));
  EXPECT_EQ(nav.planner->GetDateEnd(), May(8) + kLastSecond);
  EXPECT_EQ(nav.Count(L"DOVO_PLANNER_DATE_CHANGED"), 1u);
}

TEST(PlannerNavigationTest, AWeekOfTheMonthViewKeepsItsRangeForADateInIt) {
  Navigation nav;
  // Three weeks from Sunday 5 May, too long for the day or week type, so the month view shows
  // them.
  nav.planner->SetDateInterval(May(5), May(25));
  ASSERT_EQ(nav.planner->GetType(), CDovoPlannerManagerCtrl::PlannerTypeMonth);
  nav.owner.clear();
  nav.planner->SetDate(May(7));
  EXPECT_EQ(nav.planner->GetDate(), May(7));
  EXPECT_EQ(nav.planner->GetDateStart(), May(5)) << "the range stays";
  EXPECT_EQ(nav.planner->GetSelectionStart(), May(7));
  EXPECT_EQ(nav.Count(L"DOVO_PLANNER_DATE_CHANGED"), 1u);
}

// An interval to ask for, and the type and range that must come of it; keepDayLayout is copied to
// the planner's flag before the interval is set.
struct IntervalCase {
  const char* what;
  PlannerLocaleReader locale;
  COleDateTime start;
  COleDateTime end;
  BOOL keepDayLayout;
  int type;
  COleDateTime rangeStart;
  COleDateTime rangeEnd;
};

TEST(PlannerNavigationTest, AnIntervalChoosesTheTypeThatShowsIt) {
  const int day = CDovoPlannerManagerCtrl::PlannerTypeDay;
  const int week = CDovoPlannerManagerCtrl::PlannerTypeWeek;
  const int month = CDovoPlannerManagerCtrl::PlannerTypeMonth;
  // A span of seven days becomes a week only if it starts on the locale's first day and the day
  // layout is not kept. The week view itself runs from Monday, so 5 to 11 May turns into 6 to 12
  // May. From 6 to 13 May is eight days, hence the month type, widened to 6 to 19 May. An end 0.4
  // seconds before 13 May counts as 13 May.
  const IntervalCase cases[] = {
      {"six days from Sunday", &SundayFirst, May(5), May(11), FALSE, week, May(6), May(12) + kLastSecond},
      {"up to the last second", &SundayFirst, May(5), May(11) + kLastSecond, FALSE, week, May(6),
       May(12) + kLastSecond},
      {"six days from Monday", &MondayFirst, May(6), May(12), FALSE, week, May(6), May(12) + kLastSecond},
      {"kept as days", &MondayFirst, May(6), May(12) + kLastSecond, TRUE, day, May(6), May(12) + kLastSecond},
      {"not from the week's first day", &MondayFirst, May(7), May(13), FALSE, day, May(7), May(13) + kLastSecond},
      // The month shows two whole weeks at the least.
      {"a week apart", &MondayFirst, May(6), May(13), FALSE, month, May(6), May(19) + kLastSecond},
      {"half a second short of seven days", &MondayFirst, May(6), May(13) - COleDateTimeSpan(0.4 / 86400.0), FALSE,
       month, May(6), May(19) + kLastSecond},
      {"three days", &MondayFirst, May(6), May(8, 12), FALSE, day, May(6), May(8) + kLastSecond},
  };
  for (const IntervalCase& c : cases) {
    Navigation nav(c.locale);
    nav.planner->keepDayLayoutForWeek = c.keepDayLayout;
    nav.planner->SetDateInterval(c.start, c.end);
    EXPECT_EQ(nav.planner->GetType(), c.type) << c.what;
    EXPECT_EQ(nav.planner->GetDateStart(), c.rangeStart) << c.what;
    EXPECT_EQ(nav.planner->GetDateEnd(), c.rangeEnd) << c.what;
    // One message for each interval, even where the type changes too.
    EXPECT_EQ(nav.Count(L"DOVO_PLANNER_DATE_CHANGED"), 1u) << c.what;
  }
}

TEST(PlannerNavigationTest, AShortIntervalKeepsTheResourcesSideBySide) {
  Navigation nav(&SundayFirst, true);
  nav.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeMulti);
  ASSERT_EQ(nav.planner->GetType(), CDovoPlannerManagerCtrl::PlannerTypeMulti);
  // Three days would suit the day type as well; the view of resources is kept because it can show
  // them.
  nav.planner->SetDateInterval(May(7), May(9));
  EXPECT_EQ(nav.planner->GetType(), CDovoPlannerManagerCtrl::PlannerTypeMulti);
  EXPECT_EQ(nav.planner->GetViewDuration(), 3);

  // The day view takes the multi-resource view's days over, and back.
  nav.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeDay);
  EXPECT_EQ(nav.planner->GetDateStart(), May(7));
  EXPECT_EQ(nav.planner->GetDateEnd(), May(9) + kLastSecond);
}

TEST(PlannerNavigationTest, HoursAreHoursAndMinutes) {
  Navigation nav;
  CDovoPlannerManagerCtrl& planner = *nav.planner;
  // The digits after the point are minutes, not a fraction: 9.30 is half past nine, and 9.5 is
  // read as 9:50.
  planner.firstWorkingHour = 9.30;
  EXPECT_EQ(planner.GetFirstWorkingHour(), 9);
  EXPECT_EQ(planner.GetFirstWorkingMinute(), 30);
  planner.firstWorkingHour = 9.5;
  EXPECT_EQ(planner.GetFirstWorkingMinute(), 50);

  // The last view hour is itself shown, so a view up to 15 ends at 16:00. The selection ends at
  // the earlier of that and the working day's end: 16 here, and 18 once the view runs to 23.
  planner.lastWorkingHour = 18.0;
  planner.lastViewHour = 15.0;
  EXPECT_EQ(planner.GetLastSelectionHour(), 16);
  EXPECT_EQ(planner.GetLastSelectionMinute(), 0);
  planner.lastViewHour = 23.0;
  EXPECT_EQ(planner.GetLastSelectionHour(), 18);

  // At the other end the later one counts: work from 7:00 and a view from 8:15 give 8:15.
  planner.firstWorkingHour = 7.0;
  planner.firstViewHour = 8.15;
  EXPECT_EQ(planner.GetFirstSelectionHour(), 8);
  EXPECT_EQ(planner.GetFirstSelectionMinute(), 15);
}

TEST(PlannerNavigationTest, AResourceWithItsOwnWorkingDayGivesItsHours) {
  Navigation nav(&SundayFirst, true);
  CDovoPlannerManagerCtrl& planner = *nav.planner;
  ASSERT_EQ(planner.GetCurrentResourceID(), 1u);
  EXPECT_EQ(planner.GetFirstWorkingHour(), 9) << "resource 1 has no hours of its own";

  ASSERT_TRUE(planner.SetCurrentResourceID(2));
  EXPECT_EQ(planner.GetCurrentResourceID(), 2u);
  EXPECT_EQ(planner.GetFirstWorkingHour(), 7);
  EXPECT_EQ(planner.GetFirstWorkingMinute(), 15);
  EXPECT_EQ(planner.GetLastWorkingHour(), 12);
  // TRUE asks for the hours set on the planner and passes over the current resource.
  EXPECT_EQ(planner.GetFirstWorkingHour(TRUE), 9) << "the planner's own hours";
  EXPECT_EQ(planner.GetLastWorkingHour(TRUE), 18);
}

TEST(PlannerNavigationTest, OnlyAKnownResourceOfAStorageOfResourcesBecomesCurrent) {
  {
    Navigation single;
    // A storage without resources has no current one: the call is refused and the ID stays 0.
    EXPECT_FALSE(single.planner->SetCurrentResourceID(1));
    EXPECT_EQ(single.planner->GetCurrentResourceID(), 0u);
  }
  Navigation nav(&SundayFirst, true);
  // Neither 0 nor an unknown ID is accepted, and the refusal leaves resource 1 current.
  EXPECT_FALSE(nav.planner->SetCurrentResourceID(0));
  EXPECT_FALSE(nav.planner->SetCurrentResourceID(9));
  EXPECT_EQ(nav.planner->GetCurrentResourceID(), 1u);

  // A resource's appointments show once it is current.
  auto* multi = static_cast<CDovoAppointmentMultiStorage*>(nav.planner->GetStorage());
  // Put straight into the storage of resource 2, while the planner shows resource 1. It becomes
  // visible when the resource is switched.
  multi->GetResourceStorage(2)->AddAppointment(PlannerWindow::Make(May(6, 10), May(6, 11)));
  EXPECT_EQ(nav.planner->visibleAppointments.GetSize(), 0);
  ASSERT_TRUE(nav.planner->SetCurrentResourceID(2));
  EXPECT_EQ(nav.planner->visibleAppointments.GetSize(), 1);

  // The view of all resources side by side queries them all.
  nav.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeMulti);
  EXPECT_EQ(nav.planner->GetCurrentResourceID(), 2u) << "the view keeps the resource";
  // In the storage, 0 stands for all resources. The planner remembers 2 on its own, so the two
  // values differ while this view is shown.
  EXPECT_EQ(multi->GetCurrentResourceID(), 0u);
}

// A calendar of several selectable days showing May 2024, linked to the
// planner.
struct CalendarLink : Navigation {
  explicit CalendarLink(PlannerLocaleReader locale = &SundayFirst) : Navigation(locale) {
    calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), CWnd::FromHandle(owner.handle()), 2);
    calendar.EnableMultiSelect(TRUE);
    calendar.ShowPickedMonth(2024, 5);
    // Set last, so creating and preparing the calendar does not yet involve the planner.
    planner->calendar = &calendar;
  }
  ~CalendarLink() {
    // Runs before the base destructor destroys the planner, which therefore never holds a pointer
    // to a calendar that is gone.
    planner->calendar = nullptr;
    calendar.DestroyWindow();
  }
  // Gives days of the month without the month, so a 29 in front of May dates is 29 April.
  std::vector<int> SelectedDays() const {
    std::vector<int> days;
    CList<DATE, DATE&> dates;
    calendar.GetSelectedDates(dates);
    for (POSITION pos = dates.GetHeadPosition(); pos != nullptr;)
      days.push_back(COleDateTime(dates.GetNext(pos)).GetDay());
    return days;
  }

  CDovoCalendar calendar;
};

TEST(PlannerNavigationTest, TheCalendarSelectsTheDaysThePlannerShows) {
  CalendarLink link;
  link.planner->SetDate(May(9));
  EXPECT_EQ(link.SelectedDays(), std::vector<int>({9}));
  link.planner->SetDateInterval(May(14), May(16));
  EXPECT_EQ(link.SelectedDays(), std::vector<int>({14, 15, 16}));
  link.planner->SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek);
  // 22 May is a Wednesday. The selection runs from Monday 20 to Sunday 26 May although the
  // locale's week starts on Sunday, because it follows the week view.
  link.planner->SetDate(May(22));
  EXPECT_EQ(link.SelectedDays(), std::vector<int>({20, 21, 22, 23, 24, 25, 26})) << "the week from Monday";
}

TEST(PlannerNavigationTest, AMonthFoldingItsWeekendStartsTheCalendarOnMonday) {
  CalendarLink link;
  link.planner->SetDateInterval(May(6), May(19));
  ASSERT_EQ(link.planner->GetType(), CDovoPlannerManagerCtrl::PlannerTypeMonth);
  ASSERT_EQ(link.planner->GetViewDuration(), 14);
  EXPECT_EQ(link.SelectedDays().front(), 5) << "from the week's Sunday";
  // With the weekend folded a row starts on Monday. The range began on Sunday 5 May, so the
  // selection moves back to Monday 29 April and keeps its 14 days.
  link.month->SetCompressWeekend(TRUE);
  link.planner->UpdateCalendarSelection();
  EXPECT_EQ(link.SelectedDays().front(), 29) << "from the Monday before";
  EXPECT_EQ(link.SelectedDays().size(), 14u);
}

TEST(PlannerNavigationTest, TheCalendarIsMarkedAgainOnlyWhenItShowsOtherMonths) {
  CalendarLink link;
  // Marks the calendar once while the storage is still empty, so the appointments added next are
  // not among the marks.
  link.planner->SetDate(May(9));
  ASSERT_TRUE(link.planner->AddAppointment(PlannerWindow::Make(May(20, 9), May(20, 10)), FALSE, FALSE));
  ASSERT_TRUE(link.planner->AddAppointment(
      PlannerWindow::Make(COleDateTime(2024, 6, 20, 9, 0, 0), COleDateTime(2024, 6, 20, 10, 0, 0)), FALSE, FALSE));
  link.planner->SetDate(May(10));
  EXPECT_FALSE(link.calendar.IsDateMarked(2024, 5, 20)) << "the same months: the marks stand";
  // Turning the calendar's page alone marks nothing; the marks come with the next date set on the
  // planner, which finds other months shown.
  link.calendar.ShowPickedMonth(2024, 6);
  EXPECT_FALSE(link.calendar.IsDateMarked(2024, 6, 20));
  link.planner->SetDate(COleDateTime(2024, 6, 19, 0, 0, 0));
  EXPECT_TRUE(link.calendar.IsDateMarked(2024, 6, 20));
}

}  // namespace
