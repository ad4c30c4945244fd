/*
 * Runs the wizard page on which mailbox files are picked for the client chosen one page earlier.
 * OnSetActive brings in that client's code and the frame's tree each time the page is shown, so
 * the handlers rely on it having run. Picked paths pass a pre-filter and a mailbox check on their
 * way to the list. The row count is handed to the client page on Back and read again on return,
 * where it decides whether the old rows stay. Cancel puts the frame's client back and asks a
 * running scan to stop.
 */
#include "app/shell/CMBoxPathSelectionPage.h"

#include <afxdlgs.h>
#include <afxres.h>

#include "app/shell/CProgressDlg.h"
#include "app/shell/PathPageRules.h"
#include "app/shell/ShellBars.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/SourceButtonTips.h"
#include "app/shell/SourceFileList.h"
#include "app/sources/MailboxDetection.h"
#include "resources/app/PathPageResourceIds.h"

namespace {

const int kFileColumnWidth = 706;
const int kIconSize = 16;

// Loaded without LR_SHARED, so each call makes a separate icon that its receiver has to destroy.
// Returns null when loading fails, and SetButtonIcon then leaves the button as it is.
HICON LoadButtonIcon(UINT id) {
  return static_cast<HICON>(
      ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_ICON, kIconSize, kIconSize, LR_CREATEDIBSECTION));
}

// The button owns the icon from here on.
void SetButtonIcon(CDovoButton& button, UINT id) {
  if (HICON icon = LoadButtonIcon(id)) button.SetIconImage(icon);
}

}  // namespace

IMPLEMENT_DYNAMIC(CMBoxPathSelectionPage, CDovoPropertyPage)

BEGIN_MESSAGE_MAP(CMBoxPathSelectionPage, CDovoPropertyPage)
ON_BN_CLICKED(IDC_PATH_PAGE_ADD_FILES, OnAddFiles)
ON_BN_CLICKED(IDC_PATH_PAGE_ADD_FOLDER, OnAddFolder)
ON_BN_CLICKED(IDC_PATH_PAGE_REMOVE_FILES, OnRemoveFiles)
ON_MESSAGE(UWM_STOP_SCAN, OnStopScan)
ON_MESSAGE(UWM_SCAN_DONE, OnScanDone)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CMBoxPathSelectionPage::CMBoxPathSelectionPage(SourceWizardFrameState& frame, CSelectEMailClientPage& clientPage,
                                               ShellFileDialogs& dialogs)
    : CDovoPropertyPage(IDD_MBOX_PATH_PAGE),
      m_frame(frame),
      m_clientPage(clientPage),
      m_dialogs(dialogs),
      m_banner(IDB_PATH_BANNER) {
  EnableVisualManagerStyle();
  // The progress dialog's Stop reaches a folder scan through the page.
  if (ScanProgressDialog != nullptr) ScanProgressDialog->m_pNotifyWnd = this;
}

CMBoxPathSelectionPage::~CMBoxPathSelectionPage() {
  // Clears the pointer only while it still names this page; a window that has registered itself
  // since then keeps its place.
  if (ScanProgressDialog != nullptr && ScanProgressDialog->m_pNotifyWnd == this) {
    ScanProgressDialog->m_pNotifyWnd = nullptr;
  }
}

void CMBoxPathSelectionPage::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PATH_PAGE_FILE_LIST, m_wndFileList);
  DDX_Control(pDX, IDC_PATH_PAGE_ADD_FILES, m_wndAddFiles);
  DDX_Control(pDX, IDC_PATH_PAGE_ADD_FOLDER, m_wndAddFolder);
  DDX_Control(pDX, IDC_PATH_PAGE_REMOVE_FILES, m_wndRemoveFiles);
}

