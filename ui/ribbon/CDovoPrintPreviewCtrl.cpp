/*
 * Shows a view's pages on screen by having the view print them, scaled, into a bitmap.
 * SetPrintView leads to PreparePreview, which sets up the printer DC, page size and scale, and
 * RecalcLayout then picks the zoom, the grid of pages and the scroll bars. Painting goes through
 * DrawPreview, which calls RenderPage for the visible pages and gathers them in a back buffer.
 * m_bRepaint marks that buffer as stale: a change to the pages must set it before Invalidate, or
 * the old picture is copied again.
 */
#include "ui/ribbon/CDovoPrintPreviewCtrl.h"

#include <algorithm>
#include <cmath>

#include "afxpriv.h"
#include "platform/mfc/CPreviewDC.h"
#include "platform/mfc/CPrintDialog.h"
#include "platform/mfc/CPrintInfo.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"

IMPLEMENT_DYNCREATE(CDovoPrintPreviewCtrl, CDovoWnd)

BEGIN_MESSAGE_MAP(CDovoPrintPreviewCtrl, CDovoWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEACTIVATE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_PRINTCLIENT()
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLBACKSTAGEMODE, OnSetControlBackstageMode)
END_MESSAGE_MAP()

namespace {

// The shadow strip: an ordinary page's frame, then the current page's.
const UINT kPageFrameImage = 17151;
// Above this many pages the view has not said how many it has.
const UINT kUnknownPageCount = 0x7FFF;

int ScreenPixelsPerInch(int nIndex) {
  HDC hScreen = ::GetDC(nullptr);
  const int nPixels = ::GetDeviceCaps(hScreen, nIndex);
  ::ReleaseDC(nullptr, hScreen);
  return nPixels;
}

// The cast cuts towards zero, so half is added away from zero first: 2.5 gives 3 and -2.5 gives
// -3.
int RoundAway(double value) { return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5); }

}  // namespace

CDovoPrintPreviewCtrl::CDovoPrintPreviewCtrl() : m_rectPage(0, 0, 0, 0), m_rectPageFrameInsets(0, 0, 0, 0) {}

CDovoPrintPreviewCtrl::~CDovoPrintPreviewCtrl() {
  // The printer DC is the print dialog's and goes with the print info.
  m_dcPrinter.Detach();
  delete m_pPreviewDC;
  // An info handed to SetPrintView stays the caller's; one from CreatePrintInfo belongs to the
  // control.
  if (m_bOwnPrintInfo) delete m_pPrintInfo;
}

BOOL CDovoPrintPreviewCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateEx(0, dwStyle | WS_CHILD, rect, pParentWnd, nID, nullptr);
}

BOOL CDovoPrintPreviewCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                                     LPVOID lpParam) {
  const CString strClass = dovoGlobalData.RegisterWindowClass(_T("DOVOPrintPreviewCtrl"));
  // A plain border is exchanged for the sunken client edge, so the window does not get both.
  if ((dwStyle & WS_BORDER) != 0) {
    dwStyle &= ~WS_BORDER;
    dwExStyle |= WS_EX_CLIENTEDGE;
  }
  return CWnd::CreateEx(dwExStyle, strClass, _T(""), dwStyle | WS_CHILD, rect, pParentWnd, nID, lpParam);
}

// The caller owns the result. The flags ask for print setup without a returned DC; PreparePreview
// looks for the DC after the view has prepared printing.
CPrintInfo* CDovoPrintPreviewCtrl::CreatePrintInfo() {
  auto* pInfo = new CPrintInfo;
  pInfo->m_pPD->m_nIDHelp = AFX_IDD_PRINTSETUP;
  pInfo->m_pPD->m_pd.Flags |= PD_PRINTSETUP;
  pInfo->m_pPD->m_pd.Flags &= ~PD_RETURNDC;
  return pInfo;
}

BOOL CDovoPrintPreviewCtrl::SetPrintView(CView* pPrintView, CPrintInfo* pPrintInfo) {
  if (pPrintView == nullptr) return FALSE;
  m_pPrintView = pPrintView;
  // The flag still describes the old info here, so the delete must come before the flag is set for
  // the new one.
  if (m_bOwnPrintInfo) delete m_pPrintInfo;
  m_bOwnPrintInfo = pPrintInfo == nullptr;
  m_pPrintInfo = pPrintInfo != nullptr ? pPrintInfo : CreatePrintInfo();
  m_pPrintInfo->m_bPreview = TRUE;
  m_pPrintInfo->SetMinPage(1);
  // The range 1 to 0xFFFF stands for an unknown count: the difference, 65534, is above
  // kUnknownPageCount until the view sets a real last page.
  m_pPrintInfo->SetMaxPage(0xFFFF);
  return PreparePreview();
}

