/*
 * Runs print preview in a real frame window over a view of three pages and checks what a user
 * would notice: the active view, the bar, the menu, the status text and the red pixels on show.
 * The view logs its printing callbacks in one global and reads from another how it should prepare,
 * and the fixture resets both before it builds the frame. Tests start a preview by calling
 * DoPrintPreview or by sending the menu command, then drive it with button commands, keys and
 * mouse messages. Closing the preview must end the job and put the first view back.
 */
#include <afxdlgs.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../CStringPrinting.h"
#include "../DocViewResourceIds.h"
#include "DevNames.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

// The callbacks in the order they came. It is global because the frame creates the view from its
// runtime class, which leaves no chance to pass it a log.
std::vector<std::string> steps;
// How the view prepares: on the screen as its own printer, on the
// application's printer, or not at all.
enum class Preparation { kScreen, kApplicationPrinter, kRefused };
Preparation preparation = Preparation::kScreen;

// A view of three pages, each with its top half filled red. Its "printer"
// is the screen, as no printer need exist where the tests run.
class PagesView : public CView {
  DECLARE_DYNCREATE(PagesView)

 public:
  // A refusal returns before DoPreparePrinting, so the log then holds "prepare" alone. The maximum
  // of three pages is what later disables the Next button on page 3. For kApplicationPrinter hDC
  // stays null, and DoPreparePrinting has to make a context from the application's printer
  // settings.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
    steps.push_back("prepare");
    if (preparation == Preparation::kRefused) return FALSE;
    pInfo->SetMaxPage(3);
    if (preparation == Preparation::kScreen)
      pInfo->m_pPD->m_pd.hDC = ::CreateDC(_T("DISPLAY"), nullptr, nullptr, nullptr);
    return DoPreparePrinting(pInfo);
  }
  void OnBeginPrinting(CDC* pDC, CPrintInfo*) override {
    // Preparing a job must hand over a printing context. Any other is logged under a different
    // name, so the comparison of steps fails.
    steps.push_back(pDC->IsPrinting() ? "begin" : "begin on screen");
  }
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
    // A preview draws a page again at each repaint, so logging those calls would make the log
    // depend on painting. Only a real print job logs its pages.
    if (!pInfo->m_bPreview) steps.push_back("page " + std::to_string(pInfo->m_nCurPage));
    // Half the height is added to the top: a drawing area from 0 to 1000 is red down to 500. The
    // white lower half lets tests tell a page apart from a fully red window.
    CRect top(pInfo->m_rectDraw);
    top.bottom = top.top + top.Height() / 2;
    CBrush red(RGB(220, 0, 0));
    pDC->FillRect(top, &red);
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { steps.push_back("end"); }

 protected:
  // CView leaves OnDraw pure virtual, so it must exist. The page is drawn in OnPrint, which does
  // not call it.
  void OnDraw(CDC*) override {}
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(PagesView, CView)

BEGIN_MESSAGE_MAP(PagesView, CView)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

// The preview as the tests look into it.
class InspectedPreview : public CPreviewView {
  // The preview creates its view from a runtime class, so this class must be dynamically creatable
  // to be passed to DoPrintPreview. It adds nothing but read access to protected members.
  DECLARE_DYNCREATE(InspectedPreview)

 public:
  UINT CurrentPage() const { return m_nCurrentPage; }
  UINT PagesShown() const { return m_nPages; }
  UINT ZoomState() const { return m_nZoomState; }
};

IMPLEMENT_DYNCREATE(InspectedPreview, CPreviewView)

