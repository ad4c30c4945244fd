/*
 * Checks how the command manager maps commands to images, hides the images of menu items, and
 * saves the menu state to the registry and loads it back. The fixture gives each test a fresh
 * manager and deletes the test's own registry key afterwards. StoredSize and WithoutImages look at
 * the stored bytes and the internal list directly.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoCommandManager.h"

namespace {

// Ends in a backslash because the manager appends its section name to it. kKey spells out the
// result, so the two must change together.
const wchar_t kPath[] = L"SOFTWARE\\DovoCommandManagerTest\\";
const wchar_t kKey[] = L"SOFTWARE\\DovoCommandManagerTest\\ZAVCommandManager";

// Asks only for the size, with no buffer. A value that is missing or not binary gives 0xFFFFFFFF,
// which cannot be mixed up with a real size.
DWORD StoredSize(const wchar_t* value) {
  DWORD size = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, kKey, value, RRF_RT_REG_BINARY, nullptr, nullptr, &size) != ERROR_SUCCESS) {
    return 0xFFFFFFFF;
  }
  return size;
}

std::vector<UINT> WithoutImages(const CDovoCommandManager& manager) {
  std::vector<UINT> commands;
  for (POSITION p = manager.m_commandsWithoutImages.GetHeadPosition(); p != nullptr;) {
    commands.push_back(manager.m_commandsWithoutImages.GetNext(p));
  }
  return commands;
}

class CommandManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\DovoCommandManagerTest"); }
  CDovoCommandManager m_manager;
};

TEST_F(CommandManagerTest, ACommandHasAStandardOrAUserImage) {
  // The ids 0 and -1 are not stored at all.
  m_manager.SetCmdImage(0, 1, FALSE);
  m_manager.SetCmdImage(static_cast<UINT>(-1), 1, TRUE);
  EXPECT_EQ(m_manager.GetCmdImage(0, FALSE), -1);
  EXPECT_EQ(m_manager.GetCmdImage(static_cast<UINT>(-1), TRUE), -1);
  // A later image of the same kind replaces the earlier one, but the kind set first wins: 100
  // stays standard and 200 stays user.
  m_manager.SetCmdImage(100, 3, FALSE);
  m_manager.SetCmdImage(100, 4, FALSE);
  m_manager.SetCmdImage(100, 9, TRUE);
  m_manager.SetCmdImage(200, 5, TRUE);
  m_manager.SetCmdImage(200, 6, FALSE);
  const struct {
    UINT command;
    BOOL user;
    int image;
  } cases[] = {{100, FALSE, 4}, {100, TRUE, -1}, {200, TRUE, 5}, {200, FALSE, -1}, {300, FALSE, -1}};
  for (const auto& c : cases) EXPECT_EQ(m_manager.GetCmdImage(c.command, c.user), c.image) << c.command;
  m_manager.ClearUserCmdImage(200);
  EXPECT_EQ(m_manager.GetCmdImage(200, TRUE), -1);
}

// Hiding 11 twice lists it once. Hiding 10 also drops its user image 7 and adds it at the end,
// after 12.
TEST_F(CommandManagerTest, MenuItemImagesAreHiddenOnceAndShownAgain) {
  m_manager.EnableMenuItemImage(10, TRUE, 7);
  m_manager.EnableMenuItemImage(11, FALSE);
  m_manager.EnableMenuItemImage(11, FALSE);
  m_manager.EnableMenuItemImage(12, FALSE);
  EXPECT_EQ(WithoutImages(m_manager), std::vector<UINT>({11, 12}));
  int image = 0;
  EXPECT_TRUE(m_manager.m_menuUserImages.Lookup(10, image));
  EXPECT_EQ(image, 7);
  m_manager.EnableMenuItemImage(10, FALSE);
  m_manager.EnableMenuItemImage(11, TRUE, -1);
  EXPECT_FALSE(m_manager.m_menuUserImages.Lookup(10, image));
  EXPECT_EQ(WithoutImages(m_manager), std::vector<UINT>({12, 10}));
}

// A saved value is a 2-byte count followed by its entries: 4 bytes for a command, 8 for a pair of
// command and image. Two hidden commands so take 2 + 2 * 4 = 10 bytes.
TEST_F(CommandManagerTest, TheMenuStateSurvivesASaveAndLoad) {
  ASSERT_TRUE(m_manager.SaveState(kPath));
  EXPECT_EQ(StoredSize(L"CommandsWithoutImages"), 2u) << "a count of 0";
  EXPECT_EQ(StoredSize(L"MenuUserImages"), 2u);

  m_manager.EnableMenuItemImage(31, FALSE);
  m_manager.EnableMenuItemImage(32, FALSE);
  m_manager.EnableMenuItemImage(33, TRUE, 4);
  m_manager.SetCmdImage(40, 2, FALSE);
  ASSERT_TRUE(m_manager.SaveState(kPath));
  EXPECT_EQ(StoredSize(L"CommandsWithoutImages"), 2u + 2 * 4);
  EXPECT_EQ(StoredSize(L"MenuUserImages"), 2u + 8);

  CDovoCommandManager restored;
  // Present before the load and gone after it, so loading replaces the list.
  restored.EnableMenuItemImage(99, FALSE);
  ASSERT_TRUE(restored.LoadState(kPath));
  EXPECT_EQ(WithoutImages(restored), std::vector<UINT>({31, 32}));
  int image = 0;
  EXPECT_TRUE(restored.m_menuUserImages.Lookup(33, image));
  EXPECT_EQ(image, 4);
  EXPECT_EQ(restored.GetCmdImage(40, FALSE), -1) << "images of toolbars are not kept";

  CDovoCommandManager missing;
  EXPECT_FALSE(missing.LoadState(L"SOFTWARE\\DovoCommandManagerTest\\Nowhere\\"));
}

TEST(CommandManagerGlobalTest, TheFreeFunctionAsksTheOneManager) {
  GetCmdMgr()->SetCmdImage(4242, 8, FALSE);
  EXPECT_EQ(GetCmdImage(4242, FALSE), 8);
  // The manager is shared by the whole process, so the entry must not stay behind.
  GetCmdMgr()->CleanUp();
  EXPECT_EQ(GetCmdImage(4242, FALSE), -1);
}

}  // namespace
