/*
 * Checks what the drawing methods of a cell leave on a bitmap: data bars, colour scales, icons,
 * images, text and backgrounds. The tests call these methods directly on a canvas filled with one
 * known colour, so any other colour counts as drawn. Drawn prepares the white canvas and the font,
 * FirstInk and LastInk measure how far a drawing reaches, and SameDrawing compares two of them.
 * The grid's window serves as the source of colours, image lists, selection and column settings,
 * which is why tests change the grid before they draw.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridDataStateIconSet.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridWindowFixture.h"
#include "ui/grid/tests/IconSetSupport.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
// Stands for "no colour set" and makes the next source in the order of precedence apply. RGB never
// yields it, as its top byte is not zero.
const COLORREF kNoColour = static_cast<COLORREF>(-1);
const SIZE kCanvas = {120, 40};
// Smaller than the canvas by 20 pixels in width and 10 in height, so drawing that runs past the
// cell's right edge still shows up in LastInk.
const CRect kCell(0, 0, 100, 30);

// Opens the built-in icon strip to the test.
class DrawGrid : public CDovoGridCtrl {
 public:
  CDovoToolBarImages& IconStrip() { return m_IconSetImages; }
  void EnableSelectionBorder(BOOL enable) { m_bSelectionBorder = enable; }
};

// A cell of a right-aligned column.
class RightAlignedItem : public CDovoGridItem {
 public:
  explicit RightAlignedItem(LPCTSTR text) : CDovoGridItem(COleVariant(text)) {}
  int GetAlign() const override { return 1; }
};

wintest::MemoryCanvas WhiteCanvas() {
  wintest::MemoryCanvas canvas(kCanvas);
  CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kWhite);
  return canvas;
}

// The first column, from the left, where anything but white was drawn; -1
// for none.
int FirstInk(const wintest::MemoryCanvas& canvas, int top = 0, int bottom = kCanvas.cy) {
  // Goes column by column, so the first hit has the smallest x whatever its height. The row at
  // bottom is left out, which lets two bands such as 0 to 13 and 13 to 26 meet without sharing a
  // row.
  for (int x = 0; x < kCanvas.cx; ++x) {
    for (int y = top; y < bottom; ++y) {
      if (canvas.pixel(x, y) != kWhite) return x;
    }
  }
  return -1;
}

int LastInk(const wintest::MemoryCanvas& canvas) {
  for (int x = kCanvas.cx - 1; x >= 0; --x) {
    for (int y = 0; y < kCanvas.cy; ++y) {
      if (canvas.pixel(x, y) != kWhite) return x;
    }
  }
  return -1;
}

bool SameDrawing(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  // Compares 120 * 40 pixels of four bytes each, so both canvases must have the size of kCanvas.
  return std::memcmp(a.bits(), b.bits(), sizeof(std::uint32_t) * kCanvas.cx * kCanvas.cy) == 0;
}

class GridItemDrawTest : public gridtest::GridWindowFixture<DrawGrid> {
 protected:
  void SetUp() override {
    CreateGrid({100, 100});
    // The cell in the second column, so its column index is 1 wherever a test sets up a column.
    m_item = m_row->GetItem(1);
  }

  // The item's drawing by `draw` on a white canvas, in the grid's font.
  template <typename Draw>
  wintest::MemoryCanvas Drawn(Draw draw) {
    wintest::MemoryCanvas canvas = WhiteCanvas();
    CDC* dc = CDC::FromHandle(canvas.dc());
    // Text height and width depend on the font, so it is fixed here. The old one is selected again
    // before the canvas is handed on.
    HGDIOBJ oldFont = dc->SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
    draw(dc);
    ::SelectObject(dc->GetSafeHdc(), oldFont);
    return canvas;
  }

  CDovoGridItem* m_item = nullptr;
};

TEST_F(GridItemDrawTest, ADataBarIsAsWideAsItsLevelAndAtLeastOnePixel) {
  // The bar leaves a pixel on each side, and one more at the top.
  const struct {
    int level;
    // The bar has x = 1 to 98 to fill. Level 50 takes 98 * 50 / 100 = 49 pixels and ends at 1 + 49
    // - 1 = 49. Level 0 still draws the one pixel at x = 1, while 101 and -1 are outside the range
    // and draw nothing.
    int lastInk;
  } cases[] = {{0, 1}, {50, 1 + 98 * 50 / 100 - 1}, {100, 98}, {101, -1}, {-1, -1}};
  for (const auto& c : cases) {
    m_item->SetDataBarPercent(c.level);
    const wintest::MemoryCanvas canvas = Drawn([&](CDC* dc) { m_item->OnDrawDataBar(dc, kCell); });
    EXPECT_EQ(LastInk(canvas), c.lastInk) << c.level;
    if (c.lastInk < 0) continue;
    EXPECT_EQ(FirstInk(canvas), 1) << c.level;
    EXPECT_TRUE(wintest::pixelIs(canvas, 1, 15, RGB(156, 187, 243))) << c.level;
    EXPECT_TRUE(wintest::pixelIs(canvas, 1, 1, kWhite)) << c.level;
  }
}

TEST_F(GridItemDrawTest, AColourScaleCountsLevelsAbove100As100AndNegativeOnesAsNone) {
  const auto drawnAt = [&](int level) {
    m_item->SetColorScalePercent(level);
    return Drawn([&](CDC* dc) { m_item->OnDrawColorScale(dc, kCell); });
  };
  const wintest::MemoryCanvas full = drawnAt(100);
  EXPECT_NE(full.pixel(50, 15), kWhite);
  EXPECT_TRUE(SameDrawing(drawnAt(150), full));
  EXPECT_EQ(FirstInk(drawnAt(-1)), -1);
  // Without colours of its own or of the look the grid mixes from its own
  // low colour, which is not quite the base look's.
  ASSERT_FALSE(m_grid.IsVisualManagerStyle());
  const COLORREF middle = RGB(255, 235, 132);
  const COLORREF fromOwnLow = CDovoDrawManager::SmartMixColors(RGB(250, 149, 150), middle, 1.0, 50, 0);
  // The two low colours differ by one step of green. If both mixes came out the same, the pixel
  // check below could not tell which one was used.
  ASSERT_NE(fromOwnLow, CDovoDrawManager::SmartMixColors(RGB(250, 150, 150), middle, 1.0, 50, 0));
  EXPECT_TRUE(wintest::pixelIs(drawnAt(0), 50, 15, fromOwnLow));
  // A selected cell darkens the colour a little.
  m_item->Select(TRUE);
  EXPECT_TRUE(wintest::pixelIs(drawnAt(0), 50, 15, CDovoDrawManager::ColorMakeDarker(fromOwnLow, 0.1)));
  m_item->Select(FALSE);
}

TEST_F(GridItemDrawTest, AnIconSetLevelAbove99OfFiveImagesTakesTheLastImage) {
  ASSERT_EQ(m_grid.IconStrip().GetCount(), 5);
  const auto drawnAt = [&](int level) {
    m_item->SetIconSetPercent(level);
    return Drawn([&](CDC* dc) {
      CRect rect = kCell;
      m_item->OnDrawImage(dc, rect);
      // The text starts after the icon and its margin.
      EXPECT_EQ(rect.left, kCell.left + 14 + 3);
    });
  };
  const wintest::MemoryCanvas last = drawnAt(100);
  EXPECT_NE(FirstInk(last), -1);
  // In an even split each of five images covers 20 levels: 60 * 5 / 100 = 3 is the fourth image
  // and 80 gives 4, the last. Level 100 would give 5, one past the end, so it has to be held at 4.
  EXPECT_TRUE(SameDrawing(last, drawnAt(80)));
  EXPECT_FALSE(SameDrawing(last, drawnAt(60)));
}

TEST_F(GridItemDrawTest, AnImageWiderThanTheSpaceLeftIsNotDrawnAndLeavesTheWidthToTheText) {
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
  {
    wintest::MemoryCanvas red(SIZE{16, 16});
    CDC::FromHandle(red.dc())->FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
    CBitmap bitmap;
    // Made compatible with the canvas's DC to get its colour format. A bitmap made for the new
    // memory DC would be monochrome.
    bitmap.Attach(::CreateCompatibleBitmap(red.dc(), 16, 16));
    CDC copy;
    copy.CreateCompatibleDC(nullptr);
    CBitmap* old = copy.SelectObject(&bitmap);
    copy.BitBlt(0, 0, 16, 16, CDC::FromHandle(red.dc()), 0, 0, SRCCOPY);
    // A bitmap can be selected into just one DC at a time, so it is taken out before the image
    // list has to read it.
    copy.SelectObject(old);
    // The index 0 returned here is the image that SetImage picks below.
    ASSERT_EQ(images.Add(&bitmap, static_cast<CBitmap*>(nullptr)), 0);
  }
  m_grid.SetImageList(&images);
  m_item->SetImage(0, FALSE);

  const struct {
    int width;
    // An image of 16 pixels does not fit into 10, so the left edge stays at 0 for the text. A
    // width of 16 is just enough, and the left edge moves to 16.
    int leftAfter;
    bool drawn;
  } cases[] = {{10, 0, false}, {16, 16, true}, {40, 16, true}};
  for (const auto& c : cases) {
    // OnDrawImage moves the left edge of this rectangle past the image, so it lives outside the
    // lambda to be read afterwards.
    CRect rect(0, 0, c.width, 30);
    const wintest::MemoryCanvas canvas = Drawn([&](CDC* dc) { m_item->OnDrawImage(dc, rect); });
    EXPECT_EQ(rect.left, c.leftAfter) << c.width;
    EXPECT_EQ(canvas.countPixels(RGB(255, 0, 0), RECT{0, 0, kCanvas.cx, kCanvas.cy}) > 0, c.drawn) << c.width;
  }
  // The image list is a local of this test, so the grid must let go of it before it is destroyed.
  m_grid.SetImageList(nullptr);
}

TEST_F(GridItemDrawTest, ASingleLineTextTooWideForItsCellStartsAtTheLeftAndIsReportedCut) {
  CDovoGridRow* row = m_grid.GetRow(0);
  const struct {
    LPCTSTR text;
    bool cut;
  } cases[] = {{L"ab", false}, {L"a text far too long for a cell of one hundred pixels", true}};
  for (const auto& c : cases) {
    // Right alignment tells the two cases apart: a text that fits starts beyond the middle of the
    // cell, while one that is cut falls back to the left so that its beginning can be read.
    ASSERT_TRUE(row->ReplaceItem(1, new RightAlignedItem(c.text), FALSE, TRUE));
    CDovoGridItem* item = row->GetItem(1);
    const wintest::MemoryCanvas canvas = Drawn([&](CDC* dc) { item->OnDrawValue(dc, kCell); });
    // Drawing the value is what settles this flag, so it is read after OnDrawValue.
    EXPECT_EQ(item->IsValueTruncated() != FALSE, c.cut) << c.text;
    const int first = FirstInk(canvas);
    ASSERT_GE(first, 0) << c.text;
    if (c.cut) {
      EXPECT_LE(first, kCell.left + 3 + 2) << c.text;
    } else {
      EXPECT_GT(first, kCell.CenterPoint().x) << c.text;
    }
  }
}

TEST_F(GridItemDrawTest, AMultiLineTextTooHighForItsCellIsCutToWholeLines) {
  wintest::MemoryCanvas probe = WhiteCanvas();
  CDC* dc = CDC::FromHandle(probe.dc());
  HGDIOBJ oldFont = dc->SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRIC metrics = {};
  dc->GetTextMetrics(&metrics);
  const int line = metrics.tmHeight;
  ::SelectObject(dc->GetSafeHdc(), oldFont);
  // Comes down to two lines being lower than the canvas, so that rows remain below them to search
  // for ink. With a line of 13 pixels they end at 26 of 40.
  ASSERT_LT(line * 3, kCanvas.cy + line);

  const struct {
    LPCTSTR text;
    bool cut;
    int lastLineBottom;
  } cases[] = {{L"W\nW", false, 2 * line}, {L"W\nW\nW\nW", true, 2 * line}};
  for (const auto& c : cases) {
    BOOL cut = FALSE;
    // Two and a half lines of room.
    const CRect rect(0, 0, 100, line * 5 / 2);
    const wintest::MemoryCanvas canvas =
        Drawn([&](CDC* into) { cut = m_grid.DrawItemText(into, c.text, rect, DT_NOPREFIX | DT_END_ELLIPSIS); });
    EXPECT_EQ(cut != FALSE, c.cut) << c.text;
    EXPECT_NE(FirstInk(canvas, 0, line), -1) << c.text;
    EXPECT_NE(FirstInk(canvas, line, 2 * line), -1) << c.text;
    // Below the second line nothing may be drawn, not even the upper part of a third one.
    EXPECT_EQ(FirstInk(canvas, c.lastLineBottom, kCanvas.cy), -1) << c.text;
  }
}

TEST_F(GridItemDrawTest, ASelectedCellWithAColourScaleDrawsLightSelectionTextInTheButtonTextColour) {
  CDovoGridColors colours;
  colours.m_SelColors.m_clrBackground = RGB(0, 0, 128);
  // White on dark blue reads well, but not on the pale colours of a scale. At level -1 there is no
  // scale and the white stays; at level 50 the button text colour takes its place.
  colours.m_SelColors.m_clrText = kWhite;
  m_grid.SetColorTheme(colours);
  m_item->Select(TRUE);

  const struct {
    int level;
    COLORREF text;
  } cases[] = {{-1, kWhite}, {50, dovoGlobalData.m_colorBtnText}};
  for (const auto& c : cases) {
    m_item->SetColorScalePercent(c.level);
    COLORREF text = 0;
    // OnFillBackground returns the colour for the text. It fills with the selection colour in both
    // cases, as the scale itself is drawn by OnDrawColorScale.
    const wintest::MemoryCanvas canvas = Drawn([&](CDC* dc) { text = m_item->OnFillBackground(dc, kCell); });
    EXPECT_EQ(text, c.text) << c.level;
    EXPECT_TRUE(wintest::pixelIs(canvas, 50, 15, RGB(0, 0, 128))) << c.level;
  }
}

// The current cell of an editable grid is framed when the selection border
// is off, or when the border cannot show it (several ranges, or grouping);
// its background stops where its button starts.
TEST_F(GridItemDrawTest, TheCurrentCellIsFramedOnlyWhereTheSelectionBorderDoesNotShowIt) {
  // The canvas is green here because the window colour the cell is filled with may itself be
  // white. Pixels that stay green were not touched.
  const COLORREF green = RGB(0, 255, 0);
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, 1), SelectionClear | SelectionItem, FALSE));
  ASSERT_EQ(m_grid.GetCurSelItem(), m_item);
  // Works out the button's rectangle, which GetButtonRect then returns; the check below makes sure
  // that there is one.
  m_item->AdjustButtonRect();
  const CRect cell = m_item->GetRect();
  const CRect button = m_item->GetButtonRect();
  ASSERT_FALSE(button.IsRectEmpty());
  EXPECT_EQ(button.right, cell.right);
  EXPECT_EQ(button.top, cell.top + 1);

  const struct {
    BOOL border;
    bool grouped;
    bool framed;
  } cases[] = {{TRUE, false, false}, {FALSE, false, true}, {TRUE, true, true}};
  for (const auto& c : cases) {
    m_grid.EnableSelectionBorder(c.border);
    // The grouping is not undone within the loop, so the grouped case has to stay the last in the
    // table.
    if (c.grouped) m_grid.GetColumnsInfo().InsertGroupColumn(0, 0);
    wintest::MemoryCanvas canvas(SIZE{320, 60});
    CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, 320, 60, green);
    m_item->OnFillBackground(CDC::FromHandle(canvas.dc()), cell);
    const int y = cell.CenterPoint().y;
    // The frame is one colour at the cell's left edge. Without it that pixel shows the same fill
    // as the one five pixels further in.
    const COLORREF edge = c.framed ? dovoGlobalData.m_colorDarkShadow : dovoGlobalData.m_colorWindow;
    EXPECT_TRUE(wintest::pixelIs(canvas, cell.left, y, edge)) << c.border << c.grouped;
    EXPECT_TRUE(wintest::pixelIs(canvas, cell.left + 5, y, dovoGlobalData.m_colorWindow)) << c.border << c.grouped;
    // One pixel inside the button the canvas is still green, so the fill stopped at the button.
    EXPECT_TRUE(wintest::pixelIs(canvas, button.left + 1, y, green)) << c.border << c.grouped;
  }
}

// Without selection a cell shows its own colour, else its row's colour
// block (the first, third, ... rows the first block), else the look's.
TEST_F(GridItemDrawTest, AnUnselectedCellTakesItsOwnColourBeforeItsRowsBlock) {
  const COLORREF own = RGB(200, 0, 0);
  const COLORREF even = RGB(0, 200, 0);
  CDovoGridColors colours;
  colours.m_EvenColors.m_clrBackground = even;
  colours.m_EvenColors.m_clrText = RGB(1, 1, 1);
  m_grid.SetColorTheme(colours);
  const struct {
    COLORREF background;
    COLORREF fill;
    // With a background of its own but no text colour, the cell returns -1 and does not borrow the
    // text colour of its row's block. Without a background it takes both from the block.
    COLORREF text;
  } cases[] = {{own, own, static_cast<COLORREF>(-1)}, {static_cast<COLORREF>(-1), even, RGB(1, 1, 1)}};
  for (const auto& c : cases) {
    m_item->SetBackgroundColor(c.background);
    COLORREF text = 0;
    const wintest::MemoryCanvas canvas = Drawn([&](CDC* dc) { text = m_item->OnFillBackground(dc, kCell); });
    EXPECT_TRUE(wintest::pixelIs(canvas, 50, 15, c.fill));
    // The top pixel line is the row's.
    EXPECT_TRUE(wintest::pixelIs(canvas, 50, 0, kWhite));
    EXPECT_EQ(text, c.text);
  }
}

// A set of images each filled with one of the colours, in order.
CDovoGridDataStateIconSet* SolidIconSet(std::vector<COLORREF> colours, BOOL reverse = FALSE,
                                        int side = CDovoGridDataStateIconSet::kLeftSide) {
  // The tests pass the set straight on to SetColumnIconSet and do not delete it themselves.
  CDovoGridDataStateIconSet* set =
      gridtest::MakeIconSet(static_cast<int>(colours.size()),
                            [&](CDC& dc, const CRect& image, int i) { dc.FillSolidRect(image, colours[i]); });
  set->m_bReverseOrder = reverse;
  set->m_nSide = side;
  return set;
}

const COLORREF kRed = RGB(200, 0, 0);
const COLORREF kGreen = RGB(0, 200, 0);
const COLORREF kBlue = RGB(0, 0, 200);

// The icon goes 3 pixels in from the cell's edge, below its top pixel line.
TEST_F(GridItemDrawTest, AColumnsOwnIconSetWinsOverTheSetForAllColumnsWhichWinsOverTheArrows) {
  const struct {
    const char* sets;
    int ownColumn;  // -2: no set of a column
    bool allColumns;
    COLORREF shown;  // white: the built-in arrows
  } cases[] = {
      {"none", -2, false, kWhite},    {"all columns", -2, true, kBlue},
      {"own and all", 1, true, kRed}, {"another column's and all", 0, true, kBlue},
      {"own only", 1, false, kRed},
  };
  m_item->SetIconSetPercent(0);
  for (const auto& c : cases) {
    // Sets stay with the grid from round to round. Without this, the red set of "own and all"
    // would still win in the next case. Index -1 holds the set for all columns.
    m_grid.SetColumnIconSet(0, nullptr);
    m_grid.SetColumnIconSet(1, nullptr);
    m_grid.SetColumnIconSet(-1, c.allColumns ? SolidIconSet({kBlue, kBlue}) : nullptr);
    if (c.ownColumn >= 0) m_grid.SetColumnIconSet(c.ownColumn, SolidIconSet({kRed, kRed}));
    const wintest::MemoryCanvas canvas = Drawn([&](CDC* dc) {
      CRect rect = kCell;
      m_item->OnDrawIconSet(dc, rect);
      EXPECT_EQ(rect.left, kCell.left + 14 + 3) << c.sets;
    });
    // The arrows have no single colour to look for, so their place is checked instead: the first
    // ink lies within the 14 pixels of the icon, at x = 3 to 16, and neither set's colour appears.
    if (c.shown == kWhite) {
      EXPECT_GE(FirstInk(canvas), 3) << c.sets;
      EXPECT_LT(FirstInk(canvas), 3 + 14) << c.sets;
      EXPECT_EQ(canvas.countPixels(kRed, kCell) + canvas.countPixels(kBlue, kCell), 0) << c.sets;
    } else {
      // All 196 pixels of the icon must be there, so it is drawn whole and at its full size.
      EXPECT_EQ(canvas.countPixels(c.shown, kCell), 14 * 14) << c.sets;
      EXPECT_TRUE(wintest::pixelIs(canvas, 3, 9, c.shown)) << c.sets;
    }
  }
  // A set whose strip holds no bitmap leaves the cell to the arrows.
  m_grid.SetColumnIconSet(-1, nullptr);
  // This set is present but empty, which must count the same as no set, or the cell would show no
  // icon at all.
  m_grid.SetColumnIconSet(1, new CDovoGridDataStateIconSet);
  const wintest::MemoryCanvas arrows = Drawn([&](CDC* dc) {
    CRect rect = kCell;
    m_item->OnDrawIconSet(dc, rect);
  });
  EXPECT_GE(FirstInk(arrows), 3);
  EXPECT_EQ(arrows.countPixels(kRed, kCell) + arrows.countPixels(kBlue, kCell), 0);
}

TEST_F(GridItemDrawTest, AnIconSetMayRunInReverseOrderAndSitAtTheRightEdge) {
  const struct {
    int level;
    BOOL reverse;
    int side;
    COLORREF shown;
    int iconLeft;
    // The icon is 14 wide and 3 pixels from its edge. At the left the text starts at 3 + 14 = 17;
    // at the right the icon begins at 100 - 3 - 14 = 83, where the text has to end.
    CRect textArea;
  } cases[] = {
      {0, FALSE, CDovoGridDataStateIconSet::kLeftSide, kRed, 3, CRect(17, 0, 100, 30)},
      {0, TRUE, CDovoGridDataStateIconSet::kLeftSide, kBlue, 3, CRect(17, 0, 100, 30)},
      {50, TRUE, CDovoGridDataStateIconSet::kLeftSide, kGreen, 3, CRect(17, 0, 100, 30)},
      {100, FALSE, CDovoGridDataStateIconSet::kRightSide, kBlue, 100 - 3 - 14, CRect(0, 0, 83, 30)},
      {100, TRUE, CDovoGridDataStateIconSet::kRightSide, kRed, 100 - 3 - 14, CRect(0, 0, 83, 30)},
  };
  for (const auto& c : cases) {
    m_grid.SetColumnIconSet(1, SolidIconSet({kRed, kGreen, kBlue}, c.reverse, c.side));
    // Of three images, level 0 picks the first, 50 the middle and 100 the last. Reversed, index i
    // becomes 2 - i: red turns into blue at level 0, and green keeps its place at level 50.
    m_item->SetIconSetPercent(c.level);
    CRect rect = kCell;
    const wintest::MemoryCanvas canvas = Drawn([&](CDC* dc) { m_item->OnDrawIconSet(dc, rect); });
    EXPECT_EQ(rect, c.textArea) << c.level << c.reverse << c.side;
    EXPECT_EQ(canvas.countPixels(c.shown, kCell), 14 * 14) << c.level << c.reverse << c.side;
    EXPECT_EQ(FirstInk(canvas), c.iconLeft) << c.level << c.reverse << c.side;
  }
}

TEST_F(GridItemDrawTest, AColumnsDataBarColoursWinOverTheColourSetsWhichWinOverTheGridsOwn) {
  // The colour at x = 50, inside the bar. At x = 1 the bar has a different one, as the first test
  // shows.
  const COLORREF ownFill = RGB(205, 221, 249);
  const struct {
    COLORREF column;  // -1: none for the item's column
    COLORREF otherColumn;
    COLORREF colourSet;
    COLORREF shown;
  } cases[] = {
      {kRed, kNoColour, kBlue, kRed},
      {kNoColour, kRed, kBlue, kBlue},
      {kNoColour, kNoColour, kBlue, kBlue},
      {kNoColour, kRed, kNoColour, ownFill},
  };
  // A full bar reaches from x = 1 to 98, so the pixel read at x = 50 lies inside it.
  m_item->SetDataBarPercent(100);
  for (const auto& c : cases) {
    CDovoGridColors::ColorData column;
    column.m_clrBackground = c.column;
    // Written in each round, also with -1, since that takes away the colour an earlier round gave
    // the column.
    m_grid.SetColumnDataBarColors(1, column);
    CDovoGridColors::ColorData other;
    other.m_clrBackground = c.otherColumn;
    // A colour for column 0 must not reach the item in column 1. In the last case it is the one
    // colour set, and the grid's own still shows.
    m_grid.SetColumnDataBarColors(0, other);
    CDovoGridColors colours;
    colours.m_DataBarColors.m_clrBackground = c.colourSet;
    m_grid.SetColorTheme(colours);
    const wintest::MemoryCanvas canvas = Drawn([&](CDC* dc) { m_item->OnDrawDataBar(dc, kCell); });
    EXPECT_TRUE(wintest::pixelIs(canvas, 50, 15, c.shown)) << c.column << " " << c.colourSet;
  }
}

}  // namespace
