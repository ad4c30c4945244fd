#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

class GridColumnChooserTest : public gridtest::GridMouseFixture<CDovoGridCtrl> {
 protected:
  CDovoGridColumnChooser& Chooser() { return *m_grid.GetColumnChooser(); }
};

// The first show opens the chooser at the 100 x 100 rectangle at the
// grid's right edge, 50 pixels below its top, from where its list sizes it;
// it stays a mini frame with its own styles.
TEST_F(GridColumnChooserTest, TheFirstShowOpensAtTheGridsRightEdge) {
  // The grid spans x 100 to 600 and y 200 to 500 of the screen.
  CWnd* host = CWnd::FromHandle(m_host.handle());
  CRect hostWindow;
  host->GetWindowRect(hostWindow);
  CPoint origin(0, 0);
  host->ClientToScreen(&origin);
  host->SetWindowPos(nullptr, 100 - (origin.x - hostWindow.left), 200 - (origin.y - hostWindow.top), 700, 500,
                     SWP_NOZORDER | SWP_NOACTIVATE);
  m_grid.SetWindowPos(nullptr, 0, 0, 500, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  CRect grid;
  m_grid.GetWindowRect(grid);
  ASSERT_EQ(grid, CRect(100, 200, 600, 500));
  m_grid.ShowColumnsChooser(FALSE);
  EXPECT_EQ(m_grid.GetColumnChooser(), nullptr) << "hiding before any show makes nothing";

  m_grid.ShowColumnsChooser(TRUE, FALSE);
  ASSERT_NE(m_grid.GetColumnChooser(), nullptr);
  EXPECT_TRUE(m_grid.IsColumnsChooserVisible());
  CRect chooser;
  Chooser().GetWindowRect(chooser);
  EXPECT_EQ(chooser.TopLeft(), CPoint(500, 250));
  EXPECT_EQ(m_grid.GetColumnChooserRect(), chooser) << "the grid follows the chooser";
  EXPECT_EQ(chooser.Height(), 2 * Chooser().GetList().GetItemHeight() + 20) << "two columns, two lines";
  const DWORD style = Chooser().GetStyle();
  EXPECT_EQ(style & (MFS_SYNCACTIVE | MFS_MOVEFRAME | MFS_BLOCKSYSMENU),
            static_cast<DWORD>(MFS_SYNCACTIVE | MFS_MOVEFRAME | MFS_BLOCKSYSMENU));
  EXPECT_NE(Chooser().GetExStyle() & WS_EX_TOOLWINDOW, 0u);
  CString title;
  Chooser().GetWindowText(title);
  EXPECT_EQ(title, CString(L"Field Chooser"));
  CMenu* system = Chooser().GetSystemMenu(FALSE);
  ASSERT_NE(system, nullptr);
  CString hide;
  system->GetMenuString(SC_CLOSE, hide, MF_BYCOMMAND);
  EXPECT_EQ(hide, CString(L"&Hide"));
  EXPECT_EQ(system->GetMenuState(SC_SIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(system->GetMenuState(SC_MAXIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
}

// The grid's 25 columns give 10 lines of the list's item height, however
// many of them are hidden; the names of the hidden ones are listed in index
// order with their indexes.
TEST_F(GridColumnChooserTest, TwentyFiveColumnsGiveAChooserTenLinesHigh) {
  for (int column = 2; column < 25; ++column) m_grid.InsertColumn(column, L"column", 40);
  m_grid.GetColumnsInfo().SetColumnVisible(7, FALSE);
  m_grid.GetColumnsInfo().SetColumnVisible(3, FALSE);
  m_grid.AdjustLayout();
  m_grid.ShowColumnsChooser(TRUE);
  CDovoGridColumnListBox& list = Chooser().GetList();
  CRect window;
  Chooser().GetWindowRect(window);
  EXPECT_EQ(window.Height(), 10 * list.GetItemHeight() + 20);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItemData(0), 3u);
  EXPECT_EQ(list.GetItemData(1), 7u);
  EXPECT_TRUE(list.IsWindowVisible());
  EXPECT_FALSE(Chooser().IsEmpty());
}

// With every column shown the frame paints "(no fields available)" centred,
// and no list; Hide (the close command) hides the frame and tells the owner.
TEST_F(GridColumnChooserTest, WithEveryColumnShownTheEmptyTextIsCentred) {
  m_grid.ShowColumnsChooser(TRUE);
  CDovoGridColumnChooser& chooser = Chooser();
  chooser.SetWindowPos(nullptr, 0, 0, 220, 140, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(chooser.IsEmpty());
  EXPECT_FALSE(chooser.GetList().IsWindowVisible());
  EXPECT_EQ(chooser.GetEmptyText(), CString(L"(no fields available)"));

  const wintest::MemoryCanvas picture = wintest::captureClient(chooser.GetSafeHwnd());
  ASSERT_TRUE(picture.valid());
  wintest::savePng(picture, TEST_OUTPUT_DIR "/grid-column-chooser-empty.png");
  CRect client;
  chooser.GetClientRect(client);
  const CRect text = wintest::boundsOf(picture, dovoGlobalData.m_colorGrayText, client);
  ASSERT_FALSE(text.IsRectEmpty());
  // Centred by the width the system measures for the text.
  CClientDC dc(&chooser);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const int measured = dc.GetTextExtent(chooser.GetEmptyText()).cx;
  dc.SelectObject(oldFont);
  EXPECT_LE(std::abs(text.left - (client.Width() - measured) / 2), 1) << "centred across";
  EXPECT_GE(text.top, client.CenterPoint().y - dovoGlobalData.m_textHeight / 2);

  m_owner.clear();
  chooser.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_FALSE(chooser.IsWindowVisible());
  EXPECT_EQ(m_grid.GetColumnChooser(), &chooser) << "closing keeps the window";
  EXPECT_EQ(m_owner.entriesNamed(L"ZURE_GRID_ON_HIDE_COLUMNCHOOSER").size(), 1u);
  EXPECT_FALSE(m_grid.IsColumnsChooserVisible());
}

// A hidden column comes into the list at once; the list of a chooser with
// hidden columns is saved for review.
TEST_F(GridColumnChooserTest, HidingAColumnByDragListsItInTheChooser) {
  m_grid.ShowColumnsChooser(TRUE);
  EXPECT_TRUE(Chooser().IsEmpty());
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(1, header);
  Press(header.CenterPoint());
  Send(WM_MOUSEMOVE, header.CenterPoint() + CPoint(12, 0));
  Send(WM_MOUSEMOVE, CPoint(header.CenterPoint().x, 190));
  Release(CPoint(header.CenterPoint().x, 400));
  EXPECT_FALSE(m_grid.GetColumnsInfo().GetColumnVisible(1));
  ASSERT_EQ(Chooser().GetList().GetCount(), 1);
  CString name;
  Chooser().GetList().GetText(0, name);
  EXPECT_EQ(name, CString(L"b"));
  EXPECT_TRUE(Chooser().GetList().IsWindowVisible());
  const wintest::MemoryCanvas picture = wintest::captureClient(Chooser().GetSafeHwnd());
  ASSERT_TRUE(picture.valid());
  wintest::savePng(picture, TEST_OUTPUT_DIR "/grid-column-chooser.png");
}

// A name pressed in the chooser is dragged at the first move; dropped on
// the right half of a header item it is shown right of it and leaves the
// list, and Escape in the list cancels the drag with nothing shown.
TEST_F(GridColumnChooserTest, ANameDraggedFromTheChooserIsShownWhereItIsDropped) {
  m_grid.InsertColumn(2, L"c", 80);
  m_grid.GetColumnsInfo().SetColumnVisible(2, FALSE);
  m_grid.AdjustLayout();
  m_grid.ShowColumnsChooser(TRUE);
  CDovoGridColumnListBox& list = Chooser().GetList();
  ASSERT_EQ(list.GetCount(), 1);
  CRect item;
  list.GetItemRect(0, item);
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(0, header);
  const CPoint onHeader(header.right - 10, header.CenterPoint().y);

  struct Case {
    bool escape;
    std::vector<int> order;
    int listed;
  };
  const Case cases[] = {{true, {0, 1}, 1}, {false, {0, 2, 1}, 0}};
  for (const Case& c : cases) {
    m_seam.press(VK_LBUTTON);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y));
    EXPECT_EQ(m_grid.GetDraggedColumn(), 2) << c.escape;
    EXPECT_TRUE(m_grid.IsColumnDragFromChooser());
    Send(WM_MOUSEMOVE, onHeader);
    EXPECT_NE(m_grid.GetColumnDragWnd(), nullptr) << "the first move drags";
    if (c.escape) {
      list.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
      EXPECT_EQ(m_grid.GetDraggedColumn(), -1);
      EXPECT_EQ(m_grid.GetColumnDragWnd(), nullptr);
      m_seam.release(VK_LBUTTON);
    } else {
      Send(WM_MOUSEMOVE, onHeader);
      Release(onHeader);
    }
    std::vector<int> order(3, -1);
    order.resize(m_grid.GetColumnsInfo().GetColumnOrderArray(order.data(), 3));
    EXPECT_EQ(order, c.order) << c.escape;
    EXPECT_EQ(list.GetCount(), c.listed) << c.escape;
  }
  EXPECT_TRUE(Chooser().IsEmpty());
}

// The chooser lists what is hidden when the grid updates it, not before;
// without a chooser the update makes none.
TEST_F(GridColumnChooserTest, AnUpdateListsTheColumnsHiddenSinceTheLastOne) {
  CDovoGridColumnsInfo& columns = m_grid.GetColumnsInfo();
  columns.SetColumnVisible(1, FALSE);
  m_grid.UpdateColumnChooser();
  EXPECT_EQ(m_grid.GetColumnChooser(), nullptr);

  m_grid.ShowColumnsChooser(TRUE);
  const struct {
    const char* name;
    BOOL firstShown;
    BOOL secondShown;
    std::vector<DWORD_PTR> listed;
  } cases[] = {
      {"both hidden", FALSE, FALSE, {0, 1}},
      {"the first shown again", TRUE, FALSE, {1}},
      {"both shown", TRUE, TRUE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Chooser().GetList().GetCount();
    columns.SetColumnVisible(0, c.firstShown);
    columns.SetColumnVisible(1, c.secondShown);
    EXPECT_EQ(Chooser().GetList().GetCount(), before) << "not before the update";
    m_grid.UpdateColumnChooser();
    std::vector<DWORD_PTR> listed;
    for (int item = 0; item < Chooser().GetList().GetCount(); ++item)
      listed.push_back(Chooser().GetList().GetItemData(item));
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(Chooser().IsEmpty(), c.listed.empty());
  }
}

// The grid's destruction takes the chooser with it, and a chooser that goes
// first leaves the grid no pointer to it.
TEST_F(GridColumnChooserTest, AChooserDestroyedFirstIsForgotten) {
  m_grid.ShowColumnsChooser(TRUE);
  Chooser().DestroyWindow();
  EXPECT_EQ(m_grid.GetColumnChooser(), nullptr);
  m_grid.ShowColumnsChooser(TRUE);
  EXPECT_NE(m_grid.GetColumnChooser(), nullptr);
}

}  // namespace
