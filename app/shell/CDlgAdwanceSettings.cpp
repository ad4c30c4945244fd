/*
 * Carries one flag through a run of the dialog: the value set beforehand ticks the box when the
 * window opens, and OK reads the box back. Any other way out leaves the flag as it was.
 */
#include "app/shell/CDlgAdwanceSettings.h"

#include "resources/app/DialogResourceIds.h"

CDlgAdwanceSettings::CDlgAdwanceSettings(CWnd* pParent) : CDovoDialog(IDD_ADVANCE_SETTINGS, pParent) {
  EnableVisualManagerStyle(TRUE);
}

void CDlgAdwanceSettings::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ADVANCE_SETTINGS_RECURSE, m_wndRecurse);
}

BOOL CDlgAdwanceSettings::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  m_wndRecurse.SetWindowText(_T("Recurse sub folders"));
  m_wndRecurse.SetCheck(m_bRecurse ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CDlgAdwanceSettings::OnOK() {
  // Read while the box's window still exists, before the base ends the dialog.
  m_bRecurse = m_wndRecurse.GetCheck() == BST_CHECKED;
  CDovoDialog::OnOK();
}
