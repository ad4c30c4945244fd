/*
 * Keeps a scrolling list of seven months as a single month index, m_top, to which each row number
 * is added. The constructor puts the first shown month plus the position on row 3, and scrolling
 * moves m_top by one.
 */
#include "ui/pickers/MonthPickerRows.h"

#include <algorithm>

namespace {

const int kMiddleRow = 3;
const int kFastestInterval = 50;

}  // namespace

MonthPickerRows::MonthPickerRows(const CalendarMonths& months, int position)
    : m_months(months),
      m_position(position),
      m_top(Index({months.GetFirstShownYear(), months.GetFirstShownMonth(), 1}) + position - kMiddleRow) {}

CalendarDay MonthPickerRows::Month(long index) const { return CalendarDays::AddMonths(0, 1, static_cast<int>(index)); }

CalendarDay MonthPickerRows::GetRowMonth(int row) const { return Month(m_top + row); }

bool MonthPickerRows::IsBeforeMinimum(int row) const {
  return m_top + row < Index(CalendarDays::FromDayNumber(m_months.GetFirstAllowedDay()));
}

bool MonthPickerRows::IsAfterMaximum(int row) const {
  return m_top + row > Index(CalendarDays::FromDayNumber(m_months.GetLastAllowedDay()));
}

void MonthPickerRows::Previous(bool limit) {
  --m_top;
  if (limit) m_top = std::max(m_top, Index(CalendarDays::FromDayNumber(m_months.GetFirstAllowedDay())));
}

void MonthPickerRows::Next(bool limit) {
  ++m_top;
  // The last row stops at the last allowed month.
  if (limit) m_top = std::min(m_top, Index(CalendarDays::FromDayNumber(m_months.GetLastAllowedDay())) - 6);
}

// Takes off the position the constructor added: row 3 of an unscrolled list gives back the month
// that was shown first.
CalendarDay MonthPickerRows::GetChosenFirstMonth(int row) const { return Month(m_top + row - m_position); }

int MonthPickerRows::ScrollInterval(int baseInterval, int rowHeight, int distance) {
  if (distance <= 0) return baseInterval;
  // A greater distance shortens the interval: a base of 300 with rows of 20 gives 100 at distance
  // 60, while at 200 the result of 30 is raised to 50.
  return std::max(kFastestInterval, baseInterval * rowHeight / distance);
}
