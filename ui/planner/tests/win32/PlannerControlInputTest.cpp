/*
 * Drives the planner control with mouse, key, wheel and system messages and with direct
 * accessibility calls, then checks its state and what it told its owner or host view.
 * MonthCaptions provides a month with a fixed clock and locale; other tests build the control
 * under a recording host, a menu host or a plain parent to see which of them is told what. The
 * clock and the locale reader are shared by the whole program, so whoever replaces them sets the
 * earlier ones back when finished.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/CDovoPlannerManagerView.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/planner/model/PlannerLocale.h"
#include "ui/planner/tests/win32/PlannerMouse.h"
#include "ui/planner/tests/win32/PlannerWindow.h"
#include "ui/planner/tests/win32/RecordingHostView.h"

namespace {

// The draw flag that shows the month's bar of week captions.
constexpr DWORD kDrawWeekBar = 0x200;

// Windows counts the first day of the week from Monday as 0, so "6" means Sunday. Every other
// locale value reads as empty.
CString SundayFirst(LCTYPE type) { return type == LOCALE_IFIRSTDAYOFWEEK ? CString(L"6") : CString(); }

// A planner showing the month from Sunday 5 May 2024 for three weeks, its
// weeks starting on Sunday, its weekend kept apart and its week captions
// shown.
struct MonthCaptions {
  // Members are initialised in the order they are declared, so the clock and the locale reader are
  // already replaced when the planner is constructed.
  MonthCaptions()
      : owner(SIZE{600, 500}),
        previousClock(PlannerSetClock(&PlannerWindow::Noon)),
        previousLocale(PlannerSetLocaleReader(&SundayFirst)),
        mouse(planner) {
    // With the look's flags switched off the planner goes by its own drawFlags, which are set
    // before the window is created.
    planner.useLookDrawFlags = FALSE;
    planner.drawFlags = kDrawWeekBar;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 500), CWnd::FromHandle(owner.handle()), 7);
    // Seven full cells in each row are what DayCaption counts on when it multiplies the week by 7.
    View()->SetCompressWeekend(FALSE);
    planner.SetDateInterval(May(5), May(25));
    // Drops the messages the setup caused, so tests count only their own.
    owner.clear();
  }
  ~MonthCaptions() {
    // The window goes first, while the fixed clock and locale are still in force, so the planner
    // never works with the restored ones.
    planner.DestroyWindow();
    PlannerSetLocaleReader(previousLocale);
    PlannerSetClock(previousClock);
  }
  CDovoPlannerViewMonth* View() {
    return dynamic_cast<CDovoPlannerViewMonth*>(planner.GetView(CDovoPlannerManagerCtrl::PlannerTypeMonth));
  }
  // The caption of a day: week row, weekday column.
  CPoint DayCaption(int week, int day) {
    // Cells are numbered row by row from 5 May: week 1, day 2 is cell 9, which is Tuesday 14 May.
    // Two pixels below the top edge the point falls in the caption and not in the body of the
    // cell.
    const CRect& cell = View()->dayRects[week * 7 + day];
    return CPoint(cell.CenterPoint().x, cell.top + 2);
  }
  CPoint WeekCaption(int week) { return View()->weekRects[week].CenterPoint(); }

  wintest::TestOwnerWindow owner;
  PlannerClock previousClock;
  PlannerLocaleReader previousLocale;
  CDovoPlannerManagerCtrl planner;
  PlannerMouse mouse;
};

TEST(PlannerControlInputTest, ADayCaptionOfTheMonthOpensThatDay) {
  MonthCaptions month;
  ASSERT_EQ(month.planner.GetType(), CDovoPlannerManagerCtrl::PlannerTypeMonth);
  month.mouse.Click(month.DayCaption(1, 2));
  EXPECT_EQ(month.owner.entriesNamed(L"DOVO_PLANNER_DAYCAPTION_CLICK").size(), 1u);
  EXPECT_EQ(month.planner.GetType(), CDovoPlannerManagerCtrl::PlannerTypeDay);
  EXPECT_EQ(month.planner.GetDate(), May(14));
  EXPECT_FALSE(month.planner.captured) << "a caption click takes no capture";
}

TEST(PlannerControlInputTest, AWeekCaptionOfTheMonthShowsThatWeek) {
  MonthCaptions month;
  month.mouse.Click(month.WeekCaption(2));
  EXPECT_EQ(month.owner.entriesNamed(L"DOVO_PLANNER_WEEKCAPTION_CLICK").size(), 1u);
  EXPECT_EQ(month.planner.GetType(), CDovoPlannerManagerCtrl::PlannerTypeWeek);
  // The clicked row runs from Sunday 19 to Saturday 25 May, while the week view shows Monday 20 to
  // Sunday 26.
  EXPECT_EQ(month.planner.GetDateStart(), May(20));
  EXPECT_EQ(month.planner.GetDateEnd(), May(26, 23, 59, 59));

  MonthCaptions days;
  // With this set, a week caption opens the seven days in the day view instead of switching to the
  // week view.
  days.planner.keepDayLayoutForWeek = TRUE;
  days.mouse.Click(days.WeekCaption(0));
  EXPECT_EQ(days.planner.GetType(), CDovoPlannerManagerCtrl::PlannerTypeDay);
  EXPECT_EQ(days.planner.GetViewDuration(), 7);
}

TEST(PlannerControlInputTest, ACaptionClickTheOwnerTakesDoesNothingElse) {
  MonthCaptions month;
  // An answer of 1 says the owner has dealt with the click, and the planner then skips its own
  // change of view.
  month.owner.answer(DOVO_WM_PLANNER_DAYCAPTION_CLICK, 1);
  month.owner.answer(DOVO_WM_PLANNER_WEEKCAPTION_CLICK, 1);
  month.mouse.Click(month.DayCaption(1, 2));
  // Lands on a week caption only because the click before it left the month in place.
  month.mouse.Click(month.WeekCaption(2));
  EXPECT_EQ(month.planner.GetType(), CDovoPlannerManagerCtrl::PlannerTypeMonth);
  EXPECT_EQ(month.planner.GetDateStart(), May(5));
  EXPECT_EQ(month.owner.entriesNamed(L"DOVO_PLANNER_TYPE_CHANGED").size(), 0u);
}

TEST(PlannerControlInputTest, TabWalksForwardThroughTheVisibleAppointments) {
  PlannerWindow window;
  CDovoAppointment* first = window.Add(May(6, 9), May(6, 10));
  CDovoAppointment* second = window.Add(May(6, 11), May(6, 12));
  CDovoAppointment* third = window.Add(May(6, 14), May(6, 15));
  // SendMessage returns after the key has been handled, so the selection can be checked right
  // after each call.
  auto tab = [&window] { window.planner.SendMessage(WM_KEYDOWN, VK_TAB, 0); };

  tab();
  EXPECT_TRUE(first->IsSelected()) << "none selected: the first";
  // The later appointment is selected first, so that the last selected and the last in time
  // differ. Tab reduces the selection to the last selected, second, before it moves on.
  window.planner.SelectAppointment(third, TRUE, FALSE);
  window.planner.SelectAppointment(second, TRUE, FALSE);
  tab();
  EXPECT_EQ(window.planner.GetSelectedAppointmentsCount(), 1);
  EXPECT_TRUE(second->IsSelected()) << "two selected: the last selected stays";
  tab();
  EXPECT_TRUE(third->IsSelected());
  EXPECT_FALSE(second->IsSelected());
  tab();
  EXPECT_EQ(window.planner.GetSelectedAppointmentsCount(), 0) << "past the last nothing is selected";
  // All four Tabs are reported to the owner, including the one that ends with nothing selected.
  EXPECT_EQ(window.owner.entriesNamed(L"DOVO_PLANNER_KEYDOWN").size(), 4u);
}

using plannertest::Interval;
using plannertest::RecordingHost;

TEST(PlannerControlInputTest, DraggingOverFreeTimeTellsTheHostTheSpanWithItsLastRow) {
  wintest::TestOwnerWindow owner(SIZE{500, 600});
  const PlannerClock previousClock = PlannerSetClock(&PlannerWindow::Noon);
  auto* host = new RecordingHost;  // deletes itself with its window
  ASSERT_TRUE(
      host->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 600), CWnd::FromHandle(owner.handle()), 1));
  CDovoPlannerManagerCtrl planner;
  ASSERT_TRUE(planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 600), host, 7));
  auto* day = dynamic_cast<CDovoPlannerViewDay*>(planner.GetCurrentView());
  PlannerMouse mouse(planner);
  // The same span dragged downwards and upwards. Both must give 9:00 to 12:00, because the row at
  // 11 belongs to the span whichever end the drag starts from.
  const struct { int from, to; } drags[] = {{9, 11}, {11, 9}};
  for (const auto& drag : drags) {
    mouse.Send(WM_LBUTTONDOWN, day->GetDateRect(May(6, drag.from)).CenterPoint(), MK_LBUTTON);
    mouse.Send(WM_MOUSEMOVE, day->GetDateRect(May(6, drag.to)).CenterPoint(), MK_LBUTTON);
    mouse.Send(WM_LBUTTONUP, day->GetDateRect(May(6, drag.to)).CenterPoint());
  }
  ASSERT_EQ(host->intervals.size(), 2u);
  for (const Interval& interval : host->intervals) {
    EXPECT_EQ(interval.start, May(6, 9));
    EXPECT_EQ(interval.finish, May(6, 12));
  }

  // A click without a move marks no span.
  mouse.Click(day->GetDateRect(May(6, 14)).CenterPoint());
  EXPECT_EQ(host->intervals.size(), 2u);
  // The planner is a local object whose window is a child of the host's, so its window is
  // destroyed before the host goes and deletes itself.
  planner.DestroyWindow();
  host->DestroyWindow();
  PlannerSetClock(previousClock);
}

// Takes over the string and frees it, so a BSTR may be passed here only once. Null reads as empty.
CString Text(BSTR text) {
  const CString copy(text != nullptr ? text : L"");
  ::SysFreeString(text);
  return copy;
}

// Accessibility calls name a child by a VARIANT holding a long; CHILDID_SELF, which is 0, means
// the control itself.
VARIANT Child(long id) {
  VARIANT child = {};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

TEST(PlannerControlInputTest, TheControlReadsAsACalendarOfItsView) {
  MonthCaptions month;
  BSTR name = nullptr;
  ASSERT_EQ(month.planner.get_accName(Child(CHILDID_SELF), &name), S_OK);
  EXPECT_EQ(Text(name), L"Calendar - Month View");
  month.planner.SetType(CDovoPlannerManagerCtrl::PlannerTypeDay);
  ASSERT_EQ(month.planner.get_accName(Child(CHILDID_SELF), &name), S_OK);
  EXPECT_EQ(Text(name), L"Calendar - Day View");
  EXPECT_EQ(month.planner.get_accName(Child(CHILDID_SELF), nullptr), E_INVALIDARG);

  // Another child is the first selected appointment, or nothing.
  name = nullptr;
  // With nothing selected there is no child to name: the call succeeds with S_FALSE and is not an
  // error.
  EXPECT_EQ(month.planner.get_accName(Child(1), &name), S_FALSE);
  CDovoAppointment* app = PlannerWindow::Make(May(14, 9), May(14, 10));
  ASSERT_TRUE(month.planner.AddAppointment(app));
  month.planner.SelectAppointment(app, TRUE, FALSE);
  ASSERT_EQ(month.planner.get_accName(Child(1), &name), S_OK);
  EXPECT_EQ(Text(name), L"Appointment");

  VARIANT role = {};
  ASSERT_EQ(month.planner.get_accRole(Child(CHILDID_SELF), &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_STATICTEXT);
  EXPECT_EQ(month.planner.get_accRole(Child(1), &role), E_INVALIDARG);
  VARIANT state = {};
  ASSERT_EQ(month.planner.get_accState(Child(CHILDID_SELF), &state), S_OK);
  EXPECT_EQ(state.lVal, STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY);

  long left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(month.planner.accLocation(&left, &top, &width, &height, Child(1)), E_NOTIMPL);
  ASSERT_EQ(month.planner.accLocation(&left, &top, &width, &height, Child(CHILDID_SELF)), S_OK);
  CRect window;
  month.planner.GetWindowRect(window);
  // The location comes as a corner with width and height, so the far edges are added up before it
  // is compared with the window's rectangle in screen coordinates.
  EXPECT_EQ(CRect(left, top, left + width, top + height), window);
  EXPECT_EQ(month.planner.accLocation(nullptr, &top, &width, &height, Child(CHILDID_SELF)), E_INVALIDARG);

  // Every child, the control itself too, is the window's standard object.
  for (long id : {static_cast<long>(CHILDID_SELF), 1L}) {
    IDispatch* child = nullptr;
    ASSERT_EQ(month.planner.get_accChild(Child(id), &child), S_OK);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child, static_cast<IDispatch*>(month.planner.GetStandardAccessible()));
    // The pointer comes with a reference for the caller, which has to be given back on each pass.
    child->Release();
  }
  EXPECT_EQ(month.planner.get_accChild(Child(CHILDID_SELF), nullptr), E_INVALIDARG);

  VARIANT hit = {};
  // The appointment selected above is still selected, and the answer depends on that. The point is
  // packed with y in the high word and x in the low one: 200 * 65536 + 300 = 13107500.
  ASSERT_EQ(month.planner.accHitTest(300, 200, &hit), S_OK);
  EXPECT_EQ(hit.lVal, (200 << 16) | 300) << "a child made of the screen point";
  // The same point without a selection answers the control itself.
  month.planner.ClearAppointmentSelection(FALSE);
  ASSERT_EQ(month.planner.accHitTest(300, 200, &hit), S_OK);
  EXPECT_EQ(hit.lVal, CHILDID_SELF);
}

// A host view that keeps the context menu requests it gets.
class MenuHost : public CDovoPlannerManagerView {
 public:
  std::vector<CPoint> requests;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CONTEXTMENU) {
      // LOWORD and HIWORD are unsigned and would turn -1 into 65535. The casts to short restore
      // negative screen coordinates.
      requests.push_back(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      // Ends the message here, as the default handling would pass it on to the parent window.
      return 0;
    }
    return CDovoPlannerManagerView::WindowProc(message, wParam, lParam);
  }
};

TEST(PlannerControlInputTest, TheContextMenuFromTheKeyboardOpensAtTheSelectedCell) {
  wintest::TestOwnerWindow owner(SIZE{500, 600});
  const PlannerClock previousClock = PlannerSetClock(&PlannerWindow::Noon);
  auto* host = new MenuHost;  // deletes itself with its window
  ASSERT_TRUE(
      host->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 600), CWnd::FromHandle(owner.handle()), 1));
  CDovoPlannerManagerCtrl planner;
  ASSERT_TRUE(planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 600), host, 7));
  planner.GetCurrentView()->SetSelection(May(6, 13), May(6, 13), FALSE);
  // Windows marks a menu request from the keyboard with -1 for both coordinates. The planner has
  // to put a real position in their place before it tells the host.
  planner.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(planner.GetSafeHwnd()), MAKELPARAM(-1, -1));
  CRect cell = planner.GetCurrentView()->GetDateRect(May(6, 13));
  // GetDateRect answers in the planner's client coordinates, while the message carries screen
  // coordinates.
  planner.ClientToScreen(&cell);
  ASSERT_EQ(host->requests.size(), 1u);
  EXPECT_EQ(host->requests[0], cell.TopLeft());

  // A point from the mouse goes as it came.
  planner.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(planner.GetSafeHwnd()), MAKELPARAM(120, 140));
  ASSERT_EQ(host->requests.size(), 2u);
  EXPECT_EQ(host->requests[1], CPoint(120, 140));
  planner.DestroyWindow();
  host->DestroyWindow();
  PlannerSetClock(previousClock);
}

// Any parent but a planner view.
class PlainParent : public CWnd {
 public:
  int menus = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counts the request and still lets it take its normal course, unlike MenuHost.
    if (message == WM_CONTEXTMENU) ++menus;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(PlannerControlInputTest, TheContextMenuReachesOnlyAHostView) {
  wintest::TestOwnerWindow owner(SIZE{300, 300});
  PlainParent parent;
  ASSERT_TRUE(
      parent.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), CWnd::FromHandle(owner.handle()), 1));
  CDovoPlannerManagerCtrl planner;
  ASSERT_TRUE(planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &parent, 7));
  planner.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(planner.GetSafeHwnd()), MAKELPARAM(-1, -1));
  // Default window processing hands WM_CONTEXTMENU to the parent, so a count of 0 also shows that
  // the planner does not let its own request fall through to that.
  EXPECT_EQ(parent.menus, 0);
  planner.DestroyWindow();
  parent.DestroyWindow();
}

TEST(PlannerControlInputTest, TheWheelEndsAnEditAndReportsTheWeeksItTurns) {
  MonthCaptions captions;
  CDovoPlannerManagerCtrl& planner = captions.planner;
  planner.SetType(CDovoPlannerManagerCtrl::PlannerTypeDay);
  planner.SetDate(May(6));
  CDovoAppointment* app = PlannerWindow::Make(May(6, 9), May(6, 10));
  ASSERT_TRUE(planner.AddAppointment(app));
  // RDW_UPDATENOW paints before the call returns, so the new appointment has been drawn by the
  // time its edit opens.
  planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  planner.SelectAppointment(app, TRUE, FALSE);
  ASSERT_TRUE(app->BeginEdit(&planner));
  // Child 2 is the edit box that BeginEdit opened. The text typed there must become the
  // description, so the wheel keeps the edit and does not discard it.
  planner.GetDlgItem(2)->SetWindowText(L"Wheeled");
  planner.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(100, 100));
  EXPECT_FALSE(app->IsEditing());
  EXPECT_EQ(app->GetDescription(), L"Wheeled");

  planner.SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek);
  captions.owner.clear();
  // A negative delta turns the wheel towards the user and moves forward by one week, from Monday 6
  // May to Monday 13 May.
  planner.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(100, 100));
  EXPECT_EQ(planner.GetDateStart(), May(13));
  EXPECT_EQ(captions.owner.entriesNamed(L"DOVO_PLANNER_DATE_CHANGED").size(), 1u);
}

COleDateTime Evening() { return COleDateTime(2024, 5, 6, 18, 30, 0); }

TEST(PlannerControlInputTest, AChangeOfTheSystemClockMovesTheTimeMarkerAtOnce) {
  PlannerWindow window;
  // Replaced after the window was built, so the marker still stands at the earlier clock's time
  // until the message arrives. The call returns the clock it replaces.
  const PlannerClock noon = PlannerSetClock(&Evening);
  window.planner.SendMessage(WM_TIMECHANGE, 0, 0);
  EXPECT_EQ(window.Day()->timeLineDate, Evening());
  // Set back before the window is destroyed at the end of the test.
  PlannerSetClock(noon);
}

}  // namespace
