/*
 * Lays out one or more days as columns of time rows and answers hit tests, scrolling and clock
 * ticks from that layout. AdjustScrollSizes splits the client area into bands and settles
 * rowHeight, AdjustRects cuts viewRect into dayRects, and AdjustAppointments places the
 * appointments and sets the arrows; they have to run in that order, since each reads what the one
 * before wrote. Hit testing and the point-to-date conversions read the same rectangles and scroll
 * positions, so they answer for the latest layout. Rows are counted from midnight, and ranges have
 * inclusive ends such as 23:59:59. While the present moment lies in the shown range, a timer
 * repaints the time bar.
 */
#include "ui/planner/CDovoPlannerViewDay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"

IMPLEMENT_DYNCREATE(CDovoPlannerViewDay, CDovoPlannerView)

namespace {

constexpr DWORD kDrawNoDurationStrip = 0x100;
constexpr DWORD kDrawCompactCaptions = 0x800;
constexpr DWORD kDrawNoArrows = 0x1000;
constexpr DWORD kDrawArrowsInEveryDay = 0x2000;
constexpr DWORD kDrawArrowsCentred = 0x4000;
// Timed appointments leave this much of the day free at the right, and
// overlapping columns keep this gap.
constexpr int kTimedRightMargin = 6;
constexpr int kColumnGap = 3;
// Rows of the all-day area lie rowHeight plus this apart. The area's height, its scroll offset and
// the stacking of long appointments have to use the same pitch, or the rows drift apart.
constexpr int kAllDayPitchExtra = 2;

const COleDateTimeSpan kOneDay(1, 0, 0, 0);
const COleDateTimeSpan kLastSecondOfDay(0, 23, 59, 59);

COleDateTime Midnight(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

int MinuteOfDay(const COleDateTime& date) { return date.GetHour() * 60 + date.GetMinute(); }

// Decides which band an appointment belongs to: long ones go to the all-day area, the others to
// the timed rows. Layout, visibility and arrows all ask here, so that they agree.
bool IsLong(const CDovoAppointment* appointment) { return appointment->IsAllDay() || appointment->IsMultiDay(); }

// Rectangles that merely share an edge do not meet, because their intersection is empty. That lets
// an appointment ending at 10:00 and one starting at 10:00 stay in one column.
bool Meets(const CRect& a, const CRect& b) {
  CRect common;
  return common.IntersectRect(a, b) != FALSE;
}

// A moment on date's day at minute:second of its hour.
COleDateTime AtMinute(const COleDateTime& date, int minute, int second) {
  return Midnight(date) + COleDateTimeSpan(0, date.GetHour(), minute, second);
}

}  // namespace

CDovoPlannerViewDay::CDovoPlannerViewDay() { dateEnd = dateStart + kLastSecondOfDay; }

CDovoPlannerViewDay::~CDovoPlannerViewDay() { StopTimeLineTimer(FALSE); }

COleDateTime CDovoPlannerViewDay::Now() { return PlannerNow(); }

int CDovoPlannerViewDay::GetTimeScale() const { return ctrl != nullptr ? ctrl->timeScale : 0; }

int CDovoPlannerViewDay::GetMinutesPerRow() const { return GetTimeScaleMinutes(GetTimeScale()); }

int CDovoPlannerViewDay::GetFirstViewHour() const {
  const int hour = ctrl != nullptr ? static_cast<int>(ctrl->firstViewHour) : 0;
  return std::max(0, std::min(hour, 23));
}

// Lifting the last hour to the first keeps GetHourCount at 1 or more: hours 8 and 5 give 8 to 8.
// AdjustScrollSizes divides by the row count that comes from it.
int CDovoPlannerViewDay::GetLastViewHour() const {
  const int hour = ctrl != nullptr ? static_cast<int>(ctrl->lastViewHour) : 23;
  return std::max(GetFirstViewHour(), std::min(hour, 23));
}

int CDovoPlannerViewDay::GetFirstSelectionHour() const {
  return ctrl != nullptr ? ctrl->GetFirstSelectionHour() : GetFirstViewHour();
}

int CDovoPlannerViewDay::GetFirstSelectionMinute() const {
  return ctrl != nullptr ? ctrl->GetFirstSelectionMinute() : 0;
}

// The argument is ignored; currentDate decides. Inside the range the start stays, outside it the
// start moves one day towards currentDate.
COleDateTime CDovoPlannerViewDay::CalculateDateStart(const COleDateTime& /*date*/) {
  if (dateStart <= currentDate && currentDate <= dateEnd) return dateStart;
  if (currentDate < dateStart) return dateStart - kOneDay;
  return dateStart + kOneDay;
}

COleDateTime CDovoPlannerViewDay::GetNextDateStart() const { return dateStart + kOneDay; }

COleDateTime CDovoPlannerViewDay::GetPrevDateStart() const { return dateStart - kOneDay; }

// The day count is read before dateStart changes, so the new range is as long as the old one.
// Three days from 10 March end on 12 March at 23:59:59.
void CDovoPlannerViewDay::SetDate(const COleDateTime& date) {
  const int days = GetDayCount();
  dateStart = Midnight(date);
  dateEnd = dateStart + COleDateTimeSpan(days - 1, 0, 0, 0) + kLastSecondOfDay;
  CDovoPlannerView::SetDate(dateStart);
}

// Both ends are stored first because SetDate takes its day count from the range in force. SetDate
// then moves the start to midnight and the end to the last second of its day.
void CDovoPlannerViewDay::SetDateInterval(const COleDateTime& start, const COleDateTime& end) {
  dateStart = start;
  dateEnd = end;
  SetDate(start);
}

// Takes over the previous view's current date, shows that single day and selects the row holding
// the control's first selection time. With 30-minute rows, a first selection time of 9:45 selects
// 9:30:00 to 9:59:59.
void CDovoPlannerViewDay::OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) {
  if (active || pCtrl == nullptr) return;
  if (pPrevious != nullptr) currentDate = pPrevious->currentDate;
  dateStart = Midnight(currentDate);
  dateEnd = dateStart + kLastSecondOfDay;
  // Read from pCtrl directly, because GetMinutesPerRow goes through ctrl and falls back to scale 0
  // while that is null.
  const int step = GetTimeScaleMinutes(pCtrl->timeScale);
  const COleDateTime start = dateStart + COleDateTimeSpan(0, pCtrl->GetFirstSelectionHour(),
                                                          pCtrl->GetFirstSelectionMinute() / step * step, 0);
  const COleDateTime end = start + COleDateTimeSpan(0, 0, step - 1, 59);
  CDovoPlannerView::OnActivate(pCtrl, nullptr);
  // SetSelection returns at once while the view is not active, so it has to follow the base
  // class's activation.
  SetSelection(start, end, TRUE);
}

