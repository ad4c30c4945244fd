/*
 * Moves the day view's selection with the paging, Home, End and arrow keys. OnKeyDown turns both
 * selection ends into the starts of their rows and passes them by reference to one handler per key
 * group. `end` is the end that moves; `start` follows it unless Shift is held. Page, Home and End
 * set the selection themselves, while the arrows leave that to FollowMovingEnd, which may also
 * bring in another date range or scroll by a line.
 */
#include <algorithm>

#include "ui/planner/AppointmentPaintHelpers.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"

namespace {

const COleDateTimeSpan kOneDay(1, 0, 0, 0);
const COleDateTimeSpan kLastSecondOfDay(0, 23, 59, 59);

COleDateTimeSpan Minutes(int minutes) { return COleDateTimeSpan(0, 0, minutes, 0); }

COleDateTime At(const COleDateTime& day, int hour, int minute) {
  return MidnightOf(day) + COleDateTimeSpan(0, hour, minute, 0);
}

}  // namespace

BOOL CDovoPlannerViewDay::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      break;
    default:
      return FALSE;
  }
  if (!HasWindow()) return FALSE;
  // A key during a resize ends the resize where it is.
  if (captureAppointment != nullptr) {
    ctrl->SendMessage(WM_CANCELMODE);
    return TRUE;
  }
  const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  // The keys count rows from their first seconds.
  const COleDateTimeSpan toRowEnd = Minutes(GetMinutesPerRow() - 1) + COleDateTimeSpan(0, 0, 0, 59);
  // An end on second 59 marks the last second of its row. With 30-minute rows, 9:29:59 goes back
  // by 29:59 to 9:00:00.
  COleDateTime start = selection[0].GetSecond() == 59 ? selection[0] - toRowEnd : selection[0];
  COleDateTime end = selection[1].GetSecond() == 59 ? selection[1] - toRowEnd : selection[1];
  switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
      OnPageKey(nChar == VK_NEXT, shift, start, end);
      break;
    case VK_HOME:
    case VK_END:
      OnHomeEndKey(nChar == VK_HOME, shift, start, end);
      break;
    default:
      OnArrowKey(nChar, shift, start, end);
      FollowMovingEnd(nChar, start, end);
      break;
  }
  return TRUE;
}

void CDovoPlannerViewDay::OnPageKey(bool down, bool shift, COleDateTime& start, COleDateTime& end) {
  const int step = GetMinutesPerRow();
  const int before = scrollPos;
  OnVScroll(down ? SB_PAGEDOWN : SB_PAGEUP, 0, nullptr);
  // Only a scroll that really moved shifts the selection, by scrollPage rows: 10 rows of 30
  // minutes make 5 hours.
  if (scrollPos != before) {
    const COleDateTimeSpan page = Minutes(scrollPage * step);
    end = down ? end + page : end - page;
  } else {
    // At either end of the range the selection goes to its day's first or
    // last row.
    end = down ? At(end, 23, 60 - step) : MidnightOf(end);
  }
  if (!shift) start = end;
  SetSelection(start, end, TRUE);
}

void CDovoPlannerViewDay::OnHomeEndKey(bool home, bool shift, COleDateTime& start, COleDateTime& end) {
  const int step = GetMinutesPerRow();
  if (home) {
    end = At(end, GetFirstSelectionHour(), GetFirstSelectionMinute() / step * step);
  } else {
    // The last selection time is where the final row ends, so one row is taken off. With 30-minute
    // rows, 17:00 becomes hour 16 and minute 60, giving 16:30.
    int minute = ctrl->GetLastSelectionMinute() / step * step;
    int hour = ctrl->GetLastSelectionHour();
    if (minute < step) {
      if (hour >= 1) --hour;
      minute = 60;
    }
    end = At(end, hour, minute - step);
  }
  if (!shift) start = end;
  const int row = ((end.GetHour() - GetFirstViewHour()) * 60 + end.GetMinute()) / step;
  // Home puts the row at the top and End at the bottom: row 33 with a page of 20 scrolls to 14.
  // The lower bound of 0 matters because a negative position would turn into a huge UINT.
  if (row < scrollPos || row > scrollPos + scrollPage)
    OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(std::max(0, home ? row : row - scrollPage + 1)), nullptr);
  SetSelection(start, end, TRUE);
}

