/*
 * Lets the user name a folder, start a search in it and tick the folders found. The dialog does no
 * searching itself: OnSearch checks the path and sends a message to the frame, and
 * ShowSearchRunning and ShowSearchEnded switch the controls between the two states. Both also set
 * m_bSearchRunning, which OnClose reads to decide whether to ask, so each start needs its matching
 * end. Ticks made with Check All and Uncheck All go to the frame one row at a time, identified by
 * the folder's text.
 */
#include "app/shell/CSearchEmlContainingFolder.h"

#include <commctrl.h>

#include "app/shell/ShellFileDialogs.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/DialogResourceIds.h"
#include "resources/app/ShellResourceIds.h"

namespace {

// Offered whenever no search runs.
constexpr int kSearchControls[] = {IDC_SEARCH_EML_SEARCH, IDOK, IDC_SEARCH_EML_PATH, IDC_SEARCH_EML_BROWSE, IDCANCEL};

constexpr DWORD kResultListStyles = LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_HEADERDRAGDROP |
                                    LVS_EX_ONECLICKACTIVATE | LVS_EX_UNDERLINEHOT | LVS_EX_UNDERLINECOLD;
constexpr int kFolderColumnWidth = 605;
constexpr UINT kBannerId = 0xFFFF;
constexpr int kIconSize = 16;

// The button owns the icon from here on.
void SetButtonIcon(CDovoButton& button, UINT id) {
  // If the icon can't be loaded, the button simply stays without one.
  if (HICON icon = static_cast<HICON>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_ICON, kIconSize,
                                                  kIconSize, LR_CREATEDIBSECTION))) {
    button.SetIconImage(icon);
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CSearchEmlContainingFolder, CDovoDialog)
ON_BN_CLICKED(IDC_SEARCH_EML_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_SEARCH_EML_SEARCH, OnSearch)
ON_BN_CLICKED(IDC_SEARCH_EML_STOP, OnStop)
ON_BN_CLICKED(IDC_SEARCH_EML_CHECK_ALL, OnCheckAll)
ON_BN_CLICKED(IDC_SEARCH_EML_UNCHECK_ALL, OnUncheckAll)
ON_WM_CLOSE()
ON_NOTIFY(LVN_ITEMCHANGED, IDC_SEARCH_EML_RESULTS, OnResultItemChanged)
ON_MESSAGE(UWM_OPEN_FOUND_EML_FOLDER, OnResultClicked)
END_MESSAGE_MAP()

CSearchEmlContainingFolder::CSearchEmlContainingFolder(CWnd* pParent) : CDovoDialog(IDD_SEARCH_EML_FOLDER, pParent) {
  EnableVisualManagerStyle(TRUE);
}

void CSearchEmlContainingFolder::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SEARCH_EML_RESULTS, m_resultList);
  DDX_Control(pDX, IDC_SEARCH_EML_BROWSE, m_browseButton);
  DDX_Control(pDX, IDC_SEARCH_EML_SEARCH, m_searchButton);
  DDX_Control(pDX, IDC_SEARCH_EML_STOP, m_stopButton);
}

BOOL CSearchEmlContainingFolder::OnInitDialog() {
  // The base call comes first: it runs DoDataExchange, which attaches the list and the buttons to
  // the members used below.
  CDovoDialog::OnInitDialog();
  // The rectangle gives corners, so the banner is 501 by 66 pixels, with its first column and row
  // just outside the client area.
  m_banner.Create(_T(""), WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(-1, -1, 500, 65), this, kBannerId);
  m_resultList.SetExtendedStyle(m_resultList.GetExtendedStyle() | kResultListStyles);
  m_resultList.InsertColumn(0, _T("EML Folder"), LVCFMT_LEFT, kFolderColumnWidth);
  ShowControl(IDC_PROGRESS_BAR, FALSE);
  ShowControl(IDC_SEARCH_EML_WAIT_TEXT, FALSE);
  EnableControl(IDC_SEARCH_EML_STOP, FALSE);
  EnableControl(IDC_SEARCH_EML_CHECK_ALL, FALSE);
  EnableControl(IDC_SEARCH_EML_UNCHECK_ALL, FALSE);
  SetButtonIcon(m_browseButton, IDI_SEARCH_EML_BROWSE);
  SetButtonIcon(m_searchButton, IDI_SEARCH_EML_SEARCH);
  SetButtonIcon(m_stopButton, IDI_SEARCH_EML_STOP);
  if (m_wndToolTip.Create(this)) {
    m_wndToolTip.AddTool(&m_browseButton, _T("Select the path to search EML containing folder(s)"));
    m_wndToolTip.AddTool(&m_searchButton, _T("Start searching"));
    m_wndToolTip.AddTool(&m_stopButton, _T("Stop the current process"));
    m_wndToolTip.Activate(TRUE);
  }
  return TRUE;
}

