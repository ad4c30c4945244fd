#include "testing/win32/win32/TimerRecorder.h"

#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"

namespace wintest {
namespace {

TEST(TimerRecorder, RecordsEachCallAndStillSetsTheTimer) {
  TestWindow window(SIZE{100, 100}, {}, WS_OVERLAPPEDWINDOW);
  TimerRecorder recorder;
  ASSERT_TRUE(recorder.installed());
  ASSERT_NE(0u, SetTimer(window.handle(), 7, 250, nullptr));
  ASSERT_NE(0u, SetTimer(window.handle(), 9, 40, nullptr));

  ASSERT_EQ(2u, recorder.calls().size());
  EXPECT_EQ(window.handle(), recorder.calls()[0].window);
  EXPECT_EQ(7u, recorder.calls()[0].id);
  EXPECT_EQ(250u, recorder.calls()[0].elapse);
  EXPECT_EQ(9u, recorder.calls()[1].id);
  EXPECT_EQ(40u, recorder.calls()[1].elapse);
  // Only a timer that exists can be killed.
  EXPECT_TRUE(KillTimer(window.handle(), 7));
  EXPECT_TRUE(KillTimer(window.handle(), 9));
}

// A recorder finds the program's import of SetTimer only where it holds the
// system function, so a later one is installed only when the first put it back.
TEST(TimerRecorder, PutsTheSystemFunctionBackAtItsEnd) {
  TestWindow window(SIZE{100, 100}, {}, WS_OVERLAPPEDWINDOW);
  { TimerRecorder first; }
  TimerRecorder second;
  ASSERT_TRUE(second.installed());
  SetTimer(window.handle(), 4, 100, nullptr);
  ASSERT_EQ(1u, second.calls().size());
  EXPECT_EQ(4u, second.calls()[0].id);
  KillTimer(window.handle(), 4);
}

TEST(TimerRecorder, ASecondRecorderAtOnceStaysOut) {
  TestWindow window(SIZE{100, 100}, {}, WS_OVERLAPPEDWINDOW);
  TimerRecorder first;
  TimerRecorder second;
  EXPECT_FALSE(second.installed());
  SetTimer(window.handle(), 5, 100, nullptr);
  EXPECT_EQ(1u, first.calls().size());
  EXPECT_TRUE(second.calls().empty());
  KillTimer(window.handle(), 5);
}

}  // namespace
}  // namespace wintest
