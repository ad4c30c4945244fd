/*
 * Drives the toolbar mostly by keyboard and by direct calls: Escape, focus loss, mnemonics,
 * stepping between menus, commands of embedded controls, help hit testing and the mouse hook's
 * place in its chain. Menus are flags on test buttons, so switching them needs no popup windows.
 * Commands are posted to the owner, so tests pump the message queue before they read commands().
 * Guard objects save global animation settings or replace the sound player for the length of a
 * test and undo this in their destructors, and the fixture's teardown clears the usage counts that
 * the bars share.
 */
#include <afxpriv.h>
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/DovoMenuSound.h"

namespace {

// A menu button whose popup is a flag; it notes the animation type that
// was in force while it opened.
class KeyMenuButton : public CDovoToolbarMenuButton {
 public:
  BOOL OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/) override {
    m_open = TRUE;
    ++m_opened;
    // The type is static and may be changed just for the duration of this call, so it has to be
    // copied here; after the call the value can be a different one.
    m_animationWhileOpening = CDovoPopupMenu::m_AnimationType;
    return TRUE;
  }
  void OnCancelMode() override { m_open = FALSE; }
  BOOL IsDroppedDown() const override { return m_open; }

  BOOL m_open = FALSE;
  int m_opened = 0;
  int m_animationWhileOpening = -1;
};

// Puts the menu animation settings back as the test found them.
class MenuAnimationSettings {
 public:
  // Declaring an object is enough. The member initialisers read the current values and the
  // destructor writes them back, even when a failed ASSERT leaves the test early.
  MenuAnimationSettings() = default;
  ~MenuAnimationSettings() {
    CDovoPopupMenu::m_AnimationType = m_type;
    dovoGlobalData.m_menuAnimation = m_animation;
    dovoGlobalData.m_menuFade = m_fade;
  }
  MenuAnimationSettings(const MenuAnimationSettings&) = delete;
  MenuAnimationSettings& operator=(const MenuAnimationSettings&) = delete;

 private:
  const int m_type = CDovoPopupMenu::m_AnimationType;
  const BOOL m_animation = dovoGlobalData.m_menuAnimation;
  const BOOL m_fade = dovoGlobalData.m_menuFade;
};

// Counts the command sounds the worker plays instead of playing them.
class CommandSounds {
 public:
  // DovoSetMenuSoundPlayer installs the counting player and returns the former one, which the
  // destructor puts back.
  CommandSounds() : m_previous(DovoSetMenuSoundPlayer(&Play)) { s_played = 0; }
  ~CommandSounds() {
    // The worker stops before the former player returns, so a late request cannot be played
    // through it.
    StopMenuSoundThread();
    DovoSetMenuSoundPlayer(m_previous);
  }
  CommandSounds(const CommandSounds&) = delete;
  CommandSounds& operator=(const CommandSounds&) = delete;

  // Once the worker took the last request.
  static int Played() {
    // A value above kMenuSoundIdle means a request is still waiting. The loop gives up after 10000
    // sleeps of at least about a millisecond, so a stuck worker cannot hang the test.
    for (int waited = 0; waited < 10000 && g_nMenuSoundRequest.load() > kMenuSoundIdle; ++waited) ::Sleep(1);
    return s_played;
  }

 private:
  static BOOL WINAPI Play(LPCWSTR sound, HMODULE /*module*/, DWORD /*flags*/) {
    // A null name is filtered out before the comparison. Other sounds are not counted, but the
    // caller is told that they played.
    if (sound != nullptr && CString(sound) == L"MenuCommand") ++s_played;
    return TRUE;
  }
  // Static because Play is a plain callback without an object, and atomic because the worker
  // thread writes it while the test reads it.
  static inline std::atomic<int> s_played{0};
  const DovoMenuSoundPlayer m_previous;
};

