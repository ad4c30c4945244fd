/*
 * Exercises which button is hot and which menu is open while the mouse moves, clicks and leaves,
 * and while the popup index, the mouse hook and the focus change. The menu buttons used here
 * replace the popup with a flag, so a test can set or read the open state without a menu window.
 * Mouse messages go to the bar at button centres, and the outcome is read from the bar's members
 * and from the commands and prompts the fixture records. Customize mode, the hook and the
 * accessibility switch are shared beyond one bar, so the tests that change them also set them
 * back.
 */
#include <afxpriv.h>
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

using ToolBarHotTrackingTest = bartest::OwnedToolBarTest;

// A menu button whose popup is a flag: a click opens it, cancelling closes it.
class TrackedMenuButton : public CDovoToolbarMenuButton {
 public:
  BOOL OnClick(CWnd* /*pWnd*/, BOOL bDelay) override {
    // The flag toggles, so a second click closes the menu. The counter below rises on both clicks,
    // so it equals the number of openings only while no click closes the menu.
    m_open = !m_open;
    ++m_opened;
    m_openedWithDelay = bDelay;
    return TRUE;
  }
  void OnCancelMode() override { m_open = FALSE; }
  BOOL IsDroppedDown() const override { return m_open; }

  BOOL m_open = FALSE;
  int m_opened = 0;
  BOOL m_openedWithDelay = FALSE;
};

