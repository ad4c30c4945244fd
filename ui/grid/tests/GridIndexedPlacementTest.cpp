#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"

namespace {

const int kRows = 300;
const int kColumns = 5;

// Two report controls of the same rows side by side. Previews switched on
// without a preview text change no row's height, but keep the grid from
// placing rows by their index: `everyRow` places each row in every layout
// pass, `byIndex` only the rows on screen, the others when they are read.
class GridIndexedPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    everyRow.EnablePreview(TRUE, 1);
    Fill(everyRow, 1);
    Fill(byIndex, 2);
  }
  void TearDown() override {
    byIndex.DestroyWindow();
    everyRow.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void Fill(CDovoReportCtrl& grid, UINT id) {
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), id));
    for (int column = 0; column < kColumns; ++column) grid.InsertColumn(column, L"c", 150);
    for (int i = 0; i < kRows; ++i) {
      CDovoGridRow* row = grid.CreateRow(kColumns);
      row->GetItem(0)->SetValue(COleVariant(static_cast<long>(i), VT_I4), FALSE);
      row->GetItem(1)->SetValue(COleVariant(static_cast<long>((i * 37) % 50), VT_I4), FALSE);
      row->GetItem(2)->SetValue(COleVariant(i % 4 == 0 ? L"even" : L"odd"), FALSE);
      grid.AddRow(row, FALSE);
    }
    grid.AdjustLayout();
  }
  void Both(const std::function<void(CDovoReportCtrl&)>& step) {
    step(everyRow);
    step(byIndex);
  }
  // Every displayed row and cell, read last row first so that the rows
  // left unplaced are read before any row near them was.
  void ExpectTheSamePlaces(const char* after) {
    ASSERT_EQ(byIndex.GetDisplayedRowCount(), everyRow.GetDisplayedRowCount()) << after;
    ASSERT_EQ(byIndex.GetFirstVisibleRow(), everyRow.GetFirstVisibleRow()) << after;
    int differences = 0;
    for (int id = byIndex.GetDisplayedRowCount() - 1; id >= 0 && differences < 5; --id) {
      CDovoGridRow* placed = everyRow.GetRow(id);
      CDovoGridRow* indexed = byIndex.GetRow(id);
      ASSERT_NE(placed, nullptr) << after << ", row " << id;
      ASSERT_NE(indexed, nullptr) << after << ", row " << id;
      EXPECT_EQ(indexed->GetItem(0)->GetValue().lVal, placed->GetItem(0)->GetValue().lVal) << after << ", row " << id;
      EXPECT_EQ(indexed->GetRowId(), id) << after;
      if (indexed->GetRect() != placed->GetRect()) ++differences;
      EXPECT_EQ(indexed->GetRect(), placed->GetRect()) << after << ", row " << id;
      for (int column = 0; column < kColumns; ++column) {
        EXPECT_EQ(indexed->GetItem(column)->GetRect(), placed->GetItem(column)->GetRect())
            << after << ", row " << id << ", column " << column;
      }
    }
  }

  wintest::TestWindow m_host{SIZE{820, 220}};
  CDovoReportCtrl everyRow;
  CDovoReportCtrl byIndex;
};

// Sorting, scrolling by the bar, the wheel and sideways, and ungrouping:
// every row read afterwards lies where a pass that placed it would have
// put it, its cells too.
TEST_F(GridIndexedPlacementTest, RowsReadLaterLieWhereAFullPassPutsThem) {
  Both([](CDovoReportCtrl& grid) { grid.Sort(1); });
  ExpectTheSamePlaces("sort");

  Both([](CDovoReportCtrl& grid) {
    for (int i = 0; i < 3; ++i) grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  });
  ExpectTheSamePlaces("three lines down");

  Both([](CDovoReportCtrl& grid) {
    grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
  });
  ExpectTheSamePlaces("a page down and a line right");

  Both([](CDovoReportCtrl& grid) {
    grid.InsertGroupColumn(0, 2);
    grid.RemoveGroupColumn(2);
  });
  ExpectTheSamePlaces("group and ungroup");

  Both([](CDovoReportCtrl& grid) {
    CPoint at(100, 100);
    grid.ClientToScreen(&at);
    grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(at.x, at.y));
    grid.Sort(1, FALSE);
  });
  ExpectTheSamePlaces("wheel and re-sort");
}

// A row that becomes two lines high, or a group row, is counted before the
// next pass: no row is placed by an index that no longer says where it is.
TEST_F(GridIndexedPlacementTest, RowsOfAnotherHeightStopPlacingByIndex) {
  Both([](CDovoReportCtrl& grid) { grid.Sort(0); });
  Both([](CDovoReportCtrl& grid) {
    grid.GetRow(5)->SetLines(2);
    grid.AdjustLayout();
  });
  ExpectTheSamePlaces("a row of two lines");
  Both([](CDovoReportCtrl& grid) {
    grid.GetRow(5)->SetLines(1);
    grid.AdjustLayout();
    grid.GetRow(7)->AllowSubItems();
    grid.AdjustLayout();
  });
  ExpectTheSamePlaces("a group row");
}

}  // namespace
