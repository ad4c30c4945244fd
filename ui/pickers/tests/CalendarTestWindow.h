#pragma once
#include <afxwin.h>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/pickers/CDovoCalendar.h"

// A child calendar in a test owner window, with its layout and names open
// to the tests.
struct TestCalendar : CDovoCalendar {
  using CDovoCalendar::m_bGradientFillCaption;
  using CDovoCalendar::m_dayNames;
  using CDovoCalendar::m_dropTarget;
  using CDovoCalendar::m_layout;
  using CDovoCalendar::m_nHorzMargin;
  using CDovoCalendar::m_nVertMargin;

  // Shows the month as the month picker does, without moving the selection.
  void ShowOnly(int year, int month) {
    m_months.ShowMonth(year, month);
    RecalcLayout(TRUE);
  }
};

struct CalendarWindowFixture {
  explicit CalendarWindowFixture(const CRect& rect = CRect(0, 0, 200, 200)) {
    calendar.Create(WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(owner.handle()), 1);
    owner.clear();
  }
  ~CalendarWindowFixture() {
    if (calendar.GetSafeHwnd() != nullptr) calendar.DestroyWindow();
  }
  std::size_t Notifications() const { return owner.entriesNamed(L"ZURE_CALENDAR_ON_SELCHANGED").size(); }

  wintest::TestOwnerWindow owner{SIZE{600, 400}};
  TestCalendar calendar;
};
