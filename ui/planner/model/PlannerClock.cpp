/*
 * Reads the current time through one shared function pointer, and from the system while it is
 * null.
 */
#include "ui/planner/model/PlannerClock.h"

namespace {

PlannerClock s_clock = nullptr;

}  // namespace

COleDateTime PlannerNow() { return s_clock ? s_clock() : COleDateTime::GetCurrentTime(); }

PlannerClock PlannerSetClock(PlannerClock clock) {
  const PlannerClock previous = s_clock;
  s_clock = clock;
  return previous;
}
