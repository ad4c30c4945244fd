/*
 * Drives a live report grid inside a top-level host window and checks its columns, rows, layout,
 * font handling and selection. Rows start out detached, join the grid through AddRow, and are
 * placed when the layout request posted for them is served. No message loop runs here, so a test
 * that needs positions serves that request itself with RunPostedLayouts. The host's window
 * procedure stores what the grid sends, so the selection test can compare those messages with the
 * grid's own state.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

struct ColumnSpec {
  const wchar_t* name;
  int width;
};

// The widths feed the expected positions: the three leading 20s put From at x = 60, and a zero
// makes a hidden column that keeps its index but takes no room.
const ColumnSpec kMessageListColumns[] = {
    {L"Importance", 20},
    {L"Icon", 20},
    {L"Attachment", 20},
    {L"From", 150},
    {L"Subject", 200},
    {L"Message Id", 0},
    {L"row position in msg table", 0},
    {L"Date/Time", 200},
    {L"To", 100},
    {L"Folder", 200},
};
// Has to equal the number of entries above, since the loops index the table with it.
const int kColumns = 10;

// A report control in a top-level window that writes down what the grid
// tells its owner.
class ReportCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), CWnd::FromHandle(m_host.handle()), 400));
    for (int i = 0; i < kColumns; ++i) {
      ASSERT_EQ(m_report.InsertColumn(i, kMessageListColumns[i].name, kMessageListColumns[i].width), i);
    }
  }
  void TearDown() override {
    // FromHandle in SetUp may leave temporary CWnd objects behind. MFC normally frees them in idle
    // time, which a test never reaches, so they are dropped here once the grid is gone.
    m_report.DestroyWindow();
    AfxDeleteTempMaps();
  }

  CDovoGridRow* AddRow() {
    // The row gets one item for each column present now, so the columns have to be in place first.
    CDovoGridRow* row = m_report.CreateRow(m_report.GetColumnCount());
    m_report.AddRow(row, TRUE);
    return row;
  }
  // Serves the posted layout requests; answers how many there were.
  int RunPostedLayouts() {
    int count = 0;
    MSG msg;
    // Equal lower and upper bounds pick out this one message for the grid's window and leave other
    // posted messages in the queue.
    while (::PeekMessage(&msg, m_report.GetSafeHwnd(), DOVO_WM_GRID_ADJUST_LAYOUT, DOVO_WM_GRID_ADJUST_LAYOUT,
                         PM_REMOVE)) {
      ::DispatchMessage(&msg);
      ++count;
    }
    return count;
  }

  LRESULT HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DOVO_WM_GRID_SEL_CHANGED) m_selChanged.push_back(lParam);
    // The record behind lParam is good only during the send, so the code is copied out. As an int
    // it compares and prints as the negative number the LVN codes are.
    if (message == WM_NOTIFY) m_notifyCodes.push_back(static_cast<int>(reinterpret_cast<NMHDR*>(lParam)->code));
    return ::DefWindowProc(window, message, wParam, lParam);
  }

  std::vector<LPARAM> m_selChanged;
  std::vector<int> m_notifyCodes;
  // Declared after the two vectors because the host's procedure can write to them from the
  // window's creation until its destruction.
  wintest::TestWindow m_host{SIZE{640, 360},
                             [this](HWND w, UINT m, WPARAM wp, LPARAM lp) { return HostProcedure(w, m, wp, lp); }};
  CDovoReportCtrl m_report;
};

TEST_F(ReportCtrlTest, IsARealChildWindowOfItsOwnClass) {
  const HWND grid = m_report.GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(grid));
  wchar_t className[256] = {};
  ::GetClassNameW(grid, className, 256);
  // A backward search from position 0 can match only there, which makes this a prefix test; the
  // text after the colon is left open.
  EXPECT_EQ(std::wstring(className).rfind(L"DOVOGridCtrl:", 0), 0u) << className;
  EXPECT_EQ(::GetParent(grid), m_host.handle());
  EXPECT_EQ(::GetDlgCtrlID(grid), 400);
  EXPECT_TRUE(m_report.IsKindOf(RUNTIME_CLASS(CDovoGridCtrl)));
}

TEST_F(ReportCtrlTest, HoldsTheMessageListColumns) {
  ASSERT_EQ(m_report.GetColumnCount(), kColumns);
  for (int i = 0; i < kColumns; ++i) {
    EXPECT_EQ(m_report.GetColumnName(i), CString(kMessageListColumns[i].name)) << i;
    EXPECT_EQ(m_report.GetColumnWidth(i), kMessageListColumns[i].width) << i;
  }
  EXPECT_EQ(m_report.GetColumnName(kColumns), CString());
}

TEST_F(ReportCtrlTest, ColumnInsertionKeepsPositionsAndTheMinimumWidth) {
  // With ten columns the last valid insert position is 10, so 11 is refused and the count stays as
  // it was.
  EXPECT_EQ(m_report.InsertColumn(kColumns + 1, L"past the end", 50), -1);
  EXPECT_EQ(m_report.GetColumnCount(), kColumns);
  EXPECT_EQ(m_report.InsertColumn(2, L"narrow", 5), 2);
  EXPECT_EQ(m_report.GetColumnName(2), CString(L"narrow"));
  EXPECT_EQ(m_report.GetColumnName(3), CString(L"Attachment"));
  EXPECT_EQ(m_report.GetColumnWidth(2), m_report.GetMinColumnWidth());
  EXPECT_GT(m_report.GetMinColumnWidth(), 5);
  // The narrow column made it eleven, so position 11 now appends. Width 0 is exempt from the
  // minimum that raised the 5 above.
  EXPECT_EQ(m_report.InsertColumn(kColumns + 1, L"hidden", 0), kColumns + 1);
  EXPECT_EQ(m_report.GetColumnWidth(kColumns + 1), 0);
}

TEST_F(ReportCtrlTest, CreatesReportRowsWithOneItemPerColumnOutsideTheGrid) {
  CDovoGridRow* row = m_report.CreateRow(m_report.GetColumnCount());
  EXPECT_TRUE(row->IsKindOf(RUNTIME_CLASS(CDovoReportRow)));
  EXPECT_EQ(m_report.GetRowCount(), 0);
  ASSERT_EQ(row->GetItemCount(), kColumns);
  for (int i = 0; i < kColumns; ++i) {
    ASSERT_NE(row->GetItem(i), nullptr);
    EXPECT_EQ(row->GetItem(i)->GetColumnId(), i);
    EXPECT_EQ(row->GetItem(i)->GetOwnerRow(), row);
    EXPECT_EQ(V_VT(&row->GetItem(i)->GetValue()), VT_EMPTY);
  }
  EXPECT_EQ(row->GetItem(kColumns), nullptr);
  EXPECT_EQ(row->GetItem(-1), nullptr);
  // The row never joined the grid, so the test still owns it.
  delete row;
}

TEST_F(ReportCtrlTest, AddedRowsGetConsecutiveIdsAndOneLayoutPass) {
  std::vector<CDovoGridRow*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(AddRow());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i]->GetRowId(), i);
    EXPECT_EQ(m_report.GetRow(i), rows[i]);
  }
  EXPECT_EQ(m_report.GetRow(3), nullptr);
  EXPECT_EQ(m_report.GetRow(-1), nullptr);
  // Three additions left a single message waiting: requests made before the pass is served share
  // it.
  EXPECT_EQ(RunPostedLayouts(), 1);

  // The layout stacks the rows under the header, cells side by side.
  const int height = m_report.GetRowHeight();
  ASSERT_GT(height, 0);
  EXPECT_EQ(m_report.GetListRect().top, m_report.GetHeaderRect().bottom);
  for (int i = 0; i < 3; ++i) {
    // Row 0 starts one pixel above the list area. With a row height of 20 the three tops lie at
    // -1, 19 and 39 from the list's top.
    EXPECT_EQ(rows[i]->GetRect().top, m_report.GetListRect().top - 1 + i * height) << i;
    EXPECT_EQ(rows[i]->GetRect().Height(), height) << i;
  }
  const CRect from = rows[1]->GetItem(3)->GetRect();
  // Columns 0 to 2 take 20 pixels each, so column 3 starts at 60 and its rectangle ends at 209,
  // one pixel less than its width of 150.
  EXPECT_EQ(from.left, 60);
  EXPECT_EQ(from.right, 60 + 150 - 1);
  EXPECT_TRUE(rows[1]->GetItem(5)->GetRect().IsRectEmpty());

  // A later batch posts its own pass.
  AddRow();
  AddRow();
  EXPECT_EQ(RunPostedLayouts(), 1);
}

TEST_F(ReportCtrlTest, RowHeightFollowsTheFont) {
  LOGFONT logFont = {};
  // A negative height asks for 30-pixel characters without the internal leading, so the full
  // height is measured below instead of being taken as 30.
  logFont.lfHeight = -30;
  wcscpy(logFont.lfFaceName, L"Tahoma");
  const HFONT font = ::CreateFontIndirect(&logFont);
  m_report.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  const HDC dc = ::GetDC(m_report.GetSafeHwnd());
  const HGDIOBJ old = ::SelectObject(dc, font);
  TEXTMETRIC metrics = {};
  ::GetTextMetrics(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(m_report.GetSafeHwnd(), dc);
  EXPECT_EQ(m_report.GetRowHeight(), metrics.tmHeight + 4);
  EXPECT_EQ(m_report.GetHeaderRect().Height(), metrics.tmHeight + 8);
  // The window goes first because it still uses the font deleted next; the DestroyWindow in
  // TearDown then finds no window.
  m_report.DestroyWindow();
  ::DeleteObject(font);
}

TEST_F(ReportCtrlTest, SelectingARowSelectsItWholeAndTellsTheOwner) {
  std::vector<CDovoGridRow*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(AddRow());
  RunPostedLayouts();
  // Drops whatever was recorded while the rows were added and laid out, so the comparisons below
  // cover one SelectRow call.
  m_selChanged.clear();
  m_notifyCodes.clear();

  m_report.SelectRow(rows[1], TRUE);
  EXPECT_EQ(m_report.GetCurSel(), rows[1]);
  EXPECT_TRUE(rows[1]->IsSelected());
  EXPECT_FALSE(rows[0]->IsSelected());
  ASSERT_EQ(m_report.GetSelectionRangeCount(), 1);
  CDovoGridRange range;
  ASSERT_TRUE(m_report.GetSelectionRange(0, range));
  // Columns 0 to 9 of row 1: the arguments run first column, first row, last column, last row.
  EXPECT_EQ(range, CDovoGridRange(0, 1, kColumns - 1, 1));
  for (int i = 0; i < kColumns; ++i) EXPECT_TRUE(rows[1]->GetItem(i)->IsSelected()) << i;
  EXPECT_EQ(m_selChanged, std::vector<LPARAM>{reinterpret_cast<LPARAM>(&m_report)});
  EXPECT_EQ(m_notifyCodes, (std::vector<int>{static_cast<int>(LVN_ITEMCHANGING), static_cast<int>(LVN_ITEMCHANGED)}));

  // Selecting another row replaces the range instead of adding one, so the count stays at 1.
  m_report.SelectRow(rows[2], FALSE);
  EXPECT_EQ(m_report.GetCurSel(), rows[2]);
  EXPECT_FALSE(rows[1]->IsSelected());
  EXPECT_FALSE(rows[1]->GetItem(4)->IsSelected());
  EXPECT_EQ(m_report.GetSelectionRangeCount(), 1);

  // A null row clears the selection.
  m_report.SelectRow(nullptr, TRUE);
  EXPECT_EQ(m_report.GetCurSel(), nullptr);
  EXPECT_FALSE(rows[2]->IsSelected());
  EXPECT_EQ(m_report.GetSelectionRangeCount(), 0);
}

TEST_F(ReportCtrlTest, RemoveAllDeletesTheRowsAndClearsTheSelection) {
  AddRow();
  CDovoGridRow* second = AddRow();
  RunPostedLayouts();
  m_report.SelectRow(second, FALSE);
  ASSERT_EQ(m_report.GetCurSel(), second);

  m_report.RemoveAll();
  EXPECT_EQ(m_report.GetRowCount(), 0);
  EXPECT_EQ(m_report.GetCurSel(), nullptr);
  EXPECT_EQ(m_report.GetCurSelItem(), nullptr);
  EXPECT_EQ(m_report.GetSelectionRangeCount(), 0);
  EXPECT_EQ(m_report.GetRow(0), nullptr);
  EXPECT_TRUE(m_report.GetCurSelItemID().IsNull());

  // The list fills again from id 0.
  EXPECT_EQ(m_report.AddRow(m_report.CreateRow(kColumns), TRUE), 0);
  m_report.RemoveAll();
  // The repeat runs on a grid that is already empty and has to leave it so.
  m_report.RemoveAll();
  EXPECT_EQ(m_report.GetRowCount(), 0);
}

TEST_F(ReportCtrlTest, ALayoutAfterNewRowsDropsTheSelection) {
  CDovoGridRow* first = AddRow();
  RunPostedLayouts();
  m_report.SelectRow(first, FALSE);
  // The new row posts a layout, and once that has run the selection is gone, so code that adds
  // rows has to select again afterwards.
  AddRow();
  RunPostedLayouts();
  EXPECT_EQ(m_report.GetCurSel(), nullptr);
  EXPECT_FALSE(first->IsSelected());
}

}  // namespace