TEST_F(ToolBarHotTrackingTest, MovingAlongTheBarSwitchesMenusOnlyWhileOneIsOpen) {
  TrackedMenuButton& file = add<TrackedMenuButton>(101, L"&File");
  TrackedMenuButton& edit = add<TrackedMenuButton>(102, L"&Edit");
  add(103, L"Help");

  send(WM_MOUSEMOVE, centreOf(1));
  EXPECT_EQ(m_bar.m_iHighlighted, 1);
  EXPECT_EQ(edit.m_opened, 0) << "no menu is open, so moving opens none";

  // Press and release together open File. From here on a move to another button switches menus,
  // which the move above did not do.
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  send(WM_LBUTTONUP, centreOf(0));
  ASSERT_TRUE(file.m_open);
  send(WM_MOUSEMOVE, centreOf(0));
  EXPECT_TRUE(file.m_open) << "its own menu stays open";

  send(WM_MOUSEMOVE, centreOf(1));
  EXPECT_FALSE(file.m_open);
  EXPECT_TRUE(edit.m_open);
  EXPECT_TRUE(edit.m_openedWithDelay);
  EXPECT_EQ(m_bar.m_popupIndex, 1);
  EXPECT_EQ(m_bar.m_iHighlighted, 1);
  int index = -1;
  EXPECT_EQ(m_bar.GetDroppedDownMenu(&index), &edit);
  EXPECT_EQ(index, 1);

  send(WM_MOUSEMOVE, centreOf(2));
  EXPECT_FALSE(edit.m_open) << "a plain button closes the menu";
  // The index still holds 1 from the earlier call, so the -1 shows that GetDroppedDownMenu writes
  // it even when it finds no open menu.
  EXPECT_EQ(m_bar.GetDroppedDownMenu(&index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(commands().empty());
}

TEST_F(ToolBarHotTrackingTest, AskingForTheTrackedMenuAgainLetsItGo) {
  TrackedMenuButton& file = add<TrackedMenuButton>(101, L"&File");
  TrackedMenuButton& edit = add<TrackedMenuButton>(102, L"&Edit");
  // Marks File as open without a click. Outside customize mode an open menu is what lets
  // SetPopupIndex open the next one.
  file.m_open = TRUE;
  m_bar.SetPopupIndex(1);
  ASSERT_TRUE(edit.m_open);
  ASSERT_EQ(m_bar.m_popupIndex, 1);
  m_bar.SetPopupIndex(1);
  EXPECT_EQ(m_bar.m_popupIndex, -1);
  // The count stays at 1 because letting go of the tracked index does not click Edit a second
  // time.
  EXPECT_EQ(edit.m_opened, 1);
}

TEST_F(ToolBarHotTrackingTest, InCustomizeModeTheSelectionFollowsTheTrackedButton) {
  TrackedMenuButton& file = add<TrackedMenuButton>(101, L"&File");
  add(0);
  add(103, L"Help");
  CDovoToolBar::m_bCustomizeMode = TRUE;
  m_bar.SetPopupIndex(0);
  EXPECT_TRUE(file.m_open) << "customizing, a menu opens without another open";
  EXPECT_EQ(m_bar.m_selectedIndex, 0);
  // Index 2 is a plain button: File closes and nothing opens in its place, yet the selection still
  // moves along.
  m_bar.SetPopupIndex(2);
  EXPECT_FALSE(file.m_open);
  EXPECT_EQ(m_bar.m_selectedIndex, 2);
  EXPECT_EQ(m_bar.m_iHighlighted, 2);
  m_bar.SetPopupIndex(1);
  EXPECT_EQ(m_bar.m_selectedIndex, -1) << "a separator cannot be selected";
  // The flag is static, so leaving it set would carry customize mode into later tests.
  CDovoToolBar::m_bCustomizeMode = FALSE;
}

// The system menu of an MDI child, its popup a flag as above.
class TrackedSystemMenuButton : public CDovoToolbarSystemMenuButton {
 public:
  BOOL OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/) override {
    m_open = TRUE;
    return TRUE;
  }
  void OnCancelMode() override { m_open = FALSE; }
  BOOL IsDroppedDown() const override { return m_open; }
  BOOL m_open = FALSE;
};

TEST_F(ToolBarHotTrackingTest, TheSystemMenuOpensOnlyOutsideCustomizeMode) {
  TrackedSystemMenuButton& system = add<TrackedSystemMenuButton>(0xFFFF, L"");
  TrackedMenuButton& file = add<TrackedMenuButton>(101, L"&File");
  for (const BOOL customizing : {TRUE, FALSE}) {
    SCOPED_TRACE(customizing ? "customizing" : "not customizing");
    // Each pass starts from the same state, File open at index 1 and the system menu closed, since
    // SetPopupIndex changes it in the pass before.
    system.m_open = FALSE;
    file.m_open = TRUE;
    m_bar.m_popupIndex = 1;
    CDovoToolBar::m_bCustomizeMode = customizing;
    m_bar.SetPopupIndex(0);
    CDovoToolBar::m_bCustomizeMode = FALSE;
    EXPECT_FALSE(file.m_open);
    // File closes in both passes. The system menu stays shut in the first, customizing pass and
    // opens in the second.
    EXPECT_EQ(system.m_open, !customizing);
  }
}

TEST_F(ToolBarHotTrackingTest, MouseLeaveClearsTheHotButtonAndRepaintsIt) {
  add(101, L"Open");
  add(102, L"Save");
  send(WM_MOUSEMOVE, centreOf(1));
  ASSERT_EQ(m_bar.m_iHighlighted, 1);
  // Paints what the move invalidated before the record is cleared, so that m_drawn afterwards
  // holds only what the leave causes.
  m_bar.UpdateWindow();
  m_bar.m_drawn.clear();
  m_heard.clear();

  m_bar.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
  EXPECT_FALSE(m_bar.m_bTrackingMouseLeave);
  // This point lies outside the client area, so no position over the bar can equal it.
  EXPECT_EQ(m_bar.m_ptLastMouse, CPoint(-1, -1));
  EXPECT_EQ(prompts(), std::vector<WPARAM>{AFX_IDS_IDLEMESSAGE});
  // Only button 102 was hot, so only it needs repainting, now without its highlight. No
  // UpdateWindow follows the leave, so the painting has to happen while the message is being
  // handled.
  std::vector<UINT> redrawn;
  for (const bartest::DrawnButton& drawn : m_bar.m_drawn) {
    EXPECT_FALSE(drawn.highlighted);
    redrawn.push_back(drawn.id);
  }
  EXPECT_EQ(redrawn, std::vector<UINT>{102});

  m_heard.clear();
  m_bar.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(prompts(), std::vector<WPARAM>{AFX_IDS_IDLEMESSAGE}) << "no hot button: only the idle prompt";
}

TEST_F(ToolBarHotTrackingTest, MouseLeaveKeepsTheHotButtonWhileTheBarHasTheFocus) {
  add(101, L"Open");
  ::SetForegroundWindow(m_host.handle());
  m_bar.SetFocus();
  ASSERT_EQ(::GetFocus(), m_bar.GetSafeHwnd());
  // Set by hand after the focus change, so the leave message is the one thing left that could
  // clear it.
  m_bar.m_iHighlighted = 0;
  m_bar.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(m_bar.m_iHighlighted, 0);
}

TEST_F(ToolBarHotTrackingTest, TheMouseHookSilencesPromptsAndLeavingAndItsRemovalCancels) {
  add(101, L"Open");
  CDovoToolBar::SetMouseHook(TRUE);
  ASSERT_TRUE(CDovoToolBar::IsMouseHookInstalled());
  send(WM_MOUSEMOVE, centreOf(0));
  EXPECT_EQ(m_bar.m_iHighlighted, 0);
  m_bar.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(m_bar.m_iHighlighted, 0) << "context help keeps the hot button";
  // Neither the move nor the leave sent a prompt. Without the hook a leave sends at least the idle
  // prompt.
  EXPECT_TRUE(prompts().empty());

  // Removing the hook also clears the hot button that the leave above had to keep.
  CDovoToolBar::SetMouseHook(FALSE);
  EXPECT_FALSE(CDovoToolBar::IsMouseHookInstalled());
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
}

TEST_F(ToolBarHotTrackingTest, TheHookHandsMovesToTheToolBarUnderTheMouse) {
  add(101, L"Open");
  add(102, L"Save");
  CDovoToolBar::SetMouseHook(TRUE);
  // The hook procedure is called directly with a hand-made structure. Its point is in screen
  // coordinates, so the button centre has to be converted first.
  MOUSEHOOKSTRUCT move = {};
  move.pt = centreOf(1);
  m_bar.ClientToScreen(&move.pt);
  // A result of 0 lets the mouse message go on to its window; a nonzero one would swallow it.
  EXPECT_EQ(CDovoToolBar::ToolBarMouseHookProc(HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&move)), 0);
  EXPECT_EQ(m_bar.m_iHighlighted, 1);
  EXPECT_EQ(CDovoToolBar::m_pLastHookedToolBar, &m_bar);

  // This point is inside the owner but off the toolbar, so the hook finds no bar there and must
  // clear the one it remembered.
  move.pt = CPoint(10, 60);
  ::ClientToScreen(m_owner->handle(), &move.pt);
  CDovoToolBar::ToolBarMouseHookProc(HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&move));
  EXPECT_EQ(m_bar.m_iHighlighted, -1) << "the bar the mouse left loses its hot button";
  EXPECT_EQ(CDovoToolBar::m_pLastHookedToolBar, nullptr);
  CDovoToolBar::SetMouseHook(FALSE);
}

