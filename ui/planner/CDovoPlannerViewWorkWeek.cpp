/*
 * Keeps the shown range on a Monday-based span of one to seven days. SetDate and OnActivate both
 * set dateStart and dateEnd through SetRangeOf before they call the base class, which therefore
 * finds the new range in place. Stepping forward or back moves a whole week however few days are
 * shown, so the start stays a Monday.
 */
#include "ui/planner/CDovoPlannerViewWorkWeek.h"

#include <algorithm>

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/PlannerDates.h"

IMPLEMENT_DYNCREATE(CDovoPlannerViewWorkWeek, CDovoPlannerViewDay)

namespace {

constexpr int kMonday = 2;
const COleDateTimeSpan kWeek(7, 0, 0, 0);
const COleDateTimeSpan kLastSecondOfDay(0, 23, 59, 59);

}  // namespace

CDovoPlannerViewWorkWeek::CDovoPlannerViewWorkWeek() {
  dateEnd = dateStart + COleDateTimeSpan(4, 0, 0, 0) + kLastSecondOfDay;
}

int CDovoPlannerViewWorkWeek::GetWorkWeekDays(const CDovoPlannerManagerCtrl* pCtrl) {
  // Without a control the week has five days; a setting of 0 becomes 1 and 9 becomes 7.
  const int days = pCtrl != nullptr ? pCtrl->workWeekDays : 5;
  return std::max(1, std::min(days, 7));
}

COleDateTime CDovoPlannerViewWorkWeek::CalculateDateStart(const COleDateTime& date) {
  return GetFirstDayOfWeekDate(date, kMonday);
}

void CDovoPlannerViewWorkWeek::SetRangeOf(const COleDateTime& day, const CDovoPlannerManagerCtrl* pCtrl) {
  dateStart = CalculateDateStart(day);
  // The end is inclusive: five days from Monday the 3rd end on Friday the 7th at 23:59:59.
  dateEnd = dateStart + COleDateTimeSpan(GetWorkWeekDays(pCtrl) - 1, 0, 0, 0) + kLastSecondOfDay;
}

void CDovoPlannerViewWorkWeek::SetDate(const COleDateTime& date) {
  const COleDateTime day = DatePart(date);
  SetRangeOf(day, ctrl);
  CDovoPlannerView::SetDate(day);
}

void CDovoPlannerViewWorkWeek::OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) {
  if (active || pCtrl == nullptr) return;
  if (pPrevious != nullptr) currentDate = pPrevious->currentDate;
  SetRangeOf(DatePart(currentDate), pCtrl);
  const int step = GetTimeScaleMinutes(pCtrl->timeScale);
  // The minute is rounded down to a slot: 8:45 with a 30-minute step gives 45 / 30 * 30 = 30, so
  // the selection runs from 8:30:00 to 8:59:59 on the first day shown.
  const COleDateTime start = dateStart + COleDateTimeSpan(0, pCtrl->GetFirstSelectionHour(),
                                                          pCtrl->GetFirstSelectionMinute() / step * step, 0);
  const COleDateTime end = start + COleDateTimeSpan(0, 0, step - 1, 59);
  // The previous view's date has been taken over above, so none is passed on. The call names
  // CDovoPlannerView, so the day view's activation is bypassed.
  CDovoPlannerView::OnActivate(pCtrl, nullptr);
  SetSelection(start, end, TRUE);
}

COleDateTime CDovoPlannerViewWorkWeek::GetNextDateStart() const { return dateStart + kWeek; }

COleDateTime CDovoPlannerViewWorkWeek::GetPrevDateStart() const { return dateStart - kWeek; }
