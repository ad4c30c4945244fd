#pragma once
#include <afxdisp.h>

// Where the calendars and their buttons read the current date and time.
using DovoCalendarClock = COleDateTime (*)();

COleDateTime DovoCalendarNow();
// Sets the clock (null for the system's) and returns the one it replaces.
DovoCalendarClock DovoSetCalendarClock(DovoCalendarClock clock);
