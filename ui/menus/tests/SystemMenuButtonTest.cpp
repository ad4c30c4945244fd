/*
 * Checks the system-menu button by itself, without a bar or a frame, against a hand-made system
 * menu and icons of one known colour. The button copies the menu's items when it is constructed
 * but keeps the menu handle, and CreateMenu goes back to that handle for the current states.
 * Drawing is checked by counting coloured pixels on a memory canvas. The menu and icon helpers own
 * their handles, so they are declared before the button that borrows them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

const COLORREF kIconColour = RGB(0, 160, 0);

// A child window's system menu as a maximized child shows it: moving and
// sizing greyed.
class SystemMenu {
 public:
  // The member initializer has already created m_menu when this body runs. The separator counts as
  // an item, which gives the 5 that the tests below expect.
  SystemMenu() {
    ::AppendMenuW(m_menu, MF_STRING, SC_RESTORE, L"&Restore");
    ::AppendMenuW(m_menu, MF_STRING | MF_GRAYED, SC_MOVE, L"&Move");
    ::AppendMenuW(m_menu, MF_STRING | MF_GRAYED, SC_SIZE, L"&Size");
    ::AppendMenuW(m_menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(m_menu, MF_STRING, SC_CLOSE, L"&Close\tCtrl+F4");
  }
  ~SystemMenu() { ::DestroyMenu(m_menu); }
  SystemMenu(const SystemMenu&) = delete;
  SystemMenu& operator=(const SystemMenu&) = delete;

  HMENU m_menu = ::CreatePopupMenu();
};

class SolidIcon {
 public:
  explicit SolidIcon(SIZE size) : m_icon(wintest::createSolidIcon(size, kIconColour)) {}
  ~SolidIcon() { ::DestroyIcon(m_icon); }
  SolidIcon(const SolidIcon&) = delete;
  SolidIcon& operator=(const SolidIcon&) = delete;

  HICON m_icon;
};

// Lists the command ids in menu order; a separator comes out as 0.
std::vector<UINT> ItemCommands(const CDovoToolbarMenuButton& button) {
  std::vector<UINT> commands;
  for (POSITION position = button.m_subButtons.GetHeadPosition(); position != nullptr;) {
    commands.push_back(static_cast<const CDovoToolbarButton*>(button.m_subButtons.GetNext(position))->m_nID);
  }
  return commands;
}

// The result is a set of MF_ flags, so callers mask out the bits they care about.
UINT StateOf(HMENU menu, UINT command) { return ::GetMenuState(menu, command, MF_BYCOMMAND); }

wintest::MemoryCanvas Draw(CDovoToolbarSystemMenuButton& button, SIZE canvas, const CRect& rect) {
  return wintest::renderDrawing(
      canvas, [&](HDC dc) { button.OnDraw(CDC::FromHandle(dc), rect, nullptr, TRUE, FALSE, TRUE, TRUE, TRUE); });
}

TEST(SystemMenuButtonTest, ItsItemsAreTheSystemMenusAndItCarriesNoCommandImageOrText) {
  const SystemMenu system;
  const SolidIcon icon(SIZE{16, 16});
  const CDovoToolbarSystemMenuButton button(system.m_menu, icon.m_icon);
  EXPECT_EQ(ItemCommands(button), (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, 0, static_cast<UINT>(SC_CLOSE)}));
  EXPECT_EQ(button.m_nID, 0u);
  EXPECT_EQ(button.m_iImage, -1);
  EXPECT_TRUE(button.m_strText.IsEmpty());
  EXPECT_EQ(button.m_hSystemMenu, system.m_menu);
  EXPECT_EQ(button.m_hSysIcon, icon.m_icon);
  EXPECT_FALSE(button.IsRegularMenuButton());
  EXPECT_FALSE(button.IsJoinedToMenu());
}

TEST(SystemMenuButtonTest, AChildWithoutIconShowsTheStandardApplicationIcon) {
  const SystemMenu system;
  ASSERT_NE(dovoGlobalData.m_iconApplication, nullptr);
  CDovoToolbarSystemMenuButton button(system.m_menu, nullptr);
  EXPECT_EQ(button.m_hSysIcon, dovoGlobalData.m_iconApplication);
}

TEST(SystemMenuButtonTest, AMenuGivenLaterIsOnlyRemembered) {
  const SystemMenu system;
  const SystemMenu other;
  ::DeleteMenu(other.m_menu, SC_CLOSE, MF_BYCOMMAND);
  CDovoToolbarSystemMenuButton button(system.m_menu, nullptr);
  button.CreateFromMenu(other.m_menu);
  EXPECT_EQ(button.m_hSystemMenu, other.m_menu);
  // The second menu has 4 items once Close is deleted from it; a count of 5 shows that the items
  // still come from the first.
  EXPECT_EQ(button.m_subButtons.GetCount(), 5);
}

TEST(SystemMenuButtonTest, ItsMenuShowsTheSystemMenusStatesAsTheyAreWhenItOpens) {
  const SystemMenu system;
  CDovoToolbarSystemMenuButton button(system.m_menu, nullptr);
  // The child changes its system menu after the button was made.
  ::EnableMenuItem(system.m_menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  ::EnableMenuItem(system.m_menu, SC_MOVE, MF_BYCOMMAND | MF_ENABLED);
  ::EnableMenuItem(system.m_menu, SC_SIZE, MF_BYCOMMAND | MF_DISABLED);
  ::CheckMenuItem(system.m_menu, SC_RESTORE, MF_BYCOMMAND | MF_CHECKED);

  // The states were changed after construction, so they can be right only if CreateMenu reads them
  // from the system menu now. The caller destroys the menu it gets.
  HMENU shown = button.CreateMenu();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(::GetMenuItemCount(shown), 5);
  // Masking with both bits tells a greyed item from one that is merely disabled, so the copied
  // state must match exactly.
  EXPECT_EQ(StateOf(shown, SC_CLOSE) & (MF_GRAYED | MF_DISABLED), static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(StateOf(shown, SC_MOVE) & (MF_GRAYED | MF_DISABLED), 0u);
  EXPECT_EQ(StateOf(shown, SC_SIZE) & (MF_GRAYED | MF_DISABLED), static_cast<UINT>(MF_DISABLED));
  EXPECT_NE(StateOf(shown, SC_RESTORE) & MF_CHECKED, 0u);
  ::DestroyMenu(shown);

  ::CheckMenuItem(system.m_menu, SC_RESTORE, MF_BYCOMMAND | MF_UNCHECKED);
  // A second menu shows that the earlier check mark was not kept in the button's own items.
  shown = button.CreateMenu();
  EXPECT_EQ(StateOf(shown, SC_RESTORE) & MF_CHECKED, 0u);
  ::DestroyMenu(shown);
}

TEST(SystemMenuButtonTest, AFormerChildsMenuThatIsGoneLeavesTheItemsAsTheyWere) {
  HMENU gone = nullptr;
  CDovoToolbarSystemMenuButton* button = nullptr;
  {
    const SystemMenu system;
    gone = system.m_menu;
    // Made on the heap so that the button outlives this block, whose end destroys the system menu.
    button = new CDovoToolbarSystemMenuButton(system.m_menu, nullptr);
  }
  ASSERT_FALSE(::IsMenu(gone));
  HMENU shown = button->CreateMenu();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(::GetMenuItemCount(shown), 5);
  // With the menu gone there is no state to read, so Move keeps the grey it had when the button
  // was made.
  EXPECT_NE(StateOf(shown, SC_MOVE) & MF_GRAYED, 0u);
  ::DestroyMenu(shown);
  delete button;
}

TEST(SystemMenuButtonTest, TheIconSitsAtTheLeftEdgeVerticallyCentredAtTheSmallIconSize) {
  const SystemMenu system;
  const SolidIcon icon(SIZE{32, 32});
  CDovoToolbarSystemMenuButton button(system.m_menu, icon.m_icon);
  // The 32 by 32 icon is drawn at the small-icon size, but no larger than a menu-bar button.
  const int width = std::min(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CXMENUSIZE));
  const int height = std::min(::GetSystemMetrics(SM_CYSMICON), ::GetSystemMetrics(SM_CYMENUSIZE));
  const CRect rect(5, 2, 5 + ::GetSystemMetrics(SM_CXMENUSIZE), 34);
  // For a height of 16 this gives 2 + (32 - 16) / 2 = 10, so the icon covers rows 10 to 25.
  const int top = rect.top + (rect.Height() - height) / 2;

  const wintest::MemoryCanvas drawn = Draw(button, SIZE{48, 40}, rect);
  ASSERT_TRUE(drawn.valid());
  EXPECT_EQ(drawn.countPixels(kIconColour, RECT{5, top, 5 + width, top + height}), width * height);
  // The same count over the whole canvas proves that no icon pixel falls outside the expected
  // place.
  EXPECT_EQ(drawn.countPixels(kIconColour, RECT{0, 0, 48, 40}), width * height);
}

TEST(SystemMenuButtonTest, WithoutAnyIconItsPlaceIsRed) {
  const SystemMenu system;
  CDovoToolbarSystemMenuButton button(system.m_menu, nullptr);
  // Cleared by hand, because the constructor puts the standard application icon in place of a null
  // one.
  button.m_hSysIcon = nullptr;
  const wintest::MemoryCanvas drawn = Draw(button, SIZE{30, 30}, CRect(2, 3, 22, 25));
  ASSERT_TRUE(drawn.valid());
  // The rectangle is 22 - 2 = 20 wide and 25 - 3 = 22 high. Equal counts here and below mean that
  // it is filled completely and nothing outside it is red.
  EXPECT_EQ(drawn.countPixels(RGB(255, 0, 0), RECT{0, 0, 30, 30}), 20 * 22);
  EXPECT_EQ(drawn.countPixels(RGB(255, 0, 0), RECT{2, 3, 22, 25}), 20 * 22);
}

TEST(SystemMenuButtonTest, IsOneMenuBarButtonWideAndAsHighAsTheBarsButtons) {
  const SystemMenu system;
  CDovoToolbarSystemMenuButton button(system.m_menu, nullptr);
  for (const BOOL horizontal : {TRUE, FALSE}) {
    // The width ignores the default size, 23 here and 40 below, and the orientation; just the
    // height, 22 or 31, is taken over.
    EXPECT_EQ(button.OnCalculateSize(nullptr, CSize(23, 22), horizontal), CSize(::GetSystemMetrics(SM_CXMENUSIZE), 22));
    EXPECT_EQ(button.OnCalculateSize(nullptr, CSize(40, 31), horizontal), CSize(::GetSystemMetrics(SM_CXMENUSIZE), 31));
  }
}

TEST(SystemMenuButtonTest, ACopyIsOfItsKindWithTheSameMenuIconAndItemsAndIsNeverStored) {
  const SystemMenu system;
  const SolidIcon icon(SIZE{16, 16});
  CDovoToolbarSystemMenuButton source(system.m_menu, icon.m_icon);
  // Creates the copy from its runtime class alone, so the class must support MFC's dynamic
  // creation and CopyFrom has to bring over everything else.
  CObject* made = source.GetRuntimeClass()->CreateObject();
  auto* copy = dynamic_cast<CDovoToolbarSystemMenuButton*>(made);
  ASSERT_NE(copy, nullptr);
  copy->CopyFrom(source);
  EXPECT_EQ(copy->m_hSystemMenu, system.m_menu);
  EXPECT_EQ(copy->m_hSysIcon, icon.m_icon);
  EXPECT_EQ(ItemCommands(*copy), ItemCommands(source));
  EXPECT_FALSE(copy->CanBeStored());
  delete made;

  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    source.Serialize(archive);
    // Closing flushes the archive's buffer into the file; before that a length of 0 would prove
    // nothing.
    archive.Close();
  }
  EXPECT_EQ(file.GetLength(), 0u) << "nothing written";
}

}  // namespace
