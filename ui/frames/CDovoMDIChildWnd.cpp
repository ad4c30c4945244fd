#include "ui/frames/CDovoMDIChildWnd.h"

#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"

BEGIN_MESSAGE_MAP(CDovoMDIChildWnd, CMDIChildWnd)
ON_WM_WINDOWPOSCHANGED()
ON_WM_DESTROY()
END_MESSAGE_MAP()

// The active child's caption buttons live on the frame's menu bar while it is
// maximized.
void CDovoMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CMDIChildWnd::OnWindowPosChanged(lpwndpos);
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  if (frame == nullptr) return;
  CDovoMenuBar* bar = frame->m_Impl.m_pMenuBar;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  BOOL maximized = FALSE;
  if (frame->MDIGetActive(&maximized) != this) return;
  bar->SetMaximizeMode(maximized, this);
}
