/*
 * Holds one first weekday for the whole process, read from the locale and stored one-based; it is
 * Sunday until ReadFirstDayOfWeek runs.
 */
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/PlannerLocale.h"

namespace {

// 1 Sunday to 7 Saturday, as COleDateTime counts weekdays.
int& FirstDayOfWeek() {
  static int first = 1;
  return first;
}

}  // namespace

int CDovoPlannerManagerCtrl::GetLocaleFirstDayOfWeek(BOOL bSundayBased) {
  const CString value = PlannerLocaleValue(LOCALE_IFIRSTDAYOFWEEK);
  int day = !value.IsEmpty() && value[0] >= L'0' && value[0] <= L'6' ? value[0] - L'0' : 0;
  // The locale counts from Monday, so its 0 becomes 1 and Sunday's 6 becomes 0.
  if (bSundayBased) day = (day + 8) % 7;
  return day;
}

void CDovoPlannerManagerCtrl::ReadFirstDayOfWeek() { FirstDayOfWeek() = GetLocaleFirstDayOfWeek(TRUE) + 1; }

int CDovoPlannerManagerCtrl::GetFirstDayOfWeek() { return FirstDayOfWeek() - 1; }
