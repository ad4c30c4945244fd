#pragma once
#include <afxwin.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/mfc/CPrintDialog.h"
#include "platform/mfc/CPrintInfo.h"
#include "ui/ribbon/CDovoPrintInfo.h"

// A document view of a number of pages that prints each page as a black
// border round the printable area, a bar whose length grows with the page
// number and the number itself in large digits, in printer pixels. With a
// count of 0 it does not say how many pages it has: it stops after
// m_realPages, either naming the count then (m_setsMaximum) or only
// clearing the go-on flag. It keeps the pages it printed, in order.
class NumberedPagesView : public CView {
 public:
  explicit NumberedPagesView(UINT pages = 1) : m_pages(pages) {}

  BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
    ++m_prepared;
    if (m_pages > 0) pInfo->SetMaxPage(m_pages);
    if (m_noPageNumbers) pInfo->m_pPD->m_pd.Flags |= PD_NOPAGENUMS;
    if (m_allowSelection) pInfo->m_pPD->m_pd.Flags &= ~PD_NOSELECTION;
    if (!m_copiesByDriver) pInfo->m_pPD->m_pd.Flags &= ~PD_USEDEVMODECOPIESANDCOLLATE;
    if (m_pageDescription != nullptr) pInfo->m_strPageDesc = m_pageDescription;
    // As the preparation finds it on a machine without a printer.
    if (m_noPrinter) return FALSE;
    return DoPreparePrinting(pInfo);
  }
  void OnBeginPrinting(CDC*, CPrintInfo*) override { ++m_begun; }
  void OnEndPrinting(CDC*, CPrintInfo*) override { ++m_ended; }
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
    CView::OnPrepareDC(pDC, pInfo);
    if (pInfo == nullptr || m_pages > 0) return;
    // Without a count the base stops after the first page.
    pInfo->m_bContinuePrinting = pInfo->m_nCurPage <= m_realPages;
    if (pInfo->m_nCurPage <= m_realPages) return;
    if (m_setsMaximum) pInfo->SetMaxPage(m_realPages);
  }
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
    m_printed.push_back(pInfo->m_nCurPage);
    DrawPage(pDC, pInfo->m_rectDraw, pInfo->m_nCurPage);
  }
  void OnDraw(CDC*) override {}

  // The print command: with a hand-over from the print page pending, the
  // chosen pages and copies, collated, on the application's printer, into
  // the file m_output when one is named; nothing without a hand-over.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) != ID_FILE_PRINT) return CView::OnCommand(wParam, lParam);
    ++m_printCommands;
    if (dovoPrintInfo.m_bPending) PrintHandOver();
    return TRUE;
  }
  void PrintHandOver() {
    CPrintInfo info;
    if (!AfxGetApp()->GetPrinterDeviceDefaults(&info.m_pPD->m_pd)) return;
    HDC printer = info.m_pPD->CreatePrinterDC();
    if (printer == nullptr) return;
    CDC dc;
    dc.Attach(printer);
    dc.m_bPrinting = TRUE;
    DOCINFOW document = {};
    document.cbSize = sizeof(document);
    document.lpszDocName = L"Numbered pages";
    document.lpszOutput = m_output.empty() ? nullptr : m_output.c_str();
    if (::StartDocW(printer, &document) > 0) {
      for (WORD copy = 0; copy < dovoPrintInfo.m_nCopies; ++copy) {
        for (UINT page = dovoPrintInfo.m_nFromPage; page <= dovoPrintInfo.m_nToPage; ++page) {
          ::StartPage(printer);
          info.m_nCurPage = page;
          OnPrepareDC(&dc, &info);
          info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
          OnPrint(&dc, &info);
          ::EndPage(printer);
        }
      }
      ::EndDoc(printer);
    }
    ::DeleteDC(dc.Detach());
  }

  // One page in the units of the DC, over `area`.
  static void DrawPage(CDC* pDC, CRect area, UINT page) {
    CRect border = area;
    border.DeflateRect(area.Width() / 20, area.Width() / 20);
    CBrush black(RGB(0, 0, 0));
    // Lines a good many printer pixels wide, so that they show when shrunk.
    const int line = std::max(1, static_cast<int>(border.Width() / 80));
    pDC->FillRect(CRect(border.left, border.top, border.right, border.top + line), &black);
    pDC->FillRect(CRect(border.left, border.bottom - line, border.right, border.bottom), &black);
    pDC->FillRect(CRect(border.left, border.top, border.left + line, border.bottom), &black);
    pDC->FillRect(CRect(border.right - line, border.top, border.right, border.bottom), &black);
    const int unit = border.Width() / 12;
    CRect bar(border.left + unit, border.top + unit, border.left + unit * static_cast<int>(1 + page % 10),
              border.top + 2 * unit);
    pDC->FillRect(bar, &black);
    CFont font;
    font.CreateFont(-border.Height() / 3, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                    NONANTIALIASED_QUALITY, 0, _T("Arial"));
    CFont* pOld = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    CString number;
    number.Format(_T("%u"), page);
    pDC->DrawText(number, border, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pOld);
  }

  UINT m_pages;
  UINT m_realPages = 0;
  BOOL m_setsMaximum = FALSE;
  BOOL m_noPageNumbers = FALSE;
  BOOL m_allowSelection = FALSE;
  BOOL m_noPrinter = FALSE;
  // Copies and collation in the device mode, else in the print dialog.
  BOOL m_copiesByDriver = TRUE;
  std::wstring m_output;
  int m_printCommands = 0;
  LPCTSTR m_pageDescription = nullptr;
  int m_prepared = 0;
  int m_begun = 0;
  int m_ended = 0;
  std::vector<UINT> m_printed;
};
