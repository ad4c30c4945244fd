/*
 * Draws one header item at a time through DrawColumn onto a memory canvas, then checks the calls
 * noted by the fixture's look and the pixels left behind. The look gives a call as text, the
 * rectangle followed by on or off, so a table of cases can hold it as a string. Sort order,
 * dragged column and button width stay on the grid between cases, so the loops set again what they
 * depend on. The last test draws nothing and checks the rectangles given to the columns.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/grid/tests/HeaderPaintSupport.h"

namespace {

using headertest::Describe;
using headertest::GreenImages;
using headertest::HeaderLook;

class GridHeaderItemDrawTest : public headertest::HeaderPaintTest {
 protected:
  // Text comes out in whatever font the DC holds, so the grid's own is selected for the call and
  // the old one put back after it.
  void Draw(wintest::MemoryCanvas& canvas, int column, const CRect& rect, int textMargin = 5, int arrowMargin = 5,
            BOOL groupByStyle = FALSE) {
    CDC* dc = CDC::FromHandle(canvas.dc());
    const HGDIOBJ oldFont = ::SelectObject(canvas.dc(), m_grid.Font());
    m_grid.GetColumnsInfo().DrawColumn(dc, column, rect, textMargin, arrowMargin, FALSE, FALSE, groupByStyle);
    ::SelectObject(canvas.dc(), oldFont);
  }
};

TEST_F(GridHeaderItemDrawTest, TheSortArrowSitsAtTheRightInsideTheArrowMargin) {
  // The arrow's width is the button width less two margins, and it ends one margin before the
  // item's right edge. Button 20 with margin 5 gives 10, so 125..135; button 30 with margin 4
  // gives 22, so 134..156. In an item 19 wide it would start at 104, inside the left margin that
  // ends at 105, and is dropped.
  const struct {
    int width;
    int buttonWidth;
    int arrowMargin;
    int sort;
    const char* arrow;  // empty: none drawn
  } cases[] = {
      {40, 20, 5, 1, "125,6,135,18 on"},
      {40, 20, 5, -1, "125,6,135,18 off"},
      // Just room for the arrow inside the margins.
      {20, 20, 5, 1, "105,6,115,18 on"},
      {19, 20, 5, 1, ""},
      {60, 30, 4, 1, "134,6,156,18 on"},
      {40, 20, 5, 0, ""},
      // Margins that eat the whole button leave no arrow.
      {40, 10, 5, 1, ""},
  };
  for (const auto& c : cases) {
    m_look.m_calls.clear();
    m_grid.SetButtonWidth(c.buttonWidth);
    // The sort order outlasts a case, so it is removed before the next one sets its own or none.
    m_grid.GetColumnsInfo().RemoveSortColumn(1);
    if (c.sort != 0) m_grid.GetColumnsInfo().SetSortColumn(1, c.sort > 0);
    wintest::MemoryCanvas canvas({200, 30});
    Draw(canvas, 1, CRect(100, 0, 100 + c.width, 24), 5, c.arrowMargin);
    const std::vector<std::string> arrows = m_look.CallsOf("SortArrow");
    if (*c.arrow == '\0') {
      EXPECT_TRUE(arrows.empty()) << c.width << " " << c.buttonWidth;
    } else {
      ASSERT_EQ(arrows.size(), 1u) << c.width;
      EXPECT_EQ(arrows[0], c.arrow) << c.width << " " << c.buttonWidth;
    }
  }
}

TEST_F(GridHeaderItemDrawTest, TheTextStopsOnePixelLeftOfTheArrowLessItsMargin) {
  // Item 100..160: arrow 145..155, so the text may not pass 144 - 5.
  const struct {
    BOOL sorted;
    int firstPastText;
  } cases[] = {{TRUE, 139}, {FALSE, 155}};
  // The name is far too long for 60 pixels, so its last pixel shows where the space for text ends:
  // 160 - 5 = 155 when unsorted.
  const int column = m_grid.InsertColumn(3, L"Subject of the message", 60);
  for (const auto& c : cases) {
    m_grid.GetColumnsInfo().RemoveSortColumn(column);
    if (c.sorted) m_grid.GetColumnsInfo().SetSortColumn(column, TRUE);
    wintest::MemoryCanvas canvas({200, 30});
    ::SetTextColor(canvas.dc(), RGB(255, 255, 255));
    ::SetBkMode(canvas.dc(), TRANSPARENT);
    Draw(canvas, column, CRect(100, 0, 160, 24));
    // Stays -1 if no text is drawn at all, which fails the lower bound below.
    int lastText = -1;
    for (int x = 100; x < 160; ++x) {
      if (canvas.countPixels(RGB(255, 255, 255), {x, 0, x + 1, 24}) > 0) lastText = x;
    }
    EXPECT_LT(lastText, c.firstPastText) << c.sorted;
    // The name is cut with an ellipsis that runs up to the end of the area.
    EXPECT_GE(lastText, c.firstPastText - 10) << c.sorted;
    EXPECT_TRUE(m_grid.GetColumnsInfo().IsHeaderTextTruncated(column)) << c.sorted;
  }
}

TEST_F(GridHeaderItemDrawTest, ADraggedHeaderIsInvertedWhenTheLookAgrees) {
  // Inversion needs all of these: the drawn column is the dragged one and a real column, the drag
  // began in the header, the look agrees, and the item is not in group-by style. Each false case
  // breaks just one.
  const struct {
    int drawn;
    int dragged;
    BOOL fromGroupBox;
    BOOL lookInverts;
    BOOL groupByStyle;
    bool inverted;
  } cases[] = {
      {1, 1, FALSE, TRUE, FALSE, true},
      {1, -1, FALSE, TRUE, FALSE, false},
      {2, 1, FALSE, TRUE, FALSE, false},
      {1, 1, FALSE, FALSE, FALSE, false},
      // Dragged out of the group-by box: the header stays as it is.
      {1, 1, TRUE, TRUE, FALSE, false},
      {1, 1, FALSE, TRUE, TRUE, false},
      // The area after the last column, whatever is dragged.
      {3, 3, FALSE, TRUE, FALSE, false},
  };
  for (const auto& c : cases) {
    m_look.m_invertDragged = c.lookInverts;
    m_grid.SetDragColumn(c.dragged, c.fromGroupBox);
    wintest::MemoryCanvas canvas({200, 30});
    Draw(canvas, c.drawn, CRect(100, 0, 160, 24), 5, 5, c.groupByStyle);
    const COLORREF expected = c.inverted ? RGB(245, 235, 225) : HeaderLook::kFace;
    // (101, 1) is inside the item but left of its text, which starts 5 pixels in; (99, 1) must
    // keep the canvas's black.
    EXPECT_TRUE(wintest::pixelIs(canvas, 101, 1, expected)) << c.drawn << " dragging " << c.dragged;
    EXPECT_TRUE(wintest::pixelIs(canvas, 99, 1, RGB(0, 0, 0))) << "outside the item";
  }
}

TEST_F(GridHeaderItemDrawTest, TheFaceShowsWhetherTheHeaderIsPressedOrHot) {
  // A drag that began in the header shows the item pressed; one from the group-by box does not. An
  // item is hot when the highlighted column is the drawn one.
  const struct {
    int dragged;
    BOOL fromGroupBox;
    int highlighted;
    const char* face;
    BOOL hot;
  } cases[] = {
      {1, FALSE, -1, "100,0,160,24 on", FALSE},
      {1, TRUE, -1, "100,0,160,24 off", FALSE},
      {-1, FALSE, 1, "100,0,160,24 off", TRUE},
      {-1, FALSE, 2, "100,0,160,24 off", FALSE},
  };
  for (const auto& c : cases) {
    m_look.m_calls.clear();
    m_look.m_hot.clear();
    m_grid.SetDragColumn(c.dragged, c.fromGroupBox);
    m_grid.GetColumnsInfo().SetHighlightedColumn(c.highlighted);
    wintest::MemoryCanvas canvas({200, 30});
    Draw(canvas, 1, CRect(100, 0, 160, 24));
    ASSERT_EQ(m_look.CallsOf("HeaderItem").size(), 1u);
    EXPECT_EQ(m_look.CallsOf("HeaderItem")[0], c.face) << c.dragged << " " << c.highlighted;
    EXPECT_EQ(m_look.m_hot[0], c.hot) << c.highlighted;
  }
}

TEST_F(GridHeaderItemDrawTest, ACutHeaderNameBecomesItsTooltipUntilItFitsAgain) {
  CString tip;
  m_grid.GetColumnsInfo().GetColumnTooltip(1, tip);
  EXPECT_TRUE(tip.IsEmpty());

  wintest::MemoryCanvas canvas({200, 30});
  // An item 20 wide leaves 20 - 2 * 5 = 10 pixels for the name, too few for Subject.
  Draw(canvas, 1, CRect(100, 0, 120, 24));
  EXPECT_TRUE(m_grid.GetColumnsInfo().IsHeaderTextTruncated(1));
  m_grid.GetColumnsInfo().GetColumnTooltip(1, tip);
  EXPECT_EQ(tip, L"Subject");

  Draw(canvas, 1, CRect(0, 0, 200, 24));
  m_grid.GetColumnsInfo().GetColumnTooltip(1, tip);
  // The string held the name before the call, so it must have been cleared.
  EXPECT_TRUE(tip.IsEmpty());
  m_grid.GetColumnsInfo().GetColumnTooltip(7, tip);
  EXPECT_TRUE(tip.IsEmpty());
}

TEST_F(GridHeaderItemDrawTest, AGroupByItemShowsTheArrowButNeverTheHeaderTextColours) {
  m_grid.GetColumnsInfo().SetSortColumn(1, FALSE);
  m_grid.Colours().m_HeaderColors.m_clrText = RGB(0, 255, 0);
  wintest::MemoryCanvas canvas({200, 30});
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->SetTextColor(RGB(255, 255, 255));
  dc->SetBkMode(TRANSPARENT);
  // The arrow keeps its margin of 5: it ends at 200 - 5 = 195 and starts 10 earlier, at 185. Green
  // is the header's text colour and white the DC's own, so the pixel counts tell which was used.
  Draw(canvas, 1, CRect(100, 0, 200, 24), 3, 5, TRUE);
  EXPECT_EQ(m_look.CallsOf("GroupByItem").size(), 1u);
  EXPECT_TRUE(m_look.CallsOf("HeaderItem").empty());
  ASSERT_EQ(m_look.CallsOf("SortArrow").size(), 1u);
  EXPECT_EQ(m_look.CallsOf("SortArrow")[0], "185,6,195,18 off");
  EXPECT_EQ(canvas.countPixels(RGB(0, 255, 0), {100, 0, 200, 24}), 0);
  EXPECT_GT(canvas.countPixels(RGB(255, 255, 255), {100, 0, 200, 24}), 0);

  // Outside the box the header text colour counts.
  Draw(canvas, 1, CRect(0, 0, 100, 24));
  EXPECT_GT(canvas.countPixels(RGB(0, 255, 0), {0, 0, 100, 24}), 0);
}

TEST_F(GridHeaderItemDrawTest, AnImageNeedsRoomBesideTheSortArrow) {
  GreenImages images;
  m_grid.SetHeaderImages(images.get());
  const int column = m_grid.InsertColumn(3, L"", 60, 0);
  // The 16-pixel image starts one pixel in, so it needs 17. A sorted item of 36 or more first
  // gives 20 to the arrow's button: 37 leaves 17 and the image fits, 36 leaves 16 and it does not.
  // At 30 nothing is set aside, and 30 is enough.
  const struct {
    int width;
    BOOL sorted;
    BOOL groupByStyle;
    bool image;
  } cases[] = {
      {60, FALSE, FALSE, true},
      {17, FALSE, FALSE, true},
      {16, FALSE, FALSE, false},
      // Narrower than button and image: no room is kept for the arrow.
      {30, TRUE, FALSE, true},
      {36, TRUE, FALSE, false},
      {37, TRUE, FALSE, true},
      // The group-by box shows no header images.
      {60, FALSE, TRUE, false},
  };
  for (const auto& c : cases) {
    m_grid.GetColumnsInfo().RemoveSortColumn(column);
    if (c.sorted) m_grid.GetColumnsInfo().SetSortColumn(column, TRUE);
    wintest::MemoryCanvas canvas({200, 30});
    Draw(canvas, column, CRect(100, 0, 100 + c.width, 24), 5, 5, c.groupByStyle);
    EXPECT_EQ(canvas.pixel(101, 4) == GreenImages::kGreen, c.image) << c.width << " " << c.sorted;
    // Looks at the whole canvas, so an image drawn in part or in another place is noticed too.
    EXPECT_EQ(canvas.countPixels(GreenImages::kGreen, {0, 0, 200, 30}) > 0, c.image) << c.width;
  }
}

TEST_F(GridHeaderItemDrawTest, TheFirstColumnSpansTheIndentInFrontOfTheCells) {
  const int extra = m_grid.GetGroupIndent() + m_grid.GetRowExtraOffset();
  ASSERT_GT(extra, 0);
  // Columns 1 and 2 are 60 wide; column 0 has 76 because its item also covers the indent. Index 3
  // is the area after the last column, which ends at 402.
  const struct {
    int column;
    const char* rect;
  } cases[] = {
      {0, "0,0,76,24"},
      {1, "76,0,136,24"},
      {2, "136,0,196,24"},
      {3, "196,0,402,24"},
  };
  for (const auto& c : cases) {
    CRect rect;
    m_grid.GetColumnsInfo().GetColumnRect(c.column, rect);
    EXPECT_EQ(Describe(rect), c.rect) << c.column;
  }
  // A hidden column has no header item, and the ones after it close up.
  m_grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
  CRect rect;
  m_grid.GetColumnsInfo().GetColumnRect(1, rect);
  EXPECT_TRUE(rect.IsRectEmpty());
  m_grid.GetColumnsInfo().GetColumnRect(2, rect);
  EXPECT_EQ(Describe(rect), "76,0,136,24");
  // Scrolled, every item moves but the frozen one.
  m_grid.GetColumnsInfo().SetColumnVisible(1, TRUE);
  m_grid.GetColumnsInfo().SetFrozenColumnCount(1);
  // Scrolling by 30 moves column 1 from 76..136 to 46..106. The area after the last column moves
  // only its left edge, from 196 to 166, and still ends at 402.
  m_grid.SetHorzScroll(30);
  m_grid.GetColumnsInfo().GetColumnRect(0, rect);
  EXPECT_EQ(Describe(rect), "0,0,76,24");
  m_grid.GetColumnsInfo().GetColumnRect(1, rect);
  EXPECT_EQ(Describe(rect), "46,0,106,24");
  m_grid.GetColumnsInfo().GetColumnRect(3, rect);
  EXPECT_EQ(Describe(rect), "166,0,402,24");
}

}  // namespace