BOOL CDovoPrintPreviewCtrl::PreparePreview() {
  if (m_pPrintView == nullptr || m_pPrintInfo == nullptr) return FALSE;
  delete m_pPreviewDC;
  m_pPreviewDC = new CPreviewDC;
  // The view may set its page range here. It can also refuse, which ends the preparation, as does
  // a missing printer DC below.
  if (!m_pPrintView->OnPreparePrinting(m_pPrintInfo)) return FALSE;
  HDC hPrinter = m_pPrintInfo->m_pPD->m_pd.hDC;
  if (hPrinter == nullptr) return FALSE;
  // The wrapper only borrows the print dialog's DC, so the former handle is let go and not
  // deleted.
  m_dcPrinter.Detach();
  m_dcPrinter.Attach(hPrinter);
  POINT physical = {0, 0};
  // If the printer does not answer, the page size stays 0 by 0 and RecalcLayout returns without
  // laying anything out.
  if (m_dcPrinter.Escape(GETPHYSPAGESIZE, 0, nullptr, &physical) <= 0) physical = POINT{0, 0};
  m_sizePage = CSize(physical.x, physical.y);
  m_sizePrinterPPI = CSize(m_dcPrinter.GetDeviceCaps(LOGPIXELSX), m_dcPrinter.GetDeviceCaps(LOGPIXELSY));
  // Without a ratio from CalcScaleRatio, printer dots per screen pixel are used: 600 dpi on a 96
  // dpi screen gives 6.25, so a page 4960 dots wide takes 793 pixels at full size.
  if (!CalcScaleRatio()) {
    m_dblRatioX = static_cast<double>(m_sizePrinterPPI.cx) / ScreenPixelsPerInch(LOGPIXELSX);
    m_dblRatioY = static_cast<double>(m_sizePrinterPPI.cy) / ScreenPixelsPerInch(LOGPIXELSY);
  }
  m_pPreviewDC->SetAttribDC(hPrinter);
  m_pPreviewDC->SetTopLeftOffset(CSize(0, 0));
  m_pPreviewDC->m_bPrinting = TRUE;
  m_dcPrinter.m_bPrinting = TRUE;

  // The view may change the printer DC's mapping or objects in OnBeginPrinting; saving and
  // restoring keeps that out of the pages drawn later.
  const int nSaved = ::SaveDC(hPrinter);
  // Before the window exists, a null window gives a DC for the screen instead.
  CClientDC dcWindow(GetSafeHwnd() != nullptr ? this : nullptr);
  m_pPreviewDC->SetOutputDC(dcWindow.GetSafeHdc());
  m_pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPrintInfo);
  m_pPreviewDC->ReleaseOutputDC();
  ::RestoreDC(hPrinter, nSaved);

  RecalcLayout(FALSE);
  // The counting pass below changes m_nCurPage through RenderPage, so the wanted page is kept and
  // put back afterwards.
  const UINT nPage = m_pPrintInfo->m_nCurPage;
  if (MaxPage() - MinPage() > kUnknownPageCount && m_sizePage.cx > 0 && m_sizePage.cy > 0) {
    // The view finds its last page by printing: a pass at a tenth of the
    // real size lets it set the count or stop.
    CDC dcCount;
    CBitmap bmpCount;
    // With the 4960-dot page and a ratio of 6.25 the counting bitmap is 79 pixels wide.
    const CSize sizeCount(static_cast<int>(m_sizePage.cx / m_dblRatioX / 10),
                          static_cast<int>(m_sizePage.cy / m_dblRatioY / 10));
    if (dcCount.CreateCompatibleDC(&dcWindow) &&
        bmpCount.CreateCompatibleBitmap(&dcWindow, std::max(1, static_cast<int>(sizeCount.cx)),
                                        std::max(1, static_cast<int>(sizeCount.cy)))) {
      CBitmap* pOld = dcCount.SelectObject(&bmpCount);
      dcCount.m_bPrinting = TRUE;
      m_pPrintInfo->m_bContinuePrinting = TRUE;
      const CRect rectCount(CPoint(0, 0), sizeCount);
      // RenderPage does the work in the condition. It returns FALSE once the page is past the
      // maximum, which the view may have lowered meanwhile, or once the view has cleared
      // m_bContinuePrinting.
      for (UINT n = MinPage(); n <= 0xFFFF && RenderPage(&dcCount, rectCount, n); ++n) {
      }
      // The bitmap has to leave the DC before its destructor deletes it.
      dcCount.SelectObject(pOld);
    }
  }
  // The count may have changed since RecalcLayout, so the bars are set before the current page is
  // clamped and brought into view.
  UpdateScrollBars(TRUE);
  m_pPrintInfo->m_nCurPage = nPage;
  SetCurrentPage(nPage, FALSE);
  return TRUE;
}

// Starts the preview afresh with a new printer DC, for example after the printer settings change.
// The view ends its printing first, while the old DCs are still there for it to use.
BOOL CDovoPrintPreviewCtrl::RestartPreview() {
  if (m_pPrintView == nullptr || m_pPrintInfo == nullptr) return FALSE;
  m_pPrintView->OnEndPrinting(m_pPreviewDC, m_pPrintInfo);
  m_dcPrinter.Detach();
  PRINTDLG& pd = m_pPrintInfo->m_pPD->m_pd;
  if (pd.hDC != nullptr) ::DeleteDC(pd.hDC);
  // Cleared so that PreparePreview can tell whether the view supplied a new DC.
  pd.hDC = nullptr;
  delete m_pPreviewDC;
  // PreparePreview deletes this pointer again, so it must not keep the old address.
  m_pPreviewDC = nullptr;
  m_pPrintInfo->SetMinPage(1);
  m_pPrintInfo->SetMaxPage(0xFFFF);
  // PreparePreview goes back to this page, clamped to whatever range the view then reports.
  m_pPrintInfo->m_nCurPage = m_nCurrentPage;
  m_nPosH = m_nPosV = 0;
  if (!PreparePreview()) return FALSE;
  m_bRepaint = TRUE;
  if (GetSafeHwnd() != nullptr) Invalidate();
  return TRUE;
}

