/*
 * Collects mailbox files for one mail client and turns them into the folder tree. Picked files go
 * through a pre-filter and mailbox detection into the list, and OK rebuilds the tree from the
 * list, ticks it and then has the main window show the process page. Add Folder takes another way:
 * its walk fills list and tree itself, and m_nFolderSource tells OK to leave that tree alone. The
 * client code steers the file filter, the detection and the tree's shape, so changing the client
 * empties both list and tree.
 */
#include "app/shell/CMBoxClientSelecttionPage.h"

#include <afxdlgs.h>

#include "app/shell/CProgressDlg.h"
#include "app/shell/ExpandAndCheckSubtree.h"
#include "app/shell/PathPageRules.h"
#include "app/shell/ShellFileDialogs.h"
#include "app/shell/InsertTickedItem.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/SourceButtonTips.h"
#include "app/shell/SourceFileList.h"
#include "app/sources/MailboxDetection.h"
#include "app/sources/MailboxPath.h"
#include "resources/app/ClientSelectionResourceIds.h"

namespace {

struct OnePageClient {
  UINT button;
  const wchar_t* code;
};

// The order here is the order ClientCodes returns. A new client needs a row here and a button id
// from IDC_ONE_PAGE_POCOMAIL to IDC_ONE_PAGE_GYAZMAIL, because both the message map and
// CheckRadioButton work on that range.
const OnePageClient kClients[] = {
    {IDC_ONE_PAGE_APPLEMAIL, L"AppleMail"},
    {IDC_ONE_PAGE_ENTOURAGE, L"Entourage"},
    {IDC_ONE_PAGE_EUDORA, L"Eudora"},
    {IDC_ONE_PAGE_POSTBOX, L"Postbox"},
    {IDC_ONE_PAGE_NETSCAPE, L"Netscape"},
    {IDC_ONE_PAGE_EVOLUTION, L"Evolution"},
    {IDC_ONE_PAGE_SEAMONKEY, L"SeaMonkey"},
    {IDC_ONE_PAGE_CLAWSMAIL, L"ClawsMail"},
    {IDC_ONE_PAGE_SPARROW, L"Sparrow"},
    {IDC_ONE_PAGE_POCOMAIL, L"PocoMail"},
    {IDC_ONE_PAGE_THUNDERBIRD, L"Thunderbird"},
    {IDC_ONE_PAGE_SPICEBIRD, L"Spicebird"},
    {IDC_ONE_PAGE_OPERA, L"Opera"},
    {IDC_ONE_PAGE_POWERMAIL, L"PowerMail"},
    {IDC_ONE_PAGE_GNU, L"Gnu"},
    {IDC_ONE_PAGE_SYLPHEED, L"Sylpheedail"},
    {IDC_ONE_PAGE_MULBERRY, L"Mulberry"},
    {IDC_ONE_PAGE_GYAZMAIL, L"GyazMail"},
};

// Returns a pointer into the static table, or null for an id in the button range that has no row;
// OnClientButton ignores such an id.
const OnePageClient* ClientByButton(UINT button) {
  for (const auto& client : kClients) {
    if (client.button == button) return &client;
  }
  return nullptr;
}

const OnePageClient* ClientByCode(const CString& code) {
  for (const auto& client : kClients) {
    if (code == client.code) return &client;
  }
  return nullptr;
}

const wchar_t kAsksSwitch[] =
    L"Selection of another E-mail client will remove all the selected file(s) from list control.\n"
    L"Do you want to proceed?";

}  // namespace

BEGIN_MESSAGE_MAP(CMBoxClientSelecttionPage, CDovoDialog)
ON_BN_CLICKED(IDC_ONE_PAGE_ADD_FILES, OnAddFiles)
ON_BN_CLICKED(IDC_ONE_PAGE_ADD_FOLDER, OnAddFolder)
ON_BN_CLICKED(IDC_ONE_PAGE_REMOVE_FILES, OnRemoveFiles)
ON_BN_CLICKED(IDC_ONE_PAGE_OK, OnOkButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ONE_PAGE_POCOMAIL, IDC_ONE_PAGE_GYAZMAIL, OnClientButton)
ON_WM_DESTROY()
ON_MESSAGE(UWM_STOP_SCAN, OnStopScan)
ON_MESSAGE(UWM_SCAN_DONE, OnScanDone)
END_MESSAGE_MAP()

