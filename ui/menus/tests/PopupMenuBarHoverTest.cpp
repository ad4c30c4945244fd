/*
 * Checks when a popup menu opens and closes its sub-menus as the cursor moves over its items. An
 * input seam stands in for the cursor and the timers, so a delay passes when the test fires the
 * timer and not by waiting. The delay comes from the user's registry, here redirected to a
 * sandbox, and is kept in a global that the first bar after a reset fills; the value must
 * therefore be written before a popup is made. The sub-menu fixture builds on the base one,
 * calling its SetUp first and its TearDown last.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/RegistrySandbox.h"
#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/UserRegistryOverride.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using popupbartest::BuildMenu;
using popupbartest::ShownPopup;

const wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

// The size includes the terminating null that a REG_SZ value should carry: "800" becomes four wide
// characters, eight bytes.
std::vector<BYTE> RegistryText(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  return std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
}

// The user's "MenuShowDelay" is the test's, read afresh by the next bar;
// the cursor and the timers are the test's too.
class PopupMenuBarHoverTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    ASSERT_TRUE(m_override.active());
    DovoResetPopupMenuBarGlobals();
  }
  void TearDown() override { DovoResetPopupMenuBarGlobals(); }
  // A null text writes nothing, which leaves the value missing in the sandbox.
  void setMenuShowDelay(const wchar_t* text) {
    if (text != nullptr) {
      ASSERT_TRUE(wintest::writeUserValue(kDesktopKey, L"MenuShowDelay", REG_SZ, RegistryText(text)));
    }
  }

  wintest::InputSeam m_seam;
  wintest::RegistrySandbox m_sandbox;
  // Built from m_sandbox, so it must be declared after it; it is then also undone before the
  // sandbox goes.
  wintest::UserRegistryOverride m_override{m_sandbox};
  SilentMenuSounds m_silentSounds;
};

TEST_F(PopupMenuBarHoverTest, TheDelayIsTheUsersSettingWithinLimits) {
  // A missing value gives 500 and text without a number gives 0. Both a negative number and one
  // above 5000 end at 5000.
  const struct {
    const wchar_t* value;
    int delay;
  } cases[] = {
      {L"800", 800}, {nullptr, 500}, {L"-1", 5000}, {L"abc", 0}, {L"7000", 5000}, {L"5000", 5000}, {L"0", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.value != nullptr ? CStringA(test.value).GetString() : "missing");
    // A fresh sandbox for each case keeps the "missing" case from finding the value its
    // predecessor wrote.
    wintest::RegistrySandbox sandbox;
    wintest::UserRegistryOverride override(sandbox);
    ASSERT_TRUE(override.active());
    setMenuShowDelay(test.value);
    // Without the reset the popup below would keep the delay read in the previous case.
    DovoResetPopupMenuBarGlobals();
    ShownPopup popup;
    EXPECT_EQ(g_nMenuShowDelay, test.delay);
  }
}

TEST_F(PopupMenuBarHoverTest, TheDelayIsReadOncePerProcess) {
  setMenuShowDelay(L"800");
  ShownPopup first;
  // No reset comes in between, so the second bar keeps 800 and does not look at the new value.
  setMenuShowDelay(L"300");
  ShownPopup second;
  EXPECT_EQ(g_nMenuShowDelay, 800);
}

// A menu whose second item holds a sub-menu.
class PopupMenuBarSubMenuTest : public PopupMenuBarHoverTest {
 protected:
  void SetUp() override {
    PopupMenuBarHoverTest::SetUp();
    setMenuShowDelay(L"800");
    m_recent = BuildMenu({{L"a.txt", 301, MF_STRING}});
    m_menu = BuildMenu({{L"&Open", 101, MF_STRING}, {L"&Recent", reinterpret_cast<UINT_PTR>(m_recent), MF_POPUP}});
    // The bar remembers where the cursor was when it was created, so the cursor must be placed
    // before the popup is made.
    m_seam.setCursorPos(kOpeningPoint);
    m_popup = std::make_unique<ShownPopup>();
    ASSERT_TRUE(m_popup->Import(m_menu));
    m_seam.clear();
  }
  void TearDown() override {
    // The popup goes before the menu it was imported from. m_recent needs no call of its own,
    // since DestroyMenu also destroys sub-menus.
    m_popup.reset();
    wintest::pumpPendingMessages();
    ::DestroyMenu(m_menu);
    PopupMenuBarHoverTest::TearDown();
  }
  CDovoPopupMenuBar& bar() { return m_popup->bar(); }
  CDovoToolbarMenuButton& recent() { return *bar().GetItem(1); }
  // Gives 0 when no timer has been set.
  UINT lastElapse() const { return m_seam.timerCalls().empty() ? 0 : m_seam.timerCalls().back().elapse; }

  static constexpr POINT kOpeningPoint = {5, 7};
  HMENU m_recent = nullptr;
  HMENU m_menu = nullptr;
  std::unique_ptr<ShownPopup> m_popup;
};

TEST_F(PopupMenuBarSubMenuTest, RestingOnASubMenuOpensItAfterTheDelayTimesTheFactor) {
  const struct {
    const char* name;
    int factor;
    UINT elapse;
  } cases[] = {
      {"a sub-menu item", 1, 800},
      {"the show-all item", 2, 1600},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The timer opens the sub-menu only if its item is still highlighted when it fires.
    bar().m_iHighlighted = 1;
    bar().StartPopupMenuTimer(&recent(), test.factor);
    ASSERT_TRUE(m_seam.timerPending(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedOpenTimerId));
    // The elapse is the delay times the factor: 800 x 1 = 800 and 800 x 2 = 1600.
    EXPECT_EQ(lastElapse(), test.elapse);
    EXPECT_EQ(recent().m_pPopupMenu, nullptr) << "not before the timer";
    ASSERT_TRUE(m_seam.fireTimer(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedOpenTimerId));
    EXPECT_NE(recent().m_pPopupMenu, nullptr);
    EXPECT_FALSE(m_seam.timerPending(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedOpenTimerId)) << "one-shot";
    EXPECT_EQ(bar().m_pDelayedOpenButton, nullptr);
    // Closes the sub-menu again, so that the next case starts with m_pPopupMenu null.
    recent().OnCancelMode();
    wintest::pumpPendingMessages();
  }
}

TEST_F(PopupMenuBarSubMenuTest, NoSubMenuOpensWhenTheItemIsNoLongerHighlighted) {
  bar().m_iHighlighted = 1;
  bar().StartPopupMenuTimer(&recent());
  // The highlight moves without cancelling the timer, so the check has to be made when the timer
  // fires.
  bar().m_iHighlighted = 0;
  ASSERT_TRUE(m_seam.fireTimer(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedOpenTimerId));
  EXPECT_EQ(recent().m_pPopupMenu, nullptr);
}

TEST_F(PopupMenuBarSubMenuTest, ANullItemOnlyCancels) {
  bar().m_iHighlighted = 1;
  bar().StartPopupMenuTimer(&recent());
  // A null item starts no new timer, but the pending one is still dropped together with its
  // button.
  bar().StartPopupMenuTimer(nullptr);
  EXPECT_FALSE(m_seam.timerPending(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedOpenTimerId));
  EXPECT_EQ(bar().m_pDelayedOpenButton, nullptr);
}

TEST_F(PopupMenuBarSubMenuTest, LeavingAnOpenSubMenuClosesItOnlyAfterTheDelay) {
  ASSERT_TRUE(recent().OpenPopupMenu(&bar()));
  // Item 0 has no sub-menu; making it hot starts the close timer for the sub-menu that is open.
  bar().OnChangeHot(0);
  EXPECT_EQ(bar().m_pDelayedCloseButton, &recent());
  EXPECT_TRUE(recent().m_bClosePending);
  ASSERT_TRUE(m_seam.timerPending(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedCloseTimerId));
  // The close delay is one millisecond shorter than the open delay: 800 - 1 = 799.
  EXPECT_EQ(lastElapse(), 799u);
  EXPECT_NE(recent().m_pPopupMenu, nullptr) << "still open";

  // Back before the delay: the sub-menu stays.
  bar().OnChangeHot(1);
  EXPECT_EQ(bar().m_pDelayedCloseButton, nullptr);
  EXPECT_FALSE(recent().m_bClosePending);
  EXPECT_FALSE(m_seam.timerPending(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedCloseTimerId));
  EXPECT_NE(recent().m_pPopupMenu, nullptr);

  // Away again, and the delay passes with the cursor elsewhere.
  m_seam.setCursorPos(CPoint(0, 0));
  bar().OnChangeHot(0);
  ASSERT_TRUE(m_seam.fireTimer(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedCloseTimerId));
  // The sub-menu's closing is finished by queued messages, so they are pumped before its pointer
  // is checked.
  wintest::pumpPendingMessages();
  EXPECT_EQ(recent().m_pPopupMenu, nullptr);
  EXPECT_EQ(bar().m_pDelayedCloseButton, nullptr);
  EXPECT_TRUE(::IsWindow(m_popup->menu().GetSafeHwnd())) << "the menu itself stays";
}

TEST_F(PopupMenuBarSubMenuTest, TheFirstMoveAndMovesAtTheOpeningPointDoNothing) {
  EXPECT_EQ(bar().m_ptCreation, CPoint(kOpeningPoint));
  const CPoint item = m_popup->ItemCentre(0);
  // The seam's cursor and the message must agree: the cursor is in screen coordinates, like
  // m_ptCreation, while WM_MOUSEMOVE carries client ones.
  const auto moveTo = [this](CPoint screenPoint) {
    m_seam.setCursorPos(screenPoint);
    CPoint client = screenPoint;
    bar().ScreenToClient(&client);
    bar().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  };
  moveTo(item);
  EXPECT_EQ(bar().m_iHighlighted, -1) << "the first move";
  EXPECT_FALSE(bar().m_bIgnoreFirstMove);
  // The first-move rule is used up by now, so putting the opening point under the cursor tests the
  // second rule by itself.
  bar().m_ptCreation = item;
  moveTo(item);
  EXPECT_EQ(bar().m_iHighlighted, -1) << "the cursor has not left the opening point";
  // One pixel away is enough to count as a move. The item lights up and the opening point is reset
  // to (-1, -1).
  moveTo(item + CSize(1, 0));
  EXPECT_EQ(bar().m_iHighlighted, 0);
  EXPECT_EQ(bar().m_ptCreation, CPoint(-1, -1));
}

}  // namespace
