/*
 * Turns the ticks of the folder tree into the list of paths a save reads. A tree filled from a
 * folder is walked recursively; otherwise a folder client's root folder is collected first, and
 * the ticked mailboxes are used if that gave nothing. The root's label is the last resort. The
 * fallbacks test whether loadList is empty, so the caller must pass it in empty.
 */
#include "app/shell/SaveSources.h"

#include "app/shell/CollectCheckedMailboxes.h"
#include "app/shell/CollectMessageFiles.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/sources/MailboxDetection.h"

void CollectSaveSources(const CTreeCtrl& tree, const CString& clientKey, bool addedAsFolder,
                        const WorkerControl& workers, CStringList& loadList) {
  const HTREEITEM root = tree.GetRootItem();
  if (root != nullptr) {
    const auto* record = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(root));
    if (addedAsFolder) {
      CollectCheckedTreeItems(tree, root, clientKey, workers, loadList);
    } else {
      // A root without a record counts as no folder, which also keeps record->path below from
      // being read through a null pointer.
      const bool folderRoot = record != nullptr && record->kind != kMailboxFileItem;
      if (IsFolderClient(clientKey) && folderRoot)
        CollectFolderMessageFiles(record->path, clientKey, workers, loadList);
      if (loadList.IsEmpty()) {
        CStringArray paths;
        CollectCheckedMailboxes(tree, root, paths);
        for (INT_PTR i = 0; i < paths.GetSize(); ++i) loadList.AddTail(paths[i]);
      }
    }
  }
  // Without a root the single entry is an empty string, so the list still has one element.
  if (loadList.IsEmpty()) loadList.AddTail(root != nullptr ? tree.GetItemText(root) : CString());
}

void CollectCheckedTreeItems(const CTreeCtrl& tree, HTREEITEM item, const CString& clientKey,
                             const WorkerControl& workers, CStringList& loadList) {
  const bool folderClient = IsFolderClient(clientKey);
  // Starts at the children: the tick of item itself is not looked at.
  for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    const auto* record = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(child));
    if (record != nullptr && tree.GetCheck(child)) {
      if (record->kind == kMailboxFileItem) {
        // For folder clients the file may already be in the list through a ticked folder, so it is
        // looked up first.
        if (!folderClient || loadList.Find(record->path) == nullptr) loadList.AddTail(record->path);
      } else if (folderClient) {
        CollectMessageFiles(record->path, record->kind, clientKey, workers, loadList);
      }
    }
    // Descends whether or not child is ticked, so a ticked item below an unticked folder is still
    // collected.
    CollectCheckedTreeItems(tree, child, clientKey, workers, loadList);
  }
}

CString SourceRootPrefix(const CString& rootLabel) {
  const int slash = rootLabel.ReverseFind(_T('\\'));
  // "Mail\Inbox" gives "Mail".
  return slash < 0 ? CString() : rootLabel.Left(slash);
}
