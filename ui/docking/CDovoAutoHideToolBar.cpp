#include "ui/docking/CDovoAutoHideToolBar.h"

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockingControlBar.h"

CDovoAutoHideToolBar::~CDovoAutoHideToolBar() {
  while (!m_lstAutoHideButtons.IsEmpty()) delete m_lstAutoHideButtons.RemoveHead();
}

CDovoAutoHideButton* CDovoAutoHideToolBar::AddAutoHideWindow(CDovoDockingControlBar* pAutoHideWnd, DWORD dwAlignment) {
  if (pAutoHideWnd == nullptr) return nullptr;
  auto* button = new CDovoAutoHideButton;
  if (!button->Create(this, pAutoHideWnd, dwAlignment)) {
    delete button;
    return nullptr;
  }
  CRect window;
  GetWindowRect(window);
  if (m_lstAutoHideButtons.IsEmpty()) {
    const CSize size = button->GetSize(FALSE);
    window.right += size.cx;
    window.bottom += size.cy;
  }
  SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER);
  m_lstAutoHideButtons.AddTail(button);
  return button;
}

CDovoAutoHideButton* CDovoAutoHideToolBar::ButtonFromWindow(const CDovoDockingControlBar* pAutoHideWnd) const {
  for (POSITION position = m_lstAutoHideButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.GetNext(position));
    if (button->GetAutoHideWindow() == pAutoHideWnd) return button;
  }
  return nullptr;
}

CSize CDovoAutoHideToolBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/) {
  CRect window;
  GetWindowRect(window);
  return window.Size();
}

void CDovoAutoHideToolBar::PostNcDestroy() {
  CDovoControlBar::PostNcDestroy();
  if (m_bAutoDelete) delete this;
}
