/*
 * Keeps the calendar's selection, allowed range and marked days, converting dates to whole day
 * numbers on the way in and back to dates on the way out. A change is first offered to
 * m_selection, and if that reports no change the method ends without redraw or notice. Otherwise
 * m_bSelectionChanged is set and Notify passes the news to the parent bar if there is one, or else
 * to the owner window.
 */
#include <afxdisp.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarBar.h"

namespace {

// OLE date zero. GetDate returns it for an empty selection, and the range setters read it as a
// request to lift the limit.
const DATE kZeroDate = 0.0;

}  // namespace

// The time of day is dropped, so 00:00 and 18:30 on one date give the same number. A date whose
// status is not valid gives kNoDay.
long CDovoCalendar::DayOf(const COleDateTime& date) {
  if (date.GetStatus() != COleDateTime::valid) return kNoDay;
  return CalendarDays::DayNumber(date.GetYear(), date.GetMonth(), date.GetDay());
}

COleDateTime CDovoCalendar::DateOf(long day) {
  const CalendarDay date = CalendarDays::FromDayNumber(day);
  return COleDateTime(date.year, date.month, date.day, 0, 0, 0);
}

COleDateTime CDovoCalendar::GetDate() const {
  return m_selection.IsEmpty() ? COleDateTime(kZeroDate) : DateOf(m_selection.GetFirst());
}

void CDovoCalendar::SelectDate(const COleDateTime& date, BOOL add, BOOL notify, BOOL redraw) {
  const long day = DayOf(date);
  // The count and first day must be read before Select changes them, since the redraw below
  // depends on the old state.
  const std::size_t before = m_selection.GetCount();
  const long old = m_selection.IsEmpty() ? kNoDay : m_selection.GetFirst();
  if (!m_selection.Select(day, add != FALSE)) return;
  // Bringing other months into view lays the calendar out again, so this happens even when redraw
  // is FALSE.
  if (!m_months.IsShown(day)) {
    ShowMonthsHolding(day);
  } else if (redraw && GetSafeHwnd() != nullptr) {
    // Going from several days to one can change cells anywhere, so the whole area is repainted.
    // Replacing a single day repaints the old and new cells; adding one to a selection repaints
    // just the new cell.
    if (before > 1 && m_selection.GetCount() == 1) {
      RedrawDaysArea();
    } else {
      if (old != kNoDay && m_selection.GetCount() == 1) RedrawDay(old);
      RedrawDay(day);
    }
  }
  Notify(notify);
  m_bSelectionChanged = TRUE;
}

BOOL CDovoCalendar::UnselectDate(const COleDateTime& date, BOOL notify, BOOL redraw) {
  const long day = DayOf(date);
  // FALSE tells the caller that nothing was removed; no notice is sent then.
  if (!m_selection.Unselect(day)) return FALSE;
  m_bSelectionChanged = TRUE;
  if (redraw) RedrawDay(day);
  Notify(notify);
  return TRUE;
}

void CDovoCalendar::ClearSelection(BOOL notify, BOOL redraw) {
  if (!m_selection.Clear()) return;
  m_bSelectionChanged = TRUE;
  if (redraw) RedrawDaysArea();
  Notify(notify);
}

BOOL CDovoCalendar::IsDateSelected(const COleDateTime& date) const { return m_selection.IsSelected(DayOf(date)); }

void CDovoCalendar::GetSelectedDates(CList<DATE, DATE&>& dates) const {
  for (long day : m_selection.GetDays()) {
    DATE date = DateOf(day);
    dates.AddTail(date);
  }
}

void CDovoCalendar::SetSelectedDates(const CList<DATE, DATE&>& dates, BOOL notify, BOOL redraw) {
  std::vector<long> days;
  for (POSITION position = dates.GetHeadPosition(); position != nullptr;) {
    days.push_back(DayOf(COleDateTime(dates.GetNext(position))));
  }
  if (!m_selection.SetDays(days)) return;
  m_bSelectionChanged = TRUE;
  const long first = m_selection.IsEmpty() ? kNoDay : m_selection.GetFirst();
  // Only the first selected day is brought into view; the others may stay outside the shown
  // months.
  if (first != kNoDay && !m_months.IsShown(first)) {
    ShowMonthsHolding(first);
  } else if (redraw) {
    RedrawDaysArea();
  }
  Notify(notify);
}

// Moves by whole days: a span of 36 hours shifts by 1. This method itself repaints nothing.
void CDovoCalendar::ShiftSelection(const COleDateTimeSpan& span) {
  if (!m_selection.Shift(static_cast<long>(span.GetDays()))) return;
  m_bSelectionChanged = TRUE;
  Notify(TRUE);
}

