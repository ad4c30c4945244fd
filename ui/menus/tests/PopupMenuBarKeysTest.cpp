/*
 * Checks how a menu bar answers keys: moving the highlight, choosing an item and finding access
 * keys. Keys go straight to OnKey, with no keyboard input involved, and the highlight is read back
 * from the bar. A chosen command reaches the owner window only through queued messages, so tests
 * pump until it has been recorded or the menu window is gone.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using popupbartest::BuildMenu;
using popupbartest::ShownPopup;
using wintest::TestOwnerWindow;

// Items with this command are passed over by the arrows outside list mode.
constexpr UINT kInert = static_cast<UINT>(-2);

// An inert label, Open, a separator, Save, a grey Print and Close, in a bar
// whose owner records what it is told.
class PopupMenuBarKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    m_menu = BuildMenu({{L"Label", kInert, MF_STRING},
                        {L"&Open", 101, MF_STRING},
                        {nullptr, 0, MF_SEPARATOR},
                        {L"&Save", 102, MF_STRING},
                        {L"&Print", 103, MF_STRING | MF_GRAYED},
                        {L"&Close", 104, MF_STRING}});
    ASSERT_TRUE(m_popup.Import(m_menu));
    // Makes the recording window the receiver of the bar's commands, which the tests then look up
    // by WM_COMMAND.
    bar().SetOwner(CWnd::FromHandle(m_owner.handle()));
  }
  void TearDown() override {
    wintest::pumpPendingMessages();
    ::DestroyMenu(m_menu);
  }
  CDovoPopupMenuBar& bar() { return m_popup.bar(); }

  TestOwnerWindow m_owner;
  HMENU m_menu = nullptr;
  ShownPopup m_popup;
  SilentMenuSounds m_silentSounds;
};

TEST_F(PopupMenuBarKeysTest, ArrowsSkipSeparatorsAndInertItemsAndWrapOutsideListMode) {
  // Indexes are Label 0, Open 1, separator 2, Save 3, Print 4 and Close 5. Up from 1 passes the
  // inert label at 0 and wraps to 5; in list mode it stays at 1. A grey item can still be
  // highlighted. OnKey returns TRUE even when the highlight does not move.
  const struct {
    const char* name;
    BOOL listMode;
    int from;
    UINT key;
    int to;
  } cases[] = {
      {"down over the separator", FALSE, 1, VK_DOWN, 3},
      {"down onto a grey item", FALSE, 3, VK_DOWN, 4},
      {"up from the first item wraps past the label", FALSE, 1, VK_UP, 5},
      {"down from the last item wraps past the label", FALSE, 5, VK_DOWN, 1},
      {"up without a highlight", FALSE, -1, VK_UP, 5},
      {"home", FALSE, 4, VK_HOME, 1},
      {"end", FALSE, 1, VK_END, 5},
      {"up on the first item of a list", TRUE, 0, VK_UP, 0},
      {"up in a list stops at its top", TRUE, 1, VK_UP, 1},
      {"down on the last item of a list", TRUE, 5, VK_DOWN, 5},
      {"down in a list", TRUE, 3, VK_DOWN, 4},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    bar().m_bListMode = test.listMode;
    bar().m_iHighlighted = test.from;
    EXPECT_TRUE(bar().OnKey(test.key));
    EXPECT_EQ(bar().m_iHighlighted, test.to);
  }
}

TEST_F(PopupMenuBarKeysTest, EnterChoosesTheHighlightedItem) {
  bar().m_iHighlighted = 5;
  EXPECT_TRUE(bar().OnKey(VK_RETURN));
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !m_owner.entriesOf(WM_COMMAND).empty(); }));
  EXPECT_EQ(m_owner.entriesOf(WM_COMMAND)[0].wParam, 104u);
}

TEST_F(PopupMenuBarKeysTest, AnAccessKeyChoosesItsItem) {
  EXPECT_TRUE(bar().OnKey('S'));
  EXPECT_EQ(bar().m_iHighlighted, 3);
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !m_owner.entriesOf(WM_COMMAND).empty(); }));
  EXPECT_EQ(m_owner.entriesOf(WM_COMMAND)[0].wParam, 102u);
}

TEST_F(PopupMenuBarKeysTest, TheAccessKeyOfAGreyItemOnlyClosesTheMenu) {
  // The handle is taken beforehand, because the window is gone by the time the test asks about it.
  const HWND menuWindow = m_popup.menu().GetSafeHwnd();
  EXPECT_TRUE(bar().OnKey('P'));
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(menuWindow); }));
  EXPECT_TRUE(m_owner.entriesOf(WM_COMMAND).empty());
}

TEST_F(PopupMenuBarKeysTest, TheAccessKeyOfAHiddenCommandRunsIt) {
  // The map of hidden access keys is set up for a menu that is not showing all its commands. 'X'
  // belongs to no visible item, so the command can only come from that map.
  bar().m_bAllCommandsShown = FALSE;
  bar().m_HiddenAccessKeys.SetAt('X', 105);
  EXPECT_TRUE(bar().OnKey('X'));
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !m_owner.entriesOf(WM_COMMAND).empty(); }));
  EXPECT_EQ(m_owner.entriesOf(WM_COMMAND)[0].wParam, 105u);
  EXPECT_FALSE(bar().OnKey('Z')) << "no item and no hidden command";
}

}  // namespace
