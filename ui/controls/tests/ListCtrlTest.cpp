/*
 * These tests run the list control in real windows and check its header subclassing, its sorting
 * by column clicks, its cell colours and fonts, and the look's style. Most lists are children of
 * m_host. ListHost first passes a custom draw notification on to the list and then records what
 * the list left in the structure and the device context. The drawing tests therefore clear
 * m_cells, force a repaint at once and read the map afterwards. SetUp makes the look current
 * before the host exists, and TearDown takes them away in the opposite order.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/DialogTemplate.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoListCtrl.h"
#include "ui/controls/tests/CommandHost.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Three columns of 110 take 330 of the list's 360 pixels, so the cells of each column are on
// screen and get drawn.
const int kColumnWidth = 110;
const CRect kListRect(10, 10, 370, 200);

// Orders rows by their item data, as the application's lists do.
class OrderedList : public CDovoListCtrl {
 public:
  std::vector<int> m_comparedColumns;

 protected:
  // The column is noted but does not affect the result: a click on any column orders by item data,
  // so the expected order is known beforehand. The note shows which column the list handed over.
  int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn) override {
    m_comparedColumns.push_back(iColumn);
    return lParam1 < lParam2 ? -1 : (lParam1 > lParam2 ? 1 : 0);
  }
};

// Colours and a font chosen per cell.
class CellList : public CDovoListCtrl {
 public:
  // Row and column go into different channels, so swapped indexes show up: cell (1, 2) gives
  // RGB(0x11, 0x22, 0x30), cell (2, 1) gives RGB(0x12, 0x21, 0x30).
  static COLORREF Text(int row, int column) { return RGB(0x10 + row, 0x20 + column, 0x30); }
  static COLORREF Back(int row, int column) { return RGB(0xE0 + row, 0xD0 + column, 0xC0); }
  // A stock font belongs to the system, so nobody has to delete it.
  HFONT m_cellFont = static_cast<HFONT>(::GetStockObject(ANSI_FIXED_FONT));
  // The cell of row 1 in this column has its own font.
  int m_fontColumn = 1;
  // FALSE sends both colour hooks to the base class, which brings out the list's or the look's own
  // colours.
  BOOL m_ownColors = TRUE;

  COLORREF OnGetCellTextColor(int nRow, int nColumn) override {
    return m_ownColors ? Text(nRow, nColumn) : CDovoListCtrl::OnGetCellTextColor(nRow, nColumn);
  }
  COLORREF OnGetCellBkColor(int nRow, int nColumn) override {
    return m_ownColors ? Back(nRow, nColumn) : CDovoListCtrl::OnGetCellBkColor(nRow, nColumn);
  }
  HFONT OnGetCellFont(int nRow, int nColumn, DWORD_PTR /*dwData*/) override {
    // Null stands for no font of the cell's own; the tests then expect CDRF_DODEFAULT for that
    // cell.
    return nRow == 1 && nColumn == m_fontColumn ? m_cellFont : nullptr;
  }
};