class ToolBarKeyboardTest : public bartest::OwnedToolBarTest {
 protected:
  void TearDown() override {
    // A test that destroys the edit itself sets m_edit to null, so the handle is not destroyed
    // twice.
    if (m_edit != nullptr) ::DestroyWindow(m_edit);
    // The counts are static, so commands used in one test would otherwise look familiar in the
    // next.
    CDovoToolBar::m_UsageCount.Reset();
    OwnedToolBarTest::TearDown();
  }
  // Delivers what the bar posted to its owner.
  static void pump() {
    // Empties the queue without waiting, so it returns at once when nothing was posted. Messages
    // are dispatched directly, without passing through PreTranslateMessage.
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  }
  // The focus comes to the bar from an edit beside it.
  void focusFromEdit() {
    m_edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 100, 100, 20, m_host.handle(), nullptr,
                               nullptr, nullptr);
    ASSERT_NE(m_edit, nullptr);
    ::SetForegroundWindow(m_host.handle());
    ::SetFocus(m_edit);
    // The edit must have the focus at this moment, because the bar can only remember the window it
    // takes the focus from.
    m_bar.SetFocus();
    ASSERT_EQ(::GetFocus(), m_bar.GetSafeHwnd());
  }
  BOOL pressEscape() {
    // Hands the key straight to PreTranslateMessage, the place where MFC lets a window act on a
    // message before it is dispatched. TRUE means the bar consumed it.
    MSG escape = {m_bar.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    return m_bar.PreTranslateMessage(&escape);
  }

  HWND m_edit = nullptr;
};

TEST_F(ToolBarKeyboardTest, EscapeLeavesTheBarUnlessOneOfItsMenusIsOpen) {
  const struct {
    const char* name;
    BOOL menuOpen;
    int hotAfter;
    BOOL focusReturns;
  } cases[] = {
      {"a menu is open", TRUE, 0, FALSE},
      {"no menu is open", FALSE, -1, TRUE},
  };
  KeyMenuButton& file = add<KeyMenuButton>(101, L"&File");
  add(102, L"&Save");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case needs its own edit and a new focus change, because the first case leaves the focus
    // on the bar and the second gives it back.
    focusFromEdit();
    file.m_open = test.menuOpen;
    m_bar.m_iHighlighted = 0;
    m_heard.clear();
    // Escape is consumed in both cases. With a menu open, the hot button, the focus and the prompt
    // all stay as they were.
    EXPECT_TRUE(pressEscape());
    EXPECT_EQ(m_bar.m_iHighlighted, test.hotAfter);
    EXPECT_EQ(::GetFocus(), test.focusReturns ? m_edit : m_bar.GetSafeHwnd());
    EXPECT_EQ(prompts(), test.focusReturns ? std::vector<WPARAM>{AFX_IDS_IDLEMESSAGE} : std::vector<WPARAM>{});
    ::DestroyWindow(m_edit);
    m_edit = nullptr;
  }
}

TEST_F(ToolBarKeyboardTest, LosingTheFocusDeactivatesTheBar) {
  add(101, L"&Open");
  focusFromEdit();
  // Both indices are set by hand, so that the -1 found afterwards shows a reset and not an
  // untouched start value.
  m_bar.m_iHighlighted = 0;
  m_bar.m_popupIndex = 0;
  ::SetFocus(m_host.handle());
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
  EXPECT_EQ(m_bar.m_popupIndex, -1);
  EXPECT_EQ(m_bar.m_prevFocus, nullptr);
}

TEST_F(ToolBarKeyboardTest, AMnemonicOpensAMenuOrPostsTheCommandAndCountsIt) {
  KeyMenuButton& file = add<KeyMenuButton>(101, L"&File");
  add(102, L"&Save");
  // The text flag is set on every button before the mnemonics are rebuilt, so the rebuild sees
  // labelled buttons. GetNext returns the button and advances the position in one step.
  for (POSITION position = m_bar.m_Buttons.GetHeadPosition(); position != nullptr;) {
    m_bar.m_Buttons.GetNext(position)->m_bText = TRUE;
  }
  m_bar.RebuildMnemonics();
  const CommandSounds sounds;

  EXPECT_TRUE(m_bar.ProcessMnemonic('S'));
  // ProcessMnemonic only posts the command, so the owner hears it after the queue has been pumped.
  pump();
  EXPECT_EQ(commands(), std::vector<WPARAM>{102});
  // A single use is enough here for the command to count as frequently used.
  EXPECT_TRUE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(102));
  EXPECT_EQ(CommandSounds::Played(), 1);

  m_heard.clear();
  EXPECT_TRUE(m_bar.ProcessMnemonic('F'));
  pump();
  EXPECT_TRUE(file.m_open);
  EXPECT_EQ(m_bar.m_popupIndex, 0);
  EXPECT_TRUE(commands().empty()) << "a menu button opens, it sends nothing";
  EXPECT_FALSE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(101));
  // The count is still the 1 from Save, so File added no sound of its own.
  EXPECT_EQ(CommandSounds::Played(), 1) << "opening a menu is no command";

  EXPECT_FALSE(m_bar.ProcessMnemonic('Q')) << "no button has the letter";
}

