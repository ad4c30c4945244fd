/*
 * Checks how the themed look draws when no theme class is open, by running the same operation on
 * it and on a reference look and comparing the pixels and the returned values. The table of
 * operations names the reference for each entry, Office XP or classic, and the two runs get
 * separate bars and canvases so that neither influences the other. Two further tests cover the
 * menu resize bar, which must not depend on the theme, and the border of a menu that joins its
 * button.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/officexp/tests/MenuUnderButtonFixture.h"
#include "ui/looks/wintheme/tests/WinThemeBarsFixture.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The canvas size shared by the drawing and the comparison. The rectangles in the table stay
// within 60 by 30, so nothing they cover escapes the comparison.
constexpr int kWidth = 60;
constexpr int kHeight = 30;

// What the operations draw for: a toolbar, a popup menu and a status bar with their buttons.
struct Bars {
  // Plain objects with no window of their own at first. The test creates a window just for the
  // popup menu bar and links the button and the menu item to their bars, so the table's lambdas
  // can assume both.
  CDovoToolBar toolBar;
  CDovoPopupMenuBar menuBar;
  CDovoStatusBar statusBar;
  CDovoToolbarButton button;
  CDovoToolbarMenuButton menuItem;
  CDovoOutlookButton outlookButton;
  CDovoButton pushButton;
};

// Says which look an operation is compared with. A wrong choice shows up as a pixel or answer
// mismatch in the test.
enum class Reference { kOfficeXP, kClassic };

using Look = CDovoVisualManager;
using State = CDovoVisualManager::CDovoButtonState;

// One entry of the table. The callable sees the look through the common base class, so the same
// code runs against the reference and the themed look.
struct Operation {
  const char* name;
  Reference reference;
  // Draws into the DC and returns the colours and sizes the operations answer.
  std::function<std::vector<COLORREF>(Look&, CDC*, Bars&)> draw;
};

// To add an entry, draw inside 60 by 30 and return whatever the hook answers besides pixels:
// result flags, text colours, changed rectangles. An entry has to draw something or answer
// something, because the test rejects one that does neither.
const Operation kOperations[] = {
    {"toolbar background", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       look.OnFillBarBackground(dc, &bars.toolBar, CRect(0, 0, 50, 20), CRect(0, 0, 50, 20));
       return std::vector<COLORREF>{};
     }},
    {"popup menu background", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       look.OnFillBarBackground(dc, &bars.menuBar, CRect(0, 0, 50, 20), CRect(0, 0, 50, 20));
       return std::vector<COLORREF>{};
     }},
    {"status bar background", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       look.OnFillBarBackground(dc, &bars.statusBar, CRect(0, 0, 50, 20), CRect(0, 0, 50, 20));
       return std::vector<COLORREF>{};
     }},
    {"bar border", Reference::kClassic,
     [](Look& look, CDC* dc, Bars& bars) {
       // Adds the flags for all four sides to the style, so the bar has borders to draw.
       bars.toolBar.m_dwBarStyle |= CBRS_BORDER_ANY;
       CRect rect(2, 2, 50, 25);
       look.OnDrawBarBorder(dc, &bars.toolBar, rect);
       // Read after the call, so a change the look makes to the rectangle's left or top counts as
       // part of the result. Unchanged they are 2 and 2.
       return std::vector<COLORREF>{COLORREF(rect.left), COLORREF(rect.top)};
     }},
    {"gripper", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       look.OnDrawBarGripper(dc, CRect(0, 0, 10, 25), TRUE, &bars.toolBar);
       return std::vector<COLORREF>{};
     }},
    {"toolbar separator", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       // The toolbar's strip is upright, 8 wide and 23 high, and goes with TRUE; the menu's strip
       // below is 50 wide and 10 high and goes with FALSE.
       look.OnDrawSeparator(dc, &bars.toolBar, CRect(2, 2, 10, 25), TRUE);
       return std::vector<COLORREF>{};
     }},
    {"menu separator", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       look.OnDrawSeparator(dc, &bars.menuBar, CRect(0, 10, 50, 20), FALSE);
       return std::vector<COLORREF>{};
     }},
    {"status pane border", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       look.OnDrawStatusBarPaneBorder(dc, &bars.statusBar, CRect(2, 2, 40, 20), 1, 0);
       return std::vector<COLORREF>{};
     }},
    {"status size box", Reference::kClassic,
     [](Look& look, CDC* dc, Bars& bars) {
       look.OnDrawStatusBarSizeBox(dc, &bars.statusBar, CRect(10, 2, 30, 22));
       return std::vector<COLORREF>{};
     }},
    {"status progress", Reference::kClassic,
     [](Look& look, CDC* dc, Bars& bars) {
       // COLORREF is unsigned, so the cast turns -1 into 0xFFFFFFFF. RGB can't produce that value
       // because it leaves the high byte zero, which keeps it apart from real colours.
       look.OnDrawStatusBarProgress(dc, &bars.statusBar, CRect(2, 2, 50, 20), 100, 40, RGB(200, 0, 0),
                                    static_cast<COLORREF>(-1), RGB(0, 0, 200), FALSE);
       return std::vector<COLORREF>{};
     }},
    {"hot button", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       // Interior first and border second, on the same rectangle: the other way round the fill
       // could cover the border.
       look.OnFillButtonInterior(dc, &bars.button, CRect(2, 2, 30, 24), Look::ButtonsIsHighlighted);
       look.OnDrawButtonBorder(dc, &bars.button, CRect(2, 2, 30, 24), Look::ButtonsIsHighlighted);
       return std::vector<COLORREF>{look.GetToolbarButtonTextColor(&bars.button, Look::ButtonsIsHighlighted)};
     }},
    {"checked button", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       // Changes the button for good, which is harmless because the test builds new bars for each
       // operation. The fill is asked for in the regular state and the border in the pressed one.
       bars.button.m_nStyle = TBBS_CHECKED;
       look.OnFillButtonInterior(dc, &bars.button, CRect(2, 2, 30, 24), Look::ButtonsIsRegular);
       look.OnDrawButtonBorder(dc, &bars.button, CRect(2, 2, 30, 24), Look::ButtonsIsPressed);
       return std::vector<COLORREF>{look.GetToolbarButtonTextColor(&bars.button, Look::ButtonsIsRegular)};
     }},
    {"outlook button text", Reference::kOfficeXP,
     [](Look& look, CDC*, Bars& bars) {
       // Draws nothing, so its canvas stays blank and the returned colour alone is compared.
       return std::vector<COLORREF>{look.GetToolbarButtonTextColor(&bars.outlookButton, Look::ButtonsIsRegular)};
     }},
    {"menu button border", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       look.OnDrawMenuButtonBorder(dc, &bars.menuItem, CRect(20, 2, 30, 24), Look::ButtonsIsHighlighted, TRUE);
       return std::vector<COLORREF>{};
     }},
    {"combo drop button", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars&) {
       CDovoToolbarComboBoxButton combo;
       look.OnDrawComboDropButton(dc, CRect(30, 2, 46, 22), FALSE, FALSE, TRUE, &combo);
       look.OnDrawComboBorder(dc, CRect(0, 0, 48, 24), FALSE, FALSE, TRUE, &combo);
       // This call also draws, into the top left corner over the border drawn before. Its BOOL is
       // converted to a COLORREF just to fit into the answers.
       return std::vector<COLORREF>{
           COLORREF(look.DrawComboDropButtonWinXP(dc, CRect(0, 0, 10, 10), FALSE, FALSE, FALSE))};
     }},
    {"push button", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       // A start colour that is easy to tell from a chosen one. If a look leaves the text colour
       // alone, the answer still holds RGB(1, 1, 1), so the comparison also shows whether it was
       // set.
       COLORREF text = RGB(1, 1, 1);
       const BOOL drawn = look.OnDrawPushButton(dc, CRect(2, 2, 50, 24), &bars.pushButton, text);
       return std::vector<COLORREF>{COLORREF(drawn), text};
     }},
    {"edit box border", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars&) {
       CDovoToolbarEditBoxButton edit;
       look.OnDrawEditBoxBorder(dc, CRect(2, 2, 40, 22), FALSE, TRUE, &edit);
       return std::vector<COLORREF>{};
     }},
    {"highlighted menu item", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       COLORREF text = RGB(1, 1, 1);
       look.OnHighlightMenuItem(dc, &bars.menuItem, CRect(0, 2, 50, 22), text);
       return std::vector<COLORREF>{text, look.GetHighlightedMenuItemTextColor(&bars.menuItem)};
     }},
    {"checked menu image", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars& bars) {
       bars.menuItem.m_nStyle = TBBS_CHECKED;
       look.OnFillMenuImageRect(dc, &bars.menuItem, CRect(2, 2, 24, 24), Look::ButtonsIsHighlighted);
       return std::vector<COLORREF>{};
     }},
    {"rarely used items", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars&) {
       look.OnHighlightRarelyUsedMenuItems(dc, CRect(2, 0, 50, 30));
       return std::vector<COLORREF>{};
     }},
    {"menu border", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars&) {
       // No menu window is passed, so this entry covers the border on its own; joining it to a
       // button is tested at the end.
       look.OnDrawMenuBorder(dc, nullptr, CRect(0, 0, 50, 28));
       return std::vector<COLORREF>{};
     }},
    {"menu bar close button", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars&) {
       look.OnDrawMenuSystemButton(dc, CRect(2, 2, 20, 20), SC_CLOSE, 0, TRUE);
       return std::vector<COLORREF>{};
     }},
    {"commands list", Reference::kOfficeXP,
     [](Look& look, CDC* dc, Bars&) {
       // The two states fill neighbouring strips, rows 0 to 13 and 14 to 27, so neither hides the
       // other and both can be compared in one picture.
       const COLORREF plain = look.OnFillCommandsListBackground(dc, CRect(0, 0, 50, 14), FALSE);
       return std::vector<COLORREF>{plain, look.OnFillCommandsListBackground(dc, CRect(0, 14, 50, 28), TRUE)};
     }},
};

// With no theme class open every operation draws what the Office XP look
// (or the classic look, where it is the one named) draws.
TEST_F(WinThemeBarsTest, WithoutThemesEveryOperationDrawsLikeItsFallback) {
  Open({});
  ScriptedWinThemeLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> officeXP(TRUE);
  ScriptedThemeLook<CDovoVisualManager> classic(TRUE);
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    // New for each operation, since some of them change styles and border flags that would
    // otherwise leak into later entries.
    Bars bars;
    // Created as a popup without a parent. ASSERT stops the test here if that fails, because the
    // menu operations after it rely on the window.
    ASSERT_TRUE(bars.menuBar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 60, 30),
                                      nullptr, 0));
    bars.button.m_pWndParent = &bars.toolBar;
    bars.menuItem.m_pWndParent = &bars.menuBar;
    // The two looks have different types, so the cast to the base gives the conditional expression
    // a common one. Without it the line wouldn't compile.
    Look& reference = operation.reference == Reference::kOfficeXP ? static_cast<Look&>(officeXP) : classic;
    Bars referenceBars;
    ASSERT_TRUE(referenceBars.menuBar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP,
                                               CRect(0, 0, 60, 30), nullptr, 0));
    referenceBars.button.m_pWndParent = &referenceBars.toolBar;
    referenceBars.menuItem.m_pWndParent = &referenceBars.menuBar;
    ClassicCanvas drawn(kWidth, kHeight);
    ClassicCanvas expected(kWidth, kHeight);
    const std::vector<COLORREF> answers = operation.draw(reference, expected.DC(), referenceBars);
    EXPECT_EQ(operation.draw(look, drawn.DC(), bars), answers);
    // Guards against an empty proof: two blank canvases with no answers would match whatever the
    // look did.
    EXPECT_TRUE(!expected.IsBlank() || !answers.empty());
    EXPECT_EQ(FirstDifference(drawn, expected, kWidth, kHeight), "");
    EXPECT_TRUE(Calls().empty());
    // The window is destroyed while the bar object is still complete. Left to the destructor, the
    // window would go when the derived parts of the object are already gone.
    bars.menuBar.DestroyWindow();
    referenceBars.menuBar.DestroyWindow();
  }
}

// The resize bar of a menu is the look's own, theme or not: dots in the bar's
// dark shadow, not in the Office XP separator colour.
TEST_F(WinThemeBarsTest, MenuResizeBarIsTheSameWithAndWithoutThemes) {
  ClassicCanvas plain(kWidth, kHeight);
  ClassicCanvas themed(kWidth, kHeight);
  ClassicCanvas officeXPDrawn(kWidth, kHeight);
  const CRect bar(0, 0, 50, 10);
  {
    Open({});
    ScriptedWinThemeLook look;
    // A loud marker colour, set on this look and on the Office XP one. Both could use it, but only
    // the Office XP picture is expected to show it.
    look.m_clrSeparator = RGB(250, 0, 250);
    look.OnDrawMenuResizeBar(plain.DC(), bar, 3);
    ScriptedThemeLook<CDovoVisualManagerXP> officeXP(TRUE);
    officeXP.m_clrSeparator = RGB(250, 0, 250);
    officeXP.OnDrawMenuResizeBar(officeXPDrawn.DC(), bar, 3);
  }
  // The first look is gone by now, as its block has ended. The new one is built after the classes
  // are opened and keeps its own separator colour, so equal pictures also show that this colour
  // plays no part.
  Open({L"WINDOW", L"MENU", L"TOOLBAR", L"REBAR"});
  ScriptedWinThemeLook look;
  look.OnDrawMenuResizeBar(themed.DC(), bar, 3);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(FirstDifference(plain, themed, kWidth, kHeight), "");
  int darkShadow = 0;
  int separator = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 50; ++x) {
      // Counts pixels instead of checking fixed places, so the test holds wherever the dots lie in
      // the bar.
      darkShadow += plain.At(x, y) == dovoGlobalData.m_colorBarDarkShadow ? 1 : 0;
      separator += officeXPDrawn.At(x, y) == RGB(250, 0, 250) ? 1 : 0;
    }
  }
  EXPECT_GT(darkShadow, 0);
  EXPECT_GT(separator, 0);
  // The corner lies outside the dots, so both looks must agree on the background and differ just
  // in the dots.
  EXPECT_EQ(plain.At(0, 0), officeXPDrawn.At(0, 0));
}

// Without the window theme a menu under its button joins the button like the
// Office XP look's, whatever the look's own setting.
class WinThemeMenuUnderButtonTest : public MenuUnderButtonTest {};

TEST_F(WinThemeMenuUnderButtonTest, UnthemedMenuBorderAlwaysJoinsItsButton) {
  OpenMenu(CRect(100, 122, 200, 200));
  m_button.m_rect.SetRect(0, 0, 40, 22);
  ScriptedTheme::Current().Reset({});
  ScriptedWinThemeLook look(TRUE);
  // The menu's size moved to the origin: 200 - 100 = 100 wide and 200 - 122 = 78 high.
  const CRect rect(0, 0, 100, 78);
  // Sets the look's own joining switch and draws onto a new canvas, which it hands over to the
  // caller so that the pictures can be compared side by side. The switch stays as set after the
  // call.
  const auto draw = [&](CDovoVisualManagerXP& drawer, BOOL connect) {
    auto canvas = std::make_unique<ClassicCanvas>(100, 78);
    drawer.m_bConnectMenuToParentButton = connect;
    drawer.OnDrawMenuBorder(canvas->DC(), &m_menu, rect);
    return canvas;
  };
  const auto joined = draw(*m_xp, TRUE);
  const auto apart = draw(*m_xp, FALSE);
  // Colours and brushes are matched to the Office XP look first. Otherwise the pictures could
  // differ in colour and hide whether the border was joined.
  look.m_clrMenuBorder = m_xp->m_clrMenuBorder;
  look.m_clrMenuLight = m_xp->m_clrMenuLight;
  XPLookTest::Paint(look.m_brBarBkgnd, look.m_clrBarBkgnd, m_xp->m_clrBarBkgnd);
  XPLookTest::Remake(look.m_brMenuConnect, kMenuConnect);
  const auto drawn = draw(look, FALSE);
  // The switch is still off after drawing, so the join didn't come from the look turning it on.
  EXPECT_FALSE(look.m_bConnectMenuToParentButton);
  EXPECT_EQ(FirstDifference(*drawn, *joined, 100, 78), "");
  // Shows that joining changes the picture at all. If it didn't, the match above would prove
  // nothing.
  EXPECT_NE(FirstDifference(*joined, *apart, 100, 78), "");
}

}  // namespace
