#pragma once
#include "ui/planner/CDovoPlannerView.h"

// Whole weeks as rows of day cells under a strip of weekday names, with an
// optional bar of week captions at the left. Saturday and Sunday may share
// a column (the compressed weekend).
class CDovoPlannerViewMonth : public CDovoPlannerView {
  DECLARE_DYNCREATE(CDovoPlannerViewMonth)

 public:
  CDovoPlannerViewMonth();
  ~CDovoPlannerViewMonth() override;

  COleDateTime CalculateDateStart(const COleDateTime& date) override;
  // Whole days only.
  void SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw = TRUE) override;
  int GetWeekFromPoint(CPoint point) const override;
  void SetDate(const COleDateTime& date) override;
  // Shows the weeks of the interval: 14 to 42 days.
  void SetDateInterval(const COleDateTime& start, const COleDateTime& end) override;
  virtual void SetCompressWeekend(BOOL bCompress);
  virtual BOOL IsCompressWeekend() const { return compressWeekend; }
  virtual void SetShowEndTime(BOOL bShow);
  BOOL IsShowEndTime() const override { return showEndTime; }
  virtual void SetTimeAsClocks(BOOL bClocks);
  BOOL IsTimeAsClocks() const override { return timeAsClocks; }
  void GetCaptionFormats(CStringArray& formats) override;
  void AdjustScrollSizes(CDC* pDC, const CRect& client) override;
  void AdjustRects() override;
  void AdjustAppointments() override;
  void UpdateScrollBars() override;
  int HitTestArea(CPoint point) const override;
  DROPEFFECT GetDropEffect(DWORD keyState, CPoint point) const override;
  void OnPaint(CDC* pDC, const CRect& rect) override;
  virtual void OnDrawClient(CDC* pDC, const CRect& rect);
  // The weekday strip's separators step by a cell and its line.
  void OnDrawHeader(CDC* pDC, const CRect& band, int columnWidth) override;
  BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
  BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // No scrolling while something is dragged over the month.
  BOOL OnScroll(UINT /*nScrollCode*/, UINT /*nPos*/, BOOL /*bDoScroll*/) override { return FALSE; }
  void OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) override;
  BOOL CanResize(int hitCode) const override;
  void AddUpDownRect(int flags, const CRect& day) override;
  CString GetName() const override { return L"Month View"; }
  virtual void OnDrawWeekdayCaptions(CDC* pDC, const CRect& strip);
  virtual void OnDrawWeekCaptions(CDC* pDC, const CRect& bar);

  // The week starts on firstDay (1 Sunday to 7 Saturday); with the weekend
  // compressed a Sunday start is taken as Monday.
  COleDateTime GetWeekStart(const COleDateTime& date, int firstDay) const;
  // The caption of one day cell: the day number, with the month's name on
  // the grid's first cell and every first of a month, and the year on
  // 1 January, shortened until it fits the cell.
  CString GetDayCaptionText(CDC* pDC, const COleDateTime& day, BOOL bFirst, int cellWidth) const;

  int captionHeight = 0;
  int weekCaptionWidth = 0;
  int daysShown = 35;
  BOOL showEndTime = TRUE;
  BOOL timeAsClocks = FALSE;
  BOOL compressWeekend = TRUE;
  // Where each week row's caption stands in the week caption bar.
  CArray<CRect, CRect&> weekRects;

 private:
  COleDateTime WeekStartOf(const COleDateTime& date) const;
  void SetRangeFrom(const COleDateTime& start);
};
