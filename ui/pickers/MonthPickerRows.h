#pragma once
#include "ui/pickers/CalendarMonths.h"

// The seven months a month picker lists, a calendar's allowed months
// bounding its scrolling. Row 3 starts on the month whose caption was
// pressed; `position` is that month's index in the calendar's grid.
class MonthPickerRows {
 public:
  static const int kRows = 7;

  MonthPickerRows(const CalendarMonths& months, int position);

  CalendarDay GetRowMonth(int row) const;
  // Before the calendar's first allowed month or after its last.
  bool IsBeforeMinimum(int row) const;
  bool IsAfterMaximum(int row) const;
  // One month up or down; with `limit` the list keeps to the allowed months.
  void Previous(bool limit);
  void Next(bool limit);
  // The month the calendar shows first when the row is chosen.
  CalendarDay GetChosenFirstMonth(int row) const;
  // The scroll timer's next interval with the pointer `distance` pixels
  // beyond the list: faster the farther, never below 50 ms.
  static int ScrollInterval(int baseInterval, int rowHeight, int distance);

 private:
  static long Index(const CalendarDay& month) { return static_cast<long>(month.year) * 12 + month.month - 1; }
  CalendarDay Month(long index) const;

  const CalendarMonths& m_months;
  int m_position;
  long m_top;
};
