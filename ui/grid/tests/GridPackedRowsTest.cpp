/*
 * Does the same things to two grids with equal rows, one with items from the start and one with
 * packed cells, and expects them to show, list, select and paint alike. It also counts the rows
 * still packed, because GetItem on a packed row turns its cells into items. For that reason the
 * count is taken before a test reads items from the packed grid. AddRow puts one table row into
 * both grids and gives it a running number, by which the row can be found again in whatever order
 * it is shown.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridRange.h"
#include "ui/grid/GridCellValue.h"
#include "ui/grid/GridFindOptions.h"

namespace {

const int kColumns = 4;

// A cell as the test writes it: no value at all for a null text.
struct Cell {
  const wchar_t* text;
  // A value of -1 means no image; the grid with items then skips SetImage.
  int image;
};

// Texts of one byte a character and wider ones, empty texts, cells with no
// value, images small and large, rows that tie on a column.
const Cell kRows[][kColumns] = {
    {{L"pear", -1}, {L"Zoë <z@example.org>", 2}, {nullptr, 5}, {L"Tue, 02 Jan 2024 10:00:00", -1}},
    {{L"apple", -1}, {L"\u0391\u03b8\u03b7\u03bd\u03ac", -1}, {nullptr, -1}, {L"", -1}},
    {{L"pear", -1}, {L"", 70000}, {L"x", -1}, {L"Mon, 01 Jan 2024 09:00:00", 0}},
    {{L"fig", 1}, {L"\u65e5\u672c mixed", -1}, {nullptr, -1}, {L"Wed, 03 Jan 2024 11:00:00", -1}},
    {{L"apple", -1}, {L"plain", -1}, {L"y", 3}, {nullptr, -1}},
};
const int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));

// Two grids with the same rows: one makes each row's items and sets them,
// the other hands each row its cells packed. Hidden, so that nothing paints
// them but a test.
class GridPackedRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeGrids(); }
  void TearDown() override {
    DestroyGrids();
    AfxDeleteTempMaps();
  }
  // Both grids made again, with the rows of the table.
  void MakeGrids() {
    // Tests call MakeGrids again to get rid of an earlier sort, filter or selection. On the first
    // call the pointers are null and this does nothing.
    DestroyGrids();
    m_itemsGrid = std::make_unique<CDovoGridCtrl>();
    m_packedGrid = std::make_unique<CDovoGridCtrl>();
    for (CDovoGridCtrl* grid : {m_itemsGrid.get(), m_packedGrid.get()}) {
      ASSERT_TRUE(grid->Create(WS_CHILD, CRect(0, 0, 400, 300), CWnd::FromHandle(m_host.handle()), 7));
      for (int i = 0; i < kColumns; ++i) grid->InsertColumn(i, L"c", 90);
    }
    // AddRow raises the number before using it, so the first row gets 1 and row r of the table is
    // found under r + 1.
    m_rowsAdded = 0;
    for (int r = 0; r < kRowCount; ++r) AddRow(r);
    Layout();
  }
  void DestroyGrids() {
    for (std::unique_ptr<CDovoGridCtrl>* grid : {&m_itemsGrid, &m_packedGrid}) {
      // The window goes first, while the C++ object is still whole, because the messages sent
      // during destruction are handled by that object.
      if (*grid != nullptr) (*grid)->DestroyWindow();
      grid->reset();
    }
  }

  // The row of the table; each row added gets the next number as its data.
  void AddRow(int r) {
    CDovoGridRow* row = Items().CreateRow(kColumns);
    std::vector<GridCellValue> cells(kColumns);
    // A null text leaves the item's value unset and gives the packed cell hasText false. An empty
    // text is set in both, so the two cases stay distinct.
    for (int c = 0; c < kColumns; ++c) {
      const Cell& cell = kRows[r][c];
      if (cell.text != nullptr) row->GetItem(c)->SetValue(COleVariant(cell.text), FALSE);
      if (cell.image != -1) row->GetItem(c)->SetImage(cell.image, FALSE);
      cells[static_cast<size_t>(c)] = {cell.text != nullptr, cell.text != nullptr ? cell.text : L"", cell.image};
    }
    const DWORD_PTR data = static_cast<DWORD_PTR>(++m_rowsAdded);
    row->SetData(data);
    Items().AddRow(row, FALSE);
    // The row is created empty, since CreateRow would give it the items that packing is meant to
    // avoid.
    CDovoGridRow* packed = Packed().CreateEmptyRow();
    packed->SetCells(cells.data(), kColumns);
    packed->SetData(data);
    Packed().AddRow(packed, FALSE);
  }
  void Layout() {
    Items().AdjustLayout();
    Packed().AdjustLayout();
  }
  // The rows shown, in order: a row by its data, a group row by its caption.
  static std::vector<std::wstring> Shown(CDovoGridCtrl& grid) {
    std::vector<std::wstring> shown;
    for (int i = 0; i < grid.GetDisplayedRowCount(); ++i) {
      CDovoGridRow* row = grid.GetRow(i);
      // Null and invisible rows are left out, so the lists of two grids match when their visible
      // rows agree in content and order.
      if (row == nullptr || !row->IsVisible()) continue;
      shown.push_back(row->IsGroup() ? std::wstring(row->GetName()) : std::to_wstring(row->GetData()));
    }
    return shown;
  }
  // Rows are looked up by number and not by position, so sorting and grouping do not disturb the
  // count. GetItem is not used, because it would unpack the row being counted.
  int PackedRows() {
    int packed = 0;
    for (int data = 1; data <= m_rowsAdded; ++data) {
      packed += Packed().FindRowByData(static_cast<DWORD_PTR>(data), TRUE)->HasPackedCells() ? 1 : 0;
    }
    return packed;
  }

  // Declared before the grids and so destroyed after them, as it is the parent of their windows.
  wintest::TestWindow m_host{SIZE{420, 320}};
  std::unique_ptr<CDovoGridCtrl> m_itemsGrid;
  std::unique_ptr<CDovoGridCtrl> m_packedGrid;
  int m_rowsAdded = 0;
  CDovoGridCtrl& Items() { return *m_itemsGrid; }
  CDovoGridCtrl& Packed() { return *m_packedGrid; }
};

TEST_F(GridPackedRowsTest, PackedCellsReadAndBecomeItemsAsTheSetItemsHoldThem) {
  for (int r = 0; r < kRowCount; ++r) {
    CDovoGridRow* expected = Items().FindRowByData(static_cast<DWORD_PTR>(r + 1), FALSE);
    CDovoGridRow* packed = Packed().FindRowByData(static_cast<DWORD_PTR>(r + 1), FALSE);
    ASSERT_EQ(packed->GetItemCount(), kColumns);
    // This loop reads the packed row through calls that leave it packed, as the check after it
    // confirms; the next loop calls GetItem and so makes the items. Swapping the two would leave
    // no packed cells to read.
    for (int c = 0; c < kColumns; ++c) {
      CDovoGridItem* item = expected->GetItem(c);
      // A packed cell has text exactly where the item holds a string, which includes an empty one.
      EXPECT_EQ(packed->GetPackedCells()->HasText(c), V_VT(&item->GetValue()) == VT_BSTR) << r << " " << c;
      EXPECT_EQ(packed->GetItemImage(c), item->GetImage()) << r << " " << c;
      EXPECT_EQ(packed->GetItemLabel(c), item->GetLabel()) << r << " " << c;
    }
    EXPECT_TRUE(packed->HasPackedCells());
    for (int c = 0; c < kColumns; ++c) {
      CDovoGridItem* made = packed->GetItem(c);
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->GetOwnerRow(), packed);
      EXPECT_EQ(made->GetColumnId(), c);
      EXPECT_EQ(V_VT(&made->GetValue()), V_VT(&expected->GetItem(c)->GetValue())) << r << " " << c;
      EXPECT_EQ(made->GetLabel(), expected->GetItem(c)->GetLabel()) << r << " " << c;
      EXPECT_EQ(made->GetImage(), expected->GetItem(c)->GetImage()) << r << " " << c;
      // Placed where the grid with items placed its cell.
      EXPECT_EQ(made->GetRect(), expected->GetItem(c)->GetRect()) << r << " " << c;
    }
    EXPECT_FALSE(packed->HasPackedCells());
    // One column past the last gives an empty label and no item.
    EXPECT_EQ(packed->GetItemLabel(kColumns), CString());
    EXPECT_EQ(packed->GetItem(kColumns), nullptr);
  }
}

TEST_F(GridPackedRowsTest, SortingGroupingFilteringAndListingShowWhatItemsShowAndMakeNoItems) {
  const struct {
    const char* name;
    std::function<void(CDovoGridCtrl&)> apply;
  } cases[] = {
      {"sort by a text column", [](CDovoGridCtrl& grid) { grid.SetSortColumn(0, TRUE, FALSE); }},
      {"sort by texts of several widths, descending", [](CDovoGridCtrl& grid) { grid.SetSortColumn(1, FALSE, FALSE); }},
      {"sort by a column of values and no values", [](CDovoGridCtrl& grid) { grid.SetSortColumn(2, TRUE, FALSE); }},
      {"sort by two columns",
       [](CDovoGridCtrl& grid) {
         grid.SetSortColumn(0, TRUE, FALSE);
         // The last argument keeps the sort on column 0 and adds column 3 below it, descending.
         // The two "pear" rows tie on column 0, so their fourth cells decide.
         grid.SetSortColumn(3, FALSE, TRUE);
       }},
      {"group by a column", [](CDovoGridCtrl& grid) { grid.InsertGroupColumn(0, 0); }},
      {"filter bar text",
       [](CDovoGridCtrl& grid) {
         grid.EnableFilterBar(TRUE, L"<NO FILTER>");
         grid.SetFilterBarText(0, L"P");
       }},
      {"a new colour set", [](CDovoGridCtrl& grid) { grid.SetColorTheme(CDovoGridColors(), FALSE); }},
      {"merged blocks of every cell",
       [](CDovoGridCtrl& grid) {
         std::vector<CDovoGridRange> blocks;
         // The range takes in all four columns and five rows, none of them merged, and collecting
         // the blocks must not turn a row into items.
         grid.GetMergedBlocksInRange(CDovoGridRange(0, 0, kColumns - 1, kRowCount - 1), blocks);
       }},
  };
  for (const auto& c : cases) {
    // Each case starts from new grids, so that one case's sorting, grouping or filter does not
    // carry over into the next.
    MakeGrids();
    c.apply(Items());
    c.apply(Packed());
    Layout();
    EXPECT_EQ(Shown(Packed()), Shown(Items())) << c.name;
    // The layout and the change just applied must leave all five rows packed, which is the point
    // of packing them.
    EXPECT_EQ(PackedRows(), kRowCount) << c.name;
  }
  MakeGrids();
  for (int column = 0; column < kColumns; ++column) {
    for (const BOOL sorted : {TRUE, FALSE}) {
      CStringList expected, listed;
      Items().GetColumnValues(column, expected, sorted);
      Packed().GetColumnValues(column, listed, sorted);
      ASSERT_EQ(listed.GetCount(), expected.GetCount()) << column;
      // The two positions advance together. The counts were asserted equal above, so the second is
      // valid as long as the first is.
      for (POSITION e = expected.GetHeadPosition(), l = listed.GetHeadPosition(); e != nullptr;) {
        EXPECT_EQ(listed.GetNext(l), expected.GetNext(e)) << column;
      }
    }
  }
  // Eight listings, four columns each sorted and unsorted, have been made from the same grids by
  // now, and not one row may have been unpacked.
  EXPECT_EQ(PackedRows(), kRowCount);
}

TEST_F(GridPackedRowsTest, FindMakesTheItemsOfTheRowItStopsAtOnly) {
  for (const wchar_t* text : {L"apple", L"\u65e5\u672c mixed", L"x", L"nowhere"}) {
    MakeGrids();
    GridFindOptions options;
    options.text = text;
    CDovoGridItemID expected, found;
    const BOOL expectedHit = Items().FindItem(expected, 0, 0, options);
    EXPECT_EQ(Packed().FindItem(found, 0, 0, options), expectedHit);
    EXPECT_EQ(found.m_nRow, expected.m_nRow);
    EXPECT_EQ(found.m_nColumn, expected.m_nColumn);
    // A hit unpacks one row, which leaves 5 - 1 = 4 packed, even for "apple", which stands in two
    // rows. "nowhere" is not found and leaves all five packed.
    EXPECT_EQ(PackedRows(), kRowCount - (expectedHit ? 1 : 0));
  }
}

// Selecting whole rows leaves their cells packed, but for the current and the
// last selected row: their items, when made, are selected as the items of the
// other grid are. A range of some columns only makes the items of its rows.
TEST_F(GridPackedRowsTest, WholeRowSelectionsKeepCellsPackedAndItemsTakeThem) {
  const struct {
    const char* name;
    std::function<void(CDovoGridCtrl&)> apply;
    // The most rows that may lose their packed cells; fewer also pass.
    int itemsMade;
  } cases[] = {
      {"select all", [](CDovoGridCtrl& grid) { grid.SelectAll(FALSE); }, 2},
      {"a span of whole rows",
       [](CDovoGridCtrl& grid) {
         grid.SetCurSel(CDovoGridItemID(3, 1), SelectionRowSpan | SelectionItem | SelectionClear, FALSE);
         // The grid has 5 + 400 = 405 rows, so row 300 exists and the span covers 298 rows, of
         // which at most two may be unpacked.
         grid.SetCurSel(CDovoGridItemID(300, 1), SelectionRowSpan | SelectionItem | SelectionExtendLast, FALSE);
       },
       2},
      {"a span of whole rows, then a click on one",
       [](CDovoGridCtrl& grid) {
         grid.SetCurSel(CDovoGridItemID(3, 1), SelectionRowSpan | SelectionItem | SelectionClear, FALSE);
         grid.SetCurSel(CDovoGridItemID(300, 1), SelectionRowSpan | SelectionItem | SelectionExtendLast, FALSE);
         // The click selects row 7 alone and may unpack one row more than the span did.
         grid.SetCurSel(CDovoGridItemID(7, 2), SelectionRowSpan | SelectionClick | SelectionClear, FALSE);
       },
       3},
      {"some columns of some rows",
       [](CDovoGridCtrl& grid) {
         grid.SetCurSel(CDovoGridItemID(10, 1), SelectionItem | SelectionClear, FALSE);
         // Rows 10 to 12 in columns 1 to 2 are only partly selected, so the state has to be kept
         // in their items: three rows.
         grid.SetCurSel(CDovoGridItemID(12, 2), SelectionItem | SelectionExtendLast, FALSE);
       },
       3},
  };
  for (const auto& c : cases) {
    MakeGrids();
    for (int r = 0; r < 400; ++r) AddRow(r % kRowCount);
    Layout();
    c.apply(Items());
    c.apply(Packed());
    // This has to come before the loops below, which call GetItem on each displayed row and so
    // unpack them.
    EXPECT_LE(m_rowsAdded - PackedRows(), c.itemsMade) << c.name;
    for (int r = 0; r < Packed().GetDisplayedRowCount(); ++r) {
      ASSERT_EQ(Packed().GetRow(r)->IsSelected(), Items().GetRow(r)->IsSelected()) << c.name << " row " << r;
      for (int column = 0; column < kColumns; ++column) {
        ASSERT_EQ(Packed().GetRow(r)->GetItem(column)->IsSelected(), Items().GetRow(r)->GetItem(column)->IsSelected())
            << c.name << " row " << r << " column " << column;
      }
    }
    // Painted, the packed grid's selection looks as the other grid's does.
    for (CDovoGridCtrl* grid : {&Items(), &Packed()}) grid->ShowWindow(SW_SHOW);
    const wintest::MemoryCanvas items = wintest::renderClient(Items().GetSafeHwnd());
    const wintest::MemoryCanvas packed = wintest::renderClient(Packed().GetSafeHwnd());
    ASSERT_TRUE(items.valid() && packed.valid());
    wintest::savePng(packed,
                     std::string(TEST_OUTPUT_DIR "/grid-packed-selected-") + std::to_string(&c - cases) + ".png");
    int differing = 0;
    // The bounds are the width and height both grids were created with, and a single differing
    // pixel fails the case.
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 400; ++x) differing += items.pixel(x, y) != packed.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << c.name;
  }
}

TEST_F(GridPackedRowsTest, PaintingMakesTheItemsOfTheRowsShownOnly) {
  for (int r = 0; r < 400; ++r) AddRow(r % kRowCount);
  Layout();
  Packed().ShowWindow(SW_SHOW);
  // RDW_UPDATENOW has the window painted before the call returns, so the items exist by the time
  // they are counted.
  Packed().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // The rows no longer packed. Out of 405, more than 5 and fewer than 40 must have been painted;
  // the bounds are loose so that the exact row height does not matter.
  const int shown = Packed().GetDisplayedRowCount() - PackedRows();
  EXPECT_GT(shown, 5);
  EXPECT_LT(shown, 40);
  // The rows painted come first; their cells lie where the items' grid has them.
  for (int r = 0; r < shown; ++r) {
    // Checked before GetItem, which would unpack the row by itself. As the number of unpacked rows
    // is known, this also shows that they are the first ones, without a gap.
    ASSERT_FALSE(Packed().GetRow(r)->HasPackedCells()) << r;
    for (int c = 0; c < kColumns; ++c) {
      EXPECT_EQ(Packed().GetRow(r)->GetItem(c)->GetRect(), Items().GetRow(r)->GetItem(c)->GetRect()) << r;
    }
  }
}

}  // namespace
