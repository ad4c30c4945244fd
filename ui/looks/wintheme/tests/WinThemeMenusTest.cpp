/*
 * Checks how ScriptedWinThemeLook draws menus and menu bar buttons, and what it answers to queries
 * about its appearance. Open chooses the theme classes, a look is made, and its output is compared
 * with recorded theme calls, single pixels or a canvas drawn earlier by a classic or Office XP
 * look. Scripted colours stand for the theme's own and can change while a look exists, whereas a
 * new set of classes has to be followed by a new look or by Reopen. Some tests also set fields of
 * dovoGlobalData, which outlives them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/wintheme/tests/WinThemeBarsFixture.h"

namespace {

constexpr COLORREF kMenuText = RGB(120, 10, 10);

TEST_F(WinThemeBarsTest, HighlightedMenuItemIsTheMenusHotItem) {
  Open({L"WINDOW", L"MENU"});
  ScriptedTheme::Current().colors = {{TMT_TEXTCOLOR, kMenuText}};
  ScriptedWinThemeLook look;
  CDovoToolbarMenuButton item;
  ClassicCanvas canvas(60, 30);
  // Starts at a colour other than kMenuText, so the later check proves that the call wrote the
  // text colour.
  COLORREF text = RGB(0, 0, 1);
  look.OnHighlightMenuItem(canvas.DC(), &item, CRect(0, 2, 60, 22), text);
  ExpectCalls({{L"MENU", MENU_POPUPITEM, MPI_HOT, CRect(0, 2, 60, 22)}});
  EXPECT_EQ(text, kMenuText);
  EXPECT_TRUE(look.IsHighlightWholeMenuItem());
}

// Without the menu class the window theme hands the item to the classic look,
// and with no theme at all to the Office XP look.
TEST_F(WinThemeBarsTest, HighlightedMenuItemFallsBackByTheme) {
  CDovoToolbarMenuButton item;
  const CRect rect(0, 2, 60, 22);
  ClassicCanvas classicDrawn(60, 30);
  ClassicCanvas officeXPDrawn(60, 30);
  COLORREF classicText = 0;
  COLORREF officeXPText = 0;
  {
    // Both reference drawings are made with no theme class open, and the block ends their looks
    // before the cases open classes of their own.
    Open({});
    ScriptedThemeLook<CDovoVisualManager> classic(TRUE);
    classic.OnHighlightMenuItem(classicDrawn.DC(), &item, rect, classicText);
    ScriptedThemeLook<CDovoVisualManagerXP> officeXP(TRUE);
    officeXP.OnHighlightMenuItem(officeXPDrawn.DC(), &item, rect, officeXPText);
  }
  // If the two references looked alike, the cases below could not tell which look had drawn the
  // item, so the test stops here.
  ASSERT_NE(FirstDifference(classicDrawn, officeXPDrawn, 60, 30), "");
  const struct {
    const char* name;
    std::set<CString> classes;
    ClassicCanvas* expected;
    COLORREF text;
  } cases[] = {{"window theme only", {L"WINDOW"}, &classicDrawn, classicText},
               {"no theme", {L"MENU"}, &officeXPDrawn, officeXPText}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Open(test.classes);
    ScriptedWinThemeLook look;
    ClassicCanvas canvas(60, 30);
    COLORREF text = 0;
    look.OnHighlightMenuItem(canvas.DC(), &item, rect, text);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(FirstDifference(canvas, *test.expected, 60, 30), "");
    EXPECT_EQ(text, test.text);
  }
}

TEST_F(WinThemeBarsTest, HighlightedMenuTextIsTheMenusNormalItemText) {
  CDovoToolbarMenuButton item;
  Open({L"MENU"});
  ScriptedTheme::Current().colors = {{TMT_TEXTCOLOR, kMenuText}};
  {
    ScriptedWinThemeLook look;
    EXPECT_EQ(look.GetHighlightedMenuItemTextColor(&item), kMenuText);
    // The latest query is the one made by the call just above; it must ask for the item's text
    // colour with state 0, not with the hot state used for drawing.
    const ScriptedThemeCall& query = ScriptedTheme::Current().colorQueries.back();
    EXPECT_EQ(query.themeClass, L"MENU");
    EXPECT_EQ(query.part, MENU_POPUPITEM);
    EXPECT_EQ(query.state, 0);
  }
  // The class is still open but defines no text colour, and the answer is then black rather than
  // the classic colour.
  ScriptedTheme::Current().colors.clear();
  ScriptedWinThemeLook look;
  EXPECT_EQ(look.GetHighlightedMenuItemTextColor(&item), RGB(0, 0, 0));
  Open({L"WINDOW"});
  // The look was made while the menu class was open, so it has to open its themes again before it
  // can notice that only the window class is left.
  look.Reopen();
  ScriptedThemeLook<CDovoVisualManager> classic(TRUE);
  EXPECT_EQ(look.GetHighlightedMenuItemTextColor(&item), classic.GetHighlightedMenuItemTextColor(&item));
}

TEST_F(WinThemeBarsTest, OnlyACheckedItemsImageHasTheCheckBackground) {
  Open({L"MENU", L"TOOLBAR"});
  ScriptedWinThemeLook look;
  CDovoToolbarMenuButton item;
  ClassicCanvas canvas(30, 30);
  // Being highlighted is not enough: an unchecked item must leave the canvas untouched.
  look.OnFillMenuImageRect(canvas.DC(), &item, CRect(2, 2, 24, 24), CDovoVisualManager::ButtonsIsHighlighted);
  EXPECT_TRUE(canvas.IsBlank());
  // The same item is now checked and passed as regular, which shows that the check style alone
  // brings the background.
  item.m_nStyle = TBBS_CHECKED;
  look.OnFillMenuImageRect(canvas.DC(), &item, CRect(2, 2, 24, 24), CDovoVisualManager::ButtonsIsRegular);
  ExpectCalls({{L"MENU", MENU_POPUPCHECKBACKGROUND, MCB_NORMAL, CRect(2, 2, 24, 24)}});
}

// The image column of rarely used items is darkened to 94 percent; the rest stays.
TEST_F(WinThemeBarsTest, RarelyUsedItemsDarkenTheImageColumn) {
  Open({L"WINDOW"});
  ScriptedWinThemeLook look;
  constexpr COLORREF kPaint = RGB(200, 100, 50);
  ClassicCanvas canvas(80, 20);
  ClassicCanvas darkened(80, 20);
  canvas.DC()->FillSolidRect(0, 0, 80, 20, kPaint);
  darkened.DC()->FillSolidRect(0, 0, 80, 20, kPaint);
  // The expected dark colour comes from the same kind of darkening on a second canvas, so the test
  // does not repeat its rounding.
  CDovoDrawManager(*darkened.DC()).HighlightRect(CRect(0, 0, 80, 20), 94);
  const COLORREF dark = darkened.At(10, 10);
  // Without a visible difference the pixel checks below would pass whether or not the column was
  // darkened.
  ASSERT_NE(dark, kPaint);
  look.OnHighlightRarelyUsedMenuItems(canvas.DC(), CRect(10, 0, 70, 20));
  // The column starts one pixel left of the given rectangle, at 9, and ends before this value.
  // With an image 16 wide and a margin of 2, right would be 10 + 16 + 4 + 1 = 31, so columns 9 to
  // 30 would be dark and column 31 unchanged.
  const int right = 10 + CDovoToolBar::GetMenuImageSize().cx + 2 * look.GetMenuImageGutterMargin() + 1;
  EXPECT_EQ(canvas.At(8, 10), kPaint);
  EXPECT_EQ(canvas.At(9, 10), dark);
  // Samples the last darkened column in the bottom row, so a column that is too narrow or too
  // short fails here.
  EXPECT_EQ(canvas.At(right - 1, 19), dark);
  EXPECT_EQ(canvas.At(right, 10), kPaint);
}

TEST_F(WinThemeBarsTest, MenuBorderWithTheWindowThemeIsTheClassicOne) {
  ClassicCanvas classicDrawn(60, 40);
  {
    // The reference border is drawn with no theme open, and its look is gone before the window
    // class is opened.
    Open({});
    ScriptedThemeLook<CDovoVisualManager> classic(TRUE);
    classic.OnDrawMenuBorder(classicDrawn.DC(), nullptr, CRect(0, 0, 60, 40));
  }
  Open({L"WINDOW"});
  ScriptedWinThemeLook look;
  ClassicCanvas canvas(60, 40);
  look.OnDrawMenuBorder(canvas.DC(), nullptr, CRect(0, 0, 60, 40));
  // Two empty canvases would also be equal, so the border must have drawn something.
  EXPECT_FALSE(canvas.IsBlank());
  EXPECT_EQ(FirstDifference(canvas, classicDrawn, 60, 40), "");
}

// A maximized child's menu bar shows its minimize, restore and close buttons
// from the window theme; the maximize command draws nothing.
TEST_F(WinThemeBarsTest, MenuBarSystemButtonsAreTheWindowThemes) {
  Open({L"WINDOW"});
  ScriptedWinThemeLook look;
  const CRect rect(0, 0, 16, 14);
  // Disabled outranks pressed, and pressed counts only while the button is highlighted: with
  // TBBS_PRESSED and the mouse away the restore button is CBS_NORMAL, not CBS_PUSHED. An empty
  // list of calls means that nothing may be drawn.
  const struct {
    const char* name;
    UINT command;
    UINT style;
    BOOL highlighted;
    std::vector<ScriptedThemeCall> calls;
  } cases[] = {
      {"minimize", SC_MINIMIZE, 0, FALSE, {{L"WINDOW", WP_MDIMINBUTTON, CBS_NORMAL, rect}}},
      {"close, hot", SC_CLOSE, 0, TRUE, {{L"WINDOW", WP_MDICLOSEBUTTON, CBS_HOT, rect}}},
      {"restore, pushed", SC_RESTORE, TBBS_PRESSED, TRUE, {{L"WINDOW", WP_MDIRESTOREBUTTON, CBS_PUSHED, rect}}},
      {"pressed, mouse away", SC_RESTORE, TBBS_PRESSED, FALSE, {{L"WINDOW", WP_MDIRESTOREBUTTON, CBS_NORMAL, rect}}},
      {"disabled", SC_CLOSE, TBBS_DISABLED | TBBS_PRESSED, TRUE, {{L"WINDOW", WP_MDICLOSEBUTTON, CBS_DISABLED, rect}}},
      {"maximize", SC_MAXIMIZE, 0, TRUE, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The look is shared by the cases, so calls left from the previous one would be counted here.
    ClearCalls();
    ClassicCanvas canvas(20, 20);
    look.OnDrawMenuSystemButton(canvas.DC(), rect, test.command, test.style, test.highlighted);
    ExpectCalls(test.calls);
    // Ties the pixels to the calls: the canvas stays blank exactly when the case expects no theme
    // call.
    EXPECT_EQ(canvas.IsBlank(), test.calls.empty());
  }
}

TEST_F(WinThemeBarsTest, CommandsListRowsAreMenuColoured) {
  Open({L"WINDOW"});
  ScriptedWinThemeLook look;
  // One canvas holds both rows: the plain one in rows 0 to 19 and the selected one in rows 20 to
  // 39.
  ClassicCanvas canvas(60, 40);
  EXPECT_EQ(look.OnFillCommandsListBackground(canvas.DC(), CRect(0, 0, 60, 20), FALSE), dovoGlobalData.m_colorMenuText);
  EXPECT_EQ(canvas.At(1, 10), ::GetSysColor(COLOR_MENU));
  EXPECT_EQ(look.OnFillCommandsListBackground(canvas.DC(), CRect(0, 20, 60, 40), TRUE),
            dovoGlobalData.m_colorSelectionText);
  EXPECT_EQ(canvas.At(30, 30), dovoGlobalData.m_colorSelection);
  // The selected row has a frame in the menu text colour: x 0 is its left edge, and (59, 39) its
  // bottom right corner because right and bottom are exclusive.
  EXPECT_EQ(canvas.At(0, 30), dovoGlobalData.m_colorMenuText);
  EXPECT_EQ(canvas.At(59, 39), dovoGlobalData.m_colorMenuText);
}

TEST_F(WinThemeBarsTest, LookQueriesFollowTheOpenThemesAndTheWindowsVersion) {
  // Each answer depends on its own condition. The button borders need the window class, and the
  // caption button border grows from 1 to 5 on Windows 8; the whole-item highlight needs the menu
  // class and hot tabs the tab class. The caption's extra height depends on the version alone: 3
  // before Vista, 0 from Vista on, even without the window class.
  const struct {
    const char* name;
    std::set<CString> classes;
    BOOL vista;
    BOOL windows8;
    BOOL windowTheme;
    BOOL wholeMenuItem;
    BOOL tabsHot;
    CSize buttonBorder;
    CSize captionButtonBorder;
    int captionExtraHeight;
  } cases[] = {
      {"no theme", {}, FALSE, FALSE, FALSE, FALSE, FALSE, CSize(0, 0), CSize(0, 0), 3},
      {"window and menu before Vista",
       {L"WINDOW", L"MENU"},
       FALSE,
       FALSE,
       TRUE,
       TRUE,
       FALSE,
       CSize(2, 2),
       CSize(1, 1),
       3},
      {"window on Vista", {L"WINDOW"}, TRUE, FALSE, TRUE, FALSE, FALSE, CSize(2, 2), CSize(1, 1), 0},
      {"window on Windows 8", {L"WINDOW", L"TAB"}, TRUE, TRUE, TRUE, FALSE, TRUE, CSize(2, 2), CSize(5, 5), 0},
      {"menu and tabs only", {L"MENU", L"TAB"}, TRUE, TRUE, FALSE, TRUE, TRUE, CSize(0, 0), CSize(0, 0), 0},
  };
  // Kept so that the real version flags can be put back after the cases have replaced them.
  const BOOL vista = dovoGlobalData.m_isVistaPlus;
  const BOOL windows8 = dovoGlobalData.m_isWin8Plus;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Open(test.classes);
    ScriptedWinThemeLook look;
    // The flags are set after the look is made, so the queries read the case's values even if
    // making a look refreshes the global data.
    dovoGlobalData.m_isVistaPlus = test.vista;
    dovoGlobalData.m_isWin8Plus = test.windows8;
    EXPECT_EQ(look.IsWindowsThemeOpen(), test.windowTheme);
    EXPECT_EQ(look.IsHighlightWholeMenuItem(), test.wholeMenuItem);
    EXPECT_EQ(look.IsHighlightTabsOnMouseOver(), test.tabsHot);
    EXPECT_EQ(look.GetButtonExtraBorder(), test.buttonBorder);
    EXPECT_EQ(look.GetCaptionButtonExtraBorder(), test.captionButtonBorder);
    EXPECT_EQ(look.GetDockingBarCaptionExtraHeight(), test.captionExtraHeight);
    // From here on the answers are the same in every case, whatever classes are open and whichever
    // version is set.
    EXPECT_EQ(look.GetPopupMenuHorzOffset(), 1);
    EXPECT_FALSE(look.IsMenuConnectedToParent());
    EXPECT_FALSE(look.IsOutlookBarCaptionBorder(nullptr));
    EXPECT_FALSE(look.IsGridSortArrowOption());
    EXPECT_TRUE(look.IsPushButtonBorderDrawn());
  }
  // The checks in the loop are EXPECT ones, which go on after a failure, so these lines are still
  // reached; an ASSERT there would return first and leave the changed flags to later tests.
  dovoGlobalData.m_isVistaPlus = vista;
  dovoGlobalData.m_isWin8Plus = windows8;
}

}  // namespace
