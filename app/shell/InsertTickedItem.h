#pragma once
#include <afxcmn.h>

// Inserts text last below parent, carrying a MailboxTreeItem of kind and
// path, then ticks and expands it. Null when the tree refused the item.
HTREEITEM InsertTickedItem(CTreeCtrl& tree, HTREEITEM parent, const CString& text, int kind, const CString& path,
                           int image);
