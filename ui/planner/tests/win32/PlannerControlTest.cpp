/*
 * Checks a planner control in a real window by what it tells its owner and how it acts on the
 * reply. Most tests follow one path: set the owner's answer to a message, call the control, then
 * compare the owner's log with the storage, the visible appointments and the selection. The
 * meaning of an answer depends on the message, so tests try several values or pin down the one
 * that matters. Clearing the log after the setup is what makes the later counts exact. The
 * remaining tests cover window classes, fonts, hit codes and the choice of storage.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/model/CDovoAppointmentBaseMultiStorage.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/model/tests/StorageFixtures.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

std::size_t Count(const PlannerWindow& window, const wchar_t* name) { return window.owner.entriesNamed(name).size(); }

TEST(PlannerControlTest, TheWindowHasItsClassAndBothScrollBars) {
  PlannerWindow window;
  wchar_t name[256] = {};
  ::GetClassNameW(window.planner.GetSafeHwnd(), name, 256);
  // A search limited to position 0 is a prefix test, so whatever follows the colon in the class
  // name is left open.
  EXPECT_EQ(std::wstring(name).rfind(L"DOVOPlannerManagerCtrl:", 0), 0u) << name;
  HWND main = ::GetDlgItem(window.planner.GetSafeHwnd(), 1);
  HWND header = ::GetDlgItem(window.planner.GetSafeHwnd(), 3);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(window.planner.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd(), main);
  EXPECT_EQ(window.planner.GetHeaderScrollBarCtrl(SB_VERT)->GetSafeHwnd(), header);
  ASSERT_NE(window.Day(), nullptr);
  EXPECT_EQ(window.Day()->GetDateStart(), May(6));
  EXPECT_EQ(window.Day()->GetSelectionStart(), May(6, 9)) << "the first working row";
}

TEST(PlannerControlTest, AddIsRefusedOnlyByMinusOne) {
  // The -2 row shows that the sign of the answer does not matter: only exactly -1 refuses, while
  // 0, 1 and -2 all let the appointment in.
  const struct {
    LRESULT answer;
    BOOL added;
  } cases[] = {{0, TRUE}, {1, TRUE}, {-2, TRUE}, {-1, FALSE}};
  for (const auto& c : cases) {
    PlannerWindow window;
    window.owner.answer(DOVO_WM_PLANNER_ADD_APPOINTMENT, c.answer);
    CDovoAppointment* appointment = PlannerWindow::Make(May(6, 9), May(6, 10));
    const BOOL added = window.planner.AddAppointment(appointment);
    EXPECT_EQ(added, c.added) << c.answer;
    EXPECT_EQ(Count(window, L"DOVO_PLANNER_ADD_APPOINTMENT"), 1u);
    EXPECT_EQ(window.planner.GetStorage()->IsEmpty(), !c.added);
    EXPECT_EQ(window.planner.visibleAppointments.GetSize(), c.added ? 1 : 0);
    // A refused appointment still belongs to the caller. An accepted one is in the planner's
    // storage, and deleting it here would leave the storage with a dangling pointer.
    if (!added) delete appointment;
  }
}

TEST(PlannerControlTest, ASelectionChangeIsCancelledByAnyNonZeroAnswer) {
  for (const LRESULT answer : {LRESULT(1), LRESULT(-1), LRESULT(0)}) {
    PlannerWindow window;
    CDovoAppointment* appointment = window.Add(May(6, 9), May(6, 10));
    ASSERT_NE(appointment, nullptr);
    // Drops what the add logged, so that the counts below cover the selection alone.
    window.owner.clear();
    window.owner.answer(DOVO_WM_PLANNER_BEFORE_SELECT_APPOINTMENT, answer);
    window.planner.SelectAppointment(appointment, TRUE);
    const bool selected = answer == 0;
    EXPECT_EQ(appointment->IsSelected() != FALSE, selected) << answer;
    EXPECT_EQ(window.planner.GetSelectedAppointmentsCount(), selected ? 1 : 0);
    EXPECT_EQ(Count(window, L"DOVO_PLANNER_SELECT_APPOINTMENT"), selected ? 1u : 0u);
    window.owner.clear();
    // Asks for the state the appointment already has: TRUE after the answer 0, which let it be
    // selected, and FALSE after 1 or -1, which kept it unselected.
    window.planner.SelectAppointment(appointment, selected ? TRUE : FALSE);
    EXPECT_TRUE(window.owner.log().empty()) << "no change, nothing asked";
  }
}

TEST(PlannerControlTest, RemovingAnOccurrenceWithOneRemovesItsSeriesAndAsksOnce) {
  PlannerWindow window;
  CDovoAppointment* series = planner_storage::DailySeries(L"Stand-up", 7);
  ASSERT_TRUE(window.planner.AddAppointment(series));
  // Read while the series still exists. The check after the removal looks the master up by this
  // number and does not touch the pointer.
  const DWORD id = series->GetRecurrenceID();
  CDovoAppointment* single = window.Add(May(6, 14), May(6, 15));
  // Two whole days are shown, so the series gives one occurrence for each. With the single
  // appointment on May 6 that makes three visible.
  window.Day()->SetDateInterval(May(6), May(7, 23, 59, 59));
  ASSERT_EQ(window.planner.visibleAppointments.GetSize(), 3);
  for (INT_PTR i = 0; i < window.planner.visibleAppointments.GetSize(); ++i)
    window.planner.SelectAppointment(window.planner.visibleAppointments[i], TRUE, FALSE);
  window.owner.clear();
  // For an occurrence, 1 takes the whole series with it. Of the three selected appointments the
  // first occurrence is asked about, the second goes with its series unasked, and the single one
  // is asked about: two questions.
  window.owner.answer(DOVO_WM_PLANNER_REMOVE_APPOINTMENT, 1);
  window.planner.RemoveSelectedAppointments();
  const auto asked = window.owner.entriesNamed(L"DOVO_PLANNER_REMOVE_APPOINTMENT");
  ASSERT_EQ(asked.size(), 2u) << "one occurrence and the single appointment";
  // The pointer is only compared by value here, since the appointment has already left the
  // storage.
  EXPECT_EQ(asked[1].lParam, reinterpret_cast<LPARAM>(single)) << "1 on a plain appointment removes just it";
  EXPECT_EQ(window.planner.FindRecurringMaster(id), nullptr);
  EXPECT_TRUE(window.planner.GetStorage()->IsEmpty());
  EXPECT_EQ(window.planner.visibleAppointments.GetSize(), 0);
}

TEST(PlannerControlTest, RemovingWithMinusOneSkipsTheAppointment) {
  PlannerWindow window;
  CDovoAppointment* appointment = window.Add(May(6, 9), May(6, 10));
  window.planner.SelectAppointment(appointment, TRUE, FALSE);
  // The answer -1 keeps the appointment even though it is selected and its removal was requested.
  window.owner.answer(DOVO_WM_PLANNER_REMOVE_APPOINTMENT, -1);
  window.planner.RemoveSelectedAppointments();
  EXPECT_FALSE(window.planner.GetStorage()->IsEmpty());
}

TEST(PlannerControlTest, RemovingAllFromAnEmptyStorageSendsNothing) {
  PlannerWindow window;
  EXPECT_TRUE(window.planner.RemoveAllAppointments());
  // The call above reports success with nothing to remove. The empty log also shows that making
  // the window leaves no entries behind.
  EXPECT_TRUE(window.owner.log().empty());
  window.Add(May(6, 9), May(6, 10));
  window.owner.clear();
  EXPECT_TRUE(window.planner.RemoveAllAppointments());
  EXPECT_EQ(Count(window, L"DOVO_PLANNER_REMOVE_ALL_APPOINTMENTS"), 1u);
  EXPECT_TRUE(window.planner.GetStorage()->IsEmpty());
}

TEST(PlannerControlTest, WithoutNotificationsNothingIsSentAndNoChangeOperationRuns) {
  PlannerWindow window;
  window.planner.notifyParent = FALSE;
  // This answer would refuse the add if the owner were asked, so the appointment getting in proves
  // that no question was sent.
  window.owner.answer(DOVO_WM_PLANNER_ADD_APPOINTMENT, -1);
  CDovoAppointment* appointment = window.Add(May(6, 9), May(6, 10));
  ASSERT_NE(appointment, nullptr) << "nobody is asked, so nothing is vetoed";
  window.planner.SelectAppointment(appointment, TRUE);
  // With notifications off, each operation from 1 to 4 is turned down and the current operation
  // stays 0.
  for (int operation = 1; operation <= 4; ++operation) EXPECT_FALSE(window.planner.SetChangeOperation(operation, TRUE));
  EXPECT_EQ(window.planner.changeOperation, 0);
  window.planner.RemoveAllAppointments();
  EXPECT_TRUE(window.owner.log().empty());
}

TEST(PlannerControlTest, AChangeOperationRunsWhenTheOwnerAllowsItAndEndsOnce) {
  PlannerWindow window;
  // A nonzero number begins an operation and 0 ends the running one. Ending also returns FALSE, so
  // the result alone does not tell an end from a refusal; changeOperation does.
  EXPECT_TRUE(window.planner.SetChangeOperation(2, FALSE));
  EXPECT_FALSE(window.planner.SetChangeOperation(3, FALSE)) << "one at a time";
  EXPECT_FALSE(window.planner.SetChangeOperation(0, TRUE));
  EXPECT_EQ(window.planner.changeOperation, 0);
  // The loop below dispatches what is queued for the owner, so that a posted end notice is in the
  // log before it is counted.
  MSG message = {};
  while (::PeekMessageW(&message, window.owner.handle(), 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  const auto ended = window.owner.entriesNamed(L"DOVO_PLANNER_END_CHANGE_OPERATION");
  ASSERT_EQ(ended.size(), 1u);
  // The notice carries the operation that ended, 2, and the second argument of the ending call,
  // TRUE.
  EXPECT_EQ(ended[0].wParam, 2u);
  EXPECT_EQ(ended[0].lParam, TRUE);
  // For this message a nonzero answer refuses, unlike adding, where 1 is accepted.
  window.owner.answer(DOVO_WM_PLANNER_BEGIN_CHANGE_OPERATION, 1);
  EXPECT_FALSE(window.planner.SetChangeOperation(1, FALSE));
  EXPECT_EQ(window.planner.changeOperation, 0);
}

TEST(PlannerControlTest, DestroyingTheWindowEmptiesTheStorageAndSaysSo) {
  PlannerWindow window;
  window.Add(May(6, 9), May(6, 10));
  window.owner.clear();
  window.planner.DestroyWindow();
  // The control object outlives its window, so its storage can still be asked after the window is
  // gone.
  EXPECT_TRUE(window.planner.GetStorage()->IsEmpty());
  EXPECT_EQ(Count(window, L"DOVO_PLANNER_REMOVE_ALL_APPOINTMENTS"), 1u);
  EXPECT_EQ(window.planner.GetCurrentView(), nullptr);
}

TEST(PlannerControlTest, FontsStayTheirSendersAndTheDerivedOnesGoWithThem) {
  // Declared outside the block so that it outlives the planner and can be examined after the
  // planner's destructor has run.
  CFont font;
  font.CreatePointFont(120, L"Tahoma");
  {
    PlannerWindow window;
    CDovoPlannerViewDay* day = window.Day();
    const int before = day->GetRowHeight();
    window.planner.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    EXPECT_EQ(window.planner.SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(font.GetSafeHandle()));
    EXPECT_NE(day->boldFont.GetSafeHandle(), nullptr);
    EXPECT_NE(day->verticalFont.GetSafeHandle(), nullptr);
    EXPECT_GE(day->GetRowHeight(), before);
    // A null font drops the bold and vertical fonts derived from the sender's, yet WM_GETFONT must
    // still return a usable handle.
    window.planner.SendMessage(WM_SETFONT, 0, TRUE);
    EXPECT_EQ(day->boldFont.GetSafeHandle(), nullptr);
    EXPECT_EQ(day->verticalFont.GetSafeHandle(), nullptr);
    EXPECT_NE(window.planner.SendMessage(WM_GETFONT), 0) << "the library's font";
    // Set once more so that the planner is destroyed while it holds the sender's font, the case
    // checked after the block.
    window.planner.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
  }
  // GetObjectType returns 0 for a handle that has been deleted, so OBJ_FONT means the font
  // survived.
  EXPECT_EQ(::GetObjectType(font.GetSafeHandle()), static_cast<DWORD>(OBJ_FONT)) << "the planner deleted its font";
}

}  // namespace

namespace {

TEST(PlannerControlTest, TheControlAnswersWithItsViewsHitCodes) {
  PlannerWindow window;
  CDovoAppointment* talk = window.Add(May(6, 9), May(6, 10));
  ASSERT_NE(talk, nullptr);
  // Paints before returning, so that the rectangles read below match what is on the screen.
  window.planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  CDovoPlannerViewDay* day = window.Day();
  const CRect body = talk->GetRectDraw();
  const struct {
    CPoint point;
    int code;
  } cases[] = {
      {day->timeBarRect.CenterPoint(), HitTimeBar},
      {CPoint(body.CenterPoint().x, body.CenterPoint().y), HitAppointment},
      {CPoint(day->viewRect.CenterPoint().x, day->viewRect.bottom - 2), HitClient},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window.planner.HitTest(c.point), c.code) << c.point.x << "," << c.point.y;
    // The control has to give the same answer as its current view for the same point, whatever the
    // code is.
    EXPECT_EQ(window.planner.HitTestArea(c.point), day->HitTestArea(c.point));
    EXPECT_EQ(window.planner.HitTestAppointment(c.point), day->HitTestAppointment(c.point));
  }
  EXPECT_GT(window.planner.HitTestAppointment(body.CenterPoint()), 10);
  EXPECT_EQ(window.planner.HitTestAppointment(day->timeBarRect.CenterPoint()), HitNowhere);
}

TEST(PlannerControlTest, TheLibrarysStorageKeepsResourcesWhenAskedTo) {
  for (const BOOL multi : {FALSE, TRUE}) {
    CDovoPlannerManagerCtrl planner;
    planner.multiResource = multi;
    // A null argument leaves the choice of storage class to the control, which goes by
    // multiResource, so the flag has to be set first. No window is needed for this.
    planner.SetStorageRTC(nullptr);
    EXPECT_EQ(planner.GetStorage()->IsKindOf(RUNTIME_CLASS(CDovoAppointmentBaseMultiStorage)), multi);
  }
}

}  // namespace
