#pragma once
#include <afxdisp.h>

#include "ui/pickers/CalendarClock.h"

// The calendars' clock stands still at the given moment while this lives.
class FixedCalendarClock {
 public:
  explicit FixedCalendarClock(const COleDateTime& now) : m_previous(DovoSetCalendarClock(&Now)) { s_now = now; }
  ~FixedCalendarClock() { DovoSetCalendarClock(m_previous); }
  FixedCalendarClock(const FixedCalendarClock&) = delete;
  FixedCalendarClock& operator=(const FixedCalendarClock&) = delete;

 private:
  static COleDateTime Now() { return s_now; }
  static inline COleDateTime s_now;
  const DovoCalendarClock m_previous;
};
