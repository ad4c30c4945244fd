#pragma once
#include <set>
#include <vector>

#include "ui/pickers/CalendarMonths.h"

// The days a calendar has selected, as CalendarDays day numbers, kept inside
// the allowed days of its months. Each change says whether the selection
// changed, so that the calendar redraws and notifies only then.
class CalendarSelection {
 public:
  explicit CalendarSelection(const CalendarMonths& months) : m_months(months) {}

  // Turning multi-select off with several days selected clears them;
  // returns whether it did.
  bool EnableMultiSelect(bool multiSelect, bool weekSnapping);
  bool IsMultiSelect() const { return m_multiSelect; }
  bool IsWeekSnapping() const { return m_weekSnapping; }

  // A day outside the allowed ones, or one already selected, changes nothing.
  bool Select(long day, bool add);
  bool Unselect(long day);
  bool Clear();
  // Only with multi-select; days outside the allowed ones are left out.
  bool SetDays(const std::vector<long>& days);
  // Moves every day; those that leave the allowed days are dropped.
  bool Shift(long days);

  bool IsSelected(long day) const { return m_days.count(day) != 0; }
  bool IsEmpty() const { return m_days.empty(); }
  std::size_t GetCount() const { return m_days.size(); }
  // The earliest selected day, or 0 with none.
  long GetFirst() const { return m_days.empty() ? 0 : *m_days.begin(); }
  long GetLast() const { return m_days.empty() ? 0 : *m_days.rbegin(); }
  const std::set<long>& GetDays() const { return m_days; }

  // The shift that keeps the selection in view after the first shown month
  // changed: a single day keeps its day number (cut to the month's length),
  // a whole week its row, and longer weeks start at the first week in view.
  long FollowShownMonths() const;

 private:
  long FollowDay(long day) const;
  long FollowWeeks(long first, long last) const;

  const CalendarMonths& m_months;
  std::set<long> m_days;
  bool m_multiSelect = false;
  bool m_weekSnapping = false;
};
