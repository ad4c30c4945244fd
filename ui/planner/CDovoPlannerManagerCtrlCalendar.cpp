#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"

namespace {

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
  for (INT_PTR i = 0; i < found.GetSize(); ++i) {
    if (found[i]->IsRecurrenceClone()) delete found[i];
  }
  target->SetMarkedDates(days, TRUE);
}
