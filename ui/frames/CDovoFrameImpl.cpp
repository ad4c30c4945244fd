#include "ui/frames/CDovoFrameImpl.h"

#include "ui/menus/CDovoMenuBar.h"

void CDovoFrameImpl::SetMenuBar(CDovoMenuBar* pMenuBar, CFrameWnd* pFrame) {
  m_pMenuBar = pMenuBar;
  if (pMenuBar == nullptr || pFrame == nullptr) return;
  pMenuBar->CreateFromMenu(::GetMenu(pFrame->GetSafeHwnd()), TRUE, FALSE);
  pFrame->SetMenu(nullptr);
  pMenuBar->SetDefaultMenuResId(pFrame->m_nIDHelp);
}
