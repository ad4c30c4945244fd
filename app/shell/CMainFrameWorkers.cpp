#include "app/shell/CMainFrame.h"
#include "app/shell/ForwardToProgressDialog.h"
#include "app/shell/ShellBars.h"

LRESULT CMainFrame::OnPauseSave(WPARAM, LPARAM lParam) {
  m_workers.PauseSave(lParam == 1);
  return 0;
}

LRESULT CMainFrame::OnStopSave(WPARAM, LPARAM) {
  m_workers.StopSave();
  return 0;
}

LRESULT CMainFrame::OnSaveProgress(WPARAM wParam, LPARAM lParam) {
  return ForwardToProgressDialog(SaveProgressDialog, static_cast<UINT>(GetCurrentMessage()->message), wParam, lParam);
}