void CDovoPrintPreviewCtrl::EndPreview() {
  if (m_pPrintView != nullptr && m_pPreviewDC != nullptr) m_pPrintView->OnEndPrinting(m_pPreviewDC, m_pPrintInfo);
}

// With no print info the range is 1 to 1, a single page.
UINT CDovoPrintPreviewCtrl::MinPage() const { return m_pPrintInfo != nullptr ? m_pPrintInfo->GetMinPage() : 1; }

UINT CDovoPrintPreviewCtrl::MaxPage() const { return m_pPrintInfo != nullptr ? m_pPrintInfo->GetMaxPage() : 1; }

// True only for a known count above one: 1 to 5 passes, while 1 to 1 and the open range up to
// 0xFFFF do not.
BOOL CDovoPrintPreviewCtrl::HasSeveralPages() const {
  return MaxPage() < 0x8000 && MaxPage() - MinPage() <= kUnknownPageCount && MinPage() != MaxPage();
}

// With 3 columns, first row 2 and pages from 1, this gives page 7.
UINT CDovoPrintPreviewCtrl::GetFirstVisiblePage() const {
  return static_cast<UINT>(m_nFirstRow * m_nColumns) + MinPage();
}

CRect CDovoPrintPreviewCtrl::PageArea() const {
  CRect rect(0, 0, 0, 0);
  if (GetSafeHwnd() != nullptr) GetClientRect(rect);
  rect.DeflateRect(m_sizeMargins);
  rect.DeflateRect(m_sizePageGap);
  return rect;
}

