
#include "app/shell/CMyNewTreeCtl.h"
#include "app/shell/FolderTreeScan.h"
#include "app/shell/InsertRecordItem.h"
#include "app/shell/ShellMessages.h"

namespace {

enum FillMode : WPARAM { kFillRootOnly = 1, kFillAndScan = 2 };

void LoadMailbox(HTREEITEM item) {
  if (CWnd* mainWnd = AfxGetMainWnd()) mainWnd->SendMessage(UWM_LOAD_MAILBOX, reinterpret_cast<WPARAM>(item), 0);
}

}  // namespace

// Answers 0 while a scan runs; 1 otherwise, also when there is no root
// folder to fill from, in which case the tree stays as it was.
LRESULT CMyNewTreeCtl::OnFillTree(WPARAM wParam, LPARAM) {
  if (m_scanRunning) return 0;
  const CString root = m_pRootFolder != nullptr ? *m_pRootFolder : CString();
  if (root.IsEmpty()) return 1;
  DeleteAllItems();
  m_stopRequested = 0;
  if (wParam == kFillRootOnly) {
    LoadMailbox(InsertRootItem(root));
  } else if (wParam == kFillAndScan) {
    m_progress.Show();
    const HTREEITEM rootItem = InsertRootItem(root);
    m_scanThread.Join();  // the last scan has already said it is done
    const HWND tree = m_hWnd;
    volatile LONG* stopFlag = &m_stopRequested;
    m_scanRunning = m_scanThread.Start([tree, root, rootItem, stopFlag] {
      FolderTreeScan(tree, stopFlag).ScanFolderForMailboxes(root, rootItem);
      ::SendMessage(tree, UWM_SCAN_DONE, 0, 0);
    });
    if (!m_scanRunning) m_progress.Hide();
  }
  return 1;
}

// The root had no children to show when it was inserted; it opens on what
// the walk found.
LRESULT CMyNewTreeCtl::OnScanDone(WPARAM, LPARAM) {
  if (!m_scanRunning) return 1;
  m_progress.Hide();
  m_scanRunning = false;
  const HTREEITEM root = GetRootItem();
  Expand(root, TVE_EXPAND);
  LoadMailbox(root);
  return 1;
}

// The walk ends at its next look at the flag; what it inserted stays.
LRESULT CMyNewTreeCtl::OnStopScan(WPARAM, LPARAM) {
  m_stopRequested = 1;
  m_progress.Hide();
  return 1;
}

// A worker blocked sending to the tree is answered while it is waited for.
void CMyNewTreeCtl::OnDestroy() {
  m_stopRequested = 1;
  m_scanRunning = false;  // the walk's last report, answered while joining, finds nothing to do
  m_scanThread.Join();
  m_progress.Destroy();
  CTreeCtrl::OnDestroy();
}

HTREEITEM CMyNewTreeCtl::InsertRootItem(const CString& path) {
  const HTREEITEM item = InsertRecordItem(GetSafeHwnd(), TVI_ROOT, path, kRootFolderItem, path);
  if (item != nullptr) SetCheck(item, TRUE);
  return item;
}
