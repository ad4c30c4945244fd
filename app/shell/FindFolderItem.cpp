/*
 * Searches the tree depth first, comparing the path stored with each item to the wanted one after
 * both have lost their trailing backslashes.
 */
#include "app/shell/FindFolderItem.h"

#include "app/shell/MailboxTreeItem.h"

namespace {

CString WithoutTrailingBackslash(CString path) {
  path.TrimRight(_T('\\'));
  return path;
}

HTREEITEM FindBelow(const CTreeCtrl& tree, HTREEITEM item, const CString& wanted) {
  for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    const auto* data = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(child));
    // An item without data is not compared, yet its children are still searched below.
    if (data != nullptr && WithoutTrailingBackslash(data->path).CompareNoCase(wanted) == 0) return child;
    if (HTREEITEM found = FindBelow(tree, child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

HTREEITEM FindFolderItem(const CTreeCtrl& tree, const CString& path) {
  return FindBelow(tree, TVI_ROOT, WithoutTrailingBackslash(path));
}