// Chooses the zoom, then the page rectangle, the grid and the bars, and last makes a page bitmap
// to match. In m_nZoom, 0 fits the whole page, 1 its width and 2 its height; from 10 up it is a
// percentage.
void CDovoPrintPreviewCtrl::RecalcLayout(BOOL bUpdateScrollBars) {
  if (m_sizePage.cx == 0 || m_sizePage.cy == 0 || m_bInLayout) return;
  // Showing or hiding a bar resizes the client area and leads back here through OnSize. The flag
  // stops that inner pass and also holds off OnPaint.
  m_bInLayout = TRUE;
  CRect area = PageArea();
  const double dblOldZoom = m_dblZoomFactor;
  m_rectPage.SetRectEmpty();
  double zoom = 1.0;
  m_nColumns = m_nRows = 1;
  BOOL bHorz = FALSE;
  BOOL bVert = FALSE;
  BOOL bSeveral = HasSeveralPages();
  // The client area leaves out bars now on show, so their room is added back and the layout starts
  // as if there were none.
  if (m_bHorzBar) area.bottom += ::GetSystemMetrics(SM_CYHSCROLL);
  if (m_bVertBar) area.right += ::GetSystemMetrics(SM_CXVSCROLL);
  const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL);
  const int cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
  const double pw = m_sizePage.cx;
  const double ph = m_sizePage.cy;
  // The vertical bar scrolls rows of pages; taking it makes the area narrower.
  auto takeVerticalBar = [&]() {
    bVert = TRUE;
    if (m_bVertBar) area.right -= cxBar;
  };
  switch (m_nZoom) {
    case 0:
      if (bSeveral) takeVerticalBar();
      // The tighter direction decides: an area of 400 by 600 and a page of 4960 by 7015 dots at
      // ratio 6.25 give 0.504 and 0.534, so the width sets the zoom.
      zoom = std::min(area.Width() / pw * m_dblRatioX, area.Height() / ph * m_dblRatioY);
      break;
    case 1:
      if (bSeveral) takeVerticalBar();
      zoom = area.Width() / pw * m_dblRatioX;
      // At this width the page may be too tall. The vertical bar it then needs narrows the area,
      // so the width is fitted once more; case 2 does the same with height and horizontal bar.
      if (area.Height() < ph * zoom / m_dblRatioY) {
        if (!bVert) {
          bVert = TRUE;
          area.right -= cxBar;
        }
        zoom = area.Width() / pw * m_dblRatioX;
      }
      break;
    case 2:
      zoom = area.Height() / ph * m_dblRatioY;
      if (area.Width() < pw * zoom / m_dblRatioX) {
        bHorz = TRUE;
        area.bottom -= cyBar;
        zoom = area.Height() / ph * m_dblRatioY;
      }
      break;
    default:
      zoom = m_nZoom / 100.0;
      break;
  }
  // Cut down to a whole percent and held at 100 at most: 0.504 becomes 0.50 and 1.4 becomes 1.
  // Rounding up could push a fitted page past its area.
  zoom = std::trunc(zoom * 100) / 100 < 1.0 ? std::trunc(zoom * 100) / 100 : 1.0;
  m_rectPage.SetRect(0, 0, static_cast<int>(pw * zoom / m_dblRatioX), static_cast<int>(ph * zoom / m_dblRatioY));
  int offsetX = 0;
  int offsetY = 0;
  BOOL bGridPlaced = FALSE;
  if (m_nZoom >= 10) {
    if (bSeveral && !bVert) {
      bVert = TRUE;
      area.right -= cxBar;
    }
    // An area 1000 wide, pages of 238 and a gap of 10 give 1000 / 248, so 4 columns. At least one
    // column and one row remain even when a page does not fit, and a limit of 0 means no limit.
    m_nColumns = std::max(1, static_cast<int>(area.Width() / (m_rectPage.Width() + m_sizePageGap.cx)));
    m_nRows = std::max(1, static_cast<int>(area.Height() / (m_rectPage.Height() + m_sizePageGap.cy)));
    if (m_nColumnLimit > 0) m_nColumns = std::min(m_nColumns, m_nColumnLimit);
    if (m_nRowLimit > 0) m_nRows = std::min(m_nRows, m_nRowLimit);
    if (m_nColumns * m_nRows > 1) {
      // Centres the grid, counting gaps between pages only: 4 pages of 238 and 3 gaps of 10 take
      // 982 of 1000, leaving 9 on the left.
      offsetX = (area.Width() - (m_rectPage.Width() * m_nColumns + (m_nColumns - 1) * m_sizePageGap.cx)) / 2;
      offsetY = (area.Height() - (m_rectPage.Height() * m_nRows + (m_nRows - 1) * m_sizePageGap.cy)) / 2;
      bGridPlaced = TRUE;
    } else {
      if (area.Width() < m_rectPage.Width()) {
        bHorz = TRUE;
        area.bottom -= cyBar;
        // A single page wider than the area is scrolled in pixels, not by rows of pages. The
        // vertical bar taken for rows is given back, and the test below takes it again only if the
        // page is too tall as well.
        if (bSeveral) {
          bSeveral = FALSE;
          bVert = FALSE;
          area.right += cxBar;
        }
      }
      if (area.Height() < m_rectPage.Height() && !bSeveral && !bVert) {
        bVert = TRUE;
        area.right -= cxBar;
      }
    }
  }
  if (!bGridPlaced) {
    offsetX = (area.Width() - m_rectPage.Width()) / 2;
    offsetY = (area.Height() - m_rectPage.Height()) / 2;
  }
  // An offset below zero is raised to 0, so a page larger than the area starts at its top left
  // corner and scrolling can reach the rest.
  m_rectPage.OffsetRect(std::max(offsetX, 0) + area.left, std::max(offsetY, 0) + area.top);
  m_dblZoomFactor = zoom;

  if (!m_rectPage.IsRectEmpty() && GetSafeHwnd() != nullptr) {
    // The DC goes first, since a bitmap cannot be deleted while it is selected into one.
    m_dcPage.DeleteDC();
    m_bmpPage.DeleteObject();
    CClientDC dcWindow(this);
    const CSize sizeBitmap = PageBitmapSize();
    if (m_dcPage.CreateCompatibleDC(&dcWindow)) {
      m_dcPage.m_bPrinting = TRUE;
      if (m_bmpPage.CreateCompatibleBitmap(&dcWindow, sizeBitmap.cx, sizeBitmap.cy)) m_dcPage.SelectObject(&m_bmpPage);
    }
  }
  // Stored before UpdateScrollBars, which shows the bars from these flags and may still drop the
  // vertical one.
  m_bHorzBar = bHorz;
  m_bVertBar = bVert;
  if (bUpdateScrollBars) UpdateScrollBars(TRUE);
  if (m_dblZoomFactor != dblOldZoom && m_nZoomCommand != 0) NotifyZoomChanged();
  m_bInLayout = FALSE;
}

// The full page in screen pixels, or the displayed size when that mode is on and the page is shown
// smaller both ways. RecalcLayout makes the bitmap this size and DrawPreview copies the same size
// from it.
CSize CDovoPrintPreviewCtrl::PageBitmapSize() const {
  const CSize full(static_cast<int>(m_sizePage.cx / m_dblRatioX), static_cast<int>(m_sizePage.cy / m_dblRatioY));
  if (m_bRenderAtDisplaySize && m_rectPage.Width() < full.cx && m_rectPage.Height() < full.cy) return m_rectPage.Size();
  return full;
}

