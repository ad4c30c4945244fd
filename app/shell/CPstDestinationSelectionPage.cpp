/*
 * Lets the user choose a save format and destination, checks the choice and starts the save. The
 * radio handlers keep SaveType, ExistingPst and the enabled state of the boxes in step, and
 * OnWizardNext relies on these when it picks and runs a check. After a good check StartSave shows
 * the progress dialog and sends UWM_START_SAVE, during which the frame reads the page's choices,
 * so they must all be set by then. Pause and stop messages reaching the page go on to the frame.
 * The password is wiped before each new reading and when the page goes.
 */
#include "app/shell/CPstDestinationSelectionPage.h"

#include <afxres.h>

#include <string>

#include "app/shell/ShellBars.h"
#include "app/shell/ShellMessages.h"
#include "mail/net/MkImap.h"
#include "resources/app/DialogResourceIds.h"
#include "resources/app/SaveWizardResourceIds.h"

namespace {

constexpr int kIconSize = 16;
constexpr int kConnectTimeoutSeconds = 30;
const TCHAR kNewPstName[] = _T("TavrelRUdiVeVOZ.PST");
// Appended to the chosen folder as it stands, hence the leading backslash: "D:\out" becomes
// "D:\out\tavrel.pst".
const TCHAR kMsgScratchStore[] = _T("\\tavrel.pst");
const TCHAR kUnableToConnect[] =
    _T("Unable to connect destination server\r\nPlease verify server or internet settings and try again.");
const TCHAR kUnableToLogin[] =
    _T("Unable to login destination server\r\nPlease verify login credentials and try again.");

const std::initializer_list<int> kLoginControls = {IDC_DEST_LOGIN_GROUP, IDC_DEST_EMAIL_LABEL, IDC_DEST_PASSWORD_LABEL,
                                                   IDC_DEST_EMAIL,       IDC_DEST_PASSWORD,    IDC_DEST_FOLDER,
                                                   IDC_DEST_FOLDER_LABEL};
// The MSG and EML formats borrow the path box and its browse button from this group, so OnFormat
// shows and hides parts of it by separate lists.
const std::initializer_list<int> kPstControls = {IDC_DEST_NEW_PST, IDC_DEST_EXISTING_PST,
                                                 IDC_DEST_PATH,    IDC_DEST_EXISTING_PATH,
                                                 IDC_DEST_BROWSE,  IDC_DEST_BROWSE_EXISTING};

// Null when the icon cannot be loaded; the callers then leave the button's image alone.
HICON LoadButtonIcon(UINT id) {
  return static_cast<HICON>(
      ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_ICON, kIconSize, kIconSize, LR_CREATEDIBSECTION));
}

// The button belongs to the sheet and outlives this page's turn, so whatever is set here stays
// until someone sets it back. A button with no CDovoButton object attached gets the caption only.
void SetNextButton(CWnd* sheet, LPCTSTR caption, UINT icon) {
  CWnd* next = sheet->GetDlgItem(ID_WIZNEXT);
  if (next == nullptr) return;
  next->SetWindowText(caption);
  if (auto* button = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(next->m_hWnd))) {
    if (HICON image = LoadButtonIcon(icon)) button->SetIconImage(image);
  }
}

// A missing path answers INVALID_FILE_ATTRIBUTES, which has every bit set: the directory bit alone
// would pass it off as a folder.
bool IsFolder(const CString& path) {
  const DWORD attributes = ::GetFileAttributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Converted straight into the buffer that is wiped, so no other copy of a
// secret is left behind.
void ToUtf8(const CString& text, std::string& out) {
  // With the length given, no terminator is counted, so the size is exactly that of the text: "é"
  // is one character and two bytes. Empty text gives 0 and leaves the result empty.
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
  out.assign(length, '\0');
  if (length > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &out[0], length, nullptr, nullptr);
}

// Zeroed before clear(), which only resets the length and would leave the bytes in memory.
// SecureZeroMemory is used because a plain fill of a buffer about to be dropped may be optimized
// away.
void Wipe(std::string& secret) {
  if (!secret.empty()) ::SecureZeroMemory(&secret[0], secret.size());
  secret.clear();
}

void Wipe(CString& secret) {
  // GetLength counts characters, not bytes: 8 characters of wide text are 16 bytes to wipe.
  if (!secret.IsEmpty()) ::SecureZeroMemory(secret.GetBuffer(), secret.GetLength() * sizeof(TCHAR));
  secret.ReleaseBuffer(0);
  secret.Empty();
}

}  // namespace

