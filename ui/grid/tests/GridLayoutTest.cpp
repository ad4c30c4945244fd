/*
 * Checks where the grid puts its header, rows, scroll bars and extra bars, and when it lays them
 * out again. The fixture creates a 300 by 200 grid with a pinned font, and expected sizes come
 * from that font's text height, the system's scroll bar sizes and fixed margins. LayoutGrid
 * exposes the protected state these checks need and counts layout passes through OnAfterLayout.
 * Tests that change rows or settings directly call AdjustLayout or another layout setting before
 * reading rectangles.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// Opens the layout's state to the tests and counts the layout passes.
class LayoutGrid : public CDovoGridCtrl {
 public:
  void OnAfterLayout() override { ++layouts; }
  void AllowZoom(double minimum, double maximum) {
    m_dMinScale = minimum;
    m_dMaxScale = maximum;
  }
  void SetFilterBar(BOOL on) { m_bFilterBar = on; }
  int VertTotal() const { return m_nVertScrollTotal; }
  int HorzTotal() const { return m_nHorzScrollTotal; }
  // The window rectangle is in screen coordinates, so it is turned into the grid's client
  // coordinates, in which the other rectangles are given.
  CRect BarRect(const CScrollBar& bar) const {
    CRect rect;
    bar.GetWindowRect(rect);
    ScreenToClient(rect);
    return rect;
  }
  CRect VertBar() const { return BarRect(m_wndVertScrollBar); }
  CRect HorzBar() const { return BarRect(m_wndHorzScrollBar); }

  int layouts = 0;
};

::testing::AssertionResult SameRect(const CRect& expected, const CRect& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected (" << expected.left << ", " << expected.top << ", "
                                       << expected.right << ", " << expected.bottom << ") but got (" << actual.left
                                       << ", " << actual.top << ", " << actual.right << ", " << actual.bottom << ")";
}

class GridLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(host_.handle()), 1));
    // Row heights follow the font, so a pinned one makes them predictable from textHeight.
    grid_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_.handle()), FALSE);
    grid_.GetClientRect(client_);
  }
  void TearDown() override {
    grid_.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void AddColumns(int count, int width) {
    for (int i = 0; i < count; ++i) grid_.InsertColumn(i, L"c", width);
  }
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) grid_.AddRow(grid_.CreateRow(grid_.GetColumnCount()), FALSE);
  }
  // The height of a normal row: the text plus 4 pixels, so a text height of 13 gives 17.
  int Base() const { return font_.textHeight() + 4; }

  // Members are destroyed in reverse order, so the grid goes before the font and the host window
  // it uses.
  wintest::TestWindow host_{SIZE{400, 300}};
  wintest::PinnedFont font_{13};
  LayoutGrid grid_;
  CRect client_;
};

TEST_F(GridLayoutTest, RowHeightsFollowTheFontsTextHeight) {
  grid_.AdjustLayout();
  EXPECT_EQ(Base(), grid_.GetBaseRowHeight());
  EXPECT_EQ(Base(), grid_.GetRowHeight());
  EXPECT_EQ(Base(), grid_.GetLargeRowHeight());
  EXPECT_EQ(Base(), grid_.GetButtonWidth());
  EXPECT_TRUE(SameRect(CRect(0, 0, 300, Base() + 4), grid_.GetHeaderRect()));
}

TEST_F(GridLayoutTest, WithoutRowsAndHeaderTheRowsTakeTheWholeClientAndTheBarsNothing) {
  grid_.EnableHeader(FALSE);
  EXPECT_TRUE(SameRect(client_, grid_.GetListRect()));
  EXPECT_TRUE(grid_.GetHeaderRect().IsRectEmpty());
  EXPECT_TRUE(SameRect(CRect(0, 0, 0, 0), grid_.VertBar()));
  EXPECT_TRUE(SameRect(CRect(0, 0, 0, 0), grid_.HorzBar()));
}

TEST_F(GridLayoutTest, AVerticalRangeTakesTheBarWidthFromHeaderAndRows) {
  // Two columns of 60 take 120 of the 300 pixels, so no horizontal range arises, while 40 rows are
  // far taller than the client area.
  AddColumns(2, 60);
  AddRows(40);
  grid_.EnableRowHeader(TRUE);
  const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
  ASSERT_GT(grid_.VertTotal(), 0);
  ASSERT_EQ(0, grid_.HorzTotal());
  EXPECT_EQ(300 - cx, grid_.GetListRect().right);
  EXPECT_EQ(300 - cx, grid_.GetHeaderRect().right);
  EXPECT_EQ(200, grid_.GetRowHeaderRect().bottom) << "the row header keeps its height";
  EXPECT_TRUE(SameRect(CRect(300 - cx, 0, 300, 200), grid_.VertBar()));
  EXPECT_TRUE(SameRect(CRect(0, 0, 0, 0), grid_.HorzBar()));
}

TEST_F(GridLayoutTest, AHorizontalRangeSpansRowHeaderAndRows) {
  // Three columns of 200 are 600 pixels wide against a client width of 300, and two rows fit in
  // the height, so this is the horizontal case alone.
  AddColumns(3, 200);
  AddRows(2);
  grid_.EnableRowHeader(TRUE);
  const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
  ASSERT_EQ(0, grid_.VertTotal());
  ASSERT_GT(grid_.HorzTotal(), 0);
  EXPECT_EQ(200 - cy, grid_.GetListRect().bottom);
  EXPECT_EQ(200 - cy, grid_.GetRowHeaderRect().bottom);
  EXPECT_TRUE(SameRect(CRect(0, 200 - cy, 300, 200), grid_.HorzBar()));
  EXPECT_TRUE(SameRect(CRect(0, 0, 0, 0), grid_.VertBar()));
}

TEST_F(GridLayoutTest, RowHeaderOfWidthZeroIsThirtyPixelsAndZooms) {
  grid_.AllowZoom(0.5, 2.0);
  // A width of 0 asks for the default of 30 pixels.
  grid_.EnableRowHeader(TRUE, static_cast<DWORD>(-1), 0);
  struct {
    double scale;
    int width;
  } const cases[] = {{1.0, 30}, {1.5, 45}, {1.0, 30}};
  // Going back to 1.0 after 1.5 shows that the width is worked out from the unscaled 30 each time:
  // 30, 30 * 1.5 = 45, then 30 again.
  for (const auto& c : cases) {
    grid_.SetScale(c.scale, FALSE);
    EXPECT_EQ(c.width, grid_.GetRowHeaderRect().Width()) << "zoom " << c.scale << " at " << grid_.GetZoomScale();
    EXPECT_EQ(c.width, grid_.GetListRect().left) << "zoom " << c.scale;
    EXPECT_EQ(c.width, grid_.GetHeaderRect().left) << "zoom " << c.scale;
    // The select-all corner is as wide as the row header and as high as the column header, and
    // starts at the left edge.
    EXPECT_TRUE(
        SameRect(CRect(0, grid_.GetHeaderRect().top, c.width, grid_.GetHeaderRect().bottom), grid_.GetSelectAllRect()))
        << "zoom " << c.scale;
  }
}

TEST_F(GridLayoutTest, ZoomOutsideItsBoundsIsClampedAndTheDefaultBoundsIgnoreIt) {
  grid_.EnableRowHeader(TRUE);
  grid_.SetScale(1.5, FALSE);
  // Until AllowZoom widens the bounds, a scale of 1.5 leaves the zoom at 1.0.
  EXPECT_EQ(1.0, grid_.GetZoomScale());
  grid_.AllowZoom(0.5, 2.0);
  grid_.SetScale(3.0, FALSE);
  EXPECT_EQ(2.0, grid_.GetZoomScale());
  // The default width of 30 at the clamped scale of 2.0; an unclamped 3.0 would give 90.
  EXPECT_EQ(60, grid_.GetRowHeaderRect().Width());
}

TEST_F(GridLayoutTest, GroupByBoxGrowsWithItsColumns) {
  AddColumns(4, 50);
  // Pixels added to the base row height. One group column needs no more than an empty box, two add
  // 3 + 14 + 10 = 27, and a third adds another 10 to make 37.
  struct {
    int groupColumns;
    int extra;
  } const cases[] = {{0, 16}, {1, 16}, {2, 3 + 14 + 10}, {3, 3 + 14 + 20}};
  for (const auto& c : cases) {
    // Removes the first group column until none is left, since those of the previous case are
    // still in the box.
    while (grid_.GetColumnsInfo().GetGroupColumnCount() > 0)
      grid_.GetColumnsInfo().RemoveGroupColumn(grid_.GetColumnsInfo().GetGroupColumn(0));
    for (int i = 0; i < c.groupColumns; ++i) grid_.GetColumnsInfo().InsertGroupColumn(i, i);
    grid_.EnableGroupByBox(TRUE);
    EXPECT_EQ(Base() + c.extra, grid_.GetGroupByBoxHeight()) << c.groupColumns << " group-by columns";
    // The header begins where the box ends, so it moves down by the same amount.
    EXPECT_EQ(Base() + c.extra, grid_.GetHeaderRect().top) << c.groupColumns << " group-by columns";
  }
  grid_.EnableGroupByBox(FALSE);
  EXPECT_EQ(0, grid_.GetGroupByBoxHeight());
}

TEST_F(GridLayoutTest, FilterBarLiesUnderTheHeaderAndTheRowsUnderIt) {
  // Sets the member directly, which lays nothing out, so AdjustLayout has to follow before the
  // rectangles are read.
  grid_.SetFilterBar(TRUE);
  grid_.AdjustLayout();
  const CRect header = grid_.GetHeaderRect();
  EXPECT_TRUE(SameRect(CRect(0, header.bottom, 300, header.bottom + Base() + 2), grid_.GetFilterBarRect()));
  EXPECT_EQ(grid_.GetFilterBarRect().bottom, grid_.GetListRect().top);
}

TEST_F(GridLayoutTest, ALargerFontGivesTallerRows) {
  AddColumns(1, 50);
  AddRows(2);
  const wintest::PinnedFont larger(24);
  grid_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(larger.handle()), FALSE);
  EXPECT_EQ(larger.textHeight() + 4, grid_.GetRowHeight());
  EXPECT_EQ(larger.textHeight() + 4, grid_.GetRow(1)->GetRect().Height());
  // The rows have to stay adjacent as well as grow: the second starts exactly where the first
  // ends.
  EXPECT_EQ(grid_.GetRow(0)->GetRect().bottom, grid_.GetRow(1)->GetRect().top);
  // The larger font ends with this test body, before TearDown destroys the grid, so the grid is
  // given back the fixture's font.
  grid_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_.handle()), FALSE);
}

TEST_F(GridLayoutTest, OnlyFontAndWorkAreaSettingsLayTheGridOut) {
  // The two font settings and the work area each cause exactly one layout pass. The wallpaper, the
  // beep and a setting of 0 cause none.
  struct {
    UINT setting;
    int layouts;
  } const cases[] = {{SPI_SETICONTITLELOGFONT, 1},
                     {SPI_SETNONCLIENTMETRICS, 1},
                     {SPI_SETWORKAREA, 1},
                     {SPI_SETDESKWALLPAPER, 0},
                     {SPI_SETBEEP, 0},
                     {0, 0}};
  for (const auto& c : cases) {
    grid_.layouts = 0;
    grid_.SendMessage(WM_SETTINGCHANGE, c.setting, 0);
    EXPECT_EQ(c.layouts, grid_.layouts) << "setting " << c.setting;
  }
}

TEST_F(GridLayoutTest, RowsFollowEachOtherFromTheTopOfTheRowArea) {
  AddColumns(2, 50);
  AddRows(3);
  grid_.AdjustLayout();
  // The first row starts one pixel above the list rectangle, and each later one a row height
  // lower: at a height of 17, row 2 starts 34 pixels below the first.
  const int top = grid_.GetListRect().top - 1;
  for (int i = 0; i < 3; ++i) {
    const CRect rect = grid_.GetRow(i)->GetRect();
    EXPECT_EQ(top + i * Base(), rect.top) << "row " << i;
    EXPECT_EQ(Base(), rect.Height()) << "row " << i;
  }
}

}  // namespace
