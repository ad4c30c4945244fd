/*
 * Tests the conversion between Win32 menus and the popup's bar, and the layout that follows from
 * it. Menus are built with BuildMenu, imported into a shown popup and read back as buttons,
 * rectangles and sizes, or exported again and read through the Win32 calls. The tests own the
 * menus they build and destroy them themselves. Layout depends on the static customize flag and on
 * the bar's width limits, so these are set before the import or the CalcSize call they should
 * affect.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"

namespace {

using popupbartest::BuildMenu;
using popupbartest::ShownPopup;

// An item that opens a sub-menu has no command, and the bar gives it this value in place of one.
constexpr UINT kSubMenu = static_cast<UINT>(-1);
constexpr UINT kNew = 0xE100;
constexpr UINT kClose = 0xF060;

MENUITEMINFOW ItemInfo(HMENU menu, int position) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  // Only the fields named in this mask are filled in. The lookup is by position, because
  // separators and sub-menu entries have no command to find them by.
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
  ::GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
  return info;
}

TEST(PopupMenuBarImportTest, SeparatorsStandOnlyBetweenItems) {
  // Of the six entries in the second case, Open, one separator and Save remain, so the separator
  // must be at index 1. A menu with nothing but separators leaves no items, yet its import still
  // succeeds.
  const struct {
    const char* name;
    HMENU menu;
    int items;
  } cases[] = {
      {"separators only", BuildMenu({{nullptr, 0, MF_SEPARATOR}, {nullptr, 0, MF_SEPARATOR}}), 0},
      {"leading, doubled and trailing",
       BuildMenu({{nullptr, 0, MF_SEPARATOR},
                  {L"&Open", 101, MF_STRING},
                  {nullptr, 0, MF_SEPARATOR},
                  {nullptr, 0, MF_SEPARATOR},
                  {L"&Save", 102, MF_STRING},
                  {nullptr, 0, MF_SEPARATOR}}),
       3},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ShownPopup popup;
    ASSERT_TRUE(popup.Import(test.menu));
    ASSERT_EQ(popup.bar().GetCount(), test.items);
    for (int index = 0; index < test.items; ++index) {
      EXPECT_EQ(popup.bar().GetButton(index)->IsSeparator() != FALSE, index == 1) << index;
    }
    ::DestroyMenu(test.menu);
  }
}

TEST(PopupMenuBarImportTest, AnEmptyBarHasTheEmptyMenuSizeAndItsBorder) {
  ShownPopup popup;
  // The lone separator is dropped on import, which leaves a bar with no items.
  HMENU menu = BuildMenu({{nullptr, 0, MF_SEPARATOR}});
  ASSERT_TRUE(popup.Import(menu));
  EXPECT_EQ(popup.bar().CalcSize(TRUE), CSize(52, 22));
  ::DestroyMenu(menu);
}

TEST(PopupMenuBarImportTest, ANullOrDestroyedHandleIsRefusedAndLeavesNoItems) {
  ShownPopup popup;
  HMENU menu = BuildMenu({{L"&Open", 101, MF_STRING}});
  ASSERT_TRUE(popup.Import(menu));
  ::DestroyMenu(menu);
  // A refused import still empties the bar: the item from the successful import is gone.
  EXPECT_FALSE(popup.bar().ImportFromMenu(nullptr));
  EXPECT_EQ(popup.bar().GetCount(), 0);
  EXPECT_FALSE(popup.bar().ImportFromMenu(menu)) << "destroyed";
}

TEST(PopupMenuBarImportTest, ItemsTakeTheStatesOfTheirEntries) {
  HMENU recent = BuildMenu({{L"a.txt", 301, MF_STRING}});
  HMENU menu = BuildMenu({{L"&New", kNew, MF_STRING | MF_CHECKED},
                          {L"&Recent", reinterpret_cast<UINT_PTR>(recent), MF_POPUP},
                          {L"&Close", kClose, MF_STRING | MF_GRAYED | MF_MENUBREAK}});
  ::SetMenuDefaultItem(menu, kNew, FALSE);
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(menu));
  ASSERT_EQ(popup.bar().GetCount(), 3);
  EXPECT_EQ(popup.bar().m_uiDefaultCommand, kNew);
  EXPECT_NE(popup.bar().GetItem(0)->m_nStyle & TBBS_CHECKED, 0u);
  // The sub-menu's entries are held by its button: one entry in the Win32 menu, one sub-button
  // here.
  EXPECT_EQ(popup.bar().GetItem(1)->m_nID, kSubMenu);
  EXPECT_EQ(popup.bar().GetItem(1)->m_subButtons.GetCount(), 1);
  EXPECT_NE(popup.bar().GetItem(2)->m_nStyle & TBBS_DISABLED, 0u);
  EXPECT_NE(popup.bar().GetItem(2)->m_nStyle & CDovoToolbarMenuButton::kMenuBreakStyle, 0u);
  EXPECT_STREQ(popup.bar().GetItem(2)->m_strText, L"&Close");
  ::DestroyMenu(menu);
}

TEST(PopupMenuBarImportTest, ExportKeepsTheStructureButNotChecksOrGrey) {
  HMENU recent = BuildMenu({{L"a.txt", 301, MF_STRING}, {L"b.txt", 302, MF_STRING}});
  // New is checked, Close is grey and the default, and two entries start a column, so each
  // attribute that should be kept or lost on export occurs at least once.
  HMENU source = BuildMenu({{L"&New", kNew, MF_STRING | MF_CHECKED},
                            {nullptr, 0, MF_SEPARATOR},
                            {L"&Recent", reinterpret_cast<UINT_PTR>(recent), MF_POPUP | MF_MENUBREAK},
                            {L"&Close", kClose, MF_STRING | MF_GRAYED | MF_MENUBREAK}});
  ::SetMenuDefaultItem(source, kClose, FALSE);
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(source));
  // The export is a menu of its own, sub-menu included, and is destroyed separately from the
  // source.
  HMENU exported = popup.bar().ExportToMenu();
  ASSERT_NE(exported, nullptr);
  ASSERT_EQ(::GetMenuItemCount(exported), 4);

  const MENUITEMINFOW first = ItemInfo(exported, 0);
  EXPECT_EQ(first.wID, kNew);
  // The button for New was imported as checked, but that state is not carried into the exported
  // entry.
  EXPECT_EQ(first.fState & (MFS_CHECKED | MFS_GRAYED), 0u) << "no check mark";
  EXPECT_NE(ItemInfo(exported, 1).fType & MFT_SEPARATOR, 0u);
  const MENUITEMINFOW sub = ItemInfo(exported, 2);
  ASSERT_NE(sub.hSubMenu, nullptr);
  EXPECT_NE(sub.fType & MFT_MENUBREAK, 0u);
  ASSERT_EQ(::GetMenuItemCount(sub.hSubMenu), 2);
  EXPECT_EQ(ItemInfo(sub.hSubMenu, 1).wID, 302u);
  const MENUITEMINFOW last = ItemInfo(exported, 3);
  EXPECT_EQ(last.wID, kClose);
  EXPECT_NE(last.fType & MFT_MENUBREAK, 0u);
  EXPECT_EQ(last.fState & MFS_GRAYED, 0u) << "not grey";
  wchar_t text[32] = {};
  ::GetMenuStringW(exported, 3, text, 32, MF_BYPOSITION);
  EXPECT_STREQ(text, L"&Close");
  // FALSE asks for the command rather than the position, and GMDI_USEDISABLED would let a disabled
  // entry count as well.
  EXPECT_EQ(::GetMenuDefaultItem(exported, FALSE, GMDI_USEDISABLED), kClose);
  ::DestroyMenu(exported);
  ::DestroyMenu(source);
}

// The bar of one column, or of two where the third item breaks.
class PopupMenuBarColumnsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_menu = BuildMenu({{L"&Open", 101, MF_STRING},
                        {L"&Save", 102, MF_STRING},
                        {L"&Print", 103, MF_STRING | MF_MENUBREAK},
                        {L"&Exit", 104, MF_STRING}});
  }
  void TearDown() override {
    // The flag is static, so it is cleared here even if a test that set it ends early.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    ::DestroyMenu(m_menu);
  }
  HMENU m_menu = nullptr;
};

TEST_F(PopupMenuBarColumnsTest, ABreakStartsANewColumnAtTheTop) {
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(m_menu));
  const CRect open = popup.bar().GetButton(0)->m_rect;
  const CRect save = popup.bar().GetButton(1)->m_rect;
  const CRect print = popup.bar().GetButton(2)->m_rect;
  const CRect exit = popup.bar().GetButton(3)->m_rect;
  EXPECT_EQ(print.top, open.top);
  // One pixel separates the columns. Print stands at the top of the second one, level with Open,
  // and Exit goes directly below Print.
  EXPECT_EQ(print.left, open.right + 1);
  EXPECT_EQ(exit.top, print.bottom);
  EXPECT_EQ(save.top, open.bottom);
  ASSERT_EQ(popup.bar().m_arColumns.GetSize(), 2);
  EXPECT_EQ(static_cast<int>(popup.bar().m_arColumns[0]), open.right);
  // Two columns of two items are two rows high, plus 2 that do not belong to any row.
  EXPECT_EQ(popup.bar().CalcSize(TRUE).cy, 2 * open.Height() + 2) << "two rows";
}

TEST_F(PopupMenuBarColumnsTest, InCustomizeModeBreaksAreIgnored) {
  // Set before the import, since the popup is laid out from the flag's value. All four items then
  // share one column, and the height is four rows plus 2.
  CDovoToolBar::m_bCustomizeMode = TRUE;
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(m_menu));
  const CRect open = popup.bar().GetButton(0)->m_rect;
  const CRect print = popup.bar().GetButton(2)->m_rect;
  EXPECT_EQ(print.left, open.left);
  EXPECT_EQ(print.top, popup.bar().GetButton(1)->m_rect.bottom);
  EXPECT_EQ(popup.bar().CalcSize(TRUE).cy, 4 * open.Height() + 2);
}

TEST(PopupMenuBarWidthTest, AShortcutAfterATabAddsItsGap) {
  // The gap is added only when there is text before the tab; a tab in first place has no command
  // to be set apart from its shortcut, so it adds 0.
  const struct {
    const char* name;
    LPCWSTR text;
    int extra;
  } cases[] = {
      {"command and shortcut", L"Open\tCtrl+O", 10},
      {"a text that starts with the tab", L"\tCtrl+O", 0},
      {"no tab", L"Open Ctrl+O", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    HMENU menu = BuildMenu({{test.text, 101, MF_STRING}});
    ShownPopup popup;
    ASSERT_TRUE(popup.Import(menu));
    CClientDC dc(nullptr);
    // The button must be measured in the font of the menu for the widths to compare. The old font
    // goes back before the device context is destroyed.
    CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
    const CSize image = CDovoToolBar::GetMenuImageSize() + CSize(2, 2);
    // At least as tall as a line of text, even if the image with its margin is lower.
    const CSize sizeDefault(image.cx, std::max<LONG>(image.cy, dovoGlobalData.m_textHeight));
    const CSize measured = popup.bar().GetButton(0)->OnCalculateSize(&dc, sizeDefault, TRUE);
    dc.SelectObject(oldFont);
    EXPECT_EQ(popup.bar().CalcSize(TRUE).cx, measured.cx + test.extra + 2);
    ::DestroyMenu(menu);
  }
}

TEST(PopupMenuBarWidthTest, TheWidthStaysWithinTheLimits) {
  HMENU menu = BuildMenu({{L"A rather long command text", 101, MF_STRING}});
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(menu));
  const int natural = popup.bar().CalcSize(TRUE).cx;
  // Twenty pixels less than the text needs, so the bar takes the limit as its width and the button
  // records that its text is cut.
  popup.bar().m_nMaxWidth = natural - 20;
  EXPECT_EQ(popup.bar().CalcSize(TRUE).cx, natural - 20);
  EXPECT_FALSE(popup.bar().GetButton(0)->m_bWholeText) << "the text is cut";
  // -1 lifts the upper limit, so that only the lower one acts next; the bar widens to it and the
  // text is whole again.
  popup.bar().m_nMaxWidth = -1;
  popup.bar().m_nMinWidth = natural + 30;
  EXPECT_EQ(popup.bar().CalcSize(TRUE).cx, natural + 30);
  EXPECT_TRUE(popup.bar().GetButton(0)->m_bWholeText);
  ::DestroyMenu(menu);
}

}  // namespace
