/*
 * Follows tear-off IDs from the manager's range into menu texts, from there into popup menu items,
 * and back to the range. SetupTearOffMenus writes an ID in front of the label of each marked
 * sub-menu while the range lasts, and ExtractId takes it off again. A popup that imports such a
 * menu keeps the IDs in its items and gives them back when the items are destroyed. The manager
 * tests use local objects, while the popup test installs one through the global pointer.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"

namespace {

using popupbartest::ShownPopup;

constexpr UINT kFirstId = 0x9100;
constexpr UINT kLastId = 0x9101;
constexpr UINT kNestedId = 0x9102;

// The manager of the test, installed for its life.
class InstalledManager {
 public:
  // The range holds three IDs, 0x9100 to 0x9102, just enough for the sub-menus that TearOffMenu
  // marks: "Edit", "View" and the nested "Find".
  InstalledManager() : m_manager(kFirstId, kNestedId) { g_pTearOffIdManager = &m_manager; }
  // The destructor body runs before m_manager is destroyed, so the global never points at a dead
  // manager.
  ~InstalledManager() { g_pTearOffIdManager = nullptr; }
  InstalledManager(const InstalledManager&) = delete;
  InstalledManager& operator=(const InstalledManager&) = delete;

  CDovoTearOffIdManager& get() { return m_manager; }

 private:
  CDovoTearOffIdManager m_manager;
};

std::wstring MenuText(HMENU menu, int position) {
  // Zeroed, so the result is an empty string if the menu text can't be read.
  wchar_t text[256] = {};
  ::GetMenuStringW(menu, static_cast<UINT>(position), text, 255, MF_BYPOSITION);
  return text;
}

// "Edit" and "View", each a sub-menu marked to tear off, then a plain "Help"
// sub-menu; the last sub-menu of each holds a "Find" sub-menu that tears off.
HMENU TearOffMenu() {
  HMENU menu = ::CreatePopupMenu();
  for (const wchar_t* label : {L"&Edit", L"&View", L"&Help"}) {
    HMENU subMenu = ::CreatePopupMenu();
    ::AppendMenuW(subMenu, MF_STRING, 0xE122, L"Cut");
    // MF_MENUBARBREAK is the mark for a sub-menu that tears off. "Help" goes without it and so
    // gets no ID, though the "Find" inside it does.
    const UINT tearOff = label[1] == L'H' ? 0 : MF_MENUBARBREAK;
    if (label[1] == L'H') {
      HMENU find = ::CreatePopupMenu();
      ::AppendMenuW(find, MF_STRING, 0xE124, L"Next");
      ::AppendMenuW(subMenu, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(find), L"Find");
    }
    ::AppendMenuW(menu, MF_POPUP | tearOff, reinterpret_cast<UINT_PTR>(subMenu), label);
  }
  // The caller owns the menu; destroying it also destroys the sub-menus attached to it.
  return menu;
}

// The ID a sub-menu's text carries, by position.
UINT IdInText(HMENU menu, int position) {
  // ExtractId strips the ID from the string it is given, so it works on a copy and the menu's own
  // text stays as it is.
  CString text = MenuText(menu, position).c_str();
  return CDovoTearOffIdManager::ExtractId(text);
}

// An encoded text is a \x01, the decimal ID, another \x01 and the label. What follows the last
// mark counts as the label, so the "A" between marks is lost, and of fourteen nines just nine are
// read. The literals are split after \x01 because a hex escape would swallow the digits or the
// letters A to F that follow it.
TEST(TearOffIdManagerTest, AnIdIsReadFromTheStartOfAMenuText) {
  const struct {
    const char* name;
    const wchar_t* text;
    UINT id;
    const wchar_t* label;
  } cases[] = {
      {"a plain label", L"&Edit", 0, L"&Edit"},
      {"an ID",
       L"\x01"
       L"37121\x01&Edit",
       37121, L"&Edit"},
      {"a label with the mark in it",
       L"\x01"
       L"5\x01"
       L"A\x01"
       L"B",
       5, L"B"},
      {"no digits",
       L"\x01"
       L"\x01"
       L"Edit",
       0, L"Edit"},
      {"too many digits to be an ID",
       L"\x01"
       L"99999999999999\x01"
       L"Edit",
       999999999, L"Edit"},
      {"empty", L"", 0, L""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CString text = test.text;
    EXPECT_EQ(CDovoTearOffIdManager::ExtractId(text), test.id);
    EXPECT_EQ(text, test.label);
  }
  CString encoded = L"&Edit";
  CDovoTearOffIdManager::EncodeId(37121, encoded);
  EXPECT_EQ(encoded,
            L"\x01"
            L"37121\x01&Edit");
}

TEST(TearOffIdManagerTest, AFreedIdIsHandedOutAgain) {
  CDovoTearOffIdManager manager(kFirstId, kLastId);
  EXPECT_EQ(manager.GetFreeId(), kFirstId);
  EXPECT_EQ(manager.GetFreeId(), kLastId);
  EXPECT_EQ(manager.GetFreeId(), 0u) << "the range is used up";
  manager.SetInUse(kFirstId, FALSE);
  // Releasing twice must not take the count below zero, or the next use of the ID would not be
  // seen as one.
  manager.SetInUse(kFirstId, FALSE);
  EXPECT_EQ(manager.m_arUsage[0], 0) << "a free ID stays free";
  // An ID outside the range is ignored: the next free one is still 0x9100.
  manager.SetInUse(kLastId + 1, TRUE);
  EXPECT_EQ(manager.GetFreeId(), kFirstId);
  EXPECT_EQ(CDovoTearOffIdManager(0, 0).GetFreeId(), 0u) << "no range";
}

TEST(TearOffIdManagerTest, TearOffSubMenusGetIdsUntilTheRangeIsUsedUp) {
  // With a range of one ID, "Edit" takes 0x9100 and "View" finds none left, so its text stays
  // unencoded.
  CDovoTearOffIdManager manager(kFirstId, kFirstId);
  const HMENU menu = TearOffMenu();
  manager.SetupTearOffMenus(menu);
  CString edit = MenuText(menu, 0).c_str();
  EXPECT_EQ(CDovoTearOffIdManager::ExtractId(edit), kFirstId);
  EXPECT_EQ(edit, L"&Edit");
  EXPECT_EQ(MenuText(menu, 1), L"&View") << "no ID left";
  EXPECT_NE(::GetSubMenu(menu, 0), nullptr) << "still a sub-menu";

  const std::wstring encoded = MenuText(menu, 0);
  manager.SetupTearOffMenus(menu);
  EXPECT_EQ(MenuText(menu, 0), encoded) << "an item keeps the ID it carries";
  EXPECT_EQ(manager.m_arUsage[0], 1) << "and takes no other";
  manager.Reset(menu);
  EXPECT_EQ(manager.m_arUsage[0], 0) << "the IDs written in the menu are free";
  ::DestroyMenu(menu);
}

TEST(PopupMenuTearOffIdsTest, AMenusTearOffIdsLiveInItsItemsAndComeBackWhenTheyGo) {
  InstalledManager manager;
  const HMENU menu = TearOffMenu();
  manager.get().SetupTearOffMenus(menu);
  // Drops the uses noted while the IDs were written; the texts keep their IDs. From here on it is
  // the popup's items that hold them.
  manager.get().Reset(nullptr);
  {
    ShownPopup popup;
    ASSERT_TRUE(popup.Import(menu));
    std::vector<UINT> ids;
    std::vector<std::wstring> labels;
    for (int index = 0; index < popup.bar().GetItemCount(); ++index) {
      ids.push_back(popup.bar().GetItem(index)->m_nTearOffId);
      labels.push_back(std::wstring(popup.bar().GetItem(index)->m_strText));
    }
    EXPECT_EQ(ids, (std::vector<UINT>{kFirstId, kLastId, 0}));
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"&Edit", L"&View", L"&Help"}));
    EXPECT_EQ(manager.get().GetFreeId(), 0u) << "the items hold every ID";

    const auto* find = static_cast<const CDovoToolbarMenuButton*>(popup.bar().GetItem(2)->m_subButtons.GetTail());
    EXPECT_EQ(find->m_nTearOffId, kNestedId);
    EXPECT_EQ(find->m_strText, L"Find");

    // Position 1 is "View" at the top level, and inside "Help" it is "Find", which comes after
    // "Cut".
    const HMENU exported = popup.bar().ExportToMenu();
    EXPECT_EQ(IdInText(exported, 1), kLastId) << "the ID travels in the text";
    EXPECT_EQ(IdInText(::GetSubMenu(exported, 2), 1), kNestedId) << "at any depth";
    ::DestroyMenu(exported);
  }
  // The popup went out of scope above. GetFreeId takes the ID it returns, so three calls walk
  // through the whole range and show that each ID is free again.
  EXPECT_EQ(manager.get().GetFreeId(), kFirstId) << "the items gave their IDs back";
  EXPECT_EQ(manager.get().GetFreeId(), kLastId);
  EXPECT_EQ(manager.get().GetFreeId(), kNestedId);
  ::DestroyMenu(menu);
}

}  // namespace
