#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/DovoPersonalizedMenus.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

const int kCommands = 20;
constexpr UINT kFirstCommand = 1000;
// Not in the menu: personalized menus hide nothing without a basic command.
constexpr UINT kBasic = 999;
const int kVisibleRows = 5;

// A menu whose saved shadow strips the test can measure.
class ShadowedMenu : public CDovoPopupMenu {
 public:
  int SavedRightStripHeight() const { return StripSize(m_bmpShadowRight).cy; }
  int SavedBottomStripWidth() const { return StripSize(m_bmpShadowBottom).cx; }

 private:
  static CSize StripSize(const CBitmap& strip) {
    BITMAP info = {};
    if (strip.GetSafeHandle() == nullptr || ::GetObject(strip.GetSafeHandle(), sizeof(info), &info) == 0) {
      return CSize(0, 0);
    }
    return CSize(info.bmWidth, info.bmHeight);
  }
};

// Twenty commands of one text; every second one was used, the others never,
// so the menu opens with ten of them and the show-all item.
class PopupMenuShowAllTest : public testing::Test {
 protected:
  void SetUp() override {
    DovoResetPersonalizedMenus();
    CDovoToolBar::AddBasicCommand(kBasic);
    for (UINT command = kFirstCommand; command < kFirstCommand + kCommands; command += 2) {
      for (int use = 0; use < 10; ++use) CDovoToolBar::AddCommandUsage(command);
    }
  }
  void TearDown() override {
    if (::IsWindow(m_window)) m_menu->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
    DovoResetPersonalizedMenus();
    DovoResetPopupMenuBarGlobals();
  }

  // Opens the menu from the button at (60, 60) on the screen, over the
  // frame unless given another window, with at most `rows` rows shown (0: all).
  ShadowedMenu& Open(int rows = 0, BOOL useScrollBar = FALSE, CWnd* parent = nullptr) {
    HMENU menu = ::CreatePopupMenu();
    for (UINT command = kFirstCommand; command < kFirstCommand + kCommands; ++command) {
      ::AppendMenuW(menu, MF_STRING, command, L"Command");
    }
    m_menu = new ShadowedMenu;
    m_menu->m_bAutoDelete = TRUE;
    m_menu->m_pParentBtn = &m_button;
    m_button.m_pPopupMenu = m_menu;
    m_menu->m_bUseScrollBar = useScrollBar;
    if (rows > 0) {
      m_menu->m_nMaxHeight = rows * m_menu->GetMenuBar()->GetRowHeight() + 2 * m_menu->GetBorderSize() + 2;
    }
    EXPECT_TRUE(m_menu->Create(parent != nullptr ? parent : &m_frame.frame(), 60, 60, menu));
    m_window = m_menu->GetSafeHwnd();
    wintest::pumpPendingMessages();
    return *m_menu;
  }
  CDovoPopupMenuBar& bar() { return *m_menu->GetMenuBar(); }

  popuptest::FrameFixture m_frame;
  PopupMenuSettings m_settings;
  CDovoToolbarMenuButton m_button;
  ShadowedMenu* m_menu = nullptr;
  HWND m_window = nullptr;
  SilentMenuSounds m_silentSounds;
};

// Cut to five rows before and after, the window keeps its size: nothing
// but the expansion itself lays out the items it brought.
TEST_F(PopupMenuShowAllTest, AScrollingMenuLaysOutEveryItemItShowsAfterExpanding) {
  for (const BOOL useScrollBar : {FALSE, TRUE}) {
    SCOPED_TRACE(useScrollBar ? "scroll bar" : "scroll buttons");
    TearDown();
    SetUp();
    ShadowedMenu& menu = Open(kVisibleRows, useScrollBar);
    ASSERT_FALSE(bar().m_bAllCommandsShown);
    ASSERT_TRUE(menu.m_bScrollable);
    const CRect before = WindowRectOf(menu);

    menu.ShowAllCommands();
    ASSERT_EQ(bar().GetItemCount(), kCommands);
    EXPECT_EQ(WindowRectOf(menu), before);
    const int rowHeight = bar().GetRowHeight();
    const CRect& first = bar().GetButton(0)->m_rect;
    const CRect& last = bar().GetButton(kCommands - 1)->m_rect;
    EXPECT_EQ(last.bottom - first.top, kCommands * rowHeight);
    if (!useScrollBar) continue;
    SCROLLINFO range = {};
    range.cbSize = sizeof(range);
    range.fMask = SIF_RANGE;
    ASSERT_TRUE(menu.m_wndScrollBar.GetScrollInfo(&range, SIF_RANGE));
    EXPECT_EQ(range.nMax, (kCommands * rowHeight - menu.m_nMenuBarHeight) / rowHeight + 1);
  }
}

TEST_F(PopupMenuShowAllTest, TheExpandedMenuKeepsTheScreenUnderItsOwnShadow) {
  ShadowedMenu& menu = Open();
  ASSERT_GT(menu.m_nShadowDepth, 0);
  ASSERT_GT(menu.SavedRightStripHeight(), 0) << "the short menu's shadow was drawn";
  const int shortHeight = menu.SavedRightStripHeight();

  menu.ShowAllCommands();
  wintest::pumpPendingMessages();
  CRect client;
  menu.GetClientRect(client);
  EXPECT_GT(client.Height(), shortHeight);
  EXPECT_EQ(menu.SavedRightStripHeight(), client.Height());
  EXPECT_EQ(menu.SavedBottomStripWidth(), client.Width());
}

// The window under the menu is brought up to date before the menu shows
// again, so that the shadow darkens what that window shows now, not what
// it showed before.
TEST_F(PopupMenuShowAllTest, TheWindowUnderTheMenuRepaintsBeforeTheExpandedMenuShows) {
  int paints = 0;
  int paintsUnderTheShownMenu = 0;
  HWND menuWindow = nullptr;
  wintest::TestWindow below(SIZE{500, 400}, [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return ::DefWindowProcW(window, message, wParam, lParam);
    ++paints;
    if (::IsWindowVisible(menuWindow)) ++paintsUnderTheShownMenu;
    PAINTSTRUCT paint;
    ::BeginPaint(window, &paint);
    ::EndPaint(window, &paint);
    return LRESULT{0};
  });
  ShadowedMenu& menu = Open(0, FALSE, CWnd::FromHandle(below.handle()));
  menuWindow = menu.GetSafeHwnd();
  paints = 0;
  paintsUnderTheShownMenu = 0;
  // What lies under the menu changed while it was open.
  ::InvalidateRect(below.handle(), nullptr, FALSE);
  menu.ShowAllCommands();
  EXPECT_GT(paints, 0);
  EXPECT_EQ(paintsUnderTheShownMenu, 0);
}

}  // namespace
