#pragma once
#include <afxcmn.h>

#include "app/shell/FolderVisits.h"
#include "app/sources/MailboxDetection.h"

// The folder tree's own walk, run on a worker: below the item given, one
// ticked folder item for every folder that holds a file that looks like a
// mailbox, whatever the mail client. It changes the tree only by messages
// sent to the tree's window, so every change happens on the tree's thread,
// and it ends early once the stop flag is set.
class FolderTreeScan {
 public:
  FolderTreeScan(HWND tree, const volatile LONG* stopFlag);

  void ScanFolderForMailboxes(const CString& folder, HTREEITEM parent) const;

 private:
  bool Stopped() const { return *m_stopFlag != 0; }
  HTREEITEM InsertFolderItem(const CString& folder, HTREEITEM parent) const;

  HWND m_tree;
  const volatile LONG* m_stopFlag;
  MailboxDetection m_detection;
  mutable FolderVisits m_visits;  // what the walk has been through so far
};