void CDovoPrintPreviewCtrl::UpdateScrollBars(BOOL bRedraw) {
  if (GetSafeHwnd() == nullptr) return;
  const CRect area = PageArea();
  const int n = m_nColumns * m_nRows;
  // Decides what the bars move: pixels within one page that is too large, or else whole rows of
  // pages.
  m_bPixelScroll = n == 1 && (area.Width() < m_rectPage.Width() || area.Height() < m_rectPage.Height());
  if (!m_bPixelScroll && m_bVertBar) {
    // The bar stays only while a known count exceeds the grid: 6 pages in 3 columns and 2 rows
    // need none, 7 do.
    m_bVertBar = static_cast<UINT>(n) < MaxPage() - MinPage() + 1 && MaxPage() < 0x8000 &&
                 MaxPage() - MinPage() <= kUnknownPageCount;
  }
  ShowScrollBar(SB_HORZ, m_bHorzBar);
  ShowScrollBar(SB_VERT, m_bVertBar);
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  if (m_bPixelScroll) {
    m_nFirstRow = static_cast<int>(m_nCurrentPage - MinPage());
    if (m_bHorzBar) {
      // The range ends at the page width less one, and the thumb covers the area: a page of 800 in
      // an area of 500 scrolls from 0 to 300, the same limit as this clamp.
      m_nPosH = std::min(m_nPosH, std::max(0, m_rectPage.Width() - area.Width()));
      info.nMin = 0;
      info.nMax = m_rectPage.Width() - 1;
      info.nPage = static_cast<UINT>(std::max(0, area.Width()));
      info.nPos = m_nPosH;
      SetScrollInfo(SB_HORZ, &info, bRedraw);
    } else {
      m_nPosH = 0;
    }
    if (m_bVertBar) {
      m_nPosV = std::min(m_nPosV, std::max(0, m_rectPage.Height() - area.Height()));
      info.nMin = 0;
      info.nMax = m_rectPage.Height() - 1;
      info.nPage = static_cast<UINT>(std::max(0, area.Height()));
      info.nPos = m_nPosV;
      SetScrollInfo(SB_VERT, &info, bRedraw);
    } else {
      m_nPosV = 0;
    }
    return;
  }
  m_nPosH = m_nPosV = 0;
  if (m_bVertBar) {
    // Rounds up, so 10 pages in 3 columns make 4 rows. With 2 rows on show the first row can then
    // be 2 at most.
    const int nPageRows = static_cast<int>((MaxPage() - MinPage() + 1 + m_nColumns - 1) / m_nColumns);
    m_nFirstRow = std::min(m_nFirstRow, std::max(0, nPageRows - m_nRows));
    info.nMin = 0;
    info.nMax = nPageRows - 1;
    info.nPage = static_cast<UINT>(m_nRows);
    info.nPos = m_nFirstRow;
    SetScrollInfo(SB_VERT, &info, bRedraw);
  } else if (MaxPage() - MinPage() <= kUnknownPageCount) {
    m_nFirstRow = 0;
  }
  // Without a page count the rows stay where the current page took them, so
  // a page past the document's end shows white, not the first page again.
}

// Clamps the page to the range and moves the view by whole rows, just far enough to show it. With
// 3 columns, 2 rows and page 1 first, page 8 moves the first page to 4, which is row 1.
void CDovoPrintPreviewCtrl::SetCurrentPage(UINT nPage, BOOL bRedraw) {
  const UINT nOld = m_nCurrentPage;
  m_nCurrentPage = std::min(std::max(nPage, MinPage()), MaxPage());
  UINT nFirst = GetFirstVisiblePage();
  const UINT nFirstBefore = nFirst;
  const UINT nStep = static_cast<UINT>(m_nColumns);
  while (m_nCurrentPage < nFirst && nFirst >= MinPage() + nStep) nFirst -= nStep;
  // The loop above stops short of the first page because these values are unsigned and must not
  // wrap; what is left of the way is covered here.
  if (m_nCurrentPage < nFirst) nFirst = MinPage();
  while (m_nCurrentPage >= nFirst + nStep * static_cast<UINT>(m_nRows)) nFirst += nStep;
  if (nFirst != nFirstBefore) {
    m_nFirstRow = static_cast<int>((nFirst - MinPage()) / nStep);
    UpdateScrollBars(TRUE);
  }
  if (m_nPageCommand != 0 && m_nCurrentPage != nOld) NotifyPageChanged();
  // With bRedraw FALSE the repaint is left to the caller.
  if (bRedraw && GetSafeHwnd() != nullptr) {
    m_bRepaint = TRUE;
    Invalidate();
  }
}

void CDovoPrintPreviewCtrl::SetZoom(int nZoom, BOOL bRedraw) {
  // The same zoom again returns at once, without layout or redraw.
  nZoom = std::min(std::max(nZoom, 0), 100);
  if (nZoom == m_nZoom) return;
  const UINT nCommand = m_nZoomCommand;
  // A percentage the owner chose needs no word back.
  if (nZoom > 9) m_nZoomCommand = 0;
  m_nZoom = nZoom;
  RecalcLayout(TRUE);
  // Put back so that a later change of a fitted zoom, as when the window is resized, is still
  // reported.
  m_nZoomCommand = nCommand;
  // The new grid may no longer show the current page, so it is brought into view again.
  SetCurrentPage(m_nCurrentPage, bRedraw);
}

// Walks the grid in drawing order. The result 0 means no page: a gap, the background, or a cell
// past the last page.
UINT CDovoPrintPreviewCtrl::HitTestPage(CPoint point) const {
  UINT nPage = GetFirstVisiblePage();
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column, ++nPage) {
      CRect rect = m_rectPage;
      rect.OffsetRect(column * (m_rectPage.Width() + m_sizePageGap.cx), row * (m_rectPage.Height() + m_sizePageGap.cy));
      if (rect.PtInRect(point)) return nPage > MaxPage() ? 0 : nPage;
    }
  }
  return 0;
}

