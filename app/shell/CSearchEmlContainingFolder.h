#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"

// The "Search EML Folder" dialog: a folder to search, the folders found
// that hold EML files, and the search's controls, which the main frame
// switches as its search thread starts and ends.
class CSearchEmlContainingFolder : public CDovoDialog {
 public:
  explicit CSearchEmlContainingFolder(CWnd* pParent);
  ~CSearchEmlContainingFolder() override = default;

  // While a search runs only Stop is offered, over an empty result list.
  void ShowSearchRunning();
  // Once it ended: the search controls again, Check All and Uncheck All
  // only over results. Tells whether the search found any folder.
  bool ShowSearchEnded();

  // The result row the user last clicked.
  CString m_strCurrentFolder;

 private:
  void EnableControl(int id, BOOL enable);
  void ShowControl(int id, BOOL show);
};