CMBoxClientSelecttionPage::CMBoxClientSelecttionPage(SourceWizardFrameState& frame)
    : CDovoDialog(IDD_CLIENT_SELECTION, nullptr), m_frame(frame) {
  EnableVisualManagerStyle(TRUE);
}

CMBoxClientSelecttionPage::~CMBoxClientSelecttionPage() = default;

std::vector<CString> CMBoxClientSelecttionPage::ClientCodes() {
  std::vector<CString> codes;
  for (const auto& client : kClients) codes.emplace_back(client.code);
  return codes;
}

void CMBoxClientSelecttionPage::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ONE_PAGE_FILE_LIST, m_wndFileList);
}

BOOL CMBoxClientSelecttionPage::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  SetWindowText(L"Select MBOX File");
  // The checked button and m_strClientCode have to name the same client, since OnClientButton
  // compares a click with the code and not with the button.
  CheckDlgButton(IDC_ONE_PAGE_APPLEMAIL, BST_CHECKED);
  m_wndFileList.InsertColumn(0, L"File", LVCFMT_RIGHT, 682);
  m_strClientCode = L"AppleMail";
  m_frame.CurrentClient = m_strClientCode;
  AddSourceButtonTips(m_wndToolTip, *this, *GetDlgItem(IDC_ONE_PAGE_ADD_FILES), *GetDlgItem(IDC_ONE_PAGE_ADD_FOLDER),
                      *GetDlgItem(IDC_ONE_PAGE_REMOVE_FILES));
  return TRUE;
}

// Escape never closes the dialog; Ctrl+A and Delete act on the file list.
BOOL CMBoxClientSelecttionPage::PreTranslateMessage(MSG* pMsg) {
  if (m_wndToolTip.GetSafeHwnd() != nullptr) m_wndToolTip.RelayEvent(pMsg);
  // Ctrl+A arrives as the control character 1.
  if (pMsg->message == WM_CHAR && pMsg->wParam == 1) {
    SelectAllFiles(m_wndFileList);
  } else if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
    // Returning TRUE ends the key here, before dialog handling can turn it into a Cancel.
    return TRUE;
  } else if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE) {
    OnRemoveFiles();
  }
  return CDovoDialog::PreTranslateMessage(pMsg);
}

