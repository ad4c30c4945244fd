/*
 * Hosts one grid as a child window that fills the view, and passes size, focus and printing on to
 * it. The grid lives from OnCreate to OnDestroy, so handlers that can run outside that span test
 * the pointer first. A print job goes through OnPreparePrinting, OnBeginPrinting, OnPrint for each
 * page and OnEndPrinting, with the printer DC kept in the grid between begin and end.
 */
#include "ui/grid/CDovoGridView.h"

#include "ui/grid/CDovoGridCtrl.h"

IMPLEMENT_DYNCREATE(CDovoGridView, CView)

BEGIN_MESSAGE_MAP(CDovoGridView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT kGridId = 1;

}  // namespace

CDovoGridView::~CDovoGridView() { delete m_pWndGridCtrl; }

CDovoGridCtrl* CDovoGridView::CreateGrid() { return new CDovoGridCtrl; }

int CDovoGridView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  m_pWndGridCtrl = CreateGrid();
  if (m_pWndGridCtrl == nullptr) return -1;
  // The empty rectangle is enough here, because OnSize gives the grid its real size.
  if (!m_pWndGridCtrl->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kGridId)) {
    delete m_pWndGridCtrl;
    m_pWndGridCtrl = nullptr;
    return -1;
  }
  return 0;
}

void CDovoGridView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  if (m_pWndGridCtrl != nullptr && m_pWndGridCtrl->GetSafeHwnd() != nullptr) {
    m_pWndGridCtrl->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The grid covers the whole client area, so erasing behind it would only add flicker.
BOOL CDovoGridView::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoGridView::OnSetFocus(CWnd* pOldWnd) {
  CView::OnSetFocus(pOldWnd);
  if (m_pWndGridCtrl != nullptr && m_pWndGridCtrl->GetSafeHwnd() != nullptr) m_pWndGridCtrl->SetFocus();
}

// The window goes before its object is deleted. Clearing the pointer keeps the destructor from
// deleting the grid a second time.
void CDovoGridView::OnDestroy() {
  if (m_pWndGridCtrl != nullptr) {
    if (m_pWndGridCtrl->GetSafeHwnd() != nullptr) m_pWndGridCtrl->DestroyWindow();
    delete m_pWndGridCtrl;
    m_pWndGridCtrl = nullptr;
  }
  CView::OnDestroy();
}

void CDovoGridView::PrepareGridPrinting(CPrintInfo* info) {
  const int rows = m_pWndGridCtrl->GetRowCount();
  // The row numbers are zero-based and inclusive: 10 rows give 0 to 9.
  m_pWndGridCtrl->PreparePrinting(info, 0, rows < 2 ? 0 : rows - 1);
}

void CDovoGridView::SetDrawingRect(CDC* dc, CPrintInfo* info) {
  // Starting from the full page each time keeps the margins from adding up over repeated calls.
  info->m_rectDraw.SetRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
  info->m_rectDraw.DeflateRect(m_pWndGridCtrl->GetPrintMargins(dc, info));
}

BOOL CDovoGridView::OnPreparePrinting(CPrintInfo* pInfo) {
  if (m_pWndGridCtrl != nullptr) PrepareGridPrinting(pInfo);
  return DoPreparePrinting(pInfo);
}

void CDovoGridView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  if (m_pWndGridCtrl == nullptr) return;
  PrepareGridPrinting(pInfo);
  m_pWndGridCtrl->SetPrinting(pDC);
  m_pWndGridCtrl->BeginPrinting(pDC, pInfo);
  SetDrawingRect(pDC, pInfo);
  // The page count depends on the printer DC and the drawing rectangle, so both are set before the
  // layout is calculated.
  pInfo->SetMaxPage(static_cast<UINT>(m_pWndGridCtrl->CalcPrintLayout(pDC, pInfo)));
}

void CDovoGridView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  if (m_pWndGridCtrl == nullptr || !m_pWndGridCtrl->IsPrinting() || m_pWndGridCtrl->GetPrintDC() == nullptr) return;
  // MFC resets m_rectDraw to the full page before each page, so the margins are taken off again.
  SetDrawingRect(pDC, pInfo);
  m_pWndGridCtrl->PrintPage(pDC, pInfo);
}

void CDovoGridView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
  if (m_pWndGridCtrl == nullptr) return;
  m_pWndGridCtrl->EndPrinting(pDC, pInfo);
  m_pWndGridCtrl->SetPrinting(nullptr);
  // With the printer DC released, the grid is laid out for the screen again.
  m_pWndGridCtrl->AdjustLayout();
}
