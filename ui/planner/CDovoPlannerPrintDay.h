#pragma once
#include "ui/planner/CDovoPlannerPrint.h"

// One day as the day view shows it: a time bar with hour labels, an all-day
// band above a column of hour rows, a duration strip down the column's left
// and the timed appointments side by side where they overlap.
class CDovoPlannerPrintDay : public CDovoPlannerPrint {
  DECLARE_DYNCREATE(CDovoPlannerPrintDay)

 public:
  CDovoPlannerPrintDay() = default;

  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  // Exactly the date's day.
  void SetDate(const COleDateTime& date) override;
  void GetCaptionFormats(CStringArray& formats) override;
  void AdjustBodyRect(CDC* pDC, CRect& body) override;
  void AdjustRects() override;
  void AdjustAppointments() override;
  // All-day and multi-day appointments are clipped to the all-day band.
  void AdjustAppointmentsVisibility(const COleDateTime& day, const CRect& clip, BOOL bWhole) override;
  // The date on one line, the weekday below it.
  void OnDrawPageHeader(CDC* pDC) override;
  void OnDrawClient(CDC* pDC) override;
  void DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pDS) override;
  virtual void OnDrawDayCaptions(CDC* pDC, const CRect& captionRow);
  virtual void OnDrawAllDayArea(CDC* pDC, const CRect& band);
  virtual void OnDrawTimeBar(CDC* pDC, const CRect& bar);
  virtual void OnDrawDurationBars(CDC* pDC);

  // Printed hours, firstHour to lastHour.
  int GetHourCount() const;
  // The row of firstHour, counted from midnight.
  int GetFirstRow() const;

  CRect timeBarRect;
  int captionHeight = 0;
  int allDayHeight = 0;
  // The time-scale code of the rows.
  int timeScale = 0;

 private:
  int MinutesPerRow() const;
  int RowCount() const { return GetHourCount() * 60 / MinutesPerRow(); }
  int AllDayRows() const;
  void PlaceTimed(CDovoAppointment* pApp, const COleDateTime& day, const CRect& cell);
  void SpreadOverlaps(const CArray<CDovoAppointment*, CDovoAppointment*>& dayList, const COleDateTime& day,
                      const CRect& cell);
  void PlaceLong(const CArray<CDovoAppointment*, CDovoAppointment*>& longList);
  void DrawBar(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pDS, const CRect& strip) const;
};
