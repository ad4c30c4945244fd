#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/MessageSequence.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/DovoUILibraryEvents.h"
#include "ui/frames/tests/FrameRoutingTestSupport.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using routingtest::FrameHolder;
using wintest::child;
using wintest::sent;
using wintest::wparam;

// The answer to WM_MENUCHAR for a character a library bar took.
constexpr LRESULT kCharacterTaken = MAKELRESULT(2, 0xFFFF);

void CloseOpenMenu() {
  if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu()) menu->SendMessage(WM_CLOSE);
}

// A frame whose menu bar shows "&File" and "&Now".
class FrameWndMenuBarTest : public testing::Test {
 protected:
  void SetUp() override {
    HMENU file = ::CreatePopupMenu();
    ::AppendMenuW(file, MF_STRING, 32863, L"&Open");
    m_menu = ::CreateMenu();
    ::AppendMenuW(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    ::AppendMenuW(m_menu, MF_STRING, 32870, L"&Now");
    ::SetMenu(m_holder.handle(), m_menu);
    ASSERT_TRUE(m_bar.Create(&m_holder.frame()));
    m_bar.SetWindowPos(nullptr, 0, 0, 300, 24, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_holder.frame().SetFocus();
  }
  void TearDown() override {
    CloseOpenMenu();
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    wintest::pumpPendingMessages();
    if (m_bar.GetMenu() != m_menu) ::DestroyMenu(m_menu);
  }

  FrameHolder m_holder;
  HMENU m_menu = nullptr;
  CDovoMenuBar m_bar;
};

// A character a title of the menu bar takes opens that title's menu, and
// the system's menu loop is told it is done with; any other is the system's.
TEST_F(FrameWndMenuBarTest, TheMenuCharacterGoesToTheMenuBarFirst) {
  const struct {
    UINT character;
    BOOL taken;
  } cases[] = {{'f', TRUE}, {'F', TRUE}, {'q', FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.character);
    const LRESULT answer =
        m_holder.frame().SendMessage(WM_MENUCHAR, MAKEWPARAM(c.character, MF_POPUP), reinterpret_cast<LPARAM>(m_menu));
    EXPECT_EQ(answer == kCharacterTaken, c.taken);
    EXPECT_EQ(m_bar.GetDroppedDownMenu() != nullptr, c.taken);
    CloseOpenMenu();
  }
}

// The frame losing the activation puts out the title of an open menu.
TEST_F(FrameWndMenuBarTest, DeactivationPutsOutTheTitleOfTheOpenMenu) {
  ASSERT_EQ(m_holder.frame().SendMessage(WM_MENUCHAR, MAKEWPARAM('f', MF_POPUP), reinterpret_cast<LPARAM>(m_menu)),
            kCharacterTaken);
  ASSERT_EQ(m_bar.m_iHighlighted, 0);
  m_holder.frame().SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
}

// Activated by a click, the frame paints at once, before the click acts.
TEST(FrameWndActivationTest, AClickActivationPaintsTheFrameAtOnce) {
  FrameHolder holder;
  const struct {
    const char* what;
    WORD state;
    BOOL painted;
  } cases[] = {{"by a click", WA_CLICKACTIVE, TRUE}, {"otherwise", WA_ACTIVE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    holder.frame().UpdateWindow();
    holder.frame().Invalidate();
    holder.frame().SendMessage(WM_ACTIVATE, MAKEWPARAM(c.state, 0), 0);
    EXPECT_EQ(::GetUpdateRect(holder.handle(), nullptr, FALSE) == FALSE, c.painted);
  }
}

// A frame with a toolbar floating in a mini frame of its own.
class FrameWndFloatingTest : public testing::Test {
 protected:
  void SetUp() override {
    m_miniFrame = new CDovoMiniFrameWnd;
    ASSERT_TRUE(m_miniFrame->Create(L"Floating", WS_POPUP, CRect(620, 120, 760, 170), &m_holder.frame()));
    ASSERT_TRUE(m_toolBar.Create(m_miniFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE810));
    m_miniFrame->ShowWindow(SW_SHOWNOACTIVATE);
    manager().AddMiniFrame(m_miniFrame);
  }
  void TearDown() override {
    manager().RemoveMiniFrame(m_miniFrame);
    m_toolBar.DestroyWindow();
    // It deletes itself with its window.
    m_miniFrame->DestroyWindow();
  }
  CDovoDockManager& manager() { return *m_holder.frame().GetDockManager(); }

  FrameHolder m_holder;
  CDovoMiniFrameWnd* m_miniFrame = nullptr;
  CDovoToolBar m_toolBar;
};

// Floating toolbars show only while the application is the active one.
TEST_F(FrameWndFloatingTest, FloatingToolbarsFollowTheApplicationsActivation) {
  m_holder.frame().SendMessage(WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_FALSE(m_miniFrame->IsWindowVisible());
  m_holder.frame().SendMessage(WM_ACTIVATEAPP, TRUE, 0);
  EXPECT_TRUE(m_miniFrame->IsWindowVisible());
}

// The idle update reaches the floating frames, which are no children of
// the frame.
TEST_F(FrameWndFloatingTest, TheIdleUpdateReachesTheFloatingFrames) {
  wintest::MessageRecorder recorder;
  recorder.watch(m_miniFrame->GetSafeHwnd(), wintest::WindowRole::child);
  EXPECT_EQ(m_holder.frame().SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0), 0);
  static const wintest::ExpectedMessage expected[] = {{WM_IDLEUPDATECMDUI, sent | child | wparam, TRUE}};
  EXPECT_TRUE(wintest::matchesMessageSequence(expected, recorder.messages()));
}

int g_resumes = 0;

// Back from suspension the library reads the system's state again; other
// power events change nothing.
TEST(FrameWndPowerTest, OnlyAResumeMakesTheLibraryReadTheSystemAgain) {
  DovoAddUILibraryListener(DovoUILibraryEvent::kResumeStyles, [] { ++g_resumes; });
  FrameHolder holder;
  const struct {
    WPARAM event;
    int resumes;
  } cases[] = {{PBT_APMPOWERSTATUSCHANGE, 0}, {PBT_APMRESUMESUSPEND, 1}, {PBT_APMSUSPEND, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    g_resumes = 0;
    holder.frame().SendMessage(WM_POWERBROADCAST, c.event, 0);
    EXPECT_EQ(g_resumes, c.resumes);
  }
}

// Notes what a command's update handler made of a menu item.
class NotingCmdUI : public CCmdUI {
 public:
  explicit NotingCmdUI(UINT id) { m_nID = id; }
  void SetCheck(int check) override { m_check = check; }
  int m_check = -1;
};

// The View menu's toolbar item is checked while the toolbar shows, and
// shows or hides it; an item whose bar the frame lacks is left to others.
TEST(FrameWndBarCommandTest, TheBarCommandsFollowAndSwitchTheBarsVisibility) {
  FrameHolder holder;
  CDovoToolBar toolBar;
  ASSERT_TRUE(toolBar.Create(&holder.frame()));
  holder.frame().AddControlBar(&toolBar);
  // The check the update gives the item, -2 when it leaves the item to others.
  const auto checkOf = [&](UINT id) {
    NotingCmdUI item(id);
    const BOOL handled = holder.frame().OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &item, nullptr);
    return handled ? item.m_check : -2;
  };

  EXPECT_EQ(checkOf(ID_VIEW_TOOLBAR), 1);
  EXPECT_TRUE(holder.frame().OnCmdMsg(ID_VIEW_TOOLBAR, CN_COMMAND, nullptr, nullptr));
  EXPECT_FALSE(toolBar.IsVisible());
  EXPECT_EQ(checkOf(ID_VIEW_TOOLBAR), 0);
  EXPECT_TRUE(holder.frame().OnCmdMsg(ID_VIEW_TOOLBAR, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(toolBar.IsVisible());
  EXPECT_EQ(checkOf(ID_VIEW_TOOLBAR), 1);

  for (const UINT missing : {ID_VIEW_STATUS_BAR, ID_VIEW_REBAR}) {
    SCOPED_TRACE(missing);
    EXPECT_EQ(checkOf(missing), -2) << "the update goes on";
    EXPECT_FALSE(holder.frame().OnCmdMsg(missing, CN_COMMAND, nullptr, nullptr));
  }
  holder.frame().RemoveControlBarFromDockManager(&toolBar, FALSE);
  toolBar.DestroyWindow();
}

}  // namespace
