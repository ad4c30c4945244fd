/*
 * Draws a small grid of mail-like rows in each look of a table and saves the result as a PNG named
 * after that look. The test makes the look the default visual manager, creates a grid, hands it
 * the look's colours, and then fills, renders and destroys it. The checks cover a valid canvas, a
 * written file and a painted background below the rows; how the picture looks is left to whoever
 * opens it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

class ScreenshotGrid : public CDovoGridCtrl {
 public:
  // Only assigns the flag and asks for no redraw, so it is called before the grid is rendered.
  void SetLinesAcrossTheList() { m_bLinesInRowsOnly = FALSE; }
};

// The name becomes part of the PNG's file name, so two looks with one name would overwrite each
// other's picture.
struct Look {
  const char* name;
  CRuntimeClass* look;
};

// The looks the grid's own library carries.
const Look kLooks[] = {
    {"classic", RUNTIME_CLASS(CDovoVisualManager)},
};

// A small tree of mail-like rows with a selected block, in the look's colours.
void FillGrid(ScreenshotGrid& grid) {
  const wchar_t* columns[] = {L"From", L"Subject", L"Received"};
  for (int i = 0; i < 3; ++i) grid.InsertColumn(i, columns[i], 90);
  const wchar_t* cells[][3] = {{L"Ann", L"Minutes", L"Mon"}, {L"Bob", L"Re: Minutes", L"Tue"},
                               {L"Cy", L"Invoice", L"Wed"},  {L"Di", L"Lunch?", L"Thu"},
                               {L"Ed", L"Photos", L"Fri"},   {L"Flo", L"Re: Photos", L"Sat"}};
  for (const auto& texts : cells) {
    CDovoGridRow* row = grid.CreateRow(3);
    for (int i = 0; i < 3; ++i) row->GetItem(i)->SetValue(COleVariant(texts[i]), FALSE);
    grid.AddRow(row, FALSE);
  }
  grid.AdjustLayout();
  CDovoGridRow* thread = grid.GetRow(1);
  thread->AllowSubItems(TRUE);
  CDovoGridRow* reply = grid.CreateRow(3);
  reply->GetItem(1)->SetValue(COleVariant(L"Re: Re: Minutes"), FALSE);
  thread->AddSubItem(reply, FALSE);
  grid.AdjustLayout();
  // The first call starts a new selection at row 3, column 0; the second extends it to row 4,
  // column 1, which gives a block of two rows by two columns.
  grid.SetCurSel(CDovoGridItemID(3, 0), SelectionClear | SelectionItem);
  grid.SetCurSel(CDovoGridItemID(4, 1), SelectionExtendLast | SelectionItem);
  grid.AdjustLayout();
}

TEST(GridLooksScreenshotTest, OneGridInEachCarriedLookIsSavedForReview) {
  wintest::TestWindow host{SIZE{340, 220}};
  for (const Look& look : kLooks) {
    CDovoVisualManager::SetDefaultManager(look.look);
    ScreenshotGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 200), CWnd::FromHandle(host.handle()), 1));
    grid.SetVisualManagerStyle(TRUE);
    CDovoGridColors colors;
    // The colours come from the current default manager, so the look has to be set before this
    // call.
    CDovoVisualManager::GetInstance()->GetGridColors(&grid, colors);
    grid.SetColorTheme(colors, FALSE, TRUE);
    grid.SetLinesAcrossTheList();
    grid.EnableRowHeader(TRUE);
    FillGrid(grid);

    const wintest::MemoryCanvas canvas = wintest::renderClient(grid.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid()) << look.name;
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/grid-look-") + look.name + ".png")) << look.name;
    // The rows below the last one show the grid's background, not the black of a new canvas.
    const CRect list = grid.GetListRect();
    // The point is 150 pixels in, within the 3 * 90 = 270 pixels of the columns, and 4 above the
    // list's bottom, so the seven rows must end above it.
    EXPECT_NE(RGB(0, 0, 0), canvas.pixel(list.left + 150, list.bottom - 4)) << look.name;
    grid.DestroyWindow();
  }
  // The default manager is set through a static call and outlives the grids, so it is reset here
  // and not left to later tests.
  CDovoVisualManager::SetDefaultManager(nullptr);
  // CWnd::FromHandle made a temporary CWnd for the host. MFC deletes those in idle processing,
  // which a test without a message loop does not reach.
  AfxDeleteTempMaps();
}

}  // namespace
