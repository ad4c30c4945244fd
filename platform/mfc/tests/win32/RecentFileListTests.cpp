/*
 * Checks the most-recent-files list twice, first as a bare CRecentFileList of three slots and then
 * through CWinApp, which saves the list to its registry profile on exit and reads it back on the
 * next load. The shared fixture gives the application a registry key of its own before a test and
 * deletes it afterwards, so stored entries do not reach the next test.
 */
#include <afxadv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr wchar_t kRegistryKey[] = L"MailMigration Recent Tests";

class RecentFiles : public ::testing::Test {
 protected:
  void SetUp() override { m_app.SetRegistryKey(kRegistryKey); }
  void TearDown() override { ::RegDeleteTree(HKEY_CURRENT_USER, (CString(L"Software\\") + kRegistryKey).GetString()); }

  std::vector<CString> Names(CRecentFileList& list) {
    std::vector<CString> names;
    // GetSize counts slots, not used entries, so an unused slot comes back as an empty string.
    for (int i = 0; i < list.GetSize(); ++i) names.push_back(list[i]);
    return names;
  }

  CWinApp m_app{L"RecentTests"};
};

TEST_F(RecentFiles, NewestFirstAndRepeatsMoveUp) {
  CRecentFileList list(0, L"Recent File List", L"File%d", 3);
  for (const wchar_t* path : {L"C:\\a.mbox", L"C:\\b.mbox", L"C:\\c.mbox", L"c:\\B.MBOX", L"C:\\d.mbox"})
    list.Add(path);
  // After three adds the list is c, b, a. The fourth path matches b without regard to case and
  // moves to the front in its new spelling, then d pushes a out.
  const std::vector<CString> expected = {L"C:\\d.mbox", L"c:\\B.MBOX", L"C:\\c.mbox"};
  EXPECT_EQ(Names(list), expected) << "b moved up once, a fell off the end";

  list.Remove(1);
  const std::vector<CString> removed = {L"C:\\d.mbox", L"C:\\c.mbox", L""};
  EXPECT_EQ(Names(list), removed);
}

TEST_F(RecentFiles, ApplicationKeepsTheListInItsProfile) {
  m_app.LoadStdProfileSettings(4);
  ASSERT_NE(m_app.m_pRecentFileList, nullptr);
  EXPECT_EQ(m_app.m_pRecentFileList->GetSize(), 4);
  m_app.AddToRecentFileList(L"C:\\first.mbox");
  m_app.AddToRecentFileList(L"C:\\second.mbox");
  // Leaving the application writes the list to the profile; the reads below depend on it.
  m_app.ExitInstance();
  EXPECT_EQ(m_app.GetProfileString(L"Recent File List", L"File1"), L"C:\\second.mbox");
  EXPECT_EQ(m_app.GetProfileString(L"Recent File List", L"File2"), L"C:\\first.mbox");
  EXPECT_EQ(m_app.GetProfileString(L"Recent File List", L"File3", L"none"), L"none");

  // A later run reads them back.
  m_app.LoadStdProfileSettings(4);
  EXPECT_EQ((*m_app.m_pRecentFileList)[0], L"C:\\second.mbox");
  EXPECT_EQ((*m_app.m_pRecentFileList)[1], L"C:\\first.mbox");
}

}  // namespace
