/*
 * Draws popup menu backgrounds, docking captions and menu buttons with the VS2008 look into
 * in-memory canvases and checks the pixels. The fixture fills one look with known colours, and a
 * test then varies the scheme, the themed-colours flag or the bar or button it draws for. Where
 * the look should match a base look, the base version is called by its qualified name on the same
 * object and the two canvases are compared whole. The checks count on a new canvas being black, so
 * black stands for a pixel that was not drawn.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/looks/vs/tests/VS2008LookFixture.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoColorBar.h"

namespace {

constexpr COLORREF kMenuLight = RGB(250, 250, 200);
constexpr COLORREF kGrey = RGB(241, 241, 241);
constexpr COLORREF kHighlight = RGB(40, 140, 40);
constexpr COLORREF kBorder = RGB(200, 20, 20);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class VS2008BarsTest : public VS2008LookTest {
 protected:
  void SetUp() override {
    // The base goes first because it refreshes the global colours and forces 32 bits per pixel.
    // m_look is already built by then, so its members are overwritten here.
    VS2008LookTest::SetUp();
    m_look.m_bThemedColors = FALSE;
    m_look.m_clrMenuLight = kMenuLight;
    // An MFC brush that still holds a handle must not be given another, so the old one is deleted
    // first. Colour and brush are separate members and have to be changed together.
    m_look.m_brMenuLight.DeleteObject();
    m_look.m_brMenuLight.CreateSolidBrush(kMenuLight);
    m_look.m_clrHighlight = kHighlight;
    m_look.m_clrHighlightBorder = kBorder;
  }

  // Fills a 100 by 40 bar. With the default empty clip the whole bar is expected to be drawn; a
  // non-empty clip limits the drawing to that part.
  void FillMenu(const wintest::MemoryCanvas& canvas, CDovoBaseControlBar& bar, CRect clip = CRect()) {
    m_look.OnFillBarBackground(DC(canvas), &bar, CRect(0, 0, 100, 40), clip, FALSE);
  }

  SchemeVS2008Look m_look;
};

// Blue-scheme popup menus: the menu colour, a light grey image column one
// pixel short of the top and bottom, and a separator line on its right.
TEST_F(VS2008BarsTest, BlueSchemePopupMenuShowsALightGreyImageColumn) {
  CDovoPopupMenuBar bar;
  const int gutter = bar.GetGutterWidth();
  ASSERT_GT(gutter, 10);
  wintest::MemoryCanvas canvas({100, 40});
  FillMenu(canvas, bar);
  // Right and bottom of a RECT are exclusive, so rows 1 to 38 are counted: 39 - 1 = 38 rows of
  // gutter pixels. Rows 0 and 39 stay in the menu colour.
  EXPECT_EQ(canvas.countPixels(kGrey, RECT{0, 1, gutter, 39}), gutter * 38);
  EXPECT_EQ(canvas.pixel(0, 0), kMenuLight);
  EXPECT_EQ(canvas.pixel(0, 39), kMenuLight);
  EXPECT_EQ(canvas.pixel(gutter, 20), PenColour(m_look.m_penSeparator));
  EXPECT_EQ(canvas.pixel(gutter + 1, 20), kMenuLight);
  EXPECT_EQ(canvas.pixel(99, 39), kMenuLight);

  bar.m_bSideBand = TRUE;
  wintest::MemoryCanvas sideBand({100, 40});
  FillMenu(sideBand, bar);
  EXPECT_EQ(sideBand.pixel(0, 0), kGrey);

  // m_bSideBand is still set, so this also shows that m_bNoGutter wins over it. The clip covers
  // the left half: 50 * 40 = 2000 pixels take the menu colour and the other 2000 stay untouched.
  bar.m_bNoGutter = TRUE;
  wintest::MemoryCanvas noColumn({100, 40});
  FillMenu(noColumn, bar, CRect(0, 0, 50, 40));
  EXPECT_EQ(noColumn.countPixels(kMenuLight, RECT{0, 0, 50, 40}), 50 * 40);
  EXPECT_EQ(noColumn.countPixels(kBlack, RECT{50, 0, 100, 40}), 50 * 40);
}

// Other schemes, themed colours and pickers keep the Office 2003 look's menus.
TEST_F(VS2008BarsTest, OtherPopupMenusAreTheOffice2003Looks) {
  CDovoPopupMenuBar menu;
  CDovoColorBar colours;
  // Each row departs from the blue-scheme case in one thing: the scheme, the themed flag or the
  // kind of bar.
  const struct {
    const char* name;
    int scheme;
    BOOL themed;
    CDovoBaseControlBar& bar;
  } cases[] = {{"olive", 2, FALSE, menu},
               {"silver", 3, FALSE, menu},
               {"themed", 1, TRUE, menu},
               {"colour picker", 1, FALSE, colours}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_look.scheme = test.scheme;
    m_look.m_bThemedColors = test.themed;
    wintest::MemoryCanvas ours({100, 40});
    wintest::MemoryCanvas look2003({100, 40});
    FillMenu(ours, test.bar);
    m_look.CDovoVisualManager2003::OnFillBarBackground(DC(look2003), &test.bar, CRect(0, 0, 100, 40), CRect(), FALSE);
    EXPECT_TRUE(SamePixels(ours, look2003));
    EXPECT_EQ(ours.countPixels(kGrey, RECT{0, 0, 100, 40}), 0);
  }
}

TEST_F(VS2008BarsTest, ThemedCaptionsShadeFromTheCaptionGradientColourUpwards) {
  m_look.m_bThemedColors = TRUE;
  CDovoGlobalData& data = dovoGlobalData;
  data.m_colorActiveCaption = RGB(10, 20, 200);
  data.m_colorActiveCaptionGradient = RGB(200, 20, 10);
  data.m_colorInactiveCaption = RGB(30, 200, 30);
  data.m_colorInactiveCaptionGradient = RGB(200, 200, 30);
  data.m_colorCaptionText = RGB(1, 1, 1);
  data.m_colorInactiveCaptionText = RGB(2, 2, 2);
  CDovoDockingControlBar bar;
  for (BOOL active : {TRUE, FALSE}) {
    SCOPED_TRACE(active);
    wintest::MemoryCanvas canvas({60, 30});
    const COLORREF text =
        m_look.OnDrawControlBarCaption(DC(canvas), &bar, active, CRect(0, 0, 60, 20), CRect(40, 0, 60, 20));
    EXPECT_EQ(text, active ? data.m_colorCaptionText : data.m_colorInactiveCaptionText);
    // The caption reaches one pixel below its rectangle.
    const wintest::MemoryCanvas gradient = Gradient(
        {60, 30}, CRect(0, 0, 60, 21), active ? data.m_colorActiveCaptionGradient : data.m_colorInactiveCaptionGradient,
        active ? data.m_colorActiveCaption : data.m_colorInactiveCaption, TRUE);
    // The comparison takes in the whole canvas, so rows 21 to 29 must be left black, and the strip
    // from x = 40, passed as the second rectangle, must show the plain gradient too.
    EXPECT_TRUE(SamePixels(canvas, gradient));
  }
}

TEST_F(VS2008BarsTest, UnthemedCaptionsAreTheVS2005Looks) {
  CDovoDockingControlBar bar;
  for (BOOL active : {TRUE, FALSE}) {
    wintest::MemoryCanvas ours({60, 30});
    wintest::MemoryCanvas vs2005({60, 30});
    EXPECT_EQ(m_look.OnDrawControlBarCaption(DC(ours), &bar, active, CRect(0, 0, 60, 20), CRect(40, 0, 60, 20)),
              m_look.CDovoVisualManagerVS2005::OnDrawControlBarCaption(DC(vs2005), &bar, active, CRect(0, 0, 60, 20),
                                                                       CRect(40, 0, 60, 20)));
    EXPECT_TRUE(SamePixels(ours, vs2005)) << active;
  }
}

// A menu-bar button whose menu is open: two pixels short at the bottom,
// filled as a highlighted area (or a gradient to white with themed
// colours) and framed in the highlight border colour.
TEST_F(VS2008BarsTest, OpenMenuBarButtonStopsShortOfTheBarsBottom) {
  CDovoMenuBar menuBar;
  CDovoPopupMenu menu;
  CDovoToolbarMenuButton button;
  // The parent makes this a menu-bar button and the non-null popup makes it an open one. The
  // button is declared last, so it is destroyed before the two objects it points to.
  button.m_pWndParent = &menuBar;
  button.m_pPopupMenu = &menu;
  const CRect rect(5, 5, 55, 35);
  const CRect shortened(5, 5, 55, 33);
  for (BOOL themed : {FALSE, TRUE}) {
    SCOPED_TRACE(themed);
    m_look.m_bThemedColors = themed;
    wintest::MemoryCanvas canvas({60, 40});
    m_look.OnFillButtonInterior(DC(canvas), &button, rect, CDovoVisualManager::ButtonsIsPressed);
    wintest::MemoryCanvas expected({60, 40});
    if (themed) {
      CDovoDrawManager(*DC(expected))
          .FillGradient(shortened, CDovoDrawManager::ScaleColorPercent(kHighlight, 85), RGB(255, 255, 255), TRUE);
    } else {
      m_look.OnFillHighlightedArea(DC(expected), shortened, &m_look.m_brBarBkgnd, &button);
    }
    EXPECT_TRUE(SamePixels(canvas, expected));
    EXPECT_EQ(canvas.countPixels(kBlack, RECT{5, 33, 55, 35}), 50 * 2);

    // The border gets the full rectangle and has to shorten it by itself. It is drawn after the
    // comparison because the frame would overwrite the edge of the filled area.
    m_look.OnDrawButtonBorder(DC(canvas), &button, rect, CDovoVisualManager::ButtonsIsPressed);
    EXPECT_EQ(canvas.pixel(5, 5), kBorder);
    EXPECT_EQ(canvas.pixel(54, 32), kBorder);
    EXPECT_EQ(canvas.pixel(5, 33), kBlack);
  }
}

TEST_F(VS2008BarsTest, OtherButtonsAreTheOffice2003Looks) {
  CDovoMenuBar menuBar;
  CDovoPopupMenuBar popupBar;
  CDovoPopupMenu menu;
  CDovoToolbarMenuButton closedOnMenuBar;
  closedOnMenuBar.m_pWndParent = &menuBar;
  CDovoToolbarMenuButton openMenuItem;
  openMenuItem.m_pWndParent = &popupBar;
  openMenuItem.m_pPopupMenu = &menu;
  // The rectangle in passed is what the 2003 look is given to match. A menu-bar button loses two
  // rows even when closed, 35 - 2 = 33, while an item on a popup keeps its height although its
  // menu is open.
  const struct {
    const char* name;
    CDovoToolbarMenuButton& button;
    CRect passed;
  } cases[] = {{"closed menu-bar button", closedOnMenuBar, CRect(5, 5, 55, 33)},
               {"open menu item", openMenuItem, CRect(5, 5, 55, 35)}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas ours({60, 40});
    wintest::MemoryCanvas look2003({60, 40});
    m_look.OnFillButtonInterior(DC(ours), &test.button, CRect(5, 5, 55, 35), CDovoVisualManager::ButtonsIsHighlighted);
    m_look.OnDrawButtonBorder(DC(ours), &test.button, CRect(5, 5, 55, 35), CDovoVisualManager::ButtonsIsHighlighted);
    m_look.CDovoVisualManager2003::OnFillButtonInterior(DC(look2003), &test.button, test.passed,
                                                        CDovoVisualManager::ButtonsIsHighlighted);
    m_look.CDovoVisualManager2003::OnDrawButtonBorder(DC(look2003), &test.button, test.passed,
                                                      CDovoVisualManager::ButtonsIsHighlighted);
    EXPECT_TRUE(SamePixels(ours, look2003));
    // Equal canvases could both be blank, so some border pixels must exist.
    EXPECT_GT(ours.countPixels(kBorder, RECT{0, 0, 60, 40}), 0);
  }
}

}  // namespace
