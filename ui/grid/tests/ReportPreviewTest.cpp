/*
 * Checks the preview text a report row can show under its cells: row heights, margins, drawn
 * pixels, the automatic indent and the accessible description. Previews add nothing to a row until
 * EnablePreview turns them on with a line limit, after which a row grows by the lines its text
 * needs up to that limit. Expected sizes are built from the measured text height and the grid's
 * row height, so they hold for whatever font the grid uses. Group rows are covered as well, since
 * they are 16 pixels taller.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <climits>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

// Long enough to need more than the two or three lines the tests allow, so the line limit decides
// the height.
const wchar_t kLongPreview[] =
    L"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen "
    L"eighteen nineteen twenty twenty-one twenty-two twenty-three twenty-four twenty-five twenty-six";

class ReportPreviewTest : public gridtest::GridWindowFixture<CDovoReportCtrl> {
 protected:
  int TextHeight() {
    CClientDC dc(&m_grid);
    // Measures in the grid's own font, and puts the old one back before the DC is released.
    CFont* old = m_grid.SelectGridFont(&dc);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    return metrics.tmHeight;
  }
  // The cast is unchecked and fits ids of report rows only; the tests reach group rows through
  // their own pointers.
  CDovoReportRow* Row(int id) { return static_cast<CDovoReportRow*>(m_grid.GetRow(id)); }
};

// Each row takes what its preview needs, at most the preview lines, once
// previews are on; group rows and rows without a preview take nothing.
TEST_F(ReportPreviewTest, RowsGrowByTheirPreviewUpToTheLineLimit) {
  CreateGrid({120, 80}, 3);
  Row(0)->SetPreviewText(L"short");
  Row(1)->SetPreviewText(kLongPreview);
  CDovoGridRow* group = m_grid.CreateGroupRow(L"Older");
  m_grid.AddRow(group, FALSE);
  m_grid.AdjustLayout();
  const int line = m_grid.GetRowHeight();
  EXPECT_EQ(Row(0)->GetRect().Height(), line) << "previews are off by default";

  m_grid.EnablePreview(TRUE, 3);
  const int text = TextHeight();
  // The 2 is the margin below the text. With a text height of 16 and a row height of 20, the limit
  // is 50, the short row is 38 high, the long one 70 and the row without a preview stays at 20.
  EXPECT_EQ(m_grid.GetMaxPreviewHeight(), 3 * text + 2);
  EXPECT_EQ(Row(0)->GetRect().Height(), line + text + 2);
  EXPECT_EQ(Row(1)->GetRect().Height(), line + 3 * text + 2);
  EXPECT_EQ(Row(2)->GetRect().Height(), line);
  EXPECT_EQ(group->GetRect().Height(), line + 16);
  EXPECT_LE(Row(0)->GetItem(0)->GetRect().bottom, Row(0)->GetRect().top + line) << "the cells keep the first line";
}

TEST_F(ReportPreviewTest, MarginsCutThePreviewOutOfTheRow) {
  CreateGrid({120}, 1);
  CDovoGridRow* group = m_grid.CreateGroupRow(L"Older");
  const int line = m_grid.GetRowHeight();
  // The rectangle holds four distances from the row's edges, not a position. For a row height of
  // 20 it is 10, 20, 10, 2, and a group row's top distance is 36.
  EXPECT_EQ(m_grid.GetPreviewMargins(Row(0)), CRect(line / 2, line, line / 2, 2));
  EXPECT_EQ(m_grid.GetPreviewMargins(group), CRect(line / 2, line + 16, line / 2, 2));
  // The group was never added to the grid, so the test deletes it.
  delete group;
}

// The preview is drawn under the cells; a text longer than the lines allow
// is cut at the last line.
TEST_F(ReportPreviewTest, ThePreviewIsDrawnUnderTheCellsAndCutAtTheLastLine) {
  CreateGrid({300}, 2);
  Row(0)->GetItem(0)->SetValue(COleVariant(L"Subject"), FALSE);
  Row(0)->SetPreviewText(kLongPreview);
  m_grid.EnablePreview(TRUE, 2);
  const wintest::MemoryCanvas canvas = wintest::renderClient(m_grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  const CRect row = Row(0)->GetRect();
  const int line = m_grid.GetRowHeight();
  // The lowest pixel line lies in the 2-pixel bottom margin, so this point shows the row's
  // background and no text.
  const COLORREF background = canvas.pixel(row.right - 2, row.bottom - 1);
  int inkTop = INT_MAX;
  int inkBottom = INT_MIN;
  // Starts below the cells' line, so the subject text does not count as preview ink.
  for (int y = row.top + line; y < row.bottom; ++y) {
    for (int x = row.left; x < row.right; ++x) {
      if (canvas.pixel(x, y) == background) continue;
      inkTop = std::min(inkTop, y);
      inkBottom = std::max(inkBottom, y);
    }
  }
  ASSERT_NE(inkTop, INT_MAX) << "no preview drawn";
  const int text = TextHeight();
  EXPECT_GE(inkTop, row.top + line);
  EXPECT_LE(inkBottom, row.bottom - 2);
  // Ink that spans more than one text height cannot come from a single line.
  EXPECT_GT(inkBottom - inkTop, text) << "two lines of preview";
  EXPECT_EQ(Row(0)->GetRect().Height(), line + 2 * text + 2);
  // Nothing under the row that has no preview.
  const CRect second = Row(1)->GetRect();
  EXPECT_EQ(second.Height(), line);
}

// The leftmost preview ink of a row, under its first line; INT_MAX for none.
int PreviewInkLeft(const wintest::MemoryCanvas& canvas, const CRect& row, int line) {
  const COLORREF background = canvas.pixel(row.right - 2, row.bottom - 1);
  int left = INT_MAX;
  for (int y = row.top + line; y < row.bottom; ++y) {
    // Stops at the best column so far, since a hit further right could not lower the result.
    for (int x = row.left; x < row.right && x < left; ++x) {
      if (canvas.pixel(x, y) != background) left = x;
    }
  }
  return left;
}

// With the automatic indent, the preview starts 3 pixels past the shown
// columns in front of the first column marked as its start, and follows
// their widths; without it the margin is half the row height.
TEST_F(ReportPreviewTest, TheAutomaticIndentStartsThePreviewUnderTheMarkedColumn) {
  CreateGrid({100, 80, 60}, 1);
  Row(0)->SetPreviewText(L"Lunch at noon");
  m_grid.EnablePreview(TRUE, 2);
  const int line = m_grid.GetRowHeight();
  EXPECT_EQ(m_grid.GetPreviewMargins(Row(0)).left, line / 2);

  m_grid.EnableAutoPreviewIndent(TRUE);
  // The first column is the start, nothing stands in front of it, and just the 3 pixels remain.
  EXPECT_EQ(m_grid.GetPreviewMargins(Row(0)).left, 3) << "every column is marked by default";

  CDovoGridColumnsInfo& columns = m_grid.GetColumnsInfo();
  // With columns 0 and 1 unmarked, column 2 becomes the start, and the margin is 3 + 100 + 80 =
  // 183.
  ASSERT_TRUE(columns.SetColumnPreviewStart(0, FALSE));
  ASSERT_TRUE(columns.SetColumnPreviewStart(1, FALSE));
  m_grid.AdjustLayout();
  EXPECT_EQ(m_grid.GetPreviewMargins(Row(0)).left, 3 + 100 + 80);
  // The new width counts at once, without a call to AdjustLayout: 3 + 120 + 80 = 203.
  ASSERT_TRUE(m_grid.SetColumnWidth(0, 120));
  EXPECT_EQ(m_grid.GetPreviewMargins(Row(0)).left, 3 + 120 + 80);
  ASSERT_TRUE(columns.SetColumnVisible(1, FALSE));
  m_grid.AdjustLayout();
  EXPECT_EQ(m_grid.GetPreviewMargins(Row(0)).left, 3 + 120) << "hidden columns take no room";

  const wintest::MemoryCanvas canvas = wintest::renderClient(m_grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  const CRect row = Row(0)->GetRect();
  const int inkLeft = PreviewInkLeft(canvas, row, line);
  ASSERT_NE(inkLeft, INT_MAX) << "no preview drawn";
  EXPECT_GE(inkLeft, row.left + 3 + 120);
  // Allows 8 pixels of slack, because a glyph's ink may begin a little to the right of its origin.
  EXPECT_LT(inkLeft, row.left + 3 + 120 + 8);

  m_grid.EnableAutoPreviewIndent(FALSE);
  EXPECT_EQ(m_grid.GetPreviewMargins(Row(0)).left, line / 2);
}

TEST_F(ReportPreviewTest, ThePreviewIsTheRowsAccessibleDescription) {
  CreateGrid({120}, 1);
  Row(0)->SetPreviewText(L"Lunch at noon");
  CDovoAccessibilityRecord record;
  ASSERT_TRUE(Row(0)->FillAccessibilityData(&m_grid, record));
  // The spoken number counts from 1, so the row with id 0 is Row 1.
  EXPECT_EQ(record.m_elementName, CString(L"Row 1"));
  EXPECT_EQ(record.m_elementDescription, CString(L"Lunch at noon"));
}

// A group row's caption tip sits on the caption, half the extra height down.
TEST_F(ReportPreviewTest, AGroupRowsCaptionTipLiesOnTheCaptionLine) {
  CreateGrid({120}, 0);
  CDovoGridRow* group = m_grid.CreateGroupRow(L"Older");
  m_grid.AddRow(group, FALSE);
  group->AddSubItem(m_grid.CreateRow(1), FALSE);
  m_grid.AdjustLayout();
  const CRect tip = group->GetNameTooltipRect();
  // Half of the 16 extra pixels lies above the tip. With a row height of 20 the group is 36 high
  // and the tip covers its lower 28.
  EXPECT_EQ(tip.top, group->GetRect().top + 8);
  EXPECT_EQ(tip.bottom, group->GetRect().bottom);
}

}  // namespace
