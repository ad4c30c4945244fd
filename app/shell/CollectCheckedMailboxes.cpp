/*
 * Walks the tree depth first through its own recursion, adding a ticked item's path before those
 * of its children. An item without data adds nothing, but its children are still visited.
 */
#include "app/shell/CollectCheckedMailboxes.h"

#include "app/export/ExportItemCounter.h"
#include "app/shell/MailboxTreeItem.h"

void CollectCheckedMailboxes(const CTreeCtrl& tree, HTREEITEM item, CStringArray& paths) {
  for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    const auto* data = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(child));
    if (data != nullptr && tree.GetCheck(child)) paths.Add(data->path);
    g_nExportItemCounter = 0;
    CollectCheckedMailboxes(tree, child, paths);
  }
}
