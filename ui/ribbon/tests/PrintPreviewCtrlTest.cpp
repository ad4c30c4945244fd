#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/mfc/CPreviewDC.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestPrinter.h"
#include "ui/ribbon/CDovoPrintPreviewCtrl.h"
#include "ui/ribbon/tests/ApplicationPrinter.h"
#include "ui/ribbon/tests/NumberedPagesView.h"

namespace {

const UINT kPageCommand = 0x7101;
const UINT kZoomCommand = 0x7102;

// The control's parent: keeps the commands the control sends.
class CommandParent : public CFrameWnd {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (lParam == 0) m_commands.push_back(LOWORD(wParam));
    return TRUE;
  }
  int Count(UINT id) const {
    int count = 0;
    for (UINT command : m_commands) count += command == id ? 1 : 0;
    return count;
  }
  std::vector<UINT> m_commands;
};

// Says whether the pages are to be drawn again at the next paint.
class ProbedPreview : public CDovoPrintPreviewCtrl {
 public:
  BOOL RepaintPending() const { return m_bRepaint; }
};

class PrintPreviewCtrlTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_printer.Installed());
    ASSERT_TRUE(SelectApplicationPrinter(wintest::TestPrinter::kName));
    m_parent = new CommandParent;
    ASSERT_TRUE(m_parent->Create(nullptr, L"Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 760)));
    m_window = m_parent->GetSafeHwnd();
  }
  void TearDown() override {
    m_control.reset();
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    AfxGetApp()->SelectPrinter(nullptr, nullptr);
  }
  // A control of the given client size on the view, its commands set.
  void Open(UINT pages, CSize size) {
    m_view = std::make_unique<NumberedPagesView>(pages);
    m_control = std::make_unique<ProbedPreview>();
    ASSERT_TRUE(m_control->Create(WS_VISIBLE, CRect(CPoint(0, 0), size), m_parent, 0x7100));
    m_control->SetPageCommand(kPageCommand);
    m_control->SetZoomCommand(kZoomCommand);
    ASSERT_TRUE(m_control->SetPrintView(m_view.get()));
    wintest::pumpPendingMessages();
  }
  BOOL HasBar(DWORD style) const { return (m_control->GetStyle() & style) != 0; }
  // The page as the view prints it, drawn at the size the control shows it
  // by a plain scaled DC: the printer's page on the shown rectangle.
  wintest::MemoryCanvas ReferencePage(UINT page) {
    const CRect shown = m_control->GetPageRect();
    HDC printer = m_control->GetPrintInfo()->m_pPD->m_pd.hDC;
    POINT physical = {}, offset = {};
    ::Escape(printer, GETPHYSPAGESIZE, 0, nullptr, &physical);
    ::Escape(printer, GETPRINTINGOFFSET, 0, nullptr, &offset);
    const CRect printable(0, 0, ::GetDeviceCaps(printer, HORZRES), ::GetDeviceCaps(printer, VERTRES));
    return wintest::renderDrawing(shown.Size(), [&](HDC dc) {
      ::FillRect(dc, CRect(CPoint(0, 0), shown.Size()), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
      ::SetMapMode(dc, MM_ANISOTROPIC);
      ::SetWindowExtEx(dc, physical.x, physical.y, nullptr);
      ::SetViewportExtEx(dc, shown.Width(), shown.Height(), nullptr);
      ::SetViewportOrgEx(dc, ::MulDiv(offset.x, shown.Width(), physical.x),
                         ::MulDiv(offset.y, shown.Height(), physical.y), nullptr);
      CDC cdc;
      cdc.Attach(dc);
      NumberedPagesView::DrawPage(&cdc, printable, page);
      cdc.Detach();
    });
  }
  // Pixels of the control's page rectangle whose darkness differs from the
  // reference's by more than half the scale.
  static int DifferingPixels(const wintest::MemoryCanvas& control, CRect rect, const wintest::MemoryCanvas& page) {
    int differing = 0;
    for (int y = 0; y < rect.Height(); ++y) {
      for (int x = 0; x < rect.Width(); ++x) {
        const int a = GetGValue(control.pixel(rect.left + x, rect.top + y));
        const int b = GetGValue(page.pixel(x, y));
        differing += std::abs(a - b) > 128 ? 1 : 0;
      }
    }
    return differing;
  }
  static int DarkPixels(const wintest::MemoryCanvas& canvas, CRect rect) {
    int dark = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) dark += GetGValue(canvas.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
  }

  SandboxedApplication m_application;
  wintest::TestPrinter m_printer;
  CommandParent* m_parent = nullptr;
  HWND m_window = nullptr;
  std::unique_ptr<NumberedPagesView> m_view;
  std::unique_ptr<ProbedPreview> m_control;
};

// A view that does not say how many pages it has is printed small once to
// find its end; it never names the count, so no bar shows and a page past
// its last is white. One that names the count in that pass gets a bar.
TEST_F(PrintPreviewCtrlTest, AViewWithoutAPageCountIsCountedAndPagesPastItsEndAreWhite) {
  m_view = std::make_unique<NumberedPagesView>(0);
  m_view->m_realPages = 3;
  m_control = std::make_unique<ProbedPreview>();
  ASSERT_TRUE(m_control->Create(WS_VISIBLE, CRect(0, 0, 0, 0), m_parent, 0x7100));
  ASSERT_TRUE(m_control->SetPrintView(m_view.get()));
  m_control->MoveWindow(0, 0, 400, 500);
  EXPECT_EQ(m_view->m_printed, (std::vector<UINT>{1, 2, 3}));
  EXPECT_EQ(m_control->GetPrintInfo()->GetMaxPage(), 0xFFFFu);
  EXPECT_FALSE(HasBar(WS_VSCROLL));
  m_control->SetCurrentPage(5, TRUE);
  EXPECT_EQ(m_control->GetCurrentPage(), 5u);
  wintest::MemoryCanvas shown = wintest::renderClient(m_control->GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/print-preview-past-the-end.png");
  CRect page = m_control->GetPageRect();
  EXPECT_GT(page.Width(), 50);
  EXPECT_EQ(shown.countPixels(RGB(255, 255, 255), page), page.Width() * page.Height());

  m_control.reset();
  m_view = std::make_unique<NumberedPagesView>(0);
  m_view->m_realPages = 3;
  m_view->m_setsMaximum = TRUE;
  m_control = std::make_unique<ProbedPreview>();
  ASSERT_TRUE(m_control->Create(WS_VISIBLE, CRect(0, 0, 0, 0), m_parent, 0x7100));
  ASSERT_TRUE(m_control->SetPrintView(m_view.get()));
  m_control->MoveWindow(0, 0, 400, 500);
  EXPECT_EQ(m_control->GetPrintInfo()->GetMaxPage(), 3u);
  EXPECT_TRUE(HasBar(WS_VSCROLL));
  m_control->SetCurrentPage(5, TRUE);
  EXPECT_EQ(m_control->GetCurrentPage(), 3u);
}

// One page at 100 % in a window smaller than it: both bars, and the bars
// and the wheel move pixels, three per notch; less than a notch is nothing.
TEST_F(PrintPreviewCtrlTest, OnePageAtFullSizeInASmallWindowScrollsByPixels) {
  Open(1, CSize(240, 200));
  EXPECT_FALSE(HasBar(WS_VSCROLL));
  EXPECT_FALSE(m_control->IsPixelScroll());
  m_control->SetZoom(100, TRUE);
  EXPECT_TRUE(m_control->IsPixelScroll());
  EXPECT_TRUE(HasBar(WS_VSCROLL));
  EXPECT_TRUE(HasBar(WS_HSCROLL));
  EXPECT_EQ(m_control->GetZoomFactor(), 1.0);
  m_control->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)), 0);
  EXPECT_EQ(m_control->GetScrollPosition(), CPoint(0, 0));
  m_control->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(m_control->GetScrollPosition(), CPoint(0, 3));
  m_control->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
  EXPECT_EQ(m_control->GetScrollPosition(), CPoint(0, 9));
  m_control->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
  EXPECT_EQ(m_control->GetScrollPosition(), CPoint(0, 8));
  m_control->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  const CRect area = [&] {
    CRect client;
    m_control->GetClientRect(client);
    client.DeflateRect(16, 16);
    return client;
  }();
  EXPECT_EQ(m_control->GetScrollPosition().x, m_control->GetPageRect().Width() - area.Width());
}

