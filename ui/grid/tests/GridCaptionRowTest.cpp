/*
 * Checks the caption row of the grid: how the grid creates and appends one, how selection and
 * editing treat it, how it draws its caption and how it is archived. The first two tests use a
 * grid without a window, as rows and columns can be handled before one exists. The selection and
 * drawing tests need a real child window, so they build a host, create the grid in it, add the
 * rows and then lay them out. The archive test works on rows alone, with no grid.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "platform/mfc/tests/ArchiveTestSupport.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCaptionRow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

TEST(GridCaptionRowTest, TheFactoryMakesARowWithACaptionAndNoCells) {
  CDovoGridCtrl grid;
  grid.InsertColumn(0, L"c", 60);
  CDovoGridCaptionRow* row = grid.CreateCaptionRow(L"Last week");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsKindOf(RUNTIME_CLASS(CDovoGridCaptionRow)));
  EXPECT_EQ(row->GetItemCount(), 0);
  EXPECT_FALSE(row->IsGroup());
  EXPECT_EQ(row->GetData(), 0u);
  EXPECT_EQ(row->GetName(), CString(L"Last week"));
  // The row was created but not added to the grid, so the test still owns it and must delete it.
  delete row;
}

TEST(GridCaptionRowTest, IsAppendedLikeAnyRowAndBelongsToTheGrid) {
  CDovoGridCtrl grid;
  grid.InsertColumn(0, L"c", 60);
  grid.AddRow(grid.CreateRow(1), FALSE);
  // The return value is the new row's index: the plain row took 0, so the caption row gets 1.
  EXPECT_EQ(grid.AddCaptionRow(L"Older", FALSE), 1);
  CDovoGridRow* row = grid.GetRow(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetOwnerList(), &grid);
  EXPECT_EQ(row->GetName(), CString(L"Older"));
  EXPECT_EQ(grid.GetRowCount(), 2);
}

// A selection over every row marks the plain rows only; the caption row is
// selected only while it is the current row.
TEST(GridCaptionRowTest, IsNeverMarkedSelectedNorEdited) {
  // The host is declared before the grid, so it is destroyed after it and the parent window
  // outlives its child.
  wintest::TestWindow host(SIZE{320, 220});
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(host.handle()), 7));
  grid.InsertColumn(0, L"c", 60);
  grid.AddRow(grid.CreateRow(1), FALSE);
  grid.AddCaptionRow(L"Older", FALSE);
  grid.AddRow(grid.CreateRow(1), FALSE);
  grid.AdjustLayout();

  // The selection starts at row 2 and is extended up to row 0, so it has to pass over the caption
  // row at index 1.
  ASSERT_TRUE(grid.SetCurSel(CDovoGridItemID(2, 0), SelectionClear | SelectionItem, FALSE));
  ASSERT_TRUE(grid.SetCurSel(CDovoGridItemID(0, 0), SelectionExtend, FALSE));
  EXPECT_TRUE(grid.GetRow(0)->IsSelected());
  EXPECT_TRUE(grid.GetRow(2)->IsSelected());
  EXPECT_FALSE(grid.GetRow(1)->IsSelected());

  // Making the caption row current is the one way here to see it selected, and even then an edit
  // must be refused.
  grid.SelectRow(grid.GetRow(1), FALSE);
  EXPECT_TRUE(grid.GetRow(1)->IsSelected());
  EXPECT_FALSE(grid.EditItem(grid.GetRow(1)));
  EXPECT_FALSE(grid.GetRow(1)->IsInPlaceEditing());
  // The window is destroyed while its parent still exists. After that the temporary CWnd objects
  // that FromHandle made are freed, since no idle loop runs here to do it.
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

// The caption is measured in the grid's bold font: a width between its
// regular and its bold extent does not hold it.
TEST(GridCaptionRowTest, DrawsItsCaptionInBoldAndSaysWhenItDoesNotFit) {
  wintest::TestWindow host(SIZE{320, 220});
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(host.handle()), 7));
  grid.InsertColumn(0, L"c", 60);
  const CString caption = L"Messages of the last week";
  grid.AddCaptionRow(caption, FALSE);
  grid.AdjustLayout();
  CDovoGridRow* row = grid.GetRow(0);
  ASSERT_NE(row, nullptr);

  wintest::MemoryCanvas canvas(SIZE{400, 30});
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The grid's own font, as no WM_SETFONT gave it another.
  HGDIOBJ oldFont = ::SelectObject(canvas.dc(), ::GetStockObject(DEFAULT_GUI_FONT));
  const int regular = dc->GetTextExtent(caption).cx;
  ASSERT_NE(grid.GetBoldFont(), nullptr);
  // SelectObject returns the font it replaces, so regularFont is the default GUI font, while
  // oldFont is the one the canvas started with. The loop below compares against the former.
  HGDIOBJ regularFont = ::SelectObject(canvas.dc(), grid.GetBoldFont());
  const int bold = dc->GetTextExtent(caption).cx;
  ::SelectObject(canvas.dc(), regularFont);
  // The case halfway between the two widths proves something only if bold is wider. With widths of
  // 120 and 130 it tests 125, which holds the regular text but not the bold.
  ASSERT_LT(regular, bold);

  // The row's text keeps 3 pixels off each side.
  const struct {
    int textWidth;
    bool truncated;
  } cases[] = {{bold + 10, false}, {bold, false}, {(regular + bold) / 2, true}, {regular / 2, true}};
  for (const auto& c : cases) {
    // Six pixels are added for the two margins, so textWidth is the exact room left for the
    // caption. A bold caption 130 wide drawn in a rectangle 136 wide just fits and must not count
    // as truncated.
    row->OnDrawName(dc, CRect(0, 0, c.textWidth + 6, 24));
    EXPECT_EQ(row->IsNameTruncated() != FALSE, c.truncated) << c.textWidth;
    // The text colour and the font are the caller's again.
    EXPECT_EQ(::GetCurrentObject(canvas.dc(), OBJ_FONT), regularFont);
  }
  ::SelectObject(canvas.dc(), oldFont);
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

TEST(GridCaptionRowTest, ItsRecordCarriesTheCaptionAfterTheRowsFields) {
  CDovoGridCaptionRow written(L"Caf\u00e9 \"today\"", 0x1234);
  const Bytes record = StoreBytes([&](CArchive& ar) { written.WriteToArchive(ar); });

  CDovoGridCaptionRow read;
  // With FALSE the row takes the caption and the data from the record. With TRUE, further down, it
  // keeps its own.
  LoadBytes(record, [&](CArchive& ar) { read.ReadFromArchive(ar, FALSE); });
  EXPECT_EQ(read.GetName(), CString(L"Caf\u00e9 \"today\""));
  EXPECT_EQ(read.GetData(), 0x1234u);

  CDovoGridCaptionRow kept(L"kept", 7);
  CString next;
  LoadBytes(StoreBytes([&](CArchive& ar) {
              written.WriteToArchive(ar);
              // A string written right behind the record shows that a row keeping its own values
              // still reads past the whole record. If it stopped early, the next read would start
              // inside the caption row's data.
              ar << CString(L"next");
            }),
            [&](CArchive& ar) {
              kept.ReadFromArchive(ar, TRUE);
              ar >> next;
            });
  EXPECT_EQ(kept.GetName(), CString(L"kept"));
  EXPECT_EQ(kept.GetData(), 7u);
  EXPECT_EQ(next, CString(L"next"));
}

}  // namespace
