#include "app/export/ExportItemCounter.h"
#include "app/export/SaveThreads.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/SaveSources.h"
#include "app/shell/ShellMessages.h"

// Sent by the destination page's Save, which has shown the progress dialog.
LRESULT CMainFrame::OnStartSave(WPARAM, LPARAM) {
  CFilterCriteriaPage& filterPage = *m_pSaveSheet->m_pFilterPage;
  CPstDestinationSelectionPage& destinationPage = *m_pSaveSheet->m_pDestinationPage;
  m_saveOptions.UseRules = filterPage.RulesMode;
  m_saveOptions.Office365EmailId = destinationPage.GetEmailId();
  m_saveOptions.Office365Password = destinationPage.GetPassword();
  m_saveOptions.Office365Folder = destinationPage.GetOffice365Folder();
  m_saveOptions.ExistingPst = destinationPage.ExistingPst;
  m_saveOptions.DestinationPath = destinationPage.GetDestinationPath();
  m_saveOptions.SaveType = destinationPage.SaveType;
  if (m_pSaveSheet->GetSafeHwnd() != nullptr) m_pSaveSheet->ShowWindow(SW_HIDE);
  m_saveOptions.KeepFolderHierarchy = destinationPage.KeepFolderHierarchy;

  // Made before the walks, which let messages run: a stop meanwhile reaches it.
  m_saveControl = std::make_unique<ExportControl>(m_messageLocators);
  m_workers.StopRequested = false;
  // A list of the save's own: a list load started while the walks run
  // refills the frame's load list.
  CStringList sources;
  m_bListBusyForSave = true;
  m_bCollectingForSave = true;
  CollectSaveSources(*m_pFolderTree, m_wizardState.CurrentClient, m_wizardState.SourceIsFolder != 0, m_workers,
                     sources);
  m_bCollectingForSave = false;
  m_bListBusyForSave = false;
  if (m_bEmlFolderHeldForSave) {
    m_bEmlFolderHeldForSave = false;
    PostMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(m_requestedEmlItem), 0);
  }
  if (m_saveControl->SaveStopped()) {
    // Stopped while collecting: the stop has ended the wizard already.
    ForgetOffice365Password();
    return 1;
  }
  g_nExportItemCounter = 1;
  const HTREEITEM root = m_pFolderTree->GetRootItem();
  m_strSourceRootPrefix = SourceRootPrefix(root != nullptr ? m_pFolderTree->GetItemText(root) : CString());

  m_saveJob.loadList.RemoveAll();
  for (POSITION at = sources.GetHeadPosition(); at != nullptr;) m_saveJob.loadList.Add(sources.GetNext(at));
  m_saveJob.options = &m_saveOptions;
  m_saveJob.rules = m_filterCriteria.convertAll != 0 ? nullptr : &m_filterCriteria;
  m_saveJob.clientKey = m_wizardState.CurrentClient;
  m_saveJob.addedAsFolder = m_wizardState.SourceIsFolder != 0;
  m_saveJob.sourceRootPrefix = m_strSourceRootPrefix;
  m_saveJob.control = m_saveControl.get();
  m_saveJob.outlook = &m_outlook;
  m_saveJob.notifyWindow = m_hWnd;
  m_saveJob.tempFolder = m_strTempFolder;
  m_saveJob.office365Host = m_saveOptions.Office365Host;
  m_saveJob.office365Port = m_saveOptions.Office365Port;
  m_saveJob.showMessage = [this](const CString& text) {
    ::MessageBox(m_hWnd, text, kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
  };
  // The last save's thread has said it is done; it has ended or is about to.
  m_saveThread.Join();
  const AFX_THREADPROC save = SaveThreadFor(m_saveOptions.SaveType, m_saveOptions.KeepHierarchy);
  m_bSaveRunning = m_saveThread.Start([this, save] { save(&m_saveJob); });
  if (!m_bSaveRunning) {
    // Nothing would ever end the hidden wizard.
    ForgetOffice365Password();
    MessageBox(_T("The save could not be started."), kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
    EndSaveWizard();
  }
  return 1;
}
