/*
 * Checks how the look paints control bars: backgrounds, borders, grippers, separators, status
 * panes and framed areas. Most tests run a table of cases, draw each on a new canvas and sample
 * single pixels inside, at the edge of and beyond the painted area. Pixels expected to stay
 * untouched are compared with kPaper. The fixture supplies the look under test and a classic look,
 * which serves as the reference for dialog toolbars that keep the classic drawing.
 */
#include <gtest/gtest.h>

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/looks/classic/tests/TestBars.h"

namespace {

using XPBarsTest = XPLookTest;

constexpr COLORREF kBlack = RGB(0, 0, 0);

TEST_F(XPBarsTest, BackgroundTakesTheFillOfTheBarsKind) {
  CDovoToolBar toolBar;
  GlassBar<CDovoToolBar> glassBar;
  DialogToolBar dialogBar;
  StyledDialogToolBar styledDialogBar;
  CDovoMenuBar menuBar;
  CDovoOutlookBarPane outlookPane;
  CDovoCalculator calculator;
  CDovoCalendarBar calendar;
  CDovoColorBar standaloneColors;
  CDovoColorBar popupColors;
  // The same class as the bar above, told apart by this flag alone: the popup form takes the light
  // menu fill and the standalone form the bar background.
  popupColors.m_bStandalone = FALSE;
  CDovoAutoHideDockBar autoHideBar;
  const CRect client(0, 0, 30, 20);
  // Lies inside the client area so that three samples tell the cases apart: (15, 10) is in the
  // clip, (2, 2) is in the client but outside the clip, and (35, 25) is outside both.
  const CRect clip(10, 5, 20, 15);
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
    CRect clip;
    COLORREF inClip;
    // Differs from paper in two cases: an empty clip stands for the whole client area, and a bar
    // on glass is blackened beyond the clip as well.
    COLORREF outsideClip;
  } cases[] = {
      {"toolbar", &toolBar, clip, kBarBkgnd, kPaper},
      {"toolbar, empty clip", &toolBar, CRect(), kBarBkgnd, kBarBkgnd},
      {"toolbar on glass", &glassBar, clip, kBlack, kBlack},
      {"classic dialog toolbar", &dialogBar, clip, kFace, kPaper},
      {"styled dialog toolbar", &styledDialogBar, clip, kBarBkgnd, kPaper},
      {"menu bar", &menuBar, clip, kBarFace, kPaper},
      {"outlook pane without image", &outlookPane, clip, kBarBkgnd, kPaper},
      {"calculator", &calculator, clip, kBarFace, kPaper},
      {"calendar", &calendar, clip, kMenuLight, kPaper},
      {"standalone colour bar", &standaloneColors, clip, kBarBkgnd, kPaper},
      {"colour popup", &popupColors, clip, kMenuLight, kPaper},
      {"auto-hide dock bar", &autoHideBar, clip, kTabBack, kPaper},
      {"no bar", nullptr, clip, kBarFace, kPaper},
  };
  for (const auto& test : cases) {
    ClassicCanvas canvas(40, 30);
    m_xp->OnFillBarBackground(canvas.DC(), test.bar, client, test.clip);
    EXPECT_EQ(canvas.At(15, 10), test.inClip) << test.name;
    EXPECT_EQ(canvas.At(2, 2), test.outsideClip) << test.name;
    EXPECT_EQ(canvas.At(35, 25), kPaper) << test.name;
  }
}

// The image column is darker than the rest of the menu, but its first and last rows keep the light
// menu colour. Beside a side band the shading runs the full height, and without an image column
// there is none.
TEST_F(XPBarsTest, PopupMenuShadesItsImageColumnShortOfTheEdgesUnlessBesideASideBand) {
  const CRect client(0, 0, 60, 30);
  const struct {
    const char* name;
    BOOL noGutter;
    BOOL sideBand;
    COLORREF columnTop;
    COLORREF columnMiddle;
  } cases[] = {
      {"image column", FALSE, FALSE, kMenuLight, kBarBkgnd},
      {"beside a side band", FALSE, TRUE, kBarBkgnd, kBarBkgnd},
      {"no image column", TRUE, FALSE, kMenuLight, kMenuLight},
  };
  for (const auto& test : cases) {
    CDovoPopupMenuBar bar;
    bar.m_bNoGutter = test.noGutter;
    bar.m_bSideBand = test.sideBand;
    // Asked of a default bar rather than the one under test, so the sample columns stay the same
    // when m_bNoGutter is set.
    const int gutter = CDovoPopupMenuBar().GetGutterWidth();
    ClassicCanvas canvas(70, 40);
    m_xp->OnFillBarBackground(canvas.DC(), &bar, client, CRect());
    EXPECT_EQ(canvas.At(0, 0), test.columnTop) << test.name;
    // Row 29 is the last of a client area 30 high, so together with row 0 this covers both ends of
    // the column.
    EXPECT_EQ(canvas.At(gutter - 1, 29), test.columnTop) << test.name;
    EXPECT_EQ(canvas.At(gutter - 1, 15), test.columnMiddle) << test.name;
    EXPECT_EQ(canvas.At(gutter, 15), kMenuLight) << test.name;
    EXPECT_EQ(canvas.At(59, 15), kMenuLight) << test.name;
  }
}

