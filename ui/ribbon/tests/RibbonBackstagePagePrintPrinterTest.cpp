/*
 * Checks the print page of a backstage view against three test printers with different papers. Two
 * tests need no window and check the texts made for printers and papers. The others build a page
 * on a frame with a two-page view, choose gallery items as a user would and read the result from
 * the page, its controls and the application's device mode. That device mode is the state shared
 * by all of them: the page writes choices into it, and some tests change it directly before asking
 * the page to refresh. The printers have to be installed and one selected before the page is
 * created.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <winspool.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestPrinter.h"
#include "ui/ribbon/CDovoPrintPreviewCtrl.h"
#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"
#include "ui/ribbon/tests/ApplicationPrinter.h"
#include "ui/ribbon/tests/NumberedPagesView.h"

namespace {

using Page = CDovoRibbonBackstagePagePrint;

// Ids of the page's controls: the tests find the controls by them and send some back as the low
// word of WM_COMMAND.
const UINT kCopies = 17156;
const UINT kCopiesSpin = 17157;
const UINT kOrientation = 17162;
const UINT kPaper = 17167;
const UINT kPrinters = 17169;

TEST(RibbonBackstagePagePrintTextTest, PrintersReadAsNameServerAndStatus) {
  // 0x88 joins 0x80, offline, and 0x8, paper jam; in these rows the higher bit's text comes first.
  // A bit without a text, as 0x2000000, reads as unknown when alone but is dropped beside a known
  // one: 0x2000200 gives just busy, for 0x200. The attribute for working offline gives the same
  // text as the status bit.
  const struct {
    const wchar_t* server;
    const wchar_t* name;
    DWORD attributes;
    DWORD status;
    const wchar_t* text;
  } cases[] = {
      {L"\\\\SRV", L"\\\\SRV\\Laser", 0, 0, L"Laser on SRV\nReady"},
      {L"", L"Local", 0, 0x88, L"Local\nOffline; Paper Jam"},
      {L"", L"Local", 0, 0x3, L"Local\nPrinter Error; Paused"},
      {L"", L"Local", PRINTER_ATTRIBUTE_WORK_OFFLINE, 0, L"Local\nOffline"},
      {L"", L"Local", 0, 0x2000000, L"Local\nStatus Unknown"},
      {L"", L"Local", 0, 0x2000200, L"Local\nBusy"},
      {L"", L"Local", 0, 0x1400, L"Local\nNot Available; Printing"},
      // A name shorter than its server is cut within its bounds.
      {L"\\\\LONGSERVER", L"\\\\L", 0, 0, L" on LONGSERVER\nReady"},
      {L"\\", L"\\X", 0, 0, L" on \nReady"},
  };
  for (const auto& c : cases) {
    Page::XPrinterInfo printer;
    printer.m_strServerName = c.server;
    printer.m_strPrinterName = c.name;
    printer.m_dwAttributes = c.attributes;
    printer.m_dwStatus = c.status;
    EXPECT_STREQ(printer.GetDisplayText(), c.text) << c.name << " " << c.status;
  }
}

TEST(RibbonBackstagePagePrintTextTest, PapersReadAsNameAndSizeInCentimetres) {
  // Sizes are in tenths of a millimetre, so 100 make a centimetre: 2970 reads as 29.7 and 2100 as
  // 21, without trailing zeros. If either side is 0 the size is left out and the name stands
  // alone.
  const struct {
    long width;
    long height;
    const wchar_t* text;
  } cases[] = {
      {2100, 2970, L"A4\n21 cm x 29.7 cm"},
      {2159, 2794, L"A4\n21.59 cm x 27.94 cm"},
      {0, 2970, L"A4"},
      {2100, 0, L"A4"},
  };
  for (const auto& c : cases) {
    Page::XPaperInfo paper;
    paper.m_strName = L"A4";
    paper.m_nWidth = c.width;
    paper.m_nHeight = c.height;
    EXPECT_STREQ(paper.GetDisplayText(), c.text);
  }
}

// Keeps the page's order, on which ChoosePaper relies to turn a name into a gallery index.
std::vector<CString> PaperNames(const Page& page) {
  std::vector<CString> names;
  for (INT_PTR i = 0; i < page.GetPapers().GetSize(); ++i) names.push_back(page.GetPapers()[i].m_strName);
  return names;
}

CDovoRibbonComboGalleryCtrl* Gallery(CWnd* page, UINT id) {
  // FromHandlePermanent finds the object that MFC keeps for the window, not a temporary wrapper,
  // so the cast sees its real class. It gives null for a control of another kind.
  return dynamic_cast<CDovoRibbonComboGalleryCtrl*>(CWnd::FromHandlePermanent(page->GetDlgItem(id)->GetSafeHwnd()));
}

short DevModePaper() {
  auto* mode = static_cast<DEVMODE*>(::GlobalLock(AfxGetApp()->m_hDevMode));
  // Copied out before the unlock, since the pointer may be used only while the block is locked.
  const short paper = mode->dmPaperSize;
  ::GlobalUnlock(AfxGetApp()->m_hDevMode);
  return paper;
}

// Three printers with papers of their own, the first the application's, and
// a print page on a frame whose view has two pages.
class RibbonBackstagePagePrintPrinterTest : public testing::Test {
 protected:
  using Paper = wintest::TestPrinter::Paper;
  void SetUp() override {
    ASSERT_TRUE(m_withLegal.Installed());
    ASSERT_TRUE(m_alsoLegal.Installed());
    ASSERT_TRUE(m_noLegal.Installed());
    ASSERT_TRUE(SelectApplicationPrinter(L"Papers Printer One"));
    // Held by a plain pointer, as a CFrameWnd deletes itself when its window is destroyed; the
    // view made below does the same.
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Pages", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 720)));
    m_window = m_frame->GetSafeHwnd();
    m_savedMain = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = m_frame;
    auto* view = new NumberedPagesView(2);
    ASSERT_TRUE(view->Create(nullptr, L"", WS_CHILD, CRect(0, 0, 300, 300), m_frame, AFX_IDW_PANE_FIRST, nullptr));
    // The view is made active before the page is created, so that the page finds a view to print.
    m_frame->SetActiveView(view);
    m_page = std::make_unique<Page>();
    ASSERT_TRUE(m_page->Create(0u, m_frame));
    m_page->SetWindowPos(nullptr, 0, 0, 900, 660, SWP_NOZORDER | SWP_SHOWWINDOW);
    // The tests read the flags and device names through this pointer, so none of them runs without
    // it.
    ASSERT_NE(m_page->GetPrintDlg(), nullptr);
  }
  void TearDown() override {
    // The page's window is a child of the frame, so it goes first, while its parent still exists.
    m_page.reset();
    // Given back first: a main window's end posts the thread's quit, which
    // would end the next test's modal loop at once.
    AfxGetApp()->m_pMainWnd = m_savedMain;
    // Asked through the saved handle, because m_frame would dangle if the window had already gone.
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    // Drops the application's device names and mode, so that one test's paper or orientation does
    // not reach the next.
    AfxGetApp()->SelectPrinter(nullptr, nullptr);
  }
  int PrinterIndex(const wchar_t* name) const {
    for (INT_PTR i = 0; i < m_page->GetPrinters().GetSize(); ++i)
      if (m_page->GetPrinters()[i].m_strPrinterName == name) return static_cast<int>(i);
    // No such printer; the tests compare with 0 to tell a missing one.
    return -1;
  }
  void ChoosePrinter(const wchar_t* name) {
    Gallery(m_page.get(), kPrinters)->SelectItem(PrinterIndex(name));
    // SelectItem sets the item; this message then tells the page of the choice, as the gallery's
    // own notification would.
    m_page->SendMessage(WM_COMMAND, kPrinters);
  }
  void ChoosePaper(const wchar_t* name) {
    const std::vector<CString> names = PaperNames(*m_page);
    // A name the printer does not offer leaves the selection as it is, and the command below is
    // sent all the same.
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) Gallery(m_page.get(), kPaper)->SelectItem(static_cast<int>(i));
    m_page->SendMessage(WM_COMMAND, kPaper);
  }

  // Declared before the printers, so it is built before them and destroyed after them.
  SandboxedApplication m_application;
  // Papers are given as a name, a width and a height in points, 72 to the inch: Legal is 612 / 72
  // = 8.5 by 1008 / 72 = 14 inches. The order matters, as the tests expect the first paper to be
  // the printer's default.
  wintest::TestPrinter m_withLegal{
      L"Papers Printer One", L"Papers Driver One",
      wintest::TestPrinter::Description({{"Letter", 612, 792}, {"Legal", 612, 1008}, {"A4", 595, 842}})};
  wintest::TestPrinter m_alsoLegal{L"Papers Printer Two", L"Papers Driver Two",
                                   wintest::TestPrinter::Description({{"A4", 595, 842}, {"Legal", 612, 1008}})};
  wintest::TestPrinter m_noLegal{L"Papers Printer Three", L"Papers Driver Three",
                                 wintest::TestPrinter::Description({{"A5", 420, 595}, {"A4", 595, 842}})};
  CFrameWnd* m_frame = nullptr;
  HWND m_window = nullptr;
  CWnd* m_savedMain = nullptr;
  std::unique_ptr<Page> m_page;
};

// Every printer is listed once with its status; the application's is chosen.
TEST_F(RibbonBackstagePagePrintPrinterTest, ThePrintersAreListedAndTheApplicationsIsChosen) {
  const int one = PrinterIndex(L"Papers Printer One");
  ASSERT_GE(one, 0);
  EXPECT_GE(PrinterIndex(L"Papers Printer Two"), 0);
  EXPECT_GE(PrinterIndex(L"Papers Printer Three"), 0);
  EXPECT_EQ(m_page->GetSelectedPrinter(), one);
  EXPECT_EQ(m_page->GetDeviceName(), L"Papers Printer One");
  CDovoRibbonComboGalleryCtrl* gallery = Gallery(m_page.get(), kPrinters);
  // One item for each listed printer, so an index into the printer list is also the gallery's.
  ASSERT_EQ(gallery->GetCount(), static_cast<int>(m_page->GetPrinters().GetSize()));
  EXPECT_STREQ(gallery->GetGallery().GetIcons()[static_cast<size_t>(one)]->GetText(), L"Papers Printer One");
  // The qualified name calls the base class's GetDescription itself, past any override in the
  // icon's class. The display text's two lines arrive here as the item's text and its description.
  EXPECT_STREQ(gallery->GetGallery().GetIcons()[static_cast<size_t>(one)]->CDovoBaseRibbonElement::GetDescription(),
               L"Ready");
  // Lets waiting paint messages run before the screen is captured.
  wintest::pumpPendingMessages();
  wintest::savePng(wintest::captureClient(m_page->GetSafeHwnd()), TEST_OUTPUT_DIR "/print-page-printers.png");
  wintest::savePng(wintest::renderClient(m_page->GetPreviewCtrl()->GetSafeHwnd()),
                   TEST_OUTPUT_DIR "/print-page-printers-preview.png");
  // Listed again, the printer the application has now is the chosen one.
  ChoosePrinter(L"Papers Printer Two");
  m_page->FillPrinterList();
  EXPECT_EQ(m_page->GetSelectedPrinter(), PrinterIndex(L"Papers Printer Two"));
  EXPECT_NE(m_page->GetSelectedPrinter(), one);
}

// The paper gallery lists the papers the printer's description offers, in
// its order, with their sizes; switching printers keeps Legal where the
// new printer has it and takes its default paper where it has not.
TEST_F(RibbonBackstagePagePrintPrinterTest, ThePapersAreThePrintersAndLegalIsKeptWhereItExists) {
  EXPECT_EQ(PaperNames(*m_page), (std::vector<CString>{L"Letter", L"Legal", L"A4"}));
  EXPECT_EQ(m_page->GetPapers()[1].m_nPaper, DMPAPER_LEGAL);
  // 1008 points are 14 inches, and 14 x 254 = 3556 tenths of a millimetre; 2 are allowed for
  // rounding.
  EXPECT_NEAR(m_page->GetPapers()[1].m_nHeight, 3556, 2);
  EXPECT_EQ(DevModePaper(), DMPAPER_LETTER);
  ChoosePaper(L"Legal");
  EXPECT_EQ(DevModePaper(), DMPAPER_LEGAL);

  ChoosePrinter(L"Papers Printer Two");
  EXPECT_EQ(m_page->GetDeviceName(), L"Papers Printer Two");
  EXPECT_EQ(PaperNames(*m_page), (std::vector<CString>{L"A4", L"Legal"}));
  // This printer's first paper is A4, so Legal here shows that the choice was carried over and not
  // reset to the default.
  EXPECT_EQ(DevModePaper(), DMPAPER_LEGAL);
  EXPECT_EQ(Gallery(m_page.get(), kPaper)->GetSelectedItem(), 1);

  ChoosePrinter(L"Papers Printer Three");
  EXPECT_EQ(PaperNames(*m_page), (std::vector<CString>{L"A5", L"A4"}));
  // Neither Legal nor a near match is sought here: the first paper, A5, is taken, although A4 is
  // offered too.
  EXPECT_EQ(DevModePaper(), DMPAPER_A5);
  EXPECT_EQ(Gallery(m_page.get(), kPaper)->GetSelectedItem(), 0);
  // The printer switch is the application's.
  EXPECT_EQ(AfxGetApp()->m_hDevNames, m_page->GetPrintDlg()->hDevNames);
}

// A paper code of 0 is no paper: the device mode keeps the one it has.
TEST_F(RibbonBackstagePagePrintPrinterTest, APaperCodeOfNoneLeavesTheDeviceModesPaper) {
  auto setPaper = [](short paper) {
    auto* mode = static_cast<DEVMODE*>(::GlobalLock(AfxGetApp()->m_hDevMode));
    mode->dmPaperSize = paper;
    ::GlobalUnlock(AfxGetApp()->m_hDevMode);
  };
  // A3 is not among this printer's papers, so finding it afterwards shows that the call wrote
  // nothing to the device mode.
  setPaper(DMPAPER_A3);
  m_page->FillPaperList(0);
  EXPECT_EQ(DevModePaper(), DMPAPER_A3);
  // The gallery still needs a selection and takes the first item, so here it differs from the
  // paper in the device mode.
  EXPECT_EQ(Gallery(m_page.get(), kPaper)->GetSelectedItem(), 0);
  m_page->FillPaperList(DMPAPER_A4);
  EXPECT_EQ(DevModePaper(), DMPAPER_A4);
  // A4 is the third of Letter, Legal and A4, hence index 2.
  EXPECT_EQ(Gallery(m_page.get(), kPaper)->GetSelectedItem(), 2);
}

// A driver that keeps no copies or no orientation in its device mode: the
// copies edit and spin, or the orientation gallery, are disabled.
TEST_F(RibbonBackstagePagePrintPrinterTest, WhatTheDriverDoesNotKeepIsDisabled) {
  // With this flag the copies belong to the device mode, which is why its DM_COPIES bit decides
  // about the edit and spin.
  ASSERT_NE(m_page->GetPrintDlg()->Flags & PD_USEDEVMODECOPIESANDCOLLATE, 0u);
  auto fields = [](DWORD clear, DWORD set) {
    auto* mode = static_cast<DEVMODE*>(::GlobalLock(AfxGetApp()->m_hDevMode));
    // Clears first and sets afterwards, leaving the other bits alone; the second call below uses
    // both halves to give copies back while taking orientation away.
    mode->dmFields = (mode->dmFields & ~clear) | set;
    ::GlobalUnlock(AfxGetApp()->m_hDevMode);
  };
  EXPECT_TRUE(m_page->GetDlgItem(kCopies)->IsWindowEnabled());
  fields(DM_COPIES, 0);
  // The controls do not follow the device mode by themselves; this call makes the page look at the
  // changed fields.
  m_page->UpdateSettings(FALSE, FALSE);
  EXPECT_FALSE(m_page->GetDlgItem(kCopies)->IsWindowEnabled());
  EXPECT_FALSE(m_page->GetDlgItem(kCopiesSpin)->IsWindowEnabled());
  EXPECT_TRUE(m_page->GetDlgItem(kOrientation)->IsWindowEnabled());
  fields(DM_ORIENTATION, DM_COPIES);
  m_page->UpdateSettings(FALSE, FALSE);
  EXPECT_TRUE(m_page->GetDlgItem(kCopies)->IsWindowEnabled());
  EXPECT_FALSE(m_page->GetDlgItem(kOrientation)->IsWindowEnabled());
}

// Landscape goes into the device mode and the preview restarts with the
// page turned.
TEST_F(RibbonBackstagePagePrintPrinterTest, LandscapeTurnsThePreviewsPages) {
  CDovoPrintPreviewCtrl* preview = m_page->GetPreviewCtrl();
  ASSERT_NE(preview, nullptr);
  const CRect upright = preview->GetPageRect();
  // The page has to start upright, or the comparison at the end would prove no turn.
  ASSERT_GT(upright.Height(), upright.Width());
  // Item 1 of the orientation gallery is landscape, as the device mode confirms below.
  Gallery(m_page.get(), kOrientation)->SelectItem(1);
  m_page->SendMessage(WM_COMMAND, kOrientation);
  auto* mode = static_cast<DEVMODE*>(::GlobalLock(AfxGetApp()->m_hDevMode));
  EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
  ::GlobalUnlock(AfxGetApp()->m_hDevMode);
  // Read again after the command, since the earlier rectangle is a copy from before the restart.
  const CRect lying = preview->GetPageRect();
  EXPECT_GT(lying.Width(), lying.Height());
}

}  // namespace
