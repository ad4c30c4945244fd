#pragma once
#include <afxcmn.h>

// Ticks on whole subtrees of the folder tree: the boxes change directly,
// with no tree notification.

// Every item below item, at any depth, gets check; item keeps its own box.
void CheckSubtree(CTreeCtrl& tree, HTREEITEM item, BOOL check);

// The folder tree's "Check All Subfolders": ticks every item below item.
void TickSubfolders(CTreeCtrl& tree, HTREEITEM item);

// The folder tree's "Uncheck All Subfolders": unticks item and everything
// below it, so that nothing under it is saved. An item without children
// keeps its box.
void UntickSubfolders(CTreeCtrl& tree, HTREEITEM item);
