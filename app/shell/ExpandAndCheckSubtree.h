#pragma once
#include <afxcmn.h>

// Every item below `item`, depth first, expanded, ticked and scrolled into
// view; `item` itself is left as it is.
void ExpandAndCheckSubtree(CTreeCtrl& tree, HTREEITEM item);
