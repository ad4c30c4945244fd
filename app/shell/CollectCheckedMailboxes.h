#pragma once
#include <afxcmn.h>

// Appends the path of every ticked item below item to paths, in tree order.
// An unticked item's children are still visited, so a ticked mailbox inside
// an unticked folder is saved. No duplicate test: the tree lists each path
// once. Visiting an item starts the save's item numbering again from 0.
void CollectCheckedMailboxes(const CTreeCtrl& tree, HTREEITEM item, CStringArray& paths);