// Puts the accessibility switch back as the test found it.
class AccessibilitySwitch {
 public:
  explicit AccessibilitySwitch(BOOL on) { dovoGlobalData.m_accessibilitySupport = on; }
  ~AccessibilitySwitch() { dovoGlobalData.m_accessibilitySupport = m_saved; }
  AccessibilitySwitch(const AccessibilitySwitch&) = delete;
  AccessibilitySwitch& operator=(const AccessibilitySwitch&) = delete;

 private:
  // Member initialisers run before the constructor body, so this captures the value from before
  // the switch is set.
  const BOOL m_saved = dovoGlobalData.m_accessibilitySupport;
};

TEST_F(ToolBarHotTrackingTest, MenusStartTheHoverTimerOnlyForAccessibility) {
  const struct {
    const char* name;
    BOOL menuMode;
    BOOL accessibility;
    UINT style;
    BOOL timerStarted;
  } cases[] = {
      {"a menu item", TRUE, TRUE, 0, TRUE},
      {"a disabled menu item", TRUE, TRUE, TBBS_DISABLED, TRUE},
      {"no accessibility", TRUE, FALSE, 0, FALSE},
      {"a toolbar button", FALSE, TRUE, 0, FALSE},
  };
  add(101, L"Open");
  add(102, L"Save");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Lives for one pass of the loop, so the switch is restored before the next case sets it.
    const AccessibilitySwitch accessibility(test.accessibility);
    m_bar.m_menuMode = test.menuMode;
    // No button has index -10, so finding it unchanged later shows that no hover was recorded.
    m_bar.m_hoverIndex = -10;
    m_bar.GetButton(1)->m_nStyle = test.style;
    // Resting on button 0 first makes the move to button 1 a change of button. The timer this may
    // start is killed, so the check below sees only what the second move started.
    send(WM_MOUSEMOVE, centreOf(0));
    m_bar.KillTimer(CDovoToolBar::kHoverTimerId);
    send(WM_MOUSEMOVE, centreOf(1));
    // KillTimer returns zero when no such timer exists, so this call both tests for the timer and
    // removes it.
    EXPECT_EQ(m_bar.KillTimer(CDovoToolBar::kHoverTimerId), test.timerStarted);
    EXPECT_EQ(m_bar.m_hoverIndex, test.timerStarted ? 1 : test.menuMode && test.accessibility ? 0 : -10);
  }
  m_bar.m_menuMode = FALSE;
}

TEST_F(ToolBarHotTrackingTest, AReleaseGivesTheFocusBackToTheWindowThatHadIt) {
  const struct {
    const char* name;
    BOOL keepHotWhileFocused;
    BOOL focusReturns;
  } cases[] = {
      {"remembered", TRUE, TRUE},
      {"not remembered", FALSE, FALSE},
  };
  add(101, L"Open");
  // Beside the owner, which would hear the edit's notifications as commands.
  HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 100, 100, 20, m_host.handle(), nullptr,
                                nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  ::SetForegroundWindow(m_host.handle());
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_bar.m_bKeepHotWhileFocused = test.keepHotWhileFocused;
    ::SetFocus(edit);
    m_bar.SetFocus();
    ASSERT_EQ(::GetFocus(), m_bar.GetSafeHwnd());
    // The bar remembers the window that lost the focus only when m_bKeepHotWhileFocused is set;
    // otherwise it has nothing to return to after the release.
    EXPECT_EQ(m_bar.m_prevFocus, test.keepHotWhileFocused ? edit : nullptr);
    send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
    send(WM_LBUTTONUP, centreOf(0));
    EXPECT_EQ(::GetFocus(), test.focusReturns ? edit : m_bar.GetSafeHwnd());
    EXPECT_EQ(m_bar.m_prevFocus, nullptr);
  }
  // One command for each case: the click works whether or not the focus goes back.
  EXPECT_EQ(commands(), (std::vector<WPARAM>{101, 101}));
  ::DestroyWindow(edit);
}

}  // namespace
