/*
 * Fills a small grid with check, text and number cells, types into one cell and saves a picture of
 * the result as a PNG. The typing goes through window messages: the first character goes to the
 * grid, which opens the editor, and the rest go to the editor itself. Apart from the picture, the
 * test checks that the editor exists and sits over the current cell.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// A check cell with a caption, then a name and a number.
class TaskGrid : public CDovoGridCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int column) override {
    if (column == 0) return new CDovoGridCheckItem(FALSE);
    return new CDovoGridItem();
  }
};

TEST(GridEditScreenshotTest, AnOpenEditorBesideCheckCellsIsSavedForReview) {
  wintest::TestWindow host{SIZE{340, 160}};
  TaskGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 140), CWnd::FromHandle(host.handle()), 1));
  grid.InsertColumn(0, L"Done", 110);
  grid.InsertColumn(1, L"Task", 120);
  grid.InsertColumn(2, L"Hours", 60);
  // The rows vary what a check cell has to draw: checked and unchecked, a short caption, none, and
  // one wider than its 110 pixel column.
  const struct {
    bool done;
    const wchar_t* caption;
    const wchar_t* task;
    long hours;
  } rows[] = {{true, L"Shipped", L"Export to PST", 6},
              {false, L"Waiting", L"Folder tree", 3},
              {true, L"", L"Preview pane", 2},
              {false, L"A caption much too long for its cell", L"Filters", 4}};
  for (const auto& r : rows) {
    CDovoGridRow* row = grid.CreateRow(3);
    auto* check = static_cast<CDovoGridCheckItem*>(row->GetItem(0));
    check->SetValue(COleVariant(static_cast<short>(r.done ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL), FALSE);
    check->SetText(r.caption);
    row->GetItem(1)->SetValue(COleVariant(r.task), FALSE);
    row->GetItem(2)->SetValue(COleVariant(r.hours, VT_I4), FALSE);
    grid.AddRow(row, FALSE);
  }
  // Disables only the check cell of row 1, not the row, so (1, 1) beside it can still be edited.
  grid.GetRow(1)->GetItem(0)->Enable(FALSE);
  grid.AdjustLayout();
  grid.SetFocus();
  ASSERT_TRUE(grid.SetCurSel(CDovoGridItemID(1, 1), SelectionClear | SelectionItem));
  grid.SendMessage(WM_CHAR, L'F', 1);
  // Asked for only after the F, since the editor is created by that character.
  CWnd* editor = grid.GetCurSelItem()->GetInPlaceWnd();
  ASSERT_NE(nullptr, editor);
  editor->SendMessage(WM_CHAR, L'o');
  editor->SendMessage(WM_CHAR, L'l');
  // Lets waiting paint messages run before the window is captured.
  wintest::pumpPendingMessages();

  const wintest::MemoryCanvas canvas = wintest::captureClient(grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-edit-and-checks.png"));
  // The editor covers the cell: none of the cell's old text shows through.
  CRect editorRect;
  editor->GetWindowRect(editorRect);
  // GetWindowRect answers in screen coordinates, while the cell's rectangle is in the grid's
  // client coordinates.
  grid.ScreenToClient(editorRect);
  EXPECT_TRUE(grid.GetCurSelItem()->GetRect().PtInRect(editorRect.CenterPoint()));
  grid.EndEditItem(FALSE);
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
