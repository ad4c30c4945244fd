#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/pickers/MonthPickerRows.h"

class CDovoCalendar;

// The list of seven months a calendar opens while its month caption is
// pressed: the pointer picks a row, or scrolls the list from above or below
// it; the release makes the picked month take the pressed month's place.
// It deletes itself when its window goes.
class CDovoMonthPickerWnd : public CMiniFrameWnd {
 public:
  CDovoMonthPickerWnd(CDovoCalendar* pCalendar, int nMonthPosition);

  // Centred on the screen point.
  BOOL Create(int x, int y);
  int GetHighlightedRow() const { return m_nHighlightedRow; }
  const MonthPickerRows& GetRows() const { return m_rows; }

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void Close();
  void Draw(CDC& dc);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

  CDovoCalendar* m_pCalendar;
  MonthPickerRows m_rows;
  int m_nRowHeight = 0;
  int m_nHighlightedRow = 3;
  int m_nMonthPosition;
  CString m_monthNames[12];
  int m_nTimerInterval = 200;
  static const UINT_PTR kScrollTimer = 1;
};
