/*
 * Checks the workspace's integer values and the registry paths they live under. WriteInt and
 * GetInt use the workspace's own section, WriteSectionInt and ReadSectionInt a key below it, and a
 * reader falls back to the caller's default when the key or value is missing. The sandboxed
 * application supplies the registry location, and the tests read the raw bytes there to check the
 * writes independently of the readers.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

using Bytes = std::vector<BYTE>;

class WorkspaceValuesTest : public testing::Test {
 protected:
  CDovoWorkspace& Workspace() { return *m_application.m_workspace; }
  // WorkspacePath ends in a backslash, so a subsection is appended as it is and brings its own
  // closing backslash.
  std::wstring Key(LPCTSTR subSection = L"") const { return std::wstring(m_application.WorkspacePath()) + subSection; }

  SandboxedApplication m_application;
};

TEST_F(WorkspaceValuesTest, IntegersGoToTheSectionAndItsSubSections) {
  ASSERT_TRUE(Workspace().WriteInt(L"InputMode", 3));
  ASSERT_TRUE(Workspace().WriteSectionInt(L"Options", L"Columns", -7));

  EXPECT_EQ(wintest::readUserValue(Key(), L"InputMode").bytes, (Bytes{3, 0, 0, 0}));
  // Negative numbers are stored as the two's complement DWORD, low byte first: -7 is 0xFFFFFFF9,
  // hence F9 FF FF FF.
  EXPECT_EQ(wintest::readUserValue(Key(L"Options\\"), L"Columns").bytes, (Bytes{0xF9, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Workspace().GetInt(L"InputMode", 9), 3);
  EXPECT_EQ(Workspace().ReadSectionInt(L"Options", L"Columns", 9), -7);
}

TEST_F(WorkspaceValuesTest, AMissingKeyOrValueGivesTheDefault) {
  ASSERT_TRUE(Workspace().WriteInt(L"Present", 1));
  EXPECT_EQ(Workspace().GetInt(L"Absent", 42), 42);
  // The value exists in the workspace's own section, but a missing subsection does not fall back
  // to it: the default 43 comes back, not 1.
  EXPECT_EQ(Workspace().ReadSectionInt(L"NoSuchSection", L"Present", 43), 43);
}

TEST_F(WorkspaceValuesTest, WithoutARegistryKeyNothingIsWritten) {
  m_application.RemoveRegistryKey();
  EXPECT_FALSE(Workspace().WriteInt(L"InputMode", 3));
  EXPECT_EQ(Workspace().GetInt(L"InputMode", 5), 5);
}

TEST_F(WorkspaceValuesTest, TheSectionPathEndsInTheSubSection) {
  EXPECT_EQ(std::wstring(Workspace().GetRegSectionPath()), Key());
  EXPECT_EQ(std::wstring(Workspace().GetRegSectionPath(L"WindowPlacement")), Key(L"WindowPlacement\\"));
  // The base replaces the workspace's part of the path below the application's key, and later
  // subsections follow the new base.
  Workspace().SetRegistryBase(L"Settings");
  EXPECT_EQ(std::wstring(Workspace().GetRegSectionPath(L"Pinned")),
            std::wstring(m_application.ApplicationPath()) + L"Settings\\Pinned\\");
}

TEST_F(WorkspaceValuesTest, CleaningTheStateDeletesTheSection) {
  // Written one level down, so the check below also shows that CleanState removes the keys under
  // the section.
  ASSERT_TRUE(Workspace().WriteSectionInt(L"Options", L"Columns", 2));
  ASSERT_TRUE(Workspace().CleanState());
  EXPECT_EQ(wintest::readUserValue(Key(L"Options\\"), L"Columns").result, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Workspace().ReadSectionInt(L"Options", L"Columns", 8), 8);
}

TEST_F(WorkspaceValuesTest, SavingWhileSavingIsOffStoresNothing) {
  Workspace().m_bSaveState = FALSE;
  EXPECT_FALSE(Workspace().SaveState(nullptr));
  EXPECT_EQ(wintest::readUserValue(Key(L"REDIvozazoZizVersion\\"), L"Major").result, ERROR_FILE_NOT_FOUND);
}

// The section exists as a volatile key, under which no lasting key can be
// made: the version key and the pinned key cannot be written.
TEST_F(WorkspaceValuesTest, SavingAnswersFalseWhenAValueCannotBeWritten) {
  const std::wstring parent = std::wstring(m_application.ApplicationPath());
  HKEY key = nullptr;
  // The parent is made first, as a lasting key, so that the section below is the volatile one.
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, parent.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
  // Drops the closing backslash of the section path to get the plain key name.
  const std::wstring section = Key().substr(0, Key().size() - 1);
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, section.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(key);

  EXPECT_FALSE(Workspace().SaveState(nullptr));
  EXPECT_EQ(wintest::readUserValue(Key(L"REDIvozazoZizVersion\\"), L"Major").result, ERROR_FILE_NOT_FOUND);
}

}  // namespace
