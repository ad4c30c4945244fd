/*
 * Switches tabs by direct call and by keyboard message and checks which tab and page result, which
 * notices are sent and what happens to timers and redrawing. The fixture can veto a change; it
 * logs announced changes in m_changing, completed ones in m_changes and redraw switching in
 * m_redraws. Tests that depend on keys or timers install an InputSeam first, so that they set the
 * key state and fire the ticks themselves. Logs are cleared after setup wherever setup itself
 * switches tabs.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/tests/TabWndInputTestSupport.h"

namespace {

// Builds the message to be handed straight to PreTranslateMessage. It says nothing about Ctrl,
// whose state is read separately and comes from the InputSeam.
MSG KeyDown(const CWnd& window, WPARAM key) {
  MSG message = {};
  message.hwnd = window.GetSafeHwnd();
  message.message = WM_KEYDOWN;
  message.wParam = key;
  return message;
}

TEST_F(TabWndInputTest, AVetoedChangeKeepsTheActiveTabAndItsWindow) {
  AddPages(2);
  ASSERT_EQ(m_tabs.GetActiveTab(), 0);
  m_veto = TRUE;

  EXPECT_FALSE(m_tabs.SetActiveTab(1));
  EXPECT_EQ(m_tabs.GetActiveTab(), 0);
  EXPECT_TRUE(IsShown(0));
  EXPECT_FALSE(IsShown(1));
  EXPECT_TRUE(m_changes.empty());

  // The same call now succeeds, so a veto holds for one attempt and leaves nothing behind.
  m_veto = FALSE;
  EXPECT_TRUE(m_tabs.SetActiveTab(1));
  EXPECT_EQ(m_tabs.GetActiveTab(), 1);
  EXPECT_FALSE(IsShown(0));
  EXPECT_TRUE(IsShown(1));
  EXPECT_EQ(m_changes, std::vector<int>({1}));
}

TEST_F(TabWndInputTest, ATabWhoseWindowIsGoneIsNotActivatedAndTheOldOneStaysShown) {
  AddPages(2);
  ASSERT_EQ(m_tabs.GetActiveTab(), 0);
  // Only the page's window goes; its tab stays in the strip, so index 1 is still valid.
  m_tabs.GetTabWnd(1)->DestroyWindow();

  EXPECT_FALSE(m_tabs.SetActiveTab(1));
  EXPECT_EQ(m_tabs.GetActiveTab(), 0);
  EXPECT_TRUE(IsShown(0));
  EXPECT_TRUE(m_changing.empty()) << "nothing is about to change";
  EXPECT_TRUE(m_changes.empty());
}

TEST_F(TabWndInputTest, ThePlaceholderActivatesTheTabBeforeIt) {
  AddPages(2);
  m_tabs.AddTab(nullptr, L"+");
  m_tabs.MakeLastTabPlaceholder();
  ASSERT_EQ(m_tabs.GetActiveTab(), 0);

  // Tab 2 is the placeholder and has no window, so the request moves to tab 1. The call still
  // succeeds, and the notice names tab 1, not the index asked for.
  EXPECT_TRUE(m_tabs.SetActiveTab(2));
  EXPECT_EQ(m_tabs.GetActiveTab(), 1);
  EXPECT_TRUE(IsShown(1));
  EXPECT_EQ(m_changing, std::vector<int>({1}));
}

TEST_F(TabWndInputTest, ALonePlaceholderCannotBeActivated) {
  m_tabs.AddTab(nullptr, L"+");
  m_tabs.MakeLastTabPlaceholder();

  // Here no tab comes before index 0 to take over, so the call fails before any change is
  // announced.
  EXPECT_FALSE(m_tabs.SetActiveTab(0));
  EXPECT_EQ(m_tabs.GetActiveTab(), -1);
  EXPECT_TRUE(m_changing.empty());
}

// Ctrl+Page Up and Down go round the visible tabs.
struct KeyboardCase {
  const char* name;
  std::vector<BOOL> visible;
  int active;
  WPARAM key;
  int expected;
};

// Third row: from tab 0, Page Down passes hidden tab 1 and lands on tab 2. The active tab is
// visible in each row, and each row lists three tabs to match the pages added.
const KeyboardCase kKeyboardCases[] = {
    {"down from the last wraps to the first", {TRUE, TRUE, TRUE}, 2, VK_NEXT, 0},
    {"up from the first wraps to the last", {TRUE, TRUE, TRUE}, 0, VK_PRIOR, 2},
    {"down skips a hidden tab", {TRUE, FALSE, TRUE}, 0, VK_NEXT, 2},
    {"up skips a hidden tab", {TRUE, FALSE, TRUE}, 2, VK_PRIOR, 0},
    {"a single visible tab stays", {FALSE, TRUE, FALSE}, 1, VK_NEXT, 1},
};

TEST_F(TabWndInputTest, CtrlPageKeysCycleTheVisibleTabs) {
  wintest::InputSeam input;
  ASSERT_TRUE(input.installed());
  input.press(VK_CONTROL);
  AddPages(3);
  for (const KeyboardCase& test : kKeyboardCases) {
    SCOPED_TRACE(test.name);
    // All tabs are shown first, since an earlier row may have hidden the one to activate now.
    // Hiding comes after activation and must not move the active tab.
    for (int i = 0; i < 3; i++) m_tabs.ShowTab(i, TRUE);
    ASSERT_TRUE(m_tabs.SetActiveTab(test.active));
    for (int i = 0; i < 3; i++) {
      if (!test.visible[i]) m_tabs.ShowTab(i, FALSE);
    }
    ASSERT_EQ(m_tabs.GetActiveTab(), test.active);
    m_changes.clear();

    MSG message = KeyDown(m_tabs, test.key);
    EXPECT_TRUE(m_tabs.PreTranslateMessage(&message)) << "the key is consumed";
    EXPECT_EQ(m_tabs.GetActiveTab(), test.expected);
    // With one visible tab the key is still consumed, but nothing switches and no notice is
    // expected.
    const std::vector<int> heard =
        test.expected == test.active ? std::vector<int>() : std::vector<int>({test.expected});
    EXPECT_EQ(m_changes, heard) << "one notice per switch";
  }
}

TEST_F(TabWndInputTest, PageKeysWithoutCtrlAreLeftAlone) {
  // Ctrl is not pressed in the seam, so the result does not hang on the real keyboard.
  wintest::InputSeam input;
  ASSERT_TRUE(input.installed());
  AddPages(2);

  MSG message = KeyDown(m_tabs, VK_NEXT);
  EXPECT_FALSE(m_tabs.PreTranslateMessage(&message));
  EXPECT_EQ(m_tabs.GetActiveTab(), 0);
}

// Style 8: the indicator glides from the old tab to the new one in steps
// that shrink by one pixel a tick, and stops on the tab.
TEST_F(TabWndInputTest, TheStyle8IndicatorGlidesToTheNewTabAndStops) {
  wintest::InputSeam input;
  ASSERT_TRUE(input.installed());
  m_tabs.ModifyTabStyle(8);
  AddPages(4);
  // Drops the timer calls made during setup, so the last one read below belongs to the switch.
  input.clear();

  ASSERT_TRUE(m_tabs.SetActiveTab(3));
  ASSERT_TRUE(input.timerPending(m_tabs.GetSafeHwnd(), 1));
  ASSERT_FALSE(input.timerCalls().empty());
  EXPECT_EQ(input.timerCalls().back().elapse, 50U);

  // 180 pixels, from -180 by 60, 59, 58 and 57: the fourth tick passes 0.
  int ticks = 0;
  // The offset runs -180, -120, -61, -3 and then 54, past the tab, which stops the timer. The
  // limit of 10 makes a timer that keeps running fail the test instead of hanging it.
  while (input.timerPending(m_tabs.GetSafeHwnd(), 1) && ticks < 10) {
    input.fireTimer(m_tabs.GetSafeHwnd(), 1);
    ticks++;
  }
  EXPECT_EQ(ticks, 4);
  EXPECT_FALSE(input.timerPending(m_tabs.GetSafeHwnd(), 1));
}

TEST_F(TabWndInputTest, OtherStylesDoNotAnimate) {
  wintest::InputSeam input;
  ASSERT_TRUE(input.installed());
  AddPages(4);

  ASSERT_TRUE(m_tabs.SetActiveTab(3));
  EXPECT_FALSE(input.timerPending(m_tabs.GetSafeHwnd(), 1));
}

// A tab group of an MDI frame may lock its parent's redraw while it switches
// tabs, so that the old and the new window do not both show; the frame or
// the process-wide switch can forbid it.
struct RedrawLockCase {
  const char* name;
  BOOL processDisables;
  BOOL frameSuppresses;
  // The redraw states sent to the parent, in order: off, then on again. Empty means the parent's
  // redraw is left alone.
  std::vector<bool> expected;
};

TEST_F(TabWndInputTest, AnMDITabSwitchLocksTheParentsRedrawUnlessForbidden) {
  CDovoMDIFrameWnd frame;
  // Attaching makes the parent's handle resolve to this frame object, where the suppress flag is
  // set.
  ASSERT_TRUE(frame.Attach(m_parent.handle()));
  m_tabs.SetMDITabs(TRUE);
  AddPages(2);
  // MDI tab groups leave their first tab for the MDI client to activate.
  ASSERT_TRUE(m_tabs.SetActiveTab(0));
  const BOOL processSwitch = CDovoTabWnd::m_bDisableMDIRedrawLock;
  const RedrawLockCase cases[] = {
      {"allowed", FALSE, FALSE, {false, true}},
      {"the frame suppresses it", FALSE, TRUE, {}},
      {"switched off for the process", TRUE, FALSE, {}},
  };
  for (const RedrawLockCase& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoTabWnd::m_bDisableMDIRedrawLock = test.processDisables;
    frame.m_bSuppressTabRedrawLock = test.frameSuppresses;
    m_redraws.clear();
    // 1 minus the active index flips between tabs 0 and 1, so each case makes a real switch.
    ASSERT_TRUE(m_tabs.SetActiveTab(1 - m_tabs.GetActiveTab()));
    EXPECT_EQ(m_redraws, test.expected);
  }
  CDovoTabWnd::m_bDisableMDIRedrawLock = processSwitch;
  // The test window belongs to the fixture; a frame still attached would destroy it in its
  // destructor.
  frame.Detach();
}

}  // namespace
