/*
 * Extends the platform list view with sorting by column, colours and fonts per cell, and painting
 * in the current look. The header is subclassed once the list window exists, and from then on it
 * receives the sort mark and the look mode from the list. A column click leads through Sort to the
 * comparison callback, which reads the column and direction from the list object. Cell drawing
 * runs through custom draw, where PrepareCell asks the virtual getters for colours and font and
 * RestoreCellFont undoes a font change after the cell is painted.
 */
#include "ui/controls/CDovoListCtrl.h"

#include "platform/mfc/AfxThreadState.h"
#include "ui/controls/DovoControlDrawing.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CDovoListCtrl, CListCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
ON_WM_ERASEBKGND()
ON_WM_SYSCOLORCHANGE()
ON_WM_SIZE()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_WM_STYLECHANGED()
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
END_MESSAGE_MAP()

namespace {

const UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

}  // namespace

void CDovoListCtrl::Sort(int iColumn, BOOL bAscending, BOOL bAdd) {
  CWaitCursor wait;
  m_wndHeader.SetSortColumn(iColumn, bAscending, bAdd);
  // Column and direction must be stored before SortItems, because CompareProc reads them from the
  // object while the sort is running.
  m_iSortedColumn = iColumn;
  m_bAscending = bAscending;
  SortItems(CompareProc, reinterpret_cast<DWORD_PTR>(this));
}

// The platform passes back the list pointer given to SortItems. Only the sign is turned for a
// descending sort: a result of 5 becomes -5, and equal rows stay equal.
int CALLBACK CDovoListCtrl::CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
  auto* pList = reinterpret_cast<CDovoListCtrl*>(lParamSort);
  const int nResult = pList->OnCompareItems(lParam1, lParam2, pList->m_iSortedColumn);
  return pList->m_bAscending ? nResult : -nResult;
}

int CDovoListCtrl::OnCompareItems(LPARAM /*lParam1*/, LPARAM /*lParam2*/, int /*iColumn*/) { return 0; }

COLORREF CDovoListCtrl::OnGetCellTextColor(int /*nRow*/, int /*nColumn*/) {
  return m_bVisualManagerStyle ? CDovoVisualManager::GetInstance()->GetListControlTextColor(this) : GetTextColor();
}

COLORREF CDovoListCtrl::OnGetCellBkColor(int /*nRow*/, int /*nColumn*/) {
  if (!m_bVisualManagerStyle) return GetBkColor();
  // Only the brush's colour is used, since a cell takes a plain background colour. The zeroed
  // structure yields black if the brush can't be read.
  LOGBRUSH brush = {};
  ::GetObject(CDovoVisualManager::GetInstance()->GetListControlFillBrush(this), sizeof(brush), &brush);
  return brush.lbColor;
}

HFONT CDovoListCtrl::OnGetCellFont(int /*nRow*/, int /*nColumn*/, DWORD_PTR /*dwData*/) { return nullptr; }

// The list view's header is its child with the identifier 0.
void CDovoListCtrl::InitHeader() {
  const HWND hHeader = ::GetDlgItem(GetSafeHwnd(), 0);
  // Outside report view there may be no header yet; m_wndHeader then stays without a window, which
  // is why its other users test the handle first.
  if (hHeader != nullptr) m_wndHeader.SubclassWindow(hHeader);
}

BOOL CDovoListCtrl::InitList() {
  InitHeader();
  if (m_wndHeader.GetSafeHwnd() != nullptr) {
    // The header keeps its own copy of the mode, so a mode set before the header was attached has
    // to be passed on here.
    m_wndHeader.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, static_cast<WPARAM>(m_bVisualManagerStyle));
  }
  return TRUE;
}

// A list made through Create is initialised on WM_CREATE instead.
void CDovoListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  // MFC sets m_pWndInit while it is creating a window itself. When it is null, an existing window
  // is being attached, for instance a dialog control, whose WM_CREATE has already passed.
  if (AfxGetThreadState()->m_pWndInit == nullptr) InitList();
}

int CDovoListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  InitList();
  return 0;
}

void CDovoListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
  const int iColumn = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
  // Only a column sorted ascending turns to descending.
  Sort(iColumn, m_wndHeader.GetColumnState(iColumn) != 1);
  *pResult = 0;
}

