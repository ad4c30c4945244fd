#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"

// The "Advance Settings" dialog: one box over the frame's recurse flag.
class CDlgAdwanceSettings : public CDovoDialog {
 public:
  explicit CDlgAdwanceSettings(CWnd* pParent);
  ~CDlgAdwanceSettings() override = default;

  CButton m_wndRecurse;
  // Set by the caller before the run; after OK, whether the box was ticked.
  bool m_bRecurse = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};
