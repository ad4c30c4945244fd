/*
 * Runs the client selection dialog against a real folder tree in a test frame, following mail
 * files from selection to the tree. Files enter the list directly or through a folder scan on a
 * worker; OK builds the tree from listed files and commits the client to the shared frame state,
 * while a scan fills the tree itself. The tests click by sending commands, answer message boxes
 * through a hook, and pump messages until a scan ends. Results are compared as list rows, as a set
 * of tree entries, and, for drawing, as captured pixels.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/shell/CMBoxClientSelecttionPage.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "app/shell/tests/win32/SourceSamples.h"
#include "app/sources/MailboxDetection.h"
#include "resources/app/ClientSelectionResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

using source_samples::FullPath;
using source_samples::kMboxMessage;
using source_samples::Sources;

// A file of the test program's own with the bytes given.
CString WriteFile(const wchar_t* name, const std::string& bytes) {
  const CString folder = FullPath(CString(TEST_OUTPUT_DIR) + L"\\client-selection");
  ::CreateDirectoryW(folder, nullptr);
  const CString path = folder + L"\\" + name;
  // CREATE_ALWAYS empties a file left by an earlier run, so the content is exactly the bytes
  // given; a folder that already exists does no harm above.
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
  return path;
}

// One tree item as the tests compare it: where it hangs, what it shows, and
// its record's kind and path (kind 0 and no path when it has none).
using TreeEntry = std::tuple<std::wstring, std::wstring, int, std::wstring>;

// Opens the frame first, because the dialog is given a pointer to the frame's tree, and builds the
// dialog on a state that still names an older client.
class ClientSelectionPage : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
    frameState_.CurrentClient = L"Eudora";  // what a run before this one chose
    dialog_ = std::make_unique<CMBoxClientSelecttionPage>(frameState_);
    ASSERT_TRUE(dialog_->Create(IDD_CLIENT_SELECTION, nullptr));
    dialog_->m_pFolderTree = &frame_->Tree();
  }

  // Runs after a failed SetUp as well, hence the null checks. The dialog goes before the frame,
  // since it points at the frame's tree.
  void TearDown() override {
    if (dialog_ != nullptr && dialog_->GetSafeHwnd() != nullptr) dialog_->DestroyWindow();
    if (frame_ != nullptr) frame_->Close();
  }

  // Sends the command a button would send, but does not move the radio mark as a real click does;
  // a test that depends on the mark has to set it itself.
  void Click(UINT id) {
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(dialog_->GetDlgItem(id)->m_hWnd));
  }

  std::vector<CString> Rows() const {
    std::vector<CString> rows;
    for (int row = 0; row < dialog_->m_wndFileList.GetItemCount(); ++row) {
      rows.push_back(dialog_->m_wndFileList.GetItemText(row, 0));
    }
    return rows;
  }

  // The walk's end comes as a sent message, which does not wake a pump
  // that waits for posted ones; a timer does.
  bool ScanFolder(const CString& folder) {
    // False here means the scan never started; false at the end means it was still running after
    // 30 seconds.
    if (!dialog_->StartFolderScan(folder)) return false;
    // With no window the system picks the timer's id, so the returned value is the one to kill.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, nullptr);
    const bool ended =
        wintest::pumpMessagesUntil([this] { return !dialog_->IsScanRunning(); }, std::chrono::seconds(30));
    ::KillTimer(nullptr, timer);
    return ended;
  }

  // Every item of the tree, paths made relative to `base`.
  std::set<TreeEntry> Entries(const CString& base) const {
    // A set leaves the order of siblings out of the comparison.
    std::set<TreeEntry> entries;
    Collect(TVI_ROOT, L"", base, entries);
    return entries;
  }

  CMyNewTreeCtl& Tree() const { return frame_->Tree(); }

  FolderViewTestFrame* frame_ = nullptr;
  SourceWizardFrameState frameState_;
  // Declared after the state it works on, so it is destroyed first.
  std::unique_ptr<CMBoxClientSelecttionPage> dialog_;

 private:
  // Walks one level of siblings and calls itself for the children of each, passing on the item's
  // text as their parent's name. Entries therefore identify a parent by what it shows, not by its
  // handle.
  void Collect(HTREEITEM parent, const std::wstring& parentText, const CString& base,
               std::set<TreeEntry>& entries) const {
    HTREEITEM child = parent == TVI_ROOT ? Tree().GetRootItem() : Tree().GetChildItem(parent);
    for (; child != nullptr; child = Tree().GetNextSiblingItem(child)) {
      const std::wstring text = Tree().GetItemText(child).GetString();
      const auto* record = reinterpret_cast<const MailboxTreeItem*>(Tree().GetItemData(child));
      CString path = record != nullptr ? record->path : CString();
      // Shortens a path under the base: with base C:\m, C:\m\Inbox becomes ~\Inbox and C:\m itself
      // becomes ~. A path that does not begin with the base stays whole.
      if (path.Find(base) == 0) path = L"~" + path.Mid(base.GetLength());
      entries.emplace(parentText, text, record != nullptr ? record->kind : 0, path.GetString());
      Collect(child, text, base, entries);
    }
  }
};

TEST_F(ClientSelectionPage, EighteenClientButtonsGiveTheirCodes) {
  const struct {
    UINT button;
    const wchar_t* code;
  } clients[] = {
      {1155, L"AppleMail"},   {1163, L"Entourage"}, {1164, L"Eudora"},    {1165, L"Postbox"},   {1066, L"Netscape"},
      {1062, L"Evolution"},   {1064, L"SeaMonkey"}, {1175, L"ClawsMail"}, {1177, L"Sparrow"},   {1061, L"PocoMail"},
      {1168, L"Thunderbird"}, {1166, L"Spicebird"}, {1170, L"Opera"},     {1171, L"PowerMail"}, {1063, L"Gnu"},
      {1065, L"Sylpheedail"}, {1176, L"Mulberry"},  {1178, L"GyazMail"},
  };
  // The dialog starts on AppleMail although the state handed to it said Eudora.
  EXPECT_EQ(dialog_->m_strClientCode, L"AppleMail");
  EXPECT_EQ(dialog_->IsDlgButtonChecked(1155), BST_CHECKED);

  std::set<int> radios;
  for (CWnd* child = dialog_->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    // Asks each child how it behaves instead of comparing ids, so a radio button absent from the
    // table is found too and makes the sets differ.
    if ((child->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0) radios.insert(child->GetDlgCtrlID());
  }
  std::set<int> tableButtons;
  for (const auto& client : clients) tableButtons.insert(static_cast<int>(client.button));
  EXPECT_EQ(radios, tableButtons) << "the dialog offers exactly these clients";

  std::vector<CString> codes;
  for (const auto& client : clients) codes.emplace_back(client.code);
  std::vector<CString> offered = CMBoxClientSelecttionPage::ClientCodes();
  // Compared as sets, because the order in which the codes are offered does not matter here.
  EXPECT_EQ(std::set<CString>(offered.begin(), offered.end()), std::set<CString>(codes.begin(), codes.end()));

  // Nothing is listed, so changing from client to client raises no question and no message box
  // hook is needed.
  for (const auto& client : clients) {
    SCOPED_TRACE(CStringA(client.code).GetString());
    Click(client.button);
    EXPECT_EQ(dialog_->m_strClientCode, client.code);
  }
}

// Thunderbird lists files without an extension and known mailbox
// extensions; any other, even with mail in it, is passed over silently.
TEST_F(ClientSelectionPage, ThunderbirdSkipsOtherExtensionsSilently) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  Click(IDC_ONE_PAGE_THUNDERBIRD);
  const CString dat = WriteFile(L"Panda.dat", kMboxMessage);
  const CString broken = WriteFile(L"Inbox.broken", kMboxMessage);
  const CString inbox = WriteFile(L"Inbox", kMboxMessage);
  // Having no extension, this file passes the filter on names and is turned down for its content,
  // which is why it alone brings up a box.
  const CString notes = WriteFile(L"Notes", "Shopping list\r\n");
  dialog_->AddListedFiles({dat, inbox, broken, notes});

  EXPECT_EQ(Rows(), std::vector<CString>{inbox});
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"\"" + std::wstring(notes.GetString()) + L"\"  file is not valid.");
  EXPECT_EQ(boxes.calls()[0].caption, L"Tavrel VAVI Duvari");
}

// The same file named in other letter case is already listed: listed twice,
// it would be saved twice.
TEST_F(ClientSelectionPage, TheSameFileInOtherLetterCaseIsAlreadyAdded) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  Click(IDC_ONE_PAGE_THUNDERBIRD);
  const CString inbox = WriteFile(L"Inbox", kMboxMessage);
  CString otherCase = inbox;
  otherCase.MakeUpper();
  // The first spelling stays in the list, and the message quotes the second one as it was given.
  dialog_->AddListedFiles({inbox, otherCase});

  EXPECT_EQ(Rows(), std::vector<CString>{inbox});
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"\"" + std::wstring(otherCase.GetString()) + L"\" already added.");
}

// Add Folder fills the list and the tree from a worker; every item it
// inserts says what it is and where.
TEST_F(ClientSelectionPage, AddFolderItemsCarryTheirRecords) {
  // A tilde stands for the scanned folder, whose full path is known only at run time. In the
  // Sylpheed and AppleMail cases the folders are the items and no single message file appears,
  // while Thunderbird also yields mailbox files.
  const struct {
    UINT client;
    const wchar_t* folder;
    std::set<TreeEntry> tree;
  } cases[] = {
      {IDC_ONE_PAGE_THUNDERBIRD,
       L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders",
       {
           {L"", L"~", kRootFolderItem, L"~"},
           {L"~", L"Archive.2019", kMailboxFileItem, L"~\\Archive.2019"},
           {L"~", L"Archive.2020", kMailboxFileItem, L"~\\Archive.2020"},
           {L"~", L"Inbox", kMailboxFileItem, L"~\\Inbox"},
           {L"~", L"Inbox.sbd", kFolderItem, L"~\\Inbox.sbd"},
           {L"Inbox.sbd", L"Sub", kMailboxFileItem, L"~\\Inbox.sbd\\Sub"},
           {L"~", L"My.Mail", kFolderItem, L"~\\My.Mail"},
           {L"My.Mail", L"Work", kMailboxFileItem, L"~\\My.Mail\\Work"},
       }},
      {IDC_ONE_PAGE_SYLPHEED,
       L"Sylpheed",
       {
           {L"", L"~", kRootFolderItem, L"~"},
           {L"~", L"Mail", kFolderItem, L"~\\Mail"},
           {L"Mail", L"inbox", kFolderItem, L"~\\Mail\\inbox"},
           {L"inbox", L"work", kFolderItem, L"~\\Mail\\inbox\\work"},
       }},
      {IDC_ONE_PAGE_APPLEMAIL,
       L"AppleMail\\Mail\\V2\\Mailboxes",
       {
           {L"", L"~", kRootFolderItem, L"~"},
           {L"~", L"INBOX.mbox", kFolderItem, L"~\\INBOX.mbox"},
           {L"INBOX.mbox", L"Messages", kFolderItem, L"~\\INBOX.mbox\\Messages"},
       }},
  };
  wintest::MessageBoxHook boxes(IDYES);  // each switch of client empties the list and the tree
  ASSERT_TRUE(boxes.installed());
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.folder).GetString());
    Click(c.client);
    const CString folder = Sources(c.folder);
    // The scan has to end before the tree is read, because the worker is still inserting until
    // then.
    ASSERT_TRUE(ScanFolder(folder));
    std::set<TreeEntry> expected;
    for (auto entry : c.tree) {
      // Entries shortens only the path field, while the root item shows its full path as text. So
      // the tilde is spelled out in the text and parent fields and kept in the last one.
      if (std::get<1>(entry) == L"~") std::get<1>(entry) = folder.GetString();
      if (std::get<0>(entry) == L"~") std::get<0>(entry) = folder.GetString();
      expected.insert(entry);
    }
    EXPECT_EQ(Entries(folder), expected);
    EXPECT_EQ(dialog_->m_nFolderSource, 1);
    EXPECT_TRUE(dialog_->IsWindowEnabled()) << "the walk's end gives the dialog back";
    // Rows hold full paths, each below the folder that was scanned.
    for (const CString& row : Rows()) EXPECT_EQ(row.Find(folder + L"\\"), 0) << CStringA(row).GetString();
  }
}

// After Add File(s), OK turns the rows into items named by their paths.
TEST_F(ClientSelectionPage, OkBuildsTheTreeFromListedFiles) {
  Click(IDC_ONE_PAGE_THUNDERBIRD);
  const CString local = Sources(L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders");
  dialog_->AddListedFiles({local + L"\\Inbox", local + L"\\Inbox.sbd\\Sub"});
  Click(IDC_ONE_PAGE_OK);
  // Unlike after a scan, the root is an ordinary folder item, and both files hang directly beneath
  // it under their full paths, even Sub, which lies one folder deeper.
  const std::set<TreeEntry> expected = {
      {L"", L"~", kFolderItem, L"~"},
      {L"~", (local + L"\\Inbox").GetString(), kMailboxFileItem, L"~\\Inbox"},
      {L"~", (local + L"\\Inbox.sbd\\Sub").GetString(), kMailboxFileItem, L"~\\Inbox.sbd\\Sub"},
  };
  std::set<TreeEntry> actual;
  for (auto entry : Entries(local)) {
    // Only a text equal to the whole folder is shortened; the files' longer paths stay as they
    // are. Working on copies is necessary because elements of a set cannot be changed in place.
    if (std::get<1>(entry) == local.GetString()) std::get<1>(entry) = L"~";
    if (std::get<0>(entry) == local.GetString()) std::get<0>(entry) = L"~";
    actual.insert(entry);
  }
  EXPECT_EQ(actual, expected);
}

// The frame's loaders read which client filled the tree and which way: a
// run starts on AppleMail, a client button alone commits nothing, OK
// commits the client; Add File(s) and Add Folder each say how the tree came.
TEST_F(ClientSelectionPage, TheFrameLearnsTheClientAndTheWayTheTreeCame) {
  EXPECT_EQ(frameState_.CurrentClient, L"AppleMail");
  Click(IDC_ONE_PAGE_THUNDERBIRD);
  EXPECT_EQ(frameState_.CurrentClient, L"AppleMail") << "only OK commits a client";

  const CString local = Sources(L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders");
  // Preset to the opposite value, so the 0 expected below must have been written by
  // AddListedFiles.
  frameState_.SourceIsFolder = 1;
  dialog_->AddListedFiles({local + L"\\Inbox"});
  EXPECT_EQ(frameState_.SourceIsFolder, 0);
  ASSERT_TRUE(ScanFolder(local));
  EXPECT_EQ(frameState_.SourceIsFolder, 1);

  Click(IDC_ONE_PAGE_OK);
  EXPECT_EQ(frameState_.CurrentClient, L"Thunderbird");
}

// With files listed, another client asks first: No keeps the client, its
// button and the list; Yes empties the list and the tree.
TEST_F(ClientSelectionPage, SwitchOfClientAsksFirst) {
  wintest::MessageBoxHook boxes;
  ASSERT_TRUE(boxes.installed());
  Click(IDC_ONE_PAGE_POWERMAIL);
  EXPECT_TRUE(boxes.calls().empty()) << "nothing listed, nothing to ask";
  const CString inbox = WriteFile(L"Inbox", kMboxMessage);
  dialog_->AddListedFiles({inbox});
  // Fills the tree as well as the list, so that the Yes answer later has both to empty.
  Click(IDC_ONE_PAGE_OK);
  ASSERT_NE(Tree().GetRootItem(), nullptr);

  boxes.answer(IDNO);
  // Does what a real click would do to the buttons: clears the range and marks Evolution. After
  // the answer No the dialog must then move the mark back to PowerMail, which a bare command would
  // not put to the test.
  dialog_->CheckRadioButton(IDC_ONE_PAGE_POCOMAIL, IDC_ONE_PAGE_GYAZMAIL, IDC_ONE_PAGE_EVOLUTION);
  Click(IDC_ONE_PAGE_EVOLUTION);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            L"Selection of another E-mail client will remove all the selected file(s) from list control.\n"
            L"Do you want to proceed?");
  // Only the icon and button bits are compared; other style flags are left open.
  EXPECT_EQ(boxes.calls()[0].type & (MB_ICONMASK | MB_TYPEMASK), static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
  EXPECT_EQ(dialog_->m_strClientCode, L"PowerMail");
  EXPECT_EQ(dialog_->IsDlgButtonChecked(IDC_ONE_PAGE_POWERMAIL), BST_CHECKED);
  EXPECT_EQ(dialog_->IsDlgButtonChecked(IDC_ONE_PAGE_EVOLUTION), BST_UNCHECKED);
  EXPECT_EQ(Rows(), std::vector<CString>{inbox});

  // The refused switch must leave PowerMail current, so choosing it again neither asks nor clears
  // anything.
  Click(IDC_ONE_PAGE_POWERMAIL);
  EXPECT_EQ(boxes.calls().size(), 1u) << "the current client asks nothing";
  EXPECT_EQ(Rows(), std::vector<CString>{inbox});

  boxes.answer(IDYES);
  Click(IDC_ONE_PAGE_EVOLUTION);
  // The hook's list keeps growing: one question from the refused switch and one from this.
  EXPECT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(dialog_->m_strClientCode, L"Evolution");
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Tree().GetRootItem(), nullptr);
}

// Stop hides the progress at once; the walk ends at its next look at the
// flag, keeps what it inserted, and gives the dialog back.
TEST_F(ClientSelectionPage, StopEndsTheWalkEarly) {
  const CString base = FullPath(CString(TEST_OUTPUT_DIR) + L"\\client-selection-many");
  ::CreateDirectoryW(base, nullptr);
  // Enough folders that the walk should still be under way when the stop arrives.
  const int folders = 300;
  for (int index = 0; index < folders; ++index) {
    const CString folder = base + L"\\f" + std::to_wstring(index).c_str();
    ::CreateDirectoryW(folder, nullptr);
    HANDLE file = ::CreateFileW(folder + L"\\In.mbx", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(file);
  }
  Click(IDC_ONE_PAGE_THUNDERBIRD);
  ASSERT_TRUE(dialog_->StartFolderScan(base));
  // #32770 is the window class of system dialogs; the progress window is top-level, so it is found
  // by class and title.
  const HWND progress = ::FindWindowW(L"#32770", L"Add Folder");
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(::IsWindowVisible(progress));
  EXPECT_FALSE(dialog_->IsWindowEnabled());

  // Sent rather than posted, so the handler has returned before the next check and the window must
  // already be hidden.
  dialog_->SendMessage(UWM_STOP_SCAN);
  EXPECT_FALSE(::IsWindowVisible(progress)) << "hidden before the walk looks at the flag";
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, nullptr);
  // Stopping is a request: the dialog stays in its scanning state until the worker's end message
  // is handled, so the test still has to pump.
  EXPECT_TRUE(wintest::pumpMessagesUntil([this] { return !dialog_->IsScanRunning(); }, std::chrono::seconds(30)));
  ::KillTimer(nullptr, timer);
  EXPECT_TRUE(dialog_->IsWindowEnabled());
  // Every folder holds one mailbox file, so fewer rows than 300 folders show that the walk was cut
  // short.
  EXPECT_LT(Rows().size(), static_cast<size_t>(folders));
  const auto* root = reinterpret_cast<const MailboxTreeItem*>(Tree().GetItemData(Tree().GetRootItem()));
  ASSERT_NE(root, nullptr);
  // The root inserted before the stop survives, with its record intact.
  EXPECT_EQ(root->path, base);
}

TEST_F(ClientSelectionPage, EachFileButtonSaysWhatItDoes) {
  const struct {
    UINT button;
    const wchar_t* tip;
  } cases[] = {{IDC_ONE_PAGE_ADD_FILES, L"Add MBOX file(s) to convert"},
               {IDC_ONE_PAGE_ADD_FOLDER, L"Add folder containing MBOX file(s)"},
               {IDC_ONE_PAGE_REMOVE_FILES, L"Remove selected file(s)"}};
  ASSERT_NE(dialog_->m_wndToolTip.GetSafeHwnd(), nullptr);
  for (const auto& c : cases) {
    CString tip;
    // Looks the tip up by the button it is registered for, so no mouse or visible window is
    // needed.
    dialog_->m_wndToolTip.GetText(tip, dialog_->GetDlgItem(c.button));
    EXPECT_EQ(tip, c.tip) << c.button;
  }
}

// The mouse resting on Add Folder brings up its tip beside the button.
TEST_F(ClientSelectionPage, TheMouseOnAButtonShowsItsTip) {
  // On top and at the screen's origin, so that no other window covers the button when the cursor
  // is put on it.
  dialog_->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  CWnd* button = dialog_->GetDlgItem(IDC_ONE_PAGE_ADD_FOLDER);
  CRect area;
  button->GetWindowRect(area);
  ::SetCursorPos(area.CenterPoint().x, area.CenterPoint().y);
  CPoint inButton = area.CenterPoint();
  // The cursor is placed in screen coordinates, but WM_MOUSEMOVE carries coordinates relative to
  // the button's client area.
  button->ScreenToClient(&inButton);
  // Posted so that it travels through the message loop like real mouse input; a sent message would
  // bypass the loop and any relaying to the tip done there.
  button->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(inButton.x, inButton.y));
  const HWND tip = dialog_->m_wndToolTip.GetSafeHwnd();
  ASSERT_NE(tip, nullptr);
  // A tip appears after a delay, so the test pumps until it is visible and gives up after five
  // seconds.
  ASSERT_TRUE(wintest::pumpMessagesUntil([tip] { return ::IsWindowVisible(tip) != FALSE; }, std::chrono::seconds(5)));
  wchar_t shown[128] = {};
  ::GetWindowTextW(tip, shown, 128);
  EXPECT_STREQ(shown, L"Add folder containing MBOX file(s)");
  const wintest::MemoryCanvas shot = wintest::captureWindow(tip);
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/client-selection-tip.png"));
  ::SetCursorPos(0, 0);
}

// The controls are drawn: each area shows more than one colour, where a
// dialog that paints nothing over them would show one.
bool ShowsMoreThanOneColour(const wintest::MemoryCanvas& shot, const CRect& area) {
  // The top-left pixel is the reference, and the first pixel that differs settles the answer.
  // Right and bottom edges are excluded, and an empty area gives false.
  const COLORREF first = shot.pixel(area.left, area.top);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (shot.pixel(x, y) != first) return true;
    }
  }
  return false;
}

// The control's rectangle in its top-level window's capture.
CRect AreaInCapture(const CWnd& window, const CWnd& control) {
  CRect outer, inner;
  window.GetWindowRect(outer);
  control.GetWindowRect(inner);
  // With the outer window at (100, 50), a control at (120, 90) lands at (20, 40) in the capture.
  inner.OffsetRect(-outer.TopLeft());
  return inner;
}

TEST_F(ClientSelectionPage, TheDialogAndTheTreeItFilledAreDrawn) {
  Click(IDC_ONE_PAGE_THUNDERBIRD);
  ASSERT_TRUE(ScanFolder(Sources(L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders")));
  dialog_->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  // Forces the dialog and its children to paint now, before the captures; the pump after it
  // handles whatever painting is still queued.
  dialog_->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas dialogShot = wintest::captureWindow(dialog_->m_hWnd);
  const wintest::MemoryCanvas treeShot = wintest::captureWindow(frame_->m_hWnd);
  EXPECT_TRUE(wintest::savePng(dialogShot, TEST_OUTPUT_DIR "/client-selection.png"));
  EXPECT_TRUE(wintest::savePng(treeShot, TEST_OUTPUT_DIR "/client-selection-tree.png"));
  // One button that is chosen and one that is not, so both looks are covered.
  for (int id : {IDC_ONE_PAGE_THUNDERBIRD, IDC_ONE_PAGE_APPLEMAIL}) {
    const CWnd* button = dialog_->GetDlgItem(id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_TRUE(ShowsMoreThanOneColour(dialogShot, AreaInCapture(*dialog_, *button))) << "button " << id;
  }
  EXPECT_TRUE(ShowsMoreThanOneColour(treeShot, AreaInCapture(*frame_, frame_->Tree()))) << "the tree";
}

}  // namespace
