/*
 * Gives a test a real planner window with a fixed time and puts the previous clock back
 * afterwards. Tests then drive the public planner member directly or use the helpers, which build
 * appointments, add them and query the storage.
 */
#pragma once
#include <afxwin.h>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/model/PlannerClock.h"

// A planner control filling a recording owner window, on a clock that stands
// at noon of Monday 6 May 2024.
struct PlannerWindow {
  static COleDateTime Noon() { return COleDateTime(2024, 5, 6, 12, 0, 0); }

  explicit PlannerWindow(SIZE size = SIZE{500, 600}, void (*setUp)(CDovoPlannerManagerCtrl&) = nullptr)
      : owner(size), previousClock(PlannerSetClock(&Noon)) {
    // Runs before the window exists, so the settings are already in place when creation and the
    // first layout happen.
    if (setUp != nullptr) setUp(planner);
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), CWnd::FromHandle(owner.handle()), 7);
    // Drops what the owner recorded during creation, so a test sees just what its own steps cause.
    owner.clear();
  }
  ~PlannerWindow() {
    if (planner.GetSafeHwnd() != nullptr) planner.DestroyWindow();
    PlannerSetClock(previousClock);
  }

  // Null when the current view is not a day view.
  CDovoPlannerViewDay* Day() const { return dynamic_cast<CDovoPlannerViewDay*>(planner.GetCurrentView()); }

  // A timed or all-day appointment the storage will own.
  static CDovoAppointment* Make(const COleDateTime& start, const COleDateTime& finish, BOOL allDay = FALSE) {
    auto* appointment = new CDovoAppointment;
    appointment->SetAllDay(allDay);
    appointment->SetInterval(start, finish);
    return appointment;
  }
  CDovoAppointment* Add(const COleDateTime& start, const COleDateTime& finish, BOOL allDay = FALSE) {
    CDovoAppointment* appointment = Make(start, finish, allDay);
    return planner.AddAppointment(appointment) ? appointment : nullptr;
  }

  // The planner moved to day, and its storage asked for the day: false when
  // either threw.
  bool AnswersDay(const COleDateTime& day) {
    try {
      planner.SetDate(day, FALSE);
      CArray<CDovoAppointment*, CDovoAppointment*> shown;
      planner.GetStorage()->QueryRange(shown, day, day + COleDateTimeSpan(0, 23, 59, 59));
      for (INT_PTR i = 0; i < shown.GetSize(); ++i) {
        // Recurrence clones in the result belong to the caller; the other appointments stay with
        // the storage and must not be deleted.
        if (shown[i]->IsRecurrenceClone()) delete shown[i];
      }
    } catch (...) {
      return false;
    }
    return true;
  }

  wintest::TestOwnerWindow owner;
  // Members are initialized in declaration order, so the clock is already replaced when the
  // planner below is constructed. Keep this order.
  PlannerClock previousClock;
  CDovoPlannerManagerCtrl planner;
};

inline COleDateTime May(int day, int hour = 0, int minute = 0, int second = 0) {
  return COleDateTime(2024, 5, day, hour, minute, second);
}
