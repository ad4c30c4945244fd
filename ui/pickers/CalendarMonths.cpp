/*
 * Maps shown months and their 42 cells to day numbers and back. The state is the first shown
 * month, the month count, the first day of the week and the allowed range; everything else is
 * computed on demand through CalendarDays. Stepping moves the first shown month and holds it
 * within the months of the allowed range.
 */
#include "ui/pickers/CalendarMonths.h"

namespace {

const int kCells = 42;

}  // namespace

CalendarMonths::CalendarMonths()
    : m_year(2000),
      m_month(1),
      m_firstAllowed(CalendarDays::DayNumber(100, 1, 1)),
      m_lastAllowed(CalendarDays::DayNumber(9998, 12, 31)) {}

void CalendarMonths::SetRange(long firstDay, long lastDay) {
  m_firstAllowed = firstDay;
  m_lastAllowed = lastDay;
}

void CalendarMonths::ShowMonth(int year, int month) {
  // Adding no months normalises the pair: month 13 of 2023 becomes January 2024.
  const CalendarDay shown = CalendarDays::AddMonths(year, month, 0);
  m_year = shown.year;
  m_month = shown.month;
}

long CalendarMonths::GetFirstShownDay() const { return CalendarDays::DayNumber(m_year, m_month, 1); }

long CalendarMonths::GetLastShownDay() const {
  // This is the month after the last shown one; the day before its first is the last shown day.
  const CalendarDay last = CalendarDays::AddMonths(m_year, m_month, m_monthCount);
  return CalendarDays::DayNumber(last.year, last.month, 1) - 1;
}

int CalendarMonths::FindMonth(int year, int month) const {
  // With November 2023 shown first, January 2024 gives 24289 - 24287 = 2.
  const long index = (static_cast<long>(year) * 12 + month) - (static_cast<long>(m_year) * 12 + m_month);
  return index >= 0 && index < m_monthCount ? static_cast<int>(index) : -1;
}

long CalendarMonths::GetMonthStart(int index) const {
  const CalendarDay month = CalendarDays::AddMonths(m_year, m_month, index);
  return CalendarDays::DayNumber(month.year, month.month, 1);
}

CalendarMonths::Cell CalendarMonths::GetCell(int index, int cell) const {
  const long start = GetMonthStart(index);
  const CalendarDay month = CalendarDays::FromDayNumber(start);
  // February 2024 began on a Thursday, so with weeks from Sunday cell 0 is 28 January, cells 4 to
  // 32 are February's own and cell 33 is 1 March.
  const long day = CalendarDays::WeekStart(start, m_firstDayOfWeek) + cell;
  const int adjacent = day < start ? -1 : day >= start + CalendarDays::DaysInMonth(month.month, month.year) ? 1 : 0;
  const bool adjacentShown =
      adjacent == 0 || (adjacent < 0 && index == 0) || (adjacent > 0 && index == m_monthCount - 1);
  return {day, adjacent, cell >= 0 && cell < kCells && adjacentShown && IsAllowed(day)};
}

int CalendarMonths::FindCell(int index, long day) const {
  if (index < 0 || index >= m_monthCount) return -1;
  // Adjacent days count too, even in cells that GetCell leaves blank.
  const long cell = day - CalendarDays::WeekStart(GetMonthStart(index), m_firstDayOfWeek);
  return cell >= 0 && cell < kCells ? static_cast<int>(cell) : -1;
}

int CalendarMonths::GetWeekNumber(int index, int row) const {
  // All days of a row share one week number, so its first cell will do.
  return CalendarDays::WeekNumber(GetCell(index, row * 7).day, m_firstDayOfWeek);
}

void CalendarMonths::ShowPreviousMonth() {
  const CalendarDay first = CalendarDays::FromDayNumber(m_firstAllowed);
  const CalendarDay previous = CalendarDays::AddMonths(m_year, m_month, -1);
  if (previous.year * 12 + previous.month < first.year * 12 + first.month)
    ShowMonth(first.year, first.month);
  else
    ShowMonth(previous.year, previous.month);
}

void CalendarMonths::ShowNextMonth() {
  const CalendarDay last = CalendarDays::FromDayNumber(m_lastAllowed);
  const CalendarDay next = CalendarDays::AddMonths(m_year, m_month, 1);
  // The limit applies to the first shown month. Any months shown after the last allowed one have
  // only blank cells.
  if (next.year * 12 + next.month > last.year * 12 + last.month)
    ShowMonth(last.year, last.month);
  else
    ShowMonth(next.year, next.month);
}
