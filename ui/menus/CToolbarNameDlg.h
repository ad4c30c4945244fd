#pragma once
#include <afxwin.h>

// Asks for the name of a toolbar the user makes or renames; OK is offered
// only while the name is not empty.
class CToolbarNameDlg : public CDialog {
 public:
  enum { IDD = 16130 };
  static constexpr UINT kNameEdit = 16516;

  explicit CToolbarNameDlg(CWnd* pParent = nullptr);

  CButton m_btnOk;
  CString m_strToolbarName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnUpdateToolbarName();
  DECLARE_MESSAGE_MAP()
};
