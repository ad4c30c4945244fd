#pragma once
#include "ui/planner/CDovoPlannerViewDay.h"

// The day view over the working days of one week: from its Monday, as many
// days as the control's work week has.
class CDovoPlannerViewWorkWeek : public CDovoPlannerViewDay {
  DECLARE_DYNCREATE(CDovoPlannerViewWorkWeek)

 public:
  CDovoPlannerViewWorkWeek();

  COleDateTime CalculateDateStart(const COleDateTime& date) override;
  void SetDate(const COleDateTime& date) override;
  // The days shown follow the date alone.
  void SetDateInterval(const COleDateTime& /*start*/, const COleDateTime& /*end*/) override {}
  void OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) override;
  CString GetName() const override { return L"Work Week View"; }
  COleDateTime GetNextDateStart() const override;
  COleDateTime GetPrevDateStart() const override;

  // The control's work week, kept to one to seven days: fewer would leave
  // nothing to show, more would run into the next week.
  static int GetWorkWeekDays(const CDovoPlannerManagerCtrl* pCtrl);

 private:
  void SetRangeOf(const COleDateTime& day, const CDovoPlannerManagerCtrl* pCtrl);
};
