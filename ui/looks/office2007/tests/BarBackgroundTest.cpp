/*
 * Checks which background the 2007 look paints for each kind of bar. A test makes a style current,
 * Fill runs OnFillBarBackground on a memory canvas, and the pixels are compared either one by one
 * with the look's colours or as a whole with a reference drawing. Some tests then change the look
 * itself, by marking it unloaded or dropping a brush or skin, to reach a fallback; those steps
 * come after the checks that need the look intact.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/pickers/CDovoToolBox.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/GdiColour.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/looks/classic/tests/TestBars.h"

namespace {

using BarBackgroundTest = RealStyleFixture;

constexpr SIZE kCanvas = {120, 60};
// Close to black but not equal to it, so a pixel nobody painted can be told from the black fill of
// a bar on glass.
constexpr COLORREF kBlank = RGB(1, 2, 3);
// Spans the canvas's full width but leaves its lowest 20 rows free.
const CRect kBar(0, 0, 120, 40);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// Pixels lie row by row from the top, so (10, 10) is entry 10 * 120 + 10 = 1210. Red sits in bits
// 16 to 23 there but in the lowest byte of a COLORREF, hence the repacking: 0x112233 becomes
// RGB(0x11, 0x22, 0x33). The index is not checked, so x must stay below 120 and y below 60.
COLORREF At(const std::vector<std::uint32_t>& pixels, int x, int y) {
  const std::uint32_t value = pixels[y * kCanvas.cx + x];
  return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

std::vector<std::uint32_t> Fill(CDovoVisualManager2007& look, CDovoBaseControlBar& bar, const CRect& rect = kBar) {
  return Draw([&](CDC& dc) { look.OnFillBarBackground(&dc, &bar, rect, rect); });
}

// The qualified name bypasses virtual dispatch, so the base look's fill runs on the same object
// with the same colours. A plain call would land in the 2007 override and compare it with itself.
std::vector<std::uint32_t> Office2003Fill(CDovoVisualManager2007& look, CDovoBaseControlBar& bar) {
  return Draw([&](CDC& dc) { look.CDovoVisualManager2003::OnFillBarBackground(&dc, &bar, kBar, kBar); });
}

template <typename Bar>
class StyledBar : public Bar {
 public:
  // The member belongs to a base that depends on the template parameter, so it is found only
  // through this.
  StyledBar() { this->m_visualManagerStyle = TRUE; }
};

TEST_F(BarBackgroundTest, BarOnGlassIsBlackWhateverTheStyle) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  GlassBar<CDovoMenuBar> bar;
  for (const BOOL loaded : {TRUE, FALSE}) {
    SCOPED_TRACE(loaded ? "style loaded" : "style unloaded");
    look->m_bLoaded = loaded;
    // The rectangle lies away from the canvas edges. Its right and bottom are exclusive: (49, 29)
    // is the last pixel inside and (50, 30) the first beyond the corner, which must stay blank.
    const auto drawn = Fill(*look, bar, CRect(10, 10, 50, 30));
    EXPECT_EQ(At(drawn, 10, 10), RGB(0, 0, 0));
    EXPECT_EQ(At(drawn, 49, 29), RGB(0, 0, 0));
    EXPECT_EQ(At(drawn, 50, 30), kBlank);
  }
}

TEST_F(BarBackgroundTest, MenuBarIsLightInTheMiddleAndDarkAtBothEnds) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    const struct {
      DWORD alignment;
      COLORREF end;
      COLORREF middle;
    } cases[] = {
        {CBRS_ALIGN_TOP, look->m_clrMenuBarGradientDark, look->m_clrMenuBarGradientLight},
        {CBRS_ALIGN_BOTTOM, look->m_clrMenuBarGradientDark, look->m_clrMenuBarGradientLight},
        {CBRS_ALIGN_LEFT, look->m_clrMenuBarGradientVertDark, look->m_clrMenuBarGradientVertLight},
        {CBRS_ALIGN_RIGHT, look->m_clrMenuBarGradientVertDark, look->m_clrMenuBarGradientVertLight},
    };
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << style.name << " alignment " << std::hex << test.alignment);
      CDovoMenuBar bar;
      bar.m_dwBarStyle = test.alignment;
      // CBRS_ORIENT_HORZ combines the top and bottom alignment bits, so those two cases get a wide
      // bar and left and right a tall one.
      const BOOL horizontal = (test.alignment & CBRS_ORIENT_HORZ) != 0;
      const CRect rect = horizontal ? CRect(0, 0, 120, 20) : CRect(0, 0, 20, 60);
      const auto drawn = Fill(*look, bar, rect);
      const CPoint first = rect.TopLeft();
      const CPoint last = horizontal ? CPoint(rect.right - 1, 0) : CPoint(0, rect.bottom - 1);
      EXPECT_TRUE(Near(At(drawn, first.x, first.y), test.end));
      EXPECT_TRUE(Near(At(drawn, last.x, last.y), test.end));
      // For the wide bar the samples lie at x = 0, 59 and 119, for the tall one at y = 0, 29 and
      // 59. Near allows for the rounding of the gradient's steps.
      EXPECT_TRUE(Near(At(drawn, (first.x + last.x) / 2, (first.y + last.y) / 2), test.middle));
    }
  }
}

// The image column of a popup menu, its separator line inside or just outside it, or no column at all.
TEST_F(BarBackgroundTest, PopupMenuBarDrawsItsImageColumnAndSeparator) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // If the two colours were equal, the checks below would pass without any image column being
  // drawn.
  ASSERT_NE(look->m_clrMenuLight, look->m_clrBarBkgnd);
  const COLORREF line1 = PenColour(look->m_penSeparator);
  const COLORREF line2 = PenColour(look->m_penSeparator2);
  const struct {
    BOOL noGutter;
    BOOL inside;
  } cases[] = {{FALSE, FALSE}, {FALSE, TRUE}, {TRUE, FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "no gutter " << test.noGutter << " inside " << test.inside);
    CDovoPopupMenuBar bar;
    bar.m_bNoGutter = test.noGutter;
    bar.m_bSeparatorInside = test.inside;
    const auto drawn = Fill(*look, bar);
    EXPECT_EQ(At(drawn, 80, 20), look->m_clrMenuLight);
    if (test.noGutter) {
      EXPECT_EQ(At(drawn, 2, 20), look->m_clrMenuLight);
      continue;
    }
    const int gutter = bar.GetGutterWidth();
    // Keeps the sample at x = 2 clear of the separator: a gutter of 5 puts the inside line at 3,
    // while one of 4 would put it on the sample itself.
    ASSERT_GT(gutter, 4);
    EXPECT_EQ(At(drawn, 2, 20), look->m_clrBarBkgnd);
    // Outside the column the bar keeps a pixel of menu colour above and below it.
    EXPECT_EQ(At(drawn, 2, 0), test.inside ? look->m_clrBarBkgnd : look->m_clrMenuLight);
    EXPECT_EQ(At(drawn, 2, kBar.bottom - 1), test.inside ? look->m_clrBarBkgnd : look->m_clrMenuLight);
    // Inside, the two lines take the last two pixels of the column; outside, they take the first
    // two beyond it. A gutter of 24 gives 22 and 23, or 24 and 25.
    const int lineX = test.inside ? gutter - 2 : gutter;
    EXPECT_EQ(At(drawn, lineX, 20), line1);
    EXPECT_EQ(At(drawn, lineX + 1, 20), line2);
  }
  // The menu that lists toolbars has a check column beside the image column.
  HostWindow<CDovoPopupMenu> toolbarList;
  // The mode is a field of the popup menu, not of its bar, so the bar below has to be created as
  // that window's child.
  toolbarList.wnd().m_nMenuMode = 0;
  CDovoPopupMenuBar listBar;
  ASSERT_TRUE(CreateBar(listBar, toolbarList.wnd(), kBar));
  const int single = CDovoToolBar::GetMenuImageSize().cx + 2 * look->GetMenuImageGutterMargin();
  EXPECT_EQ(listBar.GetGutterWidth(), 2 * single);
  // With 16-pixel images and a margin of 3, one column is 22 wide and the sample lies at 24. That
  // is past a single column and its two separator pixels, so the column colour there shows that
  // the second column was filled.
  EXPECT_EQ(At(Fill(*look, listBar), single + 2, 20), look->m_clrBarBkgnd);
}

TEST_F(BarBackgroundTest, DialogPickersTakeTheDialogBackground) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_NE(look->m_brDlgBackground.GetSafeHandle(), nullptr);
  const COLORREF dialogBack = BrushColour(look->m_brDlgBackground);
  HostWindow<CDialog> dialog;
  HostWindow<CWnd> frame;
  CDovoColorBar colorsInDialog;
  CDovoColorBar colorsInFrame;
  CDovoCalculator calculatorInFrame;
  ASSERT_TRUE(CreateBar(colorsInDialog, dialog.wnd(), kBar));
  ASSERT_TRUE(CreateBar(colorsInFrame, frame.wnd(), kBar));
  ASSERT_TRUE(CreateBar(calculatorInFrame, frame.wnd(), kBar, 2));
  // The two colour bars differ only in their parent, which decides their background. The
  // calculator gets the dialog colour even in a plain frame.
  EXPECT_EQ(At(Fill(*look, colorsInDialog), 30, 20), dialogBack);
  EXPECT_EQ(At(Fill(*look, calculatorInFrame), 30, 20), dialogBack);
  // A colour bar elsewhere is a menu without an image column.
  const auto popupColors = Fill(*look, colorsInFrame);
  EXPECT_EQ(At(popupColors, 2, 20), look->m_clrMenuLight);
  EXPECT_EQ(At(popupColors, 80, 20), look->m_clrMenuLight);
  // Without a dialog colour in the style, the Office 2003 look fills it.
  look->m_brDlgBackground.DeleteObject();
  // Comes last, because the brush is gone for the rest of the test. The whole canvas is compared,
  // not one pixel.
  EXPECT_EQ(Fill(*look, colorsInDialog), Office2003Fill(*look, colorsInDialog));
}

// The status bar's skin reaches over the frame's borders beside and below
// it, its extended part drawn with a skin of its own; frame 0 active, 1 inactive.
class ExtendedStatusBar : public CDovoStatusBar {
 public:
  // Hands back the area the test has set, so the place where the strip is split is known exactly.
  BOOL GetExtendedArea(CRect& rect) const override {
    rect = m_area;
    return TRUE;
  }

  CRect m_area;
};

TEST_F(BarBackgroundTest, StatusBarSkinReachesOverTheFrameBorders) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    HostWindow<CWnd> frame;
    const CSize border = CDovoGlobalUtils::GetSystemBorders(&frame.wnd());
    // Without a border below, the strip of an ordinary bar would be as high as that of the bar
    // covering the frame, and the cases could not be told apart.
    ASSERT_GT(border.cy, 0);
    // The client starts one border in from the left, so the part of the skin reaching over the
    // frame still lands on the canvas. With borders of 8 it spans 8 to 108 and the plain strip 0
    // to 116, 28 high.
    const CRect client(border.cx, 0, border.cx + 100, 20);
    CDovoStatusBar plain;
    ExtendedStatusBar extended;
    extended.m_area.SetRect(client.right - 20, 0, client.right, 20);
    CDovoRibbonStatusBar ribbon;
    CDovoRibbonStatusBar ribbonCoveringFrame;
    ribbonCoveringFrame.m_bBottomFrame = TRUE;
    ASSERT_TRUE(CreateBar(plain, frame.wnd(), CRect(0, 0, 100, 20), 1));
    ASSERT_TRUE(CreateBar(extended, frame.wnd(), CRect(0, 0, 100, 20), 2));
    ASSERT_TRUE(CreateBar(ribbon, frame.wnd(), CRect(0, 0, 100, 20), 3));
    ASSERT_TRUE(CreateBar(ribbonCoveringFrame, frame.wnd(), CRect(0, 0, 100, 20), 4));
    // The extended part starts this many pixels before its area and overlaps the main strip. With
    // borders of 8 and a corner of 4, the main strip ends at 96 and the extension runs from 84 to
    // 116.
    const int cornerExt = look->m_ctrlStatusBarBackExt.GetParams().m_rectCorners.left;
    const struct {
      const char* name;
      CDovoBaseControlBar* bar;
      CRect strip;
      CRect extended;
    } cases[] = {
        {"plain", &plain, CRect(0, 0, client.right + border.cx, 20 + border.cy), CRect()},
        {"ribbon", &ribbon, CRect(0, 0, client.right + border.cx, 20 + border.cy), CRect()},
        {"ribbon covering the frame", &ribbonCoveringFrame, CRect(0, 0, client.right + border.cx, 20), CRect()},
        {"extended", &extended, CRect(0, 0, extended.m_area.left + border.cx, 20 + border.cy),
         CRect(extended.m_area.left - cornerExt, 0, client.right + border.cx, 20 + border.cy)},
    };
    for (const BOOL active : {TRUE, FALSE}) {
      // The look learns the frame's state from this call, so it has to come before the fill that
      // depends on it.
      look->OnNcActivate(&frame.wnd(), active);
      for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << style.name << " " << test.name << (active ? " active" : " inactive"));
        const UINT skinFrame = active ? 0 : 1;
        const auto expected = Draw([&](CDC& dc) {
          look->m_ctrlStatusBarBack.Draw(&dc, test.strip, skinFrame);
          // Drawn second because the two overlap; the other order would leave different pixels
          // where they meet.
          if (!test.extended.IsRectEmpty()) look->m_ctrlStatusBarBackExt.Draw(&dc, test.extended, skinFrame);
        });
        EXPECT_EQ(Fill(*look, *test.bar, client), expected);
      }
    }
  }
}

TEST_F(BarBackgroundTest, OutlookToolBarAndToolBoxFills) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoOutlookBarToolBar outlookBar;
  // A style may come without this skin. If it has one, the skin is checked and then dropped, so
  // the gradient check below runs in both cases.
  if (look->m_ctrlOutlookWndBar.GetImages().GetImageWell() != nullptr) {
    EXPECT_EQ(Fill(*look, outlookBar), Draw([&](CDC& dc) { look->m_ctrlOutlookWndBar.Draw(&dc, kBar, 0); }));
    look->m_ctrlOutlookWndBar.CleanUp();
  }
  // Without the skin: dark at the bottom, light at the top.
  const auto gradient = Fill(*look, outlookBar);
  EXPECT_TRUE(Near(At(gradient, 60, 0), look->m_clrToolBarGradientLight));
  EXPECT_TRUE(Near(At(gradient, 60, kBar.bottom - 1), look->m_clrToolBarGradientDark));
  CDovoToolBox toolBox;
  const auto box = Fill(*look, toolBox);
  // The tool box's gradient runs from left to right, so the samples sit at its side edges, unlike
  // the vertical one above.
  EXPECT_TRUE(Near(At(box, 0, 20), look->m_clrToolBarGradientLight));
  EXPECT_TRUE(Near(At(box, kBar.right - 1, 20), look->m_clrToolBarGradientDark));
}

TEST_F(BarBackgroundTest, ClassicDialogBarsCalendarsAndOtherBarsGoToTheOffice2003Look) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoMenuBar dialogMenuBar;
  dialogMenuBar.m_bIsDlgControl = TRUE;
  dialogMenuBar.m_dwBarStyle = CBRS_ALIGN_TOP;
  StyledBar<CDovoMenuBar> styledDialogMenuBar;
  styledDialogMenuBar.m_bIsDlgControl = TRUE;
  styledDialogMenuBar.m_dwBarStyle = CBRS_ALIGN_TOP;
  CDovoCalendarBar calendar;
  CDovoToolBar toolBar;
  // The element type is spelled out because the three pointers have different types, from which
  // none could be deduced.
  for (CDovoBaseControlBar* bar : std::initializer_list<CDovoBaseControlBar*>{&dialogMenuBar, &calendar, &toolBar}) {
    EXPECT_EQ(Fill(*look, *bar), Office2003Fill(*look, *bar));
  }
  // A dialog bar that takes the look's style gets the menu bar gradient.
  EXPECT_TRUE(Near(At(Fill(*look, styledDialogMenuBar), 0, 10), look->m_clrMenuBarGradientDark));
  // Unloading the style comes last: even a bar that takes the look's style then falls back to the
  // Office 2003 fill.
  look->m_bLoaded = FALSE;
  EXPECT_EQ(Fill(*look, styledDialogMenuBar), Office2003Fill(*look, styledDialogMenuBar));
}

TEST_F(BarBackgroundTest, ReBarAndItsBandsTakeTheRebarBackground) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  HostWindow<CWnd> frame;
  CDovoReBar rebar;
  CDovoToolBar band;
  ASSERT_TRUE(CreateBar(rebar, frame.wnd(), CRect(0, 0, 150, 40)));
  // Being a child of the rebar is what makes this toolbar a band; a toolbar without that parent
  // gets the Office 2003 fill in the test above.
  ASSERT_TRUE(CreateBar(band, rebar, CRect(0, 0, 100, 30)));
  for (CDovoBaseControlBar* bar : std::initializer_list<CDovoBaseControlBar*>{&rebar, &band}) {
    const auto expected = Draw([&](CDC& dc) { look->FillRebarBackground(&dc, bar, kBar); });
    // Makes sure the reference painted something, since two blank canvases would also compare
    // equal.
    EXPECT_NE(expected, Draw([](CDC&) {}));
    EXPECT_EQ(Fill(*look, *bar), expected);
  }
}

}  // namespace