TEST_F(XPBarsTest, BorderStripsTakeTheBarFaceAndShrinkTheRectangle) {
  const struct {
    const char* name;
    DWORD sides;
    BOOL onGlass;
    // Each side that has a border moves in by one pixel: (0, 0)-(20, 10) becomes (1, 1)-(19, 9)
    // with all four, and only top and bottom change with two. The caller lays out the rest of the
    // bar in what remains.
    CRect after;
    COLORREF left, top, right, bottom;
  } cases[] = {
      {"all sides", CBRS_BORDER_ANY, FALSE, CRect(1, 1, 19, 9), kBarFace, kBarFace, kBarFace, kBarFace},
      {"top and bottom", CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM, FALSE, CRect(0, 1, 20, 9), kPaper, kBarFace, kPaper,
       kBarFace},
      {"on glass", CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT, TRUE, CRect(1, 0, 19, 10), kBlack, kPaper, kBlack, kPaper},
      {"no sides", 0, FALSE, CRect(0, 0, 20, 10), kPaper, kPaper, kPaper, kPaper},
  };
  for (const auto& test : cases) {
    CDovoToolBar plainBar;
    GlassBar<CDovoToolBar> glassBar;
    CDovoToolBar& bar = test.onGlass ? glassBar : plainBar;
    bar.m_dwBarStyle = test.sides;
    ClassicCanvas canvas(30, 20);
    CRect rect(0, 0, 20, 10);
    m_xp->OnDrawBarBorder(canvas.DC(), &bar, rect);
    EXPECT_EQ(rect, test.after) << test.name;
    EXPECT_EQ(canvas.At(0, 5), test.left) << test.name;
    EXPECT_EQ(canvas.At(5, 0), test.top) << test.name;
    EXPECT_EQ(canvas.At(19, 5), test.right) << test.name;
    EXPECT_EQ(canvas.At(5, 9), test.bottom) << test.name;
    // The inside must stay paper, which shows that strips are painted and not the whole rectangle.
    EXPECT_EQ(canvas.At(5, 5), kPaper) << test.name;
  }
}

// Every other row (or column) of the strip shows a dot in the gripper colour.
TEST_F(XPBarsTest, ToolbarGripperIsAThreePixelStripOfDotsFivePixelsShortOfEachEnd) {
  CDovoToolBar bar;
  ClassicCanvas canvas(40, 40);
  // Horizontal: the gripper (0, 0)-(11, 30), its centre column 5.
  m_xp->OnDrawBarGripper(canvas.DC(), CRect(0, 0, 11, 30), TRUE, &bar);
  // Centre column 5 with one pixel on either side gives columns 4 to 6, and five pixels off each
  // end of 0 to 30 gives rows 5 to 24.
  const CRect strip(4, 5, 7, 25);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 11; ++x) {
      const COLORREF pixel = canvas.At(x, y);
      if (!strip.PtInRect(CPoint(x, y))) {
        EXPECT_EQ(pixel, kPaper) << x << "," << y;
      } else {
        EXPECT_EQ(pixel, canvas.At(strip.left, y)) << "a row of the strip is one colour at " << x << "," << y;
        EXPECT_TRUE(pixel == kGripper || pixel == kBarBkgnd) << x << "," << y;
      }
    }
  }
  // Neighbouring rows must differ; without this check a strip in one solid colour would pass the
  // loop.
  EXPECT_NE(canvas.At(5, 10), canvas.At(5, 11));
  // Vertical: the gripper (15, 0)-(40, 9), its centre row 4.
  m_xp->OnDrawBarGripper(canvas.DC(), CRect(15, 0, 40, 9), FALSE, &bar);
  // Five pixels off each end of 15 to 40 leaves columns 20 to 34, so 19 and 35 are the first
  // untouched ones. Across, the strip covers rows 3 to 5, and the dots now alternate by column.
  EXPECT_EQ(canvas.At(19, 4), kPaper);
  EXPECT_EQ(canvas.At(35, 4), kPaper);
  EXPECT_EQ(canvas.At(25, 2), kPaper);
  EXPECT_EQ(canvas.At(25, 6), kPaper);
  EXPECT_EQ(canvas.At(25, 3), canvas.At(25, 5));
  EXPECT_NE(canvas.At(25, 4), canvas.At(26, 4));
  // The dots are painted through the DC's text colour, so it has to be back at black afterwards.
  EXPECT_EQ(canvas.DC()->GetTextColor(), RGB(0, 0, 0));
}

