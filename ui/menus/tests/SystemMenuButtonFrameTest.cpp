/*
 * Runs a real MDI frame with one maximized child to check that the system-menu button on a bar
 * acts on that child, whether it is double-clicked, its menu is used or its menu is cancelled. A
 * test calls PlaceBar with the parent it wants to try, then drives the bar by messages or the
 * button directly. The commands that reach the child collect in m_heard, and the checks compare
 * that list and the child's window with what should have happened. The bar's window has to go
 * before its parent's.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/mfc/CMiniDockFrameWnd.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"
#include "ui/menus/tests/NotingMdiChild.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

// A frame with one maximized child without a minimize box, and a bar whose
// first button is the child's system menu.
class SystemMenuButtonFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"SystemMenuButtonFrameTest");
    // MFC frame windows delete themselves with their window, so this object is not deleted here;
    // TearDown works from the saved handle instead.
    m_frame = new CMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
    auto* child = new NotingChild(m_heard);
    ASSERT_TRUE(child->Create(nullptr, L"Notes", (WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW) & ~WS_MINIMIZEBOX,
                              CFrameWnd::rectDefault, m_frame));
    m_child = child->GetSafeHwnd();
    child->MDIMaximize();
    ASSERT_TRUE(::IsZoomed(m_child));
    // Drops what creating and maximizing the child may have noted, so a test sees just the
    // commands it caused.
    m_heard.clear();
  }
  void TearDown() override {
    // The flag is static and shared by all toolbars, so a value left behind by a failed test would
    // reach the next one.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  // The bar in `parent`, holding the child's system-menu button; returns that button.
  CDovoToolbarSystemMenuButton& PlaceBar(CWnd* parent) {
    // The qualified CWnd::Create below goes past the toolbar's own Create, so the alignment style
    // is set by hand first.
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    EXPECT_TRUE(m_bar.CWnd::Create(nullptr, L"Menu Bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 24), parent, 0xE806));
    auto* button = new CDovoToolbarSystemMenuButton(::GetSystemMenu(m_child, FALSE), nullptr);
    m_bar.InsertButton(button);
    // No layout runs here, so the button gets its place by hand. DoubleClickIcon aims at the
    // centre of this rectangle, which is y = (1 + 23) / 2 = 12.
    button->m_rect = CRect(1, 1, 1 + ::GetSystemMetrics(SM_CXMENUSIZE), 23);
    return *button;
  }
  void DoubleClickIcon() {
    const CPoint at = m_bar.GetButton(0)->m_rect.CenterPoint();
    m_bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  }
  void SetCloseState(UINT state) { ::EnableMenuItem(::GetSystemMenu(m_child, FALSE), SC_CLOSE, MF_BYCOMMAND | state); }

  PopupMenuSettings m_settings;
  // Declared before m_bar, so the application object outlives the toolbar when the members are
  // destroyed in reverse order.
  std::unique_ptr<CWinApp> m_ownApp;
  CMDIFrameWnd* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  HWND m_child = nullptr;
  std::vector<UINT> m_heard;
  CDovoToolBar m_bar;
};

// No messages are pumped between the click and the checks, so the child must be gone by the time
// SendMessage returns.
TEST_F(SystemMenuButtonFrameTest, ADoubleClickOnTheIconClosesTheChild) {
  PlaceBar(m_frame);
  DoubleClickIcon();
  EXPECT_EQ(m_heard, std::vector<UINT>{SC_CLOSE});
  EXPECT_FALSE(::IsWindow(m_child));
}

TEST_F(SystemMenuButtonFrameTest, ADoubleClickDoesNotCloseAChildThatDisablesClosing) {
  PlaceBar(m_frame);
  for (const UINT state : {static_cast<UINT>(MF_GRAYED), static_cast<UINT>(MF_DISABLED)}) {
    SetCloseState(state);
    DoubleClickIcon();
    EXPECT_TRUE(m_heard.empty()) << state;
    EXPECT_TRUE(::IsWindow(m_child)) << state;
  }
}

TEST_F(SystemMenuButtonFrameTest, AFloatingBarClosesTheChildOfTheFrameItFloatsFor) {
  // The bar's parent is now the floating frame, so the button has to go on from there to the MDI
  // frame it was created for.
  auto* floating = new CMiniDockFrameWnd;
  ASSERT_TRUE(floating->Create(m_frame, CBRS_ALIGN_TOP));
  PlaceBar(floating);
  DoubleClickIcon();
  EXPECT_EQ(m_heard, std::vector<UINT>{SC_CLOSE});
  EXPECT_FALSE(::IsWindow(m_child));
}

TEST_F(SystemMenuButtonFrameTest, ABarOutsideAnMdiFrameClosesNothing) {
  // Even while the frame is the program's main window.
  CWinApp* app = AfxGetApp();
  CWnd* mainWindow = app->m_pMainWnd;
  app->m_pMainWnd = m_frame;
  wintest::TestWindow host(SIZE{320, 60});
  PlaceBar(CWnd::FromHandle(host.handle()));
  DoubleClickIcon();
  // Put back before the checks, as the application object may serve later tests too.
  app->m_pMainWnd = mainWindow;
  EXPECT_TRUE(m_heard.empty());
  EXPECT_TRUE(::IsWindow(m_child));
  // The host window is local and goes before TearDown runs, so the bar leaves it first.
  m_bar.DestroyWindow();
}

TEST_F(SystemMenuButtonFrameTest, TheCommandChosenInItsMenuGoesToTheChild) {
  CDovoToolbarSystemMenuButton& button = PlaceBar(m_frame);
  ASSERT_TRUE(button.OnClick(&m_bar, FALSE));
  CDovoPopupMenu* popup = button.m_pPopupMenu;
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_pMessageWnd, CWnd::FromHandle(m_child));
  CDovoToolbarMenuButton* restore = nullptr;
  for (int index = 0; index < popup->GetMenuItemCount(); ++index) {
    if (popup->GetMenuItem(index)->m_nID == SC_RESTORE) restore = popup->GetMenuItem(index);
  }
  ASSERT_NE(restore, nullptr);
  EXPECT_TRUE(popup->GetMenuBar()->OnSendCommand(restore));
  // The command may arrive through the message queue, so messages are pumped until the child has
  // noted it.
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return !m_heard.empty(); }));
  EXPECT_EQ(m_heard, std::vector<UINT>{SC_RESTORE});
  EXPECT_FALSE(::IsZoomed(m_child));
}

TEST_F(SystemMenuButtonFrameTest, CancellingClosesItsMenuUnlessTheMenuIsDeliveringACommand) {
  CDovoToolbarSystemMenuButton& button = PlaceBar(m_frame);
  for (const BOOL delivering : {TRUE, FALSE}) {
    SCOPED_TRACE(delivering ? "delivering" : "idle");
    ASSERT_TRUE(button.OnClick(&m_bar, FALSE));
    CDovoPopupMenu* popup = button.m_pPopupMenu;
    ASSERT_NE(popup, nullptr);
    const HWND menuWindow = popup->GetSafeHwnd();
    popup->GetMenuBar()->m_bInCommand = delivering;
    button.m_bClosePending = TRUE;
    button.OnCancelMode();
    // The button lets go of its menu in both passes; what differs is whether the menu's window
    // survives.
    EXPECT_EQ(button.m_pPopupMenu, nullptr);
    EXPECT_FALSE(button.m_bClosePending);
    EXPECT_EQ(::IsWindow(menuWindow) != FALSE, delivering == TRUE);
    // A menu left open while delivering no longer belongs to the button, so the test clears the
    // flag and closes it itself.
    if (::IsWindow(menuWindow)) {
      popup->GetMenuBar()->m_bInCommand = FALSE;
      popup->CloseMenu();
    }
    wintest::pumpPendingMessages();
  }
}

TEST_F(SystemMenuButtonFrameTest, ADoubleClickClosesTheOpenMenuFirstUnlessCustomizing) {
  CDovoToolbarSystemMenuButton& button = PlaceBar(m_frame);
  // With Close greyed the double-click cannot destroy the child, whose system menu the button
  // still uses.
  SetCloseState(MF_GRAYED);
  for (const BOOL customizing : {TRUE, FALSE}) {
    SCOPED_TRACE(customizing ? "customizing" : "not customizing");
    ASSERT_TRUE(button.OnClick(&m_bar, FALSE));
    const HWND menuWindow = button.m_pPopupMenu->GetSafeHwnd();
    CDovoToolBar::m_bCustomizeMode = customizing;
    button.OnDblClk(&m_bar);
    CDovoToolBar::m_bCustomizeMode = FALSE;
    EXPECT_EQ(::IsWindow(menuWindow) != FALSE, customizing == TRUE);
    // In the customizing pass the menu is still open and has to go before the next pass opens
    // another.
    if (button.m_pPopupMenu != nullptr) button.OnCancelMode();
    wintest::pumpPendingMessages();
  }
}

}  // namespace
