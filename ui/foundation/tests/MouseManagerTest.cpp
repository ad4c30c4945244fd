/*
 * Checks that CDovoMouseManager keeps a double-click command per view id, carries the commands
 * through one binary registry value, and finds registered views by name or id. The registry tests
 * write under a key of their own in HKEY_CURRENT_USER, which the fixture deletes after each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>

#include "ui/foundation/CDovoMouseManager.h"

namespace {

const wchar_t kPath[] = L"SOFTWARE\\DovoMouseManagerTest\\";
// The same key as kPath without the trailing backslash, for the direct registry calls.
const wchar_t kKey[] = L"SOFTWARE\\DovoMouseManagerTest";

// Views that answer 0, meaning no command, are left out, so the map holds real assignments.
std::map<int, UINT> Commands(const CDovoMouseManager& manager, std::initializer_list<int> views) {
  std::map<int, UINT> commands;
  for (int view : views) {
    if (manager.GetViewDblClickCommand(view) != 0) commands[view] = manager.GetViewDblClickCommand(view);
  }
  return commands;
}

class MouseManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
  DWORD StoredSize() {
    DWORD size = 0;
    ::RegGetValueW(HKEY_CURRENT_USER, kKey, L"Mouse", RRF_RT_REG_BINARY, nullptr, nullptr, &size);
    return size;
  }
};

TEST_F(MouseManagerTest, DoubleClickCommandsSurviveASaveAndLoad) {
  CDovoMouseManager manager;
  ASSERT_TRUE(manager.SaveState(kPath));
  EXPECT_EQ(StoredSize(), 4u) << "count 0";
  manager.SetCommandForDblClick(5, 32771);
  manager.SetCommandForDblClick(7, 40000);
  ASSERT_TRUE(manager.SaveState(kPath));
  // A 4-byte count and two entries of 8 bytes: 4 + 2 * 8 = 20.
  EXPECT_EQ(StoredSize(), 20u);

  CDovoMouseManager restored;
  // Must be gone after the load, which replaces the commands and does not merge them.
  restored.SetCommandForDblClick(9, 1);
  ASSERT_TRUE(restored.LoadState(kPath));
  EXPECT_EQ(Commands(restored, {5, 7, 9}), (std::map<int, UINT>{{5, 32771}, {7, 40000}}));
  restored.SetCommandForDblClick(5, 0);
  EXPECT_EQ(restored.GetViewDblClickCommand(5), 0u);
}

TEST_F(MouseManagerTest, AValueThatEndsEarlyFailsAndLeavesTheCommandsEmptied) {
  // Count 1, low byte first, then two bytes of an entry that needs eight.
  const BYTE value[6] = {1, 0, 0, 0, 5, 0};
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExW(key, L"Mouse", 0, REG_BINARY, value, sizeof(value));
  ::RegCloseKey(key);
  CDovoMouseManager manager;
  manager.SetCommandForDblClick(3, 33);
  EXPECT_FALSE(manager.LoadState(kPath));
  EXPECT_EQ(manager.GetViewDblClickCommand(3), 0u);
  CDovoMouseManager untouched;
  untouched.SetCommandForDblClick(3, 33);
  EXPECT_FALSE(untouched.LoadState(L"SOFTWARE\\DovoMouseManagerTest\\Nowhere\\"));
  // The missing key stops the load before the commands are emptied.
  EXPECT_EQ(untouched.GetViewDblClickCommand(3), 33u);
}

TEST(MouseManagerViewsTest, RegisteredViews) {
  CDovoMouseManager manager;
  EXPECT_EQ(CDovoMouseManager::s_instance, &manager);
  manager.AddView(4, L"Messages", 300);
  manager.AddView(6, L"Folders");
  EXPECT_EQ(manager.GetViewIdByName(L"Messages"), 4);
  EXPECT_EQ(manager.GetViewIdByName(L"Calendar"), -1);
  EXPECT_EQ(manager.GetViewIconId(4), 300u);
  EXPECT_EQ(manager.GetViewIconId(6), 0u);
  CStringList names;
  names.AddTail(L"stale");
  manager.GetViewNames(names);
  // Two and not three: the list is emptied before the names are added.
  EXPECT_EQ(names.GetCount(), 2);
  EXPECT_NE(names.Find(L"Folders"), nullptr);
}

}  // namespace
