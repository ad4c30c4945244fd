/*
 * Checks the drawing of grid rows by painting onto a memory canvas and reading single pixels back.
 * The tests call a row's OnDrawItems or OnDrawName themselves, so no paint message is involved.
 * Cells that belong to a merged block are not painted with their row but queued in the grid, and
 * OnDrawMergedItems paints them afterwards. The last tests cover the fill behind a selected group
 * caption and the choice between caption and preview. Some canvases are also saved as PNG files to
 * look at.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

// White is the background under each drawing, so a white pixel means nothing was painted there.
// The frame colour below marks the edge of a data bar.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kDataBarFrame = RGB(156, 187, 243);

// Opens the scroll offset and the group row's flags to the test.
class DrawGrid : public CDovoGridCtrl {
 public:
  // Sets the offset alone. The cell rectangles follow only after ReposRows.
  void ScrollTo(int x) { m_nHorzScrollOffset = x; }
  void SetFocused(BOOL focused) { m_bFocused = focused; }
};

class GridRowDrawTest : public gridtest::GridWindowFixture<DrawGrid> {
 protected:
  void SetUp() override { CreateGrid({80, 80, 80, 80}); }

  // The row's cells drawn on white over the list's width.
  wintest::MemoryCanvas DrawnItems() {
    wintest::MemoryCanvas canvas(SIZE{400, 60});
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 400, 60, kWhite);
    // The canvas is returned with its device context, so the font it had before is selected again
    // once the drawing is done.
    HGDIOBJ oldFont = ::SelectObject(canvas.dc(), ::GetStockObject(DEFAULT_GUI_FONT));
    m_row->OnDrawItems(dc, CRect(0, 0, 400, 60));
    ::SelectObject(canvas.dc(), oldFont);
    return canvas;
  }
};

TEST_F(GridRowDrawTest, EachCellDrawsInItsOwnPlaceAndMergedCellsAreLeftToTheGrid) {
  // Each cell gets a full bar, the merged ones too, so a missing bar in cells 2 and 3 comes from
  // the merge and not from an empty cell.
  for (int i = 0; i < 4; ++i) m_row->GetItem(i)->SetDataBarPercent(100);
  // One block object covers columns 2 to 3 of row 0, and both cells point to it.
  GridMergedRange* block = new GridMergedRange(CDovoGridRange(2, 0, 3, 0));
  m_row->GetItem(2)->SetMergedRange(block);
  m_row->GetItem(3)->SetMergedRange(block);
  const wintest::MemoryCanvas canvas = DrawnItems();
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-row-cells.png");

  for (int i = 0; i < 4; ++i) {
    const CRect cell = m_row->GetItem(i)->GetRect();
    const bool drawn = i < 2;
    // The bar starts one pixel inside the cell.
    EXPECT_EQ(canvas.pixel(cell.left + 1, cell.CenterPoint().y) == kDataBarFrame, drawn) << i;
  }
  const CList<CDovoGridItem*, CDovoGridItem*>& queued = m_grid.GetMergedItemsToDraw();
  // OnDrawItems has left both merged cells in the grid's queue, in column order.
  ASSERT_EQ(queued.GetCount(), 2);
  EXPECT_EQ(queued.GetHead(), m_row->GetItem(2));
  EXPECT_EQ(queued.GetTail(), m_row->GetItem(3));
}

// Text over each kind of decoration, a caption row and a group row's box,
// saved for a person to look at.
TEST_F(GridRowDrawTest, DrawsTextOverEveryDecoration) {
  // The second text is too long for a column of 80 pixels and has to be reported as truncated; the
  // first fits.
  const LPCTSTR texts[] = {L"Inbox", L"A subject far too long for its column", L"75", L"100"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(m_row->ReplaceItem(i, new CDovoGridItem(COleVariant(texts[i])), FALSE, TRUE));
  }
  m_row->GetItem(1)->SetDataBarPercent(40);
  m_row->GetItem(2)->SetColorScalePercent(75);
  m_row->GetItem(3)->SetIconSetPercent(100);
  m_grid.AddCaptionRow(L"A caption row across the whole list", FALSE);
  CDovoGridRow* group = m_grid.CreateGroupRow(L"group");
  m_grid.AddRow(group, FALSE);
  m_grid.AdjustLayout();

  wintest::MemoryCanvas canvas(SIZE{400, 90});
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 400, 90, kWhite);
  HGDIOBJ oldFont = ::SelectObject(canvas.dc(), ::GetStockObject(DEFAULT_GUI_FONT));
  m_row->OnDrawItems(dc, CRect(0, 0, 400, 90));
  CDovoGridRow* caption = m_grid.GetRow(1);
  caption->OnDrawName(dc, caption->GetRect());
  // The box takes the group row's height and only the strip at its left, as wide as the grid's
  // extra row offset.
  const CRect box(group->GetRect().left, group->GetRect().top, group->GetRect().left + m_grid.GetRowExtraOffset(),
                  group->GetRect().bottom);
  group->OnDrawExpandBox(dc, box);
  ::SelectObject(canvas.dc(), oldFont);
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-row-decorations.png");

  EXPECT_FALSE(m_row->GetItem(0)->IsValueTruncated());
  EXPECT_TRUE(m_row->GetItem(1)->IsValueTruncated());
  EXPECT_FALSE(caption->IsNameTruncated());
  // Only asks that something was painted in the middle of the box, since the exact look is left to
  // the saved picture.
  EXPECT_NE(canvas.pixel(box.CenterPoint().x, box.CenterPoint().y), kWhite);
}

TEST_F(GridRowDrawTest, AMergedBlockIsDrawnOnceOverAllItsCellsAfterTheRows) {
  m_grid.AddRow(m_grid.CreateRow(4), FALSE);
  m_grid.AdjustLayout();
  CDovoGridRow* second = m_grid.GetRow(1);
  // Columns 1 to 2 of rows 0 to 1, four cells sharing one block.
  GridMergedRange* block = new GridMergedRange(CDovoGridRange(1, 0, 2, 1));
  for (CDovoGridRow* row : {m_row, second}) {
    for (int column = 1; column <= 2; ++column) row->GetItem(column)->SetMergedRange(block);
  }
  // Only the top left cell has a bar. A bar seen at the bottom of row 1 and at the right edge of
  // column 2 therefore proves that this cell was drawn over the whole block.
  m_row->GetItem(1)->SetDataBarPercent(100);
  const CRect expected(m_row->GetItem(1)->GetRect().TopLeft(), second->GetItem(2)->GetRect().BottomRight());

  wintest::MemoryCanvas canvas(SIZE{400, 80});
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 400, 80, kWhite);
  for (CDovoGridRow* row : {m_row, second}) {
    for (int column = 1; column <= 2; ++column)
      m_grid.QueueMergedItem(row->GetItem(column)->GetRect(), row->GetItem(column));
  }
  // Four cells were queued but one entry remains. The painted flag marks the block as taken until
  // the merged items are drawn.
  ASSERT_EQ(m_grid.GetMergedItemsToDraw().GetCount(), 1);
  EXPECT_TRUE(block->IsPainted());
  m_grid.OnDrawMergedItems(dc);

  EXPECT_EQ(block->GetRect(), expected);
  // Drawing clears the flag and empties the queue, so that the block can be queued again for the
  // next paint.
  EXPECT_FALSE(block->IsPainted());
  EXPECT_EQ(m_grid.GetMergedItemsToDraw().GetCount(), 0);
  // The first item's bar runs over the whole block, both rows high.
  EXPECT_TRUE(wintest::pixelIs(canvas, expected.left + 1, expected.bottom - 3, kDataBarFrame));
  // These two pixels and the white one past the right edge bound the bar from both sides.
  EXPECT_TRUE(wintest::pixelIs(canvas, expected.right - 2, expected.top + 3, kDataBarFrame));
  EXPECT_TRUE(wintest::pixelIs(canvas, expected.right + 5, expected.top + 3, kWhite));
}

TEST_F(GridRowDrawTest, AScrolledCellDrawsNothingUnderTheFrozenColumns) {
  m_row->GetItem(1)->SetDataBarPercent(100);
  m_row->GetItem(2)->SetDataBarPercent(100);
  m_grid.GetColumnsInfo().SetFrozenColumnCount(1);
  // With columns of 80 pixels, cell 1 now begins 20 pixels right of cell 0's left edge: its first
  // 60 pixels lie under the frozen column and 20 stay visible.
  m_grid.ScrollTo(60);
  m_grid.ReposRows();
  const CRect frozen = m_row->GetItem(0)->GetRect();
  const CRect scrolled = m_row->GetItem(1)->GetRect();
  ASSERT_LT(scrolled.left, frozen.right);

  const wintest::MemoryCanvas canvas = DrawnItems();
  const int y = scrolled.CenterPoint().y;
  EXPECT_TRUE(wintest::pixelIs(canvas, scrolled.left + 1, y, kWhite));
  EXPECT_TRUE(wintest::pixelIs(canvas, frozen.right - 5, y, kWhite));
  // Five pixels past the frozen column is inside those 20, so the bar of cell 1 shows there. Cell
  // 2 is clear of the frozen column and keeps even its left frame.
  EXPECT_NE(canvas.pixel(frozen.right + 5, y), kWhite);
  EXPECT_TRUE(wintest::pixelIs(canvas, m_row->GetItem(2)->GetRect().left + 1, y, kDataBarFrame));
}

TEST_F(GridRowDrawTest, ASelectedGroupCaptionUsesTheInactiveBlockOnlyWithoutFocusAndWithAFill) {
  CDovoGridRow* group = m_grid.CreateGroupRow(L"Group caption");
  group->SetFlags(0x100);
  m_grid.AddRow(group, FALSE);
  m_grid.AdjustLayout();
  m_grid.SelectRow(group, FALSE);
  ASSERT_TRUE(group->IsSelected());

  const COLORREF active = RGB(0, 0, 160);
  const COLORREF inactive = RGB(160, 0, 0);
  const struct {
    BOOL focused;
    COLORREF inactiveFill;
    COLORREF expected;
  } cases[] = {{TRUE, inactive, active}, {FALSE, inactive, inactive}, {FALSE, static_cast<COLORREF>(-1), active}};
  for (const auto& c : cases) {
    CDovoGridColors colours;
    colours.m_GroupSelColors.m_clrBackground = active;
    colours.m_InactiveGroupSelColors.m_clrBackground = c.inactiveFill;
    // Theme and focus are set anew for each case, while the same selected group row is drawn again
    // on a fresh canvas.
    m_grid.SetColorTheme(colours);
    m_grid.SetFocused(c.focused);
    wintest::MemoryCanvas canvas(SIZE{200, 30});
    CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, 200, 30, kWhite);
    group->OnDrawName(CDC::FromHandle(canvas.dc()), CRect(0, 0, 200, 24));
    EXPECT_TRUE(wintest::pixelIs(canvas, 150, 12, c.expected)) << c.focused;
    // The top pixel line stays the row's.
    EXPECT_TRUE(wintest::pixelIs(canvas, 150, 0, kWhite)) << c.focused;
  }
}

// A grid whose preview switch the test sets.
class PreviewGrid : public CDovoGridCtrl {
 public:
  BOOL IsPreviewRowEnabled() const override { return m_bPreview; }
  BOOL m_bPreview = FALSE;
};

// A row that notes where it was asked to draw its preview.
class PreviewRow : public CDovoGridRow {
 public:
  // Lets a case pretend that the row has no cells of its own, which makes it a caption row.
  BOOL HasValueField() const override { return m_bValues; }
  // Records the rectangle and paints nothing, so the number of entries is the number of preview
  // calls.
  void OnDrawPreview(CDC* /*dc*/, CRect rect) override { m_previews.push_back(rect); }
  BOOL m_bValues = TRUE;
  std::vector<CRect> m_previews;
};

