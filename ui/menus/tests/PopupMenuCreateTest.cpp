/*
 * Follows popup menus from creation to deletion and checks what a menu takes over on the way: the
 * owner's direction, a palette button's columns, its items and the window that gets its commands.
 * The fixture's frame can refuse a menu after its window exists, which gives the failure path to
 * test. Menus that delete themselves are watched through a counter outside them, through saved
 * window handles or through the frame's records, because the objects cannot be asked afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

using popuptest::FrameFixture;
using popuptest::MakeMenu;
using popuptest::OpenMenu;

// Makes a menu that may animate still be unfinished right after it opens, which m_bAnimationDone
// then shows.
const int kSlide = 2;

class PopupMenuCreateTest : public ::testing::Test {
 protected:
  FrameFixture m_fixture;
};

// Mirroring and m_bRightToLeft are separate. The forced menu has the mirrored window style, yet
// its flag stays FALSE because it follows the owner, and it animates like a left-to-right one.
TEST_F(PopupMenuCreateTest, ARightToLeftOwnerGivesAMirroredMenuThatDoesNotAnimate) {
  const struct {
    const char* what;
    DWORD ownerExStyle;
    BOOL forceRightToLeft;
    BOOL mirrored;
    BOOL animates;
  } cases[] = {
      {"left to right", 0, FALSE, FALSE, TRUE},
      {"right-to-left owner", WS_EX_LAYOUTRTL, FALSE, TRUE, FALSE},
      {"forced right to left", 0, TRUE, TRUE, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoPopupMenu::m_AnimationType = kSlide;
    CDovoPopupMenu::m_bForceRightToLeft = c.forceRightToLeft;
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(c.ownerExStyle, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE,
                               CRect(0, 0, 200, 100), nullptr, 0));
    CDovoPopupMenu* popup = OpenMenu(&owner, MakeMenu({L"One", L"Two"}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ((popup->GetExStyle() & WS_EX_LAYOUTRTL) != 0, c.mirrored != FALSE);
    EXPECT_EQ(popup->m_bRightToLeft, c.ownerExStyle != 0 ? TRUE : FALSE);
    // A menu that does not animate is done as soon as it is open, so the flag is the opposite of
    // the animates column.
    EXPECT_EQ(popup->m_bAnimationDone, !c.animates);
    EXPECT_EQ(popup->GetMenuItemCount(), 2);
    popup->DestroyWindow();
    owner.DestroyWindow();
  }
}

// A menu whose destructor counts, opened by a button that makes it.
class CountedMenu : public CDovoPopupMenu {
 public:
  // The counter is held by reference, so it must outlive the menu that adds to it.
  explicit CountedMenu(int& destroyed) : m_destroyed(destroyed) {}
  ~CountedMenu() override { ++m_destroyed; }

 private:
  int& m_destroyed;
};

// Opens a CountedMenu and keeps the count, which stays readable after the menu has deleted itself.
class CountingButton : public CDovoToolbarMenuButton {
 public:
  CountingButton() : CDovoToolbarMenuButton(static_cast<UINT>(-1), nullptr, -1, L"&File") {}
  CDovoPopupMenu* CreatePopupMenu() override { return new CountedMenu(m_destroyed); }
  // The menu made above has no items, so the button has to agree to open an empty one.
  BOOL OpensWithoutItems() const override { return TRUE; }
  int m_destroyed = 0;
};

TEST_F(PopupMenuCreateTest, AMenuWhoseWindowExistedDeletesItselfOnceAlsoWhenItsCreationFails) {
  CDovoToolBar bar;
  ASSERT_TRUE(bar.Create(&m_fixture.frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 200));
  for (BOOL refused : {FALSE, TRUE}) {
    SCOPED_TRACE(refused ? "the frame refuses the menu" : "the frame shows the menu");
    CountingButton button;
    button.m_pWndParent = &bar;
    m_fixture.frame().m_refuseMenus = refused;
    EXPECT_EQ(button.OpenPopupMenu(&bar), !refused);
    // A refused menu is already deleted when OpenPopupMenu returns. A count of 0 would mean a leak
    // and 2 a double deletion.
    EXPECT_EQ(button.m_destroyed, refused ? 1 : 0);
    if (!refused) {
      ASSERT_NE(button.m_pPopupMenu, nullptr);
      button.m_pPopupMenu->SendMessage(WM_CLOSE);
      EXPECT_EQ(button.m_destroyed, 1);
    }
    // Holds for both rounds: the button must not keep the address of a deleted menu, whether it
    // was refused or closed.
    EXPECT_EQ(button.m_pPopupMenu, nullptr);
  }
  bar.DestroyWindow();
}

// Closing a menu takes its open sub-menu down first; the sub-menu must not
// close the menu a second time on its way out.
TEST_F(PopupMenuCreateTest, ClosingAMenuWithItsSubMenuOpenDeletesBoth) {
  int destroyed = 0;
  auto* popup = new CountedMenu(destroyed);
  popup->m_bAutoDelete = TRUE;
  ASSERT_TRUE(popup->Create(&m_fixture.frame(), 50, 50, MakeMenu({L">More"})));
  CDovoToolbarMenuButton* more = popup->GetMenuBar()->GetItem(0);
  ASSERT_TRUE(more->OpenPopupMenu());
  ASSERT_NE(more->m_pPopupMenu, nullptr);
  // Both handles are read now, because the menus and the item that leads to the sub-menu are gone
  // after the close.
  const HWND items = popup->GetMenuBar()->GetSafeHwnd();
  const HWND subItems = more->m_pPopupMenu->GetMenuBar()->GetSafeHwnd();

  popup->SendMessage(WM_CLOSE);
  // Counts the outer menu only, as the sub-menu is made by a plain button. The sub-menu is checked
  // by its bar's window below.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(::IsWindow(items));
  EXPECT_FALSE(::IsWindow(subItems));
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    const HWND window = bars.GetNext(position)->GetSafeHwnd();
    EXPECT_TRUE(window != items && window != subItems) << "a closed menu's bar is still listed";
  }
}

TEST_F(PopupMenuCreateTest, AMenuTheFrameRefusesIsClosedAndNeverActive) {
  m_fixture.frame().m_refuseMenus = TRUE;
  EXPECT_EQ(OpenMenu(&m_fixture.frame(), MakeMenu({L"One"})), nullptr);
  // The frame was asked about the menu, so the null result comes from its refusal and not from an
  // earlier failure.
  ASSERT_FALSE(m_fixture.frame().m_shown.empty());
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);

  m_fixture.frame().m_refuseMenus = FALSE;
  CDovoPopupMenu* popup = OpenMenu(&m_fixture.frame(), MakeMenu({L"One"}));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), popup);
  EXPECT_TRUE(popup->IsWindowVisible());
  popup->SendMessage(WM_CLOSE);
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
  // The menu may be deleted by now, so its address is compared but not followed.
  EXPECT_EQ(m_fixture.frame().m_closed.back(), popup);
}

TEST_F(PopupMenuCreateTest, APaletteButtonsMenuLaysItsItemsInTheButtonsColumns) {
  CDovoToolbarMenuButton paletteButton;
  paletteButton.m_bPaletteMode = TRUE;
  paletteButton.m_nPaletteColumns = 4;
  CDovoPopupMenu* popup = OpenMenu(&m_fixture.frame(), MakeMenu({L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}),
                                   CPoint(50, 50), &paletteButton);
  ASSERT_NE(popup, nullptr);
  CDovoPopupMenuBar* bar = popup->GetMenuBar();
  EXPECT_TRUE(bar->m_bPaletteMode);
  EXPECT_TRUE(bar->m_bNoGutter);
  EXPECT_EQ(bar->m_nPaletteColumns, 4);
  // Items run down the columns, so m_bWrap marks the foot of each one: indexes 1, 3, 5 and 7.
  ASSERT_EQ(bar->GetCount(), 8);
  // Eight images in four columns: two to a column.
  for (int index = 0; index < 8; ++index) EXPECT_EQ(bar->GetButton(index)->m_bWrap, index % 2 == 1) << index;
  popup->DestroyWindow();
}

TEST_F(PopupMenuCreateTest, SeparatorsGoOnlyBetweenItems) {
  CDovoPopupMenu popup;
  // The insert methods return the index taken by the new item, or -1 when they refuse.
  EXPECT_EQ(popup.InsertSeparator(), -1) << "an empty menu";
  EXPECT_EQ(popup.InsertItem(CDovoToolbarMenuButton(101, nullptr, -1, L"One")), 0);
  EXPECT_EQ(popup.InsertSeparator(0), -1) << "before the first item";
  EXPECT_EQ(popup.InsertSeparator(), 1);
  // Two goes in at index 1 and pushes the separator to 2, where it now stands last.
  EXPECT_EQ(popup.InsertItem(CDovoToolbarMenuButton(102, nullptr, -1, L"Two"), 1), 1);
  ASSERT_EQ(popup.GetMenuItemCount(), 3);
  EXPECT_EQ(popup.GetMenuItem(1)->m_nID, 102u);
  EXPECT_TRUE(popup.GetMenuItem(2)->IsSeparator());
  // Index 9 lies past the three items. It is refused and not turned into an append.
  EXPECT_EQ(popup.InsertItem(CDovoToolbarMenuButton(103, nullptr, -1, L"Far"), 9), -1);
  EXPECT_TRUE(popup.RemoveItem(2));
  // Two items are left after the first removal, so index 2 no longer exists.
  EXPECT_FALSE(popup.RemoveItem(2));
  popup.RemoveAllItems();
  EXPECT_EQ(popup.GetMenuItemCount(), 0);
}

TEST_F(PopupMenuCreateTest, SystemCommandsArePostedAsSystemCommands) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CDovoPopupMenu popup;
  EXPECT_FALSE(popup.PostCommand(0xE001)) << "no message window";
  popup.m_pMessageWnd = &owner;
  // The cases sit on both sides of the range's edges: 0xF000 up to 0xF1EF go out as WM_SYSCOMMAND,
  // while the neighbours 0xEFFF and 0xF1F0 stay WM_COMMAND.
  const struct {
    UINT command;
    UINT message;
  } cases[] = {{0xE001, WM_COMMAND},
               {0xEFFF, WM_COMMAND},
               {0xF000, WM_SYSCOMMAND},
               {0xF1EF, WM_SYSCOMMAND},
               {0xF1F0, WM_COMMAND}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_TRUE(popup.PostCommand(c.command));
    MSG posted = {};
    // The command is posted, so it waits in the queue. Taking it out leaves the queue ready for
    // the next case.
    ASSERT_TRUE(::PeekMessageW(&posted, owner.GetSafeHwnd(), 0, 0, PM_REMOVE));
    EXPECT_EQ(posted.message, c.message);
    EXPECT_EQ(posted.wParam, c.command);
    EXPECT_EQ(posted.lParam, 0);
  }
  owner.DestroyWindow();
}

}  // namespace
