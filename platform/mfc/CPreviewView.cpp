/*
 * Shows pages of a print view by having it print each one into a metafile recorded against the
 * printer and playing that back into a rectangle on the screen. SetPrintView must succeed first:
 * it obtains the printer DC and page size on which the later steps depend. Zoom state and page
 * count determine the page rectangles, which painting, hit testing and scrolling share. The page,
 * zoom and layout commands end in SetCurrentPage, which clamps the page, updates the status text
 * and repaints. Closing goes through the print view, and the preview must not be used afterwards.
 */
#include "platform/mfc/CPreviewView.h"

#include <algorithm>

#include "afxpriv.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDialogBar.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CPrintDialog.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/mfc/CPrintPreviewState.h"

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace {

const int kMargin = 8;  // around the pages, in pixels
const int kGap = 8;     // between two pages
// The shadow sticks out to the right of and below a page, so the size calculations count it once
// per direction.
const int kShadow = 3;

int ScreenPixelsPerInch(int nIndex) {
  HDC hScreen = ::GetDC(nullptr);
  const int nPixels = ::GetDeviceCaps(hScreen, nIndex);
  ::ReleaseDC(nullptr, hScreen);
  return nPixels;
}

}  // namespace

CPreviewView::CPreviewView()
    : m_pOrigView(nullptr),
      m_pPrintView(nullptr),
      m_pToolBar(nullptr),
      m_pPreviewInfo(nullptr),
      m_pPreviewState(nullptr),
      m_nZoomOutPages(1),
      m_nZoomState(ZOOM_OUT),
      m_nCurrentPage(1),
      m_nPages(1),
      m_sizePrinterPage(0, 0),
      m_sizePrinterPPI(0, 0) {}

CPreviewView::~CPreviewView() {
  // The printer DC is the print dialog's, deleted with the print information.
  m_dcPrint.Detach();
  delete m_pPreviewInfo;
  delete m_pPreviewState;
}