IMPLEMENT_DYNAMIC(CPstDestinationSelectionPage, CDovoPropertyPage)

BEGIN_MESSAGE_MAP(CPstDestinationSelectionPage, CDovoPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DEST_PST, IDC_DEST_PST, OnFormat)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DEST_MSG, IDC_DEST_MSG, OnFormat)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DEST_OFFICE365, IDC_DEST_OFFICE365, OnFormat)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DEST_EML, IDC_DEST_EML, OnFormat)
ON_BN_CLICKED(IDC_DEST_NEW_PST, OnNewPst)
ON_BN_CLICKED(IDC_DEST_EXISTING_PST, OnExistingPst)
ON_BN_CLICKED(IDC_DEST_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_DEST_BROWSE_EXISTING, OnBrowseExisting)
ON_BN_CLICKED(IDC_DEST_KEEP_HIERARCHY, OnKeepHierarchy)
ON_BN_CLICKED(IDC_DEST_KEEP_FOLDER_HIERARCHY, OnKeepFolderHierarchy)
ON_MESSAGE(UWM_PAUSE_SAVE, OnPauseSave)
ON_MESSAGE(UWM_STOP_SAVE, OnStopSave)
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CPstDestinationSelectionPage::CPstDestinationSelectionPage(SaveOptions& options, WorkerControl& workers,
                                                           ShellFileDialogs& dialogs)
    : CDovoPropertyPage(IDD_DESTINATION_PAGE),
      m_progressDialog(this),
      m_options(options),
      m_workers(workers),
      m_dialogs(dialogs),
      m_banner(IDB_DESTINATION_BANNER) {
  EnableVisualManagerStyle(TRUE);
}

// By now the window is normally gone, so this wipes the member only; it also covers a page that
// was never shown.
CPstDestinationSelectionPage::~CPstDestinationSelectionPage() { ForgetPassword(); }

void CPstDestinationSelectionPage::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DEST_RULE, m_wndRule);
  DDX_Control(pDX, IDC_DEST_KEEP_HIERARCHY, m_wndKeepHierarchy);
  DDX_Control(pDX, IDC_DEST_KEEP_FOLDER_HIERARCHY, m_wndKeepFolderHierarchy);
  DDX_Control(pDX, IDC_DEST_EXISTING_PATH, m_wndExistingPath);
  DDX_Control(pDX, IDC_DEST_PATH, m_wndPath);
  DDX_Control(pDX, IDC_DEST_BROWSE_EXISTING, m_wndBrowseExisting);
  DDX_Control(pDX, IDC_DEST_BROWSE, m_wndBrowse);
}

BOOL CPstDestinationSelectionPage::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members used below.
  CDovoPropertyPage::OnInitDialog();
  Show(kLoginControls, false);
  CheckRadioButton(IDC_DEST_PST, IDC_DEST_EML, IDC_DEST_PST);
  CheckDlgButton(IDC_DEST_KEEP_HIERARCHY, BST_UNCHECKED);
  CheckRadioButton(IDC_DEST_NEW_PST, IDC_DEST_EXISTING_PST, IDC_DEST_NEW_PST);
  m_wndBrowse.EnableWindow(TRUE);
  m_wndBrowseExisting.EnableWindow(FALSE);
  m_wndExistingPath.EnableWindow(FALSE);
  Show({IDC_DEST_SELECT_PATH, IDC_DEST_KEEP_FOLDER_HIERARCHY}, false);
  // These must match the buttons ticked above: the checks go by SaveType, not by the radio
  // buttons, and no click handler has run yet.
  SaveType = SaveOptions::kPst;
  ExistingPst = 0;
  KeepFolderHierarchy = 0;
  for (CDovoButton* button : {&m_wndBrowse, &m_wndBrowseExisting}) {
    if (HICON icon = LoadButtonIcon(IDI_DESTINATION_BROWSE)) button->SetIconImage(icon);
  }
  // If creation fails the handle stays null, and the later uses of the tip test for that.
  if (m_toolTip.Create(this)) m_toolTip.Activate(TRUE);
  return TRUE;
}

