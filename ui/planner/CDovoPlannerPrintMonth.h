#pragma once
#include "ui/planner/CDovoPlannerPrint.h"

// A month as the month view shows it: weekday names over a grid of week
// rows, Saturday and Sunday optionally sharing one column, an optional bar
// of vertical week captions at the left, and in every day cell its number
// followed by the day's appointments one per line.
class CDovoPlannerPrintMonth : public CDovoPlannerPrint {
  DECLARE_DYNCREATE(CDovoPlannerPrintMonth)

 public:
  CDovoPlannerPrintMonth() = default;

  void SetCompressWeekend(BOOL bCompress) override { compressWeekend = bCompress; }
  BOOL IsCompressWeekend() const override { return compressWeekend; }
  // Stored and answered; the drawing prints a finish time wherever it fits.
  void SetShowEndTime(BOOL bShow) override { showEndTime = bShow; }
  BOOL IsShowEndTime() const override { return showEndTime; }
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  // Keeps a view range of two weeks or more, else five weeks from the week
  // of the month's first day.
  void SetDate(const COleDateTime& date) override;
  void GetCaptionFormats(CStringArray& formats) override;
  // The month, or the two months the weeks mostly cover.
  CString GetPageHeaderText() const override;
  void AdjustBodyRect(CDC* pDC, CRect& body) override;
  void AdjustRects() override;
  void AdjustAppointments() override;
  void OnDrawClient(CDC* pDC) override;
  virtual void OnDrawWeekdayCaptions(CDC* pDC, const CRect& strip);
  virtual void OnDrawWeekCaptions(CDC* pDC, const CRect& bar);

  // firstDay counts 1 Sunday to 7 Saturday; with the weekend compressed a
  // Sunday start is taken as Monday.
  COleDateTime GetWeekStart(const COleDateTime& date, int firstDay) const;

  int captionHeight = 0;
  int weekCaptionWidth = 0;
  BOOL showEndTime = TRUE;
  BOOL compressWeekend = TRUE;

 private:
  void PlaceInCell(int cellIndex, const COleDateTime& day);
  CString DayCaption(CDC* pDC, const CRect& caption, const COleDateTime& day, bool first) const;
};
