#pragma once
#include <afxwin.h>

// What the calendar's layout is measured from: its fonts, margins and the
// Today button.
struct CalendarMetrics {
  // The widest and the tallest of the digits 0 to 9 in the calendar's font.
  CSize digit;
  // The width of "99" in the small font of the week numbers.
  int weekNumberWidth = 0;
  int horizontalMargin = 5;
  int verticalMargin = 2;
  int horizontalInset = 2;
  int verticalInset = 2;
  // One month stretched over the client area, as in a calendar bar.
  BOOL fillMode = FALSE;
  BOOL todayButtonShown = FALSE;
  // The extent of the Today button's text.
  CSize todayText;
};

// Where the months, their captions, week rows and arrows and the Today
// button lie in a client rectangle. As many whole months as fit are laid
// out in rows, centred across and starting at the top; there is always one.
class CalendarLayout {
 public:
  void Compute(const CRect& client, const CalendarMetrics& metrics);

  int GetMonthCount() const { return m_columns * m_rows; }
  int GetColumns() const { return m_columns; }
  int GetCellWidth() const { return m_cellWidth; }
  int GetRowHeight() const { return m_rowHeight; }
  CSize GetMonthSize() const { return CSize(m_monthWidth, m_monthHeight); }
  int GetWeekNumberWidth() const { return m_weekNumberWidth; }
  // The client area less the Today button's strip.
  const CRect& GetDaysArea() const { return m_daysArea; }
  // Shown only while a whole month fits above it.
  BOOL IsTodayButtonVisible() const { return m_todayVisible; }
  // The button's window rectangle, placed as SetWindowPos is given it.
  const CRect& GetTodayButtonRect() const { return m_todayButton; }

  // Empty outside 0 to month count - 1.
  CRect GetMonthRect(int index) const;
  // The day cell at (column, row) of the month's 7 x 6 grid.
  CRect GetCellRect(int index, int column, int row) const;
  // The week row; only its number column when `numberOnly`.
  CRect GetWeekRowRect(int index, int row, BOOL numberOnly) const;
  // The caption without the arrow areas at its ends.
  CRect GetCaptionTitleRect(int index) const;
  CRect GetPreviousButtonRect() const;
  CRect GetNextButtonRect() const;

 private:
  void PlaceTodayButton(CRect& client, const CalendarMetrics& metrics);
  void SizeCells(const CRect& days, const CalendarMetrics& metrics);

  CRect m_client;
  CRect m_daysArea;
  CRect m_todayButton;
  BOOL m_todayVisible = FALSE;
  int m_verticalMargin = 0;
  int m_cellWidth = 0;
  int m_rowHeight = 0;
  int m_weekNumberWidth = 0;
  int m_rightMargin = 0;
  int m_monthWidth = 0;
  int m_monthHeight = 0;
  int m_columns = 1;
  int m_rows = 1;
};
