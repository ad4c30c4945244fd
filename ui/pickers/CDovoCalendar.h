#pragma once
#include <afxdisp.h>
#include <afxwin.h>

// The library's month calendar: a caption with the month and arrows to the
// months around it, the names of the week's days and six weeks of days. As
// the drop-down of a date/time picker it gives the picked day back to the
// picker, or the zero date when the user cancels or it closes otherwise.
class CDovoCalendar : public CWnd {
 public:
  CDovoCalendar();

  void SetDate(const COleDateTime& date);
  const COleDateTime& GetDate() const { return m_date; }
  // 0 Sunday to 6 Saturday.
  void SetFirstDayOfWeek(int day) { m_nFirstDayOfWeek = ((day % 7) + 7) % 7; }
  void SetPopupLayout(BOOL popup) { m_bPopupLayout = popup; }
  void SetLookStyle(BOOL lookStyle) { m_bVisualManagerStyle = lookStyle; }
  void SetMinDate(const COleDateTime& date) { m_minDate = date; }
  void SetMaxDate(const COleDateTime& date) { m_maxDate = date; }
  int GetShownYear() const { return m_nShownYear; }
  int GetShownMonth() const { return m_nShownMonth; }

  // A popup (WS_POPUP | WS_VISIBLE) with its top left corner at the screen
  // point; it deletes itself when its window goes.
  BOOL CreatePopup(CPoint topLeft, CWnd* pOwner);
  // Takes a picked date and gives it to the picker that opened the
  // calendar, once; the zero date cancels.
  void Pick(const COleDateTime& date);
  void Cancel() { Pick(COleDateTime(0.0)); }
  void ShowMonth(int year, int month);
  // The day of the cell at the point, or an invalid date.
  COleDateTime HitTestDay(CPoint point) const;
  CRect GetDayRect(const COleDateTime& day) const;
  CSize CalcSize() const;

  // Set by the library's control-look message: the calendar draws in the look's style.
  BOOL m_bVisualManagerStyle = FALSE;
  BOOL m_bKeepCLocale = FALSE;

 protected:
  void PostNcDestroy() override;
  void Draw(CDC* pDC);
  void DrawCaption(CDC* pDC, const CRect& caption, COLORREF fill, COLORREF text);
  void DrawDays(CDC* pDC, COLORREF text, COLORREF inactive, COLORREF selected, COLORREF selectedText, COLORREF today);
  COleDateTime FirstShownDay() const;
  BOOL IsPickable(const COleDateTime& day) const;
  void MeasureCells();
  CRect GetArrowRect(BOOL next) const;

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  COleDateTime m_date;
  COleDateTime m_minDate;
  COleDateTime m_maxDate;
  int m_nFirstDayOfWeek = 0;
  BOOL m_bPopupLayout = FALSE;
  int m_nShownYear = 0;
  int m_nShownMonth = 0;
  CSize m_cell;
  int m_nCaptionHeight = 0;
  // The picker that opened the calendar, looked up again when it is told.
  HWND m_hPicker = nullptr;
  BOOL m_bPickerTold = FALSE;
  BOOL m_bDestroying = FALSE;
};
