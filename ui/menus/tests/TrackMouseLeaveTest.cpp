#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestWindow.h"
#include "testing/win32/win32/TimerRecorder.h"
#include "ui/menus/DovoTrackMouseLeave.h"

namespace {

using std::chrono::milliseconds;

// The window's own timer, with the ID that equals TME_LEAVE.
constexpr UINT_PTR kOwnTimerId = 2;
// Long enough for a few ticks of the 100 ms tracking.
constexpr milliseconds kSeveralTicks(400);

// A window 200 by 120 at (50, 50) on the screen with a child in its right
// half; it counts the WM_MOUSELEAVE and its own timer's ticks it receives.
class TrackMouseLeaveTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_window.handle(), nullptr);
    ASSERT_NE(m_child.handle(), nullptr);
    wintest::pumpPendingMessages();
  }
  void TearDown() override { ::KillTimer(m_window.handle(), kOwnTimerId); }

  BOOL Track(DWORD size, DWORD flags, HWND window) {
    TRACKMOUSEEVENT request = {size, flags, window, HOVER_DEFAULT};
    return TrackMouseLeave(&request);
  }
  // A screen point of the parent's own client area, of the child, or outside both.
  static POINT OverParent() { return POINT{80, 100}; }
  static POINT OverChild() { return POINT{200, 100}; }
  static POINT Away() { return POINT{600, 500}; }
  static void MoveCursor(POINT point) { ::SetCursorPos(point.x, point.y); }

  int m_leaves = 0;
  int m_ownTicks = 0;
  wintest::TestWindow m_window{SIZE{200, 120}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                                 if (message == WM_MOUSELEAVE) ++m_leaves;
                                 if (message == WM_TIMER && wParam == kOwnTimerId) ++m_ownTicks;
                                 return ::DefWindowProcW(window, message, wParam, lParam);
                               }};
  wintest::TestWindow m_child{m_window.handle(), RECT{100, 0, 200, 120}};
};

TEST_F(TrackMouseLeaveTest, AnIncompleteRequestTracksNothing) {
  wintest::TestWindow gone{SIZE{10, 10}};
  const HWND goneWindow = gone.handle();
  ::DestroyWindow(goneWindow);
  const struct {
    const char* name;
    DWORD size;
    DWORD flags;
    bool gone;
  } cases[] = {
      {"size 15", 15, TME_LEAVE, false},
      {"size 0", 0, TME_LEAVE, false},
      {"no TME_LEAVE", sizeof(TRACKMOUSEEVENT), TME_HOVER, false},
      {"no flags", sizeof(TRACKMOUSEEVENT), 0, false},
      {"a window that is gone", sizeof(TRACKMOUSEEVENT), TME_LEAVE, true},
  };
  MoveCursor(Away());
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::TimerRecorder timers;
    ASSERT_TRUE(timers.installed());
    EXPECT_FALSE(Track(test.size, test.flags, test.gone ? goneWindow : m_window.handle()));
    EXPECT_TRUE(timers.calls().empty());
  }
  wintest::pumpMessagesUntil([] { return false; }, kSeveralTicks);
  EXPECT_EQ(m_leaves, 0);
  EXPECT_FALSE(Track(0, TME_LEAVE, nullptr));
  EXPECT_FALSE(TrackMouseLeave(nullptr));
}

TEST_F(TrackMouseLeaveTest, ASixteenByteRequestWithTmeLeaveIsTrackedEveryTenthOfASecond) {
  MoveCursor(OverParent());
  wintest::TimerRecorder timers;
  ASSERT_TRUE(timers.installed());
  EXPECT_TRUE(Track(16, TME_LEAVE | TME_HOVER, m_window.handle()));
  ASSERT_EQ(timers.calls().size(), 1u);
  EXPECT_EQ(timers.calls()[0].window, m_window.handle());
  EXPECT_EQ(timers.calls()[0].elapse, 100u);
  EXPECT_NE(timers.calls()[0].id, static_cast<UINT_PTR>(TME_LEAVE)) << "an ID of its own";
}

// The tracked window keeps its own timer 2 running while it is tracked and
// after the leave is reported.
TEST_F(TrackMouseLeaveTest, TheWindowsOwnTimerTwoKeepsTicking) {
  ASSERT_NE(::SetTimer(m_window.handle(), kOwnTimerId, 20, nullptr), 0u);
  MoveCursor(OverParent());
  ASSERT_TRUE(Track(sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_window.handle()));
  MoveCursor(Away());
  ASSERT_TRUE(wintest::pumpMessagesUntil([this] { return m_leaves == 1; }));
  const int ticksAtLeave = m_ownTicks;
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return m_ownTicks >= ticksAtLeave + 3; }))
      << "timer 2 stopped when the leave was reported";
  EXPECT_EQ(m_leaves, 1);
}

// The window stays entered while the cursor rests on its own client area;
// a child over that area, or a point off it, ends the tracking with one
// message.
TEST_F(TrackMouseLeaveTest, OneLeaveOnceTheCursorIsOffTheWindowOrOnAChild) {
  const struct {
    const char* name;
    POINT leaveTo;
  } cases[] = {
      {"onto the child", OverChild()},
      {"off the window", Away()},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_leaves = 0;
    MoveCursor(OverParent());
    ASSERT_TRUE(Track(sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_window.handle()));
    wintest::pumpMessagesUntil([] { return false; }, kSeveralTicks);
    EXPECT_EQ(m_leaves, 0) << "the cursor is still over the window";
    MoveCursor(test.leaveTo);
    EXPECT_TRUE(wintest::pumpMessagesUntil([this] { return m_leaves > 0; }));
    MoveCursor(Away());
    wintest::pumpMessagesUntil([] { return false; }, kSeveralTicks);
    EXPECT_EQ(m_leaves, 1) << "one message per request";
  }
}

}  // namespace
