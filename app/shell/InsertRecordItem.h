#pragma once
#include <afxcmn.h>

// Inserts text last below parent, carrying a MailboxTreeItem of kind and
// path that the tree frees with the item; a negative image leaves the
// item's image unset. Done by messages, so a worker may call it with the
// tree's window. Null when the tree refused the item.
HTREEITEM InsertRecordItem(HWND tree, HTREEITEM parent, const CString& text, int kind, const CString& path,
                           int image = -1);

// Ticks the item and, with opened, marks it expanded before it has children.
void TickItem(HWND tree, HTREEITEM item, bool opened);
