#include "ui/frames/CDovoFullScreenImpl.h"

#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

void RedrawWhole(CFrameWnd& frame) {
  frame.SetRedraw(TRUE);
  frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The state saved on entering brings the bars back. The user's own
// toolbars never went away: loading them again would make them twice.
void LoadNormalState(CFrameWnd& frame, const CString& section) {
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr) return;
  const BOOL loadUserToolbars = workspace->m_bLoadUserToolbars;
  workspace->m_bLoadUserToolbars = FALSE;
  workspace->LoadState(&frame, section.IsEmpty() ? nullptr : static_cast<LPCTSTR>(section));
  workspace->m_bLoadUserToolbars = loadUserToolbars;
}

}  // namespace

void CDovoFullScreenImpl::LeaveFullScreen(CFrameWnd* frame) {
  if (m_uiFullScreenCmd == static_cast<UINT>(-1) || frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  m_bFullScreen = FALSE;
  frame->SetWindowPos(nullptr, m_rectNormal.left, m_rectNormal.top, m_rectNormal.Width(), m_rectNormal.Height(),
                      SWP_NOZORDER);
  frame->SetRedraw(FALSE);
  LoadNormalState(*frame, m_strRegSection);
  RedrawWhole(*frame);

  CDovoMenuBar* menuBar = m_pImpl->m_pMenuBar;
  if (menuBar != nullptr && menuBar->GetSafeHwnd() != nullptr && menuBar->IsAutoHideMode()) {
    menuBar->ShowControlBar(FALSE, FALSE, FALSE);
  }
  CDovoRibbonBar* ribbon = m_pImpl->m_pRibbonBar;
  if (ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr && !ribbon->IsWindowVisible() && frame->IsZoomed()) {
    frame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  m_pImpl->ApplyVisualManager();
}

void CDovoFullScreenImpl::FillMinMaxInfo(MINMAXINFO* info) const {
  if (info == nullptr || !m_bFullScreen) return;
  const CPoint size(m_rectFullScreen.Width(), m_rectFullScreen.Height());
  info->ptMaxSize = size;
  info->ptMaxTrackSize = size;
}
