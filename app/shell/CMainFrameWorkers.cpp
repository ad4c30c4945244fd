#include "app/shell/CMainFrame.h"
#include "app/shell/ShellBars.h"

// Also the list load's gate. Answers whether a save runs: after its end
// only its own finish speaks of it.
LRESULT CMainFrame::OnPauseSave(WPARAM, LPARAM lParam) {
  m_workers.PauseSave(lParam == 1);
  if (m_saveControl != nullptr) {
    if (lParam == 1) {
      m_saveControl->Pause();
    } else {
      m_saveControl->Resume();
    }
  }
  // A save past its last gate is finishing what it wrote: no stop would
  // take, and it shows its own finish.
  return m_bSaveRunning && (m_saveControl == nullptr || m_saveControl->CanStop()) ? 1 : 0;
}

// A stop also ends the save wizard, whose page owns the progress dialog.
LRESULT CMainFrame::OnStopSave(WPARAM, LPARAM) {
  m_workers.StopSave();
  if (m_saveControl != nullptr) m_saveControl->Stop();
  EndSaveWizard();
  return 0;
}

// Passed on unchanged. Through the dialog's handle: a report that comes
// after the dialog went finds no window and is dropped.
LRESULT CMainFrame::OnSaveProgress(WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(SaveProgressDialog, GetCurrentMessage()->message, wParam, lParam);
}
