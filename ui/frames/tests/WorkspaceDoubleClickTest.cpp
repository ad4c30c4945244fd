/*
 * Checks where a workspace sends the command mapped to a double click in a view. The fixture's
 * mouse manager maps one view id to an ordinary command and another to the command of a newly
 * created user tool, while a third stays unmapped. RunViewDoubleClickCommand should then reach the
 * frame's OnCommand, the tool's Invoke or neither, and both of those record what arrives. The last
 * test does without the fixture, so that no mouse manager exists.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoMouseManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoUserTool.h"

// A user tool that notes its runs instead of starting a program.
class NotingUserTool : public CDovoUserTool {
  DECLARE_SERIAL(NotingUserTool)

 public:
  BOOL Invoke() override {
    s_invoked.push_back(m_commandId);
    return TRUE;
  }
  // Static because the tools manager creates the tool objects from their runtime class; the list
  // outlives each test, so SetUp empties it.
  static inline std::vector<UINT> s_invoked;
};

IMPLEMENT_SERIAL(NotingUserTool, CDovoUserTool, 1)

namespace {

constexpr int kMailView = 7;
constexpr int kFolderView = 8;
constexpr int kPlainView = 9;
constexpr UINT kOpenCommand = 0x8123;
constexpr UINT kFirstTool = 0x9000;

// A frame that notes the commands it is sent. Deletes itself with its window.
class CommandNotingFrame : public CFrameWnd {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    m_commands.push_back(LOWORD(wParam));
    return CFrameWnd::OnCommand(wParam, lParam);
  }
  std::vector<UINT> m_commands;
};

class WorkspaceDoubleClickTest : public testing::Test {
 protected:
  void SetUp() override {
    NotingUserTool::s_invoked.clear();
    m_frame = new CommandNotingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
    ASSERT_TRUE(m_view.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), m_frame, 0x100));
    m_mouse.SetCommandForDblClick(kMailView, kOpenCommand);
    CDovoUserTool* tool = m_tools.CreateNewTool();
    ASSERT_NE(tool, nullptr);
    // The id is taken from the tool itself; a fresh manager gives its first tool 0x9000, which the
    // tool test expects back.
    m_mouse.SetCommandForDblClick(kFolderView, tool->m_commandId);
  }
  void TearDown() override {
    m_view.DestroyWindow();
    m_frame->DestroyWindow();
    // MFC normally frees temporary window wrappers during idle processing, which these tests never
    // reach.
    AfxDeleteTempMaps();
  }

  CDovoWorkspace m_workspace;
  CDovoMouseManager m_mouse;
  // Tools may use the four ids 0x9000 to 0x9003, and 0x8FFF lies just outside that range.
  CDovoUserToolsManager m_tools{0x8FFF, kFirstTool, kFirstTool + 3, RUNTIME_CLASS(NotingUserTool)};
  CommandNotingFrame* m_frame = nullptr;
  CWnd m_view;
};

TEST_F(WorkspaceDoubleClickTest, TheViewsCommandGoesToItsFrame) {
  EXPECT_TRUE(m_workspace.RunViewDoubleClickCommand(&m_view, kMailView));
  EXPECT_EQ(m_frame->m_commands, std::vector<UINT>{kOpenCommand});
  EXPECT_TRUE(NotingUserTool::s_invoked.empty());
}

TEST_F(WorkspaceDoubleClickTest, AUserToolsCommandRunsTheTool) {
  EXPECT_TRUE(m_workspace.RunViewDoubleClickCommand(&m_view, kFolderView));
  EXPECT_EQ(NotingUserTool::s_invoked, std::vector<UINT>{kFirstTool});
  EXPECT_TRUE(m_frame->m_commands.empty());
}

TEST_F(WorkspaceDoubleClickTest, AViewWithoutACommandRunsNothing) {
  EXPECT_FALSE(m_workspace.RunViewDoubleClickCommand(&m_view, kPlainView));
  EXPECT_TRUE(m_frame->m_commands.empty());
  EXPECT_TRUE(NotingUserTool::s_invoked.empty());
}

TEST(WorkspaceDoubleClickWithoutManagerTest, NothingRunsWithoutAMouseManager) {
  // A manager left over from another test would defeat the purpose of this one, so its absence is
  // checked first.
  ASSERT_EQ(CDovoMouseManager::s_instance, nullptr);
  CDovoWorkspace workspace;
  EXPECT_FALSE(workspace.RunViewDoubleClickCommand(nullptr, kMailView));
}

}  // namespace
