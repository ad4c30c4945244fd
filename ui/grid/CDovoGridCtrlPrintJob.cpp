/*
 * Holds the state of a print job: the printer's resolution, the page record, scaled fonts, colours
 * and the space left for rows. SetPrinting stores the device and both resolutions, which
 * GetPrinterDpi reuses for that same DC. BeginPrinting builds the fonts from them and EndPrinting
 * frees them. The page header and footer each cut their share off the drawing rectangle in the
 * print info.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"

namespace {

const COLORREF kHeaderLine = RGB(128, 128, 128);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kIndentFill = RGB(192, 192, 192);
const COLORREF kGridLine = RGB(192, 192, 192);
const COLORREF kText = RGB(0, 0, 0);

CSize ScreenDpi() {
  CWindowDC screen(nullptr);
  return CSize(screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY));
}

// The system font cannot be scaled: its face is not printed with.
BOOL IsSystemFontFace(const LOGFONT& font) {
  LOGFONT system = {};
  ::GetObject(::GetStockObject(SYSTEM_FONT), sizeof(system), &system);
  return ::lstrcmpi(font.lfFaceName, system.lfFaceName) == 0;
}

}  // namespace

void CDovoGridCtrl::SetPrinting(CDC* printerDC) {
  // A null DC ends printing mode and leaves the last resolutions in place.
  m_bIsPrinting = printerDC != nullptr;
  m_pPrintDC = printerDC;
  if (printerDC == nullptr) return;
  m_PrintParams.printerDpi = CSize(printerDC->GetDeviceCaps(LOGPIXELSX), printerDC->GetDeviceCaps(LOGPIXELSY));
  m_PrintParams.screenDpi = ScreenDpi();
}

void CDovoGridCtrl::PreparePrinting(CPrintInfo* info, int firstRow, int lastRow) {
  m_PrintParams.lineHeight = 0;
  m_PrintParams.rowHeight = 0;
  m_PrintParams.groupRowHeight = 0;
  m_PrintParams.rowHeaderWidth = 0;
  m_nPrintGroupByHeight = 0;
  m_nPrintPageHeaderHeight = 0;
  m_nPrintPageFooterHeight = 0;
  m_rectPrintHeader.SetRectEmpty();
  m_rectPrintRowHeader.SetRectEmpty();
  m_rectPrintCorner.SetRectEmpty();
  m_rectPrintRows.SetRectEmpty();
  m_Cache.FreeAll();
  m_PrintParams.horzOffset = 0;
  m_pPrintInfo = info;
  m_PrintPage = GridPrintPageRecord();
  // The bounds may come in either order: 9 and 3 give rows 3 to 9.
  m_PrintPage.firstRow = std::min(firstRow, lastRow);
  m_PrintPage.lastRow = std::max(firstRow, lastRow);
  m_PrintPage.lastColumn = m_Columns.GetColumnCount(TRUE) - 1;
  m_PrintParams.rowCounter = -1;
  // The print info borrows the grid's own record, so the pointer is good only while the grid
  // lives, and the next PreparePrinting overwrites what it points to.
  if (info != nullptr) info->m_lpUserData = &m_PrintPage;
}

// The grid's font scaled to the printer, bold for group rows. The system
// font does not scale: the default UI font is printed instead.
BOOL CDovoGridCtrl::BeginPrinting(CDC* dc, CPrintInfo* /*info*/) {
  // Fonts that already exist are kept, so a repeated call does not rescale them; EndPrinting must
  // run before another printer or grid font can take effect.
  if (m_fontPrint.GetSafeHandle() == nullptr || m_fontPrintBold.GetSafeHandle() == nullptr) {
    HFONT source = m_hFont != nullptr ? m_hFont : GetDefaultFont();
    if (source == nullptr) return FALSE;
    LOGFONT font = {};
    if (::GetObject(source, sizeof(font), &font) == 0) return FALSE;
    if (IsSystemFontFace(font) && ::GetObject(GetDefaultFont(), sizeof(font), &font) == 0) return FALSE;
    const CSize printer = GetPrinterDpi(dc);
    const CSize screen = ScreenDpi();
    // Keeps the physical size: a height of -12 at 96 dpi becomes -75 at 600 dpi. A width of 0
    // stays 0, which lets the font mapper choose it.
    font.lfHeight = ::MulDiv(font.lfHeight, printer.cy, screen.cy);
    font.lfWidth = ::MulDiv(font.lfWidth, printer.cx, screen.cx);
    if (m_fontPrint.GetSafeHandle() == nullptr) m_fontPrint.CreateFontIndirect(&font);
    // Set only after the regular font is created, since both fonts share this LOGFONT.
    font.lfWeight = FW_BOLD;
    if (m_fontPrintBold.GetSafeHandle() == nullptr) m_fontPrintBold.CreateFontIndirect(&font);
  }
  m_hPrinterFont = static_cast<HFONT>(m_fontPrint.GetSafeHandle());
  SetDefaultPrintColors();
  return m_hPrinterFont != nullptr;
}

