#pragma once
#include "ui/planner/CDovoPlannerPrint.h"

class CDovoPlannerPrintDay;
class CDovoPlannerPrintWeek;

// A day and the week that holds it, side by side under one footer. The two
// halves are layouts of their own; this one gives each its half of the page.
class CDovoPlannerPrintDual : public CDovoPlannerPrint {
  DECLARE_DYNCREATE(CDovoPlannerPrintDual)

 public:
  CDovoPlannerPrintDual();
  ~CDovoPlannerPrintDual() override;

  void SetShowEndTime(BOOL bShow) override;
  BOOL IsShowEndTime() const override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CDovoPlannerManagerCtrl* pPlanner) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  // For this page and both halves.
  void ShowPageHeader(BOOL bShow) override;
  // The page has no header of its own: each half prints one.
  void CalcPageHeaderRect(CDC* pDC) override;

  // Owned.
  CDovoPlannerPrintDay* dayPrint = nullptr;
  // Owned.
  CDovoPlannerPrintWeek* weekPrint = nullptr;
};
