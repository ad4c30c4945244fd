#include "app/shell/CZephodeListView.h"

IMPLEMENT_DYNCREATE(CZephodeListView, CView)

BEGIN_MESSAGE_MAP(CZephodeListView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr UINT kCaptionId = 300;
constexpr int kCaptionHeight = 21;

}  // namespace

int CZephodeListView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  return m_wndCaption.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kCaptionId) ? 0 : -1;
}

void CZephodeListView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  if (m_wndCaption.GetSafeHwnd() != nullptr) m_wndCaption.MoveWindow(0, 0, cx, kCaptionHeight);
}
