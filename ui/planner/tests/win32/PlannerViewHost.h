#pragma once
#include <afxwin.h>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/model/PlannerLocale.h"

// Switches the planner to a type the way its users do, and answers the view
// it shows then, NULL when the switch did not take.
template <class View>
View* ShowType(CDovoPlannerManagerCtrl& planner, int viewType) {
  planner.SetType(viewType);
  return planner.GetType() == viewType ? dynamic_cast<View*>(planner.GetCurrentView()) : nullptr;
}

// Regional values the planner reads, with the first day of the week a test
// picks (0 Monday to 6 Sunday, as the locale counts) and day-first dates.
struct WeekLocale {
  static wchar_t& FirstDay() {
    static wchar_t day = L'6';
    return day;
  }
  static CString Read(LCTYPE type) {
    switch (type) {
      case LOCALE_IFIRSTDAYOFWEEK:
        return CString(FirstDay());
      case LOCALE_IDATE:
        return L"1";
      case LOCALE_SDATE:
        return L"/";
      default: {
        wchar_t text[10] = {};
        ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 10);
        return text;
      }
    }
  }
};

// A planner of `size` in a recording owner, its clock at noon of Monday
// 6 May 2024, its first day of the week read from the given locale digit
// (0 Monday .. 6 Sunday) when it is made.
struct ViewWindow {
  static COleDateTime Noon() { return COleDateTime(2024, 5, 6, 12, 0, 0); }

  explicit ViewWindow(SIZE size = SIZE{500, 600}, wchar_t firstDay = L'0',
                      void (*setUp)(CDovoPlannerManagerCtrl&) = nullptr)
      : owner(size), previousClock(PlannerSetClock(&Noon)), previousLocale(Install(firstDay)) {
    if (setUp != nullptr) setUp(planner);
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), CWnd::FromHandle(owner.handle()), 7);
    owner.clear();
  }
  ~ViewWindow() {
    if (planner.GetSafeHwnd() != nullptr) planner.DestroyWindow();
    PlannerSetClock(previousClock);
    PlannerSetLocaleReader(previousLocale);
  }

  static PlannerLocaleReader Install(wchar_t firstDay) {
    WeekLocale::FirstDay() = firstDay;
    return PlannerSetLocaleReader(&WeekLocale::Read);
  }

  wintest::TestOwnerWindow owner;
  PlannerClock previousClock;
  PlannerLocaleReader previousLocale;
  CDovoPlannerManagerCtrl planner;
};