// Has the view print one page into pDC. FALSE means that nothing was printed; if the DCs were
// ready, rect has still been filled with white.
BOOL CDovoPrintPreviewCtrl::RenderPage(CDC* pDC, const CRect& rect, UINT nPage) {
  if (m_pPreviewDC == nullptr || m_pPrintInfo == nullptr || m_dcPrinter.GetSafeHdc() == nullptr) return FALSE;
  const int nSaved = ::SaveDC(m_dcPrinter.GetSafeHdc());
  m_pPreviewDC->SetOutputDC(pDC->GetSafeHdc());
  m_pPrintInfo->m_nCurPage = nPage;
  // The view may move the last page or clear m_bContinuePrinting here, which is why both are
  // tested again before printing.
  if (nPage <= MaxPage()) m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPrintInfo);
  // The printable area in printer dots, turned into the logical units of the mapping the view has
  // just set.
  m_pPrintInfo->m_rectDraw.SetRect(0, 0, m_dcPrinter.GetDeviceCaps(HORZRES), m_dcPrinter.GetDeviceCaps(VERTRES));
  ::DPtoLP(m_pPreviewDC->m_hAttribDC, reinterpret_cast<LPPOINT>(&m_pPrintInfo->m_rectDraw), 2);
  {
    // The fill is in pixels, so any mapping the view has set on the DC is put aside for it and
    // then restored.
    const int nPageSaved = ::SaveDC(pDC->GetSafeHdc());
    ::SetMapMode(pDC->GetSafeHdc(), MM_TEXT);
    ::SetViewportOrgEx(pDC->GetSafeHdc(), 0, 0, nullptr);
    ::SetWindowOrgEx(pDC->GetSafeHdc(), 0, 0, nullptr);
    ::FillRect(pDC->GetSafeHdc(), &rect, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::RestoreDC(pDC->GetSafeHdc(), nPageSaved);
  }
  BOOL bResult = FALSE;
  if (m_pPrintInfo->m_bContinuePrinting && nPage <= MaxPage()) {
    if (m_bRenderAtDisplaySize) {
      const int nScreen = ScreenPixelsPerInch(LOGPIXELSX);
      // A page shown 396 wide at ratio 6.25 gives 2475 over 4960 for a 600 dpi printer and a 96
      // dpi screen, about one half, like 396 of 793 pixels. The lower bound of 1 avoids dividing
      // by zero.
      m_pPreviewDC->SetScaleRatio(
          RoundAway(rect.Width() * m_dblRatioX),
          RoundAway(nScreen * m_sizePage.cx * m_dblRatioX / std::max(1, static_cast<int>(m_sizePrinterPPI.cx))));
    }
    POINT offset = {0, 0};
    if (m_pPreviewDC->Escape(GETPRINTINGOFFSET, 0, nullptr, &offset) <= 0) offset = POINT{0, 0};
    // The offset of the printable area is scaled with the ratio, so this has to follow
    // SetScaleRatio.
    m_pPreviewDC->PrinterDPtoScreenDP(&offset);
    m_pPreviewDC->SetTopLeftOffset(CSize(offset.x, offset.y));
    m_pPreviewDC->ClipToPage();
    m_pPrintView->OnPrint(m_pPreviewDC, m_pPrintInfo);
    bResult = TRUE;
  }
  m_pPreviewDC->ReleaseOutputDC();
  ::RestoreDC(m_dcPrinter.GetSafeHdc(), nSaved);
  return bResult;
}

void CDovoPrintPreviewCtrl::DrawPageImage(CDC* pDstDC, const CRect& rectDst, CDC* pSrcDC, const CRect& rectSrc) {
  ::StretchBlt(pDstDC->GetSafeHdc(), rectDst.left, rectDst.top, rectDst.Width(), rectDst.Height(), pSrcDC->GetSafeHdc(),
               rectSrc.left, rectSrc.top, rectSrc.Width(), rectSrc.Height(), SRCCOPY);
}

void CDovoPrintPreviewCtrl::OnFillBackground(CDC* pDC, const CRect& rect) {
  if (m_bBackstageMode) {
    CDovoVisualManager::GetInstance()->OnFillWhiteDialog(pDC, GetParent(), rect);
  } else if (m_visualManagerStyle) {
    pDC->FillRect(rect, &CDovoVisualManager::GetInstance()->GetDlgBackBrush(GetParent()));
  } else {
    pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  }
}

