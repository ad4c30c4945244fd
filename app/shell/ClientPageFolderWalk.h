#pragma once
#include <afxcmn.h>

#include "app/shell/FolderVisits.h"
#include "app/sources/MailboxDetection.h"

// The one-page source dialog's folder walk, run on a worker: every file the
// client's rule takes gets a row in the file list and its place in the tree
// below the root item, as a chain of items named by the path components
// below the chosen folder. It changes the list and the tree only by
// messages sent to their windows, so every change happens on their thread,
// and it ends early once the stop flag is set.
class ClientPageFolderWalk {
 public:
  ClientPageFolderWalk(const CString& clientCode, const CString& chosenFolder, HWND fileList, HWND tree, HTREEITEM root,
                       const volatile LONG* stopFlag);

  void WalkFolder(const CString& folder);

 private:
  bool Stopped() const { return *m_stopFlag != 0; }
  void AddFile(const CString& path);
  void AddRow(const CString& path);
  void AddPathChainToTree(const CString& fullPath, bool endsInFile);
  HTREEITEM FindOrInsertChild(HTREEITEM parent, const CString& text, const CString& path, bool isFile);

  CString m_clientCode;
  CString m_chosenFolder;
  HWND m_fileList;
  HWND m_tree;
  HTREEITEM m_root;
  const volatile LONG* m_stopFlag;
  MailboxDetection m_detection;
  int m_rowCount = 0;
  FolderVisits m_visits;
};