// At 50 % a large window holds a grid of pages, centred, with a bar that
// scrolls rows; the current page's frame is the marked one.
TEST_F(PrintPreviewCtrlTest, HalfSizeOnTenPagesCentresAGridAndScrollsRows) {
  Open(10, CSize(880, 700));
  m_control->SetZoom(50, TRUE);
  EXPECT_EQ(m_control->GetZoomFactor(), 0.5);
  const int columns = m_control->GetColumns();
  const int rows = m_control->GetRows();
  EXPECT_GE(columns, 2);
  EXPECT_GE(rows, 1);
  EXPECT_LT(columns * rows, 10);
  EXPECT_TRUE(HasBar(WS_VSCROLL));
  CRect client;
  m_control->GetClientRect(client);
  CRect area = client;
  area.DeflateRect(16, 16);
  const CRect page = m_control->GetPageRect();
  const int gridWidth = page.Width() * columns + (columns - 1) * 6;
  EXPECT_EQ(page.left, area.left + (area.Width() - gridWidth) / 2);
  EXPECT_EQ(area.right - (page.left + gridWidth) - (page.left - area.left), (area.Width() - gridWidth) % 2);
  EXPECT_EQ(page.Width(), m_control->GetPageRect().Width());

  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  ASSERT_TRUE(m_control->GetScrollInfo(SB_VERT, &info));
  EXPECT_EQ(info.nMax, (10 + columns - 1) / columns - 1);
  EXPECT_EQ(static_cast<int>(info.nPage), rows);
  m_control->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(m_control->GetFirstRow(), 1);
  EXPECT_EQ(m_control->GetFirstVisiblePage(), static_cast<UINT>(columns + 1));
  EXPECT_EQ(m_control->GetCurrentPage(), static_cast<UINT>(columns + 1));

  // The marked frame is blue beside the current page, the others grey.
  wintest::MemoryCanvas shown = wintest::renderClient(m_control->GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/print-preview-grid.png");
  const COLORREF marked = shown.pixel(page.left - 1, page.top + 20);
  const COLORREF plain = shown.pixel(page.right + 6 - 1, page.top + 20);
  EXPECT_GT(GetBValue(marked), GetRValue(marked) + 60);
  EXPECT_LE(std::abs(GetBValue(plain) - GetRValue(plain)), 8);
}

// SetZoom with the mode in force changes and says nothing; beyond the ends
// it takes the end.
TEST_F(PrintPreviewCtrlTest, SetZoomKeepsItsRangeAndIgnoresThePresentMode) {
  Open(3, CSize(500, 500));
  m_parent->m_commands.clear();
  m_control->UpdateWindow();
  ASSERT_FALSE(m_control->RepaintPending());
  m_control->SetZoom(0, TRUE);
  EXPECT_TRUE(m_parent->m_commands.empty());
  EXPECT_FALSE(m_control->RepaintPending());
  m_control->SetZoom(150, TRUE);
  EXPECT_EQ(m_control->GetZoom(), 100);
  EXPECT_EQ(m_control->GetZoomFactor(), 1.0);
  // A percentage the owner set sends no zoom command; a fitted mode does.
  EXPECT_EQ(m_parent->Count(kZoomCommand), 0);
  m_control->SetZoom(-5, TRUE);
  EXPECT_EQ(m_control->GetZoom(), 0);
  EXPECT_EQ(m_parent->Count(kZoomCommand), 1);
  EXPECT_LT(m_control->GetZoomFactor(), 1.0);
  EXPECT_GT(m_control->GetZoomFactor(), 0.1);
  EXPECT_TRUE(m_control->RepaintPending());
}

// A click between pages, a double click in the whole-page mode and a
// wheel turn under a notch change nothing; a click on a page chooses it
// and a double click returns to the whole page.
TEST_F(PrintPreviewCtrlTest, OnlyClicksOnPagesChooseThem) {
  Open(10, CSize(880, 700));
  m_control->SetZoom(30, TRUE);
  ASSERT_GE(m_control->GetColumns(), 3);
  m_parent->m_commands.clear();
  const CRect page = m_control->GetPageRect();
  const CPoint gap(page.right + 3, page.CenterPoint().y);
  m_control->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(gap.x, gap.y));
  m_control->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  m_control->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-119)), 0);
  EXPECT_EQ(m_control->GetCurrentPage(), 1u);
  EXPECT_EQ(m_control->GetFirstRow(), 0);
  EXPECT_TRUE(m_parent->m_commands.empty());
  const CPoint third(page.CenterPoint().x + 2 * (page.Width() + 6), page.CenterPoint().y);
  EXPECT_EQ(m_control->HitTestPage(third), 3u);
  m_control->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(third.x, third.y));
  EXPECT_EQ(m_control->GetCurrentPage(), 3u);
  EXPECT_EQ(m_parent->Count(kPageCommand), 1);
  const CPoint second(page.CenterPoint().x + page.Width() + 6, page.CenterPoint().y);
  m_control->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(second.x, second.y));
  EXPECT_EQ(m_control->GetZoom(), 0);
  EXPECT_EQ(m_control->GetCurrentPage(), 2u);
  EXPECT_EQ(m_parent->Count(kZoomCommand), 1);
  m_parent->m_commands.clear();
  const CPoint centre = m_control->GetPageRect().CenterPoint();
  m_control->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  EXPECT_TRUE(m_parent->m_commands.empty());
}

