#pragma once
#include <afxcmn.h>

#include "app/shell/ShellFileDialogs.h"
#include "app/shell/AddFolderScan.h"
#include "app/shell/CSelectEMailClientPage.h"
#include "app/shell/SourceWizardState.h"
#include "app/shell/WizardPageBanner.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoListCtrl.h"
#include "ui/controls/CDovoPropertyPage.h"

class CMyNewTreeCtl;

// The source wizard's second page: the user lists mailbox files of the
// client chosen on the first page, and Finish rebuilds the folder tree
// from them, every item carrying a MailboxTreeItem; or the user picks one
// folder, whose scan rebuilds the tree and then closes the wizard.
class CMBoxPathSelectionPage : public CDovoPropertyPage {
  DECLARE_DYNAMIC(CMBoxPathSelectionPage)

 public:
  // Neither state is owned; both outlive the page.
  CMBoxPathSelectionPage(SourceWizardFrameState& frame, CSelectEMailClientPage& clientPage,
                         ShellFileDialogs& dialogs = ShellFileDialogs::System());
  ~CMBoxPathSelectionPage() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnQueryCancel() override;
  LRESULT OnWizardBack() override;
  BOOL OnWizardFinish() override;

  afx_msg void OnAddFiles();
  afx_msg void OnAddFolder();
  afx_msg void OnRemoveFiles();
  afx_msg LRESULT OnStopScan(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnScanDone(WPARAM wParam, LPARAM lParam);
  // Expands, ticks and shows every item below item, depth first; below
  // every top-level item when item is null.
  void ExpandAndCheckSubtree(HTREEITEM item);

  CString m_strClientCode;
  CString m_strFilter;              // the Open dialog's last filter
  volatile LONG m_nStop = 0;        // 1 asks a running folder scan to stop
  int m_nFolderSource = 0;          // 1 after Add Folder, 0 after Add File(s)
  CString m_strChosenFolder;        // the folder of the last Add Folder
  HTREEITEM m_hRootItem = nullptr;  // the top-level item inserted last
  CMyNewTreeCtl* m_pFolderTree = nullptr;
  CDovoListCtrl m_wndFileList;
  CDovoButton m_wndAddFiles;
  CDovoButton m_wndAddFolder;
  CDovoButton m_wndRemoveFiles;
  CToolTipCtrl m_wndToolTip;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void AddButtonImages();
  void AddPickedFile(const CString& path);
  void StartFolderScan();
  // Asks a running scan to stop and shows the wait text until it has.
  void StopScan();
  void ShowWaitText(bool show);
  void SayWhatTheScanMissed();
  static void ShowProcessPageOnMainFrame();
  void BuildTreeFromList();
  HTREEITEM FolderItem(const CString& folder);

  SourceWizardFrameState& m_frame;
  CSelectEMailClientPage& m_clientPage;
  ShellFileDialogs& m_dialogs;
  WizardPageBanner m_banner;
  AddFolderScan m_scan;  // last: its worker reads the stop flag until it is joined
};
