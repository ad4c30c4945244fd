/*
 * Hides the visible bars and floating frames on request and later shows just those again. A filled
 * m_barsHiddenByRequest marks the hidden state, so hiding and showing must alternate, and a call
 * out of turn answers FALSE.
 */
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

BOOL CDovoDockManager::ShowControlBars(BOOL bShow) {
  if (bShow) {
    if (m_barsHiddenByRequest.empty()) return FALSE;
    for (HWND window : m_barsHiddenByRequest) {
      // Handles are kept instead of pointers because a window may be destroyed while hidden; such
      // an entry is passed over.
      if (!::IsWindow(window)) continue;
      if (auto* bar = dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(window))) {
        bar->ShowControlBar(TRUE, TRUE, FALSE);
      } else {
        ::ShowWindow(window, SW_SHOWNOACTIVATE);
      }
    }
    m_barsHiddenByRequest.clear();
    return TRUE;
  }
  // Hidden twice, the first hiding's record would be lost.
  if (!m_barsHiddenByRequest.empty()) return FALSE;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (bar->GetSafeHwnd() == nullptr || !bar->IsWindowVisible()) continue;
    bar->ShowControlBar(FALSE, TRUE, FALSE);
    m_barsHiddenByRequest.push_back(bar->GetSafeHwnd());
  }
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    if (frame->GetSafeHwnd() == nullptr || !frame->IsWindowVisible()) continue;
    frame->ShowWindow(SW_HIDE);
    m_barsHiddenByRequest.push_back(frame->GetSafeHwnd());
  }
  // FALSE when nothing was visible to hide; a following show request then answers FALSE too.
  return !m_barsHiddenByRequest.empty();
}