// A parent that reflects notifications to its MFC children, as a dialog
// does, and keeps what each cell's custom draw notifications came back with.
class ListHost : public controltest::CommandHost {
 public:
  struct Cell {
    COLORREF text;
    COLORREF textBk;
    LRESULT prePaint;
    // The font in the device context before the list handled the cell's prepaint, to compare with
    // the one left after its postpaint.
    HFONT fontBefore;
    HFONT fontAfterPostPaint;
  };
  std::map<std::pair<int, int>, Cell> m_cells;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    // NM_CUSTOMDRAW is a negative number while the code field is unsigned, hence the cast.
    if (reinterpret_cast<const NMHDR*>(lParam)->code != static_cast<UINT>(NM_CUSTOMDRAW)) {
      return CommandHost::OnNotify(wParam, lParam, pResult);
    }
    // The list's handler writes its colours into this same structure, so reading through the
    // pointer after the base call sees them.
    const auto* draw = reinterpret_cast<const NMLVCUSTOMDRAW*>(lParam);
    // Taken before the notification is passed on, because the handler may select the cell's own
    // font into this device context.
    const HFONT font = static_cast<HFONT>(::GetCurrentObject(draw->nmcd.hdc, OBJ_FONT));
    const BOOL handled = CommandHost::OnNotify(wParam, lParam, pResult);
    const std::pair<int, int> cell(static_cast<int>(draw->nmcd.dwItemSpec), draw->iSubItem);
    // Outside report view the item stages are the cells' stages.
    const bool report = (::GetWindowLongW(draw->nmcd.hdr.hwndFrom, GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT;
    // Adding the subitem bit lets one comparison serve all views. CDDS_PREPAINT for the whole
    // control still fails it, because it lacks the item bit. In report view the stage of a whole
    // row fails it too, as it comes without the subitem bit.
    const DWORD stage = report ? draw->nmcd.dwDrawStage : draw->nmcd.dwDrawStage | CDDS_SUBITEM;
    if (stage == (CDDS_SUBITEM | CDDS_ITEMPREPAINT)) {
      // The whole entry is replaced, so fontAfterPostPaint stays null for a cell that gets no
      // postpaint notification.
      m_cells[cell] = {draw->clrText, draw->clrTextBk, *pResult, font, nullptr};
    } else if (stage == (CDDS_SUBITEM | CDDS_ITEMPOSTPAINT)) {
      // Read after the list has handled the postpaint, so it shows whether the list put the former
      // font back.
      m_cells[cell].fontAfterPostPaint = static_cast<HFONT>(::GetCurrentObject(draw->nmcd.hdc, OBJ_FONT));
    }
    return handled;
  }
};

// The fixture holds the look, the host and a dialog, and the helpers that fill, click and read a
// list. The lists themselves are locals of the tests, so their objects are gone before TearDown
// runs.
class ListCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&init);
    m_look = std::make_unique<wintest::RecordingLook>();
    m_host = std::make_unique<ListHost>();
  }
  void TearDown() override {
    // The windows go before the look, so the look is still current while they are destroyed.
    if (m_dialog.GetSafeHwnd() != nullptr) m_dialog.DestroyWindow();
    m_host.reset();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  // The item data run 3, 1, 2 from top to bottom. That is neither ascending nor descending, so the
  // unsorted, the ascending and the descending order can be told apart.
  static void Fill(CListCtrl& list) {
    list.InsertColumn(0, L"Folder", LVCFMT_LEFT, kColumnWidth);
    list.InsertColumn(1, L"Messages", LVCFMT_LEFT, kColumnWidth);
    list.InsertColumn(2, L"Path", LVCFMT_LEFT, kColumnWidth);
    const struct {
      LPCTSTR folder, messages, path;
      int data;
    } rows[] = {{L"Inbox", L"3", L"C:\\Mail\\Inbox", 3},
                {L"Archive", L"1", L"C:\\Mail\\Archive", 1},
                {L"Sent", L"2", L"C:\\Mail\\Sent", 2}};
    for (const auto& row : rows) {
      // The current item count as index appends the row, which keeps the rows in the table's
      // order.
      const int item = list.InsertItem(list.GetItemCount(), row.folder);
      list.SetItemText(item, 1, row.messages);
      list.SetItemText(item, 2, row.path);
      list.SetItemData(item, row.data);
    }
  }
  static std::vector<DWORD_PTR> Order(const CListCtrl& list) {
    std::vector<DWORD_PTR> order;
    for (int item = 0; item < list.GetItemCount(); ++item) order.push_back(list.GetItemData(item));
    return order;
  }
  // FromHandlePermanent finds only objects attached to a window and makes no temporary wrapper.
  // The result is true only when the list's own header object is attached to the header window
  // that the list control reports.
  static bool HeaderIsOurs(CDovoListCtrl& list) {
    const HWND header = reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER));
    return header != nullptr && CWnd::FromHandlePermanent(header) == &list.GetHeaderCtrl();
  }
  // A click on the column's header item, as the mouse makes it.
  static void ClickColumn(CDovoListCtrl& list, int column) {
    CDovoHeaderCtrl& header = list.GetHeaderCtrl();
    CRect item;
    header.GetItemRect(column, item);
    // The item rectangle is in the header's client coordinates, which is what the mouse messages
    // carry. Both messages are sent, so the sort is over when the function returns.
    const LPARAM at = MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y);
    header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    header.SendMessage(WM_LBUTTONUP, 0, at);
  }
  // EXPECT_TRUE is used because gtest's ASSERT macros return without a value and do not compile in
  // a function that returns one. TearDown destroys the dialog.
  CWnd* Dialog() {
    const wintest::DialogTemplate dialogTemplate(WS_POPUP | WS_VISIBLE, 0, CRect(0, 0, 300, 160));
    EXPECT_TRUE(m_dialog.CreateIndirect(dialogTemplate.get(), nullptr));
    return &m_dialog;
  }

  std::unique_ptr<wintest::RecordingLook> m_look;
  std::unique_ptr<ListHost> m_host;
  CDialog m_dialog;
};

