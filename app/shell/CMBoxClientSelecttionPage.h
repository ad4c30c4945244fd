#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <vector>

#include "app/shell/ScanProgressWindow.h"
#include "app/shell/SourceWizardState.h"
#include "app/shell/WorkerThread.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoListCtrl.h"

// The one-page source dialog: the mail client, the list of its mailbox
// files, and OK, which turns the list into the folder tree. Add Folder
// walks the folder on a worker that fills the list and the tree through
// their windows while the dialog is disabled; the dialog stays open after.
// Every tree item it inserts carries a MailboxTreeItem. Like the source
// wizard it tells the frame which client and which way filled the tree.
class CMBoxClientSelecttionPage : public CDovoDialog {
 public:
  // The frame's state is not owned; it outlives the dialog.
  explicit CMBoxClientSelecttionPage(SourceWizardFrameState& frame);
  ~CMBoxClientSelecttionPage() override;

  // The client codes of the dialog's buttons, in the order they are shown.
  static std::vector<CString> ClientCodes();

  // The files of an Add File(s), in the file dialog's order.
  void AddListedFiles(const std::vector<CString>& paths);
  // An Add Folder's walk of a chosen folder; false when none was started.
  bool StartFolderScan(const CString& folder);
  // Whether an Add Folder walk is still running.
  bool IsScanRunning() const { return m_scanRunning; }

  CToolTipCtrl m_wndToolTip;  // the tips of Add File(s), Add Folder and Remove File(s)
  int m_nFolderSource = 0;    // 1 after Add Folder, 0 after Add File(s)
  CString m_strClientCode;
  CString m_strFilter;  // the clients without a filter of their own keep the last one
  CDovoListCtrl m_wndFileList;
  CTreeCtrl* m_pFolderTree = nullptr;  // the folder view's tree; not owned

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnClientButton(UINT id);
  afx_msg void OnAddFiles();
  afx_msg void OnAddFolder();
  afx_msg void OnRemoveFiles();
  afx_msg void OnOkButton();
  afx_msg LRESULT OnStopScan(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnScanDone(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  bool IsListedFileValid(const CString& path) const;
  void RebuildTreeFromList();

  SourceWizardFrameState& m_frame;
  volatile LONG m_stopRequested = 0;  // read by the walk without a lock
  bool m_scanRunning = false;
  ScanProgressWindow m_progress{*this};
  WorkerThread m_scanThread;
};
