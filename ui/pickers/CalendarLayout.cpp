/*
 * Computes where a calendar's months and buttons lie, in pixels. Compute must run first: it takes
 * the Today button's strip off the client area, sizes the cells from the font metrics and derives
 * the month size and the number of columns and rows. The rectangle getters then work from those
 * stored numbers, and all of them start from GetMonthRect, whose empty result marks a bad index.
 */
#include "ui/pickers/CalendarLayout.h"

#include <algorithm>

namespace {

const int kRowsPerMonth = 8;  // caption, day names and six weeks
const int kDayRows = 6;
const int kTodayButtonPadding = 8;
const int kTodayButtonGap = 4;

}  // namespace

void CalendarLayout::Compute(const CRect& client, const CalendarMetrics& metrics) {
  m_client = client;
  m_verticalMargin = metrics.verticalMargin;
  CRect days = client;
  PlaceTodayButton(days, metrics);
  m_daysArea = days;
  SizeCells(days, metrics);
  // The margins follow the caption, the day names and the last week. With 6 x 12 digits, margins
  // of 5 and 2 and no week numbers, a row is 14 high and a cell 17 wide, so a month is 139 x 118.
  m_monthHeight = 3 * metrics.verticalMargin + kRowsPerMonth * m_rowHeight;
  m_monthWidth = 7 * m_cellWidth + m_weekNumberWidth + m_rightMargin;
  // At least one column and row remain however small the client is; GetMonthRect divides by the
  // column count.
  m_columns = metrics.fillMode || m_monthWidth <= 0 ? 1 : std::max(1, days.Width() / m_monthWidth);
  m_rows = metrics.fillMode || m_monthHeight <= 0 ? 1 : std::max(1, days.Height() / m_monthHeight);
  m_todayVisible = metrics.todayButtonShown && days.Height() >= m_monthHeight;
}

void CalendarLayout::PlaceTodayButton(CRect& client, const CalendarMetrics& metrics) {
  m_todayButton.SetRectEmpty();
  if (!metrics.todayButtonShown) return;
  const int width = metrics.todayText.cx + 2 * metrics.horizontalMargin;
  const int height = metrics.todayText.cy + kTodayButtonPadding;
  // For a 200 x 220 client, a 40 x 12 text and margins of 5 and 2, the button is 50 x 20 at (75,
  // 195), and the days area ends at 192.
  const int x = (client.left + client.right) / 2 - width / 2;
  const int y = client.bottom - height - kTodayButtonGap;
  m_todayButton = CRect(CPoint(x, y - metrics.verticalMargin / 2), CSize(width, height));
  client.bottom = y - kTodayButtonGap;
}

void CalendarLayout::SizeCells(const CRect& days, const CalendarMetrics& metrics) {
  m_weekNumberWidth = metrics.weekNumberWidth + metrics.digit.cx;
  m_rightMargin = 2 * metrics.digit.cx + 2;
  m_rowHeight = metrics.digit.cy + metrics.verticalMargin;
  m_cellWidth = metrics.horizontalMargin + 2 * metrics.digit.cx;
  if (!metrics.fillMode) return;
  // A bar's one month grows with it, but its cells no more than half again.
  const int roomAcross = days.Width() - 2 * metrics.horizontalInset - m_weekNumberWidth - m_rightMargin;
  const int roomDown = days.Height() - 2 * metrics.verticalInset;
  // A normal width of 17 may grow to 25; with 126 pixels of room it becomes 18.
  m_cellWidth = std::min(m_cellWidth * 3 / 2, roomAcross / 7);
  m_rowHeight = std::min(m_rowHeight * 3 / 2, roomDown / kRowsPerMonth);
}

CRect CalendarLayout::GetMonthRect(int index) const {
  if (index < 0 || index >= GetMonthCount()) return CRect();
  // Centres the columns. Two months of 139 in a client 300 wide start at 11 and 150, and index 3
  // is the second month of the second row.
  const int offset = std::max(0, (m_client.Width() - m_monthWidth * m_columns) / 2);
  const CPoint topLeft(m_client.left + offset + (index % m_columns) * m_monthWidth,
                       m_client.top + (index / m_columns) * m_monthHeight);
  return CRect(topLeft, CSize(m_monthWidth, m_monthHeight));
}

CRect CalendarLayout::GetCellRect(int index, int column, int row) const {
  const CRect month = GetMonthRect(index);
  if (month.IsRectEmpty() || column < 0 || column >= 7 || row < 0 || row >= kDayRows) return CRect();
  // Skips the week number column, then the caption and the day names, each a row and a margin
  // high.
  const CPoint gridTopLeft(month.left + m_weekNumberWidth, month.top + 2 * m_rowHeight + 2 * m_verticalMargin);
  return CRect(CPoint(gridTopLeft.x + column * m_cellWidth, gridTopLeft.y + row * m_rowHeight),
               CSize(m_cellWidth, m_rowHeight));
}

CRect CalendarLayout::GetWeekRowRect(int index, int row, BOOL numberOnly) const {
  const CRect month = GetMonthRect(index);
  if (month.IsRectEmpty() || row < 0 || row >= kDayRows) return CRect();
  const int top = month.top + 2 * m_rowHeight + 2 * m_verticalMargin + row * m_rowHeight;
  return CRect(month.left, top, numberOnly ? month.left + m_weekNumberWidth : month.right, top + m_rowHeight);
}

CRect CalendarLayout::GetCaptionTitleRect(int index) const {
  CRect title = GetMonthRect(index);
  if (title.IsRectEmpty()) return title;
  title.bottom = title.top + m_rowHeight + m_verticalMargin;
  // Takes a cell and a margin off both ends, which keeps the title clear of the arrows.
  title.DeflateRect(m_cellWidth + m_verticalMargin, 0);
  return title;
}

CRect CalendarLayout::GetPreviousButtonRect() const {
  CRect button = GetMonthRect(0);
  button.right = button.left + m_cellWidth;
  button.bottom = button.top + m_rowHeight + m_verticalMargin;
  return button;
}

CRect CalendarLayout::GetNextButtonRect() const {
  // The last month of the top row, so both arrows lie on the same line.
  CRect button = GetMonthRect(m_columns - 1);
  button.left = button.right - m_cellWidth;
  button.bottom = button.top + m_rowHeight + m_verticalMargin;
  return button;
}