using GridRowPreviewTest = gridtest::GridWindowFixture<PreviewGrid>;

// A row with cells has no caption: its name area is its preview's while
// the grid shows previews. Caption rows keep their caption.
TEST_F(GridRowPreviewTest, ARowWithCellsDrawsItsPreviewWhereACaptionWouldGoWhileTheGridShowsPreviews) {
  // The fixture has no SetUp of its own here, so the grid is created in the test. Two columns of
  // 80 pixels give the 160 pixel width of the area below.
  CreateGrid({80, 80});
  const struct {
    const char* row;
    BOOL preview;
    BOOL values;
    DWORD flags;
    bool drawn;
  } cases[] = {
      {"with cells", TRUE, TRUE, 0, true},
      {"with cells, previews off", FALSE, TRUE, 0, false},
      {"without cells", TRUE, FALSE, 0, false},
      {"made for grouping", TRUE, TRUE, 0x100, false},
  };
  const CRect area(0, 0, 160, 20);
  for (const auto& c : cases) {
    // Each case brings its own row, so the list of recorded previews starts empty.
    PreviewRow* row = new PreviewRow;
    row->m_bValues = c.values;
    row->SetFlags(c.flags);
    m_grid.AddRow(row, FALSE);
    m_grid.m_bPreview = c.preview;
    wintest::MemoryCanvas canvas(SIZE{160, 20});
    row->OnDrawName(CDC::FromHandle(canvas.dc()), area);
    // The count is asserted before the first entry is read, as indexing an empty list would be
    // undefined.
    ASSERT_EQ(row->m_previews.size(), c.drawn ? 1u : 0u) << c.row;
    if (c.drawn) {
      EXPECT_EQ(row->m_previews[0], area) << c.row;
    }
  }
}

}  // namespace
