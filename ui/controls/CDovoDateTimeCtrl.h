#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include <vector>

#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/controls/DovoDateTimeEditor.h"
#include "ui/controls/DovoDateTimePart.h"

class CDovoCalendar;

// The library's date/time picker: an owner-drawn button that shows a date
// and/or a time as a row of parts the user edits one at a time, after an
// optional check box and before a drop-down calendar button and a spin. The
// locale gives the order of the parts, their separators and the 12/24-hour
// choice. Every accepted change is told to the parent as WM_COMMAND.
class CDovoDateTimeCtrl : public CButton {
  DECLARE_DYNAMIC(CDovoDateTimeCtrl)

 public:
  // Option flags of SetState.
  static const UINT kStateSpin = 0x01;
  static const UINT kStateDate = 0x02;
  static const UINT kStateTime = 0x04;
  static const UINT kStateCheckBox = 0x08;
  static const UINT kStateDropDown = 0x10;
  static const UINT kState24Hour = 0x20;
  static const UINT kStateChecked = 0x40;
  static const UINT kStateLocaleTimeFormat = 0x80;
  static const UINT kStateSeconds = 0x100;

  static const int kMaxParts = 8;
  static const UINT kSpinId = 1;

  CDovoDateTimeCtrl();
  ~CDovoDateTimeCtrl() override;

  // The texts of the parts after the check box, with their separators.
  virtual CString GetDisplayText();
  virtual void OnDropButtonReleased();
  // Opens the drop-down calendar, or closes it when it is open.
  virtual void ToggleCalendarPopup();
  // Tells the parent: WM_COMMAND with the control's ID.
  virtual void OnDateChanged();

  void SetState(UINT flags, UINT mask);
  void SetDate(DATE date);
  // 0 when unchecked; fields that are not shown are today's date or zero.
  DATE GetDate();
  void SetAutoResize(BOOL autoResize);
  void SetTextColor(COLORREF color, BOOL redraw = TRUE);
  void SetBackgroundColor(COLORREF color, BOOL redraw = TRUE);
  void RecalcLayout();
  // The calendar's answer: a picked date, or the zero date when it was
  // cancelled. A pick takes year, month and day and keeps the time of day.
  void CloseCalendarPopup(DATE date);

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

  // Written by owners before the control lays itself out.
  int m_nMonthFormat = 0;  // 0 abbreviated name, 1 full name, 2 number
  BOOL m_bTwoDigitYear = TRUE;
  int m_nYearWindowEnd = 2090;
  int m_nFirstDayOfWeek = 1;
  BOOL m_bKeepCLocale = FALSE;
  // The look draws the drop button over the border above and below it.
  BOOL m_bTallDropButton = FALSE;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  void AdjustControl(CRect rect);
  void BuildPartList();
  void BuildSampleDate(CDC* pDC);
  void CalcPartRects(CDC* pDC);
  CString GetPartText(int index, const COleDateTime& date) const;
  CString GetSeparatorAfter(int index) const;
  void PlaceSpin(const CRect& rect, int spinWidth);
  void ClampLimits();

  void SpinPart(int delta);
  void SetPartToLimit(BOOL end);
  void OnDigitKey(int digit);
  void OnMonthLetter(UINT key);
  void OnAmPmLetter(UINT key);
  void ToggleCheck();
  void SelectNextPart();
  void SelectPrevPart();
  int HitTestPart(CPoint point) const;
  BOOL OnWheelSteps(int notches);
  BOOL IsDateInRange(const COleDateTime& date) const;
  static int GetDaysInMonth(int month, int year);

  DovoDateTimeEditor::Fields ValueFields() const;
  DovoDateTimeEditor::Range EditRange() const;
  void ApplyEdit(const DovoDateTimeEditor::Edit& edit);
  void SelectPart(int index);
  void RedrawPart(int index);
  void EnableSpin();
  void DrawParts(CDC* pDC, COLORREF partColor);
  void DrawCurrentPart(CDC* pDC, const CString& text, const CRect& rect);
  BOOL IsCalendarOpen() const;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnCancelMode();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bCheckBoxShown = TRUE;
  BOOL m_bDropDownShown = TRUE;
  BOOL m_bDateShown = TRUE;
  BOOL m_bTimeShown = TRUE;
  BOOL m_bSpinShown = TRUE;
  BOOL m_bAutoSize = TRUE;
  BOOL m_bVisualManagerStyle = FALSE;
  HFONT m_hFont = nullptr;
  CRect m_rectCheckBox;
  CRect m_rectDropDown;
  CRect m_rectText;
  COleDateTime m_value;
  COleDateTime m_minimum;
  COleDateTime m_maximum;
  DovoDateTimePart m_currentPartType = DovoDateTimePart::kNone;
  int m_nCurrentPart = 0;
  BOOL m_bCheckPart = FALSE;
  BOOL m_bChecked = TRUE;
  DovoDateTimePart m_partTypes[kMaxParts] = {};
  CRect m_partRects[kMaxParts];
  int m_nPartCount = 0;
  // Read from the locale at every part list while the locale decides.
  BOOL m_b24Hour = FALSE;
  BOOL m_bLocaleTimeFormat = TRUE;
  BOOL m_bSecondsShown = FALSE;
  BOOL m_bFocused = FALSE;
  CString m_dateSeparator;
  CString m_timeSeparator;
  // Holds the first digit of a two-digit entry.
  DovoDateTimeEditor m_editor;
  CDovoSpinButtonCtrl m_wndSpin;
  // The open drop-down calendar; it deletes itself when its window goes.
  CDovoCalendar* m_pCalendarPopup = nullptr;
  BOOL m_bDropDownPressed = FALSE;
  BOOL m_bDropDownHot = FALSE;
  BOOL m_bCheckBoxHot = FALSE;
  int m_nContentWidth = 0;
  int m_nContentHeight = 0;
  CString m_amDesignator;
  CString m_pmDesignator;
  // The date whose part texts size the parts.
  COleDateTime m_measuringDate;
  BOOL m_bNoBorder = FALSE;
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrBackground = static_cast<COLORREF>(-1);
  BOOL m_bTrackingLeave = FALSE;
};
