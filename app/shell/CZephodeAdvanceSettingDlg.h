#pragma once
#include <afxwin.h>

#include "app/shell/SettingsProfile.h"

// The "Settings" dialog: five check boxes over the frame's flags; OK
// stores all five in the profile, changed or not.
class CZephodeAdvanceSettingDlg : public CDialog {
 public:
  explicit CZephodeAdvanceSettingDlg(CWnd* pParent);
  ~CZephodeAdvanceSettingDlg() override = default;

  // Shown on opening; after OK, what the boxes held.
  SettingsFlags m_flags{};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
