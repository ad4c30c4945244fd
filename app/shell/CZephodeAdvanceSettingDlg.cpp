/*
 * Carries the settings flags between the profile type and the check boxes, matching box to flag by
 * index. OnOK alone writes back, so leaving by Cancel changes neither m_flags nor the profile.
 */
#include "app/shell/CZephodeAdvanceSettingDlg.h"

#include <iterator>

#include "resources/app/DialogResourceIds.h"

namespace {

// The boxes in the order of the flags.
constexpr int kFlagBoxes[] = {IDC_SETTINGS_ASK_DATABASE_VERSION, IDC_SETTINGS_ALL_ITEM_TYPES,
                              IDC_SETTINGS_ALL_CONTENT_MESSAGES, IDC_SETTINGS_DAMAGED_PAGES,
                              IDC_SETTINGS_FROM_MESSAGE_LIST};
// Checks the number only; a changed order would compile and tie boxes to the wrong flags.
static_assert(std::size(kFlagBoxes) == std::tuple_size<SettingsFlags>::value, "a box for each flag");

}  // namespace

CZephodeAdvanceSettingDlg::CZephodeAdvanceSettingDlg(CWnd* pParent) : CDialog(IDD_SETTINGS, pParent) {}

BOOL CZephodeAdvanceSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (size_t index = 0; index < m_flags.size(); ++index)
    SendDlgItemMessage(kFlagBoxes[index], BM_SETCHECK, m_flags[index] ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

void CZephodeAdvanceSettingDlg::OnOK() {
  // Read before the base class's OnOK, which ends the dialog.
  for (size_t index = 0; index < m_flags.size(); ++index)
    m_flags[index] = SendDlgItemMessage(kFlagBoxes[index], BM_GETCHECK, 0, 0) == BST_CHECKED;
  WriteSettingsFlags(m_flags);
  CDialog::OnOK();
}
