/*
 * Tests the progress bar's marquee mode by sending it PBM_SETMARQUEE and WM_TIMER directly, so no
 * test waits for real time. One side checks the timer being set and killed, the other what is
 * drawn after each step. The drawing is compared as text, with the range, the position and the
 * chunk's rectangle.
 */
#include <string>

#include "testing/win32/win32/TimerRecorder.h"
#include "ui/controls/tests/ProgressCtrlTest.h"

namespace {

struct MarqueeCase {
  LPARAM interval;
  UINT elapse;
};

TEST_F(ProgressCtrlTest, MarqueeStepsOnItsTimerUntilStopped) {
  // An interval of 0 falls back to 30 milliseconds; the others are used as given.
  const MarqueeCase kCases[] = {{0, 30}, {100, 100}, {45, 45}};
  Create(PBS_MARQUEE);
  for (const MarqueeCase& c : kCases) {
    SCOPED_TRACE(c.interval);
    // A new recorder for each case starts the count at zero, and it has to be in place before the
    // marquee starts.
    wintest::TimerRecorder timers;
    ASSERT_TRUE(timers.installed());
    m_bar.SendMessage(PBM_SETMARQUEE, TRUE, c.interval);
    ASSERT_EQ(1u, timers.calls().size());
    EXPECT_EQ(m_bar.GetSafeHwnd(), timers.calls()[0].window);
    EXPECT_EQ(1001u, timers.calls()[0].id);
    EXPECT_EQ(c.elapse, timers.calls()[0].elapse);

    m_bar.SendMessage(PBM_SETMARQUEE, FALSE, c.interval);
    // Only a timer that still exists can be killed.
    EXPECT_FALSE(::KillTimer(m_bar.GetSafeHwnd(), 1001));
    EXPECT_EQ(1u, timers.calls().size());
  }
}

// The marquee shows 0 to 100 of 0..100 whatever the bar's own range, then starts again.
TEST_F(ProgressCtrlTest, MarqueePositionRunsToAHundredThenWraps) {
  Create(PBS_MARQUEE);
  m_bar.SetRange32(0, 10);
  m_bar.SetPos(7);
  EXPECT_EQ("range=0..100 pos=0 0,0,200,20 chunk=0,0,0,20 infinite", Printed());
  for (int step = 1; step <= 102; ++step) {
    m_bar.SendMessage(WM_TIMER, 1001);
    // There are 101 positions, 0 to 100: step 100 shows 100, step 101 shows 0 and step 102 shows
    // 1.
    const int expected = step <= 100 ? step : step - 101;
    const std::string drawn = Printed();
    ASSERT_EQ(0u, drawn.find("range=0..100 pos=" + std::to_string(expected) + " ")) << drawn;
    if (step == 50) {
      EXPECT_EQ("range=0..100 pos=50 0,0,200,20 chunk=0,0,100,20 infinite", drawn);
    }
  }
}

TEST_F(ProgressCtrlTest, OtherTimersLeaveTheMarqueeWhereItIs) {
  Create(PBS_MARQUEE);
  m_bar.SendMessage(WM_TIMER, 1001);
  m_bar.SendMessage(WM_TIMER, 7);
  m_bar.SendMessage(WM_TIMER, 1);
  EXPECT_EQ(0u, Printed().find("range=0..100 pos=1 "));
}

// A step on screen is painted at once.
TEST_F(ProgressCtrlTest, MarqueeStepRepaintsAtOnce) {
  Create(PBS_MARQUEE, CSize(200, 20), true);
  m_bar.UpdateWindow();
  // Drops the first painting, so the arguments found below can only come from the step, with no
  // UpdateWindow in between.
  m_look->clear();
  m_bar.SendMessage(WM_TIMER, 1001);
  EXPECT_EQ("range=0..100 pos=1 0,0,200,20 chunk=0,0,2,20 infinite", m_look->lastArguments("OnDrawRibbonProgressBar"));
}

}  // namespace
