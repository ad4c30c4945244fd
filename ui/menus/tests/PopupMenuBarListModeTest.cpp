/*
 * Opens the same three rows once as a menu and once as a list, and compares how each reports a
 * chosen row and a row under the mouse. A RecordingMenu keeps what reaches OnChooseItem and
 * OnChangeHotItem, while the owner window keeps the WM_COMMAND messages, and a choice must arrive
 * on one side only. Open closes the previous popup before it makes the next, so a round starts
 * with empty records.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

// The row at index 1, which the first test chooses, is expected to carry command 101.
constexpr UINT kFirstCommand = 100;

// Notes what a list hears from the bar of its rows.
class RecordingMenu : public CDovoPopupMenu {
 public:
  void OnChooseItem(UINT commandId) override { m_chosen.push_back(commandId); }
  void OnChangeHotItem(int index) override { m_hotItems.push_back(index); }
  std::vector<UINT> m_chosen;
  std::vector<int> m_hotItems;
};

// Three rows opened for a window that records the commands it is sent,
// as a menu and as a list: a scroll-bar menu's bar is in list mode.
class PopupMenuBarListModeTest : public testing::Test {
 protected:
  void TearDown() override { Close(); }
  void Open(BOOL listMode) {
    Close();
    m_menu = new RecordingMenu;
    // The menu deletes itself with its window, so m_menu may dangle after a close. Close therefore
    // tests the separate handle m_window before it uses m_menu.
    m_menu->m_bAutoDelete = TRUE;
    m_menu->m_bUseScrollBar = listMode;
    ASSERT_TRUE(m_menu->Create(CWnd::FromHandle(m_owner.handle()), 60, 60,
                               popuptest::MakeMenu({L"&Inbox", L"&Sent", L"&Drafts"}, kFirstCommand), FALSE, TRUE));
    m_window = m_menu->GetSafeHwnd();
    wintest::pumpPendingMessages();
    // Drops whatever the opening sent to the owner, so that the later count holds the choice
    // alone.
    m_owner.clear();
    ASSERT_EQ(bar().m_bListMode, listMode);
  }
  void Close() {
    if (::IsWindow(m_window)) m_menu->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
    m_window = nullptr;
  }
  CDovoPopupMenuBar& bar() { return *m_menu->GetMenuBar(); }

  PopupMenuSettings m_settings;
  SilentMenuSounds m_silentSounds;
  wintest::TestOwnerWindow m_owner;
  RecordingMenu* m_menu = nullptr;
  HWND m_window = nullptr;
};

TEST_F(PopupMenuBarListModeTest, AListTakesTheChosenRowInsteadOfACommand) {
  for (const BOOL listMode : {FALSE, TRUE}) {
    SCOPED_TRACE(listMode ? "list" : "menu");
    Open(listMode);
    EXPECT_TRUE(bar().OnSendCommand(bar().GetButton(1)));
    // Copied before the pump below, because the menu and its record are gone once the window has
    // closed.
    const std::vector<UINT> chosen = m_menu->m_chosen;
    ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(m_window); })) << "the choice closes it";
    wintest::pumpPendingMessages();
    const auto commands = m_owner.entriesOf(WM_COMMAND);
    if (listMode) {
      EXPECT_EQ(chosen, std::vector<UINT>{kFirstCommand + 1});
      EXPECT_TRUE(commands.empty());
    } else {
      EXPECT_TRUE(chosen.empty());
      ASSERT_EQ(commands.size(), 1u);
      EXPECT_EQ(commands[0].wParam, kFirstCommand + 1);
    }
  }
}

TEST_F(PopupMenuBarListModeTest, AListHearsOfTheRowTheMouseHighlights) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  for (const BOOL listMode : {FALSE, TRUE}) {
    SCOPED_TRACE(listMode ? "list" : "menu");
    Open(listMode);
    // Both fields are set before the first move so that it counts like the second one: row 2 must
    // become the highlight too.
    bar().m_bIgnoreFirstMove = FALSE;
    bar().m_ptCreation = CPoint(-1, -1);
    for (const int row : {2, 0}) {
      CPoint screen = bar().GetButton(row)->m_rect.CenterPoint();
      bar().ClientToScreen(&screen);
      // The cursor position and the message's coordinates name the same point, so the bar finds
      // the same row whichever it reads.
      seam.setCursorPos(screen);
      CPoint client = screen;
      bar().ScreenToClient(&client);
      bar().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
      ASSERT_EQ(bar().m_iHighlighted, row);
    }
    EXPECT_EQ(m_menu->m_hotItems, listMode ? (std::vector<int>{2, 0}) : std::vector<int>{});
  }
}

}  // namespace
