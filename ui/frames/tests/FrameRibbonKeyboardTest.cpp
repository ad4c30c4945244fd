/*
 * Sends keys to a frame with a ribbon and checks how the key tips and the focus respond. Keys go
 * in either as messages through PreTranslateMessage or by direct calls on the frame's
 * implementation object. The outcome is read from the focus, the active category and the ribbon's
 * navigation level, where -1 means no key tips, 0 the tabs and 1 the elements of an opened tab.
 * Several tests run their steps or table rows on one ribbon, so each step starts from the state
 * the one before it left.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/frames/tests/FrameRibbonTestSupport.h"

namespace ribbontest {
namespace {

// The context code of a system key: Alt is down.
constexpr LPARAM kAltContext = 1 << 29;

// A library frame that keeps the commands it is sent or posted and handles them as ever.
class CommandRecordingFrame : public CDovoFrameWnd {
 public:
  std::vector<UINT> m_commands;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // A zero lParam leaves out notifications from controls, which carry the control's window
    // handle there. The command is noted before the base class handles it, so it is kept whatever
    // the handler does.
    if (message == WM_COMMAND && lParam == 0) m_commands.push_back(LOWORD(wParam));
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class FrameRibbonKeyboard : public RibbonFrameTest {
 protected:
  CDovoFrameWnd* MakeFrame() override { return m_recordingFrame = new CommandRecordingFrame; }
  // Hands the message straight to PreTranslateMessage without queueing or dispatching it, so the
  // result tells whether the frame consumed the key. The default data says Alt is down; a plain
  // F10 has to pass 0 instead.
  BOOL Translate(UINT message, WPARAM key, LPARAM data = kAltContext) {
    MSG msg = {m_window, message, key, data, 0, {0, 0}};
    return m_frame->PreTranslateMessage(&msg);
  }
  HWND Focus() const { return ::GetFocus(); }
  // The last command the frame was sent or posted since the last call, or 0.
  UINT PostedCommand() {
    // A posted command reaches WindowProc only when the queue is pumped, so this must come before
    // the list is read.
    wintest::pumpPendingMessages();
    const UINT command = m_recordingFrame->m_commands.empty() ? 0 : m_recordingFrame->m_commands.back();
    m_recordingFrame->m_commands.clear();
    return command;
  }
  CommandRecordingFrame* m_recordingFrame = nullptr;  // the frame, which deletes itself with its window
};

TEST_F(FrameRibbonKeyboard, AnAltTapShowsTheKeyTipsAndTheNextOneGivesTheFocusBack) {
  ASSERT_EQ(Focus(), m_window);
  EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_MENU));
  EXPECT_TRUE(Translate(WM_SYSKEYUP, VK_MENU));
  EXPECT_EQ(Focus(), m_ribbon.GetSafeHwnd());
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
  EXPECT_TRUE(m_home->GetTab().IsFocused()) << "the active category's tab carries the focus";

  // The second tap starts from level 0 with the focus on the ribbon, so the same two messages now
  // undo what the first tap did.
  EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_MENU));
  EXPECT_TRUE(Translate(WM_SYSKEYUP, VK_MENU));
  EXPECT_EQ(Focus(), m_window);
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_FALSE(m_home->GetTab().IsFocused());
}

TEST_F(FrameRibbonKeyboard, AltFollowedByAShortcutShowsNoKeyTips) {
  EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_MENU));
  Translate(WM_SYSKEYDOWN, 'Q');
  // Longer than the delay after which a held Alt shows the key tips.
  ::Sleep(300);
  // Whatever the delay queued is handled here; without it the level could still be -1 just because
  // nothing had been dispatched.
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);

  // No key-up follows, so this Alt counts as held and the key tips must come from the delay alone.
  EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_MENU));
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return m_ribbon.GetKeyboardNavLevel() == 0; }))
      << "a held Alt shows them after the delay";
}

TEST_F(FrameRibbonKeyboard, F10TogglesTheFocusButAHeldF10DoesNot) {
  EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_F10, 0));
  EXPECT_EQ(Focus(), m_ribbon.GetSafeHwnd());
  // Bit 30 is the previous key state: it is set when the key was already down, as in auto-repeat.
  // The key is still consumed, but the focus does not toggle.
  EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_F10, 1 << 30));
  EXPECT_EQ(Focus(), m_ribbon.GetSafeHwnd()) << "auto-repeat";
  EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_F10, 0));
  EXPECT_EQ(Focus(), m_window);
}

TEST_F(FrameRibbonKeyboard, TheBackstageViewSwallowsAltAndF10ButNotAltF4) {
  OpenBackstage();
  EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_MENU));
  EXPECT_TRUE(Translate(WM_SYSKEYUP, VK_MENU));
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_NE(Focus(), m_ribbon.GetSafeHwnd());
  MSG altF4 = {m_window, WM_SYSKEYDOWN, VK_F4, kAltContext, 0, {0, 0}};
  // Starts as FALSE so that the TRUE expected below can only come from the call.
  BOOL translate = FALSE;
  EXPECT_FALSE(impl().PreTranslateFrameMessage(altF4, translate));
  EXPECT_TRUE(translate) << "Alt+F4 is left to the system, which closes the frame";
}

TEST_F(FrameRibbonKeyboard, AltAndALetterActivateTheTabOfThatKeyTipAndThenItsElements) {
  m_home->GetPanel(0)->GetElement(0)->SetKeys(L"V");
  m_home->GetPanel(0)->GetElement(1)->SetKeys(L"X");
  struct Case {
    const char* name;
    UINT key;
    BOOL taken;
    const CDovoRibbonCategory* active;
    int level;
    UINT command;
  };
  // The rows depend on their order. W makes View active at level 1; Q matches no tip, so the level
  // drops to -1 while View stays active; H then opens Home from that state, back at level 1.
  const Case cases[] = {
      {"W opens the View tab", 'W', TRUE, m_view, 1, 0},
      {"a key no tip has ends the key tips", 'Q', FALSE, m_view, -1, 0},
      {"H opens the Home tab", 'H', TRUE, m_home, 1, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(impl().RouteAltLetter(test.key), test.taken);
    EXPECT_EQ(m_ribbon.GetActiveCategory(), test.active);
    EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), test.level);
  }
  // At the Home tab's level the keys go on to its buttons.
  EXPECT_TRUE(m_ribbon.ProcessKeyTipKey('X'));
  // X was given to the panel's second element above, and that element's command is Cut.
  EXPECT_EQ(PostedCommand(), kCutId);
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1) << "a command ends the key tips";
}

TEST_F(FrameRibbonKeyboard, ATwoCharacterKeyTipWaitsForItsSecondCharacter) {
  m_view->GetTab().SetKeys(L"WV");
  // With the tip WV, W alone is consumed and the level stays at 0; only V completes the tip and
  // activates the tab.
  EXPECT_TRUE(impl().RouteAltLetter('W')) << "the first of two characters";
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_home) << "nothing is activated yet";
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
  EXPECT_TRUE(m_ribbon.ProcessKeyTipKey('V'));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_view);
}

TEST_F(FrameRibbonKeyboard, LosingTheActivationEndsTheKeyTips) {
  struct Case {
    const char* name;
    void (*deactivate)(CDovoFrameImpl&);
  };
  // The lambdas capture nothing, so they convert to the plain function pointers the table holds.
  const Case cases[] = {
      {"non-client deactivation", [](CDovoFrameImpl& frame) { frame.NonClientActivated(FALSE); }},
      {"frame deactivation", [](CDovoFrameImpl& frame) { frame.OnFrameDeactivated(); }},
      {"application deactivation", [](CDovoFrameImpl& frame) { frame.AppActivated(FALSE); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Shown again for each row, because the row before has ended them.
    m_ribbon.ShowKeyTipsForLevel(nullptr, TRUE);
    ASSERT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
    test.deactivate(impl());
    EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
    EXPECT_FALSE(m_home->GetTab().IsFocused());
  }
}

TEST_F(FrameRibbonKeyboard, TheOpenBackstageViewTakesEveryKeyAndEscapeClosesIt) {
  OpenBackstage();
  EXPECT_TRUE(impl().RouteKeyDown('A', nullptr));
  EXPECT_TRUE(impl().RouteKeyDown(VK_DOWN, nullptr));
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(m_backstage.m_keys, (std::vector<UINT>{'A', VK_DOWN}));
  EXPECT_TRUE(impl().RouteKeyDown(VK_ESCAPE, nullptr));
  EXPECT_EQ(m_backstage.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(impl().RouteKeyDown('A', nullptr)) << "a closed view takes nothing";
}

TEST_F(FrameRibbonKeyboard, HelpOnAFocusedElementAsksForThatElementsTopic) {
  EXPECT_FALSE(impl().ShowRibbonElementHelp()) << "no element has the focus";
  m_home->GetPanel(0)->GetElement(0)->m_bIsFocused = TRUE;
  m_frame->SendMessage(WM_COMMAND, ID_HELP);
  MSG msg = {};
  // The help request is posted, not sent, so it is taken from the queue here before anything
  // dispatches it.
  ASSERT_TRUE(::PeekMessage(&msg, m_window, WM_COMMANDHELP, WM_COMMANDHELP, PM_REMOVE));
  // MFC forms a command's help context by adding 0x10000 to its id, so the topic is that of the
  // Paste button.
  EXPECT_EQ(msg.lParam, 0x10000 + static_cast<LPARAM>(kPasteId));
}

}  // namespace
}  // namespace ribbontest