class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    steps.clear();
    preparation = Preparation::kScreen;
    CCreateContext context;
    // The frame makes a view of this class as its first pane while it is being created.
    context.m_pNewViewClass = RUNTIME_CLASS(PagesView);
    frame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, _T("Pages"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 520), nullptr,
                              MAKEINTRESOURCE(IDR_TEST_MDI_MAIN), 0, &context));
    // A plain static control under the status bar's ID takes the place of a real status bar. The
    // text the preview sets there can then be read back with StatusText.
    ASSERT_TRUE(
        status.Create(_T("STATIC"), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_STATUS_BAR));
    // This makes the new view the active one, which the GetActiveView call after it relies on.
    frame->InitialUpdateFrame(nullptr, TRUE);
    view = static_cast<PagesView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    if (::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
  }

  // Null when the active view is of another class: before a preview starts, after it closes, and
  // for the standard command, which shows a plain CPreviewView.
  InspectedPreview* Preview() {
    CView* active = frame->GetActiveView();
    return active != nullptr && active->IsKindOf(RUNTIME_CLASS(InspectedPreview))
               ? static_cast<InspectedPreview*>(active)
               : nullptr;
  }
  CWnd* BarButton(UINT nID) {
    CWnd* bar = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    return bar != nullptr ? bar->GetDlgItem(static_cast<int>(nID)) : nullptr;
  }
  bool ButtonEnabled(UINT nID) {
    // Bar buttons are enabled or disabled by an idle-time update. Sending that message here brings
    // them up to date at once, so the answer does not depend on when the application was last
    // idle.
    frame->GetDlgItem(AFX_IDW_PREVIEW_BAR)->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    return BarButton(nID)->IsWindowEnabled() != FALSE;
  }
  // Sends the parent the command that a click on the button would send. SendMessage returns after
  // the command is handled, so results can be checked straight away.
  void Press(UINT nID) {
    BarButton(nID)->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                                             reinterpret_cast<LPARAM>(BarButton(nID)->m_hWnd));
  }
  CString StatusText() {
    CString text;
    status.GetWindowText(text);
    return text;
  }
  // Red pixels of the preview, in all of it or in a strip down its middle.
  int RedPixels(bool middleOnly = false) {
    wintest::MemoryCanvas canvas = wintest::captureClient(Preview()->m_hWnd);
    // A failed capture gives -1, which satisfies neither the tests for some red nor the test for
    // none.
    if (!canvas.valid()) return -1;
    const LONG middle = canvas.size().cx / 2;
    // The strip is four pixels wide: in a window of 600 it runs from 298 to 302.
    const RECT area = middleOnly ? RECT{middle - 2, 0, middle + 2, canvas.size().cy} : RECT{0, 0, 4000, 4000};
    return canvas.countPixels(RGB(220, 0, 0), area);
  }

  // The smallest rectangle around the preview's red pixels.
  CRect RedBounds() {
    wintest::MemoryCanvas canvas = wintest::captureClient(Preview()->m_hWnd);
    // UnionRect ignores an empty rectangle, so the first red pixel needs no case of its own.
    // Without any red the result stays empty.
    CRect bounds(0, 0, 0, 0);
    for (int y = 0; y < canvas.size().cy; ++y)
      for (int x = 0; x < canvas.size().cx; ++x)
        if (canvas.pixel(x, y) == RGB(220, 0, 0)) bounds.UnionRect(bounds, CRect(x, y, x + 1, y + 1));
    return bounds;
  }
  // The point is in the preview's client coordinates, the same as in the captured image, so a
  // point taken from RedBounds can be clicked directly.
  void Click(CPoint point) {
    Preview()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    Preview()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    wintest::pumpPendingMessages();
  }

  CFrameWnd* frame = nullptr;
  PagesView* view = nullptr;
  CWnd status;
};

