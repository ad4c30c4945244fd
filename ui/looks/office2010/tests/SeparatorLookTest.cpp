#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2010/tests/StripMaker.h"
#include "ui/looks/office2010/tests/StyledLook.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr SIZE kCanvas = {200, 40};
constexpr COLORREF kBlank = RGB(1, 2, 3);
constexpr COLORREF kMenuFill = RGB(230, 231, 232);
constexpr COLORREF kLine = RGB(40, 90, 200);
constexpr COLORREF kOtherRows = RGB(250, 0, 250);
constexpr COLORREF kBottomLine = RGB(200, 10, 10);

// The image column of the horizontal backstage line tells which column of the tile a pixel shows.
COLORREF TileColumn(int x) { return RGB(10 + 10 * x, 60, 70); }

class Canvas {
 public:
  Canvas() : canvas_(kCanvas) { dc().FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBlank); }
  CDC& dc() { return *CDC::FromHandle(canvas_.dc()); }
  const wintest::MemoryCanvas& canvas() const { return canvas_; }
  void Save(const std::string& name) const { wintest::savePng(canvas_, TEST_OUTPUT_DIR "/" + name + ".png"); }

 private:
  wintest::MemoryCanvas canvas_;
};

class SeparatorLookTest : public ::testing::Test {
 protected:
  SeparatorLookTest() {
    CDovoVisualManager2007::RemakePen(look_.m_penSeparator2, kMenuFill);
    CDovoVisualManager2007::RemakePen(look_.m_penToolBarBottomLineLight, kBottomLine);
    // Three rows: only the middle one may show in a one-pixel line.
    MakeStrip(look_.m_RibbonBsSeparatorHorz, {16, 3}, [](int x, int y) { return y == 1 ? TileColumn(x) : kOtherRows; });
    MakeStrip(look_.m_RibbonBsSeparatorVert, {3, 4}, [](int x, int) { return x == 1 ? kLine : kOtherRows; });
  }

  StyledLook look_;
};

// The line lies on the row just above the middle of the menu's separator
// rectangle, which is filled with the menu's separator colour.
TEST_F(SeparatorLookTest, APopupMenuSeparatorLiesOnTheRowAboveTheMiddle) {
  const struct {
    int height;
    int lineRow;
  } cases[] = {{5, 1}, {8, 3}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    Canvas canvas;
    const CRect rect(4, 10, 44, 10 + c.height);
    ExpectDcKept(canvas.dc(), [&] { look_.DrawPopupMenuSeparator(&canvas.dc(), rect, TRUE); });
    canvas.Save("popup-separator-" + std::to_string(c.height));
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x : {4, 20, 43}) {
        EXPECT_TRUE(
            wintest::pixelIs(canvas.canvas(), x, y, y == rect.top + c.lineRow ? TileColumn((x - 4) % 16) : kMenuFill))
            << x << ", " << y;
      }
    }
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 20, rect.top - 1, kBlank));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 20, rect.bottom, kBlank));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 44, rect.top + c.lineRow, kBlank));
  }
}

// Whole tiles side by side, and the last one cut at the rectangle's end.
TEST_F(SeparatorLookTest, TheLineIsTiledFromTheLeftAndCutAtTheRight) {
  Canvas canvas;
  look_.DrawPopupMenuSeparator(&canvas.dc(), CRect(4, 10, 44, 15), TRUE);
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 4 + i, 11, TileColumn(i % 16))) << i;
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 44, 11, kBlank));
}

// Lines across a menu are the 2007 look's two-pen lines.
TEST_F(SeparatorLookTest, AVerticalPopupMenuSeparatorIsTheStandardOne) {
  Canvas drawn;
  Canvas expected;
  look_.DrawPopupMenuSeparator(&drawn.dc(), CRect(10, 4, 14, 30), FALSE);
  look_.DrawStandardSeparator(&expected.dc(), CRect(10, 4, 14, 30), FALSE);
  EXPECT_TRUE(wintest::pixelIs(drawn.canvas(), 12, 10, kMenuFill));
  for (int x = 8; x < 16; ++x) EXPECT_EQ(drawn.canvas().pixel(x, 10), expected.canvas().pixel(x, 10)) << x;
}

