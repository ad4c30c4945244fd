/*
 * Runs a table of drawing operations of the VS2008 look to check their side effects on GDI rather
 * than the picture they paint. An operation is a lambda that gets the look, a device context and a
 * set of ready-made bars, tabs and buttons. One test runs each operation on a fresh canvas and
 * checks that the DC is left as it was; the other repeats colour updates and the whole table and
 * watches the GDI object count.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/tests/GuiObjectCount.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/vs/tests/VS2008LookFixture.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

using Look = ScriptedThemeLook<SchemeVS2008Look>;

// What the operations draw on: tab windows of three styles, menu bars and buttons.
struct Parts {
  Parts() {
    // The drawing operations ask for tab 0, so each tab window needs one tab; it has a label but
    // no window behind it.
    plain.AddTab(nullptr, L"Tab");
    style5.ModifyTabStyle(5);
    style5.AddTab(nullptr, L"Tab");
    style6.ModifyTabStyle(6);
    style6.AddTab(nullptr, L"Tab");
    // Makes an open button on a menu bar, while menuItem keeps its defaults. The button is
    // declared after the bar and the menu, so it is destroyed before them.
    menuButton.m_pWndParent = &menuBar;
    menuButton.m_pPopupMenu = &menu;
  }
  CDovoTabWnd plain;
  CDovoTabWnd style5;
  CDovoTabWnd style6;
  CDovoPopupMenuBar popupBar;
  CDovoMenuBar menuBar;
  CDovoPopupMenu menu;
  CDovoToolbarMenuButton menuButton;
  CDovoToolbarMenuButton menuItem;
  CDovoDockingControlBar dockingBar;
  CDovoButton tabButton;
  CDovoAutoHideButton autoHide;
};

struct Operation {
  const char* name;
  std::function<void(Look&, CDC&, Parts&)> draw;
};

// The lambdas capture nothing and get their objects as arguments, so no look or window object is
// built during static initialisation.
const Operation kOperations[] = {
    {"popup menu background",
     [](Look& look, CDC& dc, Parts& parts) {
       look.OnFillBarBackground(&dc, &parts.popupBar, CRect(0, 0, 60, 40), CRect(), FALSE);
     }},
    {"docking caption",
     [](Look& look, CDC& dc, Parts& parts) {
       look.OnDrawControlBarCaption(&dc, &parts.dockingBar, TRUE, CRect(0, 0, 60, 20), CRect(40, 0, 60, 20));
     }},
    {"open menu-bar button",
     [](Look& look, CDC& dc, Parts& parts) {
       look.OnFillButtonInterior(&dc, &parts.menuButton, CRect(2, 2, 40, 30), CDovoVisualManager::ButtonsIsPressed);
       look.OnDrawButtonBorder(&dc, &parts.menuButton, CRect(2, 2, 40, 30), CDovoVisualManager::ButtonsIsPressed);
     }},
    {"highlighted menu item",
     [](Look& look, CDC& dc, Parts& parts) {
       COLORREF text = 0;
       look.OnHighlightMenuItem(&dc, &parts.menuItem, CRect(2, 2, 58, 22), text);
     }},
    {"rarely used items",
     [](Look& look, CDC& dc, Parts&) { look.OnHighlightRarelyUsedMenuItems(&dc, CRect(2, 2, 58, 38)); }},
    {"command rows",
     [](Look& look, CDC& dc, Parts&) {
       look.OnFillCommandsListBackground(&dc, CRect(2, 2, 58, 20), TRUE);
       look.OnFillCommandsListBackground(&dc, CRect(2, 20, 58, 38), FALSE);
     }},
    {"style 5 tab area and button",
     [](Look& look, CDC& dc, Parts& parts) {
       look.OnEraseTabsArea(&dc, CRect(0, 0, 60, 20), &parts.style5);
       look.OnEraseTabsButton(&dc, CRect(40, 2, 56, 18), &parts.tabButton, &parts.style5);
       look.OnEraseTabContentArea(&dc, CRect(0, 20, 60, 40), &parts.style5);
     }},
    {"tabs",
     [](Look& look, CDC& dc, Parts& parts) {
       look.OnDrawTab(&dc, CRect(2, 2, 50, 20), 0, TRUE, &parts.plain);
       look.OnDrawTab(&dc, CRect(2, 2, 50, 20), 0, FALSE, &parts.style5);
       look.OnDrawTab(&dc, CRect(2, 20, 50, 38), 0, TRUE, &parts.style6);
     }},
    {"tab resize bar",
     [](Look& look, CDC& dc, Parts& parts) {
       // Both objects are deleted when the lambda returns. A pen still selected into the DC could
       // not be deleted then, so the look must have put the old one back by that point.
       CBrush face(RGB(1, 2, 3));
       CPen pen(PS_SOLID, 1, RGB(3, 2, 1));
       look.OnDrawTabResizeBar(&dc, &parts.plain, TRUE, CRect(20, 0, 26, 40), &face, &pen);
     }},
    {"auto-hide buttons",
     [](Look& look, CDC& dc, Parts& parts) {
       for (DWORD alignment : {CBRS_ALIGN_BOTTOM, CBRS_ALIGN_TOP, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
         parts.autoHide.SetAlignment(alignment);
         look.OnDrawAutoHideButtonBorder(&dc, CRect(2, 2, 22, 38), CRect(1, 1, 1, 1), &parts.autoHide);
       }
     }},
};

class VS2008DcStateTest : public VS2008LookTest {
 protected:
  void SetUp() override {
    VS2008LookTest::SetUp();
    // The theme is scripted before the look is made, which is why m_look is a pointer: a plain
    // member would be built before SetUp runs.
    ScriptedTheme::Current().Reset({L"TAB", L"EXPLORERBAR"});
    m_look = std::make_unique<Look>();
  }

  std::unique_ptr<Look> m_look;
  Parts m_parts;
};

TEST_F(VS2008DcStateTest, EveryOperationLeavesTheDcAsItFoundIt) {
  for (BOOL themed : {FALSE, TRUE}) {
    m_look->m_bThemedColors = themed;
    for (const Operation& operation : kOperations) {
      SCOPED_TRACE(testing::Message() << operation.name << (themed ? ", themed colours" : ""));
      wintest::MemoryCanvas canvas({60, 40});
      CDC& dc = *DC(canvas);
      ExpectDcKept(dc, [&] { operation.draw(*m_look, dc, m_parts); });
      // An operation that returned early would keep the DC unchanged too, so a canvas with 60 * 40
      // = 2400 black pixels counts as a failure.
      EXPECT_FALSE(canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 60, 40}) == 60 * 40) << "nothing was drawn";
    }
  }
}

// Colour updates under themed colours remake the look's brushes and pens;
// drawing makes its own and gives them back.
TEST_F(VS2008DcStateTest, UpdatesAndDrawingKeepTheGdiObjectCount) {
  dovoGlobalData.m_isVistaPlus = TRUE;
  wintest::MemoryCanvas canvas({60, 40});
  const auto round = [&] {
    // Set again in each round, because the update reads the real screen.
    dovoGlobalData.m_bitsPerPixel = 32;
    m_look->OnUpdateSystemColors();
    for (const Operation& operation : kOperations) operation.draw(*m_look, *DC(canvas), m_parts);
  };
  // The first round lets objects that are made once and then kept come into being before the count
  // is taken.
  round();
  ASSERT_TRUE(m_look->m_bThemedColors);
  const DWORD before = CountGdiObjects();
  // One object lost per round would leave the count 20 too high.
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