TEST_F(PrintPreviewTest, ThePreviewTakesTheFrameAndGivesItBack) {
  // On the heap because the preview uses it until it closes, well after DoPrintPreview returns.
  // Once the start succeeds the test no longer deletes it; after a failure it must.
  auto* state = new CPrintPreviewState;
  ASSERT_TRUE(view->DoPrintPreview(IDD_TEST_PREVIEW_BAR, view, RUNTIME_CLASS(InspectedPreview), state));
  wintest::pumpPendingMessages();
  ASSERT_NE(Preview(), nullptr);
  EXPECT_EQ((std::vector<std::string>{"prepare", "begin"}), steps);
  // The preview takes over the first pane's ID, the one the frame's layout gives the remaining
  // client area to, and the print view gives it up until the close.
  EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), Preview());
  EXPECT_FALSE(view->IsWindowVisible());
  EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr);
  CWnd* bar = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
  ASSERT_NE(bar, nullptr);
  CRect barRect;
  CRect previewRect;
  bar->GetWindowRect(barRect);
  Preview()->GetWindowRect(previewRect);
  EXPECT_LE(barRect.bottom, previewRect.top);
  EXPECT_EQ(CString(_T("Page 1")), StatusText());

  EXPECT_GT(RedPixels(), 1000);
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(frame->m_hWnd), TEST_OUTPUT_DIR "/print-preview.png"));

  Press(AFX_ID_PREVIEW_CLOSE);
  // The job stays open as long as the preview does: "end" is logged on closing and not before.
  EXPECT_EQ((std::vector<std::string>{"prepare", "begin", "end"}), steps);
  EXPECT_EQ(frame->GetActiveView(), view);
  EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), view);
  EXPECT_TRUE(view->IsWindowVisible());
  EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
  EXPECT_NE(::GetMenu(frame->m_hWnd), nullptr);
}

TEST_F(PrintPreviewTest, TheBarPagesAndZoomsThroughThePrintViewsPages) {
  auto* state = new CPrintPreviewState;
  ASSERT_TRUE(view->DoPrintPreview(IDD_TEST_PREVIEW_BAR, view, RUNTIME_CLASS(InspectedPreview), state));
  wintest::pumpPendingMessages();
  ASSERT_NE(Preview(), nullptr);
  EXPECT_FALSE(ButtonEnabled(AFX_ID_PREVIEW_PREV));
  EXPECT_TRUE(ButtonEnabled(AFX_ID_PREVIEW_NEXT));
  // On the first page there is nothing before it, and the preview starts fully zoomed out.
  EXPECT_FALSE(ButtonEnabled(AFX_ID_PREVIEW_ZOOMOUT));
  // The button's label names what a press will do, so it offers two pages while one is shown.
  CString numPageText;
  BarButton(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(numPageText);
  EXPECT_EQ(CString(_T("&Two Page")), numPageText);

  Press(AFX_ID_PREVIEW_NEXT);
  EXPECT_EQ(2u, Preview()->CurrentPage());
  EXPECT_EQ(CString(_T("Page 2")), StatusText());
  // One page fills the middle; two leave a gap there.
  EXPECT_GT(RedPixels(true), 0);
  Press(AFX_ID_PREVIEW_NUMPAGE);
  // The current page stays 2 and becomes the left one of the pair, so the status reads 2-3.
  EXPECT_EQ(2u, Preview()->PagesShown());
  EXPECT_EQ(CString(_T("Pages 2-3")), StatusText());
  EXPECT_EQ(0, RedPixels(true));
  EXPECT_GT(RedPixels(), 1000);
  // Page 3 is the last: there is no next.
  EXPECT_FALSE(ButtonEnabled(AFX_ID_PREVIEW_NEXT));
  EXPECT_TRUE(ButtonEnabled(AFX_ID_PREVIEW_PREV));

  // Zoomed in, one page at its printed size, which is larger than the window.
  Press(AFX_ID_PREVIEW_ZOOMIN);
  // There are three zoom states, so it takes two presses to get from the overview to ZOOM_IN.
  Press(AFX_ID_PREVIEW_ZOOMIN);
  EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_IN), Preview()->ZoomState());
  EXPECT_EQ(1u, Preview()->PagesShown());
  EXPECT_FALSE(ButtonEnabled(AFX_ID_PREVIEW_ZOOMIN));
  // Two pages cannot be shown while zoomed in, so the button that switches to them is off as well.
  EXPECT_FALSE(ButtonEnabled(AFX_ID_PREVIEW_NUMPAGE));
  EXPECT_NE(Preview()->GetStyle() & (WS_VSCROLL | WS_HSCROLL), 0u);
  Press(AFX_ID_PREVIEW_ZOOMOUT);
  Press(AFX_ID_PREVIEW_ZOOMOUT);
  // Back in the overview the preview returns to the two pages shown before zooming, although
  // zooming had reduced it to one.
  EXPECT_EQ(2u, Preview()->PagesShown());

  // Escape closes it too.
  Preview()->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(frame->GetActiveView(), view);
  EXPECT_EQ(steps.back(), "end");
}