void CDovoPrintPreviewCtrl::DrawPreview(CDC* pDC) {
  if (m_pPrintView == nullptr || m_dcPrinter.GetSafeHdc() == nullptr) return;
  CDC* pTarget = pDC;
  // Drawing goes to the back buffer when there is one, and straight to the target otherwise.
  if (m_dcBackBuffer.GetSafeHdc() != nullptr) pDC = &m_dcBackBuffer;
  // The view can find its last page while printing, so the maximum is compared again after drawing
  // to refresh the bars and tell the owner.
  const UINT nMaxBefore = MaxPage();
  CRect client;
  GetClientRect(client);
  if (m_bRepaint) {
    OnFillBackground(pDC, client);
    if (m_bmpPage.GetSafeHandle() != nullptr) {
      const int nOldStretch = pDC->SetStretchBltMode(HALFTONE);
      const CRect rectSource(CPoint(0, 0), PageBitmapSize());
      // An earlier pass may have ended with this cleared, and RenderPage would then print nothing.
      m_pPrintInfo->m_bContinuePrinting = TRUE;
      UINT nPage = GetFirstVisiblePage();
      const BOOL bGrid = m_nColumns * m_nRows > 1;
      CRgn rgnClip;
      if (bGrid) {
        // Each finished page is cut out of the clip region below, so that the shadow frame of the
        // next page cannot paint over it.
        rgnClip.CreateRectRgnIndirect(client);
        pDC->SelectClipRgn(&rgnClip);
      }
      BOOL bGoOn = TRUE;
      for (int row = 0; row < m_nRows && bGoOn; ++row) {
        for (int column = 0; column < m_nColumns && bGoOn; ++column) {
          CRect rect = m_rectPage;
          rect.OffsetRect(column * (m_rectPage.Width() + m_sizePageGap.cx),
                          row * (m_rectPage.Height() + m_sizePageGap.cy));
          if (m_bPixelScroll) rect.OffsetRect(-m_nPosH, -m_nPosV);
          CRect rectFrame = rect;
          rectFrame.InflateRect(m_rectPageFrameInsets);
          m_frameRenderer.DrawFrame(pDC, rectFrame, nPage == m_nCurrentPage ? 1 : 0, 255);
          // A page the view does not have is shown white, and ends the pages.
          const BOOL bRendered = RenderPage(&m_dcPage, rectSource, nPage);
          DrawPageImage(pDC, rect, &m_dcPage, rectSource);
          ++nPage;
          bGoOn = bRendered && nPage <= MaxPage();
          if (bGrid) {
            CRgn rgnPage;
            rgnPage.CreateRectRgnIndirect(rect);
            rgnClip.CombineRgn(&rgnClip, &rgnPage, RGN_DIFF);
            pDC->SelectClipRgn(&rgnClip);
          }
        }
      }
      // The back buffer's DC lives on between paints, so a clip or stretch mode left in it would
      // affect the next one.
      pDC->SelectClipRgn(nullptr);
      pDC->SetStretchBltMode(nOldStretch);
    }
    m_bRepaint = FALSE;
  }
  if (MaxPage() != nMaxBefore) {
    UpdateScrollBars(TRUE);
    NotifyPageChanged();
  }
  if (pDC != pTarget) pTarget->BitBlt(0, 0, client.Width(), client.Height(), pDC, 0, 0, SRCCOPY);
  // Drawn on the target and not in the back buffer, so a focus change needs only a fresh copy and
  // no new printing of pages.
  if (m_bFocusRect && ::GetFocus() == GetSafeHwnd()) pTarget->DrawFocusRect(client);
}

// An id of 0 means that no command is wanted. A sent command is handled before this returns, a
// posted one after the current message.
void CDovoPrintPreviewCtrl::SendCommand(UINT nID, BOOL bPost) {
  CWnd* pParent = GetParent();
  if (pParent == nullptr || nID == 0) return;
  if (bPost)
    pParent->PostMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
  else
    pParent->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
}

void CDovoPrintPreviewCtrl::NotifyZoomChanged() { SendCommand(m_nZoomCommand, m_bZoomPost); }

void CDovoPrintPreviewCtrl::NotifyPageChanged() { SendCommand(m_nPageCommand, m_bPagePost); }

void CDovoPrintPreviewCtrl::UpdateBackBuffer() {
  CRect client;
  GetClientRect(client);
  CClientDC dcWindow(this);
  if (m_dcBackBuffer.GetSafeHdc() == nullptr && !m_dcBackBuffer.CreateCompatibleDC(&dcWindow)) return;
  BITMAP info = {};
  if (m_bmpBackBuffer.GetSafeHandle() != nullptr) m_bmpBackBuffer.GetBitmap(&info);
  if (m_bmpBackBuffer.GetSafeHandle() == nullptr || info.bmWidth != client.Width() ||
      info.bmHeight != client.Height()) {
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dcWindow, client.Width(), client.Height())) return;
    // The new bitmap is selected before the old one is deleted, since a selected bitmap cannot be.
    // If creation fails, the old one stays in use.
    m_dcBackBuffer.SelectObject(&bitmap);
    m_bmpBackBuffer.DeleteObject();
    m_bmpBackBuffer.Attach(bitmap.Detach());
    // A new bitmap has no picture yet, so the next paint must draw the pages.
    m_bRepaint = TRUE;
  }
}

int CDovoPrintPreviewCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CDovoControlRendererParams params(kPageFrameImage, CRect(0, 0, 42, 41), CRect(21, 20, 20, 20), CRect(10, 7, 9, 12),
                                    CRect(0, 0, 0, 0));
  m_frameRenderer.Create(params);
  // DrawPreview widens each page rectangle by these sides, which puts the shadow outside the page.
  m_rectPageFrameInsets = params.m_rectSides;
  return 0;
}

// Says the background is done: the copy in DrawPreview covers the client area, and erasing first
// would flicker.
BOOL CDovoPrintPreviewCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CDovoPrintPreviewCtrl::OnPaint() {
  CPaintDC dc(this);
  if (!m_bInLayout) DrawPreview(&dc);
}

LRESULT CDovoPrintPreviewCtrl::OnPrintClient(CDC* pDC, UINT nFlags) {
  if ((nFlags & PRF_CLIENT) != 0) DrawPreview(pDC);
  return 0;
}

