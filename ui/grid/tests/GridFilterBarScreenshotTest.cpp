#include <afxwin.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFilter.h"
#include "ui/grid/CDovoGridFilterListDlg.h"
#include "ui/grid/CDovoGridFilterPopupMenu.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

const COLORREF kGlyph = RGB(60, 60, 60);

// Filter buttons in every header, with images the test draws: a funnel for
// an unsorted column, arrows up and down for a sorted one.
class ScreenshotGrid : public CDovoGridCtrl {
 public:
  void ShowFilterButtons(BOOL (*hide)(CDovoGridRow*, LPARAM) = nullptr) {
    EnableFilter(TRUE, hide, reinterpret_cast<LPARAM>(this));
    CDovoToolBarImages& strip = m_HeaderBtnImages;
    const int size = 9;
    CClientDC screen(this);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 3 * size, size);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 3 * size, size, dovoGlobalData.m_colorFace);
    CBrush brush(kGlyph);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    const POINT funnel[] = {{0, 1}, {9, 1}, {5, 6}, {5, 9}, {4, 9}, {4, 6}};
    const POINT up[] = {{size + 1, 7}, {size + 8, 7}, {size + 4, 2}};
    const POINT down[] = {{2 * size + 1, 2}, {2 * size + 8, 2}, {2 * size + 4, 7}};
    dc.Polygon(funnel, 6);
    dc.Polygon(up, 3);
    dc.Polygon(down, 3);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
    strip.SetImageSize(CSize(size, size));
    strip.AddImage(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
  }
};

// Five messages by sender and subject; the third column's title and values
// are the test's.
void AddMessages(CDovoGridCtrl& grid, const wchar_t* thirdTitle, const std::array<const wchar_t*, 5>& third) {
  const wchar_t* columns[] = {L"From", L"Subject", thirdTitle};
  for (int i = 0; i < 3; ++i) grid.InsertColumn(i, columns[i], 120);
  const wchar_t* from[] = {L"Ann Lee", L"Bob Marsh", L"Annika Moss", L"Cy Young", L"Joanna Best"};
  const wchar_t* subject[] = {L"Minutes", L"Budget draft", L"Re: Minutes", L"Lunch?", L"Travel plans"};
  for (size_t i = 0; i < third.size(); ++i) {
    CDovoGridRow* row = grid.CreateRow(3);
    row->GetItem(0)->SetValue(COleVariant(from[i]), FALSE);
    row->GetItem(1)->SetValue(COleVariant(subject[i]), FALSE);
    row->GetItem(2)->SetValue(COleVariant(third[i]), FALSE);
    grid.AddRow(row, FALSE);
  }
}

