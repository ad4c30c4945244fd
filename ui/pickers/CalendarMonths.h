#pragma once
#include "ui/pickers/CalendarDays.h"

// The months a calendar shows and the days it lets the user pick: which day
// each of a month's 42 cells holds, whether the cell is shown, and how the
// months step within the allowed days. Days are CalendarDays day numbers.
class CalendarMonths {
 public:
  struct Cell {
    long day;
    // -1 a day of the month before, 1 of the month after, 0 the month's own.
    int adjacent;
    // Cells outside the allowed days, and adjacent days anywhere but the
    // first and last shown month, stay blank.
    bool shown;
  };

  CalendarMonths();

  void SetFirstDayOfWeek(int day) { m_firstDayOfWeek = ((day % 7) + 7) % 7; }
  int GetFirstDayOfWeek() const { return m_firstDayOfWeek; }
  void SetMonthCount(int count) { m_monthCount = count < 1 ? 1 : count; }
  int GetMonthCount() const { return m_monthCount; }
  // The allowed days, both included.
  void SetRange(long firstDay, long lastDay);
  long GetFirstAllowedDay() const { return m_firstAllowed; }
  long GetLastAllowedDay() const { return m_lastAllowed; }
  bool IsAllowed(long day) const { return day >= m_firstAllowed && day <= m_lastAllowed; }

  void ShowMonth(int year, int month);
  int GetFirstShownYear() const { return m_year; }
  int GetFirstShownMonth() const { return m_month; }
  long GetFirstShownDay() const;
  long GetLastShownDay() const;
  bool IsShown(long day) const { return day >= GetFirstShownDay() && day <= GetLastShownDay(); }

  // Index of the shown month, or -1.
  int FindMonth(int year, int month) const;
  long GetMonthStart(int index) const;
  // Cell 0 to 41 of the month at the index, row by row.
  Cell GetCell(int index, int cell) const;
  // The cell of a shown month that holds the day, or -1.
  int FindCell(int index, long day) const;
  int GetWeekNumber(int index, int row) const;

  // One month back or on, never past the allowed days.
  void ShowPreviousMonth();
  void ShowNextMonth();

 private:
  int m_firstDayOfWeek = 0;
  int m_monthCount = 1;
  int m_year;
  int m_month;
  long m_firstAllowed;
  long m_lastAllowed;
};
