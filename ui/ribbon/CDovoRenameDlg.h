#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"

// Asks for a new display name of a tab, a group or a command. The caller sets
// m_strName before DoModal and reads it back after IDOK.
class CDovoRenameDlg : public CDovoDialog {
 public:
  static constexpr UINT IDD = 17275;
  static constexpr UINT kNameEditId = 17069;

  explicit CDovoRenameDlg(CWnd* pParent = nullptr);

  CString m_strName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
