#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "mail/net/tests/win32/HostCommand.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// OLE comes first: the planner registers its drop target as it is made.
struct OleFirst {
  wintest::OleSession ole;
};

// A planner on the screen, above every other window, its top left corner
// at the given screen point.
struct ScreenPlanner : OleFirst, PlannerWindow {
  explicit ScreenPlanner(int left) {
    ::SetWindowPos(owner.handle(), HWND_TOPMOST, left, 50, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    wintest::pumpPendingMessages();
  }
  CPoint OnScreen(CPoint client) const {
    planner.ClientToScreen(&client);
    return client;
  }
};

// The dragging process is this test program again, running the disabled
// test below. The dropping test hands it where to drop and an event named
// after itself, which the dragger sets once its drag is over.
const wchar_t kTargetVariable[] = L"PLANNER_DRAG_TARGET";

CString DraggedEventName(DWORD target) {
  CString name;
  name.Format(L"PlannerDrag.dragged.%lu", target);
  return name;
}

// The mouse moved and pressed by the host, as a person would on the display.
bool HostMouse(const char* actions, CPoint point, const char* then = "") {
  char command[256];
  std::snprintf(command, sizeof command, "xdotool mousemove %ld %ld %s", point.x, point.y, actions);
  return HostCommand::start(std::string(command) + then);
}

// Set once this program's drag loop runs, so that the timer below moves the
// mouse on to the drop only then.
CDovoPlannerManagerCtrl* draggingPlanner = nullptr;
CPoint dropPoint;
bool dropStarted = false;

void CALLBACK MoveToTheDropOnceDragging(HWND, UINT, UINT_PTR, DWORD) {
  if (dropStarted || draggingPlanner == nullptr || !draggingPlanner->dragDrop) return;
  dropStarted = true;
  // Over the target, then a step within it, then the release that drops.
  HostMouse("sleep 0.2 mousemove_relative 0 4 sleep 0.2 mouseup 1", dropPoint - CSize(0, 4));
}

// Drags its one appointment, 10:15 to 10:45, onto the point the dropping
// test names, with the host's mouse, and checks that a move took it away.
TEST(PlannerDragSource, DISABLED_DragsItsAppointmentToTheOtherProgram) {
  wchar_t target[64] = {};
  ASSERT_NE(::GetEnvironmentVariableW(kTargetVariable, target, 64), 0u) << "started by the dropping test only";
  wchar_t* rest = nullptr;
  const DWORD parent = std::wcstoul(target, &rest, 10);
  dropPoint.x = std::wcstol(rest, &rest, 10);
  dropPoint.y = std::wcstol(rest, &rest, 10);
  HANDLE dragged = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, DraggedEventName(parent));
  ASSERT_TRUE(dragged != nullptr);

  ScreenPlanner window(650);
  ASSERT_TRUE(window.ole.ok());
  CDovoAppointment* app = window.Add(May(6, 10, 15), May(6, 10, 45));
  ASSERT_NE(app, nullptr);
  app->SetDescription(L"Weekly review");
  const CPoint press = window.OnScreen(app->GetRectDraw(May(6)).CenterPoint());

  ASSERT_TRUE(HostMouse("sleep 0.2 mousedown 1", press));
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return window.planner.captured && app->IsSelected(); },
                                         std::chrono::seconds(60)));
  draggingPlanner = &window.planner;
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, MoveToTheDropOnceDragging);
  ASSERT_TRUE(HostMouse("", press + CSize(4 * ::GetSystemMetrics(SM_CXDRAG), 0)));
  const bool over = wintest::pumpMessagesUntil(
      [&] { return !window.owner.entriesNamed(L"DOVO_PLANNER_END_CHANGE_OPERATION").empty(); },
      std::chrono::seconds(60));
  ::KillTimer(nullptr, timer);
  draggingPlanner = nullptr;
  ::SetEvent(dragged);
  ::CloseHandle(dragged);
  ASSERT_TRUE(over) << "the drag never ended";
  EXPECT_TRUE(dropStarted) << "the drag loop never ran";

  const auto drags = window.owner.entriesNamed(L"DOVO_PLANNER_DRAG_APPOINTMENTS");
  ASSERT_EQ(drags.size(), 1u) << "dropped nowhere";
  EXPECT_EQ(drags[0].wParam, WPARAM(DROPEFFECT_MOVE));
  CArray<CDovoAppointment*, CDovoAppointment*> left;
  window.planner.GetStorage()->CollectAll(left);
  EXPECT_EQ(left.GetSize(), 0) << "a move takes the original away";
}

