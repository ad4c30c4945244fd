#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "afxpriv.h"
#include "platform/mfc/CCmdUI.h"
#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestPrinter.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoPrintPreviewCtrl.h"
#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/tests/ApplicationPrinter.h"
#include "ui/ribbon/tests/NumberedPagesView.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

// The page's controls by their template IDs.
enum : UINT {
  kCollate = 17155,
  kCopies = 17156,
  kFrom = 17164,
  kPageLabel = 17165,
  kTo = 17166,
  kPages = 17163,
  kZoomLabel = 17172,
  kZoomSlider = 17173,
  kPrinters = 17169,
  kPaper = 17167,
  kOrientation = 17162,
  kNext = AFX_ID_PREVIEW_NEXT,
  kPrev = AFX_ID_PREVIEW_PREV,
  kPrint = AFX_ID_PREVIEW_PRINT,
};

CDovoRibbonComboGalleryCtrl* Gallery(CWnd* page, UINT id) {
  return dynamic_cast<CDovoRibbonComboGalleryCtrl*>(CWnd::FromHandlePermanent(page->GetDlgItem(id)->GetSafeHwnd()));
}

std::vector<CString> Labels(CDovoRibbonComboGalleryCtrl* gallery) {
  std::vector<CString> labels;
  for (CDovoBaseRibbonElement* icon : gallery->GetGallery().GetIcons()) labels.push_back(icon->GetText());
  return labels;
}

CString Text(CWnd* page, UINT id) {
  CString text;
  page->GetDlgItemText(id, text);
  return text;
}

BOOL Enabled(CWnd* page, UINT id) { return page->GetDlgItem(id)->IsWindowEnabled(); }

// Records what a command's update asks for.
class RecordingCmdUI : public CCmdUI {
 public:
  void Enable(BOOL bOn) override { m_enabled = bOn; }
  void SetCheck(int nCheck) override { m_checked = nCheck; }
  BOOL m_enabled = -1;
  int m_checked = -1;
};

// A shown frame whose active view has some numbered pages, the test printer
// the application's, and a print page on the frame.
class RibbonBackstagePagePrintTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_printer.Installed());
    ASSERT_TRUE(SelectApplicationPrinter(wintest::TestPrinter::kName));
    m_frame = new wintest::CommandOfferingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Pages", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 720)));
    m_window = m_frame->GetSafeHwnd();
    m_savedMain = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = m_frame;
  }
  void TearDown() override {
    m_page.reset();
    // Given back first: a main window's end posts the thread's quit, which
    // would end the next test's modal loop at once.
    AfxGetApp()->m_pMainWnd = m_savedMain;
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    AfxGetApp()->SelectPrinter(nullptr, nullptr);
  }
  // The frame's active view, of `pages` pages; it goes with the frame.
  NumberedPagesView* AddView(UINT pages) {
    auto* view = new NumberedPagesView(pages);
    if (!view->Create(nullptr, L"", WS_CHILD, CRect(0, 0, 300, 300), m_frame, AFX_IDW_PANE_FIRST, nullptr))
      return nullptr;
    m_frame->SetActiveView(view);
    return view;
  }
  // The page on the frame, as the backstage view makes it.
  CDovoRibbonBackstagePagePrint* OpenPage() {
    m_page = std::make_unique<CDovoRibbonBackstagePagePrint>();
    if (!m_page->Create(0u, m_frame)) return nullptr;
    m_page->SetWindowPos(nullptr, 0, 0, 900, 660, SWP_NOZORDER | SWP_SHOWWINDOW);
    wintest::pumpPendingMessages();
    return m_page.get();
  }

  SandboxedApplication m_application;
  wintest::TestPrinter m_printer;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  CWnd* m_savedMain = nullptr;
  std::unique_ptr<CDovoRibbonBackstagePagePrint> m_page;
};

