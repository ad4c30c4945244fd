#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace printtest {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kPrintText = RGB(0, 0, 255);

// Puts the grid into its printing state on a DC that stands in for the
// printer; the printer's resolution comes with it, the screen's is 96 dpi.
template <typename Grid = CDovoGridCtrl>
class PrintGrid : public Grid {
 public:
  void StartPrinting(CDC* dc, CSize printerDpi, HFONT font) {
    dc->m_bPrinting = TRUE;
    this->m_bIsPrinting = TRUE;
    this->m_pPrintDC = dc;
    this->m_hPrinterFont = font;
    this->m_PrintParams.printerDpi = printerDpi;
    this->m_PrintParams.screenDpi = CSize(96, 96);
    this->m_PrintParams.textColor = kPrintText;
  }
  // Back to the screen; the printer DC stays the caller's.
  void StopPrinting() {
    this->m_bIsPrinting = FALSE;
    this->m_pPrintDC = nullptr;
  }
  GridPrintParams& Params() { return this->m_PrintParams; }
  void DrawGroupByBox(CDC* dc, const CRect& rect) { this->OnDrawGroupByBox(dc, rect); }
  int RowHeaderWidth() const { return this->m_nRowHeaderWidth; }
};

// A grid of four 60-pixel columns and a white page, in the printer font, to
// print on; the grid's class is the test's.
template <typename Grid = PrintGrid<>>
class PrintFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    m_grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_screenFont.handle()), FALSE);
    for (int i = 0; i < 4; ++i) m_grid.InsertColumn(i, L"c", 60);
    m_grid.AdjustLayout();
    m_page.Attach(m_canvas.dc());
    m_page.FillSolidRect(0, 0, 400, 200, kWhite);
    m_oldFont = ::SelectObject(m_canvas.dc(), m_printerFont.handle());
  }
  void TearDown() override {
    ::SelectObject(m_canvas.dc(), m_oldFont);
    m_page.Detach();
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void StartPrinting(CSize printerDpi) {
    m_grid.StartPrinting(&m_page, printerDpi, m_printerFont.handle());
    m_grid.Params().clipRect = CRect(0, 0, 400, 200);
  }
  int CountOnPage(COLORREF colour, const RECT& area) const { return m_canvas.countPixels(colour, area); }

  wintest::TestWindow m_host{SIZE{420, 220}};
  wintest::PinnedFont m_screenFont{13};
  wintest::PinnedFont m_printerFont{24};
  wintest::MemoryCanvas m_canvas{SIZE{400, 200}};
  CDC m_page;
  HGDIOBJ m_oldFont = nullptr;
  Grid m_grid;
};

using PrintTest = PrintFixture<>;

}  // namespace printtest
