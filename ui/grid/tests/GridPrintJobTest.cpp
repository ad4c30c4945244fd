#include <afxwin.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A grid on a printer of the given resolution (the screen's is 96 dpi).
class JobGrid : public CDovoGridCtrl {
 public:
  void Start(CDC* dc, int dpi) {
    dc->m_bPrinting = TRUE;
    SetPrinting(dc);
    m_PrintParams.printerDpi = CSize(dpi, dpi);
    m_PrintParams.screenDpi = CSize(96, 96);
  }
  void ShowRowNumbers() { m_bShowRowNumbers = TRUE; }
};

// What a page recorded into a metafile holds: the widths of the pens made
// and the texts written.
struct PageRecord {
  std::set<int> penWidths;
  std::vector<std::wstring> texts;
};

int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  auto* page = reinterpret_cast<PageRecord*>(data);
  if (record->iType == EMR_CREATEPEN) {
    page->penWidths.insert(reinterpret_cast<const EMRCREATEPEN*>(record)->lopn.lopnWidth.x);
  } else if (record->iType == EMR_EXTTEXTOUTW) {
    const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    const auto* chars =
        reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
    page->texts.emplace_back(chars, text->emrtext.nChars);
  }
  return 1;
}

// Three 100-pixel columns a, b and c and rows "r0" ... in the first column;
// a US letter page at 600 dpi recorded into a metafile.
class GridPrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int column = 0; column < 3; ++column) {
      const wchar_t name[] = {static_cast<wchar_t>(L'a' + column), L'\0'};
      m_grid.InsertColumn(column, name, 100);
    }
    m_grid.EnableRowHeader(TRUE);
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void AddRows(int count, int lines = 1) {
    for (int index = 0; index < count; ++index) {
      CDovoGridRow* row = lines == 1 ? m_grid.CreateRow(3) : m_grid.CreateMultiLineRow(lines);
      CString text;
      text.Format(L"r%d", m_grid.GetRowCount());
      row->GetItem(0)->SetValue(COleVariant(text), FALSE);
      m_grid.AddRow(row, FALSE);
    }
    m_grid.AdjustLayout();
  }
  // The job up to the page count, on a page of that many units (a US
  // letter page by default).
  int Layout(CDC* dc, CSize page = CSize(5100, 6600)) {
    m_grid.Start(dc, 600);
    m_grid.PreparePrinting(&m_info, 0, std::max(0, m_grid.GetRowCount() - 1));
    EXPECT_TRUE(m_grid.BeginPrinting(dc, &m_info));
    m_info.m_rectDraw.SetRect(0, 0, page.cx, page.cy);
    m_info.m_rectDraw.DeflateRect(m_grid.GetPrintMargins(dc, &m_info));
    return m_grid.CalcPrintLayout(dc, &m_info);
  }
  void End(CDC* dc) {
    m_grid.EndPrinting(dc, &m_info);
    m_grid.SetPrinting(nullptr);
    m_grid.AdjustLayout();
  }
  // Page `page` printed into a metafile and read back.
  PageRecord PrintIntoMetafile(int pageNumber) {
    CWindowDC screen(nullptr);
    const CRect frame(0, 0, 21590, 27940);
    HDC recording = ::CreateEnhMetaFileW(screen.GetSafeHdc(), nullptr, frame, nullptr);
    CDC dc;
    dc.Attach(recording);
    Layout(&dc);
    m_info.m_nCurPage = static_cast<UINT>(pageNumber);
    m_grid.PrintPage(&dc, &m_info);
    End(&dc);
    dc.Detach();
    HENHMETAFILE metafile = ::CloseEnhMetaFile(recording);
    PageRecord page;
    ::EnumEnhMetaFile(nullptr, metafile, Collect, &page, nullptr);
    ::DeleteEnhMetaFile(metafile);
    return page;
  }

  wintest::TestWindow m_host{SIZE{420, 220}};
  JobGrid m_grid;
  CPrintInfo m_info;
};

// At 600 dpi one screen pixel is 6 units (6.25 rounded): the lines are 6
// units wide, a 100-pixel column is 625 units, the margins 300.
TEST_F(GridPrintJobTest, PrinterUnitsFollowTheResolutions) {
  AddRows(2);
  CWindowDC screen(nullptr);
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  ASSERT_EQ(Layout(&dc), 1);
  EXPECT_EQ(m_grid.GetPrintMargins(&dc, &m_info), CRect(300, 300, 300, 300));
  EXPECT_EQ(m_grid.GetPrintPageRecord().onePixel, CSize(6, 6));
  EXPECT_EQ(m_grid.GetPrintRowsRect().left, 300 + ::MulDiv(30, 600, 96)) << "the row header, 30 pixels";
  EXPECT_EQ(m_grid.GetPrintHeaderRect().top, 300) << "no page hooks: right under the top margin";
  const CDovoGridRow* second = m_grid.GetRow(1);
  EXPECT_EQ(second->GetItem(2)->GetRect().left - second->GetItem(1)->GetRect().left, 625);
  End(&dc);

  const PageRecord page = PrintIntoMetafile(1);
  EXPECT_EQ(page.penWidths, (std::set<int>{6}));
  EXPECT_EQ(m_grid.GetPrintColors().headerLine, RGB(128, 128, 128));
}

