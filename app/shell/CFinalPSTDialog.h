#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "app/export/SaveOptions.h"
#include "app/export/SaveJob.h"
#include "app/shell/CTavrelHyperLink.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoListCtrl.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/controls/CDovoURLLinkButton.h"

// The finish of a PST save: where the store is, under which name, and how
// many messages went in. Only OK closes it.
class CFinalPSTDialog : public CDovoDialog {
 public:
  // Both records are the frame's; the dialog reads them when it opens.
  CFinalPSTDialog(const SaveOptions& options, const SaveOutcome& outcome, CWnd* pParent = nullptr);

  CDovoStatic m_wndHeadline;
  CDovoStatic m_wndNote;
  CDovoListCtrl m_wndFiles;
  CTavrelHyperLink m_wndHiddenLink;
  CDovoURLLinkButton m_wndFolderLink;
  CString m_strStoreName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnOpenFolder();
  DECLARE_MESSAGE_MAP()

 private:
  const SaveOptions& m_options;
  const SaveOutcome& m_outcome;
  CBrush m_brushDialog;
};
