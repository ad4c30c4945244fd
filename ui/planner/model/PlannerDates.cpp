/*
 * Date and rounding helpers that keep no state.
 */
#include "ui/planner/model/PlannerDates.h"

namespace {

const int kMinutesPerRow[] = {60, 30, 20, 15, 10, 6, 5, 4, 3, 2, 1};

}  // namespace

int GetTimeScaleMinutes(int code) {
  if (code < TimeScale60 || code > TimeScale1) return 60;
  return kMinutesPerRow[code];
}

COleDateTime GetFirstDayOfWeekDate(const COleDateTime& date, int firstDay) {
  // The second modulo keeps the result within 0 to 6: a Sunday (1) in a week starting on Monday
  // (2) goes back 6 days.
  const int daysBack = ((date.GetDayOfWeek() - firstDay) % 7 + 7) % 7;
  return date - COleDateTimeSpan(daysBack, 0, 0, 0);
}

// The cast truncates towards zero, so the remainder is tested: -2.5 gives -3 below, a remainder of
// 0.5, and so -2.
int RoundToInt(double x) {
  const int below = static_cast<int>(x - 0.5);
  if (x - below >= 0.5) return static_cast<int>(x + 0.5);
  return below;
}

BOOL IsSameDay(const COleDateTime& a, const COleDateTime& b) {
  return a.GetYear() == b.GetYear() && a.GetDayOfYear() == b.GetDayOfYear();
}
