#include "app/shell/CZephodeFolderView.h"

IMPLEMENT_DYNCREATE(CZephodeFolderView, CView)

BEGIN_MESSAGE_MAP(CZephodeFolderView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

constexpr UINT kCaptionId = 300;
constexpr UINT kTreeId = 4101;
constexpr int kCaptionHeight = 21;
constexpr COLORREF kCaptionColour = RGB(229, 230, 237);

}  // namespace

int CZephodeFolderView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  m_wndTree.Create(CMyNewTreeCtl::kStyle, CRect(10, 10, 300, 100), this, kTreeId);
  if (!m_wndCaption.Create(_T("       Folder List"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kCaptionId)) {
    return -1;
  }
  return 0;
}

void CZephodeFolderView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  if (m_wndCaption.GetSafeHwnd() != nullptr) m_wndCaption.MoveWindow(0, 0, cx, kCaptionHeight);
  if (m_wndTree.GetSafeHwnd() != nullptr) m_wndTree.MoveWindow(0, kCaptionHeight, cx, cy - kCaptionHeight);
}

BOOL CZephodeFolderView::OnEraseBkgnd(CDC*) { return TRUE; }

HBRUSH CZephodeFolderView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor != CTLCOLOR_STATIC) return CView::OnCtlColor(pDC, pWnd, nCtlColor);
  pDC->SetBkColor(kCaptionColour);
  if (m_captionBrush.GetSafeHandle() == nullptr) m_captionBrush.CreateSolidBrush(kCaptionColour);
  return static_cast<HBRUSH>(m_captionBrush.GetSafeHandle());
}
