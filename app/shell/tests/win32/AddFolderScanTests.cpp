/*
 * Scans sample, linked and generated mail folders and checks the tree that results. The fixture
 * opens a frame with the tree and a ScanPage, and Inputs gives the scan that tree, the page's
 * window and its stop flag. While the test pumps messages, UWM_SCAN_DONE makes the page set done
 * and destroy its window, which ends WaitForScanEnd. ItemsBelowRoot then flattens the tree into a
 * map keyed by the joined item texts. Before another scan in the same test, done must be cleared
 * and the page opened again.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/shell/AddFolderScan.h"
#include "app/shell/AddFolderTreeBuilder.h"
#include "app/shell/CProgressDlg.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "app/shell/tests/win32/HostLinks.h"
#include "app/shell/tests/win32/SourceSamples.h"
#include "resources/app/ShellResourceIds.h"
#include "app/shell/AddFolderFindings.h"
#include "app/shell/FolderVisits.h"
#include "mail/net/tests/win32/HostCommand.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

using source_samples::FullPath;
using source_samples::kMboxMessage;
using source_samples::Sources;

// Stands in for the path page while a scan runs: it owns the scan and the
// stop flag, takes the progress dialog's Stop, and closes as the wizard
// does once the scan says it is done.
class ScanPage : public CWnd {
 public:
  // Makes an invisible window that only receives messages. It can be called again after a scan,
  // whose end destroys the window but not this object.
  bool Open() { return CreateEx(0, AfxRegisterWndClass(0), L"Scan page", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }

  // The scan gets the address of this flag, so the page has to outlive it. Opening the page again
  // does not clear the flag.
  volatile LONG stopFlag = 0;
  bool done = false;
  AddFolderScan scan;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == UWM_STOP_SCAN) {
      // Only raises the flag. The window stays until the scan has noticed it and reports its end.
      stopFlag = 1;
      return 1;
    }
    if (message == UWM_SCAN_DONE) {
      done = true;
      DestroyWindow();
      // A message sent from another thread does not end a wait for input;
      // a modal loop that was told to end is woken the same way.
      ::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, 0);
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// What the tests compare of one tree item, copied out so that the checks need no tree handles.
struct FoundItem {
  int kind;
  CString path;  // the record's, after the chosen folder
  int image;
  bool checked;
  bool expanded;
};

class AddFolderScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(page_.Open());
  }
  void TearDown() override {
    // A failed assertion in SetUp still leads here, hence the null checks below; after a finished
    // scan the page's window is already gone.
    page_.stopFlag = 1;  // a scan that did not end in time must not outlive the test
    if (page_.GetSafeHwnd() != nullptr) page_.DestroyWindow();
    if (frame_ != nullptr) frame_->Close();
  }

  CMyNewTreeCtl& Tree() { return frame_->Tree(); }

  // Reads the page's window handle at the time of the call, so the page must be open by then, and
  // inputs made for an earlier window do not serve a new one.
  AddFolderScanInputs Inputs(const CString& folder, const wchar_t* client, HWND progressText = nullptr) {
    AddFolderScanInputs inputs;
    inputs.folder = folder;
    inputs.clientKey = client;
    inputs.tree = &Tree();
    inputs.progressText = progressText;
    inputs.notifyWnd = page_.m_hWnd;
    inputs.stopFlag = &page_.stopFlag;
    return inputs;
  }
  // Gives up with false after 60 seconds. The wait has to pump, because the page's window belongs
  // to this thread and is told of the end by a message.
  bool WaitForScanEnd() {
    return wintest::pumpMessagesUntil([this] { return page_.done; }, std::chrono::seconds(60));
  }

  // Every item below `item` by its texts joined with "/".
  void Collect(HTREEITEM item, const CString& prefix, const CString& folder, std::map<CString, FoundItem>& found) {
    // Goes down depth first, with the parent's text as prefix: the child "Sub" of "Inbox" is
    // stored as "Inbox/Sub". Siblings with equal texts would share a key, and the later one would
    // replace the earlier.
    for (HTREEITEM child = Tree().GetChildItem(item); child != nullptr; child = Tree().GetNextSiblingItem(child)) {
      const CString name = prefix + Tree().GetItemText(child);
      const auto* record = reinterpret_cast<const MailboxTreeItem*>(Tree().GetItemData(child));
      int image = -1;
      int selected = -1;
      Tree().GetItemImage(child, image, selected);
      // An item without its record is a failure, and its children are not looked at.
      if (record == nullptr) {
        ADD_FAILURE() << "no record: " << CStringA(name).GetString();
        continue;
      }
      // Equal images keep the icon from changing when the item is selected.
      EXPECT_EQ(image, selected);
      const bool expanded = (Tree().GetItemState(child, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
      // The chosen folder is cut off, so that the tables need no machine's own paths: with
      // "C:\Profile" chosen, "C:\Profile\Inbox" is stored as "\Inbox". A path from elsewhere is
      // marked, so that it matches no expected entry.
      found[name] = {record->kind,
                     record->path.Left(folder.GetLength()) == folder ? record->path.Mid(folder.GetLength())
                                                                     : L"outside: " + record->path,
                     image, Tree().GetCheck(child) != FALSE, expanded};
      Collect(child, name + L"/", folder, found);
    }
  }
  std::map<CString, FoundItem> ItemsBelowRoot(const CString& folder) {
    std::map<CString, FoundItem> found;
    CString base = folder;
    // A chosen folder may end with a backslash. Without the trim the cut would take the first
    // backslash of the paths below along, leaving "In.mbx" in place of "\In.mbx".
    base.TrimRight(L'\\');
    Collect(Tree().GetRootItem(), L"", base, found);
    return found;
  }

  // Expects a single ticked root whose text and path are the chosen folder exactly as given,
  // including a backslash at its end. A failed assertion leaves only this function, and the
  // calling test goes on.
  void ExpectRoot(const CString& folder) {
    const HTREEITEM root = Tree().GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Tree().GetNextSiblingItem(root), nullptr);
    EXPECT_EQ(Tree().GetItemText(root), folder);
    const auto* record = reinterpret_cast<const MailboxTreeItem*>(Tree().GetItemData(root));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, kRootFolderItem);
    EXPECT_EQ(record->path, folder);
    EXPECT_TRUE(Tree().GetCheck(root));
  }

  FolderViewTestFrame* frame_ = nullptr;
  ScanPage page_;
};

struct ExpectedItem {
  const wchar_t* texts;  // from below the root, joined with "/"
  int kind;
  const wchar_t* path;  // after the chosen folder
};

// Mailbox items for files, folder items for the folders on the way and for
// the folders that clients of message files keep as mailboxes; a name
// loses only ".sbd" and the client's own mailbox extension.
TEST_F(AddFolderScanTest, BuildsTheTreeOfEachClientsSampleFolder) {
  const struct {
    const wchar_t* client;
    const wchar_t* folder;
    std::vector<ExpectedItem> items;
  } cases[] = {
      {L"Thunderbird",
       L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders",
       {{L"Archive.2019", kMailboxFileItem, L"\\Archive.2019"},
        {L"Archive.2020", kMailboxFileItem, L"\\Archive.2020"},
        {L"Inbox", kMailboxFileItem, L"\\Inbox"},
        {L"Inbox/Sub", kMailboxFileItem, L"\\Inbox.sbd\\Sub"},
        {L"My.Mail", kFolderItem, L"\\My.Mail"},
        {L"My.Mail/Work", kMailboxFileItem, L"\\My.Mail\\Work"}}},
      {L"Thunderbird",
       L"Thunderbird\\Profiles",
       {{L"k3v9x2qa.default", kFolderItem, L"\\k3v9x2qa.default"},
        {L"k3v9x2qa.default/Mail", kFolderItem, L"\\k3v9x2qa.default\\Mail"},
        {L"k3v9x2qa.default/Mail/Local Folders", kFolderItem, L"\\k3v9x2qa.default\\Mail\\Local Folders"},
        {L"k3v9x2qa.default/Mail/Local Folders/Archive.2019", kMailboxFileItem,
         L"\\k3v9x2qa.default\\Mail\\Local Folders\\Archive.2019"},
        {L"k3v9x2qa.default/Mail/Local Folders/Archive.2020", kMailboxFileItem,
         L"\\k3v9x2qa.default\\Mail\\Local Folders\\Archive.2020"},
        {L"k3v9x2qa.default/Mail/Local Folders/Inbox", kMailboxFileItem,
         L"\\k3v9x2qa.default\\Mail\\Local Folders\\Inbox"},
        {L"k3v9x2qa.default/Mail/Local Folders/Inbox/Sub", kMailboxFileItem,
         L"\\k3v9x2qa.default\\Mail\\Local Folders\\Inbox.sbd\\Sub"},
        {L"k3v9x2qa.default/Mail/Local Folders/My.Mail", kFolderItem,
         L"\\k3v9x2qa.default\\Mail\\Local Folders\\My.Mail"},
        {L"k3v9x2qa.default/Mail/Local Folders/My.Mail/Work", kMailboxFileItem,
         L"\\k3v9x2qa.default\\Mail\\Local Folders\\My.Mail\\Work"}}},
      {L"Sylpheedail",
       L"Sylpheed\\Mail",
       {{L"inbox", kFolderItem, L"\\inbox"}, {L"inbox/work", kFolderItem, L"\\inbox\\work"}}},
      {L"Sparrow", L"Sparrow", {{L"Inbox", kFolderItem, L"\\Inbox"}, {L"Sent", kFolderItem, L"\\Sent"}}},
      {L"AppleMail",
       L"AppleMail\\Mail",
       {{L"V2", kFolderItem, L"\\V2"},
        {L"V2/Mailboxes", kFolderItem, L"\\V2\\Mailboxes"},
        {L"V2/Mailboxes/INBOX.mbox", kFolderItem, L"\\V2\\Mailboxes\\INBOX.mbox"},
        {L"V2/Mailboxes/INBOX.mbox/Messages", kFolderItem, L"\\V2\\Mailboxes\\INBOX.mbox\\Messages"}}},
      {L"Eudora", L"Eudora", {{L"In", kMailboxFileItem, L"\\In.mbx"}, {L"Out", kMailboxFileItem, L"\\Out.mbx"}}},
      // As a drive root comes: with its backslash, which the paths below do not repeat.
      {L"Eudora", L"Eudora\\", {{L"In", kMailboxFileItem, L"\\In.mbx"}, {L"Out", kMailboxFileItem, L"\\Out.mbx"}}},
  };
  for (const auto& scan : cases) {
    SCOPED_TRACE(CStringA(CString(scan.client) + L" in " + scan.folder).GetString());
    const CString folder = Sources(scan.folder);
    // Left set, it would end the next wait at once, before the new scan had filled the tree.
    page_.done = false;
    ASSERT_TRUE(page_.scan.Start(Inputs(folder, scan.client)));
    ASSERT_TRUE(WaitForScanEnd());
    ExpectRoot(folder);
    const auto found = ItemsBelowRoot(folder);
    std::map<CString, std::pair<int, CString>> actual;
    for (const auto& [texts, item] : found) {
      SCOPED_TRACE(CStringA(texts).GetString());
      actual[texts] = {item.kind, item.path};
      // Image 1 stands for a mailbox, 0 for a folder.
      EXPECT_EQ(item.image, item.kind == kMailboxFileItem ? 1 : 0);
      EXPECT_TRUE(item.checked);
      // The map is sorted, so if the item has children, the first key not before its text and "/"
      // is one of them. For "Inbox" that key is "Inbox/Sub", which starts with "Inbox/"; for
      // "Archive.2019" it is "Archive.2020", which does not start with "Archive.2019/".
      const bool hasChildren = found.lower_bound(texts + L"/") != found.end() &&
                               found.lower_bound(texts + L"/")->first.Find(texts + L"/") == 0;
      if (hasChildren) {
        EXPECT_TRUE(item.expanded);
      }
    }
    std::map<CString, std::pair<int, CString>> expected;
    for (const ExpectedItem& item : scan.items) expected[item.texts] = {item.kind, item.path};
    // Comparing whole maps fails on a surplus item as well as on a missing or misplaced one.
    EXPECT_EQ(actual, expected);
    // The end of the scan destroyed the window, and the next one needs a handle to notify.
    ASSERT_TRUE(page_.Open());
  }
}

// The walk meets a mailbox and the folder of its sub-folders in the order
// the file system lists them; either way they share one mailbox item.
TEST_F(AddFolderScanTest, AMailboxStaysAMailboxWhenItsSubFolderContainerComesFirst) {
  const CString base = L"C:\\Profile";
  const struct {
    const wchar_t* first;
    bool firstIsMailbox;
    const wchar_t* second;
    bool secondIsMailbox;
  } orders[] = {
      {L"\\Inbox\\", true, L"\\Inbox.sbd\\Sub\\", true},
      {L"\\Inbox.sbd\\Sub\\", true, L"\\Inbox\\", true},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(CStringA(order.first).GetString());
    // Empties the tree, or the second order would find the items that the first one made.
    Tree().DeleteAllItems();
    const HTREEITEM root = Tree().InsertItem(base);
    volatile LONG stop = 0;
    // The builder is called directly, without a walk, so that the test decides the order of the
    // paths. Its stop flag stays 0.
    AddFolderTreeBuilder builder(Tree(), root, base, L"Thunderbird", &stop);
    builder.AddPathToTree(order.first, order.firstIsMailbox);
    builder.AddPathToTree(order.second, order.secondIsMailbox);
    const auto found = ItemsBelowRoot(base);
    // Two items, not three: "Inbox.sbd" gets no item of its own but shares the one of "Inbox".
    ASSERT_EQ(found.size(), 2u);
    ASSERT_EQ(found.count(L"Inbox"), 1u);
    EXPECT_EQ(found.at(L"Inbox").kind, kMailboxFileItem);
    // Holds for the second order too, where the item was first made on the way to
    // "\Inbox.sbd\Sub\".
    EXPECT_EQ(found.at(L"Inbox").path, L"\\Inbox");
    EXPECT_EQ(found.at(L"Inbox").image, 1);
    ASSERT_EQ(found.count(L"Inbox/Sub"), 1u);
    EXPECT_EQ(found.at(L"Inbox/Sub").path, L"\\Inbox.sbd\\Sub");
  }
}

// First scans a folder that holds nothing but a link to the sample profile, then one where a link
// leads back to the folder being scanned.
TEST_F(AddFolderScanTest, AFolderBehindALinkIsWalkedAndALinkLoopIsEnteredOnce) {
  const CString profile = Sources(L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders");
  const CString linked = FullPath(CString(TEST_OUTPUT_DIR) + L"\\add-folder-linked");
  ASSERT_TRUE(MakeHostLinks(linked, {{"Local Folders", HostCommand::unixPath(CStringA(profile).GetString())}}));
  ASSERT_TRUE(page_.scan.Start(Inputs(linked, L"Thunderbird")));
  ASSERT_TRUE(WaitForScanEnd());
  const auto throughLink = ItemsBelowRoot(linked);
  // The items below the link go by the link's name, as if the folder lay there itself.
  EXPECT_EQ(throughLink.count(L"Local Folders/Inbox"), 1u);
  EXPECT_EQ(throughLink.count(L"Local Folders/My.Mail/Work"), 1u);
  EXPECT_TRUE(page_.scan.FoundMailboxes());
  EXPECT_TRUE(page_.scan.UnfollowedLinks().empty());

  // looped\Inbox and looped\sub\back, which leads to looped itself.
  const CString looped = FullPath(CString(TEST_OUTPUT_DIR) + L"\\add-folder-looped");
  ASSERT_TRUE(MakeHostLinks(looped + L"\\sub", {{"back", HostCommand::unixPath(CStringA(looped).GetString())}}));
  const HANDLE file = ::CreateFileW(looped + L"\\Inbox", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  // One less than the array's size, so that its closing zero is not written to the mailbox.
  DWORD written = 0;
  ::WriteFile(file, kMboxMessage, sizeof(kMboxMessage) - 1, &written, nullptr);
  ::CloseHandle(file);
  // Opened before Inputs is called below, which takes the new window's handle.
  ASSERT_TRUE(page_.Open());
  page_.done = false;
  ASSERT_TRUE(page_.scan.Start(Inputs(looped, L"Thunderbird")));
  ASSERT_TRUE(WaitForScanEnd());
  std::vector<CString> texts;
  for (const auto& item : ItemsBelowRoot(looped)) texts.push_back(item.first);
  // Had the walk gone through the link again, "sub/back/Inbox" would be here too. The folder "sub"
  // holds no mailbox and gets no item either.
  EXPECT_EQ(texts, std::vector<CString>{L"Inbox"});
}

// A folder where no mailbox was found is said, not one whose mailboxes lie
// straight in it; so is a link whose target cannot be opened. (Wine hides a
// link to nowhere from a listing, so the walk's own rule is asked.)
TEST_F(AddFolderScanTest, AFolderOfNoMailboxAndALinkToNowhereAreSaid) {
  // The results are not checked, because the folders may be left from an earlier run.
  const CString empty = FullPath(CString(TEST_OUTPUT_DIR) + L"\\add-folder-empty");
  ::CreateDirectoryW(empty, nullptr);
  ::CreateDirectoryW(empty + L"\\sub", nullptr);
  const struct {
    CString folder;
    const wchar_t* client;
    bool found;
  } scans[] = {{empty, L"Thunderbird", false}, {Sources(L"Eudora"), L"Eudora", true}};
  for (const auto& scan : scans) {
    SCOPED_TRACE(CStringA(scan.folder).GetString());
    page_.done = false;
    ASSERT_TRUE(page_.scan.Start(Inputs(scan.folder, scan.client)));
    ASSERT_TRUE(WaitForScanEnd());
    EXPECT_EQ(page_.scan.FoundMailboxes(), scan.found);
    EXPECT_TRUE(page_.scan.UnfollowedLinks().empty());
    ASSERT_TRUE(page_.Open());
  }
  EXPECT_EQ(AddFolderFindings(empty, false, {}), L"No mailbox was found in the folder " + empty + L".");
  // Nothing to report gives an empty text.
  EXPECT_EQ(AddFolderFindings(empty, true, {}), CString());

  FolderVisits visits;
  // This path is not created, so both attempts to enter it fail. The second argument tells whether
  // it was met as a link, and only then is it kept for the report.
  const CString nowhere = empty + L"\\nowhere";
  EXPECT_EQ(visits.Enter(nowhere, false), FolderVisits::Entry::unreachable);
  EXPECT_TRUE(visits.Unfollowed().empty()) << "a folder that is not a link is not said";
  EXPECT_EQ(visits.Enter(nowhere, true), FolderVisits::Entry::unreachable);
  EXPECT_EQ(visits.Unfollowed(), std::vector<CString>{nowhere});
  EXPECT_EQ(visits.Enter(empty, false), FolderVisits::Entry::first);
  // Another spelling of the folder just entered. It must count as the same one, so comparing path
  // texts would not be enough.
  EXPECT_EQ(visits.Enter(empty + L"\\sub\\..", true), FolderVisits::Entry::again);
  EXPECT_EQ(AddFolderFindings(empty, true, visits.Unfollowed()),
            L"These links could not be followed, so what they lead to was not searched:\r\n" + nowhere);
  // With both findings to report, the mailbox sentence comes first and a blank line parts it from
  // the links.
  EXPECT_EQ(AddFolderFindings(empty, false, visits.Unfollowed()),
            L"No mailbox was found in the folder " + empty +
                L".\r\n\r\nThese links could not be followed, so what they lead to was not searched:\r\n" + nowhere);
}

// Enough folders, each with a mailbox that must be read, that the scan is
// still running when the test presses Stop.
CString ManyMailboxFolders() {
  const CString base = FullPath(CString(TEST_OUTPUT_DIR) + L"\\add-folder-many");
  ::CreateDirectoryW(base, nullptr);
  // 400 folders with one mailbox each make 800 items below the root when the scan runs to its end;
  // the Stop test takes a smaller number as proof that it did not. Existing files are overwritten,
  // so a repeated run starts from the same content.
  for (int index = 0; index < 400; ++index) {
    const CString folder = base + L"\\f" + std::to_wstring(index).c_str();
    ::CreateDirectoryW(folder, nullptr);
    HANDLE file =
        ::CreateFileW(folder + L"\\In", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, kMboxMessage, sizeof(kMboxMessage) - 1, &written, nullptr);
    ::CloseHandle(file);
  }
  return base;
}

// Presses Stop in the progress dialog in the middle of a scan, then checks that the scan ends and
// that what it had found so far remains usable.
TEST_F(AddFolderScanTest, StopEndsTheScanAndKeepsTheItemsTickedAndExpanded) {
  const CString folder = ManyMailboxFolders();
  CProgressDlg progress(nullptr);
  ASSERT_TRUE(progress.Create(IDD_ADD_FOLDER_PROGRESS, nullptr));
  // The dialog passes its Stop on to this window, where the page raises the flag that the scan
  // reads.
  progress.m_pNotifyWnd = &page_;
  progress.ShowWindow(SW_SHOWNOACTIVATE);
  ASSERT_TRUE(page_.scan.Start(Inputs(folder, L"Thunderbird", progress.m_wndFolderName.m_hWnd)));
  // Ten items are the root and nine below it, so the stop comes when there is something to keep;
  // the check for at least nine items further down rests on this.
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return Tree().GetCount() >= 10; }, std::chrono::seconds(30)));

  // Answers the dialog's question with Yes. It must be in place before the button is pressed,
  // since a real message box would hold up the test.
  wintest::MessageBoxHook boxes(IDYES);
  ASSERT_TRUE(boxes.installed());
  progress.SendMessage(WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitForScanEnd());
  EXPECT_EQ(page_.GetSafeHwnd(), nullptr) << "the wizard closed";

  CString shown;
  // Read before the dialog is destroyed. The text must still begin with the path of one of the
  // generated folders.
  progress.m_wndFolderName.GetWindowText(shown);
  EXPECT_EQ(shown.Find(folder + L"\\f"), 0) << CStringA(shown).GetString();
  progress.DestroyWindow();

  ExpectRoot(folder);
  const auto found = ItemsBelowRoot(folder);
  EXPECT_GE(found.size(), 9u);
  EXPECT_LT(found.size(), 800u) << "the walk ended early";
  for (const auto& [texts, item] : found) {
    SCOPED_TRACE(CStringA(texts).GetString());
    EXPECT_TRUE(item.checked);
    // Mailboxes are left out, as these have nothing below them to expand.
    if (item.kind == kFolderItem) {
      EXPECT_TRUE(item.expanded);
    }
  }
}

// The filled tree as the user sees it after Add Folder over a profile.
TEST_F(AddFolderScanTest, RendersTheFilledTree) {
  const CString folder = Sources(L"Thunderbird\\Profiles");
  ASSERT_TRUE(page_.scan.Start(Inputs(folder, L"Thunderbird")));
  ASSERT_TRUE(WaitForScanEnd());
  // Lets outstanding paint messages through, so that the picture shows the filled tree.
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas shot = wintest::captureWindow(frame_->m_hWnd);
  // Checks only that the picture could be saved. How the tree looks is not compared with anything.
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/add-folder-scan.png"));
}

}  // namespace
