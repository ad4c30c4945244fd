/*
 * Treats each child before its own children, so a branch is already open when the items inside it
 * are scrolled to.
 */
#include "app/shell/ExpandAndCheckSubtree.h"

void ExpandAndCheckSubtree(CTreeCtrl& tree, HTREEITEM item) {
  for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    tree.Expand(child, TVE_EXPAND);
    tree.SetCheck(child, TRUE);
    tree.EnsureVisible(child);
    ExpandAndCheckSubtree(tree, child);
  }
}