TEST_F(XPBarsTest, DockingBarGripperRunsAlongTheCaptionOnTheBarFace) {
  CDovoDockingControlBar bar;
  ClassicCanvas canvas(40, 20);
  // A horizontal caption: the dots run in rows across its whole length, 4 pixels in from each side.
  m_xp->OnDrawBarGripper(canvas.DC(), CRect(0, 0, 40, 12), TRUE, &bar);
  EXPECT_EQ(canvas.At(3, 6), kPaper);
  EXPECT_EQ(canvas.At(36, 6), kPaper);
  for (int x = 4; x < 36; ++x) {
    const COLORREF pixel = canvas.At(x, 6);
    // The gaps between the dots show the bar face here, whereas a toolbar's gripper shows the bar
    // background.
    EXPECT_TRUE(pixel == kGripper || pixel == kBarFace) << x;
  }
  EXPECT_NE(canvas.At(10, 6), canvas.At(11, 6));
}

TEST_F(XPBarsTest, DockingBarGripperShowsTheBarsTitleBetweenTheDots) {
  CDovoDockingControlBar bar;
  ASSERT_TRUE(
      bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Folders", WS_POPUP, CRect(0, 0, 120, 20), nullptr, 0));
  ClassicCanvas canvas(120, 20);
  m_xp->OnDrawBarGripper(canvas.DC(), CRect(0, 0, 120, 18), TRUE, &bar);
  // The pixels are already on the canvas, so the window can go before the checks.
  bar.DestroyWindow();
  // Counts pixels of one colour over the caption's 18 rows, from the first column up to but not
  // including the last. Counting avoids relying on the exact shapes of the letters.
  const auto count = [&](COLORREF colour, int from, int to) {
    int found = 0;
    for (int x = from; x < to; ++x) {
      for (int y = 0; y < 18; ++y) found += canvas.At(x, y) == colour ? 1 : 0;
    }
    return found;
  };
  // The caption is 120 wide, so a centred title must leave text around column 60, while the
  // stretches near both ends stay free of it and the left one still shows dots.
  EXPECT_GT(count(kBarText, 40, 80), 0);
  EXPECT_EQ(count(kBarText, 4, 20), 0);
  EXPECT_EQ(count(kBarText, 100, 116), 0);
  EXPECT_GT(count(kGripper, 4, 20), 0);
}

TEST_F(XPBarsTest, ToolbarSeparatorIsOneLineDownTheMiddle) {
  CDovoToolBar bar;
  ClassicCanvas canvas(20, 30);
  m_xp->OnDrawSeparator(canvas.DC(), &bar, CRect(2, 2, 10, 22), TRUE);
  // The middle of columns 2 to 10 is 6. The line starts at the rectangle's top but ends at row 20,
  // one short of its last row, 21.
  EXPECT_EQ(canvas.At(6, 2), kSeparator);
  EXPECT_EQ(canvas.At(6, 20), kSeparator);
  EXPECT_EQ(canvas.At(6, 21), kPaper);
  EXPECT_EQ(canvas.At(5, 10), kPaper);
  EXPECT_EQ(canvas.At(7, 10), kPaper);
}

// The bar is 120 wide; the separator rectangle ends 20 pixels before its edge.
TEST_F(XPBarsTest, MenuSeparatorStartsPastTheImageColumnAndRunsNearlyToTheEdge) {
  CDovoPopupMenuBar bar;
  ASSERT_TRUE(bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 120, 40), nullptr, 0));
  // The line begins after the menu image, one extra pixel and the look's gutter margin.
  const int start = CDovoToolBar::GetMenuImageSize().cx + 1 + m_xp->GetMenuImageGutterMargin();
  const struct {
    const char* name;
    BOOL noGutter;
    // A value of -1 means unset and leaves the normal separator colour in force; any real colour
    // replaces it.
    COLORREF alternative;
    int left;
    COLORREF colour;
  } cases[] = {
      {"image column", FALSE, static_cast<COLORREF>(-1), start, kSeparator},
      {"no image column", TRUE, static_cast<COLORREF>(-1), 0, kSeparator},
      {"alternative colour", FALSE, RGB(0, 3, 200), start, RGB(0, 3, 200)},
  };
  for (const auto& test : cases) {
    bar.m_bNoGutter = test.noGutter;
    m_xp->m_clrSeparatorAlt = test.alternative;
    ClassicCanvas canvas(130, 30);
    m_xp->OnDrawSeparator(canvas.DC(), &bar, CRect(0, 10, 100, 20), FALSE);
    EXPECT_EQ(canvas.At(test.left, 15), test.colour) << test.name;
    // Without an image column the line starts at 0, and there is no pixel to its left to check.
    if (test.left > 0) {
      EXPECT_EQ(canvas.At(test.left - 1, 15), kPaper) << test.name;
    }
    // The line passes the rectangle's right edge at 100 and stops at 114, five pixels short of the
    // bar's width of 120. Its row, 15, is the middle of 10 to 20.
    EXPECT_EQ(canvas.At(114, 15), test.colour) << test.name;
    EXPECT_EQ(canvas.At(115, 15), kPaper) << test.name;
    EXPECT_EQ(canvas.At(50, 14), kPaper) << test.name;
  }
  bar.DestroyWindow();
}