void CDovoPlannerViewDay::OnDeactivate(CDovoPlannerManagerCtrl* pCtrl) {
  // Stopping the timer needs a window, so it comes before the base class deactivates.
  StopTimeLineTimer(FALSE);
  CDovoPlannerView::OnDeactivate(pCtrl);
}

COleDateTimeSpan CDovoPlannerViewDay::GetMinimumDuration() const {
  return COleDateTimeSpan(0, 0, GetMinutesPerRow(), 0);
}

// The time bar lies left of viewRect, so the left edge is moved out to take it in.
CRect CDovoPlannerViewDay::GetViewRect() const {
  CRect rect = viewRect;
  rect.left = timeBarRect.left;
  return rect;
}

// Formats are listed from the longest to the shortest. The compact ones put the day number on a
// line of its own above the weekday, and the locale decides whether day or month comes first in
// the others.
void CDovoPlannerViewDay::GetCaptionFormats(CStringArray& formats) {
  formats.RemoveAll();
  if (ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawCompactCaptions) != 0) {
    formats.Add(L"d\ndddd");
    formats.Add(L"d\nddd");
    formats.Add(L"d");
  } else if (IsLocaleDayFirst()) {
    formats.Add(L"dddd d MMMM");
    formats.Add(L"dddd d MMM");
    formats.Add(L"ddd d MMM");
    formats.Add(L"d" + GetLocaleDateSeparator() + L"M");
  } else {
    formats.Add(L"dddd MMMM d");
    formats.Add(L"dddd MMM d");
    formats.Add(L"ddd MMM d");
    formats.Add(L"M" + GetLocaleDateSeparator() + L"d");
  }
}

// Selection.

BOOL CDovoPlannerViewDay::IsDateInSelection(const COleDateTime& date) const {
  // The selection can run backwards, so the earlier end is looked for. It counts as selected
  // whatever the base class says, which also covers a selection whose two ends are equal.
  const COleDateTime& earlier = selection[0] <= selection[1] ? selection[0] : selection[1];
  if (date == earlier) return TRUE;
  return CDovoPlannerView::IsDateInSelection(date);
}

// Brings both ends onto row boundaries, keeps the direction of the selection and refreshes the
// whole-day flags before the base class stores it. Seconds carry meaning here: 59 marks the end of
// a row, 0 the start of one.
void CDovoPlannerViewDay::SetSelection(const COleDateTime& startIn, const COleDateTime& endIn, BOOL bRedraw) {
  if (!active) return;
  const int step = GetMinutesPerRow();
  const COleDateTimeSpan toRowEnd(0, 0, step - 1, 59);
  COleDateTime start = startIn;
  COleDateTime end = endIn;
  // With 30-minute rows 10:44:00 becomes 10:30:00, while 10:44:59 becomes 10:59:59. Rows are
  // counted within the hour, so the hour itself stays as it is.
  auto snap = [step](const COleDateTime& date) {
    return date.GetSecond() == 59 ? AtMinute(date, date.GetMinute() / step * step + step - 1, 59)
                                  : AtMinute(date, date.GetMinute() / step * step, 0);
  };
  // Equal ends are a point in time the user chose, not a range of rows.
  if (start != end) {
    start = snap(start);
    end = snap(end);
  }
  // These are references, so the corrections below land in start or end themselves, and a backward
  // selection still reaches the base class backwards.
  COleDateTime& earlier = start <= end ? start : end;
  COleDateTime& later = start <= end ? end : start;
  // Makes the range cover whole rows at both ends. Selecting back from 10:00:00 to 9:00:00 with
  // 30-minute rows turns the later end into 10:29:59, so the row of the anchor stays selected. Two
  // equal ends at 10:10:00 become 10:10:00 to 10:39:59.
  if (earlier.GetSecond() == 59) earlier -= toRowEnd;
  if (later.GetSecond() == 0) later += toRowEnd;

  const int days = GetDayCount();
  // AdjustRects sizes both arrays. Until it has done so for the present day count, the flags are
  // left alone rather than written out of bounds.
  if (dayRects.GetSize() == days && wholeDaySelected.GetSize() == days) {
    for (int i = 0; i < days; ++i) {
      const COleDateTime day = dateStart + COleDateTimeSpan(i, 0, 0, 0);
      wholeDaySelected[i] = day >= earlier && day + kLastSecondOfDay <= later ? 1 : 0;
    }
  }
  CDovoPlannerView::SetSelection(start, end, bRedraw);
}

