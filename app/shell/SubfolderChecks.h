#pragma once
#include <afxcmn.h>

// The folder tree's "Check All Subfolders" and "Uncheck All Subfolders":
// the boxes change directly, with no tree notification.

// Ticks every item below item, at any depth; item keeps its own box.
void TickSubfolders(CTreeCtrl& tree, HTREEITEM item);

// Unticks item and everything below it, so that nothing under it is saved.
// An item without children keeps its box.
void UntickSubfolders(CTreeCtrl& tree, HTREEITEM item);
