/*
 * Pins down which theme parts, states and rectangles the Windows-theme look uses for bar
 * backgrounds, grippers, separators and status bars. A test opens a chosen set of scripted theme
 * classes, then builds the look, draws on a ClassicCanvas and compares the recorded calls with a
 * list. Leaving a class out of the set exercises the fallback for it. Where a fallback or plain
 * fill records no theme call, the tests look at the canvas pixels instead.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vssym32.h>

#include "ui/bars/CDovoCaptionBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/looks/classic/tests/TestBars.h"
#include "ui/looks/wintheme/tests/WinThemeBarsFixture.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// A window of its own, so that the bar has a client rectangle.
template <typename Bar>
BOOL CreateBar(Bar& bar, const CRect& rect) {
  // The popup is not made visible; it exists for its handle and client rectangle.
  return bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, rect, nullptr, 0);
}

TEST_F(WinThemeBarsTest, StatusBarsTakeTheStatusBackground) {
  // Both classes are open, so the test also shows that a status bar prefers its own background to
  // the rebar band.
  Open({L"STATUS", L"REBAR"});
  ScriptedWinThemeLook look;
  CDovoStatusBar bar;
  ClassicCanvas canvas(60, 30);
  look.OnFillBarBackground(canvas.DC(), &bar, CRect(0, 0, 60, 20), CRect(0, 0, 60, 20));
  ExpectCalls({{L"STATUS", 0, 0, CRect(0, 0, 60, 20)}});
}

TEST_F(WinThemeBarsTest, GlassAndOwnBackgroundsDrawNoThemePart) {
  // The themes these bars might use are open, so an empty call list comes from the kind of bar and
  // not from a missing theme.
  Open({L"STATUS", L"REBAR", L"MENU"});
  ScriptedWinThemeLook look;
  GlassBar<CDovoStatusBar> glass;
  CDovoCaptionBar caption;
  DialogToolBar dialogBar;
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
  } cases[] = {{"on glass", &glass}, {"caption bar", &caption}, {"classic dialog bar", &dialogBar}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The calls pile up across cases, so they are cleared before each drawing.
    ClearCalls();
    ClassicCanvas canvas(60, 30);
    look.OnFillBarBackground(canvas.DC(), test.bar, CRect(0, 0, 60, 20), CRect(0, 0, 60, 20));
    EXPECT_TRUE(Calls().empty());
    // No theme part may not mean no painting: the bar must still get a background from elsewhere.
    EXPECT_FALSE(canvas.IsBlank());
  }
  ClassicCanvas canvas(60, 30);
  look.OnFillBarBackground(canvas.DC(), &glass, CRect(0, 0, 60, 20), CRect(0, 0, 60, 20));
  // Glass shows through where the surface is black with zero alpha, so black is the fill expected
  // here.
  EXPECT_EQ(canvas.At(30, 10), RGB(0, 0, 0));
}

// The menu colour under the items, and the theme's gutter down the image column.
TEST_F(WinThemeBarsTest, PopupMenuBackgroundHasTheThemesGutter) {
  Open({L"REBAR", L"MENU"});
  ScriptedWinThemeLook look;
  CDovoPopupMenuBar bar;
  const int gutter = bar.GetGutterWidth();
  // With a gutter of zero the expected rectangles below would prove nothing.
  ASSERT_GT(gutter, 0);
  // On a menu 40 pixels high the plain gutter keeps one pixel free above and below (1 to 39) and
  // runs two pixels past the gutter's width. With a side band it takes the full height and the
  // exact width. Without an image column no part is drawn.
  const struct {
    const char* name;
    BOOL sideBand;
    BOOL noGutter;
    std::vector<ScriptedThemeCall> calls;
  } cases[] = {
      {"plain", FALSE, FALSE, {{L"MENU", MENU_POPUPGUTTER, 0, CRect(0, 1, gutter + 2, 39)}}},
      {"side band", TRUE, FALSE, {{L"MENU", MENU_POPUPGUTTER, 0, CRect(0, 0, gutter, 40)}}},
      {"no image column", FALSE, TRUE, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClearCalls();
    bar.m_bSideBand = test.sideBand;
    bar.m_bNoGutter = test.noGutter;
    ClassicCanvas canvas(100, 40);
    look.OnFillBarBackground(canvas.DC(), &bar, CRect(0, 0, 100, 40), CRect(0, 0, 100, 40));
    ExpectCalls(test.calls);
    // This point lies to the right of the gutter, so it shows the menu colour in all three cases.
    EXPECT_EQ(canvas.At(80, 20), ::GetSysColor(COLOR_MENU));
  }
}

TEST_F(WinThemeBarsTest, PaletteMenuAndUnthemedMenuFills) {
  CDovoPopupMenuBar bar;
  {
    // The inner block ends the first look before Open changes the theme classes for the second.
    Open({L"REBAR", L"MENU"});
    ScriptedWinThemeLook look;
    // In palette mode the menu is filled with the look's light menu colour instead of the
    // system's.
    bar.m_bPaletteMode = TRUE;
    bar.m_bNoGutter = TRUE;
    ClassicCanvas canvas(100, 40);
    look.OnFillBarBackground(canvas.DC(), &bar, CRect(0, 0, 100, 40), CRect(0, 0, 100, 40));
    EXPECT_EQ(canvas.At(50, 20), look.m_clrMenuLight);
  }
  // The menu theme is now missing. Although the rebar theme is open, the menu must not borrow its
  // band.
  Open({L"REBAR"});
  ScriptedWinThemeLook look;
  bar.m_bPaletteMode = FALSE;
  bar.m_bNoGutter = FALSE;
  ClassicCanvas canvas(100, 40);
  look.OnFillBarBackground(canvas.DC(), &bar, CRect(0, 0, 100, 40), CRect(0, 0, 100, 40));
  EXPECT_TRUE(Calls().empty());
  // Two pixels from the left is where the gutter would be, so the plain menu colour there shows
  // that none was drawn.
  EXPECT_EQ(canvas.At(2, 20), ::GetSysColor(COLOR_MENU));
}

TEST_F(WinThemeBarsTest, OtherBarsTakeTheRebarBand) {
  Open({L"REBAR"});
  ScriptedWinThemeLook look;
  CDovoToolBar bar;
  ClassicCanvas canvas(60, 30);
  // This bar has no window, so there is no frame to measure and the band takes the very rectangle
  // passed in.
  look.OnFillBarBackground(canvas.DC(), &bar, CRect(0, 0, 60, 25), CRect(0, 0, 60, 25));
  ExpectCalls({{L"REBAR", 0, 0, CRect(0, 0, 60, 25)}});
}

// The band spans the frame a bar sits in: from the frame's client top for a
// bar in the main frame, from the frame's own top for a dock bar, and over
// its own mini frame only for a floating bar, wherever that floats.
TEST_F(WinThemeBarsTest, TheRebarBandSpansTheFrameTheBarSitsIn) {
  Open({L"REBAR"});
  ScriptedWinThemeLook look;
  CFrameWnd main;
  // The caption puts the frame's client top below its window top, so the docked toolbar and the
  // dock bar have different expected tops.
  ASSERT_TRUE(main.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Main", WS_POPUP | WS_CAPTION,
                            CRect(0, 300, 400, 500), nullptr, 0));
  CDovoMiniFrameWnd mini;
  // The mini frame is owned by the main frame but lies above it on the screen, at y 50 to 120
  // against 300 to 500. A band measured on the wrong frame would therefore come out in the wrong
  // place.
  ASSERT_TRUE(
      mini.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(50, 50, 250, 120), &main, 0));
  CDovoToolBar floating, docked;
  CDovoDockBar dockBar;
  const CRect bar(0, 0, 200, 30);
  const LPCTSTR windowClass = AfxRegisterWndClass(0);
  // The floating bar's client area is its whole window.
  floating.SetBorders(0, 0, 0, 0);
  ASSERT_TRUE(floating.CreateEx(0, windowClass, L"", WS_CHILD, bar, &mini, 1));
  ASSERT_TRUE(docked.CreateEx(0, windowClass, L"", WS_CHILD, CRect(0, 40, 200, 70), &main, 2));
  ASSERT_TRUE(dockBar.CreateEx(0, windowClass, L"", WS_CHILD, CRect(0, 10, 200, 40), &main, 3));
  CRect mainWindow, mainClient, miniWindow;
  main.GetWindowRect(mainWindow);
  main.GetClientRect(mainClient);
  // The client rectangle moves to screen coordinates so that it can be compared with the window
  // rectangles.
  main.ClientToScreen(mainClient);
  mini.GetWindowRect(miniWindow);
  // Inside the mini frame's caption and borders.
  CRect floatingWindow;
  floating.GetWindowRect(floatingWindow);
  const struct {
    const char* name;
    CWnd* bar;
    CRect frame;  // in screen coordinates
    LONG top;     // in screen coordinates
  } cases[] = {
      {"floating toolbar", &floating, miniWindow, floatingWindow.top},
      {"docked toolbar", &docked, mainWindow, mainClient.top},
      {"dock bar", &dockBar, mainWindow, mainWindow.top},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClearCalls();
    CRect expected = test.frame;
    expected.top = test.top;
    // For the floating bar the band also starts at the bar's own left edge, not the mini frame's.
    if (test.bar == &floating) expected.left = floatingWindow.left;
    // The drawing works in the bar's client coordinates, so the expected band is moved there. Its
    // top turns negative when the frame begins above the bar, as it does for the dock bar.
    test.bar->ScreenToClient(expected);
    // The band never ends short of the bar itself.
    expected.right = std::max(expected.right, bar.right);
    expected.bottom = std::max(expected.bottom, bar.bottom);
    ClassicCanvas canvas(200, 30);
    EXPECT_TRUE(look.FillRebarBackground(canvas.DC(), test.bar, bar));
    ExpectCalls({{L"REBAR", 0, 0, expected}});
    // The recorded call alone does not show that the band covers the bar, so a pixel in its middle
    // is checked for the script's fill colour.
    EXPECT_EQ(canvas.At(100, 15), ScriptedTheme::kFill);
  }
}

// The gripper is a 6-pixel band two pixels in; a docking bar's caption runs
// across it, so its band turns the other way.
TEST_F(WinThemeBarsTest, GripperIsTheRebarsBand) {
  Open({L"REBAR"});
  ScriptedWinThemeLook look;
  CDovoToolBar toolBar;
  // The bars need windows here, because a gripper on a bar without one takes the Office XP form.
  ASSERT_TRUE(CreateBar(toolBar, CRect(0, 0, 200, 26)));
  CDovoDockingControlBar dockingBar;
  ASSERT_TRUE(CreateBar(dockingBar, CRect(0, 0, 200, 100)));
  dockingBar.SetWindowText(L"Folders");
  // In a 26-pixel square the band runs from 2 to 8 across and from 2 to 24 along. The docking bar
  // is drawn with the same horizontal flag as the first toolbar case but expects the vertical
  // part.
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
    BOOL horizontal;
    ScriptedThemeCall call;
  } cases[] = {
      {"toolbar beside", &toolBar, TRUE, {L"REBAR", RP_GRIPPER, 0, CRect(2, 2, 8, 24)}},
      {"toolbar above", &toolBar, FALSE, {L"REBAR", RP_GRIPPERVERT, 0, CRect(2, 2, 24, 8)}},
      {"docking caption", &dockingBar, TRUE, {L"REBAR", RP_GRIPPERVERT, 0, CRect(2, 2, 24, 8)}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClearCalls();
    ClassicCanvas canvas(60, 30);
    look.OnDrawBarGripper(canvas.DC(), CRect(0, 0, 26, 26), test.horizontal, test.bar);
    ExpectCalls({test.call});
  }
  dockingBar.DestroyWindow();
  toolBar.DestroyWindow();
}

TEST_F(WinThemeBarsTest, DockingBarTitleIsWrittenInTheButtonText) {
  Open({L"REBAR"});
  ScriptedWinThemeLook look;
  // Set after the look is built, since its construction updates the system colours and would
  // overwrite the red. The fixture puts the global data back.
  dovoGlobalData.m_colorBtnText = RGB(200, 0, 0);
  CDovoDockingControlBar bar;
  ASSERT_TRUE(CreateBar(bar, CRect(0, 0, 200, 100)));
  bar.SetWindowText(L"MMMM");
  ClassicCanvas canvas(120, 30);
  CDC* dc = canvas.DC();
  // The DC's colours are kept to check that writing the title puts them back.
  const COLORREF text = dc->GetTextColor();
  const COLORREF back = dc->GetBkColor();
  look.OnDrawBarGripper(dc, CRect(0, 0, 120, 24), FALSE, &bar);
  // Only exact red counts, so smoothed edges of the letters do not match; one solid pixel is
  // enough to show which colour was used.
  int written = 0;
  for (int x = 0; x < 120; ++x) {
    for (int y = 0; y < 24; ++y) written += canvas.At(x, y) == RGB(200, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(written, 0);
  EXPECT_EQ(dc->GetTextColor(), text);
  EXPECT_EQ(dc->GetBkColor(), back);
  bar.DestroyWindow();
}

TEST_F(WinThemeBarsTest, GripperWithoutAWindowIsTheOfficeXPOne) {
  Open({L"REBAR"});
  ScriptedWinThemeLook look;
  // No window is created for this bar, and that alone sends the gripper to the fallback although
  // the rebar theme is open.
  CDovoToolBar bar;
  ClassicCanvas canvas(60, 30);
  look.OnDrawBarGripper(canvas.DC(), CRect(0, 0, 10, 26), TRUE, &bar);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(canvas.IsBlank());
}

// A menu separator runs from the image column to the menu's edge, in a band
// six pixels high around the middle of its rectangle.
TEST_F(WinThemeBarsTest, MenuSeparatorIsTheMenusBandAroundTheMiddle) {
  // Both themes are open, so the choice between the menu's and the toolbar's part depends on the
  // kind of bar.
  Open({L"TOOLBAR", L"MENU"});
  ScriptedWinThemeLook look;
  CDovoPopupMenuBar menuBar;
  ASSERT_TRUE(CreateBar(menuBar, CRect(0, 0, 120, 40)));
  CDovoRibbonPanelMenuBar ribbonMenu;
  ribbonMenu.m_bIsMenuMode = TRUE;
  ASSERT_TRUE(CreateBar(ribbonMenu, CRect(0, 0, 120, 40)));
  CDovoRibbonPanelMenuBar mainPanel;
  mainPanel.m_bMainPanel = TRUE;
  ASSERT_TRUE(CreateBar(mainPanel, CRect(0, 0, 120, 40)));
  CDovoRibbonPanelMenuBar panelPopup;
  ASSERT_TRUE(CreateBar(panelPopup, CRect(0, 0, 120, 40)));
  const int gutter = menuBar.GetGutterWidth();
  // The rectangle runs from 0 to 10, so its middle is 5 and three pixels either way give 2 to 8.
  // The band begins at the gutter, or at the rectangle's left edge, 5, where there is no image
  // column. It ends at the client edge, 120, for a plain menu and at the rectangle's own right
  // edge, 100, for the ribbon menus. A ribbon panel outside menu mode takes the toolbar's part
  // over the full rectangle.
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
    BOOL noGutter;
    ScriptedThemeCall call;
  } cases[] = {
      {"menu of height 10", &menuBar, FALSE, {L"MENU", MENU_POPUPSEPARATOR, 0, CRect(gutter, 2, 120, 8)}},
      {"no image column", &menuBar, TRUE, {L"MENU", MENU_POPUPSEPARATOR, 0, CRect(5, 2, 120, 8)}},
      {"ribbon menu", &ribbonMenu, FALSE, {L"MENU", MENU_POPUPSEPARATOR, 0, CRect(gutter, 2, 100, 8)}},
      {"application menu", &mainPanel, FALSE, {L"MENU", MENU_POPUPSEPARATOR, 0, CRect(5, 2, 100, 8)}},
      {"ribbon panel popup", &panelPopup, FALSE, {L"TOOLBAR", TP_SEPARATORVERT, 0, CRect(5, 0, 100, 10)}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClearCalls();
    // The cast relies on the bars in this table being popup menu bars, so another kind of bar must
    // not be added here. The flag is set for each case because menuBar appears twice with
    // different values.
    static_cast<CDovoPopupMenuBar*>(test.bar)->m_bNoGutter = test.noGutter;
    ClassicCanvas canvas(130, 20);
    look.OnDrawSeparator(canvas.DC(), test.bar, CRect(5, 0, 100, 10), FALSE);
    ExpectCalls({test.call});
  }
  for (CWnd* bar : {static_cast<CWnd*>(&menuBar), static_cast<CWnd*>(&ribbonMenu), static_cast<CWnd*>(&mainPanel),
                    static_cast<CWnd*>(&panelPopup)}) {
    bar->DestroyWindow();
  }
}

TEST_F(WinThemeBarsTest, ToolbarSeparatorIsTheToolbarsPart) {
  // The menu theme is left closed, which makes the popup menu's separator fall back to the
  // toolbar's part.
  Open({L"TOOLBAR"});
  ScriptedWinThemeLook look;
  CDovoToolBar toolBar;
  CDovoPopupMenuBar menuBar;
  ASSERT_TRUE(CreateBar(menuBar, CRect(0, 0, 120, 40)));
  DialogToolBar dialogBar;
  // A horizontal bar's separator one pixel wide is widened to two, from 10 to 11 into 10 to 12,
  // while the vertical case keeps its height of one pixel. The dialog bar must record no part even
  // though the theme is open.
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
    CRect rect;
    BOOL horizontal;
    std::vector<ScriptedThemeCall> calls;
  } cases[] = {
      {"horizontal", &toolBar, CRect(10, 2, 16, 22), TRUE, {{L"TOOLBAR", TP_SEPARATOR, 0, CRect(10, 2, 16, 22)}}},
      {"one pixel wide", &toolBar, CRect(10, 2, 11, 22), TRUE, {{L"TOOLBAR", TP_SEPARATOR, 0, CRect(10, 2, 12, 22)}}},
      {"vertical", &toolBar, CRect(2, 10, 22, 11), FALSE, {{L"TOOLBAR", TP_SEPARATORVERT, 0, CRect(2, 10, 22, 11)}}},
      {"menu without its theme",
       &menuBar,
       CRect(0, 0, 100, 10),
       FALSE,
       {{L"TOOLBAR", TP_SEPARATORVERT, 0, CRect(0, 0, 100, 10)}}},
      {"classic dialog bar", &dialogBar, CRect(10, 2, 16, 22), TRUE, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClearCalls();
    ClassicCanvas canvas(130, 30);
    look.OnDrawSeparator(canvas.DC(), test.bar, test.rect, test.horizontal);
    ExpectCalls(test.calls);
  }
  menuBar.DestroyWindow();
}

TEST_F(WinThemeBarsTest, StatusBarPartsAreTheThemes) {
  CDovoStatusBar bar;
  // Without the status theme the grip comes from the scroll bar's size box, and the pane border
  // records no theme call. Right-to-left layout changes the size box's state from right to left
  // aligned, but not its rectangle.
  const struct {
    const char* name;
    std::set<CString> classes;
    DWORD layout;
    std::vector<ScriptedThemeCall> calls;
  } cases[] = {
      {"status theme",
       {L"STATUS", L"SCROLLBAR"},
       0,
       {{L"STATUS", SP_PANE, 0, CRect(0, 0, 20, 20)}, {L"STATUS", SP_GRIPPER, 0, CRect(30, 0, 40, 20)}}},
      {"scroll bar grip", {L"SCROLLBAR"}, 0, {{L"SCROLLBAR", SBP_SIZEBOX, SZB_RIGHTALIGN, CRect(30, 0, 40, 20)}}},
      {"right to left", {L"SCROLLBAR"}, LAYOUT_RTL, {{L"SCROLLBAR", SBP_SIZEBOX, SZB_LEFTALIGN, CRect(30, 0, 40, 20)}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case has its own classes, so they are opened inside the loop and before the look is
    // built. Opening them again also starts a new call list.
    Open(test.classes);
    ScriptedWinThemeLook look;
    // The layout is set for each case, so a right-to-left value cannot carry over into another.
    dovoGlobalData.m_layoutRTL = test.layout;
    ClassicCanvas canvas(40, 20);
    look.OnDrawStatusBarPaneBorder(canvas.DC(), &bar, CRect(0, 0, 20, 20), 1, 0);
    // The second pane asks for no borders, and the expected lists accordingly hold no call for its
    // rectangle, 20 to 30.
    look.OnDrawStatusBarPaneBorder(canvas.DC(), &bar, CRect(20, 0, 30, 20), 2, SBPS_NOBORDERS);
    look.OnDrawStatusBarSizeBox(canvas.DC(), &bar, CRect(30, 0, 40, 20));
    ExpectCalls(test.calls);
  }
}

}  // namespace
