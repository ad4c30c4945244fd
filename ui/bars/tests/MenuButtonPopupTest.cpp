/*
 * Checks how a menu button opens, places and closes its popup. The derived button returns popups
 * that note the point and direction they are created with, so placement can be compared with the
 * item's rectangle. Three fixtures provide the surroundings: a split button on a toolbar, an item
 * on a top menu bar and an item inside an open popup menu. Each holds a MenuSession, which puts
 * the cursor, the timers and the sounds under the test's control.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using wintest::InputSeam;

constexpr UINT kSubMenu = static_cast<UINT>(-1);

// Where a popup was asked to open and to which side.
struct Anchor {
  CPoint point;
  int direction;
};

// A popup that notes the anchor it is created at.
class AnchorRecordingMenu : public CDovoPopupMenu {
 public:
  explicit AnchorRecordingMenu(std::vector<Anchor>& anchors) : m_anchors(anchors) {}
  // Noted before the base call, so the anchor is what the button asked for, whatever the base then
  // does with it. The direction is read from m_DropDirection, which must therefore be set before
  // Create.
  BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage) override {
    m_anchors.push_back({CPoint(x, y), m_DropDirection});
    return CDovoPopupMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage);
  }

 private:
  // Belongs to the button that made the popup, so the anchors can still be read after the popup is
  // gone.
  std::vector<Anchor>& m_anchors;
};

// A menu button whose popups note their anchors.
class AnchoredMenuButton : public CDovoToolbarMenuButton {
 public:
  CDovoPopupMenu* CreatePopupMenu() override { return new AnchorRecordingMenu(m_anchors); }
  // Gets one entry per popup created, so its size tells how often a menu was opened.
  std::vector<Anchor> m_anchors;
};

void AddItem(CDovoToolbarMenuButton& button, UINT id, LPCTSTR text) {
  auto* item = new CDovoToolbarMenuButton;
  item->m_nID = id;
  item->m_strText = text;
  button.m_subButtons.AddTail(item);
}

// Popups play no sound; the cursor and the timers are the test's.
class MenuSession {
 public:
  MenuSession() = default;
  // This body runs before the members are destroyed, so the active menu is cleared and the sound
  // thread stopped while the silent sounds and the input seam are still in place.
  ~MenuSession() {
    CDovoPopupMenu::SetActiveMenu(nullptr);
    StopMenuSoundThread();
  }
  MenuSession(const MenuSession&) = delete;
  MenuSession& operator=(const MenuSession&) = delete;

  InputSeam m_seam;

 private:
  SilentMenuSounds m_silentSounds;
};

class SplitMenuButtonTest : public bartest::OwnedToolBarTest {
 protected:
  // Presses and releases the bar at the point, with the cursor there.
  void click(CPoint point) {
    // The messages carry client coordinates but the cursor is set in screen coordinates. It is
    // placed first, so code that asks for the cursor during a message finds the same spot.
    CPoint screen = point;
    m_bar.ClientToScreen(&screen);
    m_session.m_seam.setCursorPos(screen);
    send(WM_LBUTTONDOWN, point, MK_LBUTTON);
    send(WM_LBUTTONUP, point);
  }

  MenuSession m_session;
};

TEST_F(SplitMenuButtonTest, TheCommandPartSendsTheCommandAndTheArrowOpensTheMenu) {
  CDovoToolbarMenuButton& paste = add<CDovoToolbarMenuButton>(101, L"Paste");
  paste.m_rect = CRect(1, 1, 40, 23);
  AddItem(paste, 201, L"Paste &Special");
  AddItem(paste, 202, L"Paste as &Text");
  paste.OnChangeParentWnd(&m_bar);
  ASSERT_TRUE(paste.m_bArrow);
  {
    // Drawing sets m_rectArrow. Before it the button has no arrow area, and the clicks below could
    // not be aimed at either part.
    CClientDC dc(&m_bar);
    paste.OnDraw(&dc, paste.m_rect, nullptr, TRUE, FALSE, FALSE, TRUE, TRUE);
  }
  ASSERT_FALSE(paste.m_rectArrow.IsRectEmpty());

  // Eight pixels left of the arrow part is still inside the button, on its command part.
  click(CPoint(paste.m_rectArrow.left - 8, 12));
  EXPECT_EQ(commands(), std::vector<WPARAM>{101});
  EXPECT_EQ(paste.m_pPopupMenu, nullptr);
  EXPECT_FALSE(paste.m_bArrowClicked);

  // Drops what the first click sent, so commands() covers only the click on the arrow.
  m_heard.clear();
  click(paste.m_rectArrow.CenterPoint());
  EXPECT_TRUE(commands().empty());
  ASSERT_NE(paste.m_pPopupMenu, nullptr);
  EXPECT_TRUE(::IsWindow(paste.m_pPopupMenu->GetSafeHwnd()));
  EXPECT_EQ(paste.m_pPopupMenu->m_pParentBtn, &paste);
  EXPECT_EQ(::GetMenuItemCount(paste.m_pPopupMenu->m_hMenu), 2) << "the sub-buttons are the menu";
  EXPECT_TRUE(paste.m_bArrowClicked);

  // Kept because the button clears m_pPopupMenu on closing, and the test must still ask whether
  // the window is gone.
  const HWND popup = paste.m_pPopupMenu->GetSafeHwnd();
  paste.OnCancelMode();
  EXPECT_EQ(paste.m_pPopupMenu, nullptr);
  EXPECT_FALSE(::IsWindow(popup));
  EXPECT_FALSE(paste.m_bArrowClicked);
}

TEST_F(SplitMenuButtonTest, AButtonWithoutSubButtonsOpensNoMenu) {
  CDovoToolbarMenuButton& plain = add<CDovoToolbarMenuButton>(101, L"Paste");
  // Makes the whole button its arrow part, so the click is certain to hit it. With no sub-buttons
  // there is nothing to open, and the click falls back to the command.
  plain.m_bArrow = TRUE;
  plain.m_rectArrow = plain.m_rect;
  click(plain.m_rect.CenterPoint());
  EXPECT_EQ(plain.m_pPopupMenu, nullptr);
  EXPECT_EQ(commands(), std::vector<WPARAM>{101}) << "the bar sends the command instead";
}

// A top menu bar in a host window, with one item that only holds a menu.
class MenuBarItemTest : public testing::Test {
 protected:
  void SetUp() override {
    m_menuBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    // The qualified name calls the plain CWnd version and bypasses any Create of the bar's own
    // class. The bar sits 10 pixels down in the host, so host and bar coordinates differ.
    ASSERT_TRUE(m_menuBar.CWnd::Create(nullptr, L"Menu", WS_CHILD | WS_VISIBLE, CRect(0, 10, 300, 30),
                                       CWnd::FromHandle(m_host.handle()), 0xE806));
    m_file.m_nID = kSubMenu;
    m_file.m_strText = L"&File";
    m_file.m_rect = CRect(4, 0, 40, 20);
    AddItem(m_file, 201, L"&Open");
    // The list holds the address of a fixture member and not a heap object, which is why TearDown
    // empties it before destroying the bar.
    m_menuBar.m_Buttons.AddTail(&m_file);
    m_file.OnChangeParentWnd(&m_menuBar);
  }
  void TearDown() override {
    // Closes a menu the test may have left open while the bar that is its parent still has a
    // window.
    m_file.OnCancelMode();
    m_menuBar.m_Buttons.RemoveAll();
    m_menuBar.DestroyWindow();
  }
  CPoint toScreen(CPoint point) {
    m_menuBar.ClientToScreen(&point);
    return point;
  }

  MenuSession m_session;
  wintest::TestWindow m_host{SIZE{320, 120}};
  CDovoMenuBar m_menuBar;
  AnchoredMenuButton m_file;
};

TEST_F(MenuBarItemTest, AClickOpensTheMenuBelowAndASecondClickClosesIt) {
  EXPECT_TRUE(m_file.OnClick(&m_menuBar, FALSE));
  ASSERT_NE(m_file.m_pPopupMenu, nullptr);
  ASSERT_EQ(m_file.m_anchors.size(), 1u);
  // The item is 4,0,40,20. The menu starts at its left edge and on its last pixel row, 20 - 1 =
  // 19.
  EXPECT_EQ(m_file.m_anchors[0].point, toScreen(CPoint(4, 19)));
  EXPECT_EQ(m_file.m_anchors[0].direction, CDovoPopupMenu::kDropBelow);
  EXPECT_EQ(m_menuBar.m_popupIndex, 0) << "the item is the hot one";

  const HWND popup = m_file.m_pPopupMenu->GetSafeHwnd();
  // OnClick toggles: with the menu open it closes it, still returns TRUE and sets the hot index
  // back to -1.
  EXPECT_TRUE(m_file.OnClick(&m_menuBar, FALSE));
  EXPECT_EQ(m_file.m_pPopupMenu, nullptr);
  EXPECT_FALSE(::IsWindow(popup));
  EXPECT_EQ(m_menuBar.m_popupIndex, -1);
  EXPECT_EQ(m_file.m_anchors.size(), 1u) << "the second click opens nothing";
}

TEST_F(MenuBarItemTest, AMenuAlignedAtItsRightOrOpenedBesideTakesTheItemsRightEdge) {
  class RightAlignedMenuButton : public AnchoredMenuButton {
   public:
    CDovoPopupMenu* CreatePopupMenu() override {
      CDovoPopupMenu* menu = AnchoredMenuButton::CreatePopupMenu();
      // Set while the popup is being made, so the button can see it before it works out the
      // anchor.
      menu->m_bRightAlign = TRUE;
      return menu;
    }
  };
  RightAlignedMenuButton rightAligned;
  AddItem(rightAligned, 201, L"&Open");
  rightAligned.m_nID = kSubMenu;
  rightAligned.m_rect = CRect(50, 0, 90, 20);
  // The parent is set directly, without OnChangeParentWnd, and the button is never added to the
  // bar's list.
  rightAligned.m_pWndParent = &m_menuBar;
  ASSERT_TRUE(rightAligned.OpenPopupMenu());
  // The first menu is closed before the second one opens, so the two do not affect each other.
  rightAligned.OnCancelMode();
  m_file.m_bOpenBeside = TRUE;
  ASSERT_TRUE(m_file.OpenPopupMenu());
  ASSERT_EQ(rightAligned.m_anchors.size(), 1u);
  ASSERT_EQ(m_file.m_anchors.size(), 1u);
  // The right edge counts as its last pixel: 90 - 1 = 89, on row 19 as for a menu below.
  EXPECT_EQ(rightAligned.m_anchors[0].point, toScreen(CPoint(89, 19)));
  // A menu opened beside the item starts at its top: x is 40 - 1 = 39 and y is 0.
  EXPECT_EQ(m_file.m_anchors[0].point, toScreen(CPoint(39, 0)));
}

TEST_F(MenuBarItemTest, AnOpenMenuIsNotOpenedTwice) {
  ASSERT_TRUE(m_file.OpenPopupMenu());
  CDovoPopupMenu* open = m_file.m_pPopupMenu;
  // Unlike OnClick, OpenPopupMenu does not toggle: it returns FALSE and leaves the open popup as
  // it is.
  EXPECT_FALSE(m_file.OpenPopupMenu());
  EXPECT_EQ(m_file.m_pPopupMenu, open);
  EXPECT_EQ(m_file.m_anchors.size(), 1u);
}

// An open popup menu on screen at (100, 100), its items bar filling it.
class SubMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_menu.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                CRect(100, 100, 180, 160), nullptr, 0));
    // The menu lays itself out as it is made; put it back where the test wants it.
    m_menu.SetWindowPos(nullptr, 100, 100, 80, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    bar().MoveWindow(CRect(0, 0, 80, 60));
    m_item.m_nID = kSubMenu;
    m_item.m_strText = L"&Recent";
    // Within the bar the item covers rows 20 to 40. As the menu starts at y = 100, that is 120 to
    // 140 on screen.
    m_item.m_rect = CRect(0, 20, 80, 40);
    AddItem(m_item, 301, L"a.txt");
    m_item.OnChangeParentWnd(&bar());
  }
  void TearDown() override {
    m_item.OnCancelMode();
    m_menu.DestroyWindow();
  }
  CDovoPopupMenuBar& bar() { return *m_menu.GetMenuBar(); }

  MenuSession m_session;
  CDovoPopupMenu m_menu;
  AnchoredMenuButton m_item;
};

TEST_F(SubMenuTest, ASubMenuOpensBesideItsMenuTwoPixelsAboveTheItem) {
  // The menu covers x from 100 to 180, and the submenu starts one pixel outside it: at 181 to the
  // right, or at 99 to the left in a mirrored layout. In both cases y is 100 + 20 - 2 = 118.
  const struct {
    const char* name;
    DWORD exStyle;
    CPoint anchor;
    int direction;
  } cases[] = {
      {"left to right", 0, CPoint(181, 118), CDovoPopupMenu::kDropRight},
      {"right to left", WS_EX_LAYOUTRTL, CPoint(99, 118), CDovoPopupMenu::kDropLeft},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The first argument removes the mirrored style and the second adds the case's style, so
    // neither case depends on the one before.
    bar().ModifyStyleEx(WS_EX_LAYOUTRTL, test.exStyle);
    m_item.m_anchors.clear();
    ASSERT_TRUE(m_item.OpenPopupMenu());
    ASSERT_EQ(m_item.m_anchors.size(), 1u);
    EXPECT_EQ(m_item.m_anchors[0].point, test.anchor);
    EXPECT_EQ(m_item.m_anchors[0].direction, test.direction);
    EXPECT_EQ(m_item.m_pPopupMenu->GetParentPopupMenu(), &m_menu);
    m_item.OnCancelMode();
    EXPECT_TRUE(::IsWindow(m_menu.GetSafeHwnd())) << "closing the sub-menu leaves its menu open";
  }
}

TEST_F(SubMenuTest, AHoveredItemOpensItsSubMenuAfterTheMenuDelay) {
  // The timer checks below read the seam's records, which mean nothing unless it is installed.
  ASSERT_TRUE(m_session.m_seam.installed());
  // With TRUE as second argument the click is only taken up: it returns TRUE, but the bar
  // remembers the item and starts a timer instead of opening the submenu.
  EXPECT_TRUE(m_item.OnClick(&bar(), TRUE));
  EXPECT_EQ(m_item.m_pPopupMenu, nullptr) << "not yet";
  EXPECT_EQ(bar().m_pDelayedOpenButton, &m_item);
  EXPECT_TRUE(m_session.m_seam.timerPending(bar().GetSafeHwnd(), CDovoPopupMenuBar::kDelayedOpenTimerId));
  ASSERT_FALSE(m_session.m_seam.timerCalls().empty());
  EXPECT_EQ(m_session.m_seam.timerCalls().back().elapse, static_cast<UINT>(g_nMenuShowDelay));
  // Drops the pending open, so the bar no longer waits for m_item when the fixture is taken down.
  bar().StopDelayedSubMenu();
}

TEST_F(SubMenuTest, ClosingTheSubMenuByItsWindowClosesTheMenuThatOpenedIt) {
  ASSERT_TRUE(m_item.OpenPopupMenu());
  // Destroying the window directly takes the parent menu down as well, whereas OnCancelMode in the
  // placement test closes the submenu alone.
  m_item.m_pPopupMenu->DestroyWindow();
  EXPECT_EQ(m_item.m_pPopupMenu, nullptr);
  EXPECT_FALSE(::IsWindow(m_menu.GetSafeHwnd()));
}

TEST_F(SubMenuTest, TheSubMenuSendsItsCommandsWhereTheButtonSays) {
  // Has no window; only its address is compared, to show that the popup takes over the button's
  // m_pMessageWnd.
  CWnd target;
  m_item.m_pMessageWnd = &target;
  ASSERT_TRUE(m_item.OpenPopupMenu());
  EXPECT_EQ(m_item.m_pPopupMenu->m_pMessageWnd, &target);
}

}  // namespace
