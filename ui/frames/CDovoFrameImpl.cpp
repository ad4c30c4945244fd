#include "ui/frames/CDovoFrameImpl.h"

#include "ui/menus/CDovoMenuBar.h"

void CDovoFrameImpl::SetMenuBar(CDovoMenuBar* pMenuBar, CFrameWnd* pFrame) {
  m_pMenuBar = pMenuBar;
  if (pMenuBar == nullptr || pFrame == nullptr) return;
  m_hDefaultMenu = ::GetMenu(pFrame->GetSafeHwnd());
  pMenuBar->CreateFromMenu(m_hDefaultMenu, TRUE, FALSE);
  pFrame->SetMenu(nullptr);
  pMenuBar->SetDefaultMenuResId(pFrame->m_nIDHelp);
}
