/*
 * Drives the hover and click handling of an auto-hide toolbar with simulated mouse moves and
 * hand-fired timers. Each test pins one or two panes whose slides are recorded, moves the mouse
 * over the toolbar, fires or drops the hover timer through the input seam, and then reads the
 * recorded slides, the highlight and the timer calls. Timer sets are counted from the start of a
 * test, so a later expected count includes the earlier ones. One test swaps in a button class that
 * outlives its own deletion, so that calls through a stale pointer show up as a count.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <new>

#include "ui/docking/tests/AutoHideStripTestSupport.h"
#include "ui/menus/DovoTrackMouseLeave.h"

namespace docktest {

// A button whose memory, once deleted, holds a button marked gone: a call
// that still reaches it through a stale pointer is counted instead of
// touching freed memory. The memory is never given back.
class TombstoneButton : public CDovoAutoHideButton {
  DECLARE_DYNCREATE(TombstoneButton)

 public:
  // A call on a tombstone stops here and does not reach the base class, whose state was destroyed
  // with the deleted button.
  void HighlightButton(BOOL bOn) override {
    if (m_gone) {
      ++s_callsAfterDelete;
      return;
    }
    CDovoAutoHideButton::HighlightButton(bOn);
  }
  BOOL IsVisible() const override {
    if (m_gone) ++s_callsAfterDelete;
    return !m_gone && CDovoAutoHideButton::IsVisible();
  }
  // Runs after the destructor of the deleted button, on the same memory, and builds a new button
  // there with m_gone set. Virtual calls through an old pointer therefore still find a valid
  // object and end in the counting branches above.
  static void operator delete(void* memory) { new (memory) TombstoneButton(TRUE); }

  // Static, so that the count does not belong to one button; the test that reads it sets it to
  // zero first.
  static inline int s_callsAfterDelete = 0;

 private:
  // Private is enough for creation by runtime class, because DECLARE_DYNCREATE adds a static
  // member that calls this constructor. Buttons made that way start with m_gone FALSE.
  TombstoneButton() = default;
  explicit TombstoneButton(BOOL gone) : m_gone(gone) {}
  BOOL m_gone = FALSE;
};

IMPLEMENT_DYNCREATE(TombstoneButton, CDovoAutoHideButton)

namespace {

using AutoHideToolBarHoverTest = AutoHideStripTest;
using Timer = wintest::InputSeam::TimerAction;

const CPoint kOnButton(6, 6);

TEST_F(AutoHideToolBarHoverTest, RestingOnAButtonSlidesItsPaneOutWhenTheHoverTimerFires) {
  SlideRecordingPane& pane = Pin(CBRS_ALIGN_BOTTOM, 10);
  CDovoAutoHideToolBar& toolBar = *pane.GetAutoHideToolBar();
  CDovoAutoHideButton& button = *toolBar.ButtonFromWindow(&pane);

  MoveOver(toolBar, kOnButton);
  UINT delay = 0;
  EXPECT_EQ(TimerSets(toolBar, CDovoAutoHideToolBar::kHoverTimerId, &delay), 1);
  EXPECT_EQ(delay, 400u);
  EXPECT_TRUE(button.IsHighlighted());
  EXPECT_TRUE(pane.m_slides.empty()) << "the pane waits for the timer";

  // The timer is fired by hand, so the test never waits the 400 milliseconds.
  ASSERT_TRUE(m_seam.fireTimer(toolBar.GetSafeHwnd(), CDovoAutoHideToolBar::kHoverTimerId));
  ASSERT_EQ(pane.m_slides.size(), 1u);
  EXPECT_TRUE(pane.m_slides[0].slideOut);
  EXPECT_TRUE(pane.m_slides[0].useTimer);
  EXPECT_FALSE(m_seam.timerPending(toolBar.GetSafeHwnd(), CDovoAutoHideToolBar::kHoverTimerId)) << "a one-shot timer";
  EXPECT_TRUE(toolBar.IsActiveInGroup());

  // Over the button of a pane that is out, the mouse starts no timer.
  MoveOver(toolBar, kOnButton + CPoint(1, 0));
  // Still the one set from the first move: a second one would mean that the timer was started for
  // a pane already out.
  EXPECT_EQ(TimerSets(toolBar, CDovoAutoHideToolBar::kHoverTimerId), 1);
}

// Two panes share one toolbar; the second button is put on top once the
// hover is pending, so that the cursor is over it from then on.
TEST_F(AutoHideToolBarHoverTest, WhileAHoverIsPendingMovesChangeNothingAndTheButtonUnderTheCursorAtTheEndWins) {
  SlideRecordingPane& first = Pin(CBRS_ALIGN_BOTTOM, 10, L"First");
  CDovoAutoHideToolBar& toolBar = *first.GetAutoHideToolBar();
  // Passing the first pane's toolbar puts the second button on it, which gives the two buttons one
  // hover timer to share.
  SlideRecordingPane& second = Pin(CBRS_ALIGN_BOTTOM, 11, L"Second", &toolBar);
  CDovoAutoHideButton& firstButton = *toolBar.ButtonFromWindow(&first);
  CDovoAutoHideButton& secondButton = *toolBar.ButtonFromWindow(&second);

  MoveOver(toolBar, kOnButton);
  ASSERT_TRUE(firstButton.IsHighlighted());
  // Changes which button ButtonFromPoint finds at the same point, so the button under the cursor
  // changes while the mouse stays where it was.
  secondButton.m_bTop = TRUE;
  ASSERT_EQ(toolBar.ButtonFromPoint(kOnButton), &secondButton);
  for (int step = 1; step <= 3; ++step) MoveOver(toolBar, kOnButton + CPoint(step, 0));
  EXPECT_EQ(TimerSets(toolBar, CDovoAutoHideToolBar::kHoverTimerId), 1) << "the timer runs on";
  EXPECT_TRUE(firstButton.IsHighlighted());
  EXPECT_FALSE(secondButton.IsHighlighted());

  // The button is looked up when the timer fires, not remembered from its start: the highlight was
  // on the first button, yet the second pane slides.
  ASSERT_TRUE(m_seam.fireTimer(toolBar.GetSafeHwnd(), CDovoAutoHideToolBar::kHoverTimerId));
  EXPECT_TRUE(first.m_slides.empty());
  ASSERT_EQ(second.m_slides.size(), 1u);
  EXPECT_TRUE(second.m_slides[0].slideOut);
}

TEST_F(AutoHideToolBarHoverTest, ACursorGoneFromTheButtonWhenTheTimerFiresSlidesNothingOut) {
  SlideRecordingPane& pane = Pin(CBRS_ALIGN_LEFT, 10);
  CDovoAutoHideToolBar& toolBar = *pane.GetAutoHideToolBar();
  MoveOver(toolBar, kOnButton);
  MoveCursorAway();
  ASSERT_TRUE(m_seam.fireTimer(toolBar.GetSafeHwnd(), CDovoAutoHideToolBar::kHoverTimerId));
  EXPECT_TRUE(pane.m_slides.empty());
  EXPECT_FALSE(m_seam.timerPending(toolBar.GetSafeHwnd(), CDovoAutoHideToolBar::kHoverTimerId));
  // Nothing is pending any more: the next rest on the button waits again.
  MoveOver(toolBar, kOnButton);
  // One set for the first rest and one for this one; a hover still held as pending would have kept
  // the count at 1.
  EXPECT_EQ(TimerSets(toolBar, CDovoAutoHideToolBar::kHoverTimerId), 2);
}

TEST_F(AutoHideToolBarHoverTest, WhenPanesShowOnClickHoveringOnlyHighlightsAndAClickToggles) {
  manager().m_bShowAutoHideOnClick = TRUE;
  SlideRecordingPane& pane = Pin(CBRS_ALIGN_TOP, 10);
  CDovoAutoHideToolBar& toolBar = *pane.GetAutoHideToolBar();
  CDovoAutoHideButton& button = *toolBar.ButtonFromWindow(&pane);
  const CSize before = button.GetSize(FALSE);

  MoveOver(toolBar, kOnButton);
  EXPECT_TRUE(button.IsHighlighted());
  EXPECT_EQ(TimerSets(toolBar, CDovoAutoHideToolBar::kHoverTimerId), 0);

  const struct {
    const char* name;
    BOOL slideOut;
  } clicks[] = {{"first click", TRUE}, {"second click", FALSE}, {"third click", TRUE}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.name);
    // Emptied for each click, so that exactly one slide must come from the click itself.
    pane.m_slides.clear();
    Click(toolBar, kOnButton);
    ASSERT_EQ(pane.m_slides.size(), 1u);
    EXPECT_EQ(pane.m_slides[0].slideOut, click.slideOut);
    EXPECT_EQ(pane.IsWindowVisible() != FALSE, click.slideOut != FALSE);
    // A pane that went back in leaves its lone toolbar active, and its
    // button keeps its text.
    EXPECT_TRUE(toolBar.IsActiveInGroup());
    EXPECT_EQ(button.GetSize(FALSE), before);
  }
}

TEST_F(AutoHideToolBarHoverTest, LeavingTheToolbarDropsTheHighlightAndTheNextVisitAsksForTheLeaveAgain) {
  SlideRecordingPane& pane = Pin(CBRS_ALIGN_RIGHT, 10);
  CDovoAutoHideToolBar& toolBar = *pane.GetAutoHideToolBar();
  CDovoAutoHideButton& button = *toolBar.ButtonFromWindow(&pane);
  MoveOver(toolBar, kOnButton);
  MoveOver(toolBar, kOnButton + CPoint(0, 1));
  // Two moves but one request: the toolbar remembers that a leave notice is outstanding and does
  // not ask again until it arrives.
  EXPECT_EQ(TimerSets(toolBar, kTrackMouseLeaveTimerId), 1) << "one leave notice is asked for";
  ASSERT_TRUE(button.IsHighlighted());

  toolBar.SendMessage(WM_MOUSELEAVE);
  EXPECT_FALSE(button.IsHighlighted());
  // The hover that was pending ends with the cursor elsewhere.
  MoveCursorAway();
  // The assertion also shows that leaving the toolbar does not stop the hover timer; it is the
  // cursor's position at the end that prevents the slide.
  ASSERT_TRUE(m_seam.fireTimer(toolBar.GetSafeHwnd(), CDovoAutoHideToolBar::kHoverTimerId));
  EXPECT_TRUE(pane.m_slides.empty());
  MoveOver(toolBar, kOnButton);
  EXPECT_EQ(TimerSets(toolBar, kTrackMouseLeaveTimerId), 2);
  EXPECT_TRUE(button.IsHighlighted());
}

// The button under the mouse, with a hover pending, is removed: nothing may
// point at it any more, and the hover starts afresh on the button left.
TEST_F(AutoHideToolBarHoverTest, RemovingTheHighlightedButtonLeavesNoPointerToIt) {
  // Has to be set before the first pane is pinned, since the toolbar makes its buttons from this
  // class as panes are added.
  CDovoAutoHideToolBar::m_pAutoHideButtonRTC = RUNTIME_CLASS(TombstoneButton);
  TombstoneButton::s_callsAfterDelete = 0;
  SlideRecordingPane& first = Pin(CBRS_ALIGN_BOTTOM, 10, L"First");
  CDovoAutoHideToolBar& toolBar = *first.GetAutoHideToolBar();
  SlideRecordingPane& second = Pin(CBRS_ALIGN_BOTTOM, 11, L"Second", &toolBar);
  MoveOver(toolBar, kOnButton);
  ASSERT_TRUE(toolBar.ButtonFromWindow(&first)->IsHighlighted());

  ASSERT_TRUE(toolBar.RemoveAutoHideWindow(&first));
  EXPECT_EQ(toolBar.ButtonFromWindow(&first), nullptr);
  EXPECT_EQ(first.GetAutoHideToolBar(), nullptr) << "the pane forgets the toolbar and the button";
  EXPECT_FALSE(m_seam.timerPending(toolBar.GetSafeHwnd(), CDovoAutoHideToolBar::kHoverTimerId));
  EXPECT_TRUE(::IsWindow(toolBar.GetSafeHwnd())) << "a button is left";
  EXPECT_EQ(toolBar.GetFirstButtonPane(), &second);

  // The move and the leave both deal with the highlighted button, so a pointer kept to the removed
  // one would be used here and raise the count.
  MoveOver(toolBar, kOnButton);
  toolBar.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(TombstoneButton::s_callsAfterDelete, 0);
  EXPECT_EQ(TimerSets(toolBar, CDovoAutoHideToolBar::kHoverTimerId), 2) << "the hover starts again";
  MoveOver(toolBar, kOnButton);
  ASSERT_TRUE(m_seam.fireTimer(toolBar.GetSafeHwnd(), CDovoAutoHideToolBar::kHoverTimerId));
  EXPECT_EQ(second.m_slides.size(), 1u);
  EXPECT_TRUE(first.m_slides.empty());
}

TEST_F(AutoHideToolBarHoverTest, AHoverTimerOfAToolbarThatWasRemovedNeverFires) {
  SlideRecordingPane& pane = Pin(CBRS_ALIGN_BOTTOM, 10);
  CDovoAutoHideToolBar* toolBar = pane.GetAutoHideToolBar();
  // Taken while the toolbar exists, because removing its last button destroys the window and the
  // object is not asked again.
  const HWND window = toolBar->GetSafeHwnd();
  MoveOver(*toolBar, kOnButton);
  ASSERT_TRUE(m_seam.timerPending(window, CDovoAutoHideToolBar::kHoverTimerId));
  ASSERT_TRUE(toolBar->RemoveAutoHideWindow(&pane));
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_FALSE(m_seam.timerPending(window, CDovoAutoHideToolBar::kHoverTimerId));
  // Windows drops the timers of a destroyed window by itself; counting the recorded calls shows
  // that the toolbar stopped this one explicitly, and just once.
  int kills = 0;
  for (const auto& call : m_seam.timerCalls()) {
    if (call.action == Timer::killed && call.window == window && call.id == CDovoAutoHideToolBar::kHoverTimerId)
      ++kills;
  }
  EXPECT_EQ(kills, 1);
}

}  // namespace
}  // namespace docktest
