#pragma once
#include <afxcmn.h>

// The folder tree's item whose MailboxTreeItem path is the path, at any
// depth, or null. Letter case and a trailing backslash on either side do
// not count: a drive's root is found as "C:" and as "C:\".
HTREEITEM FindFolderItem(const CTreeCtrl& tree, const CString& path);
