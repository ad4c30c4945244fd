#pragma once
#include <afxdisp.h>

// Where the planner's model reads the current date and time.
using PlannerClock = COleDateTime (*)();

COleDateTime PlannerNow();
// Sets the clock (null for the system's) and returns the one it replaces.
PlannerClock PlannerSetClock(PlannerClock clock);
