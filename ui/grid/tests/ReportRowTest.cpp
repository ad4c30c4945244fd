/*
 * Puts report grids into real windows and checks their rows: cell counts, heights, painted pixels,
 * group indents and the response to clicks. Tests that add their own rows call AdjustLayout before
 * they read a rectangle, directly or through AddGroup. Expected sizes come from the grid's own
 * font, so they hold under whatever font the machine supplies. Painting is checked by rendering
 * the client area to a canvas and looking for pixels that differ from a sampled background. Two
 * small subclasses replace the row height and the cell type to show that the control respects such
 * overrides.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridMouseFixture.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

class ReportRowTest : public gridtest::GridWindowFixture<CDovoReportCtrl> {
 protected:
  int TextHeight() {
    CClientDC dc(&m_grid);
    CFont* old = m_grid.SelectGridFont(&dc);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    // The grid's font must not stay selected when the device context goes away, so the old one
    // returns first.
    dc.SelectObject(old);
    return metrics.tmHeight;
  }
  // A group row with two rows under it, after the plain rows.
  CDovoGridRow* AddGroup(const wchar_t* caption) {
    CDovoGridRow* group = m_grid.CreateGroupRow(caption);
    m_grid.AddRow(group, FALSE);
    for (int i = 0; i < 2; ++i) group->AddSubItem(m_grid.CreateRow(m_grid.GetColumnCount()), FALSE);
    // Callers read rectangles straight after this, so the new rows need their places now.
    m_grid.AdjustLayout();
    return group;
  }
};

// The first and last client row holding a pixel other than the background
// colour, between two x positions and within the row's rectangle.
struct InkRows {
  // The inverted start values let the first ink pixel set both ends. An area without ink leaves
  // top at INT_MAX, which callers rule out before they compare.
  int top = INT_MAX;
  int bottom = INT_MIN;
};

// The background is sampled in the area's last column, two pixels below its top, so the caller
// must choose an area that is clear of ink there. For the area (10, 20, 70, 37) the sample is
// pixel (69, 22), and rows 20 to 36 are searched.
InkRows FindInk(const wintest::MemoryCanvas& canvas, const CRect& area) {
  const COLORREF background = canvas.pixel(area.right - 1, area.top + 2);
  InkRows ink;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (canvas.pixel(x, y) == background) continue;
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

TEST_F(ReportRowTest, CreateRowGivesOneCellPerColumnAndCreateGroupRowACaptionWithoutCells) {
  CreateGrid({100, 80, 60});
  CDovoGridRow* row = m_grid.CreateRow(3);
  EXPECT_TRUE(row->IsKindOf(RUNTIME_CLASS(CDovoReportRow)));
  EXPECT_EQ(row->GetItemCount(), 3);
  EXPECT_FALSE(row->IsGroup());
  EXPECT_TRUE(row->HasValueField());
  // The row was never added to the grid, so the test still owns it and has to delete it. The same
  // goes for the group row below.
  delete row;

  CDovoGridRow* group = m_grid.CreateGroupRow(L"Inbox");
  EXPECT_TRUE(group->IsKindOf(RUNTIME_CLASS(CDovoReportRow)));
  EXPECT_EQ(group->GetItemCount(), 0);
  EXPECT_TRUE(group->IsGroup());
  EXPECT_FALSE(group->HasValueField());
  EXPECT_EQ(group->GetName(), CString(L"Inbox"));
  delete group;
}

TEST_F(ReportRowTest, RowsAreOneTextLineHighAndGroupRowsSixteenPixelsTaller) {
  CreateGrid({100, 80}, 2);
  CDovoGridRow* group = AddGroup(L"Today");
  // With a text height of 13 a row is 17 pixels high and a group row 33. The rows under the group
  // keep the plain 17.
  const int line = TextHeight() + 4;
  EXPECT_EQ(m_grid.GetRowHeight(), line);
  EXPECT_EQ(m_grid.GetRow(0)->GetRect().Height(), line);
  EXPECT_EQ(group->GetRect().Height(), line + 16);
  EXPECT_EQ(group->GetSubItem(0)->GetRect().Height(), line);
}

TEST_F(ReportRowTest, EmptyRowsDrawNoGridLines) {
  CreateGrid({100, 80}, 3);
  const wintest::MemoryCanvas canvas = wintest::renderClient(m_grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  // Starts one pixel below the first row's top and runs to the third row's bottom, so both
  // boundaries between rows lie inside.
  const CRect rows(m_grid.GetRow(0)->GetRect().left, m_grid.GetRow(0)->GetRect().top + 1,
                   m_grid.GetRow(0)->GetRect().right, m_grid.GetRow(2)->GetRect().bottom);
  const COLORREF background = canvas.pixel(rows.left + 1, rows.top + 1);
  // One pixel of another colour breaks the equality: if the area is 180 by 50, all 9000 pixels
  // must match the sample.
  EXPECT_EQ(canvas.countPixels(background, rows), rows.Width() * rows.Height());
}

TEST_F(ReportRowTest, AGroupRowCentresItsCaptionAndBoxInTheExtraHeight) {
  CreateGrid({150, 80});
  // A caption row of one line, drawn in the same bold font as the group row.
  CDovoReportRow* plain = new CDovoReportRow;
  plain->SetCaption(L"Today");
  m_grid.AddRow(plain, FALSE);
  CDovoGridRow* group = AddGroup(L"Today");
  const wintest::MemoryCanvas canvas = wintest::renderClient(m_grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());

  const int line = m_grid.GetRowHeight();
  const int box = m_grid.GetButtonWidth();
  const CRect groupRect = group->GetRect();
  const CRect plainRect = plain->GetRect();
  // Caption ink: the plain row's caption starts at the row's left, the
  // group row's after its expand box.
  const InkRows plainInk =
      FindInk(canvas, CRect(plainRect.left, plainRect.top + 1, plainRect.left + 60, plainRect.bottom));
  // Starting past the expand box keeps the box's own lines from counting as caption ink. The pixel
  // lines at the row's top and bottom edges are left out too.
  const InkRows groupInk =
      FindInk(canvas, CRect(groupRect.left + box, groupRect.top + 1, groupRect.left + box + 60, groupRect.bottom - 1));
  ASSERT_NE(plainInk.top, INT_MAX);
  ASSERT_NE(groupInk.top, INT_MAX);
  // The text band moves down by half the extra height and is centred in the
  // rest: 8 + 8 / 2 below where a one-line row has it.
  EXPECT_EQ(groupInk.top - groupRect.top, plainInk.top - plainRect.top + 12);
  // Top and bottom move by the same 12 pixels, so the caption is shifted whole and keeps its
  // height.
  EXPECT_EQ(groupInk.bottom - groupRect.top, plainInk.bottom - plainRect.top + 12);

  // The expand box shares the caption's centre line.
  const InkRows boxInk =
      FindInk(canvas, CRect(groupRect.left, groupRect.top + 1, groupRect.left + box, groupRect.bottom - 1));
  ASSERT_NE(boxInk.top, INT_MAX);
  // The bottom ink row is inclusive, hence the 1: ink from row 15 to row 23 has its centre at 39 /
  // 2 = 19.
  const int boxCentre = (boxInk.top + boxInk.bottom + 1) / 2 - groupRect.top;
  // The band runs from 8 pixels below the top to the row's end. With a line of 17 that is 8 to 33,
  // centre 20; one pixel is allowed for rounding.
  EXPECT_NEAR(boxCentre, (line + 16 + 8) / 2, 1);
}

TEST_F(ReportRowTest, GroupingByOneColumnIndentsNothingAndByTwoOneLevel) {
  CreateGrid({100, 80});
  for (int i = 0; i < 4; ++i) {
    CDovoGridRow* row = m_grid.CreateRow(2);
    // The four rows become a/x, a/y, b/x and b/y, so either column splits them into two pairs.
    row->GetItem(0)->SetValue(COleVariant(i < 2 ? L"a" : L"b"), FALSE);
    row->GetItem(1)->SetValue(COleVariant(i % 2 == 0 ? L"x" : L"y"), FALSE);
    m_grid.AddRow(row, FALSE);
  }
  const struct {
    int groupColumns;
    int levels;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}};
  for (const auto& c : cases) {
    // Each case starts ungrouped: the first group column is removed until none is left.
    while (m_grid.GetColumnsInfo().GetGroupColumnCount() > 0)
      m_grid.RemoveGroupColumn(m_grid.GetColumnsInfo().GetGroupColumn(0));
    for (int column = 0; column < c.groupColumns; ++column) m_grid.InsertGroupColumn(column, column);
    m_grid.AdjustLayout();
    const int indent = c.levels * m_grid.GetHierarchyLevelOffset();
    EXPECT_EQ(m_grid.GetGroupIndent(), indent) << c.groupColumns;
    // The first data row (the first row with cells) in display order.
    CDovoGridRow* data = nullptr;
    // Group rows have no value field and are passed over. A null row ends the search, and the
    // assertion below then reports that no data row was found.
    for (int id = 0; data == nullptr && m_grid.GetRow(id) != nullptr; ++id) {
      if (m_grid.GetRow(id)->HasValueField()) data = m_grid.GetRow(id);
    }
    ASSERT_NE(data, nullptr) << c.groupColumns;
    EXPECT_EQ(data->GetItem(0)->GetRect().left, m_grid.GetListRect().left + indent) << c.groupColumns;
  }
}

// Keeps a row height of its own, whatever the font.
class FixedHeightReport : public CDovoReportCtrl {
 public:
  // All four sizes are written together without asking the font, so each call gives 20 again.
  void SetRowHeight() override { m_nBaseRowHeight = m_nRowHeight = m_nLargeRowHeight = m_nButtonWidth = 20; }
};

TEST(ReportFixedHeightTest, ASubclassWithFixedRowsKeepsThemUnderAnyFont) {
  wintest::TestWindow host{SIZE{420, 220}};
  FixedHeightReport report;
  ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(host.handle()), 7));
  report.InsertColumn(0, L"a", 100);
  report.AddRow(report.CreateRow(1), FALSE);
  LOGFONT logFont = {};
  // A negative height asks for characters of 30 units, taller than the 20-pixel row, so a height
  // taken from this font would show.
  logFont.lfHeight = -30;
  wcscpy(logFont.lfFaceName, L"Tahoma");
  CFont font;
  font.CreateFontIndirect(&logFont);
  report.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
  report.AdjustLayout();
  EXPECT_EQ(report.GetRow(0)->GetRect().Height(), 20);
  // The font is declared after the report and so dies before it; the window has to be gone by
  // then.
  report.DestroyWindow();
}

// Check cells in column 0, text in column 1.
class CheckReport : public CDovoReportCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int column) override {
    if (column == 0) return new CDovoGridCheckItem(FALSE);
    return new CDovoGridItem(COleVariant(L"text"));
  }
};

class ReportCheckClickTest : public gridtest::GridMouseFixture<CheckReport> {};

TEST_F(ReportCheckClickTest, AClickOnACheckCellNeitherTogglesNorEdits) {
  m_grid.SetFocus();
  // The second click hits the cell that the first one already hit, so a toggle or edit that needs
  // a repeated click would show too.
  for (int click = 0; click < 2; ++click) {
    Click(CellCenter(1, 0));
    CDovoGridItem* check = m_grid.GetRow(1)->GetItem(0);
    EXPECT_EQ(V_BOOL(&check->GetValue()), VARIANT_FALSE) << click;
    EXPECT_FALSE(m_grid.GetRow(1)->IsInPlaceEditing()) << click;
    EXPECT_EQ(check->GetInPlaceWnd(), nullptr) << click;
  }
  // The clicks are not ignored altogether: they still make the row current.
  EXPECT_EQ(m_grid.GetCurSel(), m_grid.GetRow(1));
  EXPECT_TRUE(m_owner.entriesNamed(L"ZURE_GRID_ITEM_CHANGED").empty());
  // Nor may the current row be edited from the keyboard.
  EXPECT_FALSE(m_grid.EditItem(m_grid.GetRow(1)));
}

TEST_F(ReportCheckClickTest, ColumnBordersAreDraggedInTheHeaderOnly) {
  // Both presses share this x, one pixel past the first cell's right edge. Only their height
  // differs, so the header alone decides whether dragging starts.
  const int border = m_grid.GetRow(0)->GetItem(0)->GetRect().right + 1;
  const CPoint inRows(border, CellCenter(2, 0).y);
  Press(inRows);
  EXPECT_FALSE(m_grid.IsTrackingColumn());
  Release(inRows);
  const CPoint inHeader(border, m_grid.GetHeaderRect().CenterPoint().y);
  Press(inHeader);
  EXPECT_TRUE(m_grid.IsTrackingColumn());
  Release(inHeader);
}

}  // namespace