void CDovoGridCtrl::EndPrinting(CDC* /*dc*/, CPrintInfo* /*info*/) {
  // This handle belongs to m_fontPrint, so it is cleared before the font is deleted.
  m_hPrinterFont = nullptr;
  m_fontPrint.DeleteObject();
  m_fontPrintBold.DeleteObject();
}

// BeginPrinting calls this every time, so colours set before it are overwritten.
void CDovoGridCtrl::SetDefaultPrintColors() {
  m_PrintColors.headerLine = kHeaderLine;
  m_PrintColors.headerFill = kWhite;
  m_PrintColors.groupLine = kHeaderLine;
  m_PrintColors.groupFill = kWhite;
  m_PrintColors.indentFill = kIndentFill;
  m_PrintColors.rowBackground = kWhite;
  m_PrintColors.gridLine = kGridLine;
  m_PrintColors.text = kText;
  // What the rows, cells and the group-by area print with.
  m_PrintParams.textColor = kText;
  m_PrintParams.backgroundColor = kWhite;
  m_PrintParams.lineColor = kGridLine;
}

CRect CDovoGridCtrl::GetPrintMargins(CDC* dc, CPrintInfo* /*info*/) {
  const CSize dpi = GetPrinterDpi(dc);
  // Half an inch on every side: 300 units at 600 dpi. The rectangle carries four margins, not an
  // area.
  const int x = static_cast<int>(dpi.cx * 0.5);
  const int y = static_cast<int>(dpi.cy * 0.5);
  return CRect(x, y, x, y);
}

// The job's printer, as SetPrinting read it, or the DC's own resolution.
CSize CDovoGridCtrl::GetPrinterDpi(CDC* dc) const {
  if (m_bIsPrinting && dc == m_pPrintDC) return m_PrintParams.printerDpi;
  return CSize(dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY));
}

void CDovoGridCtrl::PrintPageHeader(CDC* dc, CPrintInfo* info) {
  CRect header = info->m_rectDraw;
  if (OnPrintPageHeader(dc, info, header) && header.bottom > info->m_rectDraw.top) {
    // With a drawing area from 100 to 1000, a header ending at 180 moves the top to 180; one
    // ending at 1200 is held to 1000 and leaves no height. A header whose bottom is left unchanged
    // takes the whole area too.
    info->m_rectDraw.top = std::min<int>(header.bottom, info->m_rectDraw.bottom);
  }
}

void CDovoGridCtrl::PrintPageFooter(CDC* dc, CPrintInfo* info) {
  CRect footer = info->m_rectDraw;
  if (OnPrintPageFooter(dc, info, footer) && footer.top < info->m_rectDraw.bottom) {
    // The same from below: the footer's top becomes the new bottom, but never rises above the top
    // the header left.
    info->m_rectDraw.bottom = std::max<int>(footer.top, info->m_rectDraw.top);
  }
}