// Runs the dragger, which drags its appointment onto the screen point, and
// answers the drop's calls while it waits.
void DragFromAnotherProgramTo(CPoint drop) {
  const DWORD self = ::GetCurrentProcessId();
  HANDLE dragged = ::CreateEventW(nullptr, TRUE, FALSE, DraggedEventName(self));
  ASSERT_TRUE(dragged != nullptr);
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  CString command;
  command.Format(
      L"\"%s\" --gtest_also_run_disabled_tests "
      L"--gtest_filter=PlannerDragSource.DISABLED_DragsItsAppointmentToTheOtherProgram",
      program);
  CString target;
  target.Format(L"%lu %ld %ld", self, drop.x, drop.y);
  ::SetEnvironmentVariableW(kTargetVariable, target);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION dragger = {};
  const BOOL started =
      ::CreateProcessW(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &dragger);
  command.ReleaseBuffer();
  ::SetEnvironmentVariableW(kTargetVariable, nullptr);
  ASSERT_TRUE(started);

  // The drop arrives as calls from the dragger, which this thread answers
  // while it waits.
  const HANDLE either[] = {dragged, dragger.hProcess};
  DWORD woken = WAIT_TIMEOUT;
  for (;;) {
    woken = ::MsgWaitForMultipleObjects(2, either, FALSE, 120000, QS_ALLINPUT);
    if (woken != WAIT_OBJECT_0 + 2) break;
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
  EXPECT_EQ(woken, WAIT_OBJECT_0) << "the dragger ended or hung before its drag was over";
  EXPECT_EQ(::WaitForSingleObject(dragger.hProcess, 120000), WAIT_OBJECT_0);
  DWORD exitCode = STILL_ACTIVE;
  ::GetExitCodeProcess(dragger.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u) << "the dragger's own checks";
  ::CloseHandle(dragger.hThread);
  ::CloseHandle(dragger.hProcess);
  ::CloseHandle(dragged);
}

TEST(PlannerDragProcessTest, AnAppointmentDraggedInAnotherProgramIsDroppedHereAndLeavesThere) {
  ScreenPlanner window(50);
  ASSERT_TRUE(window.ole.ok());
  const CRect slot = window.Day()->GetDateRect(May(6, 11));
  CRect client;
  window.planner.GetClientRect(&client);
  ASSERT_TRUE(client.PtInRect(slot.CenterPoint())) << "the 11:00 row is in view";
  DragFromAnotherProgramTo(window.OnScreen(slot.CenterPoint()));

  CArray<CDovoAppointment*, CDovoAppointment*> all;
  window.planner.GetStorage()->CollectAll(all);
  ASSERT_EQ(all.GetSize(), 1);
  EXPECT_EQ(all[0]->GetDescription(), L"Weekly review");
  EXPECT_EQ(all[0]->GetStart(), May(6, 11, 15)) << "dropped on the 11:00 row, keeping its quarter";
  EXPECT_EQ(all[0]->GetFinish(), May(6, 11, 45));
  EXPECT_EQ(window.owner.entriesNamed(L"DOVO_PLANNER_DROP_APPOINTMENTS").size(), 1u);
}

// A calendar on a window of its own below the planner it is linked to.
class ScreenCalendar : public CDovoCalendar {
 public:
  explicit ScreenCalendar(CDovoPlannerManagerCtrl& planner) : window(SIZE{220, 200}) {
    ::SetWindowPos(window.handle(), HWND_TOPMOST, 50, 720, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), CWnd::FromHandle(window.handle()), 2);
    ShowPickedMonth(2024, 5);
    LinkPlanner(&planner);
    planner.calendar = this;
    linked = &planner;
    wintest::pumpPendingMessages();
  }
  ~ScreenCalendar() override {
    linked->calendar = nullptr;
    DestroyWindow();
  }
  // The screen point of a day of the shown month, or (-1, -1).
  CPoint DayOnScreen(const COleDateTime& day) {
    for (int y = 0; y < 200; y += 2) {
      for (int x = 0; x < 220; x += 2) {
        int adjacent = 0;
        CRect cell;
        if (HitTestDate(x, y, adjacent, &cell) == day && adjacent == 0) {
          CPoint point = cell.CenterPoint();
          ClientToScreen(&point);
          return point;
        }
      }
    }
    return CPoint(-1, -1);
  }

  wintest::TestWindow window;
  CDovoPlannerManagerCtrl* linked = nullptr;
};

TEST(PlannerDragProcessTest, AnAppointmentDraggedInAnotherProgramOntoALinkedCalendarMovesToThatDay) {
  ScreenPlanner window(50);
  ASSERT_TRUE(window.ole.ok());
  ScreenCalendar calendar(window.planner);
  const CPoint day = calendar.DayOnScreen(May(20));
  ASSERT_NE(day.y, -1);
  DragFromAnotherProgramTo(day);

  CArray<CDovoAppointment*, CDovoAppointment*> all;
  window.planner.GetStorage()->CollectAll(all);
  ASSERT_EQ(all.GetSize(), 1);
  EXPECT_EQ(all[0]->GetDescription(), L"Weekly review");
  EXPECT_EQ(all[0]->GetStart(), May(20, 10, 15)) << "the day changes, the time stays";
  EXPECT_EQ(all[0]->GetFinish(), May(20, 10, 45));
  EXPECT_EQ(window.planner.GetDate(), May(20));
}

}  // namespace
