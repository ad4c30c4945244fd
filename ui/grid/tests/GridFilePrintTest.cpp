#include <afxdlgs.h>
#include <afxwin.h>
#include <gtest/gtest.h>
#include <winspool.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridView.h"

namespace {

// The grid prints through the system's PostScript driver to a printer whose
// port is a file; ui_grid_print_reader counts the file's pages with an
// independent PostScript interpreter.

const wchar_t kPrinterName[] = L"Grid File Printer";
const wchar_t kDriverName[] = L"Grid File PostScript";
const char kOutputFile[] = TEST_OUTPUT_DIR "/grid-print.ps";

// The printer description the driver reads: one A4 sheet, in colour.
const char kPrinterDescription[] =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"GRIDFILE.PPD\"\n"
    "*ModelName: \"Grid File Printer\"\n"
    "*ShortNickName: \"Grid File Printer\"\n"
    "*NickName: \"Grid File Printer\"\n"
    "*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: True\n"
    "*DefaultColorSpace: RGB\n"
    "*TTRasterizer: Type42\n"
    "*DefaultResolution: 300dpi\n"
    "*OpenUI *PageSize: PickOne\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*DefaultImageableArea: A4\n"
    "*ImageableArea A4/A4: \"18 18 577 824\"\n"
    "*DefaultPaperDimension: A4\n"
    "*PaperDimension A4/A4: \"595 842\"\n";

// The port names the file by its full path: the spooler does not run in the
// test's folder.
std::wstring FullPath(const char* path) {
  char full[MAX_PATH] = {};
  const DWORD length = ::GetFullPathNameA(path, MAX_PATH, full, nullptr);
  return std::wstring(full, full + length);
}

// The description file in the driver folder, where the driver looks for it.
std::wstring WriteDescription() {
  wchar_t folder[MAX_PATH] = {};
  DWORD needed = 0;
  if (!::GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(folder), sizeof(folder), &needed))
    return std::wstring();
  const std::wstring versionFolder = std::wstring(folder) + L"\\3";
  ::CreateDirectoryW(versionFolder.c_str(), nullptr);
  const std::wstring path = versionFolder + L"\\gridfile.ppd";
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::wstring();
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, kPrinterDescription, sizeof(kPrinterDescription) - 1, &written, nullptr);
  ::CloseHandle(file);
  return ok ? path : std::wstring();
}

// Other test programs share the prefix and expect a machine without
// printers.
void RemoveFilePrinter() {
  HANDLE printer = nullptr;
  if (!::OpenPrinterW(const_cast<LPWSTR>(kPrinterName), &printer, nullptr)) return;
  ::DeletePrinter(printer);
  ::ClosePrinter(printer);
}

// A PostScript printer whose port is the output file, made anew for each run
// so that the port follows the build folder.
bool InstallFilePrinter() {
  std::wstring description = WriteDescription();
  if (description.empty()) return false;
  std::wstring driverFile = L"wineps.drv";
  DRIVER_INFO_3W driver = {};
  driver.cVersion = 3;
  driver.pName = const_cast<LPWSTR>(kDriverName);
  driver.pDriverPath = &driverFile[0];
  driver.pDataFile = &description[0];
  driver.pConfigFile = &driverFile[0];
  if (!::AddPrinterDriverW(nullptr, 3, reinterpret_cast<LPBYTE>(&driver))) return false;

  RemoveFilePrinter();
  std::wstring port = FullPath(kOutputFile);
  std::wstring processor = L"WinPrint";
  std::wstring dataType = L"RAW";
  PRINTER_INFO_2W info = {};
  info.pPrinterName = const_cast<LPWSTR>(kPrinterName);
  info.pPortName = &port[0];
  info.pDriverName = const_cast<LPWSTR>(kDriverName);
  info.pPrintProcessor = &processor[0];
  info.pDatatype = &dataType[0];
  HANDLE printer = ::AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
  if (printer == nullptr) return false;
  ::ClosePrinter(printer);
  return true;
}

// A view whose print job the test runs page by page, as the print command
// does.
class PrintingView : public CDovoGridView {
 public:
  using CDovoGridView::OnBeginPrinting;
  using CDovoGridView::OnEndPrinting;
  using CDovoGridView::OnPreparePrinting;
  using CDovoGridView::OnPrint;
};

class GridFilePrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Grid print", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
    m_view = new PrintingView;
    ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), m_frame,
                               AFX_IDW_PANE_FIRST, nullptr));
  }
  void TearDown() override {
    RemoveFilePrinter();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  // Prints the whole job; the number of pages the job announced.
  UINT PrintJob(HDC printerDC) {
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_pPD->m_pd.hDC = printerDC;  // the print information's from here on
    if (!m_view->OnPreparePrinting(&info)) return 0;
    CDC dc;
    dc.Attach(printerDC);
    dc.m_bPrinting = TRUE;
    m_view->OnBeginPrinting(&dc, &info);
    DOCINFOW document = {sizeof(DOCINFOW), L"Grid", nullptr, nullptr, 0};
    const UINT pages = info.GetMaxPage();
    bool ok = ::StartDocW(printerDC, &document) > 0;
    for (info.m_nCurPage = 1; ok && info.m_nCurPage <= pages; ++info.m_nCurPage) {
      ok = ::StartPage(printerDC) > 0;
      info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
      if (ok) m_view->OnPrint(&dc, &info);
      ok = ok && ::EndPage(printerDC) > 0;
    }
    ok = ok && ::EndDoc(printerDC) > 0;
    m_view->OnEndPrinting(&dc, &info);
    dc.Detach();
    return ok ? pages : 0;
  }

  CFrameWnd* m_frame = nullptr;
  PrintingView* m_view = nullptr;
};

TEST_F(GridFilePrintTest, AGridOfThreePagesPrintsToTheFilePrinter) {
  ASSERT_TRUE(InstallFilePrinter()) << ::GetLastError();
  ::DeleteFileA(kOutputFile);
  CDovoGridCtrl& grid = *m_view->GetGridCtrl();
  grid.InsertColumn(0, L"Name", 120);
  grid.InsertColumn(1, L"Size", 80);
  const int rowCount = 120;
  for (int i = 0; i < rowCount; ++i) {
    CDovoGridRow* row = grid.CreateRow(2);
    grid.AddRow(row, FALSE);
    CString name;
    name.Format(L"Message %d", i + 1);
    row->GetItem(0)->SetValue(COleVariant(name), FALSE);
    row->GetItem(1)->SetValue(COleVariant(static_cast<long>((i + 1) * 7)), FALSE);
  }
  grid.AdjustLayout();

  HDC printer = ::CreateDCW(nullptr, kPrinterName, nullptr, nullptr);
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(PrintJob(printer), 3u);
  // Written out by the spooler by the end of the job.
  std::ifstream output(kOutputFile, std::ios::binary);
  ASSERT_TRUE(output.good()) << "the port wrote no file";
  const std::string text((std::istreambuf_iterator<char>(output)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("%%Page: 3 3"), std::string::npos);
}

}  // namespace
