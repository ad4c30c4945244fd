/*
 * Checks what the Office 2007 look paints for bar grippers and for separators in toolbars, menus,
 * ribbon panels and the ribbon status bar. A test makes a style current through MakeCurrent, has
 * the look draw on a blank canvas and judges the pixels in one of two ways. Draw returns the whole
 * canvas, to be compared with one painted by the expected image call or by the Office 2003 base
 * class. Probe keeps its canvas, so that single pixels at the ends of a line can be read.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/pickers/CDovoToolBox.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/GdiColour.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

using BarGripperSeparatorTest = RealStyleFixture;

// Wider than the 180 pixels of the menu bars below, so the pixel just past a line that reaches the
// menu's edge can still be read.
constexpr SIZE kCanvas = {200, 60};
constexpr COLORREF kBlank = RGB(1, 2, 3);

// Comparing two results covers the whole canvas, so paint outside the expected area fails a test
// as much as missing paint does.
std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// Draws into a canvas kept for probing, checking that the DC is handed back as found.
class Probe {
 public:
  // The blank is laid down before ExpectDcKept starts, so that the check covers the drawing call
  // alone.
  explicit Probe(const std::function<void(CDC&)>& draw) : canvas_(kCanvas) {
    CDC& dc = *CDC::FromHandle(canvas_.dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBlank);
    ExpectDcKept(dc, [&] { draw(dc); });
  }
  const wintest::MemoryCanvas& canvas() const { return canvas_; }

 private:
  wintest::MemoryCanvas canvas_;
};

// Dots one dot wide at the far edge of the gripper, centred along it; a
// toolbar's gripper leaves out the margins of its buttons around the images.
TEST_F(BarGripperSeparatorTest, GripperDotsAreCentredAlongTheGripper) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    CDovoToolBarImages& dots = look->m_imgToolBarGripper;
    // A look without dots takes the Office 2003 gripper instead, and the comparison below would
    // then fail for the wrong reason.
    ASSERT_GT(dots.GetCount(), 0) << style.name;
    const CSize dot = dots.GetImageSize();
    CDovoToolBar toolBar;
    // The margin is half of what a button has over its image: (40 - 16) / 2 = 12 along a
    // horizontal bar's gripper, (30 - 16) / 2 = 7 along a vertical one's.
    toolBar.SetSizes(CSize(30, 40), CSize(16, 16));  // 12 pixels of margin each way
    CDovoToolBox otherBar;
    const struct {
      const char* name;
      // The dots run down the right edge of the gripper for a horizontal bar and along its bottom
      // edge for a vertical one.
      BOOL horizontal;
      CDovoBaseControlBar* bar;
      BOOL largeIcons;
      int margin;
    } cases[] = {
        {"horizontal bar", TRUE, &otherBar, FALSE, 0},
        {"vertical bar", FALSE, &otherBar, FALSE, 0},
        {"horizontal toolbar", TRUE, &toolBar, FALSE, 12},
        {"vertical toolbar", FALSE, &toolBar, FALSE, 7},
        // Large buttons grow by the image size: (56 - 16) / 2.
        {"horizontal toolbar, large icons", TRUE, &toolBar, TRUE, 20},
    };
    // 40 wide and 56 high, so mixing up the two directions changes the number and place of the
    // dots.
    const CRect gripper(20, 2, 60, 58);
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << style.name << " " << test.name);
      // A static shared by the toolbars: it is set for this one drawing and put back at once, so
      // that later cases and tests start from small icons.
      CDovoToolBar::m_bLargeIcons = test.largeIcons;
      const auto drawn = Draw([&](CDC& dc) { look->OnDrawBarGripper(&dc, gripper, test.horizontal, test.bar); });
      CDovoToolBar::m_bLargeIcons = FALSE;
      const int start = (test.horizontal ? gripper.top : gripper.left) + test.margin;
      const int length = (test.horizontal ? gripper.Height() : gripper.Width()) - 2 * test.margin;
      const int step = test.horizontal ? dot.cy : dot.cx;
      // One dot fewer than would fit, the rest being shared between both ends. With dots 4 high,
      // the horizontal toolbar has 56 - 24 = 32 pixels, so (32 - 4) / 4 = 7 dots, the first (32 -
      // 28) / 2 = 2 pixels past the margin.
      const int count = (length - step) / step;
      ASSERT_GT(count, 1);
      const auto expected = Draw([&](CDC& dc) {
        for (int i = 0, at = start + (length - count * step) / 2; i < count; ++i, at += step) {
          const CPoint corner =
              test.horizontal ? CPoint(gripper.right - dot.cx, at) : CPoint(at, gripper.bottom - dot.cy);
          dots.DrawEx(&dc, CRect(corner, dot), 0);
        }
      });
      EXPECT_EQ(drawn, expected);
    }
  }
}

TEST_F(BarGripperSeparatorTest, GripperWithoutDotsOrForClassicDialogBarsIsTheOffice2003One) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoMenuBar dialogBar;
  // The dots are still loaded here, so this flag alone has to bring about the Office 2003 gripper.
  dialogBar.m_bIsDlgControl = TRUE;
  const CRect gripper(20, 2, 60, 58);
  // The qualified name bypasses the override, so the base class draws with the same look object
  // and the same colours.
  const auto office2003 =
      Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnDrawBarGripper(&dc, gripper, TRUE, &dialogBar); });
  EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawBarGripper(&dc, gripper, TRUE, &dialogBar); }), office2003);
  // This has to come after the dialog bar's check, which would otherwise pass for lack of dots
  // whatever the flag did.
  look->m_imgToolBarGripper.Clear();
  CDovoMenuBar bar;
  EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawBarGripper(&dc, gripper, TRUE, &bar); }),
            Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnDrawBarGripper(&dc, gripper, TRUE, &bar); }));
}

// The pane border image, right-aligned and stretched down a rectangle raised
// by 5, and lowered by 5, or by 2 when the status bar covers the frame's border.
TEST_F(BarGripperSeparatorTest, RibbonStatusBarSeparatorIsThePaneBorderImage) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    ASSERT_GT(look->m_imgStatusBarPaneBorder.GetCount(), 0);
    for (const BOOL bottomFrame : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << style.name << (bottomFrame ? " covering the frame" : ""));
      CDovoRibbonStatusBar bar;
      bar.m_bBottomFrame = bottomFrame;
      const auto drawn = Draw([&](CDC& dc) { look->OnDrawSeparator(&dc, &bar, CRect(40, 10, 44, 40), TRUE); });
      // From CRect(40, 10, 44, 40): one pixel further out at left and right, top 10 - 5 = 5,
      // bottom 40 + 5 = 45, or 40 + 2 = 42 when covering the frame.
      const CRect expected(39, 5, 45, bottomFrame ? 42 : 45);
      EXPECT_EQ(drawn, Draw([&](CDC& dc) { look->m_imgStatusBarPaneBorder.DrawEx(&dc, expected, 0, 2, 3); }));
    }
  }
}

TEST_F(BarGripperSeparatorTest, RibbonPanelSeparatorIsCentredAndRightAlignedWhenTooNarrow) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoToolBarImages& image = look->m_RibbonPanelSeparator;
  ASSERT_GT(image.GetCount(), 0);
  // The narrow case has a rectangle of no width at x 20. The image then keeps its own width and
  // ends at that x, which gives 20 - width as its left edge.
  const int width = image.GetImageSize().cx;
  CDovoRibbonBar ribbon;
  CDovoRibbonPanelMenuBar panelMenu;
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
    CRect rect;
    CRect expected;
  } cases[] = {
      {"wide", &ribbon, CRect(20, 5, 80, 50), CRect(20, 5, 80, 50)},
      {"narrow", &ribbon, CRect(20, 5, 20, 50), CRect(20 - width, 5, 20, 50)},
      {"panel menu", &panelMenu, CRect(20, 5, 80, 50), CRect(20, 5, 80, 50)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawSeparator(&dc, test.bar, test.rect, TRUE); }),
              Draw([&](CDC& dc) { image.DrawEx(&dc, test.expected, 0, 1, 1); }));
  }
}

// A menu separator starts right of the image column and runs to the menu's
// edge when it ends less than 50 pixels before it.
TEST_F(BarGripperSeparatorTest, MenuSeparatorStartsAfterTheImageColumn) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const COLORREF line = PenColour(look->m_penSeparator);
  // Offset from the separator's left to its first painted pixel. With images 16 wide and a gutter
  // margin of 2 it is 16 + 2 + 1 = 19, and with two columns 32 + 6 + 2 = 40.
  const int columnEnd = CDovoToolBar::GetMenuImageSize().cx + look->GetMenuImageGutterMargin() + 1;
  const int twoColumnsEnd = 2 * CDovoToolBar::GetMenuImageSize().cx + 3 * look->GetMenuImageGutterMargin() + 2;
  // The hosts are declared before the bars and so destroyed after them, which lets the child
  // windows go before their parents.
  HostWindow<CWnd> frame;
  HostWindow<CDovoPopupMenu> toolbarList;
  // The mode is set on the popup and not on the bar: toolbarListBar, its child, is the case that
  // expects room for two image columns.
  toolbarList.wnd().m_nMenuMode = 0;
  CDovoPopupMenuBar toolbarListBar;
  ASSERT_TRUE(CreateBar(toolbarListBar, toolbarList.wnd(), CRect(0, 0, 180, 50)));
  CDovoPopupMenuBar menu;
  CDovoPopupMenuBar menuWithoutColumn;
  menuWithoutColumn.m_bNoGutter = TRUE;
  CDovoColorBar colors;
  CDovoRibbonPanelMenuBar panelMenu;
  CDovoRibbonPanelMenuBar panelMenuAsMenu;
  panelMenuAsMenu.m_bIsMenuMode = TRUE;
  int id = 1;
  for (CWnd* bar : std::initializer_list<CWnd*>{&menu, &menuWithoutColumn, &colors, &panelMenu, &panelMenuAsMenu}) {
    ASSERT_TRUE(CreateBar(*bar, frame.wnd(), CRect(0, 0, 180, 50), id++));
  }
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
    int left;
    int right;
    // First and last painted pixel, both inclusive. In a bar 180 wide a right edge of 120 leaves
    // 60 pixels and the line stops at 119, while 140 leaves 40, under the limit of 50, and the
    // line runs on to 179. The colour bar and the ribbon popup outside menu mode keep to the
    // rectangle, 4 to 139.
    int firstX;
    int lastX;
  } cases[] = {
      {"menu", &menu, 4, 120, 4 + columnEnd, 119},
      {"menu near the edge", &menu, 4, 140, 4 + columnEnd, 179},
      {"menu without image column", &menuWithoutColumn, 4, 120, 0, 119},
      {"menu with two image columns", &toolbarListBar, 4, 120, 4 + twoColumnsEnd, 119},
      {"colour bar", &colors, 4, 140, 4, 139},
      {"ribbon popup", &panelMenu, 4, 140, 4, 139},
      {"ribbon popup in menu mode", &panelMenuAsMenu, 4, 140, 4 + columnEnd, 179},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const Probe probe(
        [&](CDC& dc) { look->OnDrawSeparator(&dc, test.bar, CRect(test.left, 20, test.right, 22), FALSE); });
    EXPECT_TRUE(wintest::pixelIs(probe.canvas(), test.firstX, 20, line));
    EXPECT_TRUE(wintest::pixelIs(probe.canvas(), test.lastX, 20, line));
    // Without an image column the line starts at x 0, left of the rectangle, and there is no pixel
    // before it to read.
    if (test.firstX > 0) {
      EXPECT_TRUE(wintest::pixelIs(probe.canvas(), test.firstX - 1, 20, kBlank));
    }
    EXPECT_TRUE(wintest::pixelIs(probe.canvas(), test.lastX + 1, 20, kBlank));
  }
}

// Across a toolbar: two lines a fifth shorter at both ends than the rectangle.
TEST_F(BarGripperSeparatorTest, ToolbarSeparatorIsShortenedByAFifthAtBothEnds) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const COLORREF first = PenColour(look->m_penToolBarBottomLineLight);
  const COLORREF second = PenColour(look->m_penSeparatorLight);
  CDovoToolBar bar;
  const Probe upright([&](CDC& dc) { look->OnDrawSeparator(&dc, &bar, CRect(10, 0, 14, 40), TRUE); });
  // A fifth of the height of 40 is 8, so the lines cover rows 8 to 31 and rows 7 and 32 stay
  // blank. They stand side by side at x 11 and 12.
  EXPECT_TRUE(wintest::pixelIs(upright.canvas(), 11, 7, kBlank));
  EXPECT_TRUE(wintest::pixelIs(upright.canvas(), 11, 8, first));
  EXPECT_TRUE(wintest::pixelIs(upright.canvas(), 12, 8, second));
  EXPECT_TRUE(wintest::pixelIs(upright.canvas(), 11, 31, first));
  EXPECT_TRUE(wintest::pixelIs(upright.canvas(), 11, 32, kBlank));
  const Probe lying([&](CDC& dc) { look->OnDrawSeparator(&dc, &bar, CRect(0, 10, 50, 14), FALSE); });
  // Here a fifth of the width of 50 is 10: the lines cover columns 10 to 39, one in row 11 and the
  // other in row 12.
  EXPECT_TRUE(wintest::pixelIs(lying.canvas(), 9, 11, kBlank));
  EXPECT_TRUE(wintest::pixelIs(lying.canvas(), 10, 11, first));
  EXPECT_TRUE(wintest::pixelIs(lying.canvas(), 10, 12, second));
  EXPECT_TRUE(wintest::pixelIs(lying.canvas(), 39, 11, first));
  EXPECT_TRUE(wintest::pixelIs(lying.canvas(), 40, 11, kBlank));
}

TEST_F(BarGripperSeparatorTest, SeparatorWithoutABarOrInAClassicDialogBarIsTheOffice2003One) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoToolBar dialogBar;
  dialogBar.m_bIsDlgControl = TRUE;
  const CRect rect(10, 0, 14, 40);
  // A null bar is a valid argument: both the look and its base class have to draw a separator
  // without asking the bar anything.
  for (CDovoBaseControlBar* bar : std::initializer_list<CDovoBaseControlBar*>{nullptr, &dialogBar}) {
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawSeparator(&dc, bar, rect, TRUE); }),
              Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnDrawSeparator(&dc, bar, rect, TRUE); }));
  }
}

}  // namespace