BOOL CPstDestinationSelectionPage::OnSetActive() {
  CWnd* sheet = GetParent();
  // Posted, so that the sheet handles it after the page's activation is over.
  sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_NEXT);
  SetNextButton(sheet, _T("Save"), IDI_WIZARD_SAVE);
  if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_SHOW);
  m_wndRule.MoveWindow(0, 67, 780, 2);
  return CDovoPropertyPage::OnSetActive();
}

// Undoes what OnSetActive did to the shared button; otherwise the page before this one would offer
// "Save".
LRESULT CPstDestinationSelectionPage::OnWizardBack() {
  CWnd* sheet = GetParent();
  sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_NEXT);
  SetNextButton(sheet, _T("&Next >"), IDI_SAVE_WIZARD_NEXT);
  return CDovoPropertyPage::OnWizardBack();
}

// Every id must be a control of this page, as the lookup is used unchecked. Only visibility
// changes: a hidden box keeps its enabled state, which the checks read.
void CPstDestinationSelectionPage::Show(std::initializer_list<int> ids, bool show) {
  for (int id : ids) GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

CString CPstDestinationSelectionPage::Text(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return text;
}

// Each case hides before it shows, since the groups share controls. The range entries in the
// message map are there to pass the button's id, so one handler serves all four formats.
void CPstDestinationSelectionPage::OnFormat(UINT id) {
  CheckRadioButton(IDC_DEST_PST, IDC_DEST_EML, id);
  switch (id) {
    case IDC_DEST_PST:
      SaveType = SaveOptions::kPst;
      Show(kLoginControls, false);
      Show({IDC_DEST_SELECT_PATH, IDC_DEST_KEEP_FOLDER_HIERARCHY}, false);
      Show(kPstControls, true);
      Show({IDC_DEST_KEEP_HIERARCHY}, true);
      // Coming back to PST takes up the earlier choice between new and existing file. For a new
      // file the path is cleared, because the box may still hold a folder picked for MSG or EML.
      if (IsDlgButtonChecked(IDC_DEST_EXISTING_PST) == BST_CHECKED) {
        OnExistingPst();
      } else {
        OnNewPst();
        m_wndPath.SetWindowText(_T(""));
      }
      break;
    case IDC_DEST_MSG:
    case IDC_DEST_EML:
      SaveType = id == IDC_DEST_MSG ? SaveOptions::kMsg : SaveOptions::kEml;
      Show(kLoginControls, false);
      Show({IDC_DEST_NEW_PST, IDC_DEST_EXISTING_PST, IDC_DEST_EXISTING_PATH, IDC_DEST_BROWSE_EXISTING,
            IDC_DEST_KEEP_HIERARCHY},
           false);
      Show({IDC_DEST_SELECT_PATH, IDC_DEST_PATH, IDC_DEST_BROWSE, IDC_DEST_KEEP_FOLDER_HIERARCHY}, true);
      // An earlier choice of an existing PST may have left the box disabled, and CheckFolderChoice
      // reads the path only from an enabled one. Read-only means the folder comes from the browse
      // button, not from typing.
      m_wndPath.EnableWindow(TRUE);
      m_wndPath.SetReadOnly(TRUE);
      m_wndPath.SetWindowText(_T(""));
      m_wndBrowse.EnableWindow(TRUE);
      break;
    case IDC_DEST_OFFICE365:
      SaveType = SaveOptions::kOffice365;
      Show(kPstControls, false);
      Show({IDC_DEST_SELECT_PATH, IDC_DEST_KEEP_FOLDER_HIERARCHY}, false);
      Show(kLoginControls, true);
      Show({IDC_DEST_KEEP_HIERARCHY}, true);
      break;
    default:
      break;
  }
}

// Enabling the path box is more than looks: CheckPstChoice takes an enabled box to mean a new
// file.
void CPstDestinationSelectionPage::OnNewPst() {
  CheckRadioButton(IDC_DEST_PST, IDC_DEST_EML, IDC_DEST_PST);
  CheckRadioButton(IDC_DEST_NEW_PST, IDC_DEST_EXISTING_PST, IDC_DEST_NEW_PST);
  m_wndBrowse.EnableWindow(TRUE);
  m_wndBrowseExisting.EnableWindow(FALSE);
  m_wndPath.EnableWindow(TRUE);
  m_wndPath.SetReadOnly(FALSE);
  m_wndExistingPath.EnableWindow(FALSE);
  ExistingPst = 0;
}

// The mirror of OnNewPst: the disabled path box sends CheckPstChoice to the existing file.
void CPstDestinationSelectionPage::OnExistingPst() {
  CheckRadioButton(IDC_DEST_PST, IDC_DEST_EML, IDC_DEST_PST);
  CheckRadioButton(IDC_DEST_NEW_PST, IDC_DEST_EXISTING_PST, IDC_DEST_EXISTING_PST);
  m_wndBrowseExisting.EnableWindow(TRUE);
  m_wndExistingPath.EnableWindow(TRUE);
  m_wndBrowse.EnableWindow(FALSE);
  m_wndPath.EnableWindow(FALSE);
  ExistingPst = 1;
}

void CPstDestinationSelectionPage::OnKeepHierarchy() {
  // Keeping the hierarchy rules out a single target folder; CheckOffice365Choice reads the folder
  // box only while it is enabled.
  GetDlgItem(IDC_DEST_FOLDER)->EnableWindow(m_wndKeepHierarchy.GetCheck() != BST_CHECKED);
}

void CPstDestinationSelectionPage::OnKeepFolderHierarchy() {
  KeepFolderHierarchy = m_wndKeepFolderHierarchy.GetCheck() == BST_CHECKED;
}

void CPstDestinationSelectionPage::OnBrowse() {
  const CString folder = m_dialogs.PickFolder(this, _T("Select destination"));
  // A PST needs a file name, so the default one is added: "D:\mail" becomes "D:\mail\" plus the
  // name, while "D:\" already ends in a backslash and gets no second one. An empty answer keeps
  // the path already in the box.
  if (SaveType == SaveOptions::kPst) {
    if (folder.IsEmpty()) return;
    CString path = folder;
    if (path.Right(1) != _T("\\")) path += _T("\\");
    m_wndPath.SetWindowText(path + kNewPstName);
    return;
  }
  m_wndPath.SetWindowText(folder);
}

void CPstDestinationSelectionPage::OnBrowseExisting() {
  const std::vector<CString> files = m_dialogs.PickFiles(this, _T("Personal Folders Files(*.pst;*.PST)|*.pst;*.PST||"),
                                                         _T("Select existing PST file"));
  // Only the first file counts, even if several come back; with none the box stays as it was.
  if (!files.empty()) m_wndExistingPath.SetWindowText(files.front());
}

// Tells the user what is missing and answers false; the destination path changes only when the
// choice is accepted.
bool CPstDestinationSelectionPage::CheckPstChoice() {
  if (m_wndPath.IsWindowEnabled()) {
    CString path = Text(IDC_DEST_PATH);
    if (path.IsEmpty()) {
      MessageBox(_T("Please specify a valid path to create new PST file."), kMessageCaption, MB_ICONINFORMATION);
      return false;
    }
    ExistingPst = 0;
    // "D:\out\mail" splits into folder "D:\out" and name "mail". A bare "mail" has no folder and
    // is refused below, and "D:\out\" has no name.
    const int slash = path.ReverseFind(_T('\\'));
    const CString folder = slash < 0 ? CString() : path.Left(slash);
    const CString name = slash < 0 ? path : path.Mid(slash + 1);
    if (name.IsEmpty()) {
      MessageBox(_T("Please specify the name of PST file."), kMessageCaption, MB_ICONEXCLAMATION);
      return false;
    }
    // A drive root keeps its backslash: "C:" alone is the drive's current folder.
    if (slash < 0 || !IsFolder(folder.Right(1) == _T(":") ? folder + _T("\\") : folder)) {
      MessageBox(_T("Please select correct path to create new pst."), kMessageCaption, MB_ICONEXCLAMATION);
      return false;
    }
    // "mail" and "mail.txt" become "mail.pst" and "mail.txt.pst", while "mail.PST" stays as typed:
    // only the copy in extension is lowered for the comparison.
    const int dot = name.ReverseFind(_T('.'));
    CString extension = dot < 0 ? name : name.Mid(dot);
    if (extension.MakeLower() != _T(".pst")) path += _T(".pst");
    m_strDestinationPath = path;
    return true;
  }
  const CString existing = Text(IDC_DEST_EXISTING_PATH);
  if (existing.IsEmpty()) {
    MessageBox(_T("Please select the existing PST file in which you want to save converted items."), kMessageCaption,
               MB_ICONINFORMATION);
    return false;
  }
  ExistingPst = 1;
  m_strDestinationPath = existing;
  return true;
}

bool CPstDestinationSelectionPage::CheckOffice365Choice() {
  m_strEmailId = Text(IDC_DEST_EMAIL);
  // The password of an earlier try is zeroed before the string is filled again.
  Wipe(m_strPassword);
  GetDlgItemText(IDC_DEST_PASSWORD, m_strPassword);
  if (m_strEmailId.IsEmpty()) {
    MessageBox(_T("Please enter email id."), kMessageCaption, MB_ICONINFORMATION);
    return false;
  }
  if (m_strPassword.IsEmpty()) {
    MessageBox(_T("Please enter password."), kMessageCaption, MB_ICONINFORMATION);
    return false;
  }
  // Tried last, after both empty checks, so that no connection is made for a login that is
  // incomplete. A failed test has already shown its own message.
  if (!TestOffice365Login(m_strEmailId, m_strPassword)) return false;
  if (GetDlgItem(IDC_DEST_FOLDER)->IsWindowEnabled()) m_strOffice365Folder = Text(IDC_DEST_FOLDER);
  return true;
}

// The format name only completes the messages; the folder must already exist, as nothing here
// creates it.
bool CPstDestinationSelectionPage::CheckFolderChoice(LPCTSTR format) {
  if (!m_wndPath.IsWindowEnabled()) return true;
  const CString path = Text(IDC_DEST_PATH);
  if (path.IsEmpty()) {
    MessageBox(CString(_T("Please specify a valid path to save in ")) + format + _T("."), kMessageCaption,
               MB_ICONINFORMATION);
    return false;
  }
  if (!IsFolder(path)) {
    MessageBox(CString(_T("Please select correct path to save in ")) + format + _T("."), kMessageCaption,
               MB_ICONEXCLAMATION);
    return false;
  }
  m_strDestinationPath = path;
  return true;
}

LRESULT CPstDestinationSelectionPage::OnWizardNext() {
  bool ready = false;
  switch (SaveType) {
    case SaveOptions::kPst:
      ready = CheckPstChoice();
      break;
    case SaveOptions::kOffice365:
      ready = CheckOffice365Choice();
      break;
    case SaveOptions::kEml:
      ready = CheckFolderChoice(_T("EML"));
      break;
    default:
      ready = CheckFolderChoice(_T("MSG"));
      // The check sets the path afresh from the box, so pressing Save again does not add the
      // store's name twice.
      if (ready) m_strDestinationPath += kMsgScratchStore;
      break;
  }
  if (ready) StartSave();
  // The wizard stays, hidden by the frame, until the save ends it.
  return -1;
}

void CPstDestinationSelectionPage::StartSave() {
  CWnd* frame = AfxGetMainWnd();
  // These messages are sent, not posted, so each has been handled before the next step. When
  // UWM_START_SAVE returns, the frame has collected the sources and tried to start the save's
  // thread.
  frame->SendMessage(UWM_SAVE_STARTED);
  // Created once and used again by a later save from the same page, which is why the bar is set
  // back to 0 below.
  if (m_progressDialog.GetSafeHwnd() == nullptr) m_progressDialog.Create(IDD_SAVE_PROGRESS, this);
  m_progressDialog.m_bKeepShown = true;
  m_progressDialog.ShowWindow(SW_SHOW);
  // The frame picks the save's thread by this option but does not fetch it from the page as it
  // does the others, so it has to be stored before UWM_START_SAVE.
  m_options.KeepHierarchy = m_wndKeepHierarchy.GetCheck() == BST_CHECKED;
  // The frame forwards progress reports to this handle, so it is set before a save can send any.
  SaveProgressDialog = m_progressDialog.GetSafeHwnd();
  m_progressDialog.SendMessage(UWM_PROGRESS_POS, 0, 0);
  frame->SendMessage(UWM_START_SAVE);
}

// TLS with the certificate and host name checked, and never a second try
// in the clear: the password must not cross the network readable.
BOOL CPstDestinationSelectionPage::TestOffice365Login(const CString& emailId, const CString& password) {
  MkImap imap;
  imap.put_Utf8(true);
  imap.put_Port(m_options.Office365Port);
  imap.put_Ssl(true);
  imap.put_ConnectTimeout(kConnectTimeoutSeconds);
  std::string host;
  ToUtf8(m_options.Office365Host, host);
  // An empty host counts as a failed connection, and no connection is tried.
  if (host.empty() || !imap.Connect(host.c_str())) {
    MessageBox(kUnableToConnect, kMessageCaption, MB_ICONINFORMATION);
    return FALSE;
  }
  std::string user;
  std::string secret;
  ToUtf8(emailId, user);
  ToUtf8(password, secret);
  const bool loggedIn = imap.Login(user.c_str(), secret.c_str());
  // Wiped as soon as Login has returned, and not before, as Login reads this very buffer. Later it
  // would linger while the message box below waits for the user.
  Wipe(secret);
  // Only a test: the session the save needs is its own.
  if (loggedIn) imap.Logout();
  imap.Disconnect();
  if (!loggedIn) {
    MessageBox(kUnableToLogin, kMessageCaption, MB_ICONINFORMATION);
    return FALSE;
  }
  return TRUE;
}

// May run more than once, as it does from OnDestroy and then from the destructor; the edit box is
// cleared only while the page has a window.
void CPstDestinationSelectionPage::ForgetPassword() {
  Wipe(m_strPassword);
  if (CWnd* box = GetSafeHwnd() != nullptr ? GetDlgItem(IDC_DEST_PASSWORD) : nullptr) box->SetWindowText(_T(""));
}

// A wizard closed after a failed login keeps no copy of what was typed.
void CPstDestinationSelectionPage::OnDestroy() {
  // Before the base call, while the password box still exists to be cleared.
  ForgetPassword();
  CDovoPropertyPage::OnDestroy();
}

// The frame's answer passes back: whether a save runs to be paused.
LRESULT CPstDestinationSelectionPage::OnPauseSave(WPARAM wParam, LPARAM lParam) {
  return AfxGetMainWnd()->SendMessage(UWM_PAUSE_SAVE, wParam, lParam);
}

LRESULT CPstDestinationSelectionPage::OnStopSave(WPARAM, LPARAM) {
  // Both flags are up before the frame is told. The frame ends the wizard inside that send, so
  // nothing after it may use the page's members.
  m_workers.StopRequested = true;
  m_workers.SaveAborted = true;
  AfxGetMainWnd()->SendMessage(UWM_STOP_SAVE);
  return 1;
}

BOOL CPstDestinationSelectionPage::PreTranslateMessage(MSG* pMsg) {
  // The tip control sees the mouse only through the messages relayed to it here.
  if (m_toolTip.GetSafeHwnd() != nullptr) m_toolTip.RelayEvent(pMsg);
  return CDovoPropertyPage::PreTranslateMessage(pMsg);
}

void CPstDestinationSelectionPage::OnPaint() {
  CPaintDC dc(this);
  m_banner.Paint(dc);
}

void CPstDestinationSelectionPage::OnMouseMove(UINT nFlags, CPoint point) {
  m_banner.OnMouseMove(point);
  if (m_toolTip.GetSafeHwnd() != nullptr) {
    // Removed before being added again, or every mouse move would register the buttons once more.
    // They are renewed at all because the browse button's text depends on the format chosen.
    m_toolTip.DelTool(&m_wndBrowse);
    m_toolTip.DelTool(&m_wndBrowseExisting);
    m_toolTip.AddTool(&m_wndBrowse, IsDlgButtonChecked(IDC_DEST_PST) == BST_CHECKED
                                        ? _T("Please select a location to save PST file")
                                        : _T("Please select a location to save MSG file"));
    m_toolTip.AddTool(&m_wndBrowseExisting, _T("Please select an existing PST file"));
  }
  CDovoPropertyPage::OnMouseMove(nFlags, point);
}

void CPstDestinationSelectionPage::OnLButtonDown(UINT nFlags, CPoint point) {
  // The banner is drawn by the page, so the page also hands it the mouse events, before the
  // default handling.
  m_banner.OnLButtonDown(point);
  CDovoPropertyPage::OnLButtonDown(nFlags, point);
}
