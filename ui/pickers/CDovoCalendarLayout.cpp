/*
 * Ties the window to the two models behind it: m_layout holds the rectangles, m_months the days in
 * their cells. RecalcLayout measures the text, computes the rectangles, tells m_months how many
 * months fit and then places the button and the day letters; scrolling moves m_months and runs it
 * again. The hit tests go from a point through the rectangles to a day, and a zero date means a
 * miss. Both models count cells row by row, so cell k is column k % 7 of row k / 7.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/UserLocaleNames.h"

namespace {

// Six weeks of seven days: a month of 31 days that begins in the last column needs 1 + 28 + 2
// cells, which reach into a sixth row.
const int kCells = 42;

}  // namespace

CalendarMetrics CDovoCalendar::Measure(CDC& dc) {
  CalendarMetrics metrics;
  metrics.horizontalMargin = m_nHorzMargin;
  metrics.verticalMargin = m_nVertMargin;
  metrics.horizontalInset = m_nHorzInset;
  metrics.verticalInset = m_nVertInset;
  metrics.fillMode = m_bFillMode;
  metrics.todayButtonShown = m_bShowTodayButton && m_wndTodayButton.GetSafeHwnd() != nullptr;
  // Digits can differ in width, so the widest and the tallest of the ten set the size for every
  // day number.
  for (int digit = 0; digit <= 9; ++digit) {
    CString text;
    text.Format(L"%d", digit);
    const CSize extent = dc.GetTextExtent(text);
    metrics.digit.cx = std::max(metrics.digit.cx, extent.cx);
    metrics.digit.cy = std::max(metrics.digit.cy, extent.cy);
  }
  if (metrics.todayButtonShown) {
    CString today;
    m_wndTodayButton.GetWindowText(today);
    metrics.todayText = dc.GetTextExtent(today);
  }
  CFont* old = dc.SelectObject(&dovoGlobalData.m_fontSmall);
  // A year has at most 53 weeks, so two digits are enough. They are measured in the small font,
  // unlike the day numbers above.
  metrics.weekNumberWidth = dc.GetTextExtent(CString(L"99")).cx;
  dc.SelectObject(old);
  return metrics;
}

void CDovoCalendar::RecalcLayout(BOOL redraw) {
  if (GetSafeHwnd() == nullptr) return;
  const BOOL visible = IsWindowVisible();
  // Drawing is held back only in a visible window, since WM_SETREDRAW with TRUE would make a
  // hidden one visible.
  if (visible) SendMessage(WM_SETREDRAW, FALSE);
  {
    CClientDC dc(this);
    CFont* old = SelectCalendarFont(&dc, FALSE);
    CRect client;
    GetClientRect(client);
    m_layout.Compute(client, Measure(dc));
    dc.SelectObject(old);
  }
  // The count comes out of Compute, so this cannot run earlier; the hit tests walk the layout's
  // months and ask m_months for the cells of each.
  m_months.SetMonthCount(m_layout.GetMonthCount());
  PlaceTodayButton();
  DayNames();
  // Only a scroll takes the selection along with the shown months; a resize passes here with
  // m_bScrolling off and leaves it alone.
  if (!m_selection.IsEmpty() && m_bScrolling) FollowShownMonths();
  if (visible) {
    SendMessage(WM_SETREDRAW, TRUE);
    if (redraw) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
}

void CDovoCalendar::PlaceTodayButton() {
  if (m_wndTodayButton.GetSafeHwnd() == nullptr) return;
  if (m_bShowTodayButton) {
    // Sized even when hidden: a drop-down measures it to size itself.
    m_wndTodayButton.SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), TRUE);
    const CRect& button = m_layout.GetTodayButtonRect();
    m_wndTodayButton.SetWindowPos(nullptr, button.left, button.top, button.Width(), button.Height(),
                                  SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const BOOL shown = m_bShowTodayButton && m_layout.IsTodayButtonVisible();
  m_wndTodayButton.EnableWindow(shown && IsWindowEnabled());
  m_wndTodayButton.ShowWindow(shown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CDovoCalendar::DayNames() {
  const UserLocaleNames names(m_bKeepCLocale);
  for (int i = 0; i < 7; ++i) {
    // DayName counts from 1 and the letters start at the first day of the week: with a first day
    // of 1, i = 0 asks for name 2, and i = 6 wraps to 7 % 7 + 1 = 1.
    const CString name = names.DayName((i + m_months.GetFirstDayOfWeek()) % 7 + 1);
    m_dayNames[i] = name.IsEmpty() ? name : name.Left(1);
  }
}

void CDovoCalendar::FollowShownMonths() {
  const long shift = m_selection.FollowShownMonths();
  if (shift != 0) ShiftSelection(COleDateTimeSpan(shift, 0, 0, 0));
}

BOOL CDovoCalendar::GetMonthRect(int index, RECT& rect) const {
  const CRect month = m_layout.GetMonthRect(index);
  rect = month;
  return !month.IsRectEmpty();
}

int CDovoCalendar::GetMonthRect(int year, int month, RECT& rect) const {
  const int index = FindMonth(year, month);
  rect = m_layout.GetMonthRect(index);
  return index;
}

COleDateTime CDovoCalendar::GetMonthStart(int index) const { return DateOf(m_months.GetMonthStart(index)); }

// FALSE means that no shown month has a cell for the day. TRUE can still come with an empty
// rectangle, when the day has a cell that is not shown, so a caller that needs the place must test
// the rectangle too.
BOOL CDovoCalendar::GetDayRect(int year, int month, int day, RECT& rect) const {
  const int index = FindMonth(year, month);
  rect = CRect();
  if (index < 0) return FALSE;
  const int cell = m_months.FindCell(index, CalendarDays::DayNumber(year, month, day));
  if (cell < 0) return FALSE;
  if (m_months.GetCell(index, cell).shown) rect = m_layout.GetCellRect(index, cell % 7, cell / 7);
  return TRUE;
}

// The sign of `adjacent` tells whose day was hit: negative for the month before, positive for the
// month after, 0 for the month's own. A miss leaves it 0 as well, so callers must test the date
// first.
COleDateTime CDovoCalendar::HitTestDate(int x, int y, int& adjacent, RECT* cell) const {
  adjacent = 0;
  if (cell != nullptr) *cell = CRect();
  for (int index = 0; index < m_layout.GetMonthCount(); ++index) {
    if (!m_layout.GetMonthRect(index).PtInRect(CPoint(x, y))) continue;
    for (int k = 0; k < kCells; ++k) {
      const CalendarMonths::Cell shown = m_months.GetCell(index, k);
      const CRect rect = m_layout.GetCellRect(index, k % 7, k / 7);
      // Cells that are not shown keep their rectangle but take no hit.
      if (!shown.shown || !rect.PtInRect(CPoint(x, y))) continue;
      adjacent = shown.adjacent;
      if (cell != nullptr) *cell = rect;
      return DateOf(shown.day);
    }
  }
  return COleDateTime(0.0);
}

COleDateTime CDovoCalendar::HitTestCurrentMonthDate(int x, int y) const {
  int adjacent = 0;
  const COleDateTime date = HitTestDate(x, y, adjacent);
  return adjacent == 0 ? date : COleDateTime(0.0);
}

// Gives the first day of the row under the point. A press and the cursor test accept only the
// number column; a drag accepts the whole row, so the mouse may wander over the days.
COleDateTime CDovoCalendar::HitTestWeek(int x, int y, BOOL numberColumnOnly) const {
  for (int index = 0; index < m_layout.GetMonthCount(); ++index) {
    if (!m_layout.GetMonthRect(index).PtInRect(CPoint(x, y))) continue;
    for (int row = 0; row < 6; ++row) {
      if (!m_layout.GetWeekRowRect(index, row, numberColumnOnly).PtInRect(CPoint(x, y))) continue;
      // A first row may begin with days of the month before, and is still a week of this month;
      // its negative `adjacent` passes the test below.
      const CalendarMonths::Cell first = m_months.GetCell(index, row * 7);
      // A last row of only the next month's days is no week of this month.
      if (first.adjacent > 0) return COleDateTime(0.0);
      return DateOf(first.day);
    }
  }
  return COleDateTime(0.0);
}

int CDovoCalendar::HitTestCaption(int x, int y, RECT& title) const {
  for (int index = 0; index < m_layout.GetMonthCount(); ++index) {
    const CRect caption = m_layout.GetCaptionTitleRect(index);
    if (caption.PtInRect(CPoint(x, y))) {
      title = caption;
      return index;
    }
  }
  title = CRect();
  return -1;
}

void CDovoCalendar::ScrollPrevMonth() {
  m_months.ShowPreviousMonth();
  // Raised only around RecalcLayout, which then lets the selection follow. The months must have
  // moved before it, as the shift depends on what is shown now.
  m_bScrolling = TRUE;
  RecalcLayout(TRUE);
  m_bScrolling = FALSE;
}

void CDovoCalendar::ShowPickedMonth(int year, int month) {
  // Picking the month already shown first would change nothing, so the layout and the repaint are
  // spared.
  if (year == m_months.GetFirstShownYear() && month == m_months.GetFirstShownMonth()) return;
  m_months.ShowMonth(year, month);
  m_bScrolling = TRUE;
  RecalcLayout(TRUE);
  m_bScrolling = FALSE;
}

void CDovoCalendar::ScrollNextMonth() {
  m_months.ShowNextMonth();
  m_bScrolling = TRUE;
  RecalcLayout(TRUE);
  m_bScrolling = FALSE;
}
