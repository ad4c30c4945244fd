/*
 * Chooses items in a popup menu's bar, by direct calls and by simulated mouse messages, and checks
 * what reaches the bar's owner window. Commands are posted, not sent, and the menu closes later as
 * well, so the tests pump the message queue before they look at the owner's record or expect the
 * window to be gone. The mouse tests put the cursor at the centre of the first item through an
 * input seam and send the messages straight to the bar.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using popupbartest::BuildMenu;
using popupbartest::ShownPopup;
using wintest::TestOwnerWindow;

constexpr UINT kNew = 0xE100;
constexpr UINT kClose = 0xF060;
// As an unsigned value this is 0xFFFFFFFE, so the label has an identifier of its own and is still
// imported as an ordinary string item.
constexpr UINT kInert = static_cast<UINT>(-2);

// A menu of New, a grey Save, Close and an inert label whose bar's owner
// records what it is told.
class PopupMenuBarCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    m_menu = BuildMenu({{L"&New", kNew, MF_STRING},
                        {L"&Save", 0xE103, MF_STRING | MF_GRAYED},
                        {L"&Close", kClose, MF_STRING},
                        {L"Label", kInert, MF_STRING}});
    m_popup = new ShownPopup;
    ASSERT_TRUE(m_popup->Import(m_menu));
    // Commands go to the bar's owner, so this redirects them to the recording window.
    bar().SetOwner(CWnd::FromHandle(m_owner.handle()));
    // The index is a global that keeps its value between tests. Clearing the owner's record
    // afterwards drops whatever the setup itself caused.
    g_nLastCommandIndex = -1;
    m_owner.clear();
  }
  void TearDown() override {
    delete m_popup;
    // Deleting the popup can leave messages queued; they are handled here while the owner window
    // still exists, so they do not leak into the next test.
    wintest::pumpPendingMessages();
    ::DestroyMenu(m_menu);
  }
  CDovoPopupMenuBar& bar() { return m_popup->bar(); }

  TestOwnerWindow m_owner;
  HMENU m_menu = nullptr;
  ShownPopup* m_popup = nullptr;
  SilentMenuSounds m_silentSounds;
};

TEST_F(PopupMenuBarCommandTest, SystemCommandsTravelAsSystemCommands) {
  // The item's identifier decides the message: 0xF060 travels as WM_SYSCOMMAND and 0xE100 as
  // WM_COMMAND, with the identifier in wParam and zero in lParam.
  const struct {
    const char* name;
    int index;
    UINT message;
    UINT command;
  } cases[] = {
      {"0xF060", 2, WM_SYSCOMMAND, kClose},
      {"0xE100", 0, WM_COMMAND, kNew},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_owner.clear();
    EXPECT_TRUE(bar().OnSendCommand(bar().GetButton(test.index)));
    EXPECT_EQ(g_nLastCommandIndex, test.index);
    // The flag is down again once the call returns, although the command itself is still waiting
    // in the queue.
    EXPECT_FALSE(bar().m_bInCommand);
    ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !m_owner.entriesOf(test.message).empty(); }));
    const auto entries = m_owner.entriesOf(test.message);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].delivery, wintest::Delivery::posted);
    EXPECT_EQ(entries[0].wParam, test.command);
    EXPECT_EQ(entries[0].lParam, 0);
    // Looks at the other kind of message, so a command delivered both ways would fail.
    EXPECT_EQ(m_owner.entriesOf(test.message == WM_COMMAND ? WM_SYSCOMMAND : WM_COMMAND).size(), 0u);
  }
}

TEST_F(PopupMenuBarCommandTest, GreyAndInertItemsSendNothing) {
  // The return value separates the two: a grey item is refused with FALSE, while an inert one
  // reports TRUE without sending a command.
  EXPECT_FALSE(bar().OnSendCommand(bar().GetButton(1))) << "grey";
  EXPECT_TRUE(bar().OnSendCommand(bar().GetButton(3))) << "inert: taken, nothing happens";
  // A wrongly posted command would still be in the queue, so it must be pumped before the record
  // can count as empty.
  wintest::pumpPendingMessages();
  EXPECT_TRUE(m_owner.entriesOf(WM_COMMAND).empty());
  EXPECT_TRUE(m_owner.entriesOf(WM_SYSCOMMAND).empty());
  EXPECT_TRUE(::IsWindow(m_popup->menu().GetSafeHwnd())) << "the menu stays open";
}

TEST_F(PopupMenuBarCommandTest, TheMenuClosesOnlyAfterTheChoosingHandlerReturned) {
  // The handle is kept by value, so it can be tested with IsWindow after the menu has been
  // destroyed.
  const HWND menuWindow = m_popup->menu().GetSafeHwnd();
  bar().InvokeMenuCommand(kNew, bar().GetButton(0));
  EXPECT_TRUE(::IsWindow(menuWindow)) << "the bar and its menu outlive the handler";
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(menuWindow); }));
  EXPECT_EQ(m_owner.entriesOf(WM_COMMAND).size(), 1u);
}

TEST_F(PopupMenuBarCommandTest, AClickOnAnItemOfAMenuThatDeletesItselfChoosesIt) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  const HWND menuWindow = m_popup->menu().GetSafeHwnd();
  CDovoPopupMenuBar& items = m_popup->bar();
  const CPoint screen = m_popup->ItemCentre(0);
  // From here on the menu object may vanish during a pump, so the checks after the pump use the
  // saved window handle and the owner's record, not the menu or its bar.
  m_popup->LetMenuDeleteItself();
  CPoint client = screen;
  items.ScreenToClient(&client);
  seam.setCursorPos(screen);
  // A fresh menu may disregard the first mouse move or one at its creation point. Clearing the
  // flag and moving that point to (-1, -1) makes the next move count.
  items.m_bIgnoreFirstMove = FALSE;
  items.m_ptCreation = CPoint(-1, -1);
  items.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  // The click below relies on the move having highlighted item 0, so a missing highlight stops the
  // test here.
  ASSERT_EQ(items.m_iHighlighted, 0);
  items.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  items.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  EXPECT_TRUE(::IsWindow(menuWindow)) << "destroyed inside its own click";
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(menuWindow); }));
  ASSERT_EQ(m_owner.entriesOf(WM_COMMAND).size(), 1u);
  EXPECT_EQ(m_owner.entriesOf(WM_COMMAND)[0].wParam, kNew);
}

// Where the application lets Alt drag toolbar buttons around, a menu item
// clicked with Alt held is still chosen, never dragged out of its menu.
TEST_F(PopupMenuBarCommandTest, AnItemClickedWithAltHeldIsChosen) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  const CPoint screen = m_popup->ItemCentre(0);
  CPoint client = screen;
  bar().ScreenToClient(&client);
  seam.setCursorPos(screen);
  // The seam reports Alt as held. Together with the static switch below this meets both conditions
  // for dragging a button.
  seam.press(VK_MENU);
  CDovoToolBar::m_bAltCustomization = TRUE;
  bar().m_bIgnoreFirstMove = FALSE;
  bar().m_ptCreation = CPoint(-1, -1);
  bar().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  bar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  bar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  // The switch is shared by all toolbars, so it is reset before the checks.
  CDovoToolBar::m_bAltCustomization = FALSE;
  // Still four items, so the click did not pull one out of the bar.
  EXPECT_EQ(bar().GetItemCount(), 4);
  wintest::pumpPendingMessages();
  ASSERT_EQ(m_owner.entriesOf(WM_COMMAND).size(), 1u);
  EXPECT_EQ(m_owner.entriesOf(WM_COMMAND)[0].wParam, kNew);
}

TEST_F(PopupMenuBarCommandTest, TheReleaseOfTheOpeningClickChoosesNothing) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  const CPoint screen = m_popup->ItemCentre(0);
  CPoint client = screen;
  bar().ScreenToClient(&client);
  seam.setCursorPos(screen);
  // The cursor must already be over the item at this point: the layout then finds it there and
  // stops accepting a button release.
  m_popup->Layout();
  EXPECT_FALSE(bar().m_bAcceptButtonUp) << "the menu opened under the cursor";
  // A release without a press, as happens when the button went down before the menu opened.
  bar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  wintest::pumpPendingMessages();
  EXPECT_TRUE(m_owner.entriesOf(WM_COMMAND).empty());
  EXPECT_TRUE(::IsWindow(m_popup->menu().GetSafeHwnd()));
}

}  // namespace