// One page: only all pages and the selection; no range to type.
TEST_F(RibbonBackstagePagePrintTest, AOnePageViewOffersAllPagesAndTheSelectionOnly) {
  NumberedPagesView* view = AddView(1);
  ASSERT_NE(view, nullptr);
  view->m_allowSelection = TRUE;
  CDovoRibbonBackstagePagePrint* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetPreviewCtrl(), nullptr);
  EXPECT_EQ(Labels(Gallery(page, kPages)), (std::vector<CString>{L"Print All Pages", L"Print Selection"}));
  EXPECT_FALSE(Enabled(page, kFrom));
  EXPECT_FALSE(Enabled(page, kTo));
  EXPECT_EQ(Gallery(page, kPages)->GetSelectedItem(), 0);
  EXPECT_STREQ(Gallery(page, kPages)->GetGallery().GetIcons()[0]->CDovoBaseRibbonElement::GetDescription(),
               L"Print the entire document");
}

// The Print button's 32 x 32 image grows with the screen's scale.
TEST_F(RibbonBackstagePagePrintTest, ThePrintButtonsImageFollowsTheScreensScale) {
  ASSERT_NE(AddView(1), nullptr);
  const BOOL savedScaling = dovoGlobalData.m_scaleImagesByDpi;
  dovoGlobalData.m_scaleImagesByDpi = TRUE;
  for (const auto& [scale, side] : {std::pair{1.0, 32}, std::pair{1.5, 48}}) {
    SCOPED_TRACE(scale);
    const ribbontest::DpiScale dpi(scale);
    CDovoRibbonBackstagePagePrint* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const auto image = reinterpret_cast<HBITMAP>(page->GetDlgItem(kPrint)->SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP bitmap = {};
    ASSERT_NE(::GetObject(image, sizeof(bitmap), &bitmap), 0);
    EXPECT_EQ(bitmap.bmHeight, side);
    m_page->DestroyWindow();
  }
  dovoGlobalData.m_scaleImagesByDpi = savedScaling;
}

// Five pages: the range items too; a range outside the pages, or one that
// ends before it starts, is refused with the range prompt, as are copies
// outside 1 to 9999.
TEST_F(RibbonBackstagePagePrintTest, CopiesAndPageRangesOutsideTheirBoundsAreRefused) {
  NumberedPagesView* view = AddView(5);
  ASSERT_NE(view, nullptr);
  view->m_copiesByDriver = FALSE;
  CDovoRibbonBackstagePagePrint* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Labels(Gallery(page, kPages)),
            (std::vector<CString>{L"Print All Pages", L"Print Current Page", L"Print Custom Range"}));
  EXPECT_TRUE(Enabled(page, kFrom));
  Gallery(page, kPages)->SelectItem(2);
  const struct {
    const wchar_t* copies;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* prompt;  // null: accepted
  } cases[] = {
      {L"1", L"2", L"3", nullptr},
      {L"0", L"1", L"", L"Enter an integer between 1 and 9999."},
      {L"10000", L"1", L"", L"Enter an integer between 1 and 9999."},
      {L"2", L"1", L"0", L"Enter an integer between 1 and 5."},
      {L"2", L"0", L"", L"Enter an integer between 1 and 5."},
      {L"2", L"6", L"", L"Enter an integer between 1 and 5."},
      {L"2", L"4", L"2", L"Enter an integer between 4 and 5."},
      {L"9999", L"3", L"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "copies " << c.copies << " from " << c.from << " to " << c.to);
    wintest::MessageBoxHook boxes(IDOK);
    ASSERT_TRUE(boxes.installed());
    page->SetDlgItemText(kCopies, c.copies);
    page->SetDlgItemText(kFrom, c.from);
    page->SetDlgItemText(kTo, c.to);
    EXPECT_EQ(page->PreparePrint(), c.prompt == nullptr);
    if (c.prompt == nullptr) {
      EXPECT_TRUE(boxes.calls().empty());
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].text, c.prompt);
    }
  }
  // An empty To prints the From page alone.
  const PRINTDLG* pd = page->GetPrintDlg();
  EXPECT_EQ(pd->nFromPage, 3);
  EXPECT_EQ(pd->nToPage, 3);
  EXPECT_NE(pd->Flags & PD_PAGENUMS, 0u);
  EXPECT_EQ(dovoPrintInfo.m_nCopies, 9999);
  EXPECT_TRUE(dovoPrintInfo.m_bPending);
}