BOOL CMBoxPathSelectionPage::OnInitDialog() {
  CDovoPropertyPage::OnInitDialog();
  SetWindowText(L"Select MBOX File");
  m_wndFileList.InsertColumn(0, L"File", LVCFMT_LEFT, kFileColumnWidth);
  m_wndFileList.SetExtendedStyle(m_wndFileList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  // A starting value only: OnSetActive replaces it with the client page's choice before the user
  // can act.
  m_strClientCode = L"AppleMail";
  CWnd* waitText = GetDlgItem(IDC_PATH_PAGE_WAIT_TEXT);
  waitText->ShowWindow(SW_HIDE);
  waitText->SetWindowText(L"Tree data is filling. Please wait...");
  AddSourceButtonTips(m_wndToolTip, *this, m_wndAddFiles, m_wndAddFolder, m_wndRemoveFiles);
  AddButtonImages();
  return TRUE;
}

void CMBoxPathSelectionPage::AddButtonImages() {
  SetButtonIcon(m_wndAddFiles, IDI_PATH_PAGE_ADD_FILES);
  SetButtonIcon(m_wndRemoveFiles, IDI_PATH_PAGE_REMOVE_FILES);
  SetButtonIcon(m_wndAddFolder, IDI_PATH_PAGE_ADD_FOLDER);
}

BOOL CMBoxPathSelectionPage::OnSetActive() {
  CWnd* sheet = GetParent();
  // Posted rather than sent, so the sheet handles it after the page change and its own button
  // setup cannot override it.
  sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_FINISH);
  // Only a button the look restyled can show an image.
  if (auto* finish = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(::GetDlgItem(sheet->m_hWnd, ID_WIZFINISH)))) {
    SetButtonIcon(*finish, IDI_WIZARD_FINISH);
  }
  if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_SHOW);
  m_strClientCode = m_clientPage.m_strClient;
  m_pFolderTree = m_frame.FolderTree;
  // OnWizardBack stored the count: leaving with 3 rows keeps them on return, unless the count was
  // set to 0 in between.
  if (m_clientPage.m_nListedFiles == 0) m_wndFileList.DeleteAllItems();
  return CDovoPropertyPage::OnSetActive();
}

LRESULT CMBoxPathSelectionPage::OnWizardBack() {
  m_clientPage.m_nListedFiles = m_wndFileList.GetItemCount();
  return CDovoPropertyPage::OnWizardBack();
}

BOOL CMBoxPathSelectionPage::OnQueryCancel() {
  // With a client already loaded, cancelling returns the frame to it; otherwise the frame's
  // current client stands. The page's own code follows the frame in both cases.
  if (!m_frame.LoadedClient.IsEmpty()) m_frame.CurrentClient = m_frame.LoadedClient;
  m_strClientCode = m_frame.CurrentClient;
  StopScan();
  return CDovoPropertyPage::OnQueryCancel();
}

BOOL CMBoxPathSelectionPage::PreTranslateMessage(MSG* pMsg) {
  // Relayed first, because the shortcuts below return early and the tooltip would miss those
  // messages.
  if (m_wndToolTip.GetSafeHwnd() != nullptr) m_wndToolTip.RelayEvent(pMsg);
  if (pMsg->message == WM_CHAR && pMsg->wParam == 1) {
    SelectAllFiles(m_wndFileList);
    return TRUE;
  }
  // Swallowed here so that Escape cannot cancel the wizard.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE) {
    OnRemoveFiles();
    return TRUE;
  }
  return CDovoPropertyPage::PreTranslateMessage(pMsg);
}

void CMBoxPathSelectionPage::OnAddFiles() {
  m_strFilter = PathPageFileFilter(m_strClientCode, m_strFilter);
  for (const CString& path : m_dialogs.PickFiles(this, m_strFilter, L"Select MBOX file...")) AddPickedFile(path);
  // Page and frame each hold this flag, and both must change together so that they agree on how
  // the source was chosen.
  m_nFolderSource = 0;
  m_frame.SourceIsFolder = 0;
  if (m_wndFileList.GetItemCount() > 0) m_wndRemoveFiles.EnableWindow(TRUE);
}

void CMBoxPathSelectionPage::AddPickedFile(const CString& path) {
  // A bare name without a backslash has no folder part and is not listed.
  if (path.Find(L'\\') < 0 || !PassesPathPagePreFilter(m_strClientCode, path)) return;
  // Built anew for each path from the current client code, so no verdict carries over from an
  // earlier client.
  const MailboxDetection detection(m_strClientCode, MailboxReader::PathPage);
  ListPickedFile(*this, m_wndFileList, path, IsPathPageMailbox(m_strClientCode, path, detection));
}

void CMBoxPathSelectionPage::OnRemoveFiles() { RemoveSelectedFiles(*this, m_wndFileList); }

void CMBoxPathSelectionPage::OnPaint() {
  // The paint DC also validates the update region; without it Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  m_banner.Paint(dc);
}

void CMBoxPathSelectionPage::OnMouseMove(UINT nFlags, CPoint point) {
  // The banner is drawn on the page itself, so the page has to pass it the mouse moves and clicks
  // before its own default handling.
  m_banner.OnMouseMove(point);
  CDovoPropertyPage::OnMouseMove(nFlags, point);
}

void CMBoxPathSelectionPage::OnLButtonDown(UINT nFlags, CPoint point) {
  m_banner.OnLButtonDown(point);
  CDovoPropertyPage::OnLButtonDown(nFlags, point);
}