TEST_F(PrintPreviewTest, ADocumentTheDeviceRefusesPrintsNoPageButEndsTheJob) {
  // The screen takes no print documents.
  frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  // OnBeginPrinting comes before the document is started, so "begin" is logged even though the
  // start fails. OnPrint would have logged "page 1", and "end" still has to follow so that a view
  // can free what it made.
  EXPECT_EQ((std::vector<std::string>{"prepare", "begin", "end"}), steps);
}

TEST_F(PrintPreviewTest, APreviewThatCannotStartLeavesTheFrameAsItWas) {
  auto* state = new CPrintPreviewState;
  // No such bar template.
  EXPECT_FALSE(view->DoPrintPreview(4999, view, RUNTIME_CLASS(InspectedPreview), state));
  // CView is abstract, so its runtime class can create no object. The same state serves both
  // attempts and is deleted once, as a failed start leaves it with the caller.
  EXPECT_FALSE(view->DoPrintPreview(IDD_TEST_PREVIEW_BAR, view, RUNTIME_CLASS(CView), state));
  delete state;
  EXPECT_EQ(frame->GetActiveView(), view);
  EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), view);
  EXPECT_TRUE(view->IsWindowVisible());
  EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
  EXPECT_NE(::GetMenu(frame->m_hWnd), nullptr);
}

TEST_F(PrintPreviewTest, TheStandardCommandPreviewsUnderTheStandardBar) {
  // The frame routes the command to its active view, whose message map calls OnFilePrintPreview.
  // That handler supplies its own bar, preview class and state.
  frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  wintest::pumpPendingMessages();
  CView* preview = frame->GetActiveView();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->IsKindOf(RUNTIME_CLASS(CPreviewView)));
  EXPECT_EQ((std::vector<std::string>{"prepare", "begin"}), steps);
  for (UINT nID : {AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_NEXT, AFX_ID_PREVIEW_PREV, AFX_ID_PREVIEW_NUMPAGE,
                   AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_CLOSE})
    EXPECT_NE(BarButton(nID), nullptr) << nID;
  EXPECT_EQ(CString(_T("Page 1")), StatusText());
  Press(AFX_ID_PREVIEW_CLOSE);
  EXPECT_EQ(frame->GetActiveView(), view);

  // A view that cannot prepare leaves the frame as it was.
  steps.clear();
  preparation = Preparation::kRefused;
  frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  // With preparation refused, OnBeginPrinting is not called, so there is no job to end and no
  // "end" in the log.
  EXPECT_EQ((std::vector<std::string>{"prepare"}), steps);
  EXPECT_EQ(frame->GetActiveView(), view);
  EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
}

TEST_F(PrintPreviewTest, AClickOnAPageZoomsInOnTheSpotAndOutAgain) {
  auto* state = new CPrintPreviewState;
  ASSERT_TRUE(view->DoPrintPreview(IDD_TEST_PREVIEW_BAR, view, RUNTIME_CLASS(InspectedPreview), state));
  wintest::pumpPendingMessages();
  InspectedPreview* preview = Preview();
  ASSERT_NE(preview, nullptr);
  // Off the page, nothing happens.
  Click(CPoint(2, 2));
  EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_OUT), preview->ZoomState());

  // Low and right in the red half of the page: the spot stays red, under
  // the mouse, as the page grows past the window.
  const CRect red = RedBounds();
  ASSERT_FALSE(red.IsRectEmpty());
  // Three quarters across and down the red: with the left edge at 100 and a width of 200, x is
  // 250. A spot this far from the page's top left corner can stay in place only if the view
  // scrolls both ways, which the scroll positions below confirm.
  const CPoint spot(red.left + red.Width() * 3 / 4, red.top + red.Height() * 3 / 4);
  Click(spot);
  EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_MIDDLE), preview->ZoomState());
  Click(spot);
  EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_IN), preview->ZoomState());
  EXPECT_GT(preview->GetScrollPos(SB_VERT), 0);
  EXPECT_GT(preview->GetScrollPos(SB_HORZ), 0);
  wintest::MemoryCanvas canvas = wintest::captureClient(preview->m_hWnd);
  ASSERT_TRUE(canvas.valid());
  EXPECT_EQ(RGB(220, 0, 0), canvas.pixel(spot.x, spot.y));
  // A click at the largest size goes back to the overview, so clicks cycle through the three
  // states.
  Click(spot);
  EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_OUT), preview->ZoomState());
  EXPECT_EQ(preview->GetStyle() & (WS_VSCROLL | WS_HSCROLL), 0u);

  // With two pages side by side, a click on the second shows it alone.
  Press(AFX_ID_PREVIEW_NUMPAGE);
  const CRect both = RedBounds();
  // Four pixels inside the top right corner of all the red, which is the red half of the second
  // page.
  Click(CPoint(both.right - 4, both.top + 4));
  EXPECT_EQ(2u, preview->CurrentPage());
  EXPECT_EQ(1u, preview->PagesShown());
  EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_MIDDLE), preview->ZoomState());
}

