/*
 * Drives a menu bar through maximized MDI children by hand and checks which buttons it gains,
 * keeps and loses. Opening a child maximizes it, loads the shared document menu into the bar and
 * then turns maximize mode on for that child. The tests read the result back by button type or by
 * index: the system menu at 0, then five menu items, the window buttons last. What a child hears
 * is noted in a list the fixture owns.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"
#include "ui/menus/tests/NotingMdiChild.h"
#include "ui/menus/tests/MenuBarTestSupport.h"

namespace {

// An MDI frame with a menu bar; its children share one document menu, which
// the frame hands the bar as each becomes active, as the frame does.
class MenuBarMaximizeModeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MenuBarMaximizeModeTest");
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
    m_frameMenu = menubartest::BuildMenuBar({{L"&Now", menubartest::kNowCommand, MF_STRING}});
    ::SetMenu(m_frameHandle, m_frameMenu);
    ASSERT_TRUE(m_bar.Create(m_frame));
    m_documentMenu = menubartest::BuildFrameMenu();
  }
  // The bar goes first, while its parent frame still exists. The frame is then checked by handle,
  // since an MFC frame window deletes its C++ object when destroyed.
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    // The bar destroys the menu it shows.
    for (HMENU menu : {m_frameMenu, m_documentMenu}) {
      if (m_bar.GetMenu() != menu) ::DestroyMenu(menu);
    }
    // The hash is global and outlives the fixture, so it is emptied here to keep one test's
    // entries from reaching the next.
    dovoMenuHash.CleanUp();
  }

  // A maximized child of the styles, made active with the document menu.
  HWND OpenMaximizedChild(DWORD style) {
    // Not deleted here, because an MDI child deletes itself with its window. It writes what it
    // hears into m_heard, so that list must outlive the child.
    auto* child = new NotingChild(m_heard);
    EXPECT_TRUE(child->Create(nullptr, L"Mailbox", WS_CHILD | WS_VISIBLE | style, CFrameWnd::rectDefault, m_frame));
    child->MDIMaximize();
    m_bar.CreateFromMenu(m_documentMenu);
    m_bar.SetMaximizeMode(TRUE, child);
    return child->GetSafeHwnd();
  }
  // Picks the buttons by run-time type and keeps their order on the bar, so callers can rely on
  // positions in the result.
  template <typename Button>
  std::vector<Button*> ButtonsOf() const {
    std::vector<Button*> found;
    for (int index = 0; index < m_bar.GetCount(); ++index) {
      if (auto* button = dynamic_cast<Button*>(m_bar.GetButton(index))) found.push_back(button);
    }
    return found;
  }
  std::vector<UINT> WindowCommands() const {
    std::vector<UINT> commands;
    for (const auto* button : ButtonsOf<CDovoToolbarMenuButtonsButton>()) commands.push_back(button->m_uiSystemCommand);
    return commands;
  }

  wintest::InputSeam m_seam;
  std::unique_ptr<CWinApp> m_ownApp;
  CDovoMDIFrameWnd* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  HMENU m_frameMenu = nullptr;
  HMENU m_documentMenu = nullptr;
  std::vector<UINT> m_heard;
  // Declared last and so destroyed first, while the application object and the rest of the fixture
  // still exist.
  CDovoMenuBar m_bar;
};

TEST_F(MenuBarMaximizeModeTest, AMaximizedChildBringsItsSystemMenuAndWindowButtons) {
  const HWND child = OpenMaximizedChild(WS_OVERLAPPEDWINDOW);
  ASSERT_TRUE(m_bar.IsMaximizeMode());
  CDovoToolbarSystemMenuButton* systemMenu = m_bar.GetSystemMenuButton();
  ASSERT_NE(systemMenu, nullptr);
  EXPECT_EQ(systemMenu->m_hSystemMenu, ::GetSystemMenu(child, FALSE));
  EXPECT_EQ(WindowCommands(), (std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}));
  EXPECT_EQ(m_bar.m_nSystemButtonsCount, 3);
  EXPECT_EQ(m_bar.GetMenuItem(0)->m_strText, L"&File");
  // One system menu button, five menu items with the separator counted, and three window buttons.
  EXPECT_EQ(m_bar.GetCount(), 9);
}

// Without WS_MINIMIZEBOX there is no minimize button at all, while a greyed SC_CLOSE leaves the
// close button in place but disabled. The child is opened step by step here so that the greying is
// done before the bar is told of the child.
TEST_F(MenuBarMaximizeModeTest, AChildWithoutAMinimizeBoxAndWithClosingGreyedShowsLess) {
  auto* child = new NotingChild(m_heard);
  ASSERT_TRUE(child->Create(nullptr, L"Mailbox", (WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW) & ~WS_MINIMIZEBOX,
                            CFrameWnd::rectDefault, m_frame));
  child->MDIMaximize();
  ::EnableMenuItem(::GetSystemMenu(child->GetSafeHwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  m_bar.CreateFromMenu(m_documentMenu);
  m_bar.SetMaximizeMode(TRUE, child);
  EXPECT_EQ(WindowCommands(), (std::vector<UINT>{SC_RESTORE, SC_CLOSE}));
  const std::vector<CDovoToolbarMenuButtonsButton*> buttons = ButtonsOf<CDovoToolbarMenuButtonsButton>();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->m_nStyle & TBBS_DISABLED, 0u);
  EXPECT_NE(buttons[1]->m_nStyle & TBBS_DISABLED, 0u);
}

// The next child with the same menu keeps the menu's buttons; only the
// child's own buttons are made again, after its styles.
TEST_F(MenuBarMaximizeModeTest, AnotherChildWithTheSameMenuRebuildsOnlyTheWindowButtons) {
  OpenMaximizedChild(WS_OVERLAPPEDWINDOW);
  std::vector<CDovoToolbarButton*> menuButtons;
  // Skips the system menu at 0 and stops before the window buttons: with 9 buttons, 3 of them
  // window buttons, indexes 1 to 5 are collected.
  for (int index = 1; index < m_bar.GetCount() - m_bar.m_nSystemButtonsCount; ++index) {
    menuButtons.push_back(m_bar.GetButton(index));
  }
  const HWND second = OpenMaximizedChild(WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX);
  ASSERT_TRUE(m_bar.IsMaximizeMode());
  for (size_t item = 0; item < menuButtons.size(); ++item) {
    // Equal pointers, not just equal texts, show that the items were not rebuilt. Item 0 sits at
    // index 1, behind the system menu.
    EXPECT_EQ(m_bar.GetButton(static_cast<int>(item) + 1), menuButtons[item]) << item;
  }
  EXPECT_EQ(WindowCommands(), (std::vector<UINT>{SC_RESTORE, SC_CLOSE}));
  EXPECT_EQ(m_bar.GetSystemMenuButton()->m_hSystemMenu, ::GetSystemMenu(second, FALSE));
  // The 5 items plus the system menu, restore and close make 8.
  EXPECT_EQ(m_bar.GetCount(), static_cast<int>(menuButtons.size()) + 3);
}

TEST_F(MenuBarMaximizeModeTest, LeavingMaximizeModeTakesTheChildsButtonsAway) {
  OpenMaximizedChild(WS_OVERLAPPEDWINDOW);
  m_bar.SetMaximizeMode(FALSE);
  EXPECT_FALSE(m_bar.IsMaximizeMode());
  EXPECT_EQ(m_bar.GetSystemMenuButton(), nullptr);
  EXPECT_TRUE(WindowCommands().empty());
  EXPECT_EQ(menubartest::ButtonTexts(m_bar), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"|", L"&Now"}));
}

TEST_F(MenuBarMaximizeModeTest, AWindowButtonSendsItsCommandToTheActiveChild) {
  OpenMaximizedChild(WS_OVERLAPPEDWINDOW);
  // Opening the child may already have left entries, and only the click is to count.
  m_heard.clear();
  const std::vector<CDovoToolbarMenuButtonsButton*> buttons = ButtonsOf<CDovoToolbarMenuButtonsButton>();
  ASSERT_EQ(buttons.size(), 3u);
  const CPoint restore = buttons[1]->m_rect.CenterPoint();
  m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(restore.x, restore.y));
  m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(restore.x, restore.y));
  // SendMessage returns after the bar has handled the click, so the command must have arrived
  // without any pumping, and exactly once.
  EXPECT_EQ(m_heard, std::vector<UINT>{SC_RESTORE});
}

// Saving takes the child's buttons out for the time it stores the menus'
// sets, and gives them back.
TEST_F(MenuBarMaximizeModeTest, SavingTheStateKeepsTheChildsButtons) {
  OpenMaximizedChild(WS_OVERLAPPEDWINDOW);
  m_bar.SaveState();
  EXPECT_TRUE(m_bar.IsMaximizeMode());
  EXPECT_NE(m_bar.GetSystemMenuButton(), nullptr);
  EXPECT_EQ(WindowCommands(), (std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}));
  EXPECT_EQ(m_bar.GetCount(), 9);
}

// Leaves a picture to look at: the checks cover only that the capture worked and the file was
// written.
TEST_F(MenuBarMaximizeModeTest, AnMdiFrameWithAMaximizedChild) {
  OpenMaximizedChild(WS_OVERLAPPEDWINDOW);
  CRect client;
  m_frame->GetClientRect(client);
  const int barHeight = m_bar.CalcFixedLayout(FALSE, TRUE).cy;
  m_bar.MoveWindow(0, 0, client.Width(), barHeight);
  // The documents take the room below the bar.
  ::MoveWindow(m_frame->m_hWndMDIClient, 0, barHeight, client.Width(), client.Height() - barHeight, TRUE);
  m_bar.AdjustLocations();
  m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
  const wintest::MemoryCanvas canvas = wintest::captureWindow(m_frameHandle);
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/menubar-mdi-maximized.png"));
}

}  // namespace