// The slider zooms and says by how much; the page buttons stop at the ends.
TEST_F(RibbonBackstagePagePrintTest, TheSliderZoomsAndThePageButtonsStopAtTheEnds) {
  ASSERT_NE(AddView(3), nullptr);
  CDovoRibbonBackstagePagePrint* page = OpenPage();
  ASSERT_NE(page, nullptr);
  CDovoPrintPreviewCtrl* preview = page->GetPreviewCtrl();
  ASSERT_NE(preview, nullptr);
  CString fitted;
  fitted.Format(L"%d %%", static_cast<int>(preview->GetZoomFactor() * 100));
  EXPECT_EQ(Text(page, kZoomLabel), fitted);
  CWnd* slider = page->GetDlgItem(kZoomSlider);
  slider->SendMessage(TBM_SETPOS, TRUE, 37);
  page->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 37), reinterpret_cast<LPARAM>(slider->GetSafeHwnd()));
  EXPECT_EQ(Text(page, kZoomLabel), L"37 %");
  EXPECT_EQ(preview->GetZoom(), 37);
  EXPECT_EQ(preview->GetZoomFactor(), 0.37);

  EXPECT_EQ(Text(page, kPageLabel), L"Page 1");
  EXPECT_FALSE(Enabled(page, kPrev));
  EXPECT_TRUE(Enabled(page, kNext));
  page->SendMessage(WM_COMMAND, kNext);
  page->SendMessage(WM_COMMAND, kNext);
  EXPECT_EQ(preview->GetCurrentPage(), 3u);
  EXPECT_EQ(Text(page, kPageLabel), L"Page 3");
  EXPECT_FALSE(Enabled(page, kNext));
  EXPECT_TRUE(Enabled(page, kPrev));
  page->SendMessage(WM_COMMAND, kNext);
  EXPECT_EQ(preview->GetCurrentPage(), 3u);
  EXPECT_FALSE(Enabled(page, kNext));
  wintest::MemoryCanvas shown = wintest::captureClient(page->GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/print-page.png");
}

// The view's page description is a format only with one integer
// conversion; anything else is shown as it stands.
TEST_F(RibbonBackstagePagePrintTest, ThePageDescriptionIsAFormatOnlyForIntegers) {
  const struct {
    const wchar_t* description;
    const wchar_t* shown;
  } cases[] = {
      {L"Sheet %u of the book\nSheets", L"Sheet 1 of the book"},
      {L"%03d%%\n", L"001%"},
      {L"Page %s\n", L"Page %s"},
      {L"Page %d of %d\n", L"Page %d of %d"},
      {L"%n\n", L"%n"},
      {L"No. %i\n", L"No. 1"},
      {L"%999999999d\n", L"%999999999d"},
      {L"\n", L"1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.description);
    NumberedPagesView* view = AddView(2);
    ASSERT_NE(view, nullptr);
    view->m_pageDescription = c.description;
    CDovoRibbonBackstagePagePrint* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(page, kPageLabel), c.shown);
    m_page.reset();
  }
}

// Outside a backstage view Print is disabled: it would store the settings
// and print nothing.
TEST_F(RibbonBackstagePagePrintTest, PrintOutsideABackstageViewIsDisabled) {
  NumberedPagesView* view = AddView(2);
  ASSERT_NE(view, nullptr);
  CDovoRibbonBackstagePagePrint* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Enabled(page, kPrint));
  dovoPrintInfo.m_bPending = FALSE;
  page->SendMessage(WM_COMMAND, kPrint);
  EXPECT_FALSE(dovoPrintInfo.m_bPending);
  EXPECT_EQ(page->GetPrintView(), nullptr);
  m_page.reset();
  wintest::pumpPendingMessages();
  EXPECT_EQ(view->m_printCommands, 0);
}

