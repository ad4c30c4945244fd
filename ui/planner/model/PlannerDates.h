#pragma once
#include <afxdisp.h>

// How finely the day views divide an hour.
enum PlannerTimeScale {
  TimeScale60 = 0,
  TimeScale30 = 1,
  TimeScale20 = 2,
  TimeScale15 = 3,
  TimeScale10 = 4,
  TimeScale6 = 5,
  TimeScale5 = 6,
  TimeScale4 = 7,
  TimeScale3 = 8,
  TimeScale2 = 9,
  TimeScale1 = 10,
};

// Minutes per row; 60 for a code outside the scale.
int GetTimeScaleMinutes(int code);
// The day that starts the week holding date, at date's time of day;
// firstDay counts as COleDateTime does, 1 Sunday to 7 Saturday.
COleDateTime GetFirstDayOfWeekDate(const COleDateTime& date, int firstDay);
// Nearest integer, halves going up: 2.5 gives 3 and -2.5 gives -2.
int RoundToInt(double x);
BOOL IsSameDay(const COleDateTime& a, const COleDateTime& b);
