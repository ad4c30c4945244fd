/*
 * Checks the workspace's two lists of pinned paths, one for files and one for folders, first in
 * memory and then through the registry. PinPath adds or removes a path depending on its last
 * argument, comparing without regard to case. SaveState writes the lists from one workspace and
 * LoadState reads them into another, which replaces what the reader had pinned.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

// The first argument of the pinning calls chooses the list, so these two names stand in for a bare
// TRUE or FALSE.
constexpr BOOL kFiles = TRUE;
constexpr BOOL kFolders = FALSE;

TEST(WorkspacePinnedPathsTest, PinningAPathThatDiffersOnlyInCaseAddsNothing) {
  CDovoWorkspace workspace;
  workspace.PinPath(kFiles, L"C:\\Mail\\Inbox.mbox", TRUE);
  workspace.PinPath(kFiles, L"c:\\mail\\INBOX.MBOX", TRUE);

  ASSERT_EQ(workspace.GetPinnedPaths(kFiles).GetSize(), 1);
  // The spelling pinned first is the one kept; the second call neither adds an entry nor rewrites
  // the first.
  EXPECT_EQ(workspace.GetPinnedPaths(kFiles)[0], CString(L"C:\\Mail\\Inbox.mbox"));
  EXPECT_TRUE(workspace.IsPathPinned(kFiles, L"C:\\MAIL\\inbox.MBOX"));
}

TEST(WorkspacePinnedPathsTest, UnpinningInAnotherCaseRemovesThePinnedPath) {
  CDovoWorkspace workspace;
  workspace.PinPath(kFiles, L"C:\\Mail\\Inbox.mbox", TRUE);
  workspace.PinPath(kFiles, L"C:\\Mail\\Sent.mbox", TRUE);

  workspace.PinPath(kFiles, L"c:\\MAIL\\inbox.mbox", FALSE);

  ASSERT_EQ(workspace.GetPinnedPaths(kFiles).GetSize(), 1);
  EXPECT_EQ(workspace.GetPinnedPaths(kFiles)[0], CString(L"C:\\Mail\\Sent.mbox"));
  EXPECT_FALSE(workspace.IsPathPinned(kFiles, L"C:\\Mail\\Inbox.mbox"));
}

TEST(WorkspacePinnedPathsTest, FilesAndFoldersAreSeparateAndEmptyPathsArePassedOver) {
  CDovoWorkspace workspace;
  workspace.PinPath(kFolders, L"C:\\Mail", TRUE);
  workspace.PinPath(kFolders, L"", TRUE);
  // The empty and the null path are both ignored without failing, so the folder list holds one
  // entry after three calls.
  workspace.PinPath(kFolders, nullptr, TRUE);

  EXPECT_EQ(workspace.GetPinnedPaths(kFolders).GetSize(), 1);
  EXPECT_EQ(workspace.GetPinnedPaths(kFiles).GetSize(), 0);
  EXPECT_FALSE(workspace.IsPathPinned(kFiles, L"C:\\Mail"));
  EXPECT_FALSE(workspace.IsPathPinned(kFolders, nullptr));
}

TEST(WorkspacePinnedPathsTest, PinnedPathsGoWithTheSavedState) {
  SandboxedApplication application;
  application.m_workspace->PinPath(kFiles, L"C:\\Mail\\Inbox.mbox", TRUE);
  application.m_workspace->PinPath(kFolders, L"C:\\Archive", TRUE);
  application.m_workspace->PinPath(kFolders, L"D:\\Backup", TRUE);
  ASSERT_TRUE(application.m_workspace->SaveState(nullptr));

  // A second workspace starts with empty lists, so what it holds after LoadState can only have
  // come from the registry.
  CDovoWorkspace reader;
  ASSERT_TRUE(reader.LoadState(nullptr));

  ASSERT_EQ(reader.GetPinnedPaths(kFiles).GetSize(), 1);
  EXPECT_EQ(reader.GetPinnedPaths(kFiles)[0], CString(L"C:\\Mail\\Inbox.mbox"));
  ASSERT_EQ(reader.GetPinnedPaths(kFolders).GetSize(), 2);
  // Paths come back in the order they were pinned: the second folder is at index 1.
  EXPECT_EQ(reader.GetPinnedPaths(kFolders)[1], CString(L"D:\\Backup"));
}

// Lists cut short, claiming more entries than they hold, or holding an empty
// path pin nothing; the rest of the state still loads.
TEST(WorkspacePinnedPathsTest, DamagedListsLoadAsEmpty) {
  const std::vector<std::vector<BYTE>> damaged = {
      {}, {0x02}, {0xFF, 0xFF, 0xFF, 0x7F}, {0x02, 0x00, 0x05, 0x41}, {0x01, 0x00, 0x00},
  };
  for (const std::vector<BYTE>& bytes : damaged) {
    SandboxedApplication application;
    const std::wstring key = std::wstring(application.WorkspacePath()) + L"Pinned";
    ASSERT_TRUE(wintest::writeUserValue(key, L"PinnedFiles", REG_BINARY, bytes));
    CDovoWorkspace reader;
    // Pinned before the load, so that a count of 0 afterwards shows the damaged list replaced the
    // old one. Without it, a load that ignored the value would pass as well.
    reader.PinPath(kFiles, L"C:\\Before.mbox", TRUE);

    EXPECT_TRUE(reader.LoadState(nullptr));

    EXPECT_EQ(reader.GetPinnedPaths(kFiles).GetSize(), 0) << bytes.size() << " bytes";
  }
}

}  // namespace
