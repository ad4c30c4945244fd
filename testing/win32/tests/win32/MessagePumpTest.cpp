/*
 * The tests cover two ways of running the thread's message queue: until a condition holds or a
 * limit passes, and until nothing is pending. Test windows count or react to what is dispatched,
 * and the conditions read those results. The pump reports false on a timeout or on WM_QUIT, and
 * the elapsed times tell the two apart.
 */
#include "testing/win32/win32/MessagePump.h"

#include <chrono>

#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"

namespace wintest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A hidden window counting the WM_USER messages it handles.
struct CountingWindow {
  // Declared before the window because members are initialised in this order and the window's
  // procedure, which uses the count, already runs during creation. The procedure holds this
  // object's address, so the object must stay where it is.
  int handled = 0;
  TestWindow window{SIZE{100, 100},
                    [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                      if (message == WM_USER) ++handled;
                      return DefWindowProcW(window, message, wParam, lParam);
                    },
                    WS_OVERLAPPEDWINDOW};
};

TEST(MessagePump, ReturnsTrueOnceAPostedMessageMakesTheConditionHold) {
  CountingWindow counting;
  PostMessageW(counting.window.handle(), WM_USER, 0, 0);
  EXPECT_TRUE(pumpMessagesUntil([&] { return counting.handled == 1; }));
}

TEST(MessagePump, ReturnsFalseAfterTheLimitWhenTheConditionNeverHolds) {
  const auto start = Clock::now();
  EXPECT_FALSE(pumpMessagesUntil([] { return false; }, 300ms));
  const auto elapsed = Clock::now() - start;
  // The lower bound shows that the whole limit is waited out; the upper one leaves room for a slow
  // machine.
  EXPECT_GE(elapsed, 300ms);
  EXPECT_LT(elapsed, 3s);
}

TEST(MessagePump, WaitsForATimer) {
  bool fired = false;
  TestWindow window(
      SIZE{100, 100},
      [&fired](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_TIMER) fired = true;
        return DefWindowProcW(window, message, wParam, lParam);
      },
      WS_OVERLAPPEDWINDOW);
  SetTimer(window.handle(), 1, 50, nullptr);
  EXPECT_TRUE(pumpMessagesUntil([&fired] { return fired; }));
  KillTimer(window.handle(), 1);
}

TEST(MessagePump, StopsAtWmQuitAndLeavesItForTheCaller) {
  PostQuitMessage(3);
  const auto start = Clock::now();
  EXPECT_FALSE(pumpMessagesUntil([] { return false; }, 5s));
  // Well below the 5 s limit, so it was the quit message that ended the wait and not the timeout.
  EXPECT_LT(Clock::now() - start, 2s);
  MSG message;
  // Taking the WM_QUIT out checks that it was left, and also keeps it from ending the pump of a
  // later test on this thread.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(static_cast<UINT>(WM_QUIT), message.message);
  EXPECT_EQ(WPARAM{3}, message.wParam);
}

TEST(MessagePump, PendingMessagesAreAllDispatched) {
  CountingWindow counting;
  for (int i = 0; i < 3; ++i) PostMessageW(counting.window.handle(), WM_USER, 0, 0);
  EXPECT_TRUE(pumpPendingMessages());
  EXPECT_EQ(3, counting.handled);
}

TEST(MessagePump, PendingMessagesGiveUpOnAWindowThatNeverValidates) {
  TestWindow window(SIZE{100, 100}, [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == WM_PAINT) return 0;  // no BeginPaint: the paint stays due
    return DefWindowProcW(window, message, wParam, lParam);
  });
  // The system makes WM_PAINT anew as long as part of the window is invalid, so the queue never
  // runs empty and only the 200 ms limit ends the pump.
  InvalidateRect(window.handle(), nullptr, TRUE);
  EXPECT_FALSE(pumpPendingMessages(200ms));
  ValidateRect(window.handle(), nullptr);
}

}  // namespace
}  // namespace wintest