// The order matters: OnPreparePrinting supplies the printer DC, the page sizes are read from it,
// and then OnBeginPrinting may create resources for it. Each FALSE is returned before
// OnBeginPrinting has run.
BOOL CPreviewView::SetPrintView(CView* pPrintView) {
  m_pPrintView = pPrintView;
  delete m_pPreviewInfo;
  m_pPreviewInfo = new CPrintInfo;
  m_pPreviewInfo->m_bPreview = TRUE;
  if (pPrintView == nullptr || !pPrintView->OnPreparePrinting(m_pPreviewInfo)) return FALSE;
  HDC hPrinter = m_pPreviewInfo->m_pPD->m_pd.hDC;
  if (hPrinter == nullptr) return FALSE;
  m_dcPrint.Attach(hPrinter);
  m_dcPrint.m_bPrinting = TRUE;
  m_sizePrinterPage = CSize(m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
  m_sizePrinterPPI = CSize(m_dcPrint.GetDeviceCaps(LOGPIXELSX), m_dcPrint.GetDeviceCaps(LOGPIXELSY));
  if (m_sizePrinterPage.cx <= 0 || m_sizePrinterPage.cy <= 0 || m_sizePrinterPPI.cx <= 0 || m_sizePrinterPPI.cy <= 0)
    return FALSE;
  pPrintView->OnBeginPrinting(&m_dcPrint, m_pPreviewInfo);
  // A view that asks for anything but two pages starts with one.
  m_nZoomOutPages = m_pPreviewInfo->m_nNumPreviewPages == 2 ? 2 : 1;
  m_nZoomState = ZOOM_OUT;
  m_nPages = m_nZoomOutPages;
  UpdateScrollSizes();
  SetCurrentPage(m_pPreviewInfo->m_nCurPage, TRUE);
  return TRUE;
}

// Asking has side effects: m_nCurPage is left at nPage, and the print view's OnPrepareDC runs. The
// save and restore around that call keep its mapping and selections from piling up on the printer
// DC.
BOOL CPreviewView::PageExists(UINT nPage) {
  if (m_pPreviewInfo == nullptr || nPage < m_pPreviewInfo->GetMinPage() || nPage > m_pPreviewInfo->GetMaxPage())
    return FALSE;
  // The view says whether it has the page when it prepares the DC for it.
  m_pPreviewInfo->m_nCurPage = nPage;
  // Set before each question, because a FALSE left from an earlier page would otherwise make this
  // one look missing.
  m_pPreviewInfo->m_bContinuePrinting = TRUE;
  const int nSaved = ::SaveDC(m_dcPrint.m_hDC);
  m_pPrintView->OnPrepareDC(&m_dcPrint, m_pPreviewInfo);
  ::RestoreDC(m_dcPrint.m_hDC, nSaved);
  return m_pPreviewInfo->m_bContinuePrinting;
}

// The caller owns the metafile returned and has to delete it, as OnDraw does.
HENHMETAFILE CPreviewView::RenderPage(UINT nPage) {
  if (!PageExists(nPage)) return nullptr;
  // Recorded against the printer, the page plays back scaled to any size
  // whatever mapping the view prints in.
  HDC hPrinter = m_dcPrint.m_hDC;
  // The frame is in hundredths of a millimetre and the device sizes in millimetres, so a printable
  // width of 200 mm gives 20000. Playback stretches this frame, not just the drawn part, to the
  // target rectangle, which keeps the blank borders of a page.
  const RECT frame = {0, 0, ::GetDeviceCaps(hPrinter, HORZSIZE) * 100, ::GetDeviceCaps(hPrinter, VERTSIZE) * 100};
  HDC hRecord = ::CreateEnhMetaFile(hPrinter, nullptr, &frame, nullptr);
  if (hRecord == nullptr) return nullptr;
  CDC dc;
  dc.Attach(hRecord);
  dc.m_bPrinting = TRUE;
  m_pPreviewInfo->m_nCurPage = nPage;
  m_pPrintView->OnPrepareDC(&dc, m_pPreviewInfo);
  // The printable area is converted to logical units after OnPrepareDC, since that call chooses
  // the mapping.
  m_pPreviewInfo->m_rectDraw.SetRect(0, 0, m_sizePrinterPage.cx, m_sizePrinterPage.cy);
  dc.DPtoLP(&m_pPreviewInfo->m_rectDraw);
  m_pPrintView->OnPrint(&dc, m_pPreviewInfo);
  // Closing the metafile ends its DC, so the wrapper has to let go of the handle first.
  dc.Detach();
  return ::CloseEnhMetaFile(hRecord);
}

CSize CPreviewView::PageSizeOnScreen() const {
  // The printed size in screen pixels: 4800 by 6000 printer pixels at 600 per inch become 768 by
  // 960 on a screen with 96.
  const CSize actual(::MulDiv(m_sizePrinterPage.cx, ScreenPixelsPerInch(LOGPIXELSX), m_sizePrinterPPI.cx),
                     ::MulDiv(m_sizePrinterPage.cy, ScreenPixelsPerInch(LOGPIXELSY), m_sizePrinterPPI.cy));
  // Before SetPrintView the printer resolution is 0 and MulDiv returns -1. Such a size goes back
  // at once rather than being divided by below.
  if (m_nZoomState == ZOOM_IN || actual.cx <= 0 || actual.cy <= 0) return actual;
  CRect client;
  GetClientRect(client);
  const int nPages = static_cast<int>(m_nPages);
  // For that 768 by 960 page in a 1000 by 700 client area, the width allows 981 / 768 = 1.28 and
  // the height 681 / 960 = 0.71, so the height decides.
  const double scaleX =
      static_cast<double>(client.Width() - 2 * kMargin - (nPages - 1) * kGap - kShadow) / (nPages * actual.cx);
  const double scaleY = static_cast<double>(client.Height() - 2 * kMargin - kShadow) / actual.cy;
  // The lower bound keeps the scale positive when the window is smaller than the margins.
  double scale = std::max(0.01, std::min(scaleX, scaleY));
  // Halfway between fitting and printed size: 0.71 gives about 0.85, or 656 by 820 pixels. The fit
  // is capped at 1 first, so the middle step does not exceed the printed size.
  if (m_nZoomState == ZOOM_MIDDLE) scale = (std::min(scale, 1.0) + 1.0) / 2;
  return CSize(static_cast<int>(actual.cx * scale), static_cast<int>(actual.cy * scale));
}

// The rectangle is in scrolled coordinates. A client point needs the scroll position added before
// it is compared with it.
CRect CPreviewView::PageRect(UINT nIndex) const {
  const CSize size = PageSizeOnScreen();
  CPoint origin(kMargin, kMargin);
  if (m_nZoomState == ZOOM_OUT) {
    // Zoomed out, the pages sit in the middle of the window.
    CRect client;
    GetClientRect(client);
    const int nPages = static_cast<int>(m_nPages);
    // A page 544 pixels wide in a client width of 1000 starts at (1000 - 544) / 2 = 228. The
    // margin is the least distance when there is no room to centre.
    origin.x = std::max(kMargin, static_cast<int>(client.Width() - (nPages * size.cx + (nPages - 1) * kGap)) / 2);
    origin.y = std::max(kMargin, static_cast<int>(client.Height() - size.cy) / 2);
  }
  const int nLeft = origin.x + static_cast<int>(nIndex) * (size.cx + kGap);
  return CRect(nLeft, origin.y, nLeft + size.cx, origin.y + size.cy);
}

void CPreviewView::UpdateScrollSizes() {
  // Zoomed out, the pages are fitted to the window, so a token size of 1 by 1 leaves nothing to
  // scroll.
  CSize total(1, 1);
  if (m_nZoomState != ZOOM_OUT) {
    const CSize page = PageSizeOnScreen();
    total = CSize(page.cx + 2 * kMargin + kShadow, page.cy + 2 * kMargin + kShadow);
  }
  // Setting the same sizes again would only lay the bars out again.
  if (total != GetTotalSize()) SetScrollSizes(MM_TEXT, total);
}

void CPreviewView::SetCurrentPage(UINT nPage, BOOL) {
  if (m_pPreviewInfo == nullptr) return;
  // This clamps to the page range but does not ask whether the view really has the page; callers
  // moving forward find that out beforehand.
  nPage = std::min(std::max(nPage, m_pPreviewInfo->GetMinPage()), m_pPreviewInfo->GetMaxPage());
  m_nCurrentPage = nPage;
  // The status text names a second page if the layout has room for it and the view has it. With
  // one page shown, the view is not asked.
  const UINT nShown = m_nPages == 2 && PageExists(nPage + 1) ? 2 : 1;
  OnDisplayPageNumber(m_nCurrentPage, nShown);
  Invalidate(TRUE);
}

void CPreviewView::SetZoomState(UINT nNewState, UINT nPage, CPoint point) {
  // Where the point is on the page, as fractions of its width and height.
  const UINT nIndex = nPage >= m_nCurrentPage && nPage < m_nCurrentPage + m_nPages ? nPage - m_nCurrentPage : 0;
  // Measured before the zoom state changes, because PageRect depends on it.
  const CRect before = PageRect(nIndex);
  const CPoint spot = point + GetDeviceScrollPosition();
  const double fractionX = before.Width() > 0 ? static_cast<double>(spot.x - before.left) / before.Width() : 0.5;
  const double fractionY = before.Height() > 0 ? static_cast<double>(spot.y - before.top) / before.Height() : 0.5;

  m_nZoomState = std::min<UINT>(nNewState, ZOOM_IN);
  // Two pages side by side exist just when zoomed out. Closer in, the chosen page is the single
  // one and has index 0.
  m_nPages = m_nZoomState == ZOOM_OUT ? m_nZoomOutPages : 1;
  // The scroll range must fit the new size before ScrollToPosition can reach the spot.
  UpdateScrollSizes();
  SetCurrentPage(nPage, TRUE);
  if (m_nZoomState == ZOOM_OUT) return;
  const CRect after = PageRect(0);
  // The fractions are clamped because the client centre may lie beside the page.
  const CPoint target(after.left + static_cast<int>(std::clamp(fractionX, 0.0, 1.0) * after.Width()),
                      after.top + static_cast<int>(std::clamp(fractionY, 0.0, 1.0) * after.Height()));
  // Halfway across a page 768 wide, the target is 8 + 384 = 392. With the pointer at x = 300,
  // scrolling to 92 puts that spot under it.
  ScrollToPosition(CPoint(target.x - point.x, target.y - point.y));
}

CPoint CPreviewView::ClientCentre() const {
  CRect client;
  GetClientRect(client);
  return client.CenterPoint();
}

void CPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) {
  CString strFormat;
  // The description holds the format for one page first and the one for a range second. Page 3
  // with two shown gives 3 and 4; the format for one page leaves the second number unused.
  AfxExtractSubString(strFormat, m_pPreviewInfo->m_strPageDesc, nPagesDisplayed == 1 ? 0 : 1);
  CString strText;
  strText.Format(strFormat, nPage, nPage + nPagesDisplayed - 1);
  // The message is sent, not posted, because it carries a pointer to the text of a local string.
  if (CFrameWnd* pFrame = GetParentFrame())
    pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strText)));
}

