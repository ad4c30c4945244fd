#pragma once
#include <afxcmn.h>

#include <memory>
#include <vector>

#include "app/shell/AddFolderScanInputs.h"
#include "app/shell/UiThreadCalls.h"
#include "app/shell/WorkerThread.h"

class AddFolderTreeBuilder;
class AddFolderWalk;

// Add Folder's scan, owned by the mailbox path page: the folder tree made
// afresh with the chosen folder as its ticked root, then the walk on a
// worker that changes the tree only through the user-interface thread. At
// its end, stopped or not, everything found is ticked and expanded and the
// notify window is sent UWM_SCAN_DONE; the worker ends once that returns.
class AddFolderScan {
 public:
  AddFolderScan();
  ~AddFolderScan();
  AddFolderScan(const AddFolderScan&) = delete;
  AddFolderScan& operator=(const AddFolderScan&) = delete;

  // On the user-interface thread; false when the scan could not start,
  // in which case no UWM_SCAN_DONE follows.
  bool Start(const AddFolderScanInputs& inputs);
  // Once the scan is done: the links its walk could not follow.
  const std::vector<CString>& UnfollowedLinks() const;
  bool FoundMailboxes() const;

 private:
  void Run() const;

  AddFolderScanInputs m_inputs;
  HTREEITEM m_root = nullptr;
  UiThreadCalls m_ui;
  std::unique_ptr<AddFolderTreeBuilder> m_builder;
  std::unique_ptr<AddFolderWalk> m_walk;
  WorkerThread m_worker;  // last: joined before what it uses goes
};
