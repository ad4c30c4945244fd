/*
 * Renders a grid of text, colour and date cells to a PNG for people to look at, and checks a few
 * spots by itself. The user's date and time formats are fixed first, then four rows are built by
 * replacing two of the plain cells with special ones. After layout the client area is rendered
 * once, and the pixels and the label are compared with the values in the table.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridColorItem.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridDateTimeItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/UserDateFormatScope.h"

namespace {

TEST(GridCellKindsScreenshotTest, ColourAndDateCellsAreSavedForReview) {
  // The label expected at the end, 24/12/2023, depends on this format and would otherwise vary
  // with the user's settings.
  celltest::UserDateFormatScope shortDate(LOCALE_SSHORTDATE, L"dd/MM/yyyy");
  celltest::UserDateFormatScope time(LOCALE_STIMEFORMAT, L"HH:mm:ss");
  wintest::TestWindow host{SIZE{380, 160}};
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 360, 140), CWnd::FromHandle(host.handle()), 1));
  const wchar_t* columns[] = {L"Folder", L"Colour", L"Received"};
  const int widths[] = {80, 110, 150};
  for (int i = 0; i < 3; ++i) grid.InsertColumn(i, columns[i], widths[i]);
  const struct {
    const wchar_t* folder;
    COLORREF colour;
    DATE received;
    DWORD parts;
  } rows[] = {{L"Inbox", RGB(255, 0, 16), COleDateTime(2024, 3, 1, 14, 30, 0).m_dt, 0},
              {L"Drafts", RGB(0, 160, 70), COleDateTime(2023, 12, 24, 9, 5, 0).m_dt, 2},
              {L"Sent", static_cast<COLORREF>(-1), 0.0, 4},
              {L"Junk", RGB(40, 90, 220), 0.0, 0}};
  for (const auto& r : rows) {
    CDovoGridRow* row = grid.CreateRow(3);
    row->GetItem(0)->SetValue(COleVariant(r.folder), FALSE);
    auto* colour = new CDovoGridColorItem;
    colour->m_strAutoColor = L"Automatic";
    colour->m_ColorAutomatic = RGB(128, 128, 128);
    colour->SetColor(r.colour);
    row->ReplaceItem(1, colour, FALSE, FALSE);
    auto* received = new CDovoGridDateTimeItem;
    received->m_dwDateTimeParts = r.parts;
    received->SetValue(COleVariant(COleDateTime(r.received)), FALSE);
    row->ReplaceItem(2, received, FALSE, FALSE);
    grid.AddRow(row, FALSE);
  }
  grid.AdjustLayout();

  const wintest::MemoryCanvas canvas = wintest::renderClient(grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-colour-date-cells.png"));
  const CRect red = grid.GetRow(0)->GetItem(1)->GetRect();
  // The sample point lies half the cell's height in from the left, on the middle line, where the
  // colour patch is drawn. In a cell 20 pixels high that is 10 pixels in.
  EXPECT_EQ(canvas.pixel(red.left + red.Height() / 2, red.CenterPoint().y), RGB(255, 0, 16));
  const CRect automatic = grid.GetRow(2)->GetItem(1)->GetRect();
  EXPECT_EQ(canvas.pixel(automatic.left + automatic.Height() / 2, automatic.CenterPoint().y), RGB(128, 128, 128));
  EXPECT_EQ(grid.GetRow(1)->GetItem(2)->GetLabel(), CString(L"24/12/2023"));
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