// Columns twice as wide as the paper print each band on two pages, the
// second starting where the first ended; a column that fits a page but not
// the rest of one starts the next page when columns may not be split.
TEST_F(GridPrintJobTest, WideColumnsAreCutIntoSlices) {
  AddRows(3);
  CWindowDC screen(nullptr);
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  // 3 x 625 on a rows area 1000 wide: the page less the margins and the
  // row header.
  const CSize page(1000 + ::MulDiv(30, 600, 96) + 600, 6600);
  struct Case {
    BOOL split;
    std::vector<int> offsets;
    std::vector<int> firstColumns;
  };
  for (const Case& c : {Case{TRUE, {0, 1000}, {0, 1}}, Case{FALSE, {0, 625, 1250}, {0, 1, 2}}}) {
    m_grid.EnableColumnSplit(c.split);
    const int pages = Layout(&dc, page);
    ASSERT_EQ(m_grid.GetPrintRowsRect().Width(), 1000);
    std::vector<int> offsets;
    std::vector<int> firstColumns;
    for (int index = 0; index < pages; ++index) {
      offsets.push_back(m_grid.GetPrintPage(index).m_nHorzOffset);
      firstColumns.push_back(m_grid.GetPrintPage(index).m_nFirstColumn);
    }
    EXPECT_EQ(offsets, c.offsets) << c.split;
    EXPECT_EQ(firstColumns, c.firstColumns) << c.split;
    EXPECT_EQ(m_grid.GetPrintPage(0).m_nTotalRows, 3) << c.split;
    End(&dc);
  }
}

// Row numbers count the rows under a collapsed group too; a row taller
// than a page is printed cut on a page of its own and the rows after it
// follow; afterwards the grid is laid out for the screen again.
TEST_F(GridPrintJobTest, RowNumbersCountHiddenRowsAndTallRowsGetAPageOfTheirOwn) {
  m_grid.ShowRowNumbers();
  CDovoGridRow* group = m_grid.CreateGroupRow(L"group");
  m_grid.AddRow(group, FALSE);
  for (int index = 0; index < 2; ++index) group->AddSubItem(m_grid.CreateRow(3), FALSE);
  group->Expand(FALSE);
  AddRows(1);
  AddRows(1, 400);
  AddRows(1);
  const CRect screenRect = m_grid.GetRow(3)->GetRect();

  const PageRecord page = PrintIntoMetafile(1);
  const std::vector<std::wstring>& texts = page.texts;
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"4"), texts.end()) << "the row after two hidden ones";
  EXPECT_EQ(std::find(texts.begin(), texts.end(), L"2"), texts.end());

  CWindowDC screen(nullptr);
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  ASSERT_EQ(Layout(&dc), 3);
  EXPECT_EQ(m_grid.GetPrintPage(0).m_nTotalRows, 4) << "the group, its two hidden rows and one more";
  EXPECT_EQ(m_grid.GetPrintPage(1).m_nFirstRow, 4);
  EXPECT_EQ(m_grid.GetPrintPage(1).m_nRows, 1) << "the tall row alone";
  EXPECT_EQ(m_grid.GetPrintPage(2).m_nFirstRow, 5);
  End(&dc);
  EXPECT_FALSE(m_grid.IsPrinting());
  EXPECT_EQ(m_grid.GetRow(3)->GetRect(), screenRect);
}

// A printed page for a person to look at, at 150 dpi.
TEST_F(GridPrintJobTest, APrintedPageIsSavedForReview) {
  m_grid.ShowRowNumbers();
  AddRows(12);
  wintest::MemoryCanvas canvas{SIZE{1275, 700}};
  ::PatBlt(canvas.dc(), 0, 0, 1275, 700, WHITENESS);
  CDC dc;
  dc.Attach(canvas.dc());
  m_grid.Start(&dc, 150);
  m_grid.PreparePrinting(&m_info, 0, m_grid.GetRowCount() - 1);
  ASSERT_TRUE(m_grid.BeginPrinting(&dc, &m_info));
  m_info.m_rectDraw.SetRect(0, 0, 1275, 700);
  m_info.m_rectDraw.DeflateRect(m_grid.GetPrintMargins(&dc, &m_info));
  ASSERT_GE(m_grid.CalcPrintLayout(&dc, &m_info), 1);
  m_info.m_nCurPage = 1;
  m_grid.PrintPage(&dc, &m_info);
  End(&dc);
  dc.Detach();
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-printed-page.png"));
  EXPECT_EQ(canvas.countPixels(RGB(255, 255, 255), RECT{0, 0, 1275, 74}), 1275 * 74) << "the top margin stays blank";
  EXPECT_EQ(canvas.pixel(75, 75), RGB(128, 128, 128)) << "the corner's frame starts at the margin";
}

}  // namespace
