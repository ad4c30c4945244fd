/*
 * Passes messages, repaints, frame refreshes and z-order changes on to the windows the dock
 * manager lists. The methods walk m_lstControlBars, m_lstMiniFrames or both, and
 * SendMessageToControlBars also reaches m_lstAutoHideBars through AutoHidePaneOf. Entries without
 * a window are passed over. Only LockUpdate changes the manager's own state, by storing
 * m_bLockUpdate.
 */
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"

namespace {

// The bar a broadcast reaches for an auto-hide entry: its slider's pane.
CDovoBaseControlBar* AutoHidePaneOf(CDovoBaseControlBar* entry) {
  auto* slider = dynamic_cast<CDovoSlider*>(entry);
  return slider != nullptr ? slider->GetFirstBar() : entry;
}

void SendToBarAndDescendants(CDovoBaseControlBar* bar, UINT message, WPARAM wParam, LPARAM lParam) {
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  bar->SendMessage(message, wParam, 0);
  // Goes to the full depth of children, including windows that have no permanent CWnd object.
  bar->SendMessageToDescendants(message, wParam, lParam, TRUE, FALSE);
}

}  // namespace

BOOL CDovoDockManager::SendMessageToMiniFrames(UINT uiMessage, WPARAM wParam, LPARAM lParam) {
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    // GetNext steps on before the message goes out, so a handler may take this frame off the list
    // without upsetting the walk.
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    if (frame->GetSafeHwnd() != nullptr) frame->SendMessage(uiMessage, wParam, lParam);
  }
  return TRUE;
}

BOOL CDovoDockManager::SendMessageToControlBars(UINT uiMessage, WPARAM wParam, LPARAM lParam) {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    SendToBarAndDescendants(m_lstControlBars.GetNext(position), uiMessage, wParam, lParam);
  }
  for (POSITION position = m_lstAutoHideBars.GetHeadPosition(); position != nullptr;) {
    SendToBarAndDescendants(AutoHidePaneOf(m_lstAutoHideBars.GetNext(position)), uiMessage, wParam, lParam);
  }
  return TRUE;
}

void CDovoDockManager::RedrawAllMiniFrames() {
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    if (frame->GetSafeHwnd() == nullptr || !frame->IsWindowVisible()) continue;
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  }
}

// Windows lets one window at a time be locked against drawing, so the null passed on unlocking
// names no window and releases the lock.
void CDovoDockManager::LockUpdate(BOOL bLock) {
  m_bLockUpdate = bLock;
  if (bLock) {
    if (m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr) m_pParentWnd->LockWindowUpdate();
    return;
  }
  ::LockWindowUpdate(nullptr);
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    if (frame->GetSafeHwnd() == nullptr) continue;
    frame->ValidateRect(nullptr);
    frame->UpdateWindow();
  }
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (bar->GetSafeHwnd() == nullptr) continue;
    bar->ValidateRect(nullptr);
    bar->UpdateWindow();
  }
}

void CDovoDockManager::RefreshNonClientAreas() {
  // SWP_FRAMECHANGED makes Windows recompute the non-client area although nothing moves; the zero
  // position and size are ignored because of the other flags.
  const UINT refresh = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (bar->GetSafeHwnd() != nullptr) bar->SetWindowPos(nullptr, 0, 0, 0, 0, refresh, nullptr);
  }
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    if (frame->GetSafeHwnd() == nullptr) continue;
    frame->SetWindowPos(nullptr, 0, 0, 0, 0, refresh);
    frame->RefreshBarFrames();
  }
}

// Walks from tail to head, so the bar nearest the head is raised last and ends on top. The
// exclusion covers just the run of control bars and sliders at the tail: with slider S1, a bar Y
// of neither kind and slider S2 listed, S2 is skipped, then Y and S1 are raised. A side of 0
// admits every alignment.
void CDovoDockManager::BringBarsToTop(DWORD dwAlignment, BOOL bExcludeDockedBars) {
  const DWORD side = dwAlignment & CBRS_ALIGN_ANY;
  BOOL excluding = bExcludeDockedBars;
  for (POSITION position = m_lstControlBars.GetTailPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetPrev(position);
    const BOOL docked = dynamic_cast<CDovoControlBar*>(bar) != nullptr || dynamic_cast<CDovoSlider*>(bar) != nullptr;
    if (excluding && docked) continue;
    excluding = FALSE;
    if (bar->GetSafeHwnd() != nullptr && (side == 0 || bar->GetCurrentAlignment() == side)) bar->BringWindowToTop();
  }
}
