#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoUserTool.h"

// A user tool that notes its runs instead of starting a program.
class ShortcutNotingTool : public CDovoUserTool {
  DECLARE_SERIAL(ShortcutNotingTool)

 public:
  BOOL Invoke() override {
    s_invoked.push_back(m_commandId);
    return TRUE;
  }
  static inline std::vector<UINT> s_invoked;
};

IMPLEMENT_SERIAL(ShortcutNotingTool, CDovoUserTool, 1)

namespace {

constexpr UINT kOpenCommand = 0x8123;
constexpr UINT kFirstTool = 0x9000;

// A library frame that notes the commands that reach its handlers. It
// deletes itself with its window.
template <class Frame>
class RoutedCommandFrame : public Frame {
 public:
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr) m_routed.push_back(nID);
    return Frame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  std::vector<UINT> m_routed;
};

// The single-document frame and the MDI frame take commands alike.
template <class Frame>
class FrameWndCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    ShortcutNotingTool::s_invoked.clear();
    m_frame = new RoutedCommandFrame<Frame>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 400)));
    m_window = m_frame->GetSafeHwnd();
    CDovoUserTool* tool = m_tools.CreateNewTool();
    ASSERT_NE(tool, nullptr);
    m_toolCommand = tool->m_commandId;
  }
  void TearDown() override {
    if (::IsWindow(m_menuWindow)) ::DestroyWindow(m_menuWindow);
    CDovoToolBar::m_bCustomizeMode = FALSE;
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }
  void OpenMenu() {
    HMENU items = ::CreatePopupMenu();
    ::AppendMenuW(items, MF_STRING, 100, L"Inbox");
    auto* menu = new CDovoPopupMenu;
    menu->m_bAutoDelete = TRUE;
    CPoint at(300, 60);
    m_frame->ClientToScreen(&at);
    ASSERT_TRUE(menu->Create(m_frame, at.x, at.y, items));
    m_menuWindow = menu->GetSafeHwnd();
  }
  void Command(UINT command, WORD code) { m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(command, code), 0); }

  CDovoUserToolsManager m_tools{0x8FFF, kFirstTool, kFirstTool + 3, RUNTIME_CLASS(ShortcutNotingTool)};
  RoutedCommandFrame<Frame>* m_frame = nullptr;
  HWND m_window = nullptr;
  HWND m_menuWindow = nullptr;
  UINT m_toolCommand = 0;
};

using Frames = testing::Types<CDovoFrameWnd, CDovoMDIFrameWnd>;
TYPED_TEST_SUITE(FrameWndCommandTest, Frames);

// A shortcut of a user tool runs the tool; from a menu, or a shortcut of
// another command, the command takes the frame's way.
TYPED_TEST(FrameWndCommandTest, AShortcutOfAUserToolRunsTheTool) {
  const struct {
    const char* what;
    UINT command;
    WORD code;
    std::vector<UINT> routed;
    std::vector<UINT> tools;
  } cases[] = {{"tool's shortcut", 0, 1, {}, {kFirstTool}},
               {"tool's menu item", 0, 0, {kFirstTool}, {}},
               {"other shortcut", kOpenCommand, 1, {kOpenCommand}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    this->m_frame->m_routed.clear();
    ShortcutNotingTool::s_invoked.clear();
    this->Command(c.command != 0 ? c.command : this->m_toolCommand, c.code);
    EXPECT_EQ(this->m_frame->m_routed, c.routed);
    EXPECT_EQ(ShortcutNotingTool::s_invoked, c.tools);
  }
}

// While a menu is open a shortcut only closes it.
TYPED_TEST(FrameWndCommandTest, AShortcutWhileAMenuIsOpenOnlyClosesTheMenu) {
  this->OpenMenu();
  this->Command(kOpenCommand, 1);
  EXPECT_TRUE(this->m_frame->m_routed.empty());
  EXPECT_FALSE(::IsWindow(this->m_menuWindow) && ::IsWindowVisible(this->m_menuWindow));
}

// While toolbars are customized no command of the frame runs.
TYPED_TEST(FrameWndCommandTest, NoCommandRunsWhileToolbarsAreCustomized) {
  CDovoToolBar::m_bCustomizeMode = TRUE;
  this->Command(kOpenCommand, 0);
  EXPECT_TRUE(this->m_frame->m_routed.empty());
  CDovoToolBar::m_bCustomizeMode = FALSE;
  this->Command(kOpenCommand, 0);
  EXPECT_EQ(this->m_frame->m_routed, std::vector<UINT>{kOpenCommand});
}

// Counts the look changes its window hears.
template <class Window>
class LookNoting : public Window {
 public:
  int m_lookChanges = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_CHANGEVISUALMANAGER) ++m_lookChanges;
    return Window::WindowProc(message, wParam, lParam);
  }
};

// A new look reaches the floating frames and the bars, which the frame's
// own repaint would leave in the old colours.
TYPED_TEST(FrameWndCommandTest, ANewLookReachesTheFloatingFramesAndTheBars) {
  auto* miniFrame = new LookNoting<CDovoMiniFrameWnd>;
  ASSERT_TRUE(miniFrame->Create(L"Floating", WS_POPUP, CRect(620, 120, 760, 170), this->m_frame));
  this->m_frame->GetDockManager()->AddMiniFrame(miniFrame);
  LookNoting<CDovoToolBar> bar;
  ASSERT_TRUE(bar.Create(this->m_frame));
  this->m_frame->AddControlBar(&bar);

  this->m_frame->SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  EXPECT_EQ(miniFrame->m_lookChanges, 1);
  EXPECT_EQ(bar.m_lookChanges, 1);

  this->m_frame->RemoveControlBarFromDockManager(&bar, FALSE);
  bar.DestroyWindow();
  this->m_frame->GetDockManager()->RemoveMiniFrame(miniFrame);
  // It deletes itself with its window.
  miniFrame->DestroyWindow();
}

}  // namespace
