/*
 * Fills a small grid, groups it by the first column, sorts it by size and saves a picture of the
 * result. The picture is not compared with anything; the order of the rows is checked through the
 * grid itself.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

void Fill(CDovoGridCtrl& grid) {
  const wchar_t* columns[] = {L"From", L"Subject", L"Size"};
  const int widths[] = {90, 130, 60};
  for (int i = 0; i < 3; ++i) grid.InsertColumn(i, columns[i], widths[i]);
  const struct {
    const wchar_t* from;
    const wchar_t* subject;
    long size;
  } rows[] = {{L"Bob", L"Minutes", 12}, {L"Ann", L"Lunch", 3},     {L"Bob", L"Budget", 40},
              {L"Cy", L"Photos", 900},  {L"Ann", L"Re: Lunch", 2}, {L"Bob", L"Agenda", 7}};
  for (const auto& r : rows) {
    CDovoGridRow* row = grid.CreateRow(3);
    row->GetItem(0)->SetValue(COleVariant(r.from), FALSE);
    row->GetItem(1)->SetValue(COleVariant(r.subject), FALSE);
    row->GetItem(2)->SetValue(COleVariant(r.size, VT_I4), FALSE);
    grid.AddRow(row, FALSE);
  }
}

TEST(GridGroupedScreenshotTest, GroupRowsAndSortArrowsAreSavedForReview) {
  wintest::TestWindow host{SIZE{420, 300}};
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), CWnd::FromHandle(host.handle()), 1));
  Fill(grid);
  grid.EnableGroupByBox(TRUE);
  grid.InsertGroupColumn(0, 0);
  // FALSE asks for descending order. It applies inside the groups, which themselves stay in
  // ascending order of their names.
  grid.Sort(2, FALSE);
  grid.AdjustLayout();

  const wintest::MemoryCanvas canvas = wintest::renderClient(grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-grouped-sorted.png"));

  // One slot for each row checked; nullptr marks a data row, whose name is not looked at. Ann has
  // two messages, so Bob's group row is row 3 and his three messages are rows 4 to 6.
  const wchar_t* expected[] = {L"From: Ann", nullptr, nullptr, L"From: Bob", nullptr, nullptr, nullptr, L"From: Cy"};
  for (int id = 0; id < 8; ++id) {
    CDovoGridRow* row = grid.GetRow(id);
    ASSERT_NE(row, nullptr) << id;
    if (expected[id] != nullptr) {
      EXPECT_STREQ(row->GetName(), expected[id]);
    }
  }
  // Sizes descend within a group: 40, 12, 7 for Bob.
  EXPECT_EQ(V_I4(&grid.GetRow(4)->GetItem(2)->GetValue()), 40);
  // V_I4 reads the long without looking at the variant's type, so it depends on Fill storing sizes
  // as VT_I4.
  EXPECT_EQ(V_I4(&grid.GetRow(6)->GetItem(2)->GetValue()), 7);
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