void CPreviewView::OnDraw(CDC* pDC) {
  if (m_pPreviewInfo == nullptr) return;
  for (UINT i = 0; i < m_nPages; ++i) {
    // Pages are recorded afresh for each paint, so the print view's OnPrint runs whenever the
    // window is redrawn.
    HENHMETAFILE hPage = RenderPage(m_nCurrentPage + i);
    // A missing page ends the loop, leaving the background where the second page would be.
    if (hPage == nullptr) break;
    const CRect rect = PageRect(i);
    CRect shadow(rect);
    shadow.OffsetRect(kShadow, kShadow);
    ::FillRect(pDC->m_hDC, shadow, ::GetSysColorBrush(COLOR_BTNSHADOW));
    ::FillRect(pDC->m_hDC, rect, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::PlayEnhMetaFile(pDC->m_hDC, hPage, rect);
    ::DeleteEnhMetaFile(hPage);
    ::FrameRect(pDC->m_hDC, rect, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  }
}

// The fitted size depends on the client area, so a resize moves and rescales whole pages and
// everything is repainted.
void CPreviewView::OnSize(UINT nType, int cx, int cy) {
  CScrollView::OnSize(nType, cx, cy);
  UpdateScrollSizes();
  Invalidate(TRUE);
}

BOOL CPreviewView::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  ::FillRect(pDC->m_hDC, client, ::GetSysColorBrush(COLOR_APPWORKSPACE));
  // TRUE tells the system that the background is done, so it does not erase it again.
  return TRUE;
}

void CPreviewView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  switch (nChar) {
    case VK_ESCAPE:
      // Closing destroys this view, so nothing of it may be touched after the call.
      OnPreviewClose();
      return;
    case VK_NEXT:
      // Keys bypass the enabled state of the buttons, so the check made in OnUpdateNextPage is
      // repeated here.
      if (PageExists(m_nCurrentPage + m_nPages)) OnNextPage();
      return;
    case VK_PRIOR:
      OnPrevPage();
      return;
    default:
      CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
  }
}

