#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "app/export/SaveOptions.h"
#include "app/shell/CDlgDispProgress.h"
#include "app/shell/ShellFileDialogs.h"
#include "app/shell/WizardPageBanner.h"
#include "app/shell/WorkerControl.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoPropertyPage.h"

// The save wizard's second page: a new or existing PST store, a folder of
// MSG or EML files, or an Office 365 mailbox. Its Save checks the choice,
// shows the saving progress dialog and asks the frame to start the save.
class CPstDestinationSelectionPage : public CDovoPropertyPage {
  DECLARE_DYNAMIC(CPstDestinationSelectionPage)

 public:
  // The options and the stop flags are the frame's and outlive the page.
  CPstDestinationSelectionPage(SaveOptions& options, WorkerControl& workers,
                               ShellFileDialogs& dialogs = ShellFileDialogs::System());
  ~CPstDestinationSelectionPage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  LRESULT OnWizardBack() override;
  LRESULT OnWizardNext() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  CString GetEmailId() const { return m_strEmailId; }
  CString GetPassword() const { return m_strPassword; }
  CString GetDestinationPath() const { return m_strDestinationPath; }
  CString GetOffice365Folder() const { return m_strOffice365Folder; }
  // Connects over TLS and logs in once; a failure is told to the user.
  BOOL TestOffice365Login(const CString& emailId, const CString& password);
  // The save is over: no copy of the password stays here or in the box.
  void ForgetPassword();

  afx_msg void OnFormat(UINT id);
  afx_msg void OnNewPst();
  afx_msg void OnExistingPst();
  afx_msg void OnBrowse();
  afx_msg void OnBrowseExisting();

  int ExistingPst = 0;
  int SaveType = SaveOptions::kPst;
  int KeepFolderHierarchy = 0;  // box 1053
  CDlgDispProgress m_progressDialog;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnKeepHierarchy();
  afx_msg void OnKeepFolderHierarchy();
  afx_msg LRESULT OnPauseSave(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnStopSave(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  bool CheckPstChoice();
  bool CheckOffice365Choice();
  bool CheckFolderChoice(LPCTSTR format);
  void StartSave();
  void Show(std::initializer_list<int> ids, bool show);
  CString Text(int id) const;

  SaveOptions& m_options;
  WorkerControl& m_workers;
  ShellFileDialogs& m_dialogs;
  CToolTipCtrl m_toolTip;
  CString m_strEmailId;
  CString m_strPassword;
  CString m_strDestinationPath;
  CString m_strOffice365Folder;
  CStatic m_wndRule;
  CButton m_wndKeepHierarchy;
  CButton m_wndKeepFolderHierarchy;
  CDovoEdit m_wndExistingPath;
  CDovoEdit m_wndPath;
  CDovoButton m_wndBrowseExisting;
  CDovoButton m_wndBrowse;
  WizardPageBanner m_banner;
};