// Views that print on the application's printer.
class ApplicationPrinterTest : public PrintPreviewTest {
 protected:
  // The base SetUp resets preparation to kScreen, so the choice made here must come after it.
  void SetUp() override {
    PrintPreviewTest::SetUp();
    preparation = Preparation::kApplicationPrinter;
  }

  // The CWinApp constructor registers the object as the application, which is where the framework
  // looks for the selected printer. As a member it exists before SetUp runs and through the whole
  // test.
  CWinApp app{_T("PrinterTests")};
};

TEST_F(ApplicationPrinterTest, PreviewsUseThePrinterTheApplicationSelected) {
  HGLOBAL screen = DevNames(L"DISPLAY", L"DISPLAY", L"");
  app.SelectPrinter(screen, nullptr);
  auto* state = new CPrintPreviewState;
  ASSERT_TRUE(view->DoPrintPreview(IDD_TEST_PREVIEW_BAR, view, RUNTIME_CLASS(InspectedPreview), state));
  wintest::pumpPendingMessages();
  EXPECT_GT(RedPixels(), 1000);
  Press(AFX_ID_PREVIEW_CLOSE);
  // The job lent the handles; they stay the application's.
  EXPECT_EQ(screen, app.m_hDevNames);
  // GlobalSize returns 0 for a freed handle, so this also shows that the block outlived the
  // preview. It exceeds the bare structure because the names follow it.
  EXPECT_GT(::GlobalSize(screen), sizeof(DEVNAMES));
  PRINTDLG printDlg = {};
  ASSERT_TRUE(app.GetPrinterDeviceDefaults(&printDlg));
  // The dialog structure receives the application's own handles, not copies, so the test must not
  // free them. No device mode was chosen, hence the null.
  EXPECT_EQ(screen, printDlg.hDevNames);
  EXPECT_EQ(nullptr, printDlg.hDevMode);

  // A device mode of its own for the screen, kept while nobody can say
  // better: the printer named cannot be asked, another is not ours.
  HGLOBAL mode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODE));
  app.SelectPrinter(screen, mode);
  // Selecting the names already held must keep that block and not free it as the old one.
  EXPECT_EQ(screen, app.m_hDevNames);
  TCHAR ours[] = _T("DISPLAY");
  TCHAR other[] = _T("Laser");
  app.DevModeChange(ours);
  app.DevModeChange(other);
  EXPECT_EQ(mode, app.m_hDevMode);

  // A printer that is not there: the preview cannot start.
  app.SelectPrinter(DevNames(L"winspool", L"No Such Printer", L"LPT1:"), nullptr);
  steps.clear();
  state = new CPrintPreviewState;
  EXPECT_FALSE(view->DoPrintPreview(IDD_TEST_PREVIEW_BAR, view, RUNTIME_CLASS(InspectedPreview), state));
  delete state;
  // Preparation fails for want of a device context, so neither "begin" nor "end" follows, and the
  // state is again the test's to delete.
  EXPECT_EQ((std::vector<std::string>{"prepare"}), steps);
  EXPECT_EQ(frame->GetActiveView(), view);
}

}  // namespace