void CPreviewView::OnLButtonDown(UINT nFlags, CPoint point) {
  const CPoint spot = point + GetDeviceScrollPosition();
  for (UINT i = 0; i < m_nPages; ++i) {
    // A click in the empty place of a missing second page counts as a click on the background.
    if (!PageRect(i).PtInRect(spot) || !PageExists(m_nCurrentPage + i)) continue;
    SetZoomState(m_nZoomState == ZOOM_IN ? static_cast<UINT>(ZOOM_OUT) : m_nZoomState + 1, m_nCurrentPage + i, point);
    return;
  }
  CScrollView::OnLButtonDown(nFlags, point);
}

void CPreviewView::OnPreviewClose() {
  // The print view ends its printing and hands the frame back; this view is
  // gone afterwards.
  m_pPrintView->OnEndPrintPreview(&m_dcPrint, m_pPreviewInfo, CPoint(0, 0), this);
}

void CPreviewView::OnPreviewPrint() {
  // Fetched first, since the view can no longer be asked for its frame once the preview is closed.
  CFrameWnd* pFrame = GetParentFrame();
  OnPreviewClose();
  // Printed from the view that was there before, once the preview is gone.
  if (pFrame != nullptr) pFrame->PostMessage(WM_COMMAND, ID_FILE_PRINT);
}

