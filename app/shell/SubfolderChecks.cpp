/*
 * Sets check boxes by walking the tree depth first, each item before its own children.
 */
#include "app/shell/SubfolderChecks.h"

void CheckSubtree(CTreeCtrl& tree, HTREEITEM item, BOOL check) {
  for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    tree.SetCheck(child, check);
    CheckSubtree(tree, child, check);
  }
}

void TickSubfolders(CTreeCtrl& tree, HTREEITEM item) { CheckSubtree(tree, item, TRUE); }

void UntickSubfolders(CTreeCtrl& tree, HTREEITEM item) {
  if (tree.GetChildItem(item) == nullptr) return;
  // CheckSubtree leaves item itself alone, so its own box is cleared here.
  tree.SetCheck(item, FALSE);
  CheckSubtree(tree, item, FALSE);
}