// Switching menus with the keyboard opens the next without animation, and
// an animation "as the system does" becomes the system's current choice.
TEST_F(ToolBarKeyboardTest, AKeyboardSwitchResolvesTheSystemAnimation) {
  // The system type is resolved from the two flags: animating and fading gives 3, animating
  // without fading gives 2, and no animation gives 0. The last case starts with an explicit type
  // 1, which stays as it is whatever the flags say.
  const struct {
    int type;
    BOOL systemAnimates;
    BOOL systemFades;
    int typeAfter;
  } cases[] = {
      {CDovoPopupMenu::kSystemAnimation, TRUE, TRUE, 3},
      {CDovoPopupMenu::kSystemAnimation, TRUE, FALSE, 2},
      {CDovoPopupMenu::kSystemAnimation, FALSE, FALSE, 0},
      {1, TRUE, TRUE, 1},
  };
  const MenuAnimationSettings settings;
  KeyMenuButton& file = add<KeyMenuButton>(101, L"&File");
  KeyMenuButton& edit = add<KeyMenuButton>(102, L"&Edit");
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.type << " " << test.systemAnimates << test.systemFades);
    CDovoPopupMenu::m_AnimationType = test.type;
    dovoGlobalData.m_menuAnimation = test.systemAnimates;
    dovoGlobalData.m_menuFade = test.systemFades;
    file.m_open = TRUE;
    edit.m_open = FALSE;
    m_bar.m_popupIndex = 0;
    EXPECT_TRUE(m_bar.NextMenu());
    EXPECT_FALSE(file.m_open);
    EXPECT_TRUE(edit.m_open);
    // The type is 0 only while Edit opens. Afterwards it is the resolved one, for example 3 when
    // the system animates and fades.
    EXPECT_EQ(edit.m_animationWhileOpening, 0);
    EXPECT_EQ(CDovoPopupMenu::m_AnimationType, test.typeAfter);
  }
}

TEST_F(ToolBarKeyboardTest, SwitchingMenusWrapsAndSkipsWhatCannotOpen) {
  KeyMenuButton& file = add<KeyMenuButton>(101, L"&File");
  add(102, L"Plain");
  KeyMenuButton& disabled = add<KeyMenuButton>(103, L"&Disabled", TBBS_DISABLED);
  KeyMenuButton& help = add<KeyMenuButton>(104, L"&Help");
  // Stepping between menus can resolve the static animation type, so it is saved even though this
  // test never looks at it.
  const MenuAnimationSettings settings;

  EXPECT_FALSE(m_bar.PrevMenu()) << "no menu is open";
  file.m_open = TRUE;
  m_bar.m_popupIndex = 0;
  EXPECT_TRUE(m_bar.PrevMenu());
  EXPECT_TRUE(help.m_open) << "backwards from the first wraps to the last";
  EXPECT_FALSE(file.m_open);
  EXPECT_TRUE(m_bar.NextMenu());
  EXPECT_TRUE(file.m_open) << "forwards from the last wraps to the first";
  EXPECT_EQ(disabled.m_opened, 0);

  // An empty rectangle makes Help unusable as well. From File at 0 the search now passes the plain
  // button at 1, the disabled menu at 2 and Help at 3, and arrives back at File, which stays open
  // without another click.
  help.m_rect.SetRectEmpty();
  const int opened = file.m_opened;
  EXPECT_TRUE(m_bar.NextMenu()) << "the only usable menu";
  EXPECT_TRUE(file.m_open);
  EXPECT_EQ(file.m_opened, opened);
}

// A button holding an edit control; it takes the edit's changes as its
// commands, nothing else.
class EditBoxButton : public CDovoToolbarButton {
 public:
  HWND GetHwnd() override { return m_edit; }
  BOOL NotifyCommand(int nNotifyCode) override { return nNotifyCode == EN_CHANGE; }
  // Null until a test creates the control as a child of the bar. The test also destroys it; the
  // button does not own it.
  HWND m_edit = nullptr;
};