// Near the bar's right edge a menu separator runs to it.
TEST_F(SeparatorLookTest, AMenuSeparatorCloseToTheBarsEdgeRunsToIt) {
  HostWindow<CWnd> frame;
  CDovoPopupMenuBar menu;
  ASSERT_TRUE(CreateBar(menu, frame.wnd(), CRect(0, 0, 180, 30)));
  const int left = 4 + CDovoToolBar::GetMenuImageSize().cx + look_.GetMenuImageGutterMargin() + 1;
  const struct {
    int right;
    int lastX;
  } cases[] = {{180 - 49, 179}, {180 - 50, 129}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.right);
    Canvas canvas;
    ExpectDcKept(canvas.dc(), [&] { look_.OnDrawSeparator(&canvas.dc(), &menu, CRect(4, 10, c.right, 15), FALSE); });
    canvas.Save("menu-separator-" + std::to_string(c.right));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), left - 1, 11, kBlank));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), left, 11, TileColumn(0)));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), c.lastX, 11, TileColumn((c.lastX - left) % 16)));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), c.lastX, 10, kMenuFill));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), c.lastX + 1, 11, kBlank));
  }
}

// A menu in a dialog keeps two pens: the toolbar's bottom line and the menu separator colour.
TEST_F(SeparatorLookTest, AMenuSeparatorInADialogIsTwoPenLines) {
  HostWindow<CDialog> dialog;
  CDovoPopupMenuBar menu;
  ASSERT_TRUE(CreateBar(menu, dialog.wnd(), CRect(0, 0, 180, 30)));
  Canvas canvas;
  look_.OnDrawSeparator(&canvas.dc(), &menu, CRect(4, 10, 100, 16), FALSE);
  canvas.Save("menu-separator-dialog");
  const int x = 60;
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), x, 11, kBlank));
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), x, 12, kBottomLine));
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), x, 13, kMenuFill));
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), x, 14, kBlank));
}

class BackstageStatic : public CDovoStatic {
 public:
  BackstageStatic() { m_bBackstageMode = TRUE; }
};

// The backstage's etched lines: the horizontal line tiled on the middle
// row, the vertical one stretched down the middle column.
TEST_F(SeparatorLookTest, BackstageEtchedLinesLieInTheMiddle) {
  BackstageStatic windowless;
  const struct {
    const char* name;
    CRect rect;
    BOOL horizontal;
    CPoint on;
    CPoint off;
  } cases[] = {
      {"one-row", CRect(4, 10, 50, 11), TRUE, CPoint(4, 10), CPoint(4, 11)},
      {"nine-rows", CRect(4, 10, 50, 19), TRUE, CPoint(4, 14), CPoint(4, 13)},
      {"upright", CRect(20, 2, 27, 30), FALSE, CPoint(23, 29), CPoint(22, 29)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas;
    ExpectDcKept(canvas.dc(), [&] { look_.OnDrawEtchedSeparator(&canvas.dc(), &windowless, c.rect, c.horizontal); });
    canvas.Save(std::string("etched-") + c.name);
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), c.on.x, c.on.y, c.horizontal ? TileColumn(0) : kLine));
    // Without a window the static is the list box's rule: its background stays.
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), c.off.x, c.off.y, kBlank));
  }
}

TEST_F(SeparatorLookTest, ABackstageStaticWithAWindowIsFilledWhite) {
  HostWindow<CWnd> frame;
  BackstageStatic line;
  ASSERT_TRUE(line.Create(L"", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, CRect(0, 0, 50, 9), &frame.wnd()));
  Canvas canvas;
  look_.OnDrawEtchedSeparator(&canvas.dc(), &line, CRect(4, 10, 50, 19), TRUE);
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 4, 13, RGB(255, 255, 255)));
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 4, 14, TileColumn(0)));
}

}  // namespace
