#include <vector>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

void CDovoMDIChildWnd::AttachHostedBar(CDovoDockingControlBar* bar) {
  m_pHostedBar = bar;
  if (bar == nullptr) return;
  CWnd* oldParent = bar->GetParent();
  bar->OnBeforeChangeParent(this);
  bar->SetCaptionStyle(FALSE);
  bar->SetParent(this);
  bar->OnAfterChangeParent(oldParent);
  bar->ShowWindow(SW_SHOW);
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame())) frame->RemoveHiddenTabbedBar(bar->GetSafeHwnd());
  AdjustClientArea();
}

void CDovoMDIChildWnd::OnDestroy() {
  RemoveTaskbarTab(TRUE);
  CDovoDockingControlBar* bar = m_pHostedBar;
  m_pHostedBar = nullptr;
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  // A child that goes during its preview leaves the frame nothing to close.
  if (frame != nullptr && frame->m_pPrintPreviewChild == this) frame->m_pPrintPreviewChild = nullptr;
  // A new preview of the frame's own ends with the window.
  if (frame != nullptr && frame->m_Impl.InPrintPreview()) frame->SendMessage(WM_CLOSE);
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->GetParent() == this && frame != nullptr &&
      !frame->m_bClosing) {
    // Closing the document hides the pane, it does not end it: the pane
    // waits in its frame to become a document again when shown.
    bar->ShowWindow(SW_HIDE);
    bar->SetParent(bar->GetDockSite());
    frame->AddHiddenTabbedBar(bar->GetSafeHwnd());
  }
  CList<CFrameWnd*, CFrameWnd*>& frames = CDovoFrameWnd::GetFrameList();
  if (POSITION position = frames.Find(this)) frames.RemoveAt(position);
  DestroyFloatingFrames();
  DestroyChildWindows();
  m_pTabGroupWnd = nullptr;
  CMDIChildWnd::OnDestroy();
}

void CDovoMDIChildWnd::DestroyFloatingFrames() {
  // Each frame leaves the list as it goes: the list is copied first.
  CDovoDockManager::MiniFrameList floating;
  floating.AddTail(&m_dockManager.m_lstMiniFrames);
  for (POSITION position = floating.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* miniFrame = floating.GetNext(position);
    if (miniFrame->GetSafeHwnd() != nullptr) miniFrame->DestroyWindow();
  }
}

// Destroying one child window may destroy others with it: the handles are
// taken first, and each is checked before it goes.
void CDovoMDIChildWnd::DestroyChildWindows() {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  for (const HWND child : children) {
    if (::IsWindow(child) && ::GetParent(child) == m_hWnd) ::DestroyWindow(child);
  }
}
