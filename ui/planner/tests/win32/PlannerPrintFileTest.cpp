/*
 * Calls the planner's print handlers by hand in the order of MFC's print loop, around real GDI
 * document and page calls, and checks the first four bytes of the resulting file.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "testing/win32/win32/TestPrinter.h"
#include "ui/planner/CDovoPlannerPrint.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

// A week printed on the test printer into a PostScript file; the test
// program's runner turns the file into text with an independent reader and
// looks for the header, the appointment and the page number.
TEST(PlannerPrintFileTest, AWeekPrintsToAPostScriptFile) {
  ViewWindow window;
  window.planner.SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek);
  // 8 May 2024 is a Wednesday, so the appointment on Tuesday the 7th falls in the same week.
  window.planner.SetDate(COleDateTime(2024, 5, 8, 0, 0, 0));
  auto* dentist = new CDovoAppointment;
  dentist->SetInterval(COleDateTime(2024, 5, 7, 10, 0, 0), COleDateTime(2024, 5, 7, 11, 0, 0));
  dentist->SetDescription(L"Dentist");
  ASSERT_TRUE(window.planner.AddAppointment(dentist));

  wintest::TestPrinter printer;
  ASSERT_TRUE(printer.Installed());
  HDC printerDC = ::CreateDCW(nullptr, wintest::TestPrinter::kName, nullptr, nullptr);
  ASSERT_NE(printerDC, nullptr);
  wchar_t path[MAX_PATH] = {};
  ASSERT_NE(::GetFullPathNameW(TEST_OUTPUT_DIR L"/planner-printout.ps", MAX_PATH, path, nullptr), 0u);
  ::DeleteFileW(path);

  CDC dc;
  dc.Attach(printerDC);
  dc.m_bPrinting = TRUE;
  CPrintInfo info;
  window.planner.OnPreparePrinting(&info);
  window.planner.OnBeginPrinting(&dc, &info);
  DOCINFOW document = {};
  document.cbSize = sizeof(document);
  document.lpszDocName = L"Planner";
  // An output name sends the job to this file instead of the printer's port.
  document.lpszOutput = path;
  ASSERT_GT(::StartDocW(printerDC, &document), 0);
  ASSERT_GT(::StartPage(printerDC), 0);
  // No framework loop runs here, so the page number and drawing area must be filled in before
  // OnPrint.
  info.m_nCurPage = 1;
  info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  window.planner.OnPrint(&dc, &info);
  EXPECT_GT(::EndPage(printerDC), 0);
  EXPECT_GT(::EndDoc(printerDC), 0);
  window.planner.OnEndPrinting(&dc, &info);
  ::DeleteDC(dc.Detach());

  std::ifstream file(path, std::ios::binary);
  // Four NULs stand in until the read, so a missing or empty file fails the comparison.
  std::string start(4, '\0');
  file.read(&start[0], 4);
  EXPECT_EQ(start, "%!PS");
}

}  // namespace
