/*
 * Reads the current time through a replaceable function pointer, falling back to the system clock
 * while it is null.
 */
#include "ui/pickers/CalendarClock.h"

namespace {

DovoCalendarClock g_clock = nullptr;

}  // namespace

COleDateTime DovoCalendarNow() { return g_clock != nullptr ? g_clock() : COleDateTime::GetCurrentTime(); }

DovoCalendarClock DovoSetCalendarClock(DovoCalendarClock clock) {
  const DovoCalendarClock previous = g_clock;
  g_clock = clock;
  return previous;
}