BOOL CDovoListCtrl::OnEraseBkgnd(CDC* pDC) {
  if (!m_bVisualManagerStyle) return CListCtrl::OnEraseBkgnd(pDC);
  CRect client;
  GetClientRect(client);
  ::FillRect(pDC->GetSafeHdc(), client, CDovoVisualManager::GetInstance()->GetListControlFillBrush(this));
  return TRUE;
}

void CDovoListCtrl::OnSysColorChange() {
  CListCtrl::OnSysColorChange();
  RedrawWindow(nullptr, nullptr, kRedrawNow);
}

void CDovoListCtrl::OnSize(UINT nType, int cx, int cy) {
  CListCtrl::OnSize(nType, cx, cy);
  // The header is a separate child window, so it is repainted explicitly after the list changes
  // size.
  if (m_wndHeader.GetSafeHwnd() != nullptr) m_wndHeader.RedrawWindow(nullptr, nullptr, kRedrawNow);
}

void CDovoListCtrl::OnNcPaint() {
  // The platform paints its frame and scroll bars first; the look's border then goes over the
  // frame. In the opposite order it would be lost.
  Default();
  if (m_bVisualManagerStyle) DovoDrawLookBorder(this);
}

LRESULT CDovoListCtrl::OnPrint(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default();
  if (m_bVisualManagerStyle) DovoPrintLookBorder(this, wParam, lParam);
  return result;
}

void CDovoListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
  switch (pDraw->nmcd.dwDrawStage) {
    // Custom draw is answered in steps: the list must ask for item notifications here, or the cell
    // stages below would never arrive.
    case CDDS_PREPAINT:
      *pResult = CDRF_NOTIFYITEMDRAW;
      return;
    case CDDS_ITEMPREPAINT:
      // Outside report view an item is its only cell.
      *pResult = (GetStyle() & LVS_TYPEMASK) == LVS_REPORT ? CDRF_NOTIFYSUBITEMDRAW : PrepareCell(pDraw);
      return;
    case CDDS_SUBITEM | CDDS_ITEMPREPAINT:
      *pResult = PrepareCell(pDraw);
      return;
    case CDDS_ITEMPOSTPAINT:
    // These stages arrive only for cells whose PrepareCell asked for them, that is, those that
    // were given their own font.
    case CDDS_SUBITEM | CDDS_ITEMPOSTPAINT:
      RestoreCellFont(pDraw);
      break;
    default:
      break;
  }
  *pResult = CDRF_DODEFAULT;
}

// Fills in the colours for one cell and returns the answer for the platform. Without a special
// font no call after painting is requested.
LRESULT CDovoListCtrl::PrepareCell(NMLVCUSTOMDRAW* pDraw) {
  const int nRow = static_cast<int>(pDraw->nmcd.dwItemSpec);
  const int nColumn = pDraw->iSubItem;
  pDraw->clrTextBk = OnGetCellBkColor(nRow, nColumn);
  pDraw->clrText = OnGetCellTextColor(nRow, nColumn);
  const HFONT hFont = OnGetCellFont(nRow, nColumn, pDraw->nmcd.lItemlParam);
  if (hFont == nullptr) return CDRF_DODEFAULT;
  // The replaced font is kept until the call after painting, which CDRF_NOTIFYPOSTPAINT requests.
  // One field is enough because a cell is finished before the next one starts.
  m_hOldFont = static_cast<HFONT>(::SelectObject(pDraw->nmcd.hdc, hFont));
  return CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
}

void CDovoListCtrl::RestoreCellFont(NMLVCUSTOMDRAW* pDraw) {
  if (m_hOldFont == nullptr) return;
  ::SelectObject(pDraw->nmcd.hdc, m_hOldFont);
  // Clearing the field keeps a later call from selecting a stale font.
  m_hOldFont = nullptr;
}

// A list switched to report view later gets its header only now.
void CDovoListCtrl::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
  Default();
  if (nStyleType != GWL_STYLE) return;
  const bool bNowReport = (lpStyleStruct->styleNew & LVS_TYPEMASK) == LVS_REPORT;
  const bool bWasReport = (lpStyleStruct->styleOld & LVS_TYPEMASK) == LVS_REPORT;
  // A header that is already attached is left alone, since subclassing the same window twice is an
  // error in MFC.
  if (bNowReport && !bWasReport && m_wndHeader.GetSafeHwnd() == nullptr) InitHeader();
}

LRESULT CDovoListCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  // Keeps the header in the same mode as the list; without a header, InitList passes the mode on
  // when it runs.
  if (m_wndHeader.GetSafeHwnd() != nullptr) m_wndHeader.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, wParam);
  return 0;
}
