#include "app/shell/CAboutDlg1.h"
#include "app/shell/CDlgAdwanceSettings.h"
#include "app/shell/CMBoxPropertySheet.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeAdvanceSettingDlg.h"
#include "app/shell/SubfolderChecks.h"
#include "ui/menus/CDovoToolbarCustomize.h"

namespace {

constexpr UINT kCustomizeFlags = 15;

}  // namespace

void CMainFrame::OnSelectClient() {
  m_workers.StopRequested = true;
  RunSourceWizard();
}

// A fresh wizard every time: nothing of an earlier run's choice survives.
// What it produces is in the folder tree and the frame's state when it
// returns.
void CMainFrame::RunSourceWizard() {
  m_wizardState.FolderTree = m_pFolderTree;
  CMBoxPropertySheet wizard(m_wizardState);
  wizard.m_psh.dwFlags |= PSH_WIZARD;
  wizard.m_psh.hInstance = AfxGetInstanceHandle();
  wizard.EnableVisualManagerStyle(TRUE, FALSE);
  wizard.DoModal();
}

// The dialog stores its boxes itself; the frame reads back what was stored.
void CMainFrame::OnSettings() {
  CZephodeAdvanceSettingDlg dialog(this);
  dialog.m_flags = m_settingChecks;
  if (dialog.DoModal() == IDOK) m_settingChecks = ReadSettingsFlags();
}

void CMainFrame::OnAdvanceSettings() {
  CDlgAdwanceSettings dialog(nullptr);
  dialog.m_bRecurse = m_bAdvanceScan;
  if (dialog.DoModal() == IDOK) m_bAdvanceScan = dialog.m_bRecurse;
}

// The frame's one search dialog, run until the user closes it; a search it
// starts reports to the frame meanwhile.
void CMainFrame::OnSearchEmlFolder() {
  if (m_searchDialog.GetSafeHwnd() == nullptr) m_searchDialog.DoModal();
}

void CMainFrame::OnAbout() {
  CAboutDlg1 dialog(this);
  dialog.DoModal();
}

void CMainFrame::OnCheckSubfolders() {
  if (HTREEITEM selected = m_pFolderTree->GetSelectedItem()) TickSubfolders(*m_pFolderTree, selected);
}

void CMainFrame::OnUncheckSubfolders() {
  if (HTREEITEM selected = m_pFolderTree->GetSelectedItem()) UntickSubfolders(*m_pFolderTree, selected);
}

void CMainFrame::OnStopSaveCommand() { OnStopSave(0, 0); }

// Modeless; the sheet deletes itself when its window goes.
void CMainFrame::OnCustomizeToolbars() {
  auto* customize = new CDovoToolbarCustomize(this, TRUE, kCustomizeFlags);
  if (!customize->Create()) delete customize;
}

// The list pane's commands: the active view takes them first; here they
// only stay enabled.
void CMainFrame::OnCommandHandledElsewhere() {}

void CMainFrame::OnUpdateSaveListHtml(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nListRowCount != 0); }

// No calendar is ever shown in the list pane.
void CMainFrame::OnUpdateCalendarCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
