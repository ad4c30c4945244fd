#pragma once
#include <afxdisp.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

#include "ui/controls/CDovoButton.h"
#include "ui/pickers/CDovoCalendarColors.h"
#include "ui/pickers/CalendarLayout.h"
#include "ui/pickers/CalendarMonths.h"
#include "ui/pickers/CalendarSelection.h"
#include "ui/planner/CDovoPlannerDropTarget.h"

class CDovoCalendarBar;
class CDovoDateTimeCtrl;
class CDovoPlannerManagerCtrl;

// The library's month calendar: one or more months side by side, each with
// a caption, the names of the week's days and six weeks of days, optionally
// week numbers and a Today button below. It is a child control, the one
// month of a calendar bar (fill mode), or the drop-down of a date/time
// picker, which it gives the picked day back to. Throughout, the zero date
// means no date.
class CDovoCalendar : public CWnd {
  DECLARE_DYNAMIC(CDovoCalendar)

 public:
  CDovoCalendar();

  // With WS_POPUP a drop-down: placed under its date/time picker parent,
  // owning itself, deleted once its window is gone.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  virtual void DoPaint(CDC* pDC);
  virtual void DrawMonth(CDC* pDC, const CRect& month, int index);
  // Tells the calendar bar holding the calendar, or else its owner window.
  virtual void OnSelectionChanged();
  // Drops of a linked planner's appointments on days of the shown months.
  virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual void OnDragLeave();
  virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  // The planner whose appointments the calendar takes as drops; the
  // calendar's window must exist.
  void LinkPlanner(CDovoPlannerManagerCtrl* pPlanner);

  void ShowTodayButton(BOOL show = TRUE);
  void ShowWeekNumbers(BOOL show = TRUE);
  // 0 Sunday to 6 Saturday.
  void SetFirstDayOfWeek(int day);
  void SetVMMode(BOOL lookMode);

  static int DaysInMonth(int month, int year) { return CalendarDays::DaysInMonth(month, year); }
  static COleDateTime StripTime(const COleDateTime& date);
  COleDateTime GetWeekStart(const COleDateTime& date) const;

  void SetDate(const COleDateTime& date) { SelectDate(date, FALSE, TRUE, TRUE); }
  // The earliest selected day, or the zero date.
  COleDateTime GetDate() const;
  void SelectDate(const COleDateTime& date, BOOL add = FALSE, BOOL notify = TRUE, BOOL redraw = TRUE);
  BOOL UnselectDate(const COleDateTime& date, BOOL notify = TRUE, BOOL redraw = TRUE);
  void ClearSelection(BOOL notify = TRUE, BOOL redraw = TRUE);
  BOOL IsDateSelected(const COleDateTime& date) const;
  void GetSelectedDates(CList<DATE, DATE&>& dates) const;
  // Only with multi-select; days outside the minimum and maximum are left out.
  void SetSelectedDates(const CList<DATE, DATE&>& dates, BOOL notify = TRUE, BOOL redraw = TRUE);
  // Days moved out of the minimum and maximum leave the selection.
  void ShiftSelection(const COleDateTimeSpan& span);
  void EnableMultiSelect(BOOL multiSelect = TRUE, int reserved = -1, BOOL weekSnapping = FALSE);
  BOOL IsMultiSelect() const { return m_selection.IsMultiSelect(); }
  static BOOL GetDateRange(const CList<DATE, DATE&>& dates, DATE& earliest, DATE& latest);

  // The zero date restores the default. Whole days count: the maximum's day
  // stays selectable whatever its time.
  void SetMinDate(const COleDateTime& date);
  void SetMaxDate(const COleDateTime& date);

  // Marks only days of the shown months; they are drawn bold.
  void SetMarkedDates(const CArray<DATE, DATE&>& dates, BOOL redraw = TRUE);
  BOOL IsDateMarked(int year, int month, int day) const;

  void RecalcLayout(BOOL redraw = TRUE);
  BOOL GetMonthRect(int index, RECT& rect) const;
  int GetMonthRect(int year, int month, RECT& rect) const;
  int FindMonth(int year, int month) const { return m_months.FindMonth(year, month); }
  COleDateTime GetMonthStart(int index) const;
  // FALSE when the month is not shown; the rectangle is empty for a blank cell.
  BOOL GetDayRect(int year, int month, int day, RECT& rect) const;
  int GetMonthCount() const { return m_layout.GetMonthCount(); }
  int GetFirstShownYear() const { return m_months.GetFirstShownYear(); }
  int GetFirstShownMonth() const { return m_months.GetFirstShownMonth(); }