BOOL CSearchEmlContainingFolder::PreTranslateMessage(MSG* pMsg) {
  // Mouse messages go to the buttons, so the tool tip learns of them only by this relay. Messages
  // can arrive before OnInitDialog has created it, and creation can fail, hence the check.
  if (m_wndToolTip.GetSafeHwnd() != nullptr) m_wndToolTip.RelayEvent(pMsg);
  return CDovoDialog::PreTranslateMessage(pMsg);
}

void CSearchEmlContainingFolder::ShowSearchRunning() {
  m_bSearchRunning = true;
  // Emptied at the start so that the row count in ShowSearchEnded tells of this search alone.
  SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_DELETEALLITEMS);
  EnableControl(IDC_SEARCH_EML_RESULTS, FALSE);
  // This includes OK and Cancel, so during a search neither button can end the dialog.
  for (const int id : kSearchControls) EnableControl(id, FALSE);
  EnableControl(IDC_SEARCH_EML_CHECK_ALL, FALSE);
  EnableControl(IDC_SEARCH_EML_UNCHECK_ALL, FALSE);
  EnableControl(IDC_SEARCH_EML_STOP, TRUE);
  ShowControl(IDC_SEARCH_EML_WAIT_TEXT, TRUE);
}

bool CSearchEmlContainingFolder::ShowSearchEnded() {
  m_bSearchRunning = false;
  for (const int id : kSearchControls) EnableControl(id, TRUE);
  EnableControl(IDC_SEARCH_EML_STOP, FALSE);
  // With no rows, Check All and Uncheck All stay disabled, as ShowSearchRunning left them.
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

void CSearchEmlContainingFolder::OnBrowse() {
  const CString folder = ShellFileDialogs::System().PickFolder(this, _T("Select EML folder path"));
  // An empty result leaves the path already in the box untouched.
  if (!folder.IsEmpty()) SetDlgItemText(IDC_SEARCH_EML_PATH, folder);
}

void CSearchEmlContainingFolder::OnSearch() {
  CString path;
  GetDlgItemText(IDC_SEARCH_EML_PATH, path);
  if (path.IsEmpty()) {
    MessageBox(_T("Please enter a path for EML folder search."), kMessageCaption, MB_ICONINFORMATION);
    return;
  }
  if (::GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES) {
    MessageBox(_T("Please enter a valid path for EML folder search."), kMessageCaption, MB_ICONERROR);
    return;
  }
  // The controls and m_bSearchRunning are not changed here but in ShowSearchRunning, so a request
  // that starts no search leaves the dialog ready for another try.
  SendToFrame(UWM_START_EML_SEARCH, 0, 0);
}

void CSearchEmlContainingFolder::OnStop() { AskToStopSearch(); }

// Closing during a search asks first; the dialog closes whatever the answer.
void CSearchEmlContainingFolder::OnClose() {
  if (m_bSearchRunning) AskToStopSearch();
  CDovoDialog::OnClose();
}

void CSearchEmlContainingFolder::AskToStopSearch() {
  // A wParam of 1 pauses and 0 resumes. The message is sent, not posted, so the frame has handled
  // it before the question appears.
  SendToFrame(UWM_PAUSE_EML_SEARCH, 1, 0);
  if (MessageBox(_T("Are you sure that you want to stop the current process?"), kMessageCaption,
                 MB_YESNO | MB_ICONQUESTION) == IDYES) {
    SendToFrame(UWM_STOP_EML_SEARCH, 0, 0);
  }
  // Sent after Yes as well as No, and after the stop message, so the frame has the stop request
  // before the pause is lifted.
  SendToFrame(UWM_PAUSE_EML_SEARCH, 0, 0);
}

void CSearchEmlContainingFolder::OnCheckAll() { TickEveryRow(TRUE, IDC_SEARCH_EML_UNCHECK_ALL); }

void CSearchEmlContainingFolder::OnUncheckAll() { TickEveryRow(FALSE, IDC_SEARCH_EML_CHECK_ALL); }

void CSearchEmlContainingFolder::TickEveryRow(BOOL tick, int otherBox) {
  const int rows = m_resultList.GetItemCount();
  // With 5 rows, Check All returns here if 5 are ticked and Uncheck All if 0 are. With 3 ticked,
  // either one goes through all 5 rows and tells the frame about each, including those already in
  // the wanted state. An empty list returns for both.
  if (CountTickedRows() == (tick ? rows : 0)) return;
  // The opposite box no longer tells the truth once the rows change, so its tick is removed.
  CheckDlgButton(otherBox, BST_UNCHECKED);
  for (int row = 0; row < rows; ++row) {
    m_resultList.SetCheck(row, tick);
    const CString folder = m_resultList.GetItemText(row, 0);
    // The frame gets a pointer into the local string, valid only until this pass of the loop ends.
    // Sending waits for the frame to finish with it; a posted message would arrive too late.
    SendToFrame(UWM_CHECK_FOUND_EML_FOLDER, reinterpret_cast<WPARAM>(folder.GetString()), tick ? 1 : 0);
  }
}

int CSearchEmlContainingFolder::CountTickedRows() {
  int ticked = 0;
  for (int row = 0; row < m_resultList.GetItemCount(); ++row) {
    if (m_resultList.GetCheck(row)) ++ticked;
  }
  return ticked;
}

// Changes to single rows need no work here; OnResultClicked brings the two boxes up to date.
void CSearchEmlContainingFolder::OnResultItemChanged(NMHDR*, LRESULT* pResult) { *pResult = 0; }

// A row clicked: the two boxes tell whether every row or none is ticked,
// and the frame shows the row's folder.
LRESULT CSearchEmlContainingFolder::OnResultClicked(WPARAM wParam, LPARAM lParam) {
  const int ticked = CountTickedRows();
  // Of 4 rows, 4 ticked turns Check All on, 0 ticked turns Uncheck All on, and 2 ticked turns both
  // off. Setting a box this way raises no click, so OnCheckAll and OnUncheckAll don't run.
  CheckDlgButton(IDC_SEARCH_EML_CHECK_ALL, ticked == m_resultList.GetItemCount() ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_SEARCH_EML_UNCHECK_ALL, ticked == 0 ? BST_CHECKED : BST_UNCHECKED);
  // Stored before the send because the message to the frame carries no folder: its wParam is 0 and
  // only lParam is passed on.
  m_strCurrentFolder = reinterpret_cast<LPCTSTR>(wParam);
  SendToFrame(UWM_OPEN_FOUND_EML_FOLDER, 0, lParam);
  return 0;
}

void CSearchEmlContainingFolder::EnableControl(int id, BOOL enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CSearchEmlContainingFolder::ShowControl(int id, BOOL show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

LRESULT CSearchEmlContainingFolder::SendToFrame(UINT message, WPARAM wParam, LPARAM lParam) {
  // A dialog made without a parent talks to the main window instead; with neither, the message is
  // dropped and the result is 0.
  CWnd* frame = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
  return frame != nullptr ? frame->SendMessage(message, wParam, lParam) : 0;
}
