/*
 * Checks that an MDI frame and its children keep the menu bar up to date on their own. The fixture
 * gives the frame a default menu and each child the same document menu, then only creates,
 * activates, maximizes, restores or destroys children. The bar is read afterwards: its menu must
 * follow the active child, and its system menu and window buttons must follow that child's
 * maximized state and styles.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"
#include "ui/menus/tests/MenuBarTestSupport.h"

namespace {

// An MDI frame with a menu bar whose children bring the document menu: the
// frame and the children tell the bar themselves, no test calls it.
class MenuBarMdiFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MenuBarMdiFrameTest");
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
    m_frameMenu = menubartest::BuildMenuBar({{L"&Now", menubartest::kNowCommand, MF_STRING}});
    ::SetMenu(m_frameHandle, m_frameMenu);
    // Create was given no menu resource, so the default is filled in by hand. It is the menu the
    // bar must show again once the last child is gone.
    m_frame->m_hMenuDefault = m_frameMenu;
    ASSERT_TRUE(m_bar.Create(m_frame));
    m_documentMenu = menubartest::BuildFrameMenu();
  }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    // An MFC frame puts its default menu back on the window while being destroyed, and Windows
    // destroys a window's menu along with it. Clearing the member keeps this menu out of that.
    m_frame->m_hMenuDefault = nullptr;
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    for (HMENU menu : {m_frameMenu, m_documentMenu}) {
      if (m_bar.GetMenu() != menu && ::IsMenu(menu)) ::DestroyMenu(menu);
    }
    dovoMenuHash.CleanUp();
  }

  CDovoMDIChildWnd* OpenChild(DWORD style) {
    auto* child = new CDovoMDIChildWnd;
    // Set before Create, because creating an MDI child can already activate it, and its menu is
    // wanted at that moment.
    child->m_hMenuShared = m_documentMenu;
    EXPECT_TRUE(child->Create(nullptr, L"Mailbox", WS_CHILD | WS_VISIBLE | style, CFrameWnd::rectDefault, m_frame));
    child->MDIActivate();
    return child;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CDovoMDIFrameWnd* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  HMENU m_frameMenu = nullptr;
  HMENU m_documentMenu = nullptr;
  CDovoMenuBar m_bar;
};

TEST_F(MenuBarMdiFrameTest, TheActiveChildsMenuGoesToTheBarAndTheFramesComesBack) {
  EXPECT_EQ(menubartest::ButtonTexts(m_bar), (std::vector<CString>{L"&Now"}));
  CDovoMDIChildWnd* child = OpenChild(WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(m_bar.GetMenu(), m_documentMenu);
  EXPECT_EQ(::GetMenu(m_frameHandle), nullptr) << "the window keeps no menu";
  // This was the only child, so no active child is left to supply a menu.
  child->MDIDestroy();
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_bar.GetMenu(), m_frameMenu);
  EXPECT_EQ(::GetMenu(m_frameHandle), nullptr);
}

TEST_F(MenuBarMdiFrameTest, MaximizingAndRestoringTheActiveChildBringsAndTakesItsButtons) {
  CDovoMDIChildWnd* child = OpenChild(WS_OVERLAPPEDWINDOW);
  ASSERT_FALSE(m_bar.IsMaximizeMode());
  child->MDIMaximize();
  ASSERT_TRUE(m_bar.IsMaximizeMode());
  ASSERT_NE(m_bar.GetSystemMenuButton(), nullptr);
  EXPECT_EQ(m_bar.GetSystemMenuButton()->m_hSystemMenu, ::GetSystemMenu(child->GetSafeHwnd(), FALSE));
  EXPECT_EQ(m_bar.m_nSystemButtonsCount, 3);

  // The next child comes up maximized in its place and brings its own.
  CDovoMDIChildWnd* second = OpenChild(WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX);
  ASSERT_TRUE(m_bar.IsMaximizeMode());
  ASSERT_NE(m_bar.GetSystemMenuButton(), nullptr);
  EXPECT_EQ(m_bar.GetSystemMenuButton()->m_hSystemMenu, ::GetSystemMenu(second->GetSafeHwnd(), FALSE));
  // Without WS_MINIMIZEBOX only restore and close remain, so the count falls from 3 to 2.
  EXPECT_EQ(m_bar.m_nSystemButtonsCount, 2);

  second->MDIRestore();
  EXPECT_FALSE(m_bar.IsMaximizeMode());
  EXPECT_EQ(m_bar.GetSystemMenuButton(), nullptr);
  EXPECT_EQ(m_bar.m_nSystemButtonsCount, 0);
}

}  // namespace