  // adjacent: -1 a day of the month before, 1 of the month after.
  COleDateTime HitTestDate(int x, int y, int& adjacent, RECT* cell = nullptr) const;
  COleDateTime HitTestCurrentMonthDate(int x, int y) const;
  // The first day of the week row under the point.
  COleDateTime HitTestWeek(int x, int y, BOOL numberColumnOnly) const;
  int HitTestCaption(int x, int y, RECT& title) const;

  void ScrollPrevMonth();
  void ScrollNextMonth();
  // The month picker's choice: the selection moves along as with a step.
  void ShowPickedMonth(int year, int month);
  const CalendarMonths& GetMonths() const { return m_months; }

  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Read by the look when it fills the colours: more of the look's own.
  BOOL m_bVisualManagerStyle = FALSE;
  // Names in the C runtime's locale as it stands, not the user's.
  BOOL m_bKeepCLocale = FALSE;
  // One month stretched over the client area; set before the window exists.
  BOOL m_bFillMode = FALSE;
  int m_nVertInset = 2;
  int m_nHorzInset = 2;
  BOOL m_bShowTodayButton = FALSE;
  CDovoButton m_wndTodayButton;
  // The month picker while it is open; it clears this as it goes.
  HWND m_hWndMonthPicker = nullptr;

 protected:
  friend class CDovoCalendarBar;
  // The calendar bar holding the calendar, or null.
  CDovoCalendarBar* GetBar() const;
  void PostNcDestroy() override;
  // kNoDay for an invalid date.
  static long DayOf(const COleDateTime& date);
  static COleDateTime DateOf(long day);
  CFont* SelectCalendarFont(CDC* pDC, BOOL bold);
  CalendarMetrics Measure(CDC& dc);
  void PlaceTodayButton();
  void FollowShownMonths();
  void DayNames();
  void PlacePopup();
  void ShowMonthsHolding(long day);
  void Notify(BOOL notify);
  void RedrawDay(long day);
  void RedrawDaysArea();
  // Hands a picked day, or the zero date, to the date/time picker; the
  // picker destroys this popup, so nothing may follow the call.
  void ClosePopup(const COleDateTime& date);
  void StepArrow(int direction);
  void OpenMonthPicker(int index, const CRect& title);
  CRect DrawCaption(CDC* pDC, const CRect& month, int index);
  // Draws the month's day cells; returns the bottom of the last drawn row
  // and counts the rows drawn.
  // The rows drawn, top to bottom, go to `rows`.
  int DrawDays(CDC* pDC, int index, UINT format, std::vector<int>& rows);
  void DrawWeekNumbers(CDC* pDC, const CRect& column, int index, const std::vector<int>& rows, UINT format);
  // The days a mouse drag would select, or false when none is in progress.
  bool GetDragRange(long& first, long& last) const;
  void CommitDrag(UINT nFlags);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnCancelMode();
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnToday();
  afx_msg LRESULT OnClosePopup(WPARAM wParam, LPARAM lParam);
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()

  CalendarMonths m_months;
  CalendarSelection m_selection{m_months};
  CalendarLayout m_layout;
  std::set<long> m_marked;
  HFONT m_hFont = nullptr;
  CFont m_fontBold;
  int m_nHorzMargin = 5;
  int m_nVertMargin = 2;
  BOOL m_bShowWeekNumbers = FALSE;
  BOOL m_bGradientFillCaption = FALSE;
  CString m_dayNames[7];
  CDovoCalendarColors m_colors;
  // Auto-repeat of a held arrow.
  BOOL m_bSlowTimerMode = FALSE;
  int m_nTimerTicks = 0;
  int m_nRepeatDirection = 0;
  CRect m_rectRepeat;
  // A mouse selection in progress: its first and current day.
  static const long kNoDay = -2147483647L - 1;
  long m_dragAnchor = kNoDay;
  long m_dragCurrent = kNoDay;
  BOOL m_bWeekDrag = FALSE;
  BOOL m_bSelectionChanged = FALSE;
  BOOL m_bScrolling = FALSE;
  BOOL m_bSelfOwned = FALSE;
  CDovoDateTimeCtrl* m_pOwnerDateTime = nullptr;
  CDovoPlannerManagerCtrl* m_pLinkedPlanner = nullptr;
  CDovoPlannerDropTarget m_dropTarget;
  CRect m_rectDragFeedback;
  // The day a posted close hands the picker.
  DATE m_closingDate = 0;
  BOOL m_bDestroying = FALSE;
  static const UINT kClosePopupMessage = WM_APP + 1;
  static const UINT_PTR kRepeatTimer = 1;
};
