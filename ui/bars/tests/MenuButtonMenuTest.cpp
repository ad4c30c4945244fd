/*
 * Checks the round trip between a Win32 menu and the tree of sub-buttons a CDovoToolbarMenuButton
 * keeps. CreateFromMenu reads an HMENU into m_subButtons and CreateMenu builds a new HMENU from
 * them, so a fixture menu is read, rebuilt and compared through ItemsOf, which turns both menus
 * into plain values. Further tests look at the sub-buttons themselves, at handles that are not
 * menus and at buttons that have no sub-buttons.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"

namespace {

// The id Windows reports for an item that opens a submenu; the sub-buttons carry it in m_nID for
// the same purpose.
constexpr UINT kSubMenu = static_cast<UINT>(-1);

// One item of a menu as the system reports it.
struct Item {
  UINT id;
  std::wstring text;
  UINT type;   // MFT_ bits: separator, radio check, menu break
  UINT state;  // MFS_ bits: grayed, checked, default
  std::vector<Item> subItems;
};

// Comparing subItems uses this operator again for each element, so two items are equal only if
// their whole trees agree in order, count and content.
bool operator==(const Item& a, const Item& b) {
  return a.id == b.id && a.text == b.text && a.type == b.type && a.state == b.state && a.subItems == b.subItems;
}

// gtest uses this to print the items when a comparison fails. The stream goes back to decimal
// before the sub-items are written, so nested ids stay readable.
std::ostream& operator<<(std::ostream& out, const Item& item) {
  out << "{" << item.id << " \"" << CStringA(item.text.c_str()) << "\" type 0x" << std::hex << item.type << " state 0x"
      << item.state << std::dec << " [";
  for (const Item& sub : item.subItems) out << sub << " ";
  return out << "]}";
}

// Reads the items by position, because separators and submenu items have no id of their own to
// look them up by, and calls itself for each submenu.
std::vector<Item> ItemsOf(HMENU menu) {
  std::vector<Item> items;
  // Other type and state bits, such as highlighting, are masked out so that they cannot make two
  // equal menus differ.
  const UINT kept = MFT_SEPARATOR | MFT_RADIOCHECK | MFT_MENUBREAK;
  for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
    // Zeroed for each item, so an item without a string, such as a separator, gives an empty text.
    // Texts longer than 127 characters would be cut.
    wchar_t text[128] = {};
    // Set up afresh on each pass, because GetMenuItemInfoW overwrites cch with the length of the
    // text it found.
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 128;
    EXPECT_TRUE(::GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info));
    // The wID of an item with a submenu is not a command and may differ between two equal menus,
    // so kSubMenu takes its place.
    Item item{info.hSubMenu != nullptr ? kSubMenu : info.wID,
              text,
              info.fType & kept,
              info.fState & (MFS_GRAYED | MFS_CHECKED | MFS_DEFAULT),
              {}};
    if (info.hSubMenu != nullptr) item.subItems = ItemsOf(info.hSubMenu);
    items.push_back(item);
  }
  return items;
}

// File: Open (default), Recent > [a, b], separator, Print (grey), Bold
// (checked), Large (radio, checked), Wide (new column), &Exit.
HMENU FixtureMenu() {
  // Once added with MF_POPUP this menu belongs to the outer one, and destroying the outer menu
  // destroys it too. Its second item is checked and holds an escaped ampersand, so state and text
  // are tested below the top level as well.
  HMENU recent = ::CreatePopupMenu();
  ::AppendMenuW(recent, MF_STRING, 301, L"a.txt");
  ::AppendMenuW(recent, MF_STRING | MF_CHECKED, 302, L"b && c.txt");
  // Gets eight items, counting the separator but not the two inside Recent; that is the 8 the
  // first test expects from CreateFromMenu.
  HMENU menu = ::CreatePopupMenu();
  ::AppendMenuW(menu, MF_STRING, 201, L"&Open...\tCtrl+O");
  ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), L"&Recent");
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, MF_STRING | MF_GRAYED, 202, L"&Print");
  ::AppendMenuW(menu, MF_STRING | MF_CHECKED, 203, L"&Bold");
  ::AppendMenuW(menu, MF_STRING | MF_CHECKED | MFT_RADIOCHECK, 204, L"&Large");
  ::AppendMenuW(menu, MF_STRING | MF_MENUBREAK, 205, L"&Wide");
  ::AppendMenuW(menu, MF_STRING, 206, L"E&xit");
  ::SetMenuDefaultItem(menu, 201, FALSE);
  return menu;
}

TEST(MenuButtonMenuTest, AMenuMadeFromTheSubButtonsIsTheMenuTheyWereReadFrom) {
  const HMENU fixture = FixtureMenu();
  CDovoToolbarMenuButton button;
  EXPECT_EQ(button.CreateFromMenu(fixture), 8);
  const HMENU made = button.CreateMenu();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(ItemsOf(made), ItemsOf(fixture));
  // Asks the system for the default item by its id, besides the MFS_DEFAULT bit already compared
  // in ItemsOf.
  EXPECT_EQ(::GetMenuDefaultItem(made, FALSE, GMDI_USEDISABLED), 201u);
  ::DestroyMenu(made);
  ::DestroyMenu(fixture);
}

TEST(MenuButtonMenuTest, TheSubButtonsCarryTheItemsStates) {
  const HMENU fixture = FixtureMenu();
  CDovoToolbarMenuButton button;
  // The menu is destroyed before the checks, so the sub-buttons must hold their own copies of
  // texts and states.
  button.CreateFromMenu(fixture);
  ::DestroyMenu(fixture);
  // One row per item in menu order. Gray and check marks become style bits, while radio and
  // default have flags of their own: Large is both TBBS_CHECKED and radio, and Open has no style
  // bit although it is the default item.
  const struct {
    UINT id;
    const wchar_t* text;
    UINT style;
    BOOL radio;
    BOOL defaultItem;
    int subButtons;
  } expected[] = {
      {201, L"&Open...\tCtrl+O", 0, FALSE, TRUE, 0},
      {kSubMenu, L"&Recent", 0, FALSE, FALSE, 2},
      {0, L"", 0, FALSE, FALSE, 0},
      {202, L"&Print", TBBS_DISABLED, FALSE, FALSE, 0},
      {203, L"&Bold", TBBS_CHECKED, FALSE, FALSE, 0},
      {204, L"&Large", TBBS_CHECKED, TRUE, FALSE, 0},
      {205, L"&Wide", CDovoToolbarMenuButton::kMenuBreakStyle, FALSE, FALSE, 0},
      {206, L"E&xit", 0, FALSE, FALSE, 0},
  };
  // Stops the test on a wrong count, since the loop calls GetNext once per row and needs a valid
  // position each time.
  ASSERT_EQ(button.m_subButtons.GetCount(), static_cast<INT_PTR>(std::size(expected)));
  POSITION position = button.m_subButtons.GetHeadPosition();
  for (const auto& item : expected) {
    const auto* sub = dynamic_cast<CDovoToolbarMenuButton*>(button.m_subButtons.GetNext(position));
    ASSERT_NE(sub, nullptr);
    SCOPED_TRACE(CStringA(item.text));
    EXPECT_EQ(sub->m_nID, item.id);
    EXPECT_EQ(sub->m_strText, CString(item.text));
    // The system may report a separator as disabled; it has no state to keep.
    if (item.id != 0) {
      EXPECT_EQ(sub->m_nStyle, item.style);
    }
    EXPECT_EQ(sub->m_bRadio, item.radio);
    EXPECT_EQ(sub->m_bDefaultItem, item.defaultItem);
    EXPECT_EQ(sub->m_subButtons.GetCount(), item.subButtons);
  }
}

// A derived menu button makes sub-buttons of its own kind.
class DerivedMenuButton : public CDovoToolbarMenuButton {
  // The macro pair gives the class a runtime class that can create objects, which lets a
  // sub-button be made knowing only the class of its parent.
  DECLARE_DYNCREATE(DerivedMenuButton)
};
IMPLEMENT_DYNCREATE(DerivedMenuButton, CDovoToolbarMenuButton)

TEST(MenuButtonMenuTest, SubButtonsAreOfTheReadingButtonsClassAllTheWayDown) {
  const HMENU fixture = FixtureMenu();
  DerivedMenuButton button;
  button.CreateFromMenu(fixture);
  ::DestroyMenu(fixture);
  // Index 1 is Recent, the second item of the fixture; the head of its own list is a.txt, so two
  // levels are checked.
  const auto* recent =
      static_cast<CDovoToolbarMenuButton*>(button.m_subButtons.GetAt(button.m_subButtons.FindIndex(1)));
  EXPECT_TRUE(recent->IsKindOf(RUNTIME_CLASS(DerivedMenuButton)));
  EXPECT_TRUE(recent->m_subButtons.GetHead()->IsKindOf(RUNTIME_CLASS(DerivedMenuButton)));
}

TEST(MenuButtonMenuTest, ReadingAnythingButAMenuLeavesNoSubButtons) {
  CDovoToolbarMenuButton button;
  // Put in first so that the empty list afterwards shows that a failed read removes old
  // sub-buttons too.
  button.m_subButtons.AddTail(new CDovoToolbarMenuButton);
  EXPECT_EQ(button.CreateFromMenu(nullptr), 0);
  EXPECT_TRUE(button.m_subButtons.IsEmpty());
  button.m_subButtons.AddTail(new CDovoToolbarMenuButton);
  // A non-null value that is not a menu handle must end like null: 0 items and an empty list.
  EXPECT_EQ(button.CreateFromMenu(reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0x4321))), 0);
  EXPECT_TRUE(button.m_subButtons.IsEmpty());
}

TEST(MenuButtonMenuTest, OnlyAButtonThatOpensAMenuMakesOneWithoutSubButtons) {
  // Without sub-buttons, only a plain command gives no menu: id 101 returns null, but the same id
  // with m_bAlwaysPopup, or the ids kSubMenu and 0, give an empty menu.
  const struct {
    const char* name;
    UINT id;
    BOOL alwaysPopup;
    bool menu;
  } cases[] = {
      {"a command", 101, FALSE, false},
      {"a command that always opens its menu", 101, TRUE, true},
      {"a sub-menu item", kSubMenu, FALSE, true},
      {"no command", 0, FALSE, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarMenuButton button;
    button.m_nID = test.id;
    button.m_bAlwaysPopup = test.alwaysPopup;
    const HMENU menu = button.CreateMenu();
    EXPECT_EQ(menu != nullptr, test.menu);
    if (menu == nullptr) continue;
    EXPECT_EQ(::GetMenuItemCount(menu), 0);
    ::DestroyMenu(menu);
  }
}

TEST(MenuButtonMenuTest, AnItemWhoseSubMenuWasTornOffIsMarked) {
  CDovoToolbarMenuButton button;
  auto* torn = new CDovoToolbarMenuButton;
  // This id makes it a submenu item although it has no sub-buttons, so its entry still gets
  // MF_POPUP.
  torn->m_nID = kSubMenu;
  torn->m_strText = L"Colours";
  torn->SetTearOffId(40001);
  button.m_subButtons.AddTail(torn);
  const HMENU menu = button.CreateMenu();
  ASSERT_NE(menu, nullptr);
  // For a submenu item GetMenuState returns flags in the low byte and the item count in the next
  // one. The mask keeps MF_POPUP and 0x20, the bit that marks a torn-off item here.
  EXPECT_EQ(::GetMenuState(menu, 0, MF_BYPOSITION) & (MF_POPUP | 0x20), static_cast<UINT>(MF_POPUP | 0x20));
  ::DestroyMenu(menu);
}

}  // namespace