TEST_F(XPBarsTest, StatusPaneBorderIsAFrameAndAPopOutPaneIsHighlightedToo) {
  const CRect pane(2, 2, 20, 12);
  const struct {
    const char* name;
    UINT style;
    COLORREF frame;
    // Only asks whether the centre differs from paper, so the test does not depend on the exact
    // highlight colour. SBPS_NOBORDERS wins over SBPS_POPOUT: with both set, neither frame nor
    // highlight appears.
    BOOL insideChanged;
  } cases[] = {
      {"plain", 0, kPaneBorder, FALSE},
      {"pop-out", SBPS_POPOUT, kPaneBorder, TRUE},
      {"no borders", SBPS_NOBORDERS | SBPS_POPOUT, kPaper, FALSE},
  };
  for (const auto& test : cases) {
    ClassicCanvas canvas(30, 20);
    m_xp->OnDrawStatusBarPaneBorder(canvas.DC(), nullptr, pane, 1, test.style);
    EXPECT_EQ(canvas.At(2, 2), test.frame) << test.name;
    EXPECT_EQ(canvas.At(19, 11), test.frame) << test.name;
    EXPECT_EQ(canvas.At(10, 6) != kPaper, test.insideChanged) << test.name;
    EXPECT_EQ(canvas.At(1, 1), kPaper) << test.name;
  }
}

// A toolbar in a dialog that has not taken the look's style keeps the classic drawing.
TEST_F(XPBarsTest, ClassicDialogBarIsDrawnAsTheClassicLookDrawsIt) {
  DialogToolBar bar;
  bar.m_dwBarStyle = CBRS_BORDER_ANY;
  // The classic gripper takes the one-bar form of the look it is drawn for.
  m_look->m_bLook2000 = m_xp->m_bLook2000;
  using Draw = void (*)(CDovoVisualManager&, CDC*, CDovoBaseControlBar*);
  const struct {
    const char* name;
    Draw draw;
  } cases[] = {
      {"background", [](CDovoVisualManager& look, CDC* dc,
                        CDovoBaseControlBar* b) { look.OnFillBarBackground(dc, b, CRect(0, 0, 30, 20), CRect()); }},
      {"border",
       [](CDovoVisualManager& look, CDC* dc, CDovoBaseControlBar* b) {
         // The border call takes the rectangle by reference and shrinks it, so it needs a variable
         // of its own.
         CRect rect(0, 0, 30, 20);
         look.OnDrawBarBorder(dc, b, rect);
       }},
      {"gripper", [](CDovoVisualManager& look, CDC* dc,
                     CDovoBaseControlBar* b) { look.OnDrawBarGripper(dc, CRect(0, 0, 11, 20), TRUE, b); }},
      {"separator", [](CDovoVisualManager& look, CDC* dc,
                       CDovoBaseControlBar* b) { look.OnDrawSeparator(dc, b, CRect(0, 0, 8, 20), TRUE); }},
  };
  for (const auto& test : cases) {
    ClassicCanvas xp(30, 20);
    ClassicCanvas classic(30, 20);
    test.draw(*m_xp, xp.DC(), &bar);
    test.draw(*m_look, classic.DC(), &bar);
    // Two blank canvases would also match, so the reference must have drawn something for the
    // comparison to mean anything.
    EXPECT_FALSE(classic.IsBlank()) << test.name;
    EXPECT_TRUE(SamePixels(xp, classic, 30, 20)) << test.name;
  }
}

TEST_F(XPBarsTest, FramedBarAreaIsFilledAndFramed) {
  ClassicCanvas canvas(30, 20);
  m_xp->m_clrMenuBorder = kMenuBorder;
  m_xp->OnDrawFramedBarArea(canvas.DC(), nullptr, CRect(2, 2, 20, 12));
  EXPECT_EQ(canvas.At(2, 2), kMenuBorder);
  EXPECT_EQ(canvas.At(19, 11), kMenuBorder);
  EXPECT_EQ(canvas.At(10, 6), kBarBkgnd);
  // The right and bottom edges are exclusive: the frame's last corner is (19, 11), and (20, 12)
  // stays untouched.
  EXPECT_EQ(canvas.At(20, 12), kPaper);
}

}  // namespace