TEST_F(ListCtrlTest, ACreatedListHasItsHeaderSubclassed) {
  CDovoListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, kListRect, m_host.get(), 100));
  EXPECT_TRUE(HeaderIsOurs(list));
  EXPECT_FALSE(list.GetHeaderCtrl().IsDialogControl());
}

// A template's list is made by the dialog manager and subclassed afterwards,
// as data exchange does.
TEST_F(ListCtrlTest, ATemplatesListHasItsHeaderSubclassedWhenTheListIs) {
  CWnd* dialog = Dialog();
  // Made through the plain API, so the list window exists before any MFC object is attached to it.
  // SubclassWindow then has to find the header by itself.
  const HWND made = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 5, 5, 280, 140,
                                      dialog->GetSafeHwnd(), reinterpret_cast<HMENU>(100), nullptr, nullptr);
  ASSERT_NE(nullptr, made);
  CDovoListCtrl list;
  ASSERT_TRUE(list.SubclassWindow(made));
  EXPECT_TRUE(HeaderIsOurs(list));
  EXPECT_TRUE(list.GetHeaderCtrl().IsDialogControl());
  // The object is a local, so its window goes before the object does.
  list.DestroyWindow();
}

TEST_F(ListCtrlTest, AListSwitchedToReportViewLaterGetsItsHeaderThen) {
  for (DWORD view : {LVS_LIST, LVS_ICON, LVS_SMALLICON}) {
    CDovoListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | view, kListRect, m_host.get(), 100));
    // Outside report view no header may be attached yet; otherwise the check after the switch
    // would prove nothing.
    EXPECT_EQ(nullptr, list.GetHeaderCtrl().GetSafeHwnd()) << "view " << view;
    list.ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(HeaderIsOurs(list)) << "view " << view;
    list.DestroyWindow();
  }
}

// The clicks run on one list in sequence, so each row of the table builds on the one before. A
// state of 1 is ascending, -1 descending and 0 unmarked. After the third click column 1 is
// ascending again; the fourth goes to column 2, which starts at 1 while column 1 falls back to 0.
TEST_F(ListCtrlTest, ColumnClicksSortAscendingThenDescendingThenAscending) {
  OrderedList list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, kListRect, m_host.get(), 100));
  Fill(list);
  const struct {
    int column;
    int states[3];
    std::vector<DWORD_PTR> order;
  } clicks[] = {
      {1, {0, 1, 0}, {1, 2, 3}},
      {1, {0, -1, 0}, {3, 2, 1}},
      {1, {0, 1, 0}, {1, 2, 3}},
      // Another column starts ascending and takes the mark.
      {2, {0, 0, 1}, {1, 2, 3}},
      {2, {0, 0, -1}, {3, 2, 1}},
  };
  for (const auto& click : clicks) {
    // Cleared for each click, so the last noted column comes from this sort and not from an
    // earlier one.
    list.m_comparedColumns.clear();
    ClickColumn(list, click.column);
    EXPECT_EQ(click.order, Order(list)) << "column " << click.column;
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(click.states[column], list.GetHeaderCtrl().GetColumnState(column))
          << "column " << column << " after a click on " << click.column;
    }
    EXPECT_EQ(click.column, list.GetSortColumn());
    EXPECT_EQ(click.states[click.column] == 1, list.IsAscending() != FALSE);
    ASSERT_FALSE(list.m_comparedColumns.empty());
    EXPECT_EQ(click.column, list.m_comparedColumns.back());
  }
}