// Layout of the caption row, the all-day area, the time bar and the rows.

void CDovoPlannerViewDay::CollectLaidOut(CArray<CDovoAppointment*, CDovoAppointment*>& result) const {
  result.RemoveAll();
  result.Append(GetVisibleAppointments());
  if (IsPreviewInUse()) result.Append(dropPreviewAppointments);
}

int CDovoPlannerViewDay::CountAllDayRows() const {
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  CollectLaidOut(all);
  return CountAllDayRowsOf(all);
}

// Keeps one counter for each shown day, raises it for each day a long appointment touches and
// returns the highest. With a single day shown, each long appointment counts without a look at its
// dates.
int CDovoPlannerViewDay::CountAllDayRowsOf(const CArray<CDovoAppointment*, CDovoAppointment*>& all) const {
  const int days = GetDayCount();
  if (days <= 0) return 0;
  std::vector<int> counters(static_cast<size_t>(days), 0);
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    const CDovoAppointment* appointment = all[i];
    if (appointment == nullptr || !IsLong(appointment)) continue;
    if (days == 1) {
      ++counters[0];
      continue;
    }
    COleDateTime start = Midnight(appointment->GetStart());
    COleDateTime end = appointment->GetFinish();
    if (appointment->IsAllDay()) {
      // The finish day of an all-day appointment counts in full, so one that starts and finishes
      // at midnight on 3 March takes one day.
      end = end + kOneDay;
    } else if (end.GetHour() != 0 || end.GetMinute() != 0) {
      // A finish during the day takes that day too, whereas a finish at exactly midnight does not.
      // With three days from 4 March shown, 3 March 22:00 to 5 March 10:00 is clipped to 4 March
      // and extended to 6 March, which raises counters 0 and 1.
      end = Midnight(end) + kOneDay;
    }
    if (start < dateStart) start = dateStart;
    const int first = WholeDays(dateStart, start);
    // The last index is exclusive and capped at the day count, so an appointment running past the
    // range, or starting after it, cannot index beyond the counters.
    const int last = std::min(first + WholeDays(start, end), days);
    for (int day = std::max(first, 0); day < last; ++day) ++counters[static_cast<size_t>(day)];
  }
  return *std::max_element(counters.begin(), counters.end());
}

// Divides the client area from the top into captions, all-day area and timed rows, with the time
// bar at the left. The rowHeight found on entry is the minimum; rows grow beyond it when there is
// room to spare.
void CDovoPlannerViewDay::AdjustScrollSizes(CDC* /*pDC*/, const CRect& client) {
  if (IsCurrentTimeVisible()) {
    StartTimeLineTimer(FALSE);
  } else {
    StopTimeLineTimer(FALSE);
  }
  const int rowCount = GetRowCount();
  // Both heights are counts of rows at first. They turn into pixels further down, once rowHeight
  // has been fitted to the client area.
  captionHeight = GetCaptionRowCount();
  allDayHeight = 1;

  // The time bar is sized from the row height on entry, before it grows. A height of 20 gives 55
  // pixels for hourly rows and 65 for finer ones.
  const double factor = GetMinutesPerRow() == 60 ? 2.5 : 3.0;
  timeBarRect = client;
  timeBarRect.right = timeBarRect.left + static_cast<int>(rowHeight * factor) + 5;
  viewRect.left = timeBarRect.right;

  const int longRows = CountAllDayRows();
  if (longRows > 0) allDayHeight = longRows;

  const int fontHeight = rowHeight;
  const int fit = client.Height() / (rowCount + captionHeight + allDayHeight);
  if (fontHeight < fit) rowHeight = fit;

  const int pitch = rowHeight + kAllDayPitchExtra;
  const int allDayRows = allDayHeight;
  captionHeight *= rowHeight;
  allDayHeight *= pitch;
  viewRect.top += captionHeight;

  // These values mean no scrolling: UpdateScrollBars then clamps headerScrollPos to 0 - 1 + 1 = 0.
  headerScrollMax = 0;
  headerScrollPage = 1;
  // With the header scroll bar on, the all-day area may take at most about half of the view. For a
  // height of 400, a pitch of 22 and 12 rows, 264 exceeds 200, so 9 rows are shown in 198 pixels,
  // the maximum is 11 and the page 9. At least one row stays.
  if (ctrl != nullptr && ctrl->showHeaderScrollBar && allDayRows > 0 && viewRect.Height() / 2 < allDayHeight) {
    const int rows = std::max(1, std::min(allDayRows, viewRect.Height() / (pitch * 2)));
    if (rows != allDayRows) {
      headerScrollMax = allDayRows - 1;
      headerScrollPage = rows;
    }
    allDayHeight = rows * pitch;
  }

  // The all-day area may have been cut down above, so the timed rows are fitted once more to the
  // height that is really left.
  const int grown = (viewRect.Height() - allDayHeight) / rowCount;
  if (fontHeight < grown) rowHeight = grown;

  const int rest = viewRect.Height() - allDayHeight;
  if (rest < 0) {
    allDayHeight = viewRect.Height();
  } else if (rest / rowHeight < rowCount) {
    // Not all rows fit, so the all-day area takes the part of a row left over and the view shows
    // whole rows. With 310 pixels and rows of 20, 15 rows fit and 10 pixels move up.
    allDayHeight += rest - (rest / rowHeight) * rowHeight;
  } else {
    // All rows fit, so the all-day area takes whatever they do not need.
    allDayHeight = viewRect.Height() - rowCount * rowHeight;
  }
  viewRect.top += allDayHeight;
  UpdateScrollBars();
  // The row length can differ from the one the selection was last snapped to, so both ends are
  // snapped again.
  SetSelection(selection[0], selection[1], FALSE);
}

