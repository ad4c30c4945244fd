/*
 * Checks how the global dovoMenuHash stores a bar's buttons under a menu handle and gives them
 * back on request. The tests watch the hash from outside: they compare the set of ZAV*.tmp names
 * in the temp folder before and after a step, since a saved handle is expected to own one such
 * file. The hash is shared by all the tests, so the fixture empties it after each one; leftover
 * entries would otherwise change the next result.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/foundation/CDovoMenuHash.h"

namespace {

// Stands for a bar's button list; it can fail while it is written and
// records whether the hash was active meanwhile.
class ButtonList : public CObject {
 public:
  void Serialize(CArchive& archive) override {
    // Recorded before any throw, so a failing write has noted the state too.
    activeDuring = dovoMenuHash.IsActive();
    if (archive.IsStoring()) {
      // Thrown before the buttons are archived, so the save fails with its file already begun.
      if (failWrite) AfxThrowArchiveException(CArchiveException::genericException);
      archive << buttons;
    } else {
      archive >> buttons;
    }
  }
  CString buttons;
  bool failWrite = false;
  BOOL activeDuring = FALSE;
};

// Returns names instead of a count, because a replaced file gives a different set of the same
// size.
std::set<std::wstring> HashFiles() {
  wchar_t folder[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, folder);
  std::set<std::wstring> files;
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW((std::wstring(folder) + L"ZAV*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do files.insert(found.cFileName);
  while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return files;
}

class MenuHashTest : public ::testing::Test {
 protected:
  void TearDown() override { dovoMenuHash.CleanUp(); }
  // Both handles are made-up numbers that serve as distinct keys.
  HMENU m_menu = reinterpret_cast<HMENU>(0x1234);
  HMENU m_other = reinterpret_cast<HMENU>(0x5678);
};

TEST_F(MenuHashTest, ASavedListComesBackAsOftenAsAsked) {
  ButtonList bar;
  bar.buttons = L"File|Edit|View";
  ASSERT_TRUE(dovoMenuHash.SaveMenuBar(m_menu, bar, 3));
  EXPECT_TRUE(bar.activeDuring);
  EXPECT_FALSE(dovoMenuHash.IsActive());
  // The second round shows that a load does not use up the saved list.
  for (int round = 0; round < 2; ++round) {
    bar.buttons = L"changed";
    ASSERT_TRUE(dovoMenuHash.LoadMenuBar(m_menu, bar));
    EXPECT_EQ(bar.buttons, CString(L"File|Edit|View"));
  }
  EXPECT_FALSE(dovoMenuHash.LoadMenuBar(m_other, bar));
}

TEST_F(MenuHashTest, AnEmptyBarOrAFailedWriteKeepsTheEarlierList) {
  const std::set<std::wstring> before = HashFiles();
  ButtonList bar;
  bar.buttons = L"kept";
  ASSERT_TRUE(dovoMenuHash.SaveMenuBar(m_menu, bar, 1));
  bar.buttons = L"empty";
  EXPECT_FALSE(dovoMenuHash.SaveMenuBar(m_menu, bar, 0));
  bar.failWrite = true;
  EXPECT_FALSE(dovoMenuHash.SaveMenuBar(m_menu, bar, 2));
  EXPECT_FALSE(dovoMenuHash.IsActive());
  // The one extra file belongs to the list saved as "kept".
  EXPECT_EQ(HashFiles().size(), before.size() + 1) << "the failed write left no file";
  ASSERT_TRUE(dovoMenuHash.LoadMenuBar(m_menu, bar));
  EXPECT_EQ(bar.buttons, CString(L"kept"));
}

TEST_F(MenuHashTest, FilesVanishWhenReplacedRemovedOrCleanedUp) {
  const std::set<std::wstring> before = HashFiles();
  ButtonList bar;
  bar.buttons = L"one";
  ASSERT_TRUE(dovoMenuHash.SaveMenuBar(m_menu, bar, 1));
  const std::set<std::wstring> first = HashFiles();
  ASSERT_EQ(first.size(), before.size() + 1);
  ASSERT_TRUE(dovoMenuHash.SaveMenuBar(m_menu, bar, 1));
  const std::set<std::wstring> second = HashFiles();
  EXPECT_EQ(second.size(), first.size()) << "the old file went when the new one came";
  EXPECT_NE(second, first);
  ASSERT_TRUE(dovoMenuHash.SaveMenuBar(m_other, bar, 1));
  EXPECT_TRUE(dovoMenuHash.RemoveMenu(m_other));
  // The entry went with the first call, so the second finds nothing to remove.
  EXPECT_FALSE(dovoMenuHash.RemoveMenu(m_other));
  EXPECT_FALSE(dovoMenuHash.LoadMenuBar(m_other, bar));
  dovoMenuHash.CleanUp();
  EXPECT_EQ(HashFiles(), before);
}

}  // namespace
