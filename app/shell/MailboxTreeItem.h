#pragma once
#include <afx.h>

// The data of a folder-tree item that the source wizard inserts: what the
// item is (kRootFolderItem, kFolderItem or kMailboxFileItem) and its full
// path. The tree owns it from insertion and frees it with the item.
struct MailboxTreeItem {
  int kind = 0;
  CString path;
};