// Keeps both scroll positions within their ranges after the sizes change. With 48 rows and 15 on a
// page, scrollPos stops at 33; when the page holds more rows than there are, it is 0.
void CDovoPlannerViewDay::UpdateScrollBars() {
  const int rowCount = GetRowCount();
  scrollPage = rowHeight > 0 ? viewRect.Height() / rowHeight : 0;
  scrollMax = rowCount - 1;
  scrollPos = std::max(0, std::min(scrollPos, rowCount - scrollPage));
  headerScrollPos = std::max(0, std::min(headerScrollPos, headerScrollMax - headerScrollPage + 1));
  CDovoPlannerView::UpdateScrollBars();
}

void CDovoPlannerViewDay::AdjustRects() {
  const int days = GetDayCount();
  if (days <= 0) return;
  const int width = RoundToInt(static_cast<double>(viewRect.Width()) / days);
  dayRects.SetSize(days);
  wholeDaySelected.SetSize(days);
  for (int i = 0; i < days; ++i) {
    CRect day = viewRect;
    day.left = viewRect.left + i * width;
    // The last day takes what rounding leaves: 101 pixels for three days give widths of 34, 34 and
    // 33.
    day.right = i == days - 1 ? viewRect.right : day.left + width;
    dayRects[i] = day;
    wholeDaySelected[i] = 0;
  }
}

// Appointment rectangles.

void CDovoPlannerViewDay::AdjustAppointments() {
  const int days = GetDayCount();
  if ((GetVisibleAppointments().IsEmpty() && dropPreviewAppointments.IsEmpty()) || dayRects.GetSize() != days) {
    ClearUpDownRects();
    return;
  }
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  CollectLaidOut(all);
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    if (all[i] != nullptr) all[i]->ResetDraw();
  }
  // Counted from midnight, so the hours before the first view hour are scrolled away as well. With
  // 30-minute rows, a first hour of 8 and scrollPos 2, row 18 is at the top, which is 9:00.
  const int scrollPixels = GetFirstVisibleRow() * rowHeight;
  const int allDayScrollPixels = (rowHeight + kAllDayPitchExtra) * headerScrollPos;
  CArray<CDovoAppointment*, CDovoAppointment*> longOnes;
  for (int day = 0; day < days; ++day) {
    LayOutTimedDay(day, dayRects[day], GetVisibleAppointments(), scrollPixels, longOnes);
    // The preview gets a pass of its own, so it does not share columns with the originals and does
    // not make them narrower.
    if (IsPreviewInUse()) LayOutTimedDay(day, dayRects[day], dropPreviewAppointments, scrollPixels, longOnes);
  }
  if (!longOnes.IsEmpty()) LayOutAllDayRows(longOnes, allDayScrollPixels);
  for (int day = 0; day < days; ++day)
    AdjustAppointmentsVisibility(dateStart + COleDateTimeSpan(day, 0, 0, 0), viewRect, FALSE);
  // Has to follow the visibility pass, since arrows are raised for appointments marked as not
  // visible.
  CheckVisibleAppointments(FALSE);
  toolTipsDirty = TRUE;
}

