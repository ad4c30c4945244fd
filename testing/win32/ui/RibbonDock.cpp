#include "testing/win32/ui/RibbonDock.h"

namespace wintest {

RibbonDock::~RibbonDock() {
  if (::IsWindow(m_window)) ::DestroyWindow(m_window);
}

BOOL RibbonDock::Create(CDovoFrameWnd* pFrame, LPCTSTR lpszTitle, const CRect& rect) {
  m_frame = pFrame != nullptr ? pFrame : new CDovoFrameWnd;
  if (!m_frame->Create(nullptr, lpszTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect)) return FALSE;
  m_window = m_frame->GetSafeHwnd();
  // The ribbon stays at the top of its frame: it neither floats nor docks elsewhere.
  constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP;
  m_ribbon.SetBarStyle(kStyle & CBRS_ALL);
  if (!m_ribbon.CDovoControlBar::Create(nullptr, kStyle, CRect(0, 0, 0, 0), m_frame, CDovoRibbonBar::kRibbonBarId, 0)) {
    return FALSE;
  }
  if (!m_statusBar.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return FALSE;
  m_frame->AddControlBar(&m_ribbon);
  m_frame->AddControlBar(&m_statusBar);
  m_frame->RecalcLayout();
  return TRUE;
}

}  // namespace wintest
