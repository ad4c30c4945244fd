/*
 * Makes the scan's progress dialog at the first Show and reuses it afterwards; Hide only takes it
 * off the screen, while Destroy ends its window.
 */
#include "app/shell/ScanProgressWindow.h"

#include "app/shell/CProgressDlg.h"
#include "resources/app/ShellResourceIds.h"

ScanProgressWindow::ScanProgressWindow(CWnd& notify) : m_notify(notify) {}

// Defined here because unique_ptr needs the complete CProgressDlg to delete it.
ScanProgressWindow::~ScanProgressWindow() = default;

void ScanProgressWindow::Show() {
  if (m_dialog == nullptr) {
    m_dialog = std::make_unique<CProgressDlg>(nullptr);
    if (!m_dialog->Create(IDD_ADD_FOLDER_PROGRESS, nullptr)) {
      // Dropping the failed dialog lets the next Show try again.
      m_dialog.reset();
      return;
    }
    m_dialog->m_pNotifyWnd = &m_notify;
  }
  m_dialog->SetForegroundWindow();
  m_dialog->ShowWindow(SW_SHOW);
}

void ScanProgressWindow::Hide() {
  if (m_dialog != nullptr && m_dialog->GetSafeHwnd() != nullptr) m_dialog->ShowWindow(SW_HIDE);
}

void ScanProgressWindow::Destroy() {
  if (m_dialog != nullptr && m_dialog->GetSafeHwnd() != nullptr) m_dialog->DestroyWindow();
}