void CDovoPlannerViewDay::LayOutTimedDay(int day, const CRect& cell,
                                         const CArray<CDovoAppointment*, CDovoAppointment*>& list, int scrollPixels,
                                         CArray<CDovoAppointment*, CDovoAppointment*>& longOnes) {
  const COleDateTime date = dateStart + COleDateTimeSpan(day, 0, 0, 0);
  const int step = GetMinutesPerRow();
  CRect box = cell;
  box.top -= scrollPixels;
  if (ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawNoDurationStrip) != 0 && day > 0) box.left += 1;
  CArray<CDovoAppointment*, CDovoAppointment*> dayList;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    CDovoAppointment* appointment = list[i];
    if (appointment == nullptr || !IsAppointmentInDay(appointment, date)) continue;
    if (IsLong(appointment)) {
      // A long appointment is met again on each day it covers, but it may enter the list once
      // only, or it would be stacked below itself.
      bool known = false;
      for (INT_PTR k = 0; !known && k < longOnes.GetSize(); ++k) known = longOnes[k] == appointment;
      if (!known) longOnes.Add(appointment);
      continue;
    }
    const COleDateTime& start = appointment->GetStart();
    const COleDateTime& finish = appointment->GetFinish();
    CRect rect = box;
    rect.right -= kTimedRightMargin;
    const int startRow = MinuteOfDay(start) / step;
    // Starts are rounded down to a row and ends up: with 30-minute rows, 9:10 to 9:40 covers rows
    // 18 and 19. Top and bottom both lie one pixel above the row boundary, which the visibility
    // and arrow tests allow for.
    rect.top = box.top + startRow * rowHeight - 1;
    if (start == finish) {
      rect.bottom = rect.top + rowHeight;
    } else {
      int endMinutes = MinuteOfDay(finish);
      const bool onStartDay = IsSameDay(start, date) != FALSE;
      // An appointment that crosses midnight without being long gets one piece for each day. From
      // 22:00 to 2:00 it runs to the end of the first day, and on the next from the top down to
      // 2:00.
      if (!IsSameDay(start, finish)) {
        if (onStartDay) {
          endMinutes = 24 * 60;
        } else if (endMinutes == 0) {
          // It ends where this day begins.
          continue;
        } else {
          rect.top = box.top - 1;
        }
      }
      const int endRow = static_cast<int>(std::ceil(static_cast<double>(endMinutes) / step));
      rect.bottom = box.top + endRow * rowHeight - 1;
      // Shorter than a minute on a row boundary: one row, like no length.
      if (rect.bottom <= rect.top) rect.bottom = rect.top + rowHeight;
    }
    appointment->SetRectDraw(rect, date);
    dayList.Add(appointment);
  }
  if (dayList.GetSize() > 1) LayOutColumns(dayList, box, date);
}

// Shares the width of a day among overlapping appointments. Of 9:00 to 10:00, 9:30 to 10:30 and
// 10:00 to 11:00, the first and third form column 0 and the second forms column 1.
void CDovoPlannerViewDay::LayOutColumns(const CArray<CDovoAppointment*, CDovoAppointment*>& dayList, const CRect& box,
                                        const COleDateTime& day) {
  // Each column is a chain in list order, each member compared only with
  // the member kept just before it.
  std::vector<std::vector<CDovoAppointment*>> columns;
  std::vector<CDovoAppointment*> rest(dayList.GetData(), dayList.GetData() + dayList.GetSize());
  while (!rest.empty()) {
    std::vector<CDovoAppointment*> column;
    std::vector<CDovoAppointment*> next;
    CDovoAppointment* reference = rest.front();
    column.push_back(reference);
    for (size_t i = 1; i < rest.size(); ++i) {
      // Overlap is judged on rectangles, not on minutes, so two short appointments in the same row
      // go side by side even if their times do not touch.
      if (Meets(rest[i]->GetRectDraw(day), reference->GetRectDraw(day))) {
        next.push_back(rest[i]);
      } else {
        reference = rest[i];
        column.push_back(reference);
      }
    }
    columns.push_back(column);
    rest.swap(next);
  }
  const int count = static_cast<int>(columns.size());
  if (count <= 1) return;
  const int width = box.Width() / count;
  for (int c = 0; c < count; ++c) {
    for (CDovoAppointment* appointment : columns[static_cast<size_t>(c)]) {
      CRect rect = appointment->GetRectDraw(day);
      rect.left = box.left + c * width;
      appointment->SetRectDraw(rect, day);
    }
  }
  // A second pass is needed because the widths depend on the final left edges of all columns. Each
  // appointment reaches right up to the first later column holding one it meets, and keeps its
  // full width if there is none.
  for (int c = 0; c < count; ++c) {
    for (CDovoAppointment* appointment : columns[static_cast<size_t>(c)]) {
      CRect rect = appointment->GetRectDraw(day);
      bool stopped = false;
      for (int later = c + 1; !stopped && later < count; ++later) {
        for (CDovoAppointment* other : columns[static_cast<size_t>(later)]) {
          if (!Meets(other->GetRectDraw(day), rect)) continue;
          rect.right = box.left + width * later - kColumnGap;
          stopped = true;
          break;
        }
      }
      appointment->SetRectDraw(rect, day);
    }
  }
}