// What is needed later is moved into locals, because DestroyWindow also deletes this object; no
// member may be used after it. Clearing m_pPreviewState keeps the destructor from deleting the
// state that the frame still needs to restore itself.
void CPreviewView::ClosePreview() {
  CFrameWnd* pFrame = GetParentFrame();
  CPrintPreviewState* pState = m_pPreviewState;
  m_pPreviewState = nullptr;
  CDialogBar* pToolBar = m_pToolBar;
  m_pToolBar = nullptr;
  if (pToolBar != nullptr) pToolBar->DestroyWindow();
  DestroyWindow();
  if (pFrame != nullptr && pState != nullptr) {
    pFrame->OnSetPreviewMode(FALSE, pState);
    // The former view is made active again after the frame has left preview mode, and the layout
    // is then recalculated.
    if (pState->pViewActiveOld != nullptr) pFrame->SetActiveView(pState->pViewActiveOld);
    pFrame->RecalcLayout();
  }
  delete pState;
}

// Moves on by one page even when two are shown: pages 1 and 2 become 2 and 3, so page 3 is the one
// that must exist.
void CPreviewView::OnNextPage() { SetCurrentPage(m_nCurrentPage + 1, TRUE); }

void CPreviewView::OnPrevPage() {
  if (m_nCurrentPage > m_pPreviewInfo->GetMinPage()) SetCurrentPage(m_nCurrentPage - 1, TRUE);
}

void CPreviewView::OnNumPageChange() {
  m_nZoomOutPages = m_nZoomOutPages == 1 ? 2 : 1;
  // When zoomed in, the new layout is just remembered and takes effect on the next zoom out.
  if (m_nZoomState == ZOOM_OUT) m_nPages = m_nZoomOutPages;
  SetCurrentPage(m_nCurrentPage, TRUE);
}

void CPreviewView::OnZoomIn() {
  if (m_nZoomState < ZOOM_IN) SetZoomState(m_nZoomState + 1, m_nCurrentPage, ClientCentre());
}

void CPreviewView::OnZoomOut() {
  if (m_nZoomState > ZOOM_OUT) SetZoomState(m_nZoomState - 1, m_nCurrentPage, ClientCentre());
}

// Each update of the button runs the print view's OnPrepareDC through PageExists, so that method
// has to cope with being called often and outside printing.
void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI) { pCmdUI->Enable(PageExists(m_nCurrentPage + m_nPages)); }

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pPreviewInfo != nullptr && m_nCurrentPage > m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI) {
  // The button offers the other layout.
  pCmdUI->SetText(m_nZoomOutPages == 1 ? _T("&Two Page") : _T("&One Page"));
  // With a single page in the range there is nothing to put beside it.
  pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_pPreviewInfo != nullptr &&
                 m_pPreviewInfo->GetMinPage() != m_pPreviewInfo->GetMaxPage());
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_IN); }

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_OUT); }