TEST_F(ToolBarKeyboardTest, CommandsOfAnEmbeddedControlGoToTheOwnerAsTheButtonsCommand) {
  // The low word of wParam is the control's id and the high word its notification code. The edit
  // has id 7, so its EN_CHANGE has to reach the owner with 7 replaced by the button's id 105 and
  // the code kept. Enter arrives as IDOK without a control handle and is posted as plain 105.
  const struct {
    const char* name;
    WPARAM wParam;
    BOOL fromEdit;
    BOOL handled;
    std::vector<WPARAM> posted;
  } cases[] = {
      {"a change", MAKEWPARAM(7, EN_CHANGE), TRUE, TRUE, {MAKEWPARAM(105, EN_CHANGE)}},
      {"a code the button refuses", MAKEWPARAM(7, EN_SETFOCUS), TRUE, FALSE, {}},
      {"Enter in the focused edit", IDOK, FALSE, TRUE, {105}},
      {"another command", 300, FALSE, FALSE, {}},
  };
  add(101, L"Open");
  EditBoxButton& box = add<EditBoxButton>(105, L"");
  ::SetForegroundWindow(m_host.handle());
  box.m_edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 30, 2, 40, 18, m_bar.GetSafeHwnd(),
                                 reinterpret_cast<HMENU>(7), nullptr, nullptr);
  ASSERT_NE(box.m_edit, nullptr);
  ::SetFocus(box.m_edit);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Creating and focusing the edit, or the case before, may have left messages queued. They are
    // delivered and dropped first, so commands() shows this case alone.
    pump();
    m_heard.clear();
    const LPARAM control = test.fromEdit ? reinterpret_cast<LPARAM>(box.m_edit) : 0;
    EXPECT_EQ(m_bar.OnCommand(test.wParam, control), test.handled);
    pump();
    EXPECT_EQ(commands(), test.posted);
  }
  ::DestroyWindow(box.m_edit);
}

TEST_F(ToolBarKeyboardTest, CancelFromAnEmbeddedControlGivesTheFocusBack) {
  add(101, L"Open");
  focusFromEdit();
  EXPECT_TRUE(m_bar.OnCommand(IDCANCEL, 0));
  EXPECT_EQ(::GetFocus(), m_edit);
}

TEST_F(ToolBarKeyboardTest, CustomizingRestsTheEmbeddedControlsOfEnabledButtons) {
  const struct {
    const char* name;
    BOOL customizing;
    UINT style;
    BOOL enabledAfter;
  } cases[] = {
      {"customizing", TRUE, 0, FALSE},
      {"done customizing", FALSE, 0, TRUE},
      {"a disabled button is left alone", TRUE, TBBS_DISABLED, TRUE},
  };
  EditBoxButton& box = add<EditBoxButton>(105, L"");
  box.m_edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 30, 2, 40, 18, m_bar.GetSafeHwnd(), nullptr,
                                 nullptr, nullptr);
  ASSERT_NE(box.m_edit, nullptr);
  // The order of the cases matters. The first leaves the edit disabled, so the second can show it
  // being enabled again, and the third then starts with an enabled edit that must stay so.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    box.m_nStyle = test.style;
    // All three indices start at 0, so the -1 below proves a reset in each case, also for the
    // disabled button.
    m_bar.m_iHighlighted = m_bar.m_pressedIndex = m_bar.m_selectedIndex = 0;
    m_bar.ResetAllButtonStates(test.customizing);
    // IsWindowEnabled promises only a nonzero value, so both sides are reduced to bool before they
    // are compared.
    EXPECT_EQ(::IsWindowEnabled(box.m_edit) != FALSE, test.enabledAfter != FALSE);
    EXPECT_EQ(m_bar.m_iHighlighted, -1);
    EXPECT_EQ(m_bar.m_pressedIndex, -1);
    EXPECT_EQ(m_bar.m_selectedIndex, -1);
  }
  ::DestroyWindow(box.m_edit);
}

TEST_F(ToolBarKeyboardTest, SetHotButtonTakesOnlyButtonsOfTheBar) {
  KeyMenuButton& file = add<KeyMenuButton>(101, L"&File");
  KeyMenuButton& edit = add<KeyMenuButton>(102, L"&Edit");
  // This button is never inserted into the bar, so SetHotButton has no index for it and refuses.
  CDovoToolbarButton stranger(103, -1);
  EXPECT_FALSE(m_bar.SetHotButton(&stranger));
  // With File open, making Edit hot also switches the menus, which is why Edit is expected to
  // open.
  file.m_open = TRUE;
  EXPECT_TRUE(m_bar.SetHotButton(&edit));
  EXPECT_TRUE(edit.m_open);
  EXPECT_EQ(m_bar.m_iHighlighted, 1);
  EXPECT_EQ(m_bar.GetHighlightedButton(), &edit);
  // Null is a valid argument: it succeeds and lets go of the tracked menu.
  EXPECT_TRUE(m_bar.SetHotButton(nullptr));
  EXPECT_EQ(m_bar.m_popupIndex, -1);
}