void CDovoPlannerViewDay::OnArrowKey(UINT key, bool shift, COleDateTime& start, COleDateTime& end) {
  bool moveRange = false;
  if (key == VK_LEFT || key == VK_RIGHT) {
    const bool right = key == VK_RIGHT;
    COleDateTimeSpan step = kOneDay;
    // Without Shift the outer end in the key's direction decides whether the range is left; with
    // Shift it is the moving end.
    const COleDateTime& tested = shift ? end : (right ? std::max(start, end) : std::min(start, end));
    if (right && MidnightOf(tested) == MidnightOf(dateEnd)) {
      // The step becomes the distance between the two ranges, so a 7-day distance keeps the
      // weekday. moveRange takes `start` along even with Shift.
      step = GetNextDateStart() - dateStart;
      moveRange = true;
    } else if (!right && MidnightOf(tested) == MidnightOf(dateStart)) {
      step = dateStart - GetPrevDateStart();
      moveRange = true;
    }
    end = right ? end + step : end - step;
    if (!shift || moveRange) start = right ? start + step : start - step;
    return;
  }
  const int minutes = GetMinutesPerRow();
  const COleDateTimeSpan row = Minutes(minutes);
  const bool severalDays = GetDayCount() >= 2;
  if (key == VK_UP) {
    end -= row;
    // Stepping above the first day's first row leads to the same row in the previous range if
    // several days are shown. Otherwise the selection stops at the current day's first row.
    if (end < At(dateStart, GetFirstViewHour(), 0) && severalDays) {
      end += row;
      end -= dateStart - GetPrevDateStart();
      moveRange = true;
    } else if (end < At(currentDate, GetFirstViewHour(), 0)) {
      end = At(currentDate, GetFirstViewHour(), 0);
    }
  } else {
    end += row;
    if (end > At(dateEnd, GetLastViewHour(), 59) + COleDateTimeSpan(0, 0, 0, 59) && severalDays) {
      end -= row;
      end += GetNextDateStart() - dateStart;
      // The last row starts one row before the end of the last view hour: for hour 17 and
      // 30-minute rows, 17:30.
      moveRange = true;
    } else if (end > At(currentDate, GetLastViewHour(), 60 - minutes)) {
      end = At(currentDate, GetLastViewHour(), 60 - minutes);
    }
  }
  if (!shift || moveRange) start = end;
}

void CDovoPlannerViewDay::FollowMovingEnd(UINT key, const COleDateTime& start, const COleDateTime& end) {
  if (MidnightOf(end) != currentDate) currentDate = MidnightOf(end);
  if (currentDate < dateStart || dateEnd < currentDate) {
    // Read before dateStart and dateEnd change, so that the new range is given the old number of
    // days.
    const int days = GetDayCount();
    dateStart = CalculateDateStart(currentDate);
    dateEnd = dateStart + COleDateTimeSpan(days - 1, 0, 0, 0) + kLastSecondOfDay;
    // Appointments are queried for the new range before the layout, and the selection is set once
    // both are done.
    QueryAppointments();
    AdjustLayout(FALSE);
    SetSelection(start, end, TRUE);
    return;
  }
  bool scroll = false;
  // Up looks at the earlier end and Down at the later one, so a line is scrolled only when that
  // row passes the edge of the view.
  if (scrollMax != 0 && key == VK_UP) scroll = GetDateRect(std::min(start, end)).top < viewRect.top;
  if (scrollMax != 0 && key == VK_DOWN) scroll = GetDateRect(std::max(start, end)).bottom > viewRect.bottom;
  SetSelection(start, end, !scroll);
  if (scroll) OnVScroll(key == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
}
