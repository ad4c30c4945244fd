/*
 * Keeps the selected days as a sorted set of day numbers and works out how far they must move when
 * other months are shown. The changing methods return true only when the set of days changed, and
 * the allowed range comes from m_months. FollowShownMonths only returns a distance in days, in the
 * form Shift takes; it moves nothing itself.
 */
#include "ui/pickers/CalendarSelection.h"

#include <algorithm>
#include <iterator>

bool CalendarSelection::EnableMultiSelect(bool multiSelect, bool weekSnapping) {
  m_multiSelect = multiSelect;
  m_weekSnapping = weekSnapping;
  if (multiSelect || m_days.size() <= 1) return false;
  m_days.clear();
  return true;
}

bool CalendarSelection::Select(long day, bool add) {
  if (!m_months.IsAllowed(day)) return false;
  if (!m_multiSelect) add = false;
  // With 10, 11 and 12 selected, adding 11 changes nothing, but selecting it without add leaves 11
  // alone and returns true.
  if (m_days.count(day) != 0 && (add || m_days.size() == 1)) return false;
  if (!add) m_days.clear();
  m_days.insert(day);
  return true;
}

bool CalendarSelection::Unselect(long day) { return m_days.erase(day) != 0; }

bool CalendarSelection::Clear() {
  if (m_days.empty()) return false;
  m_days.clear();
  return true;
}

bool CalendarSelection::SetDays(const std::vector<long>& days) {
  if (!m_multiSelect) return false;
  std::set<long> allowed;
  std::copy_if(days.begin(), days.end(), std::inserter(allowed, allowed.end()),
               [this](long day) { return m_months.IsAllowed(day); });
  if (allowed == m_days) return false;
  m_days.swap(allowed);
  return true;
}

bool CalendarSelection::Shift(long days) {
  if (m_days.empty() || days == 0) return false;
  // Days that would leave the allowed range are dropped, so the selection can shrink or end up
  // empty.
  std::set<long> moved;
  for (long day : m_days) {
    if (m_months.IsAllowed(day + days)) moved.insert(day + days);
  }
  m_days.swap(moved);
  return true;
}

long CalendarSelection::FollowShownMonths() const {
  if (m_days.empty()) return 0;
  const long first = GetFirst();
  const long last = GetLast();
  const long span = last - first;
  const int firstDayOfWeek = m_months.GetFirstDayOfWeek();
  // Weeks move as weeks only if the selection starts on a week's first day and spans seven days or
  // more, or exactly five, such as Monday to Friday. Only its ends are looked at, not gaps between
  // them.
  const bool weeks = m_multiSelect && m_weekSnapping && CalendarDays::WeekStart(first, firstDayOfWeek) == first &&
                     (span >= 6 || span == 4);
  return weeks ? FollowWeeks(first, last) : FollowDay(first);
}

long CalendarSelection::FollowDay(long day) const {
  const CalendarDay date = CalendarDays::FromDayNumber(day);
  long moved = day;
  // Each step counts from the original date, so a short month does not shorten later ones. From 31
  // January 2024 to a shown April it tries 29 February, 31 March and 30 April, and returns 90.
  for (int step = 1; moved < m_months.GetFirstShownDay(); ++step) {
    const CalendarDay month = CalendarDays::AddMonths(date.year, date.month, step);
    moved = CalendarDays::DayNumber(month.year, month.month,
                                    std::min(date.day, CalendarDays::DaysInMonth(month.month, month.year)));
  }
  for (int step = -1; moved > m_months.GetLastShownDay(); --step) {
    const CalendarDay month = CalendarDays::AddMonths(date.year, date.month, step);
    moved = CalendarDays::DayNumber(month.year, month.month,
                                    std::min(date.day, CalendarDays::DaysInMonth(month.month, month.year)));
  }
  return moved - day;
}

long CalendarSelection::FollowWeeks(long first, long last) const {
  const int firstDayOfWeek = m_months.GetFirstDayOfWeek();
  const long span = last - first;
  const bool singleWeek = span == 6 || span == 4;
  const CalendarDay date = CalendarDays::FromDayNumber(first);
  // A single week keeps its row: it is measured from its own month's grid.
  const long from =
      singleWeek ? CalendarDays::WeekStart(CalendarDays::DayNumber(date.year, date.month, 1), firstDayOfWeek) : first;
  if (first < m_months.GetFirstShownDay()) {
    return CalendarDays::WeekStart(m_months.GetFirstShownDay(), firstDayOfWeek) - from;
  }
  if (last > m_months.GetLastShownDay()) {
    const CalendarDay lastMonth = CalendarDays::FromDayNumber(m_months.GetLastShownDay());
    // A single week that starts in the last shown month and runs past its end gives 0 here and
    // stays put.
    return CalendarDays::WeekStart(CalendarDays::DayNumber(lastMonth.year, lastMonth.month, 1), firstDayOfWeek) - from;
  }
  return 0;
}
