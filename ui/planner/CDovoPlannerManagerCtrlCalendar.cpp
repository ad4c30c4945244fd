/*
 * Keeps a calendar in step with the planner: it marks the days that carry appointments and selects
 * the days the current view covers. UpdateCalendar sets the selection first, then has the marks
 * rebuilt only when the shown range differs from the one kept in calendarFirstDate and
 * calendarLastDate. Code that changes appointments has to call UpdateCalendarMarks itself, as an
 * unchanged range would skip it. A null argument stands for the control's own calendar.
 */
#include <algorithm>

#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"

namespace {

constexpr int kSunday = 1;
constexpr int kMonday = 2;

COleDateTime DateOfDayNumber(long number) {
  const CalendarDay day = CalendarDays::FromDayNumber(number);
  return COleDateTime(day.year, day.month, day.day, 0, 0, 0);
}

COleDateTime DayOf(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// The days after the first that a timed appointment covers; a finish at
// midnight ends the day before.
void AddFurtherDays(const CDovoAppointment& app, CArray<DATE, DATE&>& days) {
  COleDateTime last = DayOf(app.GetFinish());
  // A finish of 3 May 00:00 gives 2 May as the last day, while 3 May 00:01 keeps 3 May.
  if (app.GetFinish() == last) last -= COleDateTimeSpan(1, 0, 0, 0);
  for (COleDateTime day = DayOf(app.GetStart()); day <= last; day += COleDateTimeSpan(1, 0, 0, 0)) {
    DATE value = day;
    days.Add(value);
  }
}

}  // namespace

void CDovoPlannerManagerCtrl::UpdateCalendarMarks(CDovoCalendar* pCalendar) {
  CDovoCalendar* target = pCalendar != nullptr ? pCalendar : calendar;
  if (target == nullptr || target->GetSafeHwnd() == nullptr) return;
  CArray<CDovoAppointment*, CDovoAppointment*> found;
  QueryAppointments(found, DateOfDayNumber(target->GetMonths().GetFirstShownDay()),
                    DateOfDayNumber(target->GetMonths().GetLastShownDay()));
  CArray<DATE, DATE&> days;
  for (INT_PTR i = 0; i < found.GetSize(); ++i) {
    DATE value = found[i]->IsAllDay() ? 0.0 : static_cast<DATE>(found[i]->GetStart());
    days.Add(value);
  }
  for (INT_PTR i = 0; i < found.GetSize(); ++i) {
    const CDovoAppointment& app = *found[i];
    if (!app.IsAllDay() && !IsSameDay(app.GetStart(), app.GetFinish())) AddFurtherDays(app, days);
  }
  // Recurrence clones from the query belong to this method, the other appointments do not. The
  // clones can go only now, as both loops above still read them.
  for (INT_PTR i = 0; i < found.GetSize(); ++i) {
    if (found[i]->IsRecurrenceClone()) delete found[i];
  }
  target->SetMarkedDates(days, TRUE);
}

void CDovoPlannerManagerCtrl::UpdateCalendar(CDovoCalendar* pCalendar) {
  CDovoCalendar* target = pCalendar != nullptr ? pCalendar : calendar;
  if (target == nullptr || target->GetSafeHwnd() == nullptr) return;
  // The shown range is read after the selection is set, so a shift caused by selecting is noticed
  // below.
  UpdateCalendarSelection(target);
  const COleDateTime first = DateOfDayNumber(target->GetMonths().GetFirstShownDay());
  const COleDateTime last = DateOfDayNumber(target->GetMonths().GetLastShownDay());
  if (first == calendarFirstDate && last == calendarLastDate) return;
  calendarFirstDate = first;
  calendarLastDate = last;
  UpdateCalendarMarks(target);
}

void CDovoPlannerManagerCtrl::UpdateCalendarSelection(CDovoCalendar* pCalendar) {
  CDovoCalendar* target = pCalendar != nullptr ? pCalendar : calendar;
  if (target == nullptr || target->GetSafeHwnd() == nullptr || currentView == nullptr) return;

  COleDateTime start = DayOf(currentView->GetDateStart());
  const int days = GetViewDuration();
  if (type == PlannerTypeWeek || type == PlannerTypeMonth) {
    // Shifts the setting to the numbering of the constants above, where Sunday is 1 and Monday 2.
    int firstDay = GetFirstDayOfWeek() + 1;
    // The week view always begins on Monday; the month view does when it
    // folds the weekend into one cell.
    if (firstDay == kSunday && (type == PlannerTypeWeek || IsCompressWeekend())) firstDay = kMonday;
    start = GetFirstDayOfWeekDate(start, firstDay);
  }
  // Both ends count: 7 days from Monday 6 May end on Sunday 12 May.
  const COleDateTime last = start + COleDateTimeSpan(days - 1, 0, 0, 0);

  CList<DATE, DATE&> selected;
  target->GetSelectedDates(selected);
  // The list is searched for its ends, so its order does not matter. When both ends already match
  // the view, the calendar is left untouched.
  if (!selected.IsEmpty()) {
    DATE earliest = selected.GetHead();
    DATE latest = earliest;
    for (POSITION pos = selected.GetHeadPosition(); pos != nullptr;) {
      const DATE value = selected.GetNext(pos);
      earliest = std::min(earliest, value);
      latest = std::max(latest, value);
    }
    if (DayOf(COleDateTime(earliest)) == start && DayOf(COleDateTime(latest)) == last) return;
  }
  CList<DATE, DATE&> range;
  for (int i = 0; i < days; ++i) {
    DATE value = start + COleDateTimeSpan(i, 0, 0, 0);
    range.AddTail(value);
  }
  target->SetSelectedDates(range, FALSE, TRUE);
}
