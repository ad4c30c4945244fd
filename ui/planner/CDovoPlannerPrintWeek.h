#pragma once
#include "ui/planner/CDovoPlannerPrint.h"

// One week as the week view shows it: two columns of three day cells,
// Saturday and Sunday sharing one cell, each cell a caption line and a
// line per appointment.
class CDovoPlannerPrintWeek : public CDovoPlannerPrint {
  DECLARE_DYNCREATE(CDovoPlannerPrintWeek)

 public:
  CDovoPlannerPrintWeek() = default;

  // Stored and answered; the drawing prints a finish time wherever it fits.
  void SetShowEndTime(BOOL bShow) override { showEndTime = bShow; }
  BOOL IsShowEndTime() const override { return showEndTime; }
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  // The week holding the date.
  void SetDate(const COleDateTime& date) override;
  void GetCaptionFormats(CStringArray& formats) override;
  // The first and the last date, on two lines.
  CString GetPageHeaderText() const override;
  void AdjustRects() override;
  // A day's appointments that do not fit whole in its cell are left out.
  void AdjustAppointments() override;
  void OnDrawClient(CDC* pDC) override;

  // The week starts on firstDay (1 Sunday to 7 Saturday), a Sunday start
  // taken as Monday so that the weekend stays in one cell.
  COleDateTime GetWeekStart(const COleDateTime& date, int firstDay) const;

  BOOL showEndTime = TRUE;
};
