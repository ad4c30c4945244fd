#include "app/export/ExportItemCounter.h"
#include "app/export/SaveThreads.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CollectCheckedMailboxes.h"
#include "app/shell/CollectMessageFiles.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/MailboxDetection.h"

namespace {

void Append(const CStringArray& paths, CStringList& list) {
  for (INT_PTR i = 0; i < paths.GetSize(); ++i) list.AddTail(paths[i]);
}

CString ParentOf(const CString& path) {
  const int slash = path.ReverseFind(_T('\\'));
  return slash < 0 ? CString() : path.Left(slash);
}

}  // namespace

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

  m_loadList.RemoveAll();
  m_workers.StopRequested = false;
  const HTREEITEM root = m_pFolderTree != nullptr ? m_pFolderTree->GetRootItem() : nullptr;
  const CString rootLabel = root != nullptr ? m_pFolderTree->GetItemText(root) : CString();
  if (root != nullptr) CollectSaveSources(*m_pFolderTree, root);
  // A tree that is the mailbox itself has nothing ticked below it.
  if (m_loadList.IsEmpty()) m_loadList.AddTail(rootLabel);
  g_nExportItemCounter = 1;
  m_strSourceRootPrefix = ParentOf(rootLabel);

  m_saveControl = std::make_unique<ExportControl>(m_saveLocators);
  m_saveJob.loadList.RemoveAll();
  for (POSITION at = m_loadList.GetHeadPosition(); at != nullptr;) m_saveJob.loadList.Add(m_loadList.GetNext(at));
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
  StartSaveThread(m_saveJob);
  return 1;
}

void CMainFrame::CollectSaveSources(const CTreeCtrl& tree, HTREEITEM root) {
  const auto* record = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(root));
  if (m_wizardState.SourceIsFolder != 0) {
    CollectCheckedTreeItems(tree, root);
    return;
  }
  const bool folderRoot = record != nullptr && record->kind != kMailboxFileItem;
  if (IsFolderClient(m_wizardState.CurrentClient) && folderRoot) {
    CollectFolderMessageFiles(record->path);
    if (!m_loadList.IsEmpty()) return;
  }
  CStringArray paths;
  CollectCheckedMailboxes(tree, root, paths);
  Append(paths, m_loadList);
}

void CMainFrame::CollectCheckedTreeItems(const CTreeCtrl& tree, HTREEITEM item) {
  const bool folderClient = IsFolderClient(m_wizardState.CurrentClient);
  for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    const auto* record = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(child));
    if (record != nullptr && tree.GetCheck(child)) {
      if (record->kind == kMailboxFileItem) {
        if (!folderClient || m_loadList.Find(record->path) == nullptr) m_loadList.AddTail(record->path);
      } else if (folderClient) {
        CollectMessageFiles(record->path, record->kind);
      }
    }
    CollectCheckedTreeItems(tree, child);
  }
}