void CDovoCalendar::EnableMultiSelect(BOOL multiSelect, int, BOOL weekSnapping) {
  if (!m_selection.EnableMultiSelect(multiSelect != FALSE, weekSnapping != FALSE)) return;
  if (GetSafeHwnd() != nullptr) {
    Invalidate();
    UpdateWindow();
  }
}

// An empty list returns FALSE and leaves both outputs untouched. Values are compared as raw DATEs,
// so the time of day counts too.
BOOL CDovoCalendar::GetDateRange(const CList<DATE, DATE&>& dates, DATE& earliest, DATE& latest) {
  POSITION position = dates.GetHeadPosition();
  if (position == nullptr) return FALSE;
  earliest = latest = dates.GetNext(position);
  while (position != nullptr) {
    const DATE date = dates.GetNext(position);
    // Both outputs start from the first date, so earliest never exceeds latest and a value below
    // the one can't be above the other.
    if (date < earliest) {
      earliest = date;
    } else if (date > latest) {
      latest = date;
    }
  }
  return TRUE;
}

void CDovoCalendar::SetMinDate(const COleDateTime& date) {
  // Zero opens the range down to 1 January 100. Any other date that DayOf turns into kNoDay is
  // ignored.
  const long day = static_cast<DATE>(date) == kZeroDate ? CalendarDays::DayNumber(100, 1, 1) : DayOf(date);
  if (day == kNoDay) return;
  // SetRange takes both ends, so the upper limit is passed back unchanged.
  m_months.SetRange(day, m_months.GetLastAllowedDay());
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoCalendar::SetMaxDate(const COleDateTime& date) {
  // Mirrors SetMinDate: zero opens the range up to 31 December 9998.
  const long day = static_cast<DATE>(date) == kZeroDate ? CalendarDays::DayNumber(9998, 12, 31) : DayOf(date);
  if (day == kNoDay) return;
  m_months.SetRange(m_months.GetFirstAllowedDay(), day);
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoCalendar::SetMarkedDates(const CArray<DATE, DATE&>& dates, BOOL redraw) {
  m_marked.clear();
  for (INT_PTR i = 0; i < dates.GetSize(); ++i) {
    const long day = DayOf(COleDateTime(dates[i]));
    // The new marks replace the old, and days outside the shown months are dropped, not
    // remembered. After moving to other months the caller has to set the marks again.
    if (m_months.IsShown(day)) m_marked.insert(day);
  }
  if (redraw) RedrawDaysArea();
}

BOOL CDovoCalendar::IsDateMarked(int year, int month, int day) const {
  return m_marked.count(CalendarDays::DayNumber(year, month, day)) != 0;
}

void CDovoCalendar::ShowMonthsHolding(long day) {
  const CalendarDay date = CalendarDays::FromDayNumber(day);
  m_months.ShowMonth(date.year, date.month);
  RecalcLayout(TRUE);
}

void CDovoCalendar::Notify(BOOL notify) {
  if (notify) OnSelectionChanged();
}

CDovoCalendarBar* CDovoCalendar::GetBar() const {
  // Asks for the parent only once the window exists, as GetParent needs a valid handle.
  CWnd* parent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
  return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CDovoCalendarBar)) ? static_cast<CDovoCalendarBar*>(parent)
                                                                                : nullptr;
}

// A parent bar takes the news in place of the owner, so just one of them hears of a change. The
// owner gets the calendar's window handle in LPARAM and can tell several calendars apart.
void CDovoCalendar::OnSelectionChanged() {
  if (GetSafeHwnd() == nullptr) return;
  if (CDovoCalendarBar* bar = GetBar()) {
    bar->OnSelectionChanged();
    return;
  }
  if (CWnd* owner = GetOwner()) {
    owner->SendMessage(DOVO_WM_CALENDAR_ON_SELCHANGED, 0, reinterpret_cast<LPARAM>(GetSafeHwnd()));
  }
}

void CDovoCalendar::RedrawDay(long day) {
  if (GetSafeHwnd() == nullptr) return;
  const CalendarDay date = CalendarDays::FromDayNumber(day);
  CRect cell;
  // A day without a laid-out cell needs no repaint.
  if (!GetDayRect(date.year, date.month, date.day, cell) || cell.IsRectEmpty()) return;
  // Takes in three pixels beyond each side, so a 20 by 18 cell repaints 26 by 24.
  cell.InflateRect(3, 3);
  RedrawWindow(cell, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CDovoCalendar::RedrawDaysArea() {
  if (GetSafeHwnd() == nullptr) return;
  RedrawWindow(m_layout.GetDaysArea(), nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
