/*
 * Checks how an edit control turns key messages into a shortcut, both the text it shows and the
 * accelerator entry it offers. Feed() hands a made-up message straight to PreTranslateMessage(),
 * so no real key is pressed and the modifiers have to be followed from the messages alone. After
 * creation or a loss of focus the first key message is swallowed, which is why the tests begin
 * with the release of a Tab. The US layout is active during a test and the previous one comes back
 * afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MessagePump.h"
#include "ui/menus/CKeyAssign.h"
#include "ui/menus/tests/KeyNames.h"

namespace {

// Bit 30 of a key message's lParam says that the key was already down, which marks the repeats of
// a held key.
constexpr LPARAM kRepeat = 1L << 30;

// The edit on a shown window, fed key messages as the dialog's loop hands
// them over, under the US layout.
class KeyAssignTest : public testing::Test {
 protected:
  void SetUp() override {
    m_previousLayout = ::GetKeyboardLayout(0);
    ASSERT_NE(::LoadKeyboardLayoutW(L"00000409", KLF_ACTIVATE), nullptr);
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"Keyboard", WS_POPUP | WS_VISIBLE,
                                  CRect(100, 100, 400, 200), nullptr, 0));
    ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 34), &m_parent, 16644));
  }
  void TearDown() override {
    m_edit.DestroyWindow();
    m_parent.DestroyWindow();
    wintest::pumpPendingMessages();
    ::ActivateKeyboardLayout(m_previousLayout, 0);
  }

  // What PreTranslateMessage answered: TRUE when the edit ate the message.
  BOOL Feed(UINT message, WPARAM key, LPARAM flags = 0) {
    // The window handle is the edit's own, as it would be for keys typed while it has the focus.
    MSG msg = {m_edit.GetSafeHwnd(), message, key, flags, 0, {0, 0}};
    return m_edit.PreTranslateMessage(&msg);
  }
  std::string Text() const {
    CString text;
    m_edit.GetWindowText(text);
    return CStringA(text).GetString();
  }
  // The text expected, with the modifiers spelt as the layout names them.
  static std::string Shown(const wchar_t* text) { return CStringA(keynames::Spelt(text)).GetString(); }

  HKL m_previousLayout = nullptr;
  CWnd m_parent;
  CKeyAssign m_edit;
};

// Each step of a user's typing and what the edit shows after it.
TEST_F(KeyAssignTest, KeysBuildTheCombinationTheEditShows) {
  const struct {
    const char* step;
    UINT message;
    WPARAM key;
    LPARAM flags;
    const wchar_t* shown;
    BOOL complete;
  } steps[] = {
      {"the Tab that brought the focus goes up", WM_KEYUP, VK_TAB, 0, L"", FALSE},
      {"Ctrl down", WM_KEYDOWN, VK_CONTROL, 0, L"{Ctrl}+", FALSE},
      {"K down", WM_KEYDOWN, 'K', 0, L"{Ctrl}+K", TRUE},
      {"K held", WM_KEYDOWN, 'K', kRepeat, L"{Ctrl}+K", TRUE},
      {"K up", WM_KEYUP, 'K', 0, L"{Ctrl}+K", TRUE},
      {"Ctrl up", WM_KEYUP, VK_CONTROL, 0, L"{Ctrl}+K", TRUE},
      {"J down starts anew", WM_KEYDOWN, 'J', 0, L"J", TRUE},
      {"J up", WM_KEYUP, 'J', 0, L"J", TRUE},
      {"Alt down", WM_SYSKEYDOWN, VK_MENU, 0, L"{Alt}+", FALSE},
      {"Alt up again", WM_SYSKEYUP, VK_MENU, 0, L"", FALSE},
      {"Shift down", WM_KEYDOWN, VK_SHIFT, 0, L"{Shift}+", FALSE},
      {"Tab with Shift", WM_KEYDOWN, VK_TAB, 0, L"{Shift}+{Tab}", TRUE},
      {"Escape alone clears", WM_KEYDOWN, VK_ESCAPE, 0, L"", FALSE},
  };
  // The rows form one sequence on one edit, and each starts from the state the row before left. J
  // replaces Ctrl+K because that combination was complete and its keys were up again; a lone Alt
  // leaves nothing behind once it is released.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    EXPECT_TRUE(Feed(step.message, step.key, step.flags)) << "a key message never reaches the edit";
    EXPECT_EQ(Text(), Shown(step.shown));
    EXPECT_EQ(m_edit.IsKeyDefined(), step.complete);
  }
  EXPECT_EQ(m_edit.GetAccel().fVirt, 0) << "Escape leaves nothing to assign";
}

TEST_F(KeyAssignTest, ACompleteCombinationIsTheAcceleratorEntry) {
  Feed(WM_KEYUP, VK_TAB);
  Feed(WM_KEYDOWN, VK_CONTROL);
  Feed(WM_KEYDOWN, VK_SHIFT);
  Feed(WM_KEYDOWN, VK_F5);
  EXPECT_EQ(m_edit.GetAccel().fVirt, FVIRTKEY | FCONTROL | FSHIFT);
  EXPECT_EQ(m_edit.GetAccel().key, VK_F5);
  // The edit knows the key but not the command, so the command stays 0 for its user to fill in.
  EXPECT_EQ(m_edit.GetAccel().cmd, 0);
  EXPECT_EQ(Text(), Shown(L"{Ctrl}+{Shift}+F5"));
}

// Bare Tab is not taken: it goes on to the dialog and leaves the edit empty.
TEST_F(KeyAssignTest, BareTabMovesOnAndLeavesTheEditEmpty) {
  Feed(WM_KEYUP, VK_TAB);
  Feed(WM_KEYDOWN, 'A');
  // The edit must hold something first, or the empty text after Tab would prove nothing.
  ASSERT_EQ(Text(), "A");
  EXPECT_FALSE(Feed(WM_KEYDOWN, VK_TAB));
  EXPECT_EQ(Text(), "");
  EXPECT_FALSE(m_edit.IsKeyDefined());
}

TEST_F(KeyAssignTest, AfterTheFocusLeftTheFirstKeyIsSwallowedUnlessAClickBroughtItBack) {
  for (const BOOL clicked : {FALSE, TRUE}) {
    SCOPED_TRACE(clicked ? "clicked" : "tabbed");
    m_edit.ResetKey();
    // The first key after the focus returns is normally the release of the Tab that brought it,
    // hence the swallowing. A click brings no such release, so Q counts at once.
    m_edit.SendMessage(WM_KILLFOCUS);
    if (clicked) {
      EXPECT_TRUE(Feed(WM_LBUTTONDOWN, MK_LBUTTON));
    }
    Feed(WM_KEYDOWN, 'Q');
    EXPECT_EQ(Text(), clicked ? "Q" : "");
  }
}

}  // namespace
