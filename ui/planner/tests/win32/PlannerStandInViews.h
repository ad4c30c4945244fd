#pragma once
#include <afxwin.h>

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/CDovoPlannerViewDay.h"

namespace planner_test {

const COleDateTimeSpan kLastSecond(0, 23, 59, 59);

// Stand-ins for the views of the other types: the navigation is the
// control's, the views only keep the range they are given.
class WeekStandIn : public CDovoPlannerView {
 public:
  COleDateTime CalculateDateStart(const COleDateTime& date) override {
    COleDateTime day = DatePart(date);
    while (day.GetDayOfWeek() != 2) day -= COleDateTimeSpan(1, 0, 0, 0);
    return day;
  }
  void OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) override {
    CDovoPlannerView::OnActivate(pCtrl, pPrevious);
    if (pPrevious != nullptr) SetDate(pPrevious->GetCurrentDate());
  }
  // A notch of the wheel is a week.
  BOOL OnMouseWheel(UINT, short zDelta, CPoint) override {
    SetDate(currentDate + COleDateTimeSpan(zDelta < 0 ? 7 : -7, 0, 0, 0));
    return TRUE;
  }
  void SetDate(const COleDateTime& date) override {
    dateStart = CalculateDateStart(date);
    dateEnd = dateStart + COleDateTimeSpan(6, 0, 0, 0) + kLastSecond;
    CDovoPlannerView::SetDate(date);
  }
};

class MonthStandIn : public CDovoPlannerView {
 public:
  void OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) override {
    CDovoPlannerView::OnActivate(pCtrl, pPrevious);
    if (pPrevious != nullptr)
      SetDateInterval(pPrevious->GetCurrentDate(), pPrevious->GetCurrentDate() + COleDateTimeSpan(27, 0, 0, 0));
  }
  void SetDateInterval(const COleDateTime& start, const COleDateTime& end) override {
    dateStart = DatePart(start);
    dateEnd = DatePart(end) + kLastSecond;
    CDovoPlannerView::SetDate(start);
  }
  BOOL IsCompressWeekend() const override { return compressWeekend; }
  CString GetName() const override { return L"Month View"; }
  // Rows of weeks 100 pixels high: a week caption down the left 20
  // pixels, a day caption across the top 20 of each row, days 80 wide.
  int HitTest(CPoint point) const override {
    if (point.x < 20) return HitWeekCaption;
    return point.y % 100 < 20 ? HitDayCaption : HitClient;
  }
  int GetWeekFromPoint(CPoint point) const override { return point.x < 20 ? point.y / 100 : -1; }
  COleDateTime GetDateFromPoint(CPoint point) const override {
    return dateStart + COleDateTimeSpan(7 * (point.y / 100) + (point.x - 20) / 80, 0, 0, 0);
  }
  BOOL compressWeekend = FALSE;
};

// Shows every resource side by side: it takes any resource as its own.
class MultiStandIn : public CDovoPlannerViewDay {
 public:
  UINT GetCurrentResourceID() const override { return shown; }
  BOOL SetCurrentResourceID(UINT id, BOOL, BOOL) override {
    if (id == shown) return FALSE;
    shown = id;
    return TRUE;
  }
  UINT shown = 0;
};

class NavigationPlanner : public CDovoPlannerManagerCtrl {
 public:
  void PutView(int nType, CDovoPlannerView* view) {
    delete views[nType];
    views[nType] = view;
  }
};

}  // namespace planner_test
