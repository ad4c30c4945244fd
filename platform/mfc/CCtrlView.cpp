/*
 * Makes a view out of a system control: the window class and style stored at construction go into
 * the creation data, and painting is passed to the control's own procedure through Default.
 */
#include "platform/mfc/CCtrlView.h"

IMPLEMENT_DYNCREATE(CCtrlView, CView)

BEGIN_MESSAGE_MAP(CCtrlView, CView)
ON_WM_PAINT()
END_MESSAGE_MAP()

CCtrlView::CCtrlView() : m_dwDefaultStyle(0) {}

CCtrlView::CCtrlView(LPCTSTR lpszClass, DWORD dwStyle) : m_strClass(lpszClass), m_dwDefaultStyle(dwStyle) {}

BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& cs) {
  // Must happen before the window is created, as a window's class cannot be changed afterwards.
  cs.lpszClass = m_strClass;
  cs.style |= m_dwDefaultStyle;
  return CView::PreCreateWindow(cs);
}

void CCtrlView::OnDraw(CDC*) {}

void CCtrlView::OnPaint() {
  // The control paints itself.
  Default();
}