void CMBoxClientSelecttionPage::OnClientButton(UINT id) {
  const OnePageClient* chosen = ClientByButton(id);
  if (chosen == nullptr || m_strClientCode == chosen->code) return;
  if (m_wndFileList.GetItemCount() > 0) {
    // By now the click has already moved the radio mark. On No, m_strClientCode still holds the
    // old client, so the mark and the focus go back to its button; should the focus raise another
    // click, the equal-code test above ends it.
    if (MessageBox(kAsksSwitch, kMessageCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
      if (const OnePageClient* current = ClientByCode(m_strClientCode)) {
        CheckRadioButton(IDC_ONE_PAGE_POCOMAIL, IDC_ONE_PAGE_GYAZMAIL, current->button);
        GetDlgItem(current->button)->SetFocus();
      }
      return;
    }
    // The rows were checked against the old client's rules and the tree was built for it, so
    // neither may survive the switch.
    m_wndFileList.DeleteAllItems();
    if (m_pFolderTree != nullptr) m_pFolderTree->DeleteAllItems();
  }
  m_strClientCode = chosen->code;
}

void CMBoxClientSelecttionPage::OnAddFiles() {
  m_strFilter = PathPageFileFilter(m_strClientCode, m_strFilter);
  AddListedFiles(ShellFileDialogs::System().PickFiles(this, m_strFilter, L"Select MBOX file..."));
}

void CMBoxClientSelecttionPage::AddListedFiles(const std::vector<CString>& paths) {
  for (const CString& path : paths) {
    // A path the pre-filter refuses is dropped without a word; the rest go to ListPickedFile
    // together with the detection's verdict.
    if (!PassesOnePagePreFilter(m_strClientCode, path)) continue;
    ListPickedFile(*this, m_wndFileList, path, IsListedFileValid(path));
  }
  // Makes the list the source again, even when paths was empty: OnOkButton then rebuilds the tree
  // from the rows.
  m_nFolderSource = 0;
  m_frame.SourceIsFolder = 0;
  if (m_wndFileList.GetItemCount() > 0) GetDlgItem(IDC_ONE_PAGE_REMOVE_FILES)->EnableWindow(TRUE);
}

// Uses the same client and reader kind as RebuildTreeFromList, so adding a file and building the
// tree judge it by the same rules.
bool CMBoxClientSelecttionPage::IsListedFileValid(const CString& path) const {
  return MailboxDetection(m_strClientCode, MailboxReader::ClientPage).IsCollected(path);
}

void CMBoxClientSelecttionPage::OnRemoveFiles() { RemoveSelectedFiles(*this, m_wndFileList); }

// After Add File(s) the tree is built from the list; after Add Folder the
// walk already built it.
void CMBoxClientSelecttionPage::OnOkButton() {
  m_frame.CurrentClient = m_strClientCode;
  if (m_pFolderTree != nullptr && m_wndFileList.GetItemCount() > 0 && m_nFolderSource == 0) {
    // The tree must be complete and ticked before the message goes out, because SendMessage
    // returns only after the main window has handled it. With an empty list or no tree this is
    // skipped and the dialog just closes.
    RebuildTreeFromList();
    ExpandAndCheckSubtree(*m_pFolderTree, m_pFolderTree->GetRootItem());
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UWM_SHOW_PROCESS_PAGE);
  }
  CDovoDialog::OnOK();
}

void CMBoxClientSelecttionPage::RebuildTreeFromList() {
  CTreeCtrl& tree = *m_pFolderTree;
  tree.DeleteAllItems();
  // Needs at least one row, which OnOkButton has checked. The first file's folder names the root,
  // whatever folders the other rows come from.
  const CString rootFolder = GetParentFolder(m_wndFileList.GetItemText(0, 0));
  const HTREEITEM root = InsertTickedItem(tree, TVI_ROOT, rootFolder, kFolderItem, rootFolder, 0);
  const MailboxDetection detection(m_strClientCode, MailboxReader::ClientPage);
  for (int row = 0; row < m_wndFileList.GetItemCount(); ++row) {
    const CString path = m_wndFileList.GetItemText(row, 0);
    const CString token = GetExtensionToken(GetFileNamePart(path));
    // Clients that list folders get one top-level item per distinct parent folder and no file
    // items. With collected files C:\A\1, C:\A\2 and C:\B\3 the root is C:\A, the first two rows
    // find it known, and the third adds C:\B beside it. Sparrow is kept out of this branch and
    // gets file items below the root, as do the clients that list no folders.
    if (ListsFolders(m_strClientCode) && m_strClientCode != L"Sparrow") {
      if (!detection.IsCollected(path)) continue;
      const CString folder = GetParentFolder(path);
      bool known = false;
      for (HTREEITEM top = tree.GetRootItem(); top != nullptr && !known; top = tree.GetNextSiblingItem(top)) {
        known = IsSamePath(tree.GetItemText(top), folder);
      }
      if (!known) InsertTickedItem(tree, TVI_ROOT, folder, kFolderItem, folder, 0);
    } else if (!(m_strClientCode == L"AppleMail" && token == L".emlx") &&
               !(m_strClientCode == L"Sparrow" && token == L".eml")) {
      InsertTickedItem(tree, root, path, kMailboxFileItem, path, 1);
    }
  }
}
