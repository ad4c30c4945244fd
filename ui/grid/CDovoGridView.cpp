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

BOOL CDovoGridView::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoGridView::OnSetFocus(CWnd* pOldWnd) {
  CView::OnSetFocus(pOldWnd);
  if (m_pWndGridCtrl != nullptr && m_pWndGridCtrl->GetSafeHwnd() != nullptr) m_pWndGridCtrl->SetFocus();
}

void CDovoGridView::OnDestroy() {
  if (m_pWndGridCtrl != nullptr) {
    if (m_pWndGridCtrl->GetSafeHwnd() != nullptr) m_pWndGridCtrl->DestroyWindow();
    delete m_pWndGridCtrl;
    m_pWndGridCtrl = nullptr;
  }
  CView::OnDestroy();
}
