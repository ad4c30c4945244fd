#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"
#include "ui/grid/tests/PrintSupport.h"

namespace {

const wchar_t kTwoLinePreview[] = L"one two three four five six seven eight nine ten eleven twelve thirteen";

// A report of one 200-pixel column with a row that shows a preview and a
// group row, on a page in the printer font.
class ReportPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    m_report.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_screenFont.handle()), FALSE);
    m_report.InsertColumn(0, L"Subject", 200);
    m_row = static_cast<CDovoReportRow*>(m_report.CreateRow(1));
    m_row->SetPreviewText(kTwoLinePreview);
    m_report.AddRow(m_row, FALSE);
    m_group = m_report.CreateGroupRow(L"Older");
    m_report.AddRow(m_group, FALSE);
    m_report.AdjustLayout();
    m_page.Attach(m_canvas.dc());
    m_oldFont = ::SelectObject(m_canvas.dc(), m_printerFont.handle());
  }
  void TearDown() override {
    ::SelectObject(m_canvas.dc(), m_oldFont);
    m_page.Detach();
    m_report.DestroyWindow();
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_host{SIZE{420, 220}};
  wintest::PinnedFont m_screenFont{13};
  wintest::PinnedFont m_printerFont{24};
  wintest::MemoryCanvas m_canvas{SIZE{400, 200}};
  CDC m_page;
  HGDIOBJ m_oldFont = nullptr;
  printtest::PrintGrid<CDovoReportCtrl> m_report;
  CDovoReportRow* m_row = nullptr;
  CDovoGridRow* m_group = nullptr;
};

// On paper a group row is 16 screen pixels taller and a preview may take
// its lines in the printer font plus 2 screen pixels, all in printer units.
TEST_F(ReportPrintTest, PrintHeightsAreTheScreenAdditionsInPrinterUnits) {
  const int printerText = m_printerFont.textHeight();
  const struct {
    BOOL preview;
    CSize dpi;
    int groupExtra;
    int previewHeight;
  } cases[] = {
      {TRUE, {96, 96}, 16, 3 * printerText + 2},
      {TRUE, {96, 192}, 32, 3 * printerText + 4},
      {TRUE, {600, 300}, 50, 3 * printerText + 6},
      {FALSE, {96, 192}, 32, 0},
  };
  for (const auto& c : cases) {
    m_report.EnablePreview(c.preview, 3);
    m_report.StartPrinting(&m_page, c.dpi, m_printerFont.handle());
    m_report.SetRowHeight();
    const GridPrintParams& print = m_report.GetPrintParams();
    EXPECT_EQ(print.groupRowHeight, print.rowHeight + c.groupExtra) << c.dpi.cy;
    EXPECT_EQ(m_report.GetMaxPreviewHeight(), c.previewHeight) << c.dpi.cy;
    m_report.StopPrinting();
  }
}

// The pages are cut by row heights alone: a row keeps the preview it takes
// on screen to the screen, and is printed one line high.
TEST_F(ReportPrintTest, ARowWithAPreviewPrintsOneLineHighAndKeepsItsPreviewOnScreen) {
  m_report.EnablePreview(TRUE, 3);
  const int screenLine = m_report.GetRowHeight();
  const int screenHeight = m_row->GetRect().Height();
  ASSERT_GT(screenHeight, screenLine) << "the preview enlarges the row on screen";

  m_report.StartPrinting(&m_page, CSize(96, 192), m_printerFont.handle());
  m_report.SetRowHeight();
  GridPrintParams& print = m_report.Params();
  print.listRect = CRect(0, 0, 400, 2000);
  print.rowCounter = 0;
  int y = 10;
  m_row->Reposition(y);
  EXPECT_EQ(m_row->GetRect().Height(), print.rowHeight);
  EXPECT_EQ(y, 10 + print.rowHeight);
  m_group->Reposition(y);
  EXPECT_EQ(m_group->GetRect().Height(), print.groupRowHeight);
  EXPECT_EQ(y, 10 + print.rowHeight + print.groupRowHeight);
  m_report.StopPrinting();

  m_report.AdjustLayout();
  EXPECT_EQ(m_row->GetRect().Height(), screenHeight);
}

}  // namespace