void CDovoPlannerViewDay::LayOutAllDayRows(const CArray<CDovoAppointment*, CDovoAppointment*>& longOnes,
                                           int allDayScrollPixels) {
  // Every long appointment starts out on the first row, shifted up by the scrolled rows, and is
  // then pushed down where it meets another.
  const int top = captionHeight - allDayScrollPixels + 1;
  const int bottom = top + rowHeight;
  for (INT_PTR i = 0; i < longOnes.GetSize(); ++i) {
    for (int day = 0; day < dayRects.GetSize(); ++day) {
      const COleDateTime date = dateStart + COleDateTimeSpan(day, 0, 0, 0);
      if (!IsAppointmentInDay(longOnes[i], date)) continue;
      longOnes[i]->SetRectDraw(CRect(dayRects[day].left, top, dayRects[day].right, bottom), date);
    }
  }
  // Each long appointment lands on the first row where it meets no
  // earlier one.
  for (INT_PTR w = 1; w < longOnes.GetSize(); ++w) {
    CRect rect = longOnes[w]->GetFirstRectDraw();
    for (INT_PTR e = 0; e < w;) {
      const CRect earlier = longOnes[e]->GetFirstRectDraw();
      if (Meets(earlier, rect)) {
        rect.top = earlier.top;
        rect.bottom = earlier.bottom;
        rect.OffsetRect(0, rowHeight + kAllDayPitchExtra);
        longOnes[w]->SetFirstRectDraw(rect);
        // The new row may hold an appointment already passed, so the search begins again. Each hit
        // moves the rectangle down by one row, so it comes to an end.
        e = 0;
      } else {
        ++e;
      }
    }
  }
}

// Marks each appointment as visible or hidden within clip for the given day. A date of zero stands
// for no particular day and takes in all appointments.
void CDovoPlannerViewDay::AdjustAppointmentsVisibility(const COleDateTime& day, const CRect& clip, BOOL bWholeOnly) {
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  CollectLaidOut(all);
  const bool anyDay = static_cast<DATE>(day) == 0.0;
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    CDovoAppointment* appointment = all[i];
    if (appointment == nullptr || (!anyDay && !IsAppointmentInDay(appointment, day))) continue;
    CRect area = clip;
    BOOL wholeOnly = bWholeOnly;
    if (IsLong(appointment)) {
      // Long appointments are measured against the all-day band directly above clip, and they
      // count as visible only when shown whole.
      area = CRect(clip.left, clip.top - allDayHeight, clip.right, clip.top);
      wholeOnly = TRUE;
    }
    const CRect rect = appointment->GetRectDraw(day);
    CRect shown;
    shown.IntersectRect(rect, area);
    // A timed rectangle begins one pixel above its row, so the one just below the view still
    // overlaps it by a pixel; hence more than one is asked for. In the all-day band, touching the
    // bottom edge already counts as hidden.
    const BOOL visible = (!wholeOnly && shown.Height() > 1) ||
                         (wholeOnly && shown.Height() == rect.Height() && shown.bottom < area.bottom);
    appointment->SetVisibleDraw(visible, day);
  }
}

// Arrows for hidden appointments.

void CDovoPlannerViewDay::ClearUpDownRects() {
  CDovoPlannerView::ClearUpDownRects();
  upArrowRectsAllDay.RemoveAll();
  downArrowRectsAllDay.RemoveAll();
}

void CDovoPlannerViewDay::CheckVisibleAppointments(BOOL /*bBelowOnly*/) {
  ClearUpDownRects();
  if (ctrl == nullptr || ctrl->GetUpDownIconSize() == CSize(0, 0)) return;
  if (GetVisibleAppointments().IsEmpty() && dropPreviewAppointments.IsEmpty()) return;
  // While a moved preview stands in for them, the originals raise no arrow.
  const bool movedAway = IsPreviewInUse() && GetOwnDropEffect() != 0 && (GetOwnDropEffect() & DROPEFFECT_COPY) == 0 &&
                         !IsCaptureStartPoint();
  CArray<CDovoAppointment*, CDovoAppointment*> shown;
  for (INT_PTR i = 0; i < GetVisibleAppointments().GetSize(); ++i) {
    CDovoAppointment* appointment = GetVisibleAppointments()[i];
    if (appointment != nullptr && !(movedAway && appointment->IsSelected())) shown.Add(appointment);
  }
  shown.Append(dropPreviewAppointments);
  // The first pass handles long appointments in the all-day band, the second the timed ones in the
  // day's rows.
  for (int pass = 0; pass < 2; ++pass) {
    const bool timedPass = pass == 1;
    for (int day = 0; day < dayRects.GetSize(); ++day) {
      const COleDateTime date = dateStart + COleDateTimeSpan(day, 0, 0, 0);
      CRect area = dayRects[day];
      if (!timedPass) area = CRect(area.left, area.top - allDayHeight, area.right, area.top);
      // Bit 1 means something is hidden above, bit 2 below. At 3 both are known and the search for
      // this day ends.
      int flags = 0;
      for (INT_PTR i = 0; flags != 3 && i < shown.GetSize(); ++i) {
        CDovoAppointment* appointment = shown[i];
        if (IsLong(appointment) == timedPass || !IsAppointmentInDay(appointment, date)) continue;
        if (appointment->IsVisibleDraw(date)) continue;
        const CRect rect = appointment->GetRectDraw(date);
        if (timedPass) {
          // The bottom edge is tested with one pixel added, to match rectangles that start a pixel
          // above their row.
          if (area.top >= rect.bottom) {
            flags |= 1;
          } else if (rect.top + 1 >= area.bottom) {
            flags |= 2;
          }
        } else if (rect.top < area.top) {
          flags |= 1;
        } else if (area.bottom < rect.bottom) {
          flags |= 2;
        }
      }
      if (flags == 0) continue;
      if (timedPass) {
        AddUpDownRect(flags, area);
      } else {
        AddUpDownRectAllDay(flags, area);
      }
    }
  }
}

