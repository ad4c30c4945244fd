/*
 * Turns the options and outcome of a finished save into the dialog's texts. OnInitDialog works out
 * the folder once and makes it the link's caption; OnOpenFolder reads it back from there for
 * either link control. Options and outcome are held by reference, so both must outlive the dialog.
 */
#include "app/shell/CMSGFinalDialog.h"

#include <shellapi.h>

#include "app/shell/FinishTexts.h"
#include "resources/app/SaveWizardResourceIds.h"

namespace {

const COLORREF kDialogColor = RGB(213, 228, 242);

}  // namespace

BEGIN_MESSAGE_MAP(CMSGFinalDialog, CDovoDialog)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_FINISH_SAVE_LINK, OnOpenFolder)
ON_BN_CLICKED(IDC_FINISH_FOLDER, OnOpenFolder)
END_MESSAGE_MAP()

CMSGFinalDialog::CMSGFinalDialog(const SaveOptions& options, const SaveOutcome& outcome, bool emlFiles, CWnd* pParent)
    : CDovoDialog(IDD_SAVE_FINISH, pParent), m_options(options), m_outcome(outcome), m_emlFiles(emlFiles) {
  EnableVisualManagerStyle(TRUE);
  // The brush is a member because OnCtlColor lends its handle to Windows, which uses it after the
  // handler has returned.
  m_brushDialog.CreateSolidBrush(kDialogColor);
}

void CMSGFinalDialog::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FINISH_SAVE_LINK, m_wndHiddenLink);
  DDX_Control(pDX, IDC_FINISH_FOLDER, m_wndFolderLink);
}

BOOL CMSGFinalDialog::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  m_wndFolderLink.m_bDefaultClickProcess = TRUE;
  m_wndFolderLink.m_bMultilineText = TRUE;
  // The chosen destination of an EML save is itself the folder: the link
  // names the folder the files went to.
  m_strFolder = SavedFilesFolder(m_outcome.outputPath, m_options.DestinationPath);
  m_wndFolderLink.SetWindowText(m_strFolder);
  // The fit depends on the caption, so it comes after SetWindowText.
  m_wndFolderLink.SizeToContent();
  SetDlgItemText(IDC_FINISH_NOTE, FinishHeadline(m_emlFiles ? SavedFormat::Eml : SavedFormat::Msg, m_outcome));
  SetDlgItemText(IDC_FINISH_COUNTS, FinishCounts(m_outcome));
  return TRUE;
}

HBRUSH CMSGFinalDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // Transparent text lets the brush show through behind the labels; other controls, such as edit
  // boxes, keep the base class's colours.
  if (nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(m_brushDialog.GetSafeHandle());
  }
  return CDovoDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CMSGFinalDialog::OnOpenFolder() {
  CString folder;
  m_wndFolderLink.GetWindowText(folder);
  ::ShellExecute(m_hWnd, _T("open"), folder, nullptr, nullptr, SW_SHOWMAXIMIZED);
}
