/*
 * The tests call the ordinary Win32 input, cursor and timer functions and check that an installed
 * InputSeam answers them from state the test sets. Keys, swapped buttons and the cursor position
 * go in through the seam; cursors set and timer calls come out as lists in call order. Timers do
 * not run by the clock but tick when the test fires them. Only one seam can be installed at a
 * time, and its end gives the system functions back, so each test makes its own.
 */
#include "testing/win32/win32/InputSeam.h"

#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"

namespace wintest {
namespace {

// What a control reads for "the primary button is physically down".
bool primaryButtonDown() {
  // GetAsyncKeyState reports physical buttons and knows nothing of the swap. With the buttons
  // swapped the primary one is the physical right button, hence the choice here.
  const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  // The high bit means the key is down now; the mask drops the low bit, which is no sign of that.
  return (GetAsyncKeyState(button) & 0x8000) != 0;
}

TEST(InputSeam, AnswersKeyStateFromTheKeysTheTestHolds) {
  InputSeam seam;
  ASSERT_TRUE(seam.installed());
  EXPECT_EQ(0, GetAsyncKeyState(VK_SHIFT));
  seam.press(VK_SHIFT);
  EXPECT_NE(0, GetAsyncKeyState(VK_SHIFT) & 0x8000);
  EXPECT_NE(0, GetKeyState(VK_SHIFT) & 0x8000);
  EXPECT_EQ(0, GetAsyncKeyState(VK_CONTROL));
  seam.release(VK_SHIFT);
  EXPECT_EQ(0, GetKeyState(VK_SHIFT));
}

TEST(InputSeam, ThePrimaryButtonFollowsTheSwap) {
  static const struct {
    bool swapped;
    int physicalButton;
    bool primaryDown;
  } cases[] = {
      {false, VK_LBUTTON, true},
      {false, VK_RBUTTON, false},
      {true, VK_LBUTTON, false},
      {true, VK_RBUTTON, true},
  };
  InputSeam seam;
  ASSERT_TRUE(seam.installed());
  for (const auto& c : cases) {
    seam.swapButtons(c.swapped);
    seam.press(c.physicalButton);
    EXPECT_EQ(c.primaryDown, primaryButtonDown()) << "swapped " << c.swapped << ", button " << c.physicalButton;
    // Released before the next case, or a button held from this one could make the next read as
    // down.
    seam.release(c.physicalButton);
  }
  // Other metrics still come from the system.
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
}

TEST(InputSeam, GivesTheCursorPositionAndRecordsTheCursorsSet) {
  InputSeam seam;
  ASSERT_TRUE(seam.installed());
  seam.setCursorPos(POINT{123, 45});
  POINT position = {};
  ASSERT_TRUE(GetCursorPos(&position));
  EXPECT_EQ(123, position.x);
  EXPECT_EQ(45, position.y);
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  SetCursor(wait);
  SetCursor(arrow);
  ASSERT_EQ(2u, seam.cursorsSet().size());
  EXPECT_EQ(wait, seam.cursorsSet()[0]);
  EXPECT_EQ(arrow, seam.cursorsSet()[1]);
}

TEST(InputSeam, HoldsTimersUntilTheTestFiresThem) {
  int ticks = 0;
  TestWindow window(
      SIZE{100, 100},
      [&ticks](HWND handle, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_TIMER && wParam == 1) ++ticks;
        return DefWindowProcW(handle, message, wParam, lParam);
      },
      WS_OVERLAPPEDWINDOW);
  InputSeam seam;
  ASSERT_TRUE(seam.installed());
  EXPECT_EQ(1u, SetTimer(window.handle(), 1, 200, nullptr));
  EXPECT_TRUE(seam.timerPending(window.handle(), 1));
  // Only identifier 1 was set, so firing 2 finds no timer and reports false.
  EXPECT_FALSE(seam.fireTimer(window.handle(), 2));
  EXPECT_TRUE(seam.fireTimer(window.handle(), 1));
  EXPECT_EQ(1, ticks);
  // The timer is still there after its tick, as a window timer repeats until it is killed. The
  // second kill finds nothing and fails.
  EXPECT_TRUE(KillTimer(window.handle(), 1));
  EXPECT_FALSE(KillTimer(window.handle(), 1));
  EXPECT_FALSE(seam.timerPending(window.handle(), 1));

  // One set and two kills make three: the failed kill is recorded too, while firing adds no entry.
  ASSERT_EQ(3u, seam.timerCalls().size());
  EXPECT_EQ(InputSeam::TimerAction::set, seam.timerCalls()[0].action);
  EXPECT_EQ(200u, seam.timerCalls()[0].elapse);
  EXPECT_EQ(InputSeam::TimerAction::killed, seam.timerCalls()[1].action);
  EXPECT_EQ(1u, seam.timerCalls()[1].id);
}

// The procedure the timer was set with, not the window, takes the tick.
TEST(InputSeam, FiresATimerThroughItsProcedure) {
  static int procedureTicks = 0;
  static UINT_PTR procedureId = 0;
  // The statics outlive the test, so the count is reset in case the test is run more than once in
  // one process.
  procedureTicks = 0;
  int windowTicks = 0;
  TestWindow window(
      SIZE{100, 100},
      [&windowTicks](HWND handle, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_TIMER) ++windowTicks;
        return DefWindowProcW(handle, message, wParam, lParam);
      },
      WS_OVERLAPPEDWINDOW);
  InputSeam seam;
  ASSERT_TRUE(seam.installed());
  // A lambda converts to a TIMERPROC only if it captures nothing, which is why it reports through
  // statics.
  const TIMERPROC procedure = [](HWND, UINT, UINT_PTR id, DWORD) {
    ++procedureTicks;
    procedureId = id;
  };
  SetTimer(window.handle(), 7, 500, procedure);
  EXPECT_TRUE(seam.fireTimer(window.handle(), 7));
  EXPECT_EQ(1, procedureTicks);
  EXPECT_EQ(7u, procedureId);
  EXPECT_EQ(0, windowTicks);
  KillTimer(window.handle(), 7);
}

TEST(InputSeam, PutsTheSystemFunctionsBackAtItsEnd) {
  TestWindow window(SIZE{100, 100}, {}, WS_OVERLAPPEDWINDOW);
  {
    InputSeam seam;
    ASSERT_TRUE(seam.installed());
    // The first seam is still alive, so this one does not install. It ends first, being declared
    // later.
    InputSeam second;
    EXPECT_FALSE(second.installed());
  }
  // A real timer again: the system knows it, so it can be killed.
  ASSERT_NE(0u, SetTimer(window.handle(), 3, 10000, nullptr));
  EXPECT_TRUE(KillTimer(window.handle(), 3));
  InputSeam again;
  EXPECT_TRUE(again.installed());
}

}  // namespace
}  // namespace wintest