void CDovoPrintPreviewCtrl::OnSize(UINT nType, int cx, int cy) {
  CDovoWnd::OnSize(nType, cx, cy);
  // A minimised window has no area to lay out, so the last layout is kept.
  if (cx > 0 && cy > 0) {
    UpdateBackBuffer();
    RecalcLayout(TRUE);
    // The pages move with every size: the whole area is drawn again, not
    // only what the new size uncovered.
    m_bRepaint = TRUE;
    Invalidate();
  }
}

void CDovoPrintPreviewCtrl::OnDestroy() {
  CDovoWnd::OnDestroy();
  // The preview DC is still alive here for the view's OnEndPrinting; the destructor deletes it
  // later.
  EndPreview();
}

void CDovoPrintPreviewCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoWnd::OnLButtonDown(nFlags, point);
  const UINT nPage = HitTestPage(point);
  if (nPage != 0) SetCurrentPage(nPage, TRUE);
}

void CDovoPrintPreviewCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CDovoWnd::OnLButtonDblClk(nFlags, point);
  if (m_nZoom == 0) return;
  const UINT nPage = HitTestPage(point);
  // Only selects the page; SetZoom redraws once the whole page is fitted.
  if (nPage != 0) SetCurrentPage(nPage, FALSE);
  SetZoom(0, TRUE);
}

int CDovoPrintPreviewCtrl::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  const int nResult = CDovoWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
  if (nResult == MA_ACTIVATE) SetFocus();
  return nResult;
}

void CDovoPrintPreviewCtrl::OnSetFocus(CWnd* pOldWnd) {
  CDovoWnd::OnSetFocus(pOldWnd);
  if (m_bFocusRect) Invalidate();
}

void CDovoPrintPreviewCtrl::OnKillFocus(CWnd* pNewWnd) {
  CDovoWnd::OnKillFocus(pNewWnd);
  if (m_bFocusRect) Invalidate();
}

void CDovoPrintPreviewCtrl::Scroll(int nBar, UINT nSBCode, int nPos) {
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  if (!GetScrollInfo(nBar, &info, SIF_ALL)) return;
  // A reference to the number this bar moves: a pixel offset, or the first row when pages scroll
  // by rows.
  int& value = nBar == SB_HORZ ? m_nPosH : (m_bPixelScroll ? m_nPosV : m_nFirstRow);
  int next = value;
  switch (nSBCode) {
    case SB_LINEUP:
      next -= 1;
      break;
    case SB_LINEDOWN:
      next += 1;
      break;
    case SB_PAGEUP:
      next -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      next += static_cast<int>(info.nPage);
      break;
    // The view moves when the thumb is released; SB_THUMBTRACK during the drag ends in the default
    // case.
    case SB_THUMBPOSITION:
      next = nPos;
      break;
    case SB_TOP:
      next = info.nMin;
      break;
    case SB_BOTTOM:
      next = info.nMax;
      break;
    default:
      return;
  }
  const int before = value;
  // Only the lower end is held here. UpdateScrollBars cuts the upper end through the same member,
  // so SB_BOTTOM may set 799 and come back as 300, and the comparison below sees the final value.
  value = std::max(next, 0);
  UpdateScrollBars(TRUE);
  if (value == before) return;
  // When rows scroll, the current page follows to the first one shown; the redraw comes from the
  // lines below.
  if (nBar == SB_VERT && !m_bPixelScroll) SetCurrentPage(GetFirstVisiblePage(), FALSE);
  m_bRepaint = TRUE;
  Invalidate();
}

void CDovoPrintPreviewCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
  Scroll(SB_HORZ, nSBCode, static_cast<int>(nPos));
}

void CDovoPrintPreviewCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
  Scroll(SB_VERT, nSBCode, static_cast<int>(nPos));
}

BOOL CDovoPrintPreviewCtrl::OnMouseWheel(UINT, short zDelta, CPoint) {
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return TRUE;
  // Counts whole notches of 120: a delta of 240 gives 2 steps and one of 60 gives none.
  int nSteps = std::abs(zDelta) / WHEEL_DELTA;
  if (m_bPixelScroll) {
    UINT nLines = 3;
    if (!::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0)) nLines = 3;
    // Rows move one for each notch, while pixel scrolling is multiplied by the system's line
    // setting, or by 3 if that cannot be read.
    nSteps *= static_cast<int>(nLines);
  }
  const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  // The vertical bar comes first; holding Shift picks the horizontal bar when both are there.
  if (m_bVertBar && (!bShift || !m_bHorzBar)) {
    for (int i = 0; i < nSteps; ++i) Scroll(SB_VERT, zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
  } else if (m_bHorzBar) {
    for (int i = 0; i < nSteps; ++i) Scroll(SB_HORZ, zDelta >= 0 ? SB_LINERIGHT : SB_LINELEFT, 0);
  }
  return TRUE;
}

LRESULT CDovoPrintPreviewCtrl::OnSetControlBackstageMode(WPARAM, LPARAM) {
  // The message only switches the mode on, and OnFillBackground then takes the backstage
  // background.
  m_bBackstageMode = TRUE;
  return 0;
}