// A page beyond the last stops at the last, and the rows scroll to show it.
TEST_F(PrintPreviewCtrlTest, APageBeyondTheLastStopsAtTheLast) {
  Open(10, CSize(880, 400));
  m_control->SetZoom(30, TRUE);
  const UINT shown = static_cast<UINT>(m_control->GetColumns() * m_control->GetRows());
  ASSERT_LT(shown, 10u);
  m_control->SetCurrentPage(99, TRUE);
  EXPECT_EQ(m_control->GetCurrentPage(), 10u);
  const UINT first = m_control->GetFirstVisiblePage();
  EXPECT_LE(first, 10u);
  EXPECT_GT(first + shown, 10u);
  EXPECT_EQ((first - 1) % static_cast<UINT>(m_control->GetColumns()), 0u);
  m_control->SetCurrentPage(0, TRUE);
  EXPECT_EQ(m_control->GetCurrentPage(), 1u);
  EXPECT_EQ(m_control->GetFirstVisiblePage(), 1u);
}

// The shown page is the view's own printing at the shown scale: it matches
// the page drawn by a plain scaled DC, and not the next page.
TEST_F(PrintPreviewCtrlTest, ShownPagesAreTheViewsPrintingAtTheShownScale) {
  Open(5, CSize(500, 620));
  m_control->SetCurrentPage(2, TRUE);
  wintest::MemoryCanvas shown = wintest::renderClient(m_control->GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/print-preview-page.png");
  const CRect page = m_control->GetPageRect();
  wintest::MemoryCanvas same = ReferencePage(2);
  wintest::MemoryCanvas next = ReferencePage(3);
  wintest::savePng(same, TEST_OUTPUT_DIR "/print-preview-reference.png");
  const int dark = DarkPixels(same, CRect(CPoint(0, 0), page.Size()));
  ASSERT_GT(dark, 500);
  EXPECT_LT(DifferingPixels(shown, page, same), dark / 10);
  EXPECT_GT(DifferingPixels(shown, page, next), dark / 5);
  EXPECT_EQ(m_view->m_begun, 1);
  m_control->DestroyWindow();
  EXPECT_EQ(m_view->m_ended, 1);
}

// A control made larger shows its pages where the new layout puts them, on
// the screen as in its own drawing, not only in what the new size uncovered.
TEST_F(PrintPreviewCtrlTest, AResizedControlDrawsItsPagesAgainOnTheScreen) {
  Open(3, CSize(300, 380));
  wintest::captureClient(m_control->GetSafeHwnd());
  m_control->MoveWindow(0, 0, 640, 700);
  wintest::MemoryCanvas screen = wintest::captureClient(m_control->GetSafeHwnd());
  wintest::MemoryCanvas own = wintest::renderClient(m_control->GetSafeHwnd());
  const CRect page = m_control->GetPageRect();
  ASSERT_GT(page.Width(), 300);
  int differing = 0;
  for (int y = page.top; y < page.bottom; ++y)
    for (int x = page.left; x < page.right; ++x) differing += screen.pixel(x, y) != own.pixel(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0);
  EXPECT_GT(DarkPixels(screen, page), 500);
}

// A border asked for at creation is a client edge.
TEST_F(PrintPreviewCtrlTest, ABorderStyleBecomesAClientEdge) {
  CDovoPrintPreviewCtrl control;
  ASSERT_TRUE(control.Create(WS_BORDER, CRect(0, 0, 100, 100), m_parent, 0x7103));
  EXPECT_EQ(control.GetStyle() & WS_BORDER, 0u);
  EXPECT_NE(control.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
  EXPECT_NE(control.GetStyle() & WS_CHILD, 0u);
  EXPECT_FALSE(control.SetPrintView(nullptr));
}

}  // namespace
