/*
 * Shows the result of a finished PST save and lets the user open the folder that holds the store.
 * OnInitDialog works out one path from the two records and derives the list row, the folder link's
 * text and the store name from it, while headline and counts come from the outcome alone. The
 * folder link's text is also the data OnOpenFolder works from, so the text shown and the folder
 * opened are the same string.
 */
#include "app/shell/CFinalPSTDialog.h"

#include <shellapi.h>

#include "app/shell/FinishTexts.h"
#include "resources/app/SaveWizardResourceIds.h"

namespace {

const COLORREF kDialogColor = RGB(213, 228, 242);

}  // namespace

BEGIN_MESSAGE_MAP(CFinalPSTDialog, CDovoDialog)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_FINISH_PST_LINK, OnOpenFolder)
ON_BN_CLICKED(IDC_FINISH_FOLDER, OnOpenFolder)
END_MESSAGE_MAP()

CFinalPSTDialog::CFinalPSTDialog(const SaveOptions& options, const SaveOutcome& outcome, CWnd* pParent)
    : CDovoDialog(IDD_PST_FINISH, pParent), m_options(options), m_outcome(outcome) {
  EnableVisualManagerStyle(TRUE);
  // Made before the window exists, so the brush is ready for the first WM_CTLCOLOR.
  m_brushDialog.CreateSolidBrush(kDialogColor);
}

void CFinalPSTDialog::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FINISH_HEADLINE, m_wndHeadline);
  DDX_Control(pDX, IDC_FINISH_NOTE, m_wndNote);
  DDX_Control(pDX, IDC_FINISH_FILES, m_wndFiles);
  DDX_Control(pDX, IDC_FINISH_PST_LINK, m_wndHiddenLink);
  DDX_Control(pDX, IDC_FINISH_FOLDER, m_wndFolderLink);
}

BOOL CFinalPSTDialog::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members; none of them has a
  // window before it.
  CDovoDialog::OnInitDialog();
  m_wndFolderLink.m_bDefaultClickProcess = TRUE;
  m_wndFiles.InsertColumn(0, _T("File Name"), LVCFMT_LEFT, 320);
  m_wndFiles.InsertColumn(1, _T("Outlook Store Name"), LVCFMT_LEFT, 200);
  m_wndFiles.SetExtendedStyle(m_wndFiles.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                              LVS_EX_HEADERDRAGDROP);
  // The store the save wrote: a new store takes a name of its own when the
  // chosen file exists.
  const CString path = m_outcome.outputPath.IsEmpty() ? m_options.DestinationPath : m_outcome.outputPath;
  m_wndFiles.InsertItem(0, path);
  m_wndFolderLink.SetWindowText(FinishFolder(path));
  m_wndFolderLink.SizeToContent();
  // Without a backslash ReverseFind gives -1, so Mid(0) keeps the whole path. Only the last
  // extension goes: C:\Mail\archive.2020.pst gives archive.2020.pst, dot is 12, and the store name
  // becomes archive.2020.
  const CString name = path.Mid(path.ReverseFind(_T('\\')) + 1);
  const int dot = name.ReverseFind(_T('.'));
  m_strStoreName = dot < 0 ? name : name.Left(dot);
  m_wndFiles.SetItemText(0, 1, m_strStoreName);
  m_wndHeadline.SetWindowText(FinishHeadline(SavedFormat::Pst, m_outcome));
  SetDlgItemText(IDC_FINISH_COUNTS, FinishCounts(m_outcome));
  return TRUE;
}

// Escape and the hidden Cancel leave the dialog open: only OK closes it.
void CFinalPSTDialog::OnCancel() {}

HBRUSH CFinalPSTDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    // Windows uses the brush after this returns, so it has to be a member and not a local.
    return static_cast<HBRUSH>(m_brushDialog.GetSafeHandle());
  }
  return CDovoDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CFinalPSTDialog::OnOpenFolder() {
  CString folder;
  m_wndFolderLink.GetWindowText(folder);
  ::ShellExecute(m_hWnd, _T("open"), folder, nullptr, nullptr, SW_SHOWMAXIMIZED);
}
