#pragma once
#include "ui/planner/CDovoPlannerView.h"

// One or more days as columns of time rows: a caption row, an all-day area
// for long appointments, a time bar with the hour labels and the timed
// rows, one time-scale step each. The views laid out as day columns derive
// from it.
class CDovoPlannerViewDay : public CDovoPlannerView {
  DECLARE_DYNCREATE(CDovoPlannerViewDay)

 public:
  // The current-time marker's timer and its period.
  enum { TimeLineTimerId = 1974, TimeLineTimerPeriod = 60000 };

  CDovoPlannerViewDay();
  ~CDovoPlannerViewDay() override;

  COleDateTime CalculateDateStart(const COleDateTime& date) override;
  BOOL IsDateInSelection(const COleDateTime& date) const override;
  // Keeps both ends on the rows of the time grid.
  void SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw = TRUE) override;
  COleDateTime GetDateFromPoint(CPoint point) const override;
  CRect GetDateRect(const COleDateTime& date) const override;
  void SetDate(const COleDateTime& date) override;
  // Sets how many days are shown.
  void SetDateInterval(const COleDateTime& start, const COleDateTime& end) override;
  BOOL IsDayLayout() const override { return TRUE; }
  void GetCaptionFormats(CStringArray& formats) override;
  void AdjustScrollSizes(CDC* pDC, const CRect& client) override;
  void AdjustRects() override;
  void AdjustAppointments() override;
  void UpdateScrollBars() override;
  int HitTest(CPoint point) const override;
  int HitTestArea(CPoint point) const override;
  void AdjustAppointmentsVisibility(const COleDateTime& day, const CRect& clip, BOOL bWholeOnly) override;
  void ClearUpDownRects() override;
  void CheckVisibleAppointments(BOOL bBelowOnly) override;
  BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
  // Page Up and Down, Home, End and the arrows move the selection's moving
  // end (and the anchor with it unless Shift is down) over the time grid.
  BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // A press or drag on the captions or the all-day area selects whole days.
  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnMouseMove(UINT nFlags, CPoint point) override;
  // The preview follows the area too: over the all-day band a dragged
  // appointment shows as all-day, over the time grid as timed.
  DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point) override;
  DROPEFFECT OnDragScroll(DWORD /*keyState*/, CPoint /*point*/) override { return DROPEFFECT_SCROLL; }
  BOOL EnsureVisible(const CDovoAppointment* pApp, BOOL bPartialOK) override;
  BOOL OnTimer(UINT_PTR nIDEvent) override;
  CRect GetViewRect() const override;
  void OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) override;
  void OnDeactivate(CDovoPlannerManagerCtrl* pCtrl) override;
  COleDateTimeSpan GetMinimumDuration() const override;
  void AddUpDownRect(int flags, const CRect& area) override;
  BOOL HasHeaderScrollBar() const override { return TRUE; }
  CString GetName() const override { return L"Day View"; }

  void OnPaint(CDC* pDC, const CRect& rect) override;
  virtual void OnDrawClient(CDC* pDC, const CRect& rect);
  BYTE OnDrawAppointments(CDC* pDC, const CRect& clip, const COleDateTime& day) override;
  void OnDrawUpDownIcons(CDC* pDC) override;
  void DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pEntry) override;

  virtual void OnDrawDayCaptions(CDC* pDC, const CRect& captionRow);
  virtual void OnDrawAllDayArea(CDC* pDC, const CRect& allDayArea);
  virtual void OnDrawTimeLine(CDC* pDC, const CRect& marker);
  virtual void OnDrawTimeBar(CDC* pDC, const CRect& timeBar, BOOL bDrawTimeLine);
  virtual void OnDrawDurationBars(CDC* pDC);
  virtual void AddUpDownRectAllDay(int flags, const CRect& area);
  virtual COleDateTime GetNextDateStart() const;
  virtual COleDateTime GetPrevDateStart() const;

  int GetHourCount() const { return GetLastViewHour() - GetFirstViewHour() + 1; }
  int GetFirstViewHour() const;
  // Never before the first view hour.
  int GetLastViewHour() const;
  int GetFirstVisibleRow() const { return GetFirstViewHour() * 60 / GetMinutesPerRow() + scrollPos; }
  int GetTimeScale() const;
  int GetMinutesPerRow() const;
  int GetRowCount() const { return GetHourCount() * 60 / GetMinutesPerRow(); }
  int GetFirstSelectionHour() const;
  int GetFirstSelectionMinute() const;
  BOOL IsCurrentTimeVisible() const;
  void StartTimeLineTimer(BOOL bRedraw);
  void StopTimeLineTimer(BOOL bRedraw);

  CRect timeBarRect;
  int captionHeight = 0;
  int allDayHeight = 0;
  CArray<CRect, CRect&> upArrowRectsAllDay;
  CArray<CRect, CRect&> downArrowRectsAllDay;
  // The moment of the last current-time tick.
  COleDateTime timeLineDate;
  UINT_PTR timeLineTimer = 0;
  // One entry a day: 1 when the selection covers the whole day.
  CArray<int, int> wholeDaySelected;

 protected:
  void PrepareDropPreview(CDovoAppointment& app) override;
  // The appointments the layout takes: the control's, then the preview's.
  void CollectLaidOut(CArray<CDovoAppointment*, CDovoAppointment*>& result) const;
  // The rows the all-day area needs, and the caption row's rows.
  virtual int CountAllDayRows() const;
  // The most long appointments of list on any one shown day.
  int CountAllDayRowsOf(const CArray<CDovoAppointment*, CDovoAppointment*>& list) const;
  virtual int GetCaptionRowCount() const { return 1; }
  // Lays out the timed appointments of list on day in cell (the day's
  // rectangle or a part of it); the long ones are gathered in longOnes.
  void LayOutTimedDay(int day, const CRect& cell, const CArray<CDovoAppointment*, CDovoAppointment*>& list,
                      int scrollPixels, CArray<CDovoAppointment*, CDovoAppointment*>& longOnes);
  // The rows of one day's column, from firstWorkingRow up to but not
  // including lastWorkingRow as working time, the selection shown or not;
  // resource is the key the host's colours are asked with.
  struct TimedColumn {
    CRect cell;
    COleDateTime day;
    int firstWorkingRow = 0;
    int lastWorkingRow = 0;
    UINT resource = 0;
    bool showSelection = true;
  };
  void DrawTimedColumn(CDC* pDC, const CRect& rect, const TimedColumn& column);
  // The strip at the column's left, and the line at its left edge.
  void DrawColumnEdge(CDC* pDC, const CRect& cell, bool leftLine);
  // The cells, one a day, in which the appointment's duration strip runs;
  // NULL for none.
  virtual const CArray<CRect, CRect&>* GetDurationCells(const CDovoAppointment* pApp) const;
  void LayOutColumns(const CArray<CDovoAppointment*, CDovoAppointment*>& dayList, const CRect& box,
                     const COleDateTime& day);
  void LayOutAllDayRows(const CArray<CDovoAppointment*, CDovoAppointment*>& longOnes, int allDayScrollPixels);
  // Whether a selected appointment is left for the preview copy standing
  // in for it while the control's own drag moves it.
  BOOL IsMovedByOwnDrag(const CDovoAppointment* pApp) const;
  void OnPageKey(bool down, bool shift, COleDateTime& start, COleDateTime& end);
  void OnHomeEndKey(bool home, bool shift, COleDateTime& start, COleDateTime& end);
  // Moves the ends by a day or a row, both of them unless Shift holds the
  // anchor inside the range.
  void OnArrowKey(UINT key, bool shift, COleDateTime& start, COleDateTime& end);
  // The current date follows the moving end, and the range the current date.
  void FollowMovingEnd(UINT key, const COleDateTime& start, const COleDateTime& end);
  // The present moment, through the planner's clock.
  static COleDateTime Now();
};
