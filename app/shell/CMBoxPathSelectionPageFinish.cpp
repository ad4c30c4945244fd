#include "app/shell/CMBoxPathSelectionPage.h"

#include "app/shell/ExpandAndCheckSubtree.h"
#include "app/shell/CMyNewTreeCtl.h"
#include "app/shell/InsertTickedItem.h"
#include "app/shell/PathPageRules.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/MailboxDetection.h"
#include "app/sources/MailboxPath.h"

namespace {

const int kFolderImage = 0;
const int kMailboxImage = 1;

}  // namespace

void CMBoxPathSelectionPage::ShowProcessPageOnMainFrame() {
  if (CWnd* mainWindow = AfxGetMainWnd()) mainWindow->SendMessage(UWM_SHOW_PROCESS_PAGE);
}

BOOL CMBoxPathSelectionPage::OnWizardFinish() {
  if (m_wndFileList.GetItemCount() == 0) {
    m_frame.CurrentClient = m_frame.LoadedClient;
  } else {
    m_frame.CurrentClient = m_strClientCode;
    if (m_nFolderSource == 0 && m_pFolderTree != nullptr) {
      BuildTreeFromList();
      ShowProcessPageOnMainFrame();
    }
  }
  return CDovoPropertyPage::OnWizardFinish();
}

// Every listed file stays reachable: each folder the files lie in gets a
// top-level item of its own, the first row's first, and a file that is a
// mailbox by itself hangs below its folder's item.
void CMBoxPathSelectionPage::BuildTreeFromList() {
  m_pFolderTree->DeleteAllItems();
  const MailboxDetection detection(m_strClientCode, MailboxReader::PathPage);
  FolderItem(GetParentFolder(m_wndFileList.GetItemText(0, 0)));
  for (int row = 0; row < m_wndFileList.GetItemCount(); ++row) {
    const CString path = m_wndFileList.GetItemText(row, 0);
    // A folder client's file may have changed since it was listed.
    if (ListsFolders(m_strClientCode) && !IsPathPageMailbox(m_strClientCode, path, detection)) continue;
    const HTREEITEM folder = FolderItem(GetParentFolder(path));
    if (GetsFileItem(m_strClientCode, path)) {
      InsertTickedItem(*m_pFolderTree, folder, GetFileNamePart(path), kMailboxFileItem, path, kMailboxImage);
    }
  }
  ExpandAndCheckSubtree(nullptr);
}

HTREEITEM CMBoxPathSelectionPage::FolderItem(const CString& folder) {
  for (HTREEITEM item = m_pFolderTree->GetRootItem(); item != nullptr; item = m_pFolderTree->GetNextSiblingItem(item)) {
    if (IsSamePath(m_pFolderTree->GetItemText(item), folder)) return item;
  }
  m_hRootItem = InsertTickedItem(*m_pFolderTree, TVI_ROOT, folder, kRootFolderItem, folder, kFolderImage);
  return m_hRootItem;
}

void CMBoxPathSelectionPage::ExpandAndCheckSubtree(HTREEITEM item) {
  if (item != nullptr) {
    ::ExpandAndCheckSubtree(*m_pFolderTree, item);
    return;
  }
  for (HTREEITEM top = m_pFolderTree->GetRootItem(); top != nullptr; top = m_pFolderTree->GetNextSiblingItem(top)) {
    ::ExpandAndCheckSubtree(*m_pFolderTree, top);
  }
}
