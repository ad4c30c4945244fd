#include "app/shell/CSearchEmlContainingFolder.h"

#include <commctrl.h>

#include "resources/app/DialogResourceIds.h"

namespace {

// Offered whenever no search runs.
constexpr int kSearchControls[] = {IDC_SEARCH_EML_SEARCH, IDOK, IDC_SEARCH_EML_PATH, IDC_SEARCH_EML_BROWSE, IDCANCEL};

}  // namespace

CSearchEmlContainingFolder::CSearchEmlContainingFolder(CWnd* pParent) : CDovoDialog(IDD_SEARCH_EML_FOLDER, pParent) {
  EnableVisualManagerStyle(TRUE);
}

void CSearchEmlContainingFolder::ShowSearchRunning() {
  SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_DELETEALLITEMS);
  EnableControl(IDC_SEARCH_EML_RESULTS, FALSE);
  for (const int id : kSearchControls) EnableControl(id, FALSE);
  EnableControl(IDC_SEARCH_EML_CHECK_ALL, FALSE);
  EnableControl(IDC_SEARCH_EML_UNCHECK_ALL, FALSE);
  EnableControl(IDC_SEARCH_EML_STOP, TRUE);
  ShowControl(IDC_SEARCH_EML_WAIT_TEXT, TRUE);
}

bool CSearchEmlContainingFolder::ShowSearchEnded() {
  for (const int id : kSearchControls) EnableControl(id, TRUE);
  EnableControl(IDC_SEARCH_EML_STOP, FALSE);
  const bool found = SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_GETITEMCOUNT) > 0;
  if (found) {
    EnableControl(IDC_SEARCH_EML_CHECK_ALL, TRUE);
    EnableControl(IDC_SEARCH_EML_UNCHECK_ALL, TRUE);
  }
  ShowControl(IDC_SEARCH_EML_WAIT_TEXT, FALSE);
  ShowControl(IDC_PROGRESS_BAR, FALSE);
  EnableControl(IDC_SEARCH_EML_RESULTS, TRUE);
  return found;
}

void CSearchEmlContainingFolder::EnableControl(int id, BOOL enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CSearchEmlContainingFolder::ShowControl(int id, BOOL show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