namespace {

// Unless arrows are wanted in every day, a list that already holds one takes no more, so several
// days share a single arrow each way. The rectangles are named variables because these arrays take
// their elements by non-const reference.
void AddArrows(int flags, const CPoint& up, const CPoint& down, const CSize& size, bool everyDay,
               CArray<CRect, CRect&>& upRects, CArray<CRect, CRect&>& downRects) {
  if ((flags & 1) != 0 && (everyDay || upRects.IsEmpty())) {
    CRect rect(up, size);
    upRects.Add(rect);
  }
  if ((flags & 2) != 0 && (everyDay || downRects.IsEmpty())) {
    CRect rect(down, size);
    downRects.Add(rect);
  }
}

}  // namespace

void CDovoPlannerViewDay::AddUpDownRect(int flags, const CRect& area) {
  if (ctrl == nullptr) return;
  const CSize size = ctrl->GetUpDownIconSize();
  const DWORD drawFlags = ctrl->GetDrawFlags();
  // Centres the icon in a row: a row of 20 and an icon of 10 give an offset of 5.
  const int dy = (drawFlags & kDrawArrowsCentred) != 0 ? (rowHeight - size.cy) / 2 : 0;
  if ((drawFlags & kDrawArrowsInEveryDay) != 0) {
    AddArrows(flags, CPoint(area.right - size.cx, area.top + dy),
              CPoint(area.right - size.cx, area.bottom - size.cy - dy - 1), size, true, upArrowRects, downArrowRects);
    return;
  }
  // The shared arrows sit at the right edge of the time bar, beside the timed rows, so the area of
  // the day plays no part here.
  AddArrows(flags, CPoint(timeBarRect.right - size.cx, timeBarRect.top + captionHeight + allDayHeight + 1),
            CPoint(timeBarRect.right - size.cx, timeBarRect.bottom - size.cy - 1), size, false, upArrowRects,
            downArrowRects);
}

void CDovoPlannerViewDay::AddUpDownRectAllDay(int flags, const CRect& area) {
  if (ctrl == nullptr) return;
  const CSize size = ctrl->GetUpDownIconSize();
  const DWORD drawFlags = ctrl->GetDrawFlags();
  const int dy = (drawFlags & kDrawArrowsCentred) != 0 ? (rowHeight - size.cy) / 2 : 0;
  if ((drawFlags & kDrawArrowsInEveryDay) != 0) {
    AddArrows(flags, CPoint(area.right - size.cx, area.top + dy),
              CPoint(area.right - size.cx, area.bottom - size.cy - dy - 1), size, true, upArrowRectsAllDay,
              downArrowRectsAllDay);
    return;
  }
  // The shared all-day arrows go into the corner above the time bar's hours, which is why
  // HitTestArea checks that corner for them.
  AddArrows(flags, CPoint(timeBarRect.right - size.cx, timeBarRect.top + captionHeight + 1),
            CPoint(timeBarRect.right - size.cx, timeBarRect.top + captionHeight + allDayHeight - size.cy - 1), size,
            false, upArrowRectsAllDay, downArrowRectsAllDay);
}

// Hit testing and dates of points.

int CDovoPlannerViewDay::HitTestArea(CPoint point) const {
  int area = HitNowhere;
  bool corner = false;
  if (timeBarRect.PtInRect(point)) {
    if (point.y > timeBarRect.top + captionHeight + allDayHeight) {
      area = HitTimeBar;
    } else {
      // The corner beside the captions and the all-day area stays HitNowhere unless an all-day
      // arrow lies there.
      corner = true;
    }
  } else if (viewRect.left <= point.x && point.x <= viewRect.right) {
    if (0 <= point.y && point.y < captionHeight) {
      area = HitHeader;
    } else if (captionHeight <= point.y && point.y < captionHeight + allDayHeight) {
      area = HitAllDayArea;
    } else if (viewRect.PtInRect(point)) {
      area = HitClient;
    }
  }
  if (ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawNoArrows) != 0) return area;
  auto inAny = [point](const CArray<CRect, CRect&>& rects) {
    for (INT_PTR i = 0; i < rects.GetSize(); ++i) {
      if (rects[i].PtInRect(point)) return true;
    }
    return false;
  };
  if (area == HitTimeBar || area == HitClient) {
    if (inAny(upArrowRects)) return HitUpArrow;
    if (inAny(downArrowRects)) return HitDownArrow;
  } else if (area == HitAllDayArea || corner) {
    if (inAny(upArrowRectsAllDay)) return HitUpArrow;
    if (inAny(downArrowRectsAllDay)) return HitDownArrow;
  }
  return area;
}

int CDovoPlannerViewDay::HitTest(CPoint point) const {
  const int area = HitTestArea(point);
  // An arrow comes back from HitTestArea as its own code and skips this test, so it wins over an
  // appointment beneath it.
  if (area == HitClient || area == HitAllDayArea) {
    const int onAppointment = HitTestAppointment(point);
    if (onAppointment != HitNowhere) return onAppointment;
  }
  return area;
}

