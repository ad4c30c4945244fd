/*
 * Tests how the VS2005 look fills highlighted buttons, draws separators and the toolbox frame, and
 * picks property group and grid colours. Where the look should defer to an ancestor, the tests
 * call that ancestor's method on the same object and compare the drawings or values. The fixture
 * gives the relevant brushes distinct colours, so a filled area reveals which brush was used.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/vs/tests/VS2005LookFixture.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// These differ from one another and from the black canvas, so a filled pixel identifies its
// source.
constexpr COLORREF kDroppedDown = RGB(30, 130, 60);
constexpr COLORREF kChecked = RGB(140, 40, 90);
constexpr COLORREF kBarBackground = RGB(70, 170, 210);
const CRect kArea(2, 2, 32, 22);

class SizedToolBar : public CDovoToolBar {
 public:
  SizedToolBar(CSize button, CSize image) { SetSizes(button, image); }
};

// Sets the two style flags from inside a derived class, so a test can build any combination of
// them.
class ListWithBarColours : public CDovoPropertyList {
 public:
  ListWithBarColours(BOOL visualManagerStyle, BOOL barColours) {
    m_bVisualManagerStyle = visualManagerStyle;
    m_bControlBarColors = barColours;
  }
};

// Switches drawing on glass on for a scope. The setting is static, so the destructor has to turn
// it off or later drawing would still see it.
class DrawingOnGlass {
 public:
  DrawingOnGlass() { CDovoToolBarImages::SetDrawingOnGlass(TRUE); }
  ~DrawingOnGlass() { CDovoToolBarImages::SetDrawingOnGlass(FALSE); }
};

class VS2005BarsTest : public VS2005Test {
 protected:
  void SetUp() override {
    VS2005Test::SetUp();
    // The colour update comes first, so that it cannot replace the test's own brushes and
    // background colour set below.
    m_look.OnUpdateSystemColors();
    Remake(m_look.m_brMenuButtonDroppedDown, kDroppedDown);
    Remake(m_look.m_brMenuItemChecked, kChecked);
    m_look.m_clrBarBkgnd = kBarBackground;
    m_menuItem.m_pWndParent = &m_menuBar;
    m_menuItem.m_nStyle = TBBS_CHECKED;
    // A popup menu attached to the button is what makes it count as open.
    m_menuButton.m_pPopupMenu = &m_openMenu;
  }
  void TearDown() override {
    // m_openMenu is declared last and therefore destroyed first; without this the button would be
    // left pointing at a dead menu.
    m_menuButton.m_pPopupMenu = nullptr;
    VS2005Test::TearDown();
  }

  // The old handle has to go first, because an MFC brush object must be empty before it can create
  // a new one.
  static void Remake(CBrush& brush, COLORREF colour) {
    brush.DeleteObject();
    brush.CreateSolidBrush(colour);
  }

  // Whether the area was filled in one colour, and with which.
  COLORREF Fill(CBrush* brush, CDovoToolbarButton* button) {
    // The canvas leaves two free pixels round the 30 by 20 area, and pixel (1, 1) shows that the
    // fill stays inside it.
    wintest::MemoryCanvas canvas({34, 24});
    m_look.OnFillHighlightedArea(CDC::FromHandle(canvas.dc()), kArea, brush, button);
    EXPECT_EQ(canvas.pixel(1, 1), kBlack);
    const COLORREF colour = canvas.pixel(10, 10);
    // A mixed fill gives CLR_INVALID, which matches none of the expected colours, so the
    // comparison in the test fails.
    return canvas.countPixels(colour, kArea) == kArea.Width() * kArea.Height() ? colour : CLR_INVALID;
  }

  SchemeVS2005 m_look{1};
  CDovoPopupMenuBar m_menuBar;
  CDovoToolbarMenuButton m_menuItem;
  CDovoToolbarMenuButton m_menuButton;
  CDovoPopupMenu m_openMenu;
};

TEST_F(VS2005BarsTest, BlueAndOliveFillCheckedMenuItemsAndOpenMenuButtonsWithTheirOwnBrushes) {
  for (int scheme : {1, 2}) {
    SCOPED_TRACE(scheme);
    m_look.m_nWindowsColorScheme = scheme;
    // The brush passed in matters as well as the button: the pressed brush selects the checked
    // item's fill, the plain highlight brush the open button's.
    EXPECT_EQ(Fill(&m_look.m_brHighlightDn, &m_menuItem), kChecked);
    EXPECT_EQ(Fill(&m_look.m_brHighlight, &m_menuButton), kDroppedDown);
    // Created halfway through the round, so only the two checks below run on glass; it ends with
    // the round, before the next scheme starts.
    DrawingOnGlass glass;
    EXPECT_EQ(Fill(&m_look.m_brHighlightDn, &m_menuItem), kBarBackground);
    EXPECT_EQ(Fill(&m_look.m_brHighlight, &m_menuButton), kBarBackground);
  }
}

TEST_F(VS2005BarsTest, EverythingElseIsTheOffice2003Fill) {
  CDovoToolbarMenuButton unchecked;
  unchecked.m_pWndParent = &m_menuBar;
  CDovoToolbarMenuButton closed;
  CDovoToolbarButton plain;
  // The rows take away what the special fills depend on: a blue or olive scheme, the matching
  // brush, the checked style, the open popup or the menu button itself.
  const struct {
    const char* name;
    int scheme;
    CBrush* brush;
    CDovoToolbarButton* button;
  } cases[] = {
      {"silver", 3, &m_look.m_brHighlightDn, &m_menuItem},
      {"no scheme", 0, &m_look.m_brHighlight, &m_menuButton},
      {"checked item, other brush", 1, &m_look.m_brHighlight, &m_menuItem},
      {"unchecked item", 1, &m_look.m_brHighlightDn, &unchecked},
      {"closed menu button", 1, &m_look.m_brHighlight, &closed},
      {"plain button", 1, &m_look.m_brHighlightDn, &plain},
      {"no button", 1, &m_look.m_brHighlightDn, nullptr},
  };
  for (const auto& c : cases) {
    m_look.m_nWindowsColorScheme = c.scheme;
    EXPECT_TRUE(SameDrawing(
        {34, 24}, [&](CDC* dc) { m_look.OnFillHighlightedArea(dc, kArea, c.brush, c.button); },
        [&](CDC* dc) { m_look.CDovoVisualManager2003::OnFillHighlightedArea(dc, kArea, c.brush, c.button); }))
        << c.name;
  }
}

// A toolbar separator spans the images, not the margins round them.
TEST_F(VS2005BarsTest, ToolBarSeparatorsStartWhereTheImagesDo) {
  const CRect rect(0, 0, 8, 30);
  // The separator starts at half the difference between button and image: (30 - 16) / 2 = 7 in the
  // first two rows. In the third, 16 - 24 is negative, so the rectangle stays unchanged.
  const struct {
    const char* name;
    CSize button;
    CSize image;
    BOOL horizontal;
    CRect drawn;
  } cases[] = {{"horizontal", {24, 30}, {16, 16}, TRUE, {0, 7, 8, 30}},
               {"vertical", {30, 24}, {16, 16}, FALSE, {7, 0, 8, 30}},
               {"images larger than the buttons", {16, 16}, {24, 24}, TRUE, rect}};
  for (const auto& c : cases) {
    SizedToolBar bar(c.button, c.image);
    EXPECT_TRUE(SameDrawing(
        {10, 32}, [&](CDC* dc) { m_look.OnDrawSeparator(dc, &bar, rect, c.horizontal); },
        [&](CDC* dc) { m_look.CDovoVisualManagerXP::OnDrawSeparator(dc, &bar, c.drawn, c.horizontal); }))
        << c.name;
  }
  // A bar that is not a toolbar has no image size to go by, so its separator keeps the full
  // rectangle.
  CDovoBaseControlBar other;
  EXPECT_TRUE(SameDrawing(
      {10, 32}, [&](CDC* dc) { m_look.OnDrawSeparator(dc, &other, rect, TRUE); },
      [&](CDC* dc) { m_look.CDovoVisualManagerXP::OnDrawSeparator(dc, &other, rect, TRUE); }));
}

TEST_F(VS2005BarsTest, TheToolBoxFrameIsOnePixelOfBarShadow) {
  wintest::MemoryCanvas canvas({30, 30});
  m_look.OnDrawToolBoxFrame(CDC::FromHandle(canvas.dc()), CRect(2, 2, 28, 28));
  const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
  // A square of 26 pixels has 4 * 25 = 100 pixels on its edge, which leaves 24 * 24 untouched
  // inside.
  EXPECT_EQ(canvas.countPixels(shadow, RECT{2, 2, 28, 28}), 4 * 25);
  EXPECT_EQ(canvas.countPixels(kBlack, RECT{3, 3, 27, 27}), 24 * 24);
}

TEST_F(VS2005BarsTest, PropertyGroupsTakeTheLightColoursWhileTheSchemeOptionIsOff) {
  const CDovoGlobalData& data = dovoGlobalData;
  const struct {
    const char* name;
    ListWithBarColours list;
    COLORREF off;
  } cases[] = {{"look's style", {TRUE, FALSE}, data.m_colorBarLight},
               {"bar colours", {FALSE, TRUE}, data.m_colorBarLight},
               {"plain", {FALSE, FALSE}, data.m_colorLight}};
  for (const auto& c : cases) {
    // The table is const, but the method takes a pointer to a non-const list.
    auto* list = const_cast<ListWithBarColours*>(&c.list);
    CDovoVisualManager2003::m_bUseThemeColorScheme = TRUE;
    // With the option on, the look must agree with the Office 2003 result, whatever the list's
    // flags.
    EXPECT_EQ(m_look.GetPropertyGroupColor(list), m_look.CDovoVisualManager2003::GetPropertyGroupColor(list)) << c.name;
    CDovoVisualManager2003::m_bUseThemeColorScheme = FALSE;
    EXPECT_EQ(m_look.GetPropertyGroupColor(list), c.off) << c.name;
  }
  // The loop has left the option off, so a missing list is treated like a plain one.
  EXPECT_EQ(m_look.GetPropertyGroupColor(nullptr), data.m_colorLight);
}

// With a header theme the Office 2003 look has grid colours of its own; this look keeps the Office XP ones.
TEST_F(VS2005BarsTest, GridColoursAreTheOfficeXPOnes) {
  // Only the header theme is offered, and it is set before the look is built and reads its themes.
  ScriptedTheme::Current().Reset({L"HEADER"});
  ScriptedThemeLook<SchemeVS2005> look(1);
  look.OnUpdateSystemColors();
  CDovoGridColors ours, xp, office2003;
  EXPECT_TRUE(look.GetGridColors(nullptr, ours));
  look.CDovoVisualManagerXP::GetGridColors(nullptr, xp);
  look.CDovoVisualManager2003::GetGridColors(nullptr, office2003);
  EXPECT_EQ(ours.m_EvenColors.m_clrBackground, xp.m_EvenColors.m_clrBackground);
  EXPECT_EQ(ours.m_OddColors.m_clrBackground, xp.m_OddColors.m_clrBackground);
  EXPECT_EQ(ours.m_clrHorzLine, xp.m_clrHorzLine);
  // Shows that the two ancestors really differ here; otherwise the equalities above would prove
  // nothing.
  EXPECT_NE(ours.m_EvenColors.m_clrBackground, office2003.m_EvenColors.m_clrBackground);
}

}  // namespace
