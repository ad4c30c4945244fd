/*
 * Checks the grid's strip drawing: the select-all corner, the group-by box, the column header and
 * the row-header cells. Each test runs one drawing step into a memory canvas through Paint and
 * then looks at two things. The first is the list of calls recorded by the look, with their
 * rectangles and an on or off state; the second is the pixels themselves, where the grid draws
 * without the look or where clipping matters. The recorded calls pile up across steps, so a test
 * that draws again clears them or reads the last entry.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/HeaderPaintSupport.h"

namespace {

using headertest::Describe;
using headertest::HeaderLook;

class GridHeaderStripsPaintTest : public headertest::HeaderPaintTest {
 protected:
  // Runs a drawing step into a fresh canvas with the grid's font selected.
  template <typename Step>
  wintest::MemoryCanvas Paint(Step step, SIZE size = {420, 220}) {
    wintest::MemoryCanvas canvas(size);
    // The font belongs to the grid, and GDI cannot delete a font while a device context holds it,
    // so the old one goes back before the canvas is returned.
    const HGDIOBJ oldFont = ::SelectObject(canvas.dc(), m_grid.Font());
    ::SetBkMode(canvas.dc(), TRANSPARENT);
    step(CDC::FromHandle(canvas.dc()));
    ::SelectObject(canvas.dc(), oldFont);
    return canvas;
  }
  // Measures with the grid's own font, so the expected rectangles follow whatever font the machine
  // provides. The 1 by 1 canvas merely supplies a device context, since a text extent does not
  // depend on the bitmap's size.
  int TextWidth(const CString& text) {
    wintest::MemoryCanvas canvas({1, 1});
    const HGDIOBJ oldFont = ::SelectObject(canvas.dc(), m_grid.Font());
    SIZE size = {};
    ::GetTextExtentPoint32W(canvas.dc(), text, text.GetLength(), &size);
    ::SelectObject(canvas.dc(), oldFont);
    return size.cx;
  }
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) m_grid.AddRow(m_grid.CreateRow(3), FALSE);
    // Rows are 18 high from y = 30, so their tops are 30, 48, 66 and so on.
    m_grid.PlaceRows(30, 18);
  }
};

TEST_F(GridHeaderStripsPaintTest, TheCornerMarkerNeverOutgrowsTheButton) {
  // The marker is a square set 5 pixels in from the corner's right and bottom edges. Its side is
  // the smaller of the button width less 5 and the corner's shorter side less 10. A 100 by 100
  // corner with a button of 20 gives 15, hence 80 to 95; a 30 by 24 corner gives 24 - 10 = 14,
  // hence 11 to 25 and 5 to 19. A side of zero or less, as with a button of 5 or an 8 by 8 corner,
  // means no marker call at all.
  const struct {
    CRect corner;
    int buttonWidth;
    const char* marker;  // empty: none
  } cases[] = {
      {CRect(0, 0, 100, 100), 20, "80,80,95,95 off"},
      {CRect(0, 0, 30, 24), 20, "11,5,25,19 off"},
      {CRect(0, 0, 40, 40), 30, "10,10,35,35 off"},
      {CRect(10, 20, 50, 60), 30, "20,30,45,55 off"},
      {CRect(0, 0, 100, 100), 5, ""},
      {CRect(0, 0, 8, 8), 20, ""},
  };
  for (const auto& c : cases) {
    m_look.m_calls.clear();
    m_grid.SetSelectAll(c.corner);
    m_grid.SetButtonWidth(c.buttonWidth);
    const wintest::MemoryCanvas canvas = Paint([&](CDC* dc) { m_grid.OnDrawSelectAllArea(dc); });
    const std::string corner = Describe(c.corner) + " off";
    const std::vector<std::string> expected =
        *c.marker == '\0' ? std::vector<std::string>{"SelectAllBackground " + corner, "SelectAllBorder " + corner}
                          : std::vector<std::string>{"SelectAllBackground " + corner, "SelectAllBorder " + corner,
                                                     std::string("SelectAllMarker ") + c.marker};
    EXPECT_EQ(m_look.m_calls, expected) << corner;
  }
  EXPECT_EQ(m_look.m_markerPadding, 5);
}

TEST_F(GridHeaderStripsPaintTest, TheCornerIsLeftAloneWithoutAStripAndShowsNoMarkerWhenSwitchedOff) {
  // No corner rectangle has been set yet, and without one the step must not reach the look.
  Paint([&](CDC* dc) { m_grid.OnDrawSelectAllArea(dc); });
  EXPECT_TRUE(m_look.m_calls.empty());
  m_grid.SetSelectAll(CRect(0, 0, 40, 40));
  m_grid.SetSelectAllMarker(FALSE);
  Paint([&](CDC* dc) { m_grid.OnDrawSelectAllArea(dc); });
  EXPECT_TRUE(m_look.CallsOf("SelectAllMarker").empty());
  // Switching the marker off leaves the rest of the corner as it was, so the border is still
  // drawn.
  EXPECT_EQ(m_look.CallsOf("SelectAllBorder").size(), 1u);
}

TEST_F(GridHeaderStripsPaintTest, TheCornerMarkerShowsWhetherEveryCellIsSelected) {
  AddRows(2);
  m_grid.SetSelectAll(CRect(0, 0, 40, 40));
  // Range arguments run left, top, right, bottom: this is row 0 across the three columns, which
  // leaves row 1 unselected, so the marker stays off.
  m_grid.AddRange(CDovoGridRange(0, 0, 2, 0));
  Paint([&](CDC* dc) { m_grid.OnDrawSelectAllArea(dc); });
  EXPECT_EQ(m_look.CallsOf("SelectAllMarker").back(), "20,20,35,35 off");
  m_grid.AddRange(CDovoGridRange(0, 0, 2, 1));
  Paint([&](CDC* dc) { m_grid.OnDrawSelectAllArea(dc); });
  // The earlier drawing's call is still in the list, so the last entry is the one to read.
  EXPECT_EQ(m_look.CallsOf("SelectAllMarker").back(), "20,20,35,35 on");
}

TEST_F(GridHeaderStripsPaintTest, GroupByItemsFormAStaircaseInTheLooksTextColour) {
  m_grid.ShowGroupByBox();
  // The items follow the order of grouping, not of the columns: Date, From, Subject.
  m_grid.GroupBy(2);
  m_grid.GroupBy(0);
  m_grid.GroupBy(1);
  const wintest::MemoryCanvas canvas = Paint([&](CDC* dc) {
    // An arbitrary colour that the drawing must put back, although it writes the names in the
    // look's colour.
    dc->SetTextColor(RGB(9, 9, 9));
    m_grid.OnDrawGroupByBox(dc, CRect(0, 0, 400, 80));
    EXPECT_EQ(dc->GetTextColor(), RGB(9, 9, 9));
  });
  // An item is 52 pixels wider than its text. Items are 19 high, follow one another 4 pixels apart
  // and step down by 10, so their tops are 7, 17 and 27.
  const int w1 = TextWidth(L"Date") + 52;
  const int w2 = TextWidth(L"From") + 52;
  const int w3 = TextWidth(L"Subject") + 52;
  const int bottom = 16 + 3;
  const std::vector<std::string> expected = {
      "GroupByBox 0,0,400,80 off",
      "GroupByItem " + Describe(CRect(9, 7, 9 + w1, 7 + bottom)) + " off",
      "GroupByItem " + Describe(CRect(9 + w1 + 4, 17, 9 + w1 + 4 + w2, 17 + bottom)) + " off",
      "GroupByItem " + Describe(CRect(9 + w1 + w2 + 8, 27, 9 + w1 + w2 + 8 + w3, 27 + bottom)) + " off",
  };
  EXPECT_EQ(m_look.m_calls, expected);
  // The names are written in the colour the look gave for the box.
  EXPECT_GT(canvas.countPixels(RGB(1, 2, 3), {9, 7, 9 + w1, 7 + bottom}), 0);
  // A connector leaves each item but the last.
  EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorBarText, {9 + w1 - 10, 7 + bottom, 9 + w1 + 10, 7 + bottom + 5}),
            0);
  EXPECT_EQ(canvas.countPixels(dovoGlobalData.m_colorBarText,
                               {9 + w1 + w2 + w3, 27 + bottom, 9 + w1 + w2 + w3 + 20, 27 + bottom + 5}),
            0);
}

TEST_F(GridHeaderStripsPaintTest, GroupByItemsAreCutAtTheBoxEdges) {
  m_grid.ShowGroupByBox();
  m_grid.GroupBy(2);
  m_grid.GroupBy(0);
  // Uncut, the first item would reach down to 7 + 19 = 26 and right beyond 9 + 52 = 61. In a 40 by
  // 20 box it is reported as ending at 40 and 20.
  Paint([&](CDC* dc) { m_grid.OnDrawGroupByBox(dc, CRect(0, 0, 40, 20)); });
  // The second item starts past the right edge: nothing of it is drawn.
  const std::vector<std::string> expected = {"9,7,40,20 off"};
  EXPECT_EQ(m_look.CallsOf("GroupByItem"), expected);
}

TEST_F(GridHeaderStripsPaintTest, AnEmptyGroupByBoxPromptsForAColumn) {
  Paint([&](CDC* dc) { m_grid.OnDrawGroupByBox(dc, CRect(0, 0, 400, 40)); });
  EXPECT_TRUE(m_look.m_calls.empty()) << "the box is off";

  m_grid.ShowGroupByBox();
  const CString prompt = L"Drag a column header here to group by that column.";
  const int width = TextWidth(prompt);
  const wintest::MemoryCanvas canvas =
      Paint([&](CDC* dc) { m_grid.OnDrawGroupByBox(dc, CRect(0, 0, 400, 40)); }, {420, 60});
  // The prompt's rectangle keeps 5 pixels from the box's left, top and bottom edges and is 6 wider
  // than the text.
  const CRect title(5, 5, 5 + width + 6, 35);
  const std::vector<std::string> expected = {"GroupByBox 0,0,400,40 off", "GroupByTitle " + Describe(title) + " off"};
  EXPECT_EQ(m_look.m_calls, expected);
  // The number of coloured pixels depends on the font, so the bound scales with the text width
  // instead of being exact.
  EXPECT_GT(canvas.countPixels(RGB(4, 5, 6), title), width / 2);
  EXPECT_EQ(canvas.countPixels(RGB(4, 5, 6), {title.right, 0, 420, 60}), 0);
}

TEST_F(GridHeaderStripsPaintTest, TheHeaderDrawsEveryShownColumnAndTheAreaAfterThem) {
  m_grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
  Paint([&](CDC* dc) { m_grid.OnDrawHeader(dc); });
  // The hidden column takes no room: column 0 ends at 76 and column 2 follows directly, up to 136.
  // The last item is the area after the columns, which runs to 402, 2 pixels past the strip's
  // right edge.
  const std::vector<std::string> expected = {
      "HeaderBackground 0,0,400,24 off",
      "HeaderItem 0,0,76,24 off",
      "HeaderItem 76,0,136,24 off",
      "HeaderItem 136,0,402,24 off",
  };
  EXPECT_EQ(m_look.m_calls, expected);

  m_look.m_calls.clear();
  // An empty rectangle stands for a header that is not there, so even the background call must be
  // missing.
  m_grid.SetHeader(CRect());
  Paint([&](CDC* dc) { m_grid.OnDrawHeader(dc); });
  EXPECT_TRUE(m_look.m_calls.empty());
}

TEST_F(GridHeaderStripsPaintTest, AScrolledColumnNeverPaintsOverTheFrozenOne) {
  const COLORREF selected = RGB(0, 0, 250);
  // The selected column gets a colour of its own, so its left edge can be found in the pixels.
  m_grid.Colours().m_HeaderSelColors.m_clrBackground = selected;
  AddRows(1);
  // The grid has a single row, so selecting one cell of column 1 selects the whole column.
  m_grid.AddRange(CDovoGridRange(1, 0, 1, 0));
  // Column 1 starts at 76. Scrolled by 30 it would start at 76 - 30 = 46, which is what shows
  // without frozen columns; with column 0 frozen its face is cut at 76.
  const struct {
    int frozen;
    int scroll;
    int firstSelected;  // the first x of the selected column's face
  } cases[] = {
      {1, 30, 76},
      {0, 30, 46},
      {1, 0, 76},
  };
  for (const auto& c : cases) {
    m_grid.GetColumnsInfo().SetFrozenColumnCount(c.frozen);
    m_grid.SetHorzScroll(c.scroll);
    const wintest::MemoryCanvas canvas = Paint([&](CDC* dc) { m_grid.OnDrawHeader(dc); });
    EXPECT_TRUE(wintest::pixelIs(canvas, c.firstSelected, 1, selected)) << c.frozen << " " << c.scroll;
    // Together with the check above this pins the edge: the pixel at firstSelected has the colour
    // and its left neighbour does not.
    EXPECT_FALSE(canvas.pixel(c.firstSelected - 1, 1) == selected) << c.frozen << " " << c.scroll;
  }
}

TEST_F(GridHeaderStripsPaintTest, ASelectedColumnTakesTheSelectedHeaderColoursOnlyWhenTheyAreSet) {
  AddRows(1);
  m_grid.AddRange(CDovoGridRange(1, 0, 1, 0));
  Paint([&](CDC* dc) { m_grid.OnDrawHeader(dc); });
  // Three columns and the area after them.
  EXPECT_EQ(m_look.CallsOf("HeaderItem").size(), 4u) << "without colours the look draws the selected face";

  m_look.m_calls.clear();
  m_grid.Colours().m_HeaderSelColors.m_clrBackground = RGB(0, 0, 250);
  m_grid.Colours().m_HeaderSelColors.m_clrBorder = RGB(250, 0, 0);
  const wintest::MemoryCanvas canvas = Paint([&](CDC* dc) { m_grid.OnDrawHeader(dc); });
  // The selected column is now drawn by the grid with the set colours, so the look gets one item
  // fewer.
  EXPECT_EQ(m_look.CallsOf("HeaderItem").size(), 3u);
  EXPECT_TRUE(wintest::pixelIs(canvas, 76, 0, RGB(250, 0, 0)));
  EXPECT_TRUE(wintest::pixelIs(canvas, 130, 2, RGB(0, 0, 250)));

  // The strip's own colours replace the look's background.
  m_look.m_calls.clear();
  m_grid.Colours().m_HeaderColors.m_clrBackground = RGB(0, 250, 0);
  Paint([&](CDC* dc) { m_grid.OnDrawHeader(dc); });
  EXPECT_TRUE(m_look.CallsOf("HeaderBackground").empty());
  // A header background of its own also takes the unselected items and the area after the columns
  // away from the look.
  EXPECT_TRUE(m_look.CallsOf("HeaderItem").empty());
}

TEST_F(GridHeaderStripsPaintTest, ARowHeaderCellIsDrawnInsideItsRowAndTheLineBelow) {
  AddRows(3);
  m_grid.SetRowHeader(CRect(0, 24, 30, 200));
  CDovoGridRow* row = m_grid.GetRow(1);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->GetRect().top, 48);
  const wintest::MemoryCanvas canvas = Paint([&](CDC* dc) { m_grid.OnDrawRowHeaderItem(dc, row); });
  const std::vector<std::string> expected = {"RowHeaderBackground 0,48,30,66 off", "RowHeaderItem 0,48,30,66 off"};
  EXPECT_EQ(m_look.m_calls, expected);
  EXPECT_TRUE(wintest::pixelIs(canvas, 0, 48, HeaderLook::kFace));
  EXPECT_TRUE(wintest::pixelIs(canvas, 29, 66, HeaderLook::kFace));
  EXPECT_TRUE(wintest::pixelIs(canvas, 10, 67, RGB(0, 0, 0)));
  EXPECT_TRUE(wintest::pixelIs(canvas, 10, 47, RGB(0, 0, 0)));
  EXPECT_TRUE(wintest::pixelIs(canvas, 30, 50, RGB(0, 0, 0)));

  m_look.m_calls.clear();
  m_grid.SetRowHeader(CRect());
  Paint([&](CDC* dc) { m_grid.OnDrawRowHeaderItem(dc, row); });
  EXPECT_TRUE(m_look.m_calls.empty());
}

TEST_F(GridHeaderStripsPaintTest, TheCurrentRowShowsItsMarkerInTheRowHeaderUnlessRowNumbersShow) {
  AddRows(3);
  m_grid.SetRowHeader(CRect(0, 24, 30, 200));
  m_grid.ShowRowHeader();
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem, FALSE));
  // Anything but the face inside a row's header cell is the marker.
  auto marked = [&](int index, BOOL numbers) {
    m_grid.ShowRowNumbers(numbers);
    // Text in the colour of the face is invisible, so a row number cannot be mistaken for the
    // marker.
    m_grid.Colours().m_HeaderColors.m_clrText = HeaderLook::kFace;
    CDovoGridRow* row = m_grid.GetRow(index);
    const wintest::MemoryCanvas canvas = Paint([&](CDC* dc) { m_grid.OnDrawRowHeaderItem(dc, row); });
    CRect cell(0, row->GetRect().top, 30, row->GetRect().bottom);
    // The cell's edges are left out of the count; of a 30 by 18 cell, 26 by 14 pixels remain.
    cell.DeflateRect(2, 2);
    const int all = cell.Width() * cell.Height();
    return canvas.countPixels(HeaderLook::kFace, cell) < all;
  };
  EXPECT_TRUE(marked(1, FALSE));
  EXPECT_FALSE(marked(0, FALSE)) << "only the current row";
  EXPECT_FALSE(marked(1, TRUE)) << "the number takes its place";
}

TEST_F(GridHeaderStripsPaintTest, RowNumbersTakeTheHeaderTextColourOfTheirSelection) {
  AddRows(3);
  m_grid.SetRowHeader(CRect(0, 24, 30, 200));
  m_grid.Colours().m_HeaderColors.m_clrText = RGB(0, 250, 0);
  m_grid.Colours().m_HeaderSelColors.m_clrText = RGB(250, 0, 250);
  // Selects row 2 over its three columns and leaves row 1 unselected.
  m_grid.AddRange(CDovoGridRange(0, 2, 2, 2));
  // The absent colour is the one that must not show up in the cell. In the last case no number is
  // drawn, so its text colour is not looked at.
  const struct {
    BOOL numbers;
    int row;
    COLORREF text;
    COLORREF absent;
  } cases[] = {
      {TRUE, 1, RGB(0, 250, 0), RGB(250, 0, 250)},
      {TRUE, 2, RGB(250, 0, 250), RGB(0, 250, 0)},
      {FALSE, 1, RGB(1, 1, 1), RGB(0, 250, 0)},
  };
  for (const auto& c : cases) {
    m_grid.ShowRowNumbers(c.numbers);
    CDovoGridRow* row = m_grid.GetRow(c.row);
    const wintest::MemoryCanvas canvas = Paint([&](CDC* dc) { m_grid.OnDrawRowHeaderItem(dc, row); });
    const CRect cell(0, row->GetRect().top, 30, row->GetRect().bottom);
    if (c.numbers) {
      EXPECT_GT(canvas.countPixels(c.text, cell), 0) << c.row;
    }
    EXPECT_EQ(canvas.countPixels(c.absent, cell), 0) << c.row;
  }
}

}  // namespace
