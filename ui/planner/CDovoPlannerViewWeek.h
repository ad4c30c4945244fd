#pragma once
#include "ui/planner/CDovoPlannerView.h"

// One week as a page of a diary: two columns of three cells, Saturday and
// Sunday sharing one cell. Each cell has a date caption and a line for
// each appointment of its day.
class CDovoPlannerViewWeek : public CDovoPlannerView {
  DECLARE_DYNCREATE(CDovoPlannerViewWeek)

 public:
  CDovoPlannerViewWeek();

  COleDateTime CalculateDateStart(const COleDateTime& date) override;
  // Whole days only.
  void SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw = TRUE) override;
  // The range always moves to the week of the date.
  void SetDate(const COleDateTime& date) override;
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
  void OnPaint(CDC* pDC, const CRect& rect) override;
  virtual void OnDrawClient(CDC* pDC, const CRect& rect);
  BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
  BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // No scrolling while something is dragged over the week.
  BOOL OnScroll(UINT /*nScrollCode*/, UINT /*nPos*/, BOOL /*bDoScroll*/) override { return FALSE; }
  void OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) override;
  BOOL CanResize(int hitCode) const override;
  void AddUpDownRect(int flags, const CRect& day) override;
  CString GetName() const override { return L"Week View"; }

  // The week starts on firstDay (1 Sunday to 7 Saturday), a Sunday start
  // taken as Monday so that the weekend stays in one cell.
  COleDateTime GetWeekStart(const COleDateTime& date, int firstDay) const;

  BOOL showEndTime = TRUE;
  BOOL timeAsClocks = FALSE;

 private:
  COleDateTime WeekStartOf(const COleDateTime& date) const;
  void DrawCaption(CDC* pDC, const CRect& caption, const COleDateTime& day, COLORREF colour, BOOL bHighlight);
};