// "Print to File" is the print dialog's flag, its check mark following it.
TEST_F(RibbonBackstagePagePrintTest, PrintToFileTogglesItsCheck) {
  ASSERT_NE(AddView(2), nullptr);
  CDovoRibbonBackstagePagePrint* page = OpenPage();
  ASSERT_NE(page, nullptr);
  for (int expected : {1, 0}) {
    page->SendMessage(WM_COMMAND, 17158);
    RecordingCmdUI update;
    update.m_nID = 17158;
    ASSERT_TRUE(page->OnCmdMsg(17158, CN_UPDATE_COMMAND_UI, &update, nullptr));
    EXPECT_EQ(update.m_enabled, TRUE);
    EXPECT_EQ(update.m_checked, expected);
    EXPECT_EQ((page->GetPrintDlg()->Flags & PD_PRINTTOFILE) != 0, expected == 1);
  }
}

// Without a view, or with a view but no printer (the session's print server
// gives the test machine one, so the view reports none as it would find
// none), the page shows what it cannot do.
TEST(RibbonBackstagePagePrintDisabledTest, WithoutAViewOrAPrinterTheControlsAreDisabled) {
  SandboxedApplication application;
  auto* frame = new wintest::CommandOfferingFrame<CFrameWnd>;
  ASSERT_TRUE(frame->Create(nullptr, L"Pages", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 720)));
  const HWND window = frame->GetSafeHwnd();
  CWnd* savedMain = AfxGetApp()->m_pMainWnd;
  AfxGetApp()->m_pMainWnd = frame;
  AfxGetApp()->SelectPrinter(nullptr, nullptr);
  for (BOOL withView : {FALSE, TRUE}) {
    SCOPED_TRACE(withView ? "a view but no printer" : "no view");
    if (withView) {
      auto* view = new NumberedPagesView(3);
      view->m_noPrinter = TRUE;
      ASSERT_TRUE(
          view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), frame, AFX_IDW_PANE_FIRST, nullptr));
      frame->SetActiveView(view);
    }
    CDovoRibbonBackstagePagePrint page;
    ASSERT_TRUE(page.Create(0u, frame));
    page.SetWindowPos(nullptr, 0, 0, 900, 660, SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_EQ(page.GetPreviewCtrl(), nullptr);
    EXPECT_EQ(page.GetPrintDlg(), nullptr);
    const UINT disabled[] = {kPrint, kPrev, kNext,    kPageLabel,   kZoomLabel, kZoomSlider, kPrinters, kPages,
                             kFrom,  kTo,   kCollate, kOrientation, kPaper,     kCopies,     17170};
    for (UINT id : disabled) EXPECT_FALSE(Enabled(&page, id)) << id;
    EXPECT_EQ(Text(&page, kPageLabel), L"");
    EXPECT_EQ(Text(&page, kZoomLabel), L"");
    EXPECT_FALSE(page.PreparePrint());
    if (withView) {
      wintest::pumpPendingMessages();
      wintest::savePng(wintest::captureClient(page.GetSafeHwnd()), TEST_OUTPUT_DIR "/print-page-disabled.png");
    }
    page.DestroyWindow();
  }
  AfxGetApp()->m_pMainWnd = savedMain;
  ::DestroyWindow(window);
}