COleDateTime CDovoPlannerViewDay::GetDateFromPoint(CPoint point) const {
  const int x0 = timeBarRect.IsRectEmpty() ? viewRect.left : timeBarRect.right;
  const int days = std::max(GetDayCount(), 1);
  const int width = RoundToInt(static_cast<double>(viewRect.right - x0) / days);
  const int day = width > 0 ? (point.x - x0) / width : 0;
  COleDateTime result = dateStart + COleDateTimeSpan(day, 0, 0, 0);
  if (dateEnd < result) result = dateEnd;
  // Points in the captions or the all-day area skip this and keep a date without a row's time
  // added.
  if (point.y > viewRect.top && rowHeight > 0) {
    // The time bar belongs to no day column, so a point on it is taken as a time on the current
    // date.
    if (timeBarRect.PtInRect(point)) result = Midnight(currentDate);
    // With row 18 at the top and rows of 20 pixels, a point 45 pixels down gives (360 + 45) / 20 =
    // 20, which is 10:00 for 30-minute rows.
    const int row = (GetFirstVisibleRow() * rowHeight + point.y - viewRect.top) / rowHeight;
    result = result + COleDateTimeSpan(0, 0, row * GetMinutesPerRow(), 0);
  }
  return result;
}

// Gives the row that holds the date, or an empty rectangle for a date outside the range or before
// the day rectangles are laid out. The result is not clipped, so a row scrolled out of view lies
// above or below viewRect.
CRect CDovoPlannerViewDay::GetDateRect(const COleDateTime& date) const {
  if (date < dateStart || dateEnd < date || dayRects.GetSize() != GetDayCount()) return CRect(0, 0, 0, 0);
  const int day = WholeDays(dateStart, Midnight(date));
  if (day < 0 || day >= dayRects.GetSize()) return CRect(0, 0, 0, 0);
  CRect rect = dayRects[day];
  rect.top = dayRects[day].top + (MinuteOfDay(date) / GetMinutesPerRow() - GetFirstVisibleRow()) * rowHeight;
  rect.bottom = rect.top + rowHeight;
  return rect;
}

// Scrolling.

BOOL CDovoPlannerViewDay::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  const bool header = pScrollBar != nullptr && ctrl != nullptr && pScrollBar == ctrl->GetHeaderScrollBarCtrl(SB_VERT);
  // A reference, so the same code moves either the timed rows or the all-day area, depending on
  // which bar sent the message.
  int& position = header ? headerScrollPos : scrollPos;
  const int maximum = header ? headerScrollMax : scrollMax;
  const int page = header ? headerScrollPage : scrollPage;
  int wanted = position;
  switch (nSBCode) {
    case SB_LINEUP:
      wanted -= 1;
      break;
    case SB_LINEDOWN:
      wanted += 1;
      break;
    case SB_PAGEUP:
      wanted -= page;
      break;
    case SB_PAGEDOWN:
      wanted += page;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      wanted = static_cast<int>(nPos);
      break;
    case SB_TOP:
      wanted = 0;
      break;
    case SB_BOTTOM:
      wanted = maximum;
      break;
    default:
      return FALSE;
  }
  // The limit is the last full page, as in UpdateScrollBars: a maximum of 47 and a page of 15 give
  // 33. SB_BOTTOM relies on this, since it asks for the maximum itself.
  wanted = std::max(0, std::min(wanted, maximum - page + 1));
  if (wanted == position) return TRUE;
  position = wanted;
  return CDovoPlannerView::OnVScroll(nSBCode, nPos, pScrollBar);
}

// The current-time marker.

BOOL CDovoPlannerViewDay::IsCurrentTimeVisible() const {
  const COleDateTime now = Now();
  const COleDateTime first = Midnight(dateStart) + COleDateTimeSpan(0, GetFirstViewHour(), 0, 0);
  const COleDateTime last = Midnight(dateEnd) + COleDateTimeSpan(0, GetLastViewHour(), 59, 59);
  return first <= now && now <= last;
}

void CDovoPlannerViewDay::StartTimeLineTimer(BOOL bRedraw) {
  if (!HasWindow()) return;
  // Each layout pass can call this, so a running timer is kept rather than started afresh.
  if (timeLineTimer == 0) {
    timeLineDate = Now();
    timeLineTimer = ctrl->SetTimer(TimeLineTimerId, TimeLineTimerPeriod, nullptr);
  }
  if (bRedraw) OnTimer(TimeLineTimerId);
}

void CDovoPlannerViewDay::StopTimeLineTimer(BOOL bRedraw) {
  if (timeLineTimer != 0 && HasWindow()) {
    ctrl->KillTimer(TimeLineTimerId);
    timeLineTimer = 0;
  }
  if (bRedraw && HasWindow()) OnTimer(TimeLineTimerId);
}

BOOL CDovoPlannerViewDay::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != TimeLineTimerId) return CDovoPlannerView::OnTimer(nIDEvent);
  if (!HasWindow()) return FALSE;
  // FALSE matters here: TRUE would call OnTimer again, which would find the time still out of
  // range and stop again, without end.
  if (!IsCurrentTimeVisible()) StopTimeLineTimer(FALSE);
  timeLineDate = Now();
  // Runs after a stop as well, so the time bar is repainted once more when the present leaves the
  // shown range.
  ctrl->InvalidateRect(timeBarRect, FALSE);
  return TRUE;
}