TEST_F(ToolBarKeyboardTest, HelpHitTestNamesTheButtonsTopic) {
  const struct {
    const char* name;
    CPoint point;
    // An ordinary command gives 0x10000 plus its id, so 101 becomes 0x10065. A system command is
    // packed: SC_CLOSE is 0xF060, its offset 0x60 shifted right by 4 is 6, and the topic is
    // 0x1EF06. The recent file's id 0xE110 lies below 0xF000 and is treated as an ordinary
    // command.
    LRESULT topic;
    BOOL hookRemoved;
  } cases[] = {
      {"beside the buttons", CPoint(200, 10), -1, FALSE},
      {"a command", CPoint(12, 10), 0x10000 + 101, TRUE},
      {"a system command", CPoint(35, 10), ((SC_CLOSE - 0xF000) >> 4) + 0x1EF00, TRUE},
      {"a window button of a child", CPoint(58, 10), ((SC_MINIMIZE - 0xF000) >> 4) + 0x1EF00, TRUE},
      {"a recent file, no system command", CPoint(81, 10), 0x10000 + 0xE110, TRUE},
  };
  // The buttons are added in the order of the test points, which lie 23 pixels apart so that each
  // falls on the next button.
  add(101, L"Open");
  add(SC_CLOSE, L"Close");
  // The topic comes from m_uiSystemCommand and not from the button's own id.
  add<CDovoToolbarMenuButtonsButton>(0xFF01, L"").m_uiSystemCommand = SC_MINIMIZE;
  add(0xE110, L"1 Inbox.mbx");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // A hit on a button removes the hook, so it is installed again for each case. The call at the
    // end of the loop removes it after the miss.
    CDovoToolBar::SetMouseHook(TRUE);
    EXPECT_EQ(m_bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(test.point.x, test.point.y)), test.topic);
    EXPECT_EQ(CDovoToolBar::IsMouseHookInstalled(), !test.hookRemoved);
    CDovoToolBar::SetMouseHook(FALSE);
  }
}

// A mouse hook installed before the toolbar's; it counts the moves it sees.
HHOOK s_earlierHook = nullptr;
int s_movesSeenByEarlierHook = 0;

LRESULT CALLBACK EarlierMouseHook(int code, WPARAM wParam, LPARAM lParam) {
  // Counting only HC_ACTION leaves out messages that were merely peeked at and will come through
  // the hook again.
  if (code == HC_ACTION && wParam == WM_MOUSEMOVE) ++s_movesSeenByEarlierHook;
  return ::CallNextHookEx(s_earlierHook, code, wParam, lParam);
}

// The context-help hook hands moves on to hooks installed before it: a
// mouse move the system delivers reaches both.
TEST_F(ToolBarKeyboardTest, TheMouseHookCallsTheNextHook) {
  add(101, L"Open");
  s_movesSeenByEarlierHook = 0;
  // Windows calls the newest hook first. This one is installed before the toolbar's, so it sees a
  // move only if the toolbar's hook passes the call on.
  s_earlierHook = ::SetWindowsHookExW(WH_MOUSE, EarlierMouseHook, nullptr, ::GetCurrentThreadId());
  ASSERT_NE(s_earlierHook, nullptr);
  CDovoToolBar::SetMouseHook(TRUE);
  ::SetForegroundWindow(m_host.handle());

  CPoint target = centreOf(0);
  m_bar.ClientToScreen(&target);
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  // Two positions, the second on the button's centre, make the pointer really move even if it
  // already rested there.
  for (const int offset : {-3, 0}) {
    INPUT move = {};
    move.type = INPUT_MOUSE;
    // Absolute mouse input runs from 0 to 65535 across the primary screen. On a screen 1000 pixels
    // wide, x = 500 becomes 32767.
    move.mi.dx = (target.x + offset) * 65535 / width;
    move.mi.dy = target.y * 65535 / height;
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &move, sizeof(move));
    pump();
  }
  // Read while the hook is still installed, so its removal cannot change the answer. Both hooks
  // are gone before the results are checked.
  const BOOL trackedByHook = CDovoToolBar::m_pLastHookedToolBar == &m_bar;
  CDovoToolBar::SetMouseHook(FALSE);
  ::UnhookWindowsHookEx(s_earlierHook);
  EXPECT_TRUE(trackedByHook) << "the toolbar's hook saw the move";
  EXPECT_GT(s_movesSeenByEarlierHook, 0);
}

}  // namespace
