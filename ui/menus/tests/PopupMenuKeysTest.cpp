/*
 * Sends key messages straight to popup menus and checks which menu opens, closes or hands the key
 * on. The chain tests start from a top menu whose first item holds a sub-menu, and follow that
 * item's m_pPopupMenu, which is null again once the sub-menu has closed. The last test swaps the
 * items bar for one that only notes its keys, so it sees what the menu forwards and not what a
 * real bar would do with it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

using popuptest::FrameFixture;
using popuptest::MakeMenu;
using popuptest::OpenMenu;

const int kSlide = 2;

// A menu from the frame whose first item holds a sub-menu.
class PopupMenuChainKeysTest : public ::testing::Test {
 protected:
  CDovoPopupMenu* OpenTopMenu(CWnd* owner = nullptr) {
    m_top = OpenMenu(owner != nullptr ? owner : &m_fixture.frame(), MakeMenu({L">Sub", L"Two"}));
    // The arrow keys act on the highlighted item, and no mouse has chosen one, so the item with
    // the sub-menu is highlighted by hand.
    if (m_top != nullptr) m_top->GetMenuBar()->m_iHighlighted = 0;
    return m_top;
  }
  CDovoToolbarMenuButton* SubMenuItem() { return m_top->GetMenuItem(0); }
  // Read from the item at each call, since the pointer changes as the sub-menu opens and closes.
  CDovoPopupMenu* SubMenu() { return SubMenuItem()->m_pPopupMenu; }
  static BOOL IsOpen(CDovoPopupMenu* popup) { return popup != nullptr && ::IsWindow(popup->GetSafeHwnd()); }

  FrameFixture m_fixture;
  CDovoPopupMenu* m_top = nullptr;
};

TEST_F(PopupMenuChainKeysTest, RightOpensTheSubMenuWithoutAnimation) {
  CDovoPopupMenu::m_AnimationType = kSlide;
  ASSERT_NE(OpenTopMenu(), nullptr);
  EXPECT_FALSE(m_top->m_bAnimationDone) << "opened with the mouse it would animate";
  m_top->SendMessage(WM_KEYDOWN, VK_RIGHT);
  ASSERT_TRUE(IsOpen(SubMenu()));
  EXPECT_TRUE(SubMenu()->m_bAnimationDone);
  EXPECT_EQ(SubMenu()->GetParentPopupMenu(), m_top);
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), SubMenu());
  EXPECT_EQ(CDovoPopupMenu::m_AnimationType, kSlide) << "the setting comes back";
  m_top->DestroyWindow();
}

// The owner's layout mirrors the menu, so the arrows swap their parts: Left goes into the sub-menu
// and Right goes back.
TEST_F(PopupMenuChainKeysTest, InARightToLeftMenuLeftOpensTheSubMenuAndRightDoesNot) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(WS_EX_LAYOUTRTL, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE,
                             CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_NE(OpenTopMenu(&owner), nullptr);
  m_top->SendMessage(WM_KEYDOWN, VK_RIGHT);
  EXPECT_FALSE(IsOpen(SubMenu()));
  m_top->SendMessage(WM_KEYDOWN, VK_LEFT);
  ASSERT_TRUE(IsOpen(SubMenu()));
  // Back again: Right in the mirrored sub-menu.
  SubMenu()->SendMessage(WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(SubMenu(), nullptr);
  EXPECT_TRUE(IsOpen(m_top));
  m_top->DestroyWindow();
  owner.DestroyWindow();
}

TEST_F(PopupMenuChainKeysTest, EscapeAndLeftCloseOnlyTheMenuThatHasTheKeyboard) {
  for (UINT key : {VK_ESCAPE, VK_LEFT}) {
    SCOPED_TRACE(key == VK_ESCAPE ? "Escape" : "Left");
    ASSERT_NE(OpenTopMenu(), nullptr);
    m_top->SendMessage(WM_KEYDOWN, VK_RIGHT);
    ASSERT_TRUE(IsOpen(SubMenu()));
    // The key goes to the sub-menu itself. Only that menu may close, and the top menu becomes the
    // active one again.
    SubMenu()->SendMessage(WM_KEYDOWN, key);
    EXPECT_EQ(SubMenu(), nullptr);
    EXPECT_TRUE(IsOpen(m_top));
    EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), m_top);
    // Ends the round with no menu open, so the next key starts from a fresh chain.
    m_top->DestroyWindow();
  }
}

TEST_F(PopupMenuChainKeysTest, CloseMenuLeavesTheParentOpenButDestroyingTheChildClosesIt) {
  ASSERT_NE(OpenTopMenu(), nullptr);
  m_top->SendMessage(WM_KEYDOWN, VK_RIGHT);
  ASSERT_TRUE(IsOpen(SubMenu()));
  // CloseMenu ends this menu alone, whereas the DestroyWindow call further down also takes the
  // parent with it.
  SubMenu()->CloseMenu();
  EXPECT_EQ(SubMenu(), nullptr);
  EXPECT_TRUE(IsOpen(m_top));
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), m_top);

  m_top->SendMessage(WM_KEYDOWN, VK_RIGHT);
  ASSERT_TRUE(IsOpen(SubMenu()));
  // Saved beforehand, because m_top may be deleted along with its window and could not be asked
  // for it.
  const HWND topWindow = m_top->GetSafeHwnd();
  SubMenu()->DestroyWindow();
  EXPECT_FALSE(::IsWindow(topWindow));
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
}

TEST(PopupMenuEscapeTest, EscapeRecordsThatItClosedTheMenu) {
  FrameFixture fixture;
  // Lives on the stack without m_bAutoDelete, so the object outlasts its window and its flag can
  // still be read.
  CDovoPopupMenu popup;
  ASSERT_TRUE(popup.Create(&fixture.frame(), 50, 50, MakeMenu({L"One"})));
  popup.SendMessage(WM_KEYDOWN, VK_ESCAPE);
  EXPECT_TRUE(popup.m_bClosedByEscape);
  EXPECT_EQ(popup.GetSafeHwnd(), nullptr);
}

// The items bar notes the keys the menu passes on.
class RecordingBar : public CDovoPopupMenuBar {
 public:
  BOOL OnKey(UINT nChar) override {
    m_keys.push_back(nChar);
    // A fixed row, so that a reported highlight is known to be 1 whichever key came in.
    m_iHighlighted = 1;
    return TRUE;
  }
  std::vector<UINT> m_keys;
};

class RecordingMenu : public CDovoPopupMenu {
 public:
  // Puts the noting bar in the place of the menu's own, so forwarded keys arrive there.
  CDovoPopupMenuBar* GetMenuBar() override { return &m_bar; }
  void OnChangeHotItem(int index) override { m_hotItems.push_back(index); }
  RecordingBar m_bar;
  std::vector<int> m_hotItems;
};

TEST(PopupMenuKeyForwardingTest, NavigationKeysGoToTheItemsAndAListHearsOfTheHighlight) {
  // The 'A' among the menu's keys shows that forwarding is not limited to navigation. For the
  // list, three keys are forwarded but only two highlights are reported, both of row 1; the menu
  // reports none.
  const struct {
    const char* what;
    BOOL listMode;
    std::vector<UINT> keys;
    std::vector<UINT> forwarded;
    std::vector<int> hotItems;
  } cases[] = {
      {"a menu",
       FALSE,
       {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_RETURN, VK_PRIOR, 'A'},
       {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_RETURN, VK_PRIOR, 'A'},
       {}},
      {"a list", TRUE, {VK_UP, VK_NEXT, VK_RETURN}, {VK_UP, VK_NEXT, VK_RETURN}, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameFixture fixture;
    RecordingMenu popup;
    popup.m_bUseScrollBar = c.listMode;
    // Created without items, which is enough because the noting bar does not look for any.
    ASSERT_TRUE(popup.Create(&fixture.frame(), 50, 50, nullptr));
    for (UINT key : c.keys) popup.SendMessage(WM_KEYDOWN, key);
    EXPECT_EQ(popup.m_bar.m_keys, c.forwarded);
    EXPECT_EQ(popup.m_hotItems, c.hotItems);
    popup.DestroyWindow();
  }
}

}  // namespace
