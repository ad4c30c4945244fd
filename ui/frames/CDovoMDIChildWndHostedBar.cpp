#include "ui/docking/CDovoDockingControlBar.h"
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

void CDovoMDIChildWnd::RecalcLayout(BOOL bNotify) {
  CMDIChildWnd::RecalcLayout(bNotify);
  AdjustClientArea();
}

void CDovoMDIChildWnd::AdjustClientArea() {
  CWnd* content = m_pHostedBar;
  if (content == nullptr || content->GetSafeHwnd() == nullptr || content->GetParent() != this) return;
  content->ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  CRect client;
  GetClientRect(client);
  content->SetWindowPos(&wndBottom, client.left, client.top, client.Width(), client.Height(), SWP_NOACTIVATE);
}

void CDovoMDIChildWnd::OnDestroy() {
  RemoveTaskbarTab(TRUE);
  CDovoDockingControlBar* bar = m_pHostedBar;
  m_pHostedBar = nullptr;
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  // A child that goes during its preview leaves the frame nothing to close.
  if (frame != nullptr && frame->m_pPrintPreviewChild == this) frame->m_pPrintPreviewChild = nullptr;
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->GetParent() == this && frame != nullptr) {
    // Closing the document hides the pane, it does not end it: the pane
    // waits in its frame to become a document again when shown.
    bar->ShowWindow(SW_HIDE);
    bar->SetParent(bar->GetDockSite());
    frame->AddHiddenTabbedBar(bar->GetSafeHwnd());
  }
  CMDIChildWnd::OnDestroy();
}
