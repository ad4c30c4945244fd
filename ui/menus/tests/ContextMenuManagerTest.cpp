/*
 * Registers context menus by name and resource, shows them as popups and carries the user's edits
 * from one manager to another. An edit is kept in dovoMenuHash under the handle of the menu's
 * first sub-menu, which is also the one a popup shows. SaveState writes the edited menus to the
 * registry as values named by resource id, and LoadState files them in the hash under the handles
 * of the manager that loads. The fixture registers two menus and removes the test's registry key
 * before and after each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

// The context menus of ContextMenuTestMenus.rc.
constexpr UINT kDocumentMenu = 910;
constexpr UINT kSelectionMenu = 911;
constexpr UINT kUnregisteredMenu = 912;
// This menu exists as a resource but has no sub-menu, so there is nothing in it to show.
constexpr UINT kFlatMenu = 913;
constexpr UINT kMissingMenu = 999;
const wchar_t kPath[] = L"SOFTWARE\\DovoContextMenuManagerTest\\";
// The manager adds its own key name to the path it is given. The tests read and write the values
// there directly, named by the resource id in decimal, such as 910.
const wchar_t kKey[] = L"SOFTWARE\\DovoContextMenuManagerTest\\ZAVContextMenuManager";

std::vector<std::wstring> TextsOf(const CDovoToolBar& items) {
  std::vector<std::wstring> texts;
  for (int index = 0; index < items.GetCount(); ++index)
    texts.emplace_back(static_cast<LPCTSTR>(items.GetButton(index)->m_strText));
  return texts;
}

// The items the hash keeps for the menu the manager shows for the name;
// empty when it keeps none.
std::vector<std::wstring> StoredItems(const CDovoContextMenuManager& manager, LPCTSTR name) {
  CDovoPopupMenuBar items;
  // The hash goes by the handle, not by the name or the resource, so two managers that loaded the
  // same resource have separate entries.
  HMENU shown = ::GetSubMenu(manager.FindMenuByName(name), 0);
  if (!dovoMenuHash.LoadMenuBar(shown, items)) return {};
  return TextsOf(items);
}

class ContextMenuManagerTest : public testing::Test {
 protected:
  // The key is deleted here as well, since a run that was interrupted may have left values that
  // LoadState would find.
  void SetUp() override {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kPath);
    ASSERT_TRUE(m_manager.AddMenu(L"Document", kDocumentMenu));
    ASSERT_TRUE(m_manager.AddMenu(L"Selection", kSelectionMenu));
  }
  void TearDown() override {
    // A test that stops early can leave its popup open. It is closed here, while the frames and
    // the manager are still alive.
    CDovoPopupMenu* open = CDovoPopupMenu::GetActiveMenu();
    if (open != nullptr) open->DestroyWindow();
    wintest::pumpPendingMessages();
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kPath);
  }
  // The user's edit of the Document menu: Copy is gone.
  void EditDocumentMenu(CDovoContextMenuManager& manager) {
    CDovoPopupMenuBar items;
    HMENU shown = ::GetSubMenu(manager.FindMenuByName(L"Document"), 0);
    ASSERT_TRUE(items.ImportFromMenu(shown, TRUE));
    // The items are Cut, Copy and Paste, so index 1 is Copy. Only the imported copy loses it: the
    // menu behind the handle keeps its three items.
    ASSERT_TRUE(items.RemoveButton(1));
    ASSERT_TRUE(dovoMenuHash.SaveMenuBar(shown, items, items.GetCount()));
  }

  // Members are destroyed from the last to the first, so the manager goes before the frames, and
  // the settings and the sounds go after both.
  PopupMenuSettings m_settings;
  SilentMenuSounds m_silentSounds;
  popuptest::FrameFixture m_frames;
  CDovoContextMenuManager m_manager;
};

TEST_F(ContextMenuManagerTest, AMenuIsRegisteredOnceUnderOneNameAndOneResource) {
  // The rows share one manager and run in order. The first one must not leave kUnregisteredMenu
  // behind when it is refused, or the last row could not register it.
  const struct {
    const wchar_t* name;
    UINT resourceId;
    BOOL added;
  } cases[] = {
      {L"Document", kUnregisteredMenu, FALSE},  // the name is taken
      {L"Other", kDocumentMenu, FALSE},         // the resource is taken
      {L"Missing", kMissingMenu, FALSE},        // no such resource
      {L"Unregistered", kUnregisteredMenu, TRUE},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(m_manager.AddMenu(test.name, test.resourceId), test.added) << CStringA(test.name).GetString();
  }
  CStringList names;
  // The list starts with a foreign entry to show that ListMenuNames replaces what it finds and
  // does not append to it.
  names.AddTail(L"left over");
  m_manager.ListMenuNames(names);
  std::set<std::wstring> listed;
  for (POSITION position = names.GetHeadPosition(); position != nullptr;) listed.emplace(names.GetNext(position));
  EXPECT_EQ(listed, (std::set<std::wstring>{L"Document", L"Selection", L"Unregistered"}));
  // The set above would hide a name listed twice, so the number of entries is checked as well.
  EXPECT_EQ(names.GetCount(), 3);
}

TEST_F(ContextMenuManagerTest, ANameGivesItsMenuAndTheMenusResource) {
  // 77 is no resource id of these tests, so it shows whether the call wrote to the variable.
  UINT resourceId = 77;
  HMENU document = m_manager.FindMenuByName(L"Document", &resourceId);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(resourceId, kDocumentMenu);
  EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(document, 0)), 3);
  // The pointer to the resource id is optional, and the same handle comes back with and without
  // it.
  EXPECT_EQ(m_manager.FindMenuByName(L"Selection", &resourceId), m_manager.FindMenuByName(L"Selection"));
  EXPECT_EQ(resourceId, kSelectionMenu);

  resourceId = 77;
  EXPECT_EQ(m_manager.FindMenuByName(L"Unknown", &resourceId), nullptr);
  EXPECT_EQ(resourceId, 77u) << "an unknown name leaves the resource alone";
}

// The popup shows the first sub-menu; a registered menu outlives it, one
// loaded for the showing goes with it.
TEST_F(ContextMenuManagerTest, AMenuShowsItsFirstSubMenuAndARegisteredOneOutlivesThePopup) {
  for (const UINT resourceId : {kDocumentMenu, kUnregisteredMenu}) {
    SCOPED_TRACE(resourceId);
    ASSERT_TRUE(m_manager.ShowMenuFromResource(resourceId, 120, 90, &m_frames.frame()));
    CDovoPopupMenu* popup = CDovoPopupMenu::GetActiveMenu();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(WindowRectOf(*popup).TopLeft(), CPoint(120, 90));
    const std::vector<std::wstring> expected = resourceId == kDocumentMenu
                                                   ? std::vector<std::wstring>{L"Cu&t", L"&Copy", L"&Paste"}
                                                   : std::vector<std::wstring>{L"&Undo", L"&Redo"};
    EXPECT_EQ(TextsOf(*popup->GetMenuBar()), expected);
    // The handle is noted before the popup closes, because the popup must not be used afterwards.
    HMENU shown = popup->m_hMenu;
    popup->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
    EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
    // IsMenu tells whether the handle still exists: 910 belongs to the manager and stays, 912 was
    // loaded for this popup and is gone.
    EXPECT_EQ(::IsMenu(shown) != FALSE, resourceId == kDocumentMenu);
  }
  // Showing a registered menu takes nothing out of it, so it can be shown again.
  EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(m_manager.FindMenuByName(L"Document"), 0)), 3);
}

TEST_F(ContextMenuManagerTest, NothingIsShownWithoutAMenuOrAnOwner) {
  // Each row lacks one thing that showing needs, and a refusal must also leave no popup active.
  const struct {
    const char* name;
    UINT resourceId;
    bool owner;
  } cases[] = {
      {"no such resource", kMissingMenu, true},
      {"no sub-menu", kFlatMenu, true},
      {"no owner", kDocumentMenu, false},
  };
  for (const auto& test : cases) {
    EXPECT_FALSE(m_manager.ShowMenuFromResource(test.resourceId, 50, 50, test.owner ? &m_frames.frame() : nullptr))
        << test.name;
    EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr) << test.name;
  }
}

TEST_F(ContextMenuManagerTest, AShownMenuHasTheUsersEdits) {
  // The menu itself still has three items, so two texts in the popup mean that showing has asked
  // the hash.
  EditDocumentMenu(m_manager);
  ASSERT_TRUE(m_manager.ShowMenuFromResource(kDocumentMenu, 50, 50, &m_frames.frame()));
  ASSERT_NE(CDovoPopupMenu::GetActiveMenu(), nullptr);
  EXPECT_EQ(TextsOf(*CDovoPopupMenu::GetActiveMenu()->GetMenuBar()), (std::vector<std::wstring>{L"Cu&t", L"&Paste"}));
}

// Only the edited menu is stored, and another manager of the same menus
// takes the edit back.
TEST_F(ContextMenuManagerTest, EditsAreStoredAndComeBackToTheSameMenusOfAnotherManager) {
  EditDocumentMenu(m_manager);
  ASSERT_TRUE(m_manager.SaveState(kPath));
  EXPECT_EQ(wintest::readUserValue(kKey, L"910").type, static_cast<DWORD>(REG_BINARY));
  // The value must be missing altogether, not stored empty.
  EXPECT_EQ(wintest::readUserValue(kKey, L"911").result, ERROR_FILE_NOT_FOUND) << "the Selection menu is as it was";

  CDovoContextMenuManager restored;
  ASSERT_TRUE(restored.AddMenu(L"Document", kDocumentMenu));
  ASSERT_TRUE(restored.AddMenu(L"Selection", kSelectionMenu));
  // The first manager's edit is still in the hash, but under its own handles. The new manager has
  // nothing until LoadState files the stored edit under the new ones.
  EXPECT_TRUE(StoredItems(restored, L"Document").empty());
  ASSERT_TRUE(restored.LoadState(kPath));
  EXPECT_EQ(StoredItems(restored, L"Document"), (std::vector<std::wstring>{L"Cu&t", L"&Paste"}));
  EXPECT_TRUE(StoredItems(restored, L"Selection").empty());
}

TEST_F(ContextMenuManagerTest, AStoredValueThatCannotBeReadLeavesTheMenuAsItsResourceGivesIt) {
  EditDocumentMenu(m_manager);
  ASSERT_TRUE(m_manager.SaveState(kPath));
  std::vector<BYTE> stored = wintest::readUserValue(kKey, L"910").bytes;
  // Makes sure that half of the value, used below, still holds some data and breaks off in the
  // middle.
  ASSERT_GT(stored.size(), 8u);
  const struct {
    const char* name;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"cut short", std::vector<BYTE>(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(stored.size() / 2))},
      {"a count far past the data", std::vector<BYTE>(64, 0xFF)},
      {"empty", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(wintest::writeUserValue(kKey, L"910", REG_BINARY, test.bytes));
    CDovoContextMenuManager restored;
    ASSERT_TRUE(restored.AddMenu(L"Document", kDocumentMenu));
    // LoadState still succeeds: a value that cannot be read costs that menu its edits and is no
    // failure of the whole load.
    EXPECT_TRUE(restored.LoadState(kPath));
    EXPECT_TRUE(StoredItems(restored, L"Document").empty());
  }
}

TEST_F(ContextMenuManagerTest, AManagerWithNoStoredStateLoadsNothing) {
  // Here not even the manager's key exists, and that is what makes LoadState answer FALSE.
  EXPECT_FALSE(m_manager.LoadState(kPath));
  EXPECT_TRUE(StoredItems(m_manager, L"Document").empty());
}

}  // namespace