// The base class's comparison leaves the rows as Fill inserted them, 3, 1, 2, while the mark in
// the header still alternates with each click.
TEST_F(ListCtrlTest, WithoutAComparisonEveryRowIsEqual) {
  CDovoListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, kListRect, m_host.get(), 100));
  Fill(list);
  for (int expectedState : {1, -1, 1}) {
    ClickColumn(list, 0);
    EXPECT_EQ(expectedState, list.GetHeaderCtrl().GetColumnState(0));
    EXPECT_EQ((std::vector<DWORD_PTR>{3, 1, 2}), Order(list));
  }
}

TEST_F(ListCtrlTest, TheSortedListShowsItsMarkInTheHeader) {
  OrderedList list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, kListRect, m_host.get(), 100));
  Fill(list);
  // The first click sorts ascending and the second descending, so the saved picture shows the
  // descending mark; the order 3, 2, 1 confirms it.
  ClickColumn(list, 1);
  ClickColumn(list, 1);
  wintest::MemoryCanvas shown = wintest::captureWindow(list.GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/list-sorted.png");
  EXPECT_EQ((std::vector<DWORD_PTR>{3, 2, 1}), Order(list));
}

// Report view draws 3 rows of 3 columns, so 9 cells. The other views draw only the item itself,
// which is column 0, so 3 cells; the cell with its own font must then be in column 0 as well.
TEST_F(ListCtrlTest, EachCellTakesItsColoursAndFontFromTheHooks) {
  const struct {
    DWORD view;
    int fontColumn;
    size_t cells;
  } cases[] = {{LVS_REPORT, 1, 9}, {LVS_LIST, 0, 3}, {LVS_ICON, 0, 3}};
  for (const auto& c : cases) {
    CellList list;
    list.m_fontColumn = c.fontColumn;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | c.view, kListRect, m_host.get(), 100));
    Fill(list);
    m_host->m_cells.clear();
    // RDW_UPDATENOW paints before the call returns, so the map is filled when it is read.
    list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_EQ(c.cells, m_host->m_cells.size()) << "view " << c.view;
    for (const auto& [cell, drawn] : m_host->m_cells) {
      const auto [row, column] = cell;
      EXPECT_EQ(CellList::Text(row, column), drawn.text) << row << "," << column;
      EXPECT_EQ(CellList::Back(row, column), drawn.textBk) << row << "," << column;
      const bool ownFont = row == 1 && column == c.fontColumn;
      // CDRF_NEWFONT tells the control that another font was selected. CDRF_NOTIFYPOSTPAINT asks
      // for the later call in which the former font can be put back.
      EXPECT_EQ(ownFont ? CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT, drawn.prePaint)
          << "view " << c.view << " cell " << row << "," << column;
      // After the cell in its own font the list's font is back.
      if (ownFont) {
        EXPECT_EQ(drawn.fontBefore, drawn.fontAfterPostPaint) << "view " << c.view;
      }
    }
    list.DestroyWindow();
  }
}

