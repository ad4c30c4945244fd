#include "ui/docking/CDovoSlider.h"

#include "ui/foundation/CDovoGlobalData.h"

BOOL CDovoSlider::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  return CreateEx(0, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CDovoSlider::CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                           CCreateContext* pContext) {
  m_dwSliderStyle = dwStyle;
  const CRect bounds(rect);
  m_nThickness = (dwStyle & SLIDER_STYLE_VERT) != 0 ? bounds.Width() : bounds.Height();
  if (m_bDefaultSlider) {
    delete m_pContainerManager;
    m_pContainerManager = new CDovoBarContainerManager;
    m_pContainerManager->Create(pParentWnd, this);
  }
  const CString className = dovoGlobalData.RegisterWindowClass(L"DOVOSlider");
  return CDovoBaseControlBar::CreateEx(dwStyleEx, className, L"",
                                       dwStyle | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd, nID, 0,
                                       pContext);
}

CSize CDovoSlider::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/) {
  CRect window;
  GetWindowRect(window);
  CRect tree;
  if (m_pContainerManager != nullptr) m_pContainerManager->GetManagerRect(tree);
  return window.Size() + tree.Size();
}

void CDovoSlider::AddControlBar(CDovoDockingControlBar* pBar) {
  if (m_pContainerManager == nullptr) return;
  m_pContainerManager->AddControlBar(pBar);
  UpdateVisibility();
}

void CDovoSlider::RepositionInRect(CRect rect, HDWP& hdwp) {
  const int t = m_nThickness;
  CRect slider = rect;
  CRect tree = rect;
  switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_RIGHT:
      slider.right = rect.left + t;
      tree.left = slider.right;
      break;
    case CBRS_ALIGN_LEFT:
      slider.left = rect.right - t;
      tree.right = slider.left;
      break;
    case CBRS_ALIGN_TOP:
      slider.top = rect.bottom - t;
      tree.bottom = slider.top;
      break;
    case CBRS_ALIGN_BOTTOM:
      slider.bottom = rect.top + t;
      tree.top = slider.bottom;
      break;
    default:
      break;
  }
  if (CWnd* parent = GetParent()) {
    parent->ScreenToClient(slider);
    parent->ScreenToClient(tree);
  }
  hdwp = MoveWindow(slider, TRUE, hdwp);
  if (m_pContainerManager != nullptr) m_pContainerManager->ResizeManager(tree, hdwp);
}

BOOL CDovoSlider::UpdateVisibility() {
  if (!m_bDefaultSlider || m_bAutoHideMode || m_pContainerManager == nullptr) return FALSE;
  const BOOL visible = m_pContainerManager->IsVisible();
  ShowWindow(visible ? SW_SHOW : SW_HIDE);
  return visible;
}

void CDovoSlider::PostNcDestroy() {
  CDovoBaseControlBar::PostNcDestroy();
  if (m_bAutoDelete) delete this;
}
