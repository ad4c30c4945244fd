#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoProgressCtrl.h"
#include "ui/controls/CDovoStatic.h"

// The "Add Folder" progress dialog: shown while a folder walk runs, with a
// bar that just keeps moving, and a Stop that asks before it tells the
// notify window to stop. It never hides or closes itself.
class CProgressDlg : public CDovoDialog {
 public:
  explicit CProgressDlg(CWnd* pParent);
  ~CProgressDlg() override = default;

  BOOL PreTranslateMessage(MSG* pMsg) override;

  CDovoProgressCtrl m_wndProgress;
  CDovoStatic m_wndFolderName;   // the folder the walk is in, when the walk says
  CWnd* m_pNotifyWnd = nullptr;  // receives the stop; not owned

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnStop();
  afx_msg void OnClose();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()
};