TEST(GridFilterBarScreenshotTest, AGridWithOneFilterSetAndHeaderButtonsIsSavedForReview) {
  wintest::TestWindow host{SIZE{420, 200}};
  ScreenshotGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 180), CWnd::FromHandle(host.handle()), 1));
  AddMessages(grid, L"Received", {L"Mon 09:12", L"Mon 11:40", L"Tue 08:05", L"Tue 12:30", L"Wed 16:02"});
  grid.EnableRowHeader(TRUE);
  grid.ShowFilterButtons();
  grid.EnableFilterBar(TRUE, L"<NO FILTER>", FALSE);
  grid.GetColumnsInfo().GetColumnFilterEdit(0)->SetWindowText(L"ann");

  const wintest::MemoryCanvas canvas = wintest::captureClient(grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-filter-bar.png"));

  // Three of the five rows contain "ann", in any case; Bob's is not shown.
  EXPECT_FALSE(grid.GetRow(0)->GetRect().IsRectEmpty());
  EXPECT_TRUE(grid.GetRow(1)->GetRect().IsRectEmpty());
  // The clear button covers the corner under the row header.
  EXPECT_TRUE(grid.GetClearFilterButton().IsWindowVisible());
  // Each header's button shows the unsorted column's funnel.
  CRect item;
  grid.GetColumnsInfo().GetColumnRect(0, item);
  CRect button;
  grid.GetHeaderFilterButtonRect(button, item, 0);
  const RECT glyphArea = {button.left, button.top, button.right, button.bottom};
  EXPECT_GT(canvas.countPixels(kGlyph, glyphArea), 10);
  grid.GetColumnsInfo().GetColumnRect(2, item);
  grid.GetHeaderFilterButtonRect(button, item, 2);
  const RECT arrowArea = {button.left, button.top, button.right, button.bottom};
  EXPECT_GT(canvas.countPixels(kGlyph, arrowArea), 10);
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

// Hides the rows whose day the day column's filter does not let through.
BOOL HideOtherDays(CDovoGridRow* row, LPARAM grid) {
  const DOVO_FILTER_COLUMN_INFO* info = reinterpret_cast<CDovoGridCtrl*>(grid)->GetColumnFilter()->GetColumnInfo(2);
  return !info->bAllValues && info->lstValues.Find(row->GetItem(2)->GetLabel()) == nullptr;
}

TEST(GridFilterBarScreenshotTest, AGridFilteredByADayChosenFromTheMenuIsSavedForReview) {
  SilentMenuSounds silence;
  wintest::TestWindow host{SIZE{420, 200}};
  ScreenshotGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 180), CWnd::FromHandle(host.handle()), 1));
  AddMessages(grid, L"Day", {L"Mon", L"Mon", L"Tue", L"Tue", L"Wed"});
  grid.EnableRowHeader(TRUE);
  grid.ShowFilterButtons(HideOtherDays);
  grid.EnableFilterMenu(TRUE);
  grid.EnableFilterBar(TRUE, L"<NO FILTER>", FALSE);

  const int firstRowTop = grid.GetRow(0)->GetRect().top;
  CStringList none;
  ASSERT_TRUE(grid.ShowFilterMenu(::CreatePopupMenu(), 102, 2, nullptr, none, -1, -1));
  CDovoGridFilterPopupMenu* menu = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        auto* popup = dynamic_cast<CDovoGridFilterPopupMenu*>(CWnd::FromHandlePermanent(window));
        if (popup != nullptr) *reinterpret_cast<CDovoGridFilterPopupMenu**>(found) = popup;
        return popup == nullptr ? TRUE : FALSE;
      },
      reinterpret_cast<LPARAM>(&menu));
  ASSERT_NE(menu, nullptr);
  // Mon, Tue, Wed under (Select All): only Tue stays checked.
  CDovoGridFilterListDlg& list = menu->GetListDialog();
  ASSERT_EQ(list.GetValueList().GetCount(), 4);
  const HWND menuWindow = menu->GetSafeHwnd();
  for (const int unchecked : {1, 3}) {
    list.GetValueList().SetCurSel(unchecked);
    list.GetValueList().SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  }
  list.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(list.GetDlgItem(IDOK)->m_hWnd));
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(menuWindow); }));
  wintest::pumpPendingMessages();

  const wintest::MemoryCanvas canvas = wintest::captureClient(grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-filter-menu-choice.png"));
  // Only Tuesday's two rows are placed, the first where the first row was.
  for (int id = 0; id < 5; ++id) EXPECT_EQ(grid.GetRow(id)->GetRect().IsRectEmpty(), id != 2 && id != 3) << id;
  EXPECT_EQ(grid.GetRow(2)->GetRect().top, firstRowTop);
  // No text is typed: the corner shows the filter image, not the clear button.
  EXPECT_FALSE(grid.GetClearFilterButton().IsWindowVisible());
  // Under the row header the corner meets the first row as two rows meet,
  // on the bar's last pixel row; nothing of the column is left black.
  const CRect& rowHeader = grid.GetRowHeaderRect();
  const int barLastRow = grid.GetFilterBarRect().bottom - 1;
  const int betweenRows = grid.GetRow(3)->GetRect().top;
  std::vector<COLORREF> edge;
  std::vector<COLORREF> rowsEdge;
  for (int x = rowHeader.left; x < rowHeader.right; ++x) {
    edge.push_back(canvas.pixel(x, barLastRow));
    rowsEdge.push_back(canvas.pixel(x, betweenRows));
  }
  EXPECT_EQ(edge, rowsEdge);
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), {rowHeader.left, 0, rowHeader.right, rowHeader.bottom}), 0);
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