// Print on the page inside a real backstage view: pages 2 to 3 of five,
// two copies, on the named printer. The view closes, and the view's print
// command then prints them.
void PrintPagesTwoAndThreeTwice(CFrameWnd* frame, NumberedPagesView* view, const wchar_t* printer) {
  CDovoRibbonBar ribbon;
  CDovoRibbonMainButton mainButton{&ribbon};
  ASSERT_TRUE(wintest::CreateRibbonWindow(ribbon, frame));
  ribbon.AddCategory(L"Home");
  ribbon.SetApplicationButton(&mainButton, CSize(40, 40));
  ribbon.SetBackstageMode(TRUE);
  CDovoRibbonBackstageViewPanel* panel = ribbon.AddBackstageCategory(L"File");
  auto command = std::make_unique<CDovoRibbonButton>(0x9003, L"Print");
  command->SetCommandButtonMode();
  command->AddSubItem(
      std::make_unique<CDovoRibbonBackstageViewItemForm>(0, RUNTIME_CLASS(CDovoRibbonBackstagePagePrint)));
  panel->Insert(std::move(command), -1);
  frame->RecalcLayout();
  ASSERT_TRUE(ribbon.ShowBackstagePrintView());
  wintest::pumpPendingMessages();

  CDovoRibbonBackstagePagePrint* page = nullptr;
  CDovoRibbonBackstageView* backstage = nullptr;
  for (CWnd* child = frame->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    if (auto* found = dynamic_cast<CDovoRibbonBackstageView*>(CWnd::FromHandlePermanent(child->GetSafeHwnd())))
      backstage = found;
  }
  ASSERT_NE(backstage, nullptr);
  for (CWnd* child = backstage->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    if (auto* found = dynamic_cast<CDovoRibbonBackstagePagePrint*>(CWnd::FromHandlePermanent(child->GetSafeHwnd())))
      page = found;
  }
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Enabled(page, kPrint));
  if (printer != nullptr) {
    int index = -1;
    for (INT_PTR i = 0; i < page->GetPrinters().GetSize(); ++i)
      if (page->GetPrinters()[i].m_strPrinterName == printer) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "no printer " << CStringA(printer).GetString();
    Gallery(page, kPrinters)->SelectItem(index);
    page->SendMessage(WM_COMMAND, kPrinters);
    ASSERT_EQ(page->GetDeviceName(), printer);
  }
  wintest::savePng(wintest::captureWindow(frame->GetSafeHwnd()), TEST_OUTPUT_DIR "/print-page-backstage.png");
  Gallery(page, kPages)->SelectItem(2);
  page->SetDlgItemText(kFrom, L"2");
  page->SetDlgItemText(kTo, L"3");
  page->SetDlgItemText(kCopies, L"2");
  dovoPrintInfo.m_bPending = FALSE;
  page->SendMessage(WM_COMMAND, kPrint);
  EXPECT_TRUE(dovoPrintInfo.m_bPending);
  EXPECT_EQ(dovoPrintInfo.m_nFromPage, 2);
  EXPECT_EQ(dovoPrintInfo.m_nToPage, 3);
  EXPECT_EQ(dovoPrintInfo.m_nCopies, 2);
  EXPECT_EQ(dovoPrintInfo.m_dwFlags & PD_PAGENUMS, static_cast<DWORD>(PD_PAGENUMS));
  EXPECT_EQ(view->m_printCommands, 0) << "not before the backstage view has closed";
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return view->m_printCommands > 0; }));
  EXPECT_FALSE(ribbon.IsBackstageViewActive());
  EXPECT_EQ(view->m_printCommands, 1);
}

// On the file printer; CheckPrintPageJob.py reads the file back as four pages.
TEST_F(RibbonBackstagePagePrintTest, PrintClosesTheBackstageAndTheViewPrintsTheChosenPages) {
  NumberedPagesView* view = AddView(5);
  ASSERT_NE(view, nullptr);
  view->m_copiesByDriver = FALSE;
  wchar_t path[MAX_PATH] = {};
  ASSERT_NE(::GetFullPathNameW(TEST_OUTPUT_DIR L"/print-page-job.ps", MAX_PATH, path, nullptr), 0u);
  ::DeleteFileW(path);
  view->m_output = path;
  PrintPagesTwoAndThreeTwice(m_frame, view, nullptr);
  WIN32_FILE_ATTRIBUTE_DATA file = {};
  ASSERT_TRUE(::GetFileAttributesExW(path, GetFileExInfoStandard, &file));
  EXPECT_GT(file.nFileSizeLow, 0u);
}

