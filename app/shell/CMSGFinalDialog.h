#pragma once
#include <afxwin.h>

#include "app/export/SaveOptions.h"
#include "app/export/SaveJob.h"
#include "app/shell/CTavrelHyperLink.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoURLLinkButton.h"

// The finish of an MSG or EML save: the folder the files went to, as a
// link, and how many messages were saved.
class CMSGFinalDialog : public CDovoDialog {
 public:
  CMSGFinalDialog(const SaveOptions& options, const SaveOutcome& outcome, bool emlFiles, CWnd* pParent = nullptr);

  CTavrelHyperLink m_wndHiddenLink;
  CDovoURLLinkButton m_wndFolderLink;
  CString m_strFolder;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnOpenFolder();
  DECLARE_MESSAGE_MAP()

 private:
  const SaveOptions& m_options;
  const SaveOutcome& m_outcome;
  bool m_emlFiles;
  CBrush m_brushDialog;
};
