/*
 * Moves the planner between view types, dates and resources while carrying the selection along.
 * SetDateInterval picks a type from the length of the span, switches through SetType and then
 * gives the dates to the new view; SetDate stays within the current type. The steps run with
 * redrawing off and work on the shared type and currentView, so their order matters. Date changes
 * end in OnDateChanged, which updates the calendar and tells the parent. SetCurrentResourceID
 * keeps the storage and the view in agreement about the resource.
 */
#include <algorithm>
#include <cmath>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/AppointmentPaintHelpers.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerManagerView.h"
#include "ui/planner/model/CDovoAppointmentBaseMultiStorage.h"
#include "ui/planner/model/PlannerDates.h"

namespace {

const COleDateTimeSpan kOneDay(1, 0, 0, 0);
const COleDateTimeSpan kLastSecondOfDay(0, 23, 59, 59);
// COleDateTime::GetDayOfWeek counts from Sunday as 1.
constexpr int kMonday = 2;
constexpr double kHalfSecondInDays = 0.5 / 86400.0;

// Whole days of a span: half a second short of a day still counts it.
int WholeDaysOf(const COleDateTimeSpan& span) {
  const double days = span.GetTotalDays();
  // The cast cuts towards zero, so the half second is added away from zero to absorb rounding in
  // the DATE value. Monday 0:00 to Sunday 23:59:59 is a full second short of 7 days and therefore
  // stays 6.
  return static_cast<int>(days + (days < 0 ? -kHalfSecondInDays : kHalfSecondInDays));
}

COleDateTimeSpan TimeOfDay(const COleDateTime& date) {
  return COleDateTimeSpan(0, date.GetHour(), date.GetMinute(), date.GetSecond());
}

// Both ends count as inside, which suits range ends kept as 23:59:59.
bool InRange(const COleDateTime& date, const COleDateTime& from, const COleDateTime& to) {
  return from <= date && date <= to;
}

// Redrawing stays off while a change runs through its inner steps.
class RedrawOff {
 public:
  // Without a window the guard holds null and does nothing, so callers may run before the control
  // is created.
  explicit RedrawOff(CWnd& wnd) : wnd_(wnd.GetSafeHwnd() != nullptr ? &wnd : nullptr) {
    if (wnd_ != nullptr) wnd_->SetRedraw(FALSE);
  }
  ~RedrawOff() { End(); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;
  // Lets a caller turn redrawing on before the scope ends. Clearing wnd_ keeps the destructor from
  // doing it a second time.
  void End() {
    if (wnd_ != nullptr) wnd_->SetRedraw(TRUE);
    wnd_ = nullptr;
  }

 private:
  CWnd* wnd_;
};

}  // namespace

BOOL CDovoPlannerManagerCtrl::IsDayLikeType(int nType) {
  return nType == PlannerTypeDay || nType == PlannerTypeWorkWeek || nType == PlannerTypeMulti;
}

// The minute is rounded down to a step of the time scale by integer division: 8:45 with a
// 30-minute scale gives 45 / 30 * 30 = 30, so 8:30.
COleDateTime CDovoPlannerManagerCtrl::DefaultSelectionTime(const COleDateTime& date) const {
  const int step = GetTimeScaleMinutes(timeScale);
  return MidnightOf(date) + COleDateTimeSpan(0, GetFirstSelectionHour(), GetFirstSelectionMinute() / step * step, 0);
}

// Shifts a selection to the view's current date, keeping its time of day and length. Needs a
// current view whose currentDate is already the new one. The result runs forward even if the input
// did not: start 11:00 and end 10:00 become 10:00 and 11:00.
void CDovoPlannerManagerCtrl::MoveSelectionToCurrentDate(COleDateTime& start, COleDateTime& end) const {
  const COleDateTimeSpan span = end < start ? start - end : end - start;
  const COleDateTime moved = currentView->GetCurrentDate() + TimeOfDay(start);
  if (start < end) {
    start = moved;
    end = moved + span;
  } else {
    start = moved - span;
    end = moved;
  }
  if (!InRange(start, currentView->GetDateStart(), currentView->GetDateEnd()) ||
      !InRange(end, currentView->GetDateStart(), currentView->GetDateEnd())) {
    // If either end leaves the shown range, the selection collapses to a single default point on
    // the day of the shifted start.
    start = end = DefaultSelectionTime(start);
  }
}

void CDovoPlannerManagerCtrl::CopyAppointmentList(const CList<CDovoAppointment*, CDovoAppointment*>& from,
                                                  CList<CDovoAppointment*, CDovoAppointment*>& to) {
  to.RemoveAll();
  for (POSITION pos = from.GetHeadPosition(); pos != nullptr;) to.AddTail(from.GetNext(pos));
}

// Leaves everything as it was when the type is already set, when the multi type lacks a multi
// storage, or when a view is missing. There is no return value, so callers that depend on the
// switch must check type afterwards.
void CDovoPlannerManagerCtrl::SetType(int nType, BOOL bRedraw) {
  if (nType == type || (nType == PlannerTypeMulti && !storageIsMulti)) return;
  CDovoPlannerView* next = GetView(nType);
  CDovoPlannerView* previous = currentView;
  if (next == nullptr || previous == nullptr) return;
  RedrawOff redrawOff(*this);

  // Selection, times and resource are read while the old view is still active, and are put back
  // once the new one has been activated.
  CList<CDovoAppointment*, CDovoAppointment*> selected;
  CopyAppointmentList(selectedAppointments, selected);
  COleDateTime start = previous->GetSelectionStart();
  COleDateTime end = previous->GetSelectionEnd();
  const UINT resource = GetCurrentResourceID();

  const int oldType = type;
  // The old view is deactivated while type and currentView still refer to it. Both must change
  // before SetCurrentResourceID, which works on currentView.
  previous->OnDeactivate(this);
  type = nType;
  currentView = next;
  SetCurrentResourceID(resource, FALSE);
  next->OnActivate(this, previous);

  if (IsDayLikeType(nType)) {
    // A selection coming from the week view, or one outside the new range, is replaced by the
    // default time on the first shown day.
    if (oldType == PlannerTypeWeek || !InRange(start, next->GetDateStart(), next->GetDateEnd()) ||
        !InRange(end, next->GetDateStart(), next->GetDateEnd())) {
      start = end = DefaultSelectionTime(next->GetDateStart());
    }
    const bool dayAndMulti = (oldType == PlannerTypeDay && nType == PlannerTypeMulti) ||
                             (oldType == PlannerTypeMulti && nType == PlannerTypeDay);
    // Day and multi views can show the same run of days, so the interval carries over between
    // these two.
    if (dayAndMulti) next->SetDateInterval(previous->GetDateStart(), previous->GetDateEnd());
    next->SetSelection(start, end, FALSE);
  }
  RestoreAppointmentSelection(selected, FALSE);

  // Redrawing has to be on again before RedrawWindow, or nothing would be painted.
  redrawOff.End();
  if (bRedraw && GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  UpdateCalendarSelection();
  UpdateCalendarMarks();
  NotifyParent(DOVO_WM_PLANNER_TYPE_CHANGED, static_cast<WPARAM>(oldType), static_cast<LPARAM>(nType));
}

// The time part of the date is dropped. Setting the current day again returns early, with neither
// a redraw nor a notification.
void CDovoPlannerManagerCtrl::SetDate(const COleDateTime& date, BOOL bRedraw) {
  if (currentView == nullptr) return;
  const COleDateTime day = MidnightOf(date);
  if (day == currentView->GetCurrentDate()) return;
  const COleDateTime& rangeStart = currentView->GetDateStart();
  const COleDateTime& rangeEnd = currentView->GetDateEnd();

  if (type == PlannerTypeWeek || type == PlannerTypeMonth) {
    // Being in the shown range is not enough: the day must also belong to a period with the same
    // start, otherwise the view has to build its range anew.
    if (InRange(day, rangeStart, rangeEnd) && currentView->CalculateDateStart(day) == rangeStart) {
      ClearAppointmentSelection(FALSE);
      currentView->currentDate = day;
      currentView->SetSelection(day, day, TRUE);
    } else {
      currentView->SetDate(day);
    }
    OnDateChanged();
    return;
  }

  RedrawOff redrawOff(*this);
  COleDateTime start = currentView->GetSelectionStart();
  COleDateTime end = currentView->GetSelectionEnd();
  // A view of several days that already shows the day keeps its range and only moves the current
  // date.
  if (currentView->GetDayCount() > 1 && InRange(day, rangeStart, rangeEnd)) {
    currentView->currentDate = day;
  } else {
    const int workDays = std::max(1, std::min(workWeekDays, 7));
    if (type == PlannerTypeWorkWeek &&
        InRange(day, rangeStart, rangeStart + COleDateTimeSpan(workDays - 1, 0, 0, 0) + kLastSecondOfDay)) {
      redrawOff.End();
      OnDateChanged();
      return;
    }
    currentView->SetDate(day);
    // A weekend day shows the work week before it from its first day.
    if (type == PlannerTypeWorkWeek && currentView->GetDateEnd() < day)
      currentView->currentDate = currentView->GetDateStart();
  }
  // Must follow the change of currentDate, which it reads. The old start and end were saved before
  // the view changed.
  MoveSelectionToCurrentDate(start, end);
  currentView->SetSelection(start, end, FALSE);
  redrawOff.End();
  if (bRedraw) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  OnDateChanged();
}

// The distance between the dates decides the type. Six days starting on the first day of the week
// give the week view, more than six the month view, and the rest the day or multi view. A six-day
// distance starting midweek, or with keepDayLayoutForWeek set, also keeps a day layout.
void CDovoPlannerManagerCtrl::SetDateInterval(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw) {
  if (currentView == nullptr) return;
  RedrawOff redrawOff(*this);
  // The inner type and date changes leave the calendar alone: it follows
  // once, at the end.
  CDovoCalendar* linked = calendar;
  calendar = nullptr;

  const int days = WholeDaysOf(end - start);
  const COleDateTime weekStart = GetFirstDayOfWeekDate(start, GetFirstDayOfWeek() + 1);
  if (days == 6 && weekStart == start && !keepDayLayoutForWeek) {
    SetType(PlannerTypeWeek, FALSE);
    // SetType can decline, so the week dates are written only if the switch took place.
    if (type == PlannerTypeWeek) {
      // The week view is filled from a Monday, found by stepping forward from weekStart by at most
      // six days.
      COleDateTime monday = MidnightOf(weekStart);
      while (monday.GetDayOfWeek() != kMonday) monday += kOneDay;
      currentView->dateStart = monday;
      currentView->dateEnd = monday + COleDateTimeSpan(6, 0, 0, 0) + kLastSecondOfDay;
      currentView->SetDate(monday);
    }
  } else if (days > 6) {
    SetType(PlannerTypeMonth, FALSE);
    if (type == PlannerTypeMonth) currentView->SetDateInterval(start, end);
  } else {
    const bool wasDayLike = IsDayLikeType(type) != FALSE;
    COleDateTime selectionStart = currentView->GetSelectionStart();
    COleDateTime selectionEnd = currentView->GetSelectionEnd();
    SetType(type == PlannerTypeMulti ? PlannerTypeMulti : PlannerTypeDay, FALSE);
    currentView->SetDateInterval(start, end);
    // Times are carried over only from a day-like type. After a week or month view the selection
    // is left as SetType and the view set it.
    if (wasDayLike) {
      MoveSelectionToCurrentDate(selectionStart, selectionEnd);
      currentView->SetSelection(selectionStart, selectionEnd, FALSE);
    }
  }

  redrawOff.End();
  if (bRedraw && GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // Put back before OnDateChanged, so that its UpdateCalendar call reaches the calendar.
  calendar = linked;
  OnDateChanged();
}

// Without a view the result is a default COleDateTime, which is the zero date and not today.
COleDateTime CDovoPlannerManagerCtrl::GetDate() const {
  return currentView != nullptr ? currentView->GetCurrentDate() : COleDateTime();
}

COleDateTime CDovoPlannerManagerCtrl::GetDateStart() const {
  return currentView != nullptr ? currentView->GetDateStart() : COleDateTime();
}

COleDateTime CDovoPlannerManagerCtrl::GetDateEnd() const {
  return currentView != nullptr ? currentView->GetDateEnd() : COleDateTime();
}

int CDovoPlannerManagerCtrl::GetViewDuration() const { return currentView != nullptr ? currentView->GetDayCount() : 0; }

BOOL CDovoPlannerManagerCtrl::IsCompressWeekend() const {
  return currentView != nullptr && currentView->IsCompressWeekend();
}

// The view's own resource wins over the storage's, and 0 stands for no single resource.
UINT CDovoPlannerManagerCtrl::GetCurrentResourceID() const {
  if (!storageIsMulti) return 0;
  const UINT shown = currentView != nullptr ? currentView->GetCurrentResourceID() : 0;
  return shown != 0 ? shown : static_cast<const CDovoAppointmentBaseMultiStorage*>(storage)->GetCurrentResourceID();
}

BOOL CDovoPlannerManagerCtrl::SetCurrentResourceID(UINT id, BOOL bRedraw) {
  if (!storageIsMulti || id == 0) return FALSE;
  auto* multi = static_cast<CDovoAppointmentBaseMultiStorage*>(storage);
  const UINT before = multi->GetCurrentResourceID();
  if (!multi->SetCurrentResourceID(id)) return FALSE;
  BOOL viewChanged = FALSE;
  if (currentView != nullptr) {
    // A view that shows every resource side by side queries them all.
    viewChanged = currentView->SetCurrentResourceID(id, FALSE, FALSE);
    // The storage no longer names the resource after this, but GetCurrentResourceID still finds it
    // because it asks the view first.
    if (viewChanged) multi->SetCurrentResourceID(0);
    currentView->UpdateResources();
  }
  // Appointments are queried again only after a real change in the storage or the view. An
  // unchanged ID costs at most a repaint.
  if (multi->GetCurrentResourceID() != before || viewChanged) {
    if (currentView != nullptr) {
      RequeryAppointments();
      AdjustLayout(bRedraw);
    }
    UpdateCalendarMarks();
  } else if (bRedraw && GetSafeHwnd() != nullptr) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  return TRUE;
}

void CDovoPlannerManagerCtrl::OnDateChanged() {
  UpdateCalendar();
  NotifyParent(DOVO_WM_PLANNER_DATE_CHANGED, 0, 0);
}

void CDovoPlannerManagerCtrl::OnSelectTimeInterval(COleDateTime start, COleDateTime finish) {
  auto* host = dynamic_cast<CDovoPlannerManagerView*>(GetParent());
  // A parent of another class is not told about the interval.
  if (host != nullptr) host->OnSelectTimeInterval(start, finish);
}