// The PDF files the session's print server has written so far.
std::vector<std::wstring> PdfFiles(const std::wstring& folder) {
  std::vector<std::wstring> files;
  WIN32_FIND_DATAW found = {};
  HANDLE search = ::FindFirstFileW((folder + L"\\*.pdf").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    files.push_back(folder + L"\\" + found.cFileName);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return files;
}

// The session's print server's PDF queue, through the spooler: the papers
// are the queue's printer description's (CheckPrintPageJob.py compares the
// names this writes), and the job comes out as a PDF of four pages, which
// the reader opens with the PDF tools.
TEST_F(RibbonBackstagePagePrintTest, ThePdfQueuePrintsTheChosenPagesAndOffersItsPapers) {
  wchar_t unixFolder[MAX_PATH] = {};
  ASSERT_GT(::GetEnvironmentVariableW(L"MAILMIG_PDF_FOLDER", unixFolder, MAX_PATH), 0u)
      << "no print server: tools/wine-session starts one where tools/setup installed it";
  const std::wstring folder = std::wstring(L"Z:") + unixFolder;
  NumberedPagesView* view = AddView(5);
  ASSERT_NE(view, nullptr);
  view->m_copiesByDriver = FALSE;
  const std::vector<std::wstring> before = PdfFiles(folder);
  PrintPagesTwoAndThreeTwice(m_frame, view, L"TestPDF");

  // The printer switch was the application's: a new page opens on the queue.
  CDovoRibbonBackstagePagePrint* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetDeviceName(), L"TestPDF");
  ASSERT_GT(page->GetPapers().GetSize(), 0);
  CStringA names;
  for (INT_PTR i = 0; i < page->GetPapers().GetSize(); ++i) names += CStringA(page->GetPapers()[i].m_strName) + "\n";
  FILE* papers = _wfopen(TEST_OUTPUT_DIR L"/print-page-papers.txt", L"wb");
  ASSERT_NE(papers, nullptr);
  fwrite(names.GetString(), 1, static_cast<size_t>(names.GetLength()), papers);
  fclose(papers);

  // The server writes the file once the job has gone through its filters;
  // it is whole once it ends with the PDF end-of-file mark.
  auto complete = [](const std::wstring& file) {
    FILE* pdf = _wfopen(file.c_str(), L"rb");
    if (pdf == nullptr) return false;
    char tail[64] = {};
    fseek(pdf, -static_cast<long>(sizeof(tail) - 1), SEEK_END);
    const size_t read = fread(tail, 1, sizeof(tail) - 1, pdf);
    fclose(pdf);
    return std::string(tail, read).find("%%EOF") != std::string::npos;
  };
  // A file that ends whole may still grow: taken once its size held for a poll.
  auto size = [](const std::wstring& file) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    return ::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data) ? data.nFileSizeLow : 0u;
  };
  std::wstring job;
  DWORD lastSize = 0;
  for (int wait = 0; wait < 240 && job.empty(); ++wait) {
    for (const std::wstring& file : PdfFiles(folder)) {
      if (std::find(before.begin(), before.end(), file) != before.end() || !complete(file)) continue;
      const DWORD now = size(file);
      if (now != 0 && now == lastSize) job = file;
      lastSize = now;
    }
    if (job.empty()) ::Sleep(500);
  }
  ASSERT_FALSE(job.empty()) << "the PDF queue wrote no whole file";
  wchar_t copy[MAX_PATH] = {};
  ASSERT_NE(::GetFullPathNameW(TEST_OUTPUT_DIR L"/print-page-job.pdf", MAX_PATH, copy, nullptr), 0u);
  ASSERT_TRUE(::CopyFileW(job.c_str(), copy, FALSE));
}

}  // namespace
