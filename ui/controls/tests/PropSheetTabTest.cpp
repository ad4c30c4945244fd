/*
 * Tests the looks in which the library's tab window replaces the platform's tab strip in a
 * property sheet. The tests check that the tab window sits where the strip was, that it adds its
 * own height to the sheet, and that active tab, active page and page position agree after clicks,
 * calls, refusals, font changes, resizing and animations. PageArea supplies the expected page
 * rectangle from the tab window itself, so most position checks compare the two live windows and
 * need no fixed numbers. Drags of the sheet are read from the list that RecordingSheet keeps.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoPropSheetTab.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetTestSupport.h"
#include "ui/foundation/CDovoStaticLayout.h"

namespace dialogtest {
namespace {

using PropSheetTabTest = DialogTest;
using Look = CDovoPropertySheet::PropSheetLook;

// Where the tab window puts its active page, in the sheet's coordinates.
CRect PageArea(CDovoPropertySheet& sheet) {
  // GetWndArea answers in the tab window's client coordinates, so the area is mapped to the sheet,
  // where RectIn reports the page's place. Comparing them unmapped would be off by the tab
  // window's own position.
  CRect area;
  sheet.m_wndTab.GetWndArea(area);
  sheet.m_wndTab.MapWindowPoints(&sheet, area);
  return area;
}

// A press on the tab as the user clicks it; -1 presses beside the tabs.
void ClickTab(CDovoPropertySheet& sheet, int tab) {
  // Presses and releases in the middle of the tab. SendMessage returns after the tab window has
  // handled both, so tests read the result straight away.
  CRect rect;
  sheet.m_wndTab.GetTabRect(tab, rect);
  const CPoint point = rect.CenterPoint();
  sheet.m_wndTab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  sheet.m_wndTab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

TEST_F(PropSheetTabTest, LibraryTabLooksShowTheTabWindowInPlaceOfThePlatformStrip) {
  // `tabWindow` says whether the library's tab window is expected at all. `style` is 4 or 8 where
  // IsStyle4 or IsStyle8 must answer true, and 0 where neither may.
  struct Case {
    const char* name;
    Look look;
    bool styled;
    bool tabWindow;
    int style;
  };
  const Case cases[] = {
      {"styled tabs", CDovoPropertySheet::PropSheetLook_Tabs, true, true, 0},
      {"plain tabs", CDovoPropertySheet::PropSheetLook_Tabs, false, false, 0},
      {"one-note tabs", CDovoPropertySheet::PropSheetLook_OneNoteTabs, false, true, 4},
      {"library tabs", CDovoPropertySheet::PropSheetLook_LibraryTabs, false, true, 8},
  };
  for (const Case& test : cases) {
    // The plain tabs look gets the tab window just when the visual manager style is on, which the
    // first two cases show; the other two looks have it without that.
    ShownSheet shown(test.look, [&](CDovoPropertySheet& sheet) {
      if (test.styled) sheet.EnableVisualManagerStyle();
    });
    CDovoPropertySheet& sheet = shown.sheet;
    ASSERT_TRUE(shown.created) << test.name;
    const HWND tabWindow = ::GetDlgItem(sheet, CDovoPropertySheet::kTabId);
    EXPECT_EQ(tabWindow != nullptr, test.tabWindow) << test.name;
    // Exactly one of the two strips may be visible, so the platform's is hidden whenever the
    // library's is there.
    EXPECT_EQ(sheet.GetTabControl()->IsWindowVisible() == FALSE, test.tabWindow) << test.name;
    // Without a tab window the platform strip does the work, and the remaining checks have nothing
    // to look at.
    if (!test.tabWindow) continue;
    ASSERT_EQ(tabWindow, sheet.m_wndTab.GetSafeHwnd()) << test.name;
    EXPECT_TRUE(::IsWindowVisible(tabWindow)) << test.name;
    // The hidden strip must also give up its tab stop, or keyboard navigation would still reckon
    // with a control nobody can see.
    EXPECT_EQ((sheet.GetTabControl()->GetStyle() & WS_TABSTOP) != 0, false) << test.name;
    EXPECT_EQ(sheet.m_wndTab.IsStyle4(), test.style == 4) << test.name;
    EXPECT_EQ(sheet.m_wndTab.IsStyle8(), test.style == 8) << test.name;
    EXPECT_EQ(sheet.m_wndTab.GetLocation(), CDovoTabWnd::LOCATION_TOP) << test.name;
    ASSERT_EQ(sheet.m_wndTab.GetTabsNum(), 2) << test.name;
    CString label;
    sheet.m_wndTab.GetTabLabel(1, label);
    EXPECT_EQ(label, CString(_T("Options"))) << test.name;
    EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 0) << test.name;
    // The tab window takes the platform strip's place, 2 pixels wider on each side.
    CRect strip = RectIn(*sheet.GetTabControl(), sheet);
    // If the strip runs from x = 6 to x = 300, say, the tab window runs from 4 to 302. Its bottom
    // goes lower by the additional height of the tabs, 0 for looks without a colour bar.
    const CRect tabs = RectIn(sheet.m_wndTab, sheet);
    EXPECT_EQ(tabs.left, strip.left - 2) << test.name;
    EXPECT_EQ(tabs.right, strip.right + 2) << test.name;
    EXPECT_EQ(tabs.bottom, strip.bottom + sheet.m_wndTab.GetTabsAdditionalHeight()) << test.name;
    EXPECT_EQ(RectIn(shown.pages.name, sheet), PageArea(sheet)) << test.name;
    EXPECT_TRUE(shown.pages.name.IsWindowVisible()) << test.name;
    // Lets posted layout and paint work finish, so the saved picture shows the finished sheet.
    RunPosted();
    const wintest::MemoryCanvas canvas = wintest::captureWindow(sheet.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid()) << test.name;
    wintest::savePng(canvas, TEST_OUTPUT_DIR "/sheet-" + std::string(test.name) + ".png");
  }
}

TEST_F(PropSheetTabTest, ColourBarTabsMakeTheSheetTallerByTheirAdditionalHeight) {
  // Two sheets with the same pages that differ in look alone. The one-note sheet has no additional
  // height, so it gives the size to measure the other against.
  ShownSheet slanted(CDovoPropertySheet::PropSheetLook_OneNoteTabs);
  ShownSheet colourBar(CDovoPropertySheet::PropSheetLook_LibraryTabs);
  ASSERT_TRUE(slanted.created);
  ASSERT_TRUE(colourBar.created);
  EXPECT_EQ(slanted.sheet.m_wndTab.GetTabsAdditionalHeight(), 0);
  const int extra = colourBar.sheet.m_wndTab.GetTabsAdditionalHeight();
  EXPECT_GT(extra, 0);
  CRect slantedWindow;
  CRect colourBarWindow;
  slanted.sheet.GetWindowRect(slantedWindow);
  colourBar.sheet.GetWindowRect(colourBarWindow);
  // The whole extra height goes to the window, so the pages keep the room they have in the other
  // look; the width must not change.
  EXPECT_EQ(colourBarWindow.Height(), slantedWindow.Height() + extra);
  EXPECT_EQ(colourBarWindow.Width(), slantedWindow.Width());
  // The buttons moved down with the bottom edge.
  CRect client;
  colourBar.sheet.GetClientRect(client);
  // The OK button keeps its 5-pixel distance from the bottom of the enlarged client area. Left
  // where it was, it would end `extra` pixels higher.
  EXPECT_EQ(RectIn(*colourBar.sheet.GetDlgItem(IDOK), colourBar.sheet).bottom, client.bottom - 5);
}

TEST_F(PropSheetTabTest, ClickedTabActivatesItsPageAndActivationMovesTheTab) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_OneNoteTabs);
  CDovoPropertySheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  // First direction: a click on the tab changes the page. The new page must be shown inside the
  // tab window's area and the old one hidden.
  ClickTab(sheet, 1);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 1);
  EXPECT_EQ(RectIn(shown.pages.options, sheet), PageArea(sheet));
  EXPECT_TRUE(shown.pages.options.IsWindowVisible());
  EXPECT_FALSE(shown.pages.name.IsWindowVisible());
  // Second direction: the page is activated from code, and the tab has to follow.
  ASSERT_TRUE(sheet.SetActivePage(0));
  EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 0);
  EXPECT_EQ(RectIn(shown.pages.name, sheet), PageArea(sheet));
}

// A click on the active tab only gives its page the focus.
TEST_F(PropSheetTabTest, ClickOnTheActivePagesTabActivatesNoPage) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_LibraryTabs);
  RecordingSheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  // Creation has already activated a page, so the count is compared with its value before the
  // click and not with zero.
  const int activations = sheet.m_activations;
  ClickTab(sheet, 0);
  EXPECT_EQ(sheet.m_activations, activations);
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 0);
  EXPECT_EQ(RectIn(shown.pages.name, sheet), PageArea(sheet));
}

TEST_F(PropSheetTabTest, PageThatRefusesToLeaveKeepsPageAndTab) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_OneNoteTabs);
  CDovoPropertySheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  shown.pages.name.m_mayLeave = FALSE;
  // Asks the tab window directly first: it must report FALSE and keep its old tab, as the page
  // refuses to be left. The click below has to end the same way.
  EXPECT_FALSE(sheet.m_wndTab.SetActiveTab(1));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 0);
  ClickTab(sheet, 1);
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 0);
  EXPECT_TRUE(shown.pages.name.IsWindowVisible());
  // Once the page allows it, the same call succeeds, which shows that the page's refusal stopped
  // it before and not something else.
  shown.pages.name.m_mayLeave = TRUE;
  EXPECT_TRUE(sheet.m_wndTab.SetActiveTab(1));
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
}

TEST_F(PropSheetTabTest, NewFontMovesThePageIntoTheNewWindowArea) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_OneNoteTabs);
  CDovoPropertySheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  const int oldHeight = sheet.m_wndTab.GetTabsHeight();
  CFont large;
  // CreatePointFont counts in tenths of a point, so 160 gives a 16-point font, large enough to
  // make the tabs higher.
  ASSERT_TRUE(large.CreatePointFont(160, _T("Tahoma")));
  sheet.m_wndTab.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(large.GetSafeHandle()), TRUE);
  EXPECT_GT(sheet.m_wndTab.GetTabsHeight(), oldHeight);
  // Higher tabs leave a lower area for the page, so the page has to be moved along with the font
  // change.
  EXPECT_EQ(RectIn(shown.pages.name, sheet), PageArea(sheet));
  // Takes the font out of the tab window again before `large` goes out of scope: it is declared
  // after `shown` and so is deleted while the window still exists.
  sheet.m_wndTab.SendMessage(WM_SETFONT, 0, TRUE);
}

TEST_F(PropSheetTabTest, PageAddedToALiveSheetGetsItsTab) {
  CDovoPropertySheet sheet(_T("Sheet"));
  sheet.SetLook(CDovoPropertySheet::PropSheetLook_LibraryTabs);
  CDovoPropertyPage name(IDD_SHEET_PAGE_NAME);
  CDovoPropertyPage options(IDD_SHEET_PAGE_OPTIONS);
  sheet.AddPage(&name);
  ASSERT_TRUE(sheet.Create());
  // The second page is added when the window already exists, so the tab has to be made now and not
  // during creation.
  sheet.AddPage(&options);
  EXPECT_EQ(sheet.m_wndTab.GetTabsNum(), 2);
  ClickTab(sheet, 1);
  EXPECT_EQ(sheet.GetActivePage(), &options);
  EXPECT_EQ(RectIn(options, sheet), PageArea(sheet));
  // The pages are declared after the sheet and are destroyed before it, so the window is closed
  // here while both still exist.
  sheet.DestroyWindow();
}

TEST_F(PropSheetTabTest, ResizedSheetWithALayoutStretchesTheTabWindowAndThePage) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_OneNoteTabs, [](CDovoPropertySheet& sheet) {
    // Layout has to be switched on for the sheet's children to follow a change of its size.
    sheet.m_Impl.EnableLayout(TRUE, RUNTIME_CLASS(CDovoStaticLayout));
  });
  CDovoPropertySheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  const CRect before = RectIn(sheet.m_wndTab, sheet);
  CRect window;
  sheet.GetWindowRect(window);
  // Makes the window 40 pixels wider and 30 higher without moving it. The tab window must keep its
  // top left corner and take up the whole gain, and the page must fill the new area.
  sheet.SetWindowPos(nullptr, 0, 0, window.Width() + 40, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
  const CRect after = RectIn(sheet.m_wndTab, sheet);
  EXPECT_EQ(after.TopLeft(), before.TopLeft());
  EXPECT_EQ(after.Size(), before.Size() + CSize(40, 30));
  EXPECT_EQ(RectIn(shown.pages.name, sheet), PageArea(sheet));
}

TEST_F(PropSheetTabTest, WithAnEffectTheTabFollowsThePageWhenTheAnimationEnds) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_OneNoteTabs, [](CDovoPropertySheet& sheet) {
    sheet.EnableVisualManagerStyle();
    static_cast<RecordingSheet&>(sheet).SetEffect(CDovoPageTransitionManager::PageTransitionFade);
  });
  RecordingSheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  // A page without a window is activated once to get one for the capture:
  // both pages have been shown before.
  ASSERT_TRUE(sheet.SetActivePage(1));
  // Returns to the first page, so that the click below is a real change of page.
  ASSERT_TRUE(sheet.SetActivePage(0));
  ClickTab(sheet, 1);
  ASSERT_TRUE(sheet.IsAnimating());
  EXPECT_EQ(sheet.m_pendingPage, 1);
  // During the animation the old tab stays active and the new page is held in m_pendingPage. A tab
  // that moved at once would run ahead of the page still on screen.
  EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 0);
  sheet.RunToEnd();
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 1);
  EXPECT_EQ(RectIn(shown.pages.options, sheet), PageArea(sheet));
}

TEST_F(PropSheetTabTest, PressBesideTheTabsDragsTheSheetWhenAllowed) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_OneNoteTabs,
                   [](CDovoPropertySheet& sheet) { sheet.m_Impl.m_bDragClientArea = TRUE; });
  RecordingSheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  CRect lastTab;
  sheet.m_wndTab.GetTabRect(1, lastTab);
  CRect client;
  sheet.m_wndTab.GetClientRect(client);
  // Five pixels inside the right edge, at the height of the tabs. The assertion below makes sure
  // that the last tab does not reach that far.
  const CPoint beside(client.right - 5, lastTab.CenterPoint().y);
  ASSERT_GT(beside.x, lastTab.right);
  MSG onTab = {sheet.m_wndTab.GetSafeHwnd(),
               WM_LBUTTONDOWN,
               MK_LBUTTON,
               MAKELPARAM(lastTab.CenterPoint().x, lastTab.CenterPoint().y),
               0,
               {0, 0}};
  // Passed to the sheet's message filter without being dispatched: a press on a tab belongs to the
  // tab window and must not record a drag.
  sheet.PreTranslateMessage(&onTab);
  EXPECT_TRUE(sheet.m_captionDrags.empty());
  MSG besideTabs = {
      sheet.m_wndTab.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(beside.x, beside.y), 0, {0, 0}};
  EXPECT_TRUE(sheet.PreTranslateMessage(&besideTabs));
  CPoint screen = beside;
  sheet.m_wndTab.ClientToScreen(&screen);
  // The list must hold this one point, in screen coordinates, so the press on the tab before it
  // has added nothing.
  EXPECT_EQ(sheet.m_captionDrags, std::vector<CPoint>{screen});
}

}  // namespace
}  // namespace dialogtest
