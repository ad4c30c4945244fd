#pragma once
#include <afxcmn.h>

#include "app/sources/MailboxDetection.h"

// Turns the paths that an add-folder walk found into items below the
// chosen folder's item, each carrying its MailboxTreeItem. Runs on the
// tree's thread.
class AddFolderTreeBuilder {
 public:
  // `base` is the chosen folder without a trailing backslash ("C:" for a
  // drive root); the relative paths handed over start where it ends.
  AddFolderTreeBuilder(CTreeCtrl& tree, HTREEITEM root, const CString& base, const CString& clientKey,
                       const volatile LONG* stopFlag);

  // `relative` is "\" and the components, each ended by "\". With
  // `isMailbox` its last component is a mailbox file, the others folders.
  void AddPathToTree(const CString& relative, bool isMailbox);

 private:
  CString ItemText(const CString& component, bool isMailbox) const;
  HTREEITEM InsertTreeItem(const CString& text, HTREEITEM parent, bool isMailbox, const CString& path);
  void MakeMailboxItem(HTREEITEM item, const CString& path);
  bool Stopped() const { return *m_stopFlag != 0; }

  CTreeCtrl& m_tree;
  HTREEITEM m_root;
  CString m_base;
  MailboxDetection m_detection;  // knows the client's own mailbox extensions
  const volatile LONG* m_stopFlag;
};
