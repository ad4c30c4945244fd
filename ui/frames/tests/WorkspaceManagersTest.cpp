/*
 * Checks that a workspace deletes the tooltip and shell managers it made itself and leaves alone
 * those that existed before it. Both managers are reached through process-wide pointers, which the
 * Init methods fill and the workspace's destruction clears again. The last test follows the
 * current-workspace pointer in the same way.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoShellManager.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

TEST(WorkspaceManagersTest, TheWorkspaceDeletesTheManagersItMade) {
  // A manager left over from an earlier test would make the first Init calls below answer FALSE,
  // so the test stops here if there is one.
  ASSERT_EQ(CDovoTooltipManager::GetInstance(), nullptr);
  ASSERT_EQ(dovoShellManager, nullptr);
  auto workspace = std::make_unique<CDovoWorkspace>();

  EXPECT_TRUE(workspace->InitTooltipManager());
  EXPECT_FALSE(workspace->InitTooltipManager());
  EXPECT_TRUE(workspace->InitShellManager());
  EXPECT_FALSE(workspace->InitShellManager());
  EXPECT_NE(dovoShellManager, nullptr);
  EXPECT_EQ(workspace->GetTooltipManager(), CDovoTooltipManager::GetInstance());
  EXPECT_NE(workspace->GetTooltipManager(), nullptr);

  workspace.reset();
  EXPECT_EQ(CDovoTooltipManager::GetInstance(), nullptr);
  EXPECT_EQ(dovoShellManager, nullptr);
}

TEST(WorkspaceManagersTest, AskingForTheTooltipManagerMakesIt) {
  CDovoWorkspace workspace;
  CDovoTooltipManager* manager = workspace.GetTooltipManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager, CDovoTooltipManager::GetInstance());
}

TEST(WorkspaceManagersTest, ManagersTheApplicationMadeAreLeftAlone) {
  // Declared outside the block, so both managers outlive the workspace and can be compared after
  // it has gone.
  CDovoTooltipManager tooltips;
  CDovoShellManager shell;
  {
    CDovoWorkspace workspace;
    EXPECT_FALSE(workspace.InitTooltipManager());
    EXPECT_FALSE(workspace.InitShellManager());
    EXPECT_EQ(workspace.GetTooltipManager(), &tooltips);
  }
  EXPECT_EQ(CDovoTooltipManager::GetInstance(), &tooltips);
  EXPECT_EQ(dovoShellManager, &shell);
}

TEST(WorkspaceManagersTest, TheNewestWorkspaceIsCurrentUntilItGoes) {
  auto first = std::make_unique<CDovoWorkspace>();
  EXPECT_EQ(CDovoWorkspace::GetCurrent(), first.get());
  first.reset();
  EXPECT_EQ(CDovoWorkspace::GetCurrent(), nullptr);
}

}  // namespace