TEST_F(ListCtrlTest, CellColoursAreTheListsOwnOrInTheLookStyleTheLooks) {
  CellList list;
  list.m_ownColors = FALSE;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, kListRect, m_host.get(), 100));
  Fill(list);
  const COLORREF listText = RGB(0x40, 0x10, 0x10);
  const COLORREF listBack = RGB(0xF0, 0xF0, 0xD0);
  list.SetTextColor(listText);
  list.SetBkColor(listBack);
  LOGBRUSH lookBrush = {};
  ::GetObject(m_look->GetListControlFillBrush(&list), sizeof(lookBrush), &lookBrush);
  const COLORREF lookText = m_look->GetListControlTextColor(&list);
  // Were the look's colours equal to the list's, the styled and unstyled rounds could not be told
  // apart.
  ASSERT_NE(lookBrush.lbColor, listBack);
  ASSERT_NE(lookText, listText);
  for (BOOL styled : {FALSE, TRUE}) {
    list.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, styled);
    m_host->m_cells.clear();
    list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_FALSE(m_host->m_cells.empty());
    for (const auto& [cell, drawn] : m_host->m_cells) {
      EXPECT_EQ(styled ? lookText : listText, drawn.text) << "styled " << styled;
      EXPECT_EQ(styled ? lookBrush.lbColor : listBack, drawn.textBk) << "styled " << styled;
    }
    // The erased background too.
    wintest::MemoryCanvas erased(SIZE{20, 20});
    // The message carries the device context to erase, so the background can be painted into a
    // small canvas and one pixel in its middle read.
    list.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(erased.dc()));
    EXPECT_EQ(styled ? lookBrush.lbColor : listBack, erased.pixel(10, 10)) << "styled " << styled;
  }
}

TEST_F(ListCtrlTest, TheLookStyleOfTheListIsTheHeadersToo) {
  CDovoListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, kListRect, m_host.get(), 100));
  // Switched on and then off, so a header that only ever followed one way would fail.
  for (BOOL styled : {TRUE, FALSE}) {
    EXPECT_EQ(0, list.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, styled));
    EXPECT_EQ(styled, list.IsVisualManagerStyle());
    EXPECT_EQ(styled, list.GetHeaderCtrl().IsVisualManagerStyle());
  }
}

// In the look's style a bordered list's border is the look's, on screen and in print.
TEST_F(ListCtrlTest, TheLookDrawsTheBorderOfABorderedListInItsStyle) {
  // A border is expected only where a bordered list is also in the look's style. The last two rows
  // each drop one of the two conditions.
  const struct {
    DWORD style;
    DWORD exStyle;
    BOOL styled;
    int borders;
  } cases[] = {
      {WS_BORDER, 0, TRUE, 1},
      {0, WS_EX_CLIENTEDGE, TRUE, 1},
      {0, 0, TRUE, 0},
      {WS_BORDER, 0, FALSE, 0},
  };
  for (const auto& c : cases) {
    CDovoListCtrl list;
    ASSERT_TRUE(list.CreateEx(c.exStyle, WC_LISTVIEW, nullptr, WS_CHILD | WS_VISIBLE | LVS_REPORT | c.style, kListRect,
                              m_host.get(), 100));
    list.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, c.styled);
    // Clears the calls recorded during creation and the change of style.
    m_look->clear();
    // A wParam of 1 asks for the whole frame to be painted instead of a region.
    list.SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(c.borders, m_look->count("OnDrawWindowBorder")) << c.style << " " << c.exStyle << " " << c.styled;
    // The window border is drawn as a control border: count the print's alone.
    m_look->clear();
    wintest::MemoryCanvas printed(SIZE{kListRect.Width(), kListRect.Height()});
    list.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(printed.dc()), PRF_NONCLIENT);
    EXPECT_EQ(c.borders, m_look->count("OnDrawControlBorder")) << c.style << " " << c.exStyle << " " << c.styled;
    if (c.borders != 0) {
      // Around the whole window, moved to (0, 0), not on glass.
      EXPECT_EQ(wintest::RecordingLook::describe(&list) + " " +
                    wintest::RecordingLook::describe(CRect(0, 0, kListRect.Width(), kListRect.Height())),
                m_look->lastArguments("OnDrawControlBorder"));
    }
    list.DestroyWindow();
  }
}

}  // namespace
