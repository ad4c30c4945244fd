#include "app/shell/CMainFrame.h"
#include "app/shell/ShellBars.h"

LRESULT CMainFrame::OnPauseSave(WPARAM, LPARAM lParam) {
  m_workers.PauseSave(lParam == 1);
  return 0;
}

// A stop also ends the save wizard, whose page owns the progress dialog.
LRESULT CMainFrame::OnStopSave(WPARAM, LPARAM) {
  m_workers.StopSave();
  EndSaveWizard();
  return 0;
}

// Passed on unchanged. Through the dialog's handle: a report that comes
// after the dialog went finds no window and is dropped.
LRESULT CMainFrame::OnSaveProgress(WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(SaveProgressDialog, GetCurrentMessage()->message, wParam, lParam);
}
