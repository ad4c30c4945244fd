/*
 * Checks that a workspace hands context menus, and the saving and loading of their state, to the
 * manager that g_pContextMenuManager points at. A recording manager takes that place: it keeps the
 * arguments of each call, and its answer to a menu request is preset by the test. Each test sets
 * the global itself, and the first one relies on it being null until then.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/frames/tests/FrameImplTestSupport.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace {

using frametest::FrameImplTest;

// A manager that notes what it is asked and answers as the test says.
class NotingManager : public CDovoContextMenuManager {
 public:
  struct Shown {
    UINT resourceId;
    int x;
    int y;
    CWnd* owner;
    BOOL ownMessage;
    BOOL rightAlign;
  };
  BOOL ShowMenuFromResource(UINT resourceId, int x, int y, CWnd* owner, BOOL ownMessage, BOOL rightAlign) override {
    shown.push_back({resourceId, x, y, owner, ownMessage, rightAlign});
    return answer;
  }
  BOOL LoadState(LPCTSTR path) override {
    loads.emplace_back(path);
    return TRUE;
  }
  BOOL SaveState(LPCTSTR path) override {
    saves.emplace_back(path);
    return TRUE;
  }
  BOOL answer = TRUE;
  std::vector<Shown> shown;
  std::vector<std::wstring> loads;
  std::vector<std::wstring> saves;
};

class WorkspaceContextMenuTest : public FrameImplTest {
 protected:
  void TearDown() override {
    // The global points at a member of this fixture, so leaving it set would hand the next test a
    // dangling pointer.
    g_pContextMenuManager = nullptr;
    FrameImplTest::TearDown();
  }
  CDovoWorkspace& Workspace() { return *m_application.m_workspace; }
  NotingManager m_manager;
};

TEST_F(WorkspaceContextMenuTest, AContextMenuIsShownThroughTheManagerOnly) {
  EXPECT_FALSE(Workspace().ShowContextMenu(500, CPoint(30, 40), m_frame)) << "no manager";

  g_pContextMenuManager = &m_manager;
  for (const BOOL answer : {TRUE, FALSE}) {
    m_manager.answer = answer;
    // Trying both answers catches a workspace that ignores the manager's result and returns a
    // constant.
    EXPECT_EQ(Workspace().ShowContextMenu(500, CPoint(30, 40), m_frame), answer);
  }
  ASSERT_EQ(m_manager.shown.size(), 2u);
  // Both passes send the same arguments, so one record is enough to examine.
  const NotingManager::Shown& shown = m_manager.shown[0];
  EXPECT_EQ(shown.resourceId, 500u);
  EXPECT_EQ(CPoint(shown.x, shown.y), CPoint(30, 40));
  EXPECT_EQ(shown.owner, m_frame);
  EXPECT_FALSE(shown.ownMessage);
  EXPECT_FALSE(shown.rightAlign);
}

// The manager keeps its menus under the workspace's own path.
TEST_F(WorkspaceContextMenuTest, TheManagersMenusGoWithTheWorkspacesState) {
  g_pContextMenuManager = &m_manager;
  ASSERT_TRUE(Workspace().SaveState(m_frame));
  ASSERT_TRUE(Workspace().LoadState(m_frame));
  const std::wstring path(Workspace().GetRegSectionPath());
  // Comparing with a one-element list also proves that the manager was asked exactly once.
  EXPECT_EQ(m_manager.saves, std::vector<std::wstring>{path});
  EXPECT_EQ(m_manager.loads, std::vector<std::wstring>{path});
}

}  // namespace
