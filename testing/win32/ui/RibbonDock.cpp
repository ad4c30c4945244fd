/*
 * Makes the frame first, then both bars as its children, then adds the bars to the frame and lays
 * it out, since each step needs the windows made before it.
 */
#include "testing/win32/ui/RibbonDock.h"

namespace wintest {

BOOL CreateRibbonWindow(CDovoRibbonBar& ribbon, CWnd* pParent, DWORD dwStyle, UINT nID) {
  // The ribbon stays at the top of its frame: it neither floats nor docks elsewhere.
  ribbon.SetBarStyle(dwStyle & CBRS_ALL);
  return ribbon.CDovoControlBar::Create(nullptr, dwStyle, CRect(0, 0, 0, 0), pParent, nID, 0);
}

RibbonDock::~RibbonDock() {
  // The frame may already have closed and deleted itself, so the check goes by the kept handle,
  // not m_frame.
  if (::IsWindow(m_window)) ::DestroyWindow(m_window);
}

BOOL RibbonDock::Create(CDovoFrameWnd* pFrame, LPCTSTR lpszTitle, const CRect& rect) {
  m_frame = pFrame != nullptr ? pFrame : new CDovoFrameWnd;
  if (!m_frame->Create(nullptr, lpszTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect)) return FALSE;
  // Kept before the bars are made, so the destructor removes the frame even when a later step
  // fails.
  m_window = m_frame->GetSafeHwnd();
  if (!CreateRibbonWindow(m_ribbon, m_frame)) return FALSE;
  if (!m_statusBar.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return FALSE;
  m_frame->AddControlBar(&m_ribbon);
  m_frame->AddControlBar(&m_statusBar);
  m_frame->RecalcLayout();
  return TRUE;
}

}  // namespace wintest
