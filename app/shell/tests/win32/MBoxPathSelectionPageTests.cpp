/*
 * Runs the wizard page that collects mailbox files inside a real property sheet, with nobody at
 * the keyboard. Open dialogs are answered from a queue in PickedFiles, a hook catches message
 * boxes, and the tree of a test frame receives the result. A test calls Show to build a new page
 * for a client, feeds it through Pick or calls its handlers directly, then reads back rows, boxes,
 * frame state or tree. The page works on the fixture's own frameState_, clientPage_ and dialogs_,
 * so a test can change them while the page lives and see it react.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CMBoxPathSelectionPage.h"
#include "app/shell/CProgressDlg.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellBars.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "app/sources/MailboxDetection.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoPropertySheet.h"

namespace {

const wchar_t kBoxTitle[] = L"Tavrel VAVI Duvari";
const wchar_t kTbird[] = L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders";

// Gives the absolute path, because TreeShape cuts this exact prefix out of what the tree holds.
CString SourcesFolder() {
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(CString(TESTDATA_DIR) + L"\\shell-sources", MAX_PATH, full, nullptr);
  return full;
}

CString Sample(const CString& relative) { return SourcesFolder() + L"\\" + relative; }

// Answers each Open dialog with the next list of files, as if a person
// picked them; Cancel once the lists run out.
class PickedFiles : public ShellFileDialogs {
 public:
  // The filter and title are noted before the queue is looked at, so a dialog that ends in Cancel
  // is recorded too. Lists are used up oldest first, one for each dialog.
  std::vector<CString> PickFiles(CWnd*, const CString& filter, const CString& title) override {
    filters.push_back(filter);
    titles.push_back(title);
    if (picks.empty()) return {};
    std::vector<CString> next = picks.front();
    picks.pop_front();
    return next;
  }
  CString PickFolder(CWnd*, const CString&, PathBox) override { return CString(); }

  std::deque<std::vector<CString>> picks;
  std::vector<CString> filters;
  std::vector<CString> titles;
};

class PathPage : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
    frameState_.FolderTree = &frame_->Tree();
  }
  // The sheet is created with the frame as its parent, so the wizard has to go while the frame
  // still stands. The null check matters because TearDown also runs after a failed assertion in
  // SetUp.
  void TearDown() override {
    wizard_.reset();
    if (frame_ != nullptr) frame_->Close();
  }

  // The page in a wizard of its own, as a fresh run for the client.
  struct Wizard {
    explicit Wizard(PathPage& test) : page(test.frameState_, test.clientPage_, test.dialogs_) {}
    // The window is destroyed here, in the destructor's body, while the page and sheet objects
    // both still exist; the members themselves go only afterwards.
    ~Wizard() {
      if (sheet.GetSafeHwnd() != nullptr) sheet.DestroyWindow();
    }
    CMBoxPathSelectionPage page;
    CDovoPropertySheet sheet;
  };
  // The old wizard is released first, since assigning the new one directly would have two pages
  // alive at once. An assertion that fails in here leaves only Show, not the calling test.
  void Show(const CString& client) {
    wizard_.reset();
    wizard_ = std::make_unique<Wizard>(*this);
    clientPage_.m_strClient = client;
    clientPage_.m_nListedFiles = 0;
    // Has to be set before Create, which builds the sheet from these flags.
    wizard_->sheet.m_psh.dwFlags |= PSH_WIZARD;
    wizard_->sheet.AddPage(&wizard_->page);
    // Create makes a modeless sheet and returns at once, so the test can go on to drive the page
    // itself.
    ASSERT_TRUE(wizard_->sheet.Create(frame_));
  }
  CMBoxPathSelectionPage& Page() { return wizard_->page; }
  // The answer is queued before the handler runs, as the dialog is asked for from within
  // OnAddFiles.
  void Pick(std::vector<CString> files) {
    dialogs_.picks.push_back(std::move(files));
    Page().OnAddFiles();
  }
  // A key as the page's message loop hands it over.
  MSG Message(UINT message, WPARAM key) {
    MSG msg = {};
    msg.hwnd = Page().GetSafeHwnd();
    msg.message = message;
    msg.wParam = key;
    return msg;
  }
  std::vector<CString> Rows() {
    std::vector<CString> rows;
    for (int row = 0; row < Page().m_wndFileList.GetItemCount(); ++row) {
      rows.push_back(Page().m_wndFileList.GetItemText(row, 0));
    }
    return rows;
  }
  // Each item as indent, text, kind and path, with the samples' folder cut
  // to "~" so that the expected shapes read short.
  std::vector<std::wstring> TreeShape(HTREEITEM parent = TVI_ROOT, int depth = 0) {
    CMyNewTreeCtl& tree = frame_->Tree();
    std::vector<std::wstring> lines;
    const CString base = SourcesFolder();
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item)) {
      // The item data holds a pointer to the record. An item without one is still listed, as kind
      // 0 and "(no record)", so it shows up as a mismatch instead of a crash.
      const auto* record = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(item));
      CString text = tree.GetItemText(item);
      CString path = record != nullptr ? record->path : CString(L"(no record)");
      text.Replace(base, L"~");
      path.Replace(base, L"~");
      const int kind = record != nullptr ? record->kind : 0;
      // A ticked item gets no suffix. For example, a ticked Inbox one level down with kind 10243
      // reads as two spaces, then "Inbox 10243 ~\...\Inbox".
      lines.push_back(std::wstring(depth * 2, L' ') + text.GetString() + L" " + std::to_wstring(kind) + L" " +
                      path.GetString() + (tree.GetCheck(item) ? L"" : L" unticked"));
      // Children follow their parent directly, so the flat list together with the indent fixes the
      // whole shape and order of the tree.
      for (const std::wstring& line : TreeShape(item, depth + 1)) lines.push_back(line);
    }
    return lines;
  }

  FolderViewTestFrame* frame_ = nullptr;
  SourceWizardFrameState frameState_;
  CSelectEMailClientPage clientPage_{frameState_};  // never shown: the path page reads its choice
  PickedFiles dialogs_;
  // Declared last so that it is destroyed first: the page in it uses the members above.
  std::unique_ptr<Wizard> wizard_;
};

TEST_F(PathPage, ThunderbirdTestsFilesWithoutExtensionAndPassesOverOthers) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  Show(L"Thunderbird");
  const CString inbox = Sample(CString(kTbird) + L"\\Inbox");
  const CString notes = Sample(CString(kTbird) + L"\\notes.txt");
  const CString notMbox = Sample(L"Claws\\Mail\\inbox\\1");
  Pick({notes, inbox, notMbox});

  EXPECT_EQ(Rows(), std::vector<CString>{inbox});
  // Three files are picked but only one box appears: notes.txt is dropped without a word, while
  // the file named "1", having no extension, is tested and refused by name.
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, std::wstring(L"\"" + notMbox + L"\"  file is not valid."));
  EXPECT_EQ(boxes.calls()[0].caption, kBoxTitle);
  EXPECT_EQ(boxes.calls()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(dialogs_.filters, std::vector<CString>{L""});
  EXPECT_EQ(dialogs_.titles, std::vector<CString>{L"Select MBOX file..."});

  // Shown only for the picture; the pending messages are pumped so that the sheet has painted
  // before the capture.
  wizard_->sheet.ShowWindow(SW_SHOWNOACTIVATE);
  wintest::pumpPendingMessages();
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(wizard_->sheet.m_hWnd), TEST_OUTPUT_DIR "/path-page.png"));
}

TEST_F(PathPage, TheSameFileInOtherLetterCaseIsAlreadyAdded) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  Show(L"Eudora");
  const CString in = Sample(L"Eudora\\In.mbx");
  CString shouted = in;
  shouted.MakeUpper();
  Pick({in});
  Pick({shouted, in});

  // The row keeps the spelling picked first, while each box quotes the path as it was picked the
  // second time.
  EXPECT_EQ(Rows(), std::vector<CString>{in});
  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(boxes.calls()[0].text, std::wstring(L"\"" + shouted + L"\" already added."));
  EXPECT_EQ(boxes.calls()[1].text, std::wstring(L"\"" + in + L"\" already added."));
  EXPECT_EQ(boxes.calls()[1].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_EQ(dialogs_.filters.back(), L"The MBX Files:(*.MBX;*.mbx)|*.mbx;*.mbx||");
}

TEST_F(PathPage, RemoveAsksForRowsAndDeletesTheSelectedOnes) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  Show(L"Eudora");
  Page().OnRemoveFiles();
  const CString in = Sample(L"Eudora\\In.mbx");
  const CString out = Sample(L"Eudora\\Out.mbx");
  Pick({in, out});
  // Nothing is selected yet, so the Delete key leads to the second message and leaves both rows
  // alone. A true result means the page has consumed the key.
  MSG del = Message(WM_KEYDOWN, VK_DELETE);
  EXPECT_TRUE(Page().PreTranslateMessage(&del));

  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(boxes.calls()[0].text, L"No MBOX file(s) added to the list.");
  EXPECT_EQ(boxes.calls()[1].text, L"Select MBOX file(s) to remove from the list.");
  EXPECT_EQ(Rows().size(), 2u);

  Page().m_wndFileList.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_TRUE(Page().PreTranslateMessage(&del));
  EXPECT_EQ(Rows(), std::vector<CString>{in});
  // Character 1 is what Ctrl+A produces. It selects the one row still left, which the next call
  // then removes.
  MSG selectAll = Message(WM_CHAR, 1);
  EXPECT_TRUE(Page().PreTranslateMessage(&selectAll));
  Page().OnRemoveFiles();
  EXPECT_TRUE(Rows().empty());
}

TEST_F(PathPage, GoingBackKeepsEveryRowUnlessTheClientWasSwitched) {
  wintest::MessageBoxHook boxes(IDOK);
  Show(L"Eudora");
  const CString in = Sample(L"Eudora\\In.mbx");
  const CString out = Sample(L"Eudora\\Out.mbx");
  Pick({in, out});

  Page().OnWizardBack();
  // Leaving by Back stores the row count, 2 here, on the client page. On return a count other than
  // zero keeps the rows, and zero clears them.
  EXPECT_EQ(clientPage_.m_nListedFiles, 2);
  Page().OnSetActive();
  EXPECT_EQ(Rows(), (std::vector<CString>{in, out}));

  Page().OnWizardBack();
  clientPage_.m_nListedFiles = 0;  // what a switch of client leaves
  Page().OnSetActive();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(PathPage, FinishWithoutRowsTakesBackTheLoadedClientAndKeepsTheTree) {
  Show(L"Opera");
  frameState_.CurrentClient = L"Opera";
  frameState_.LoadedClient = L"Eudora";
  frame_->Tree().InsertItem(L"kept");
  Page().OnWizardFinish();
  EXPECT_EQ(frameState_.CurrentClient, L"Eudora");
  // The one item is "kept", inserted by the test itself: finishing with no rows neither clears the
  // tree nor adds to it.
  EXPECT_EQ(frame_->Tree().GetCount(), 1u);
}

TEST_F(PathPage, CancelTakesBackTheLoadedClientAndStopsTheScan) {
  const struct {
    const wchar_t* loaded;
    const wchar_t* current;
  } cases[] = {{L"", L"Opera"}, {L"Eudora", L"Eudora"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(CStringA(test.loaded).GetString());
    Show(L"Opera");
    frameState_.CurrentClient = L"Opera";
    frameState_.LoadedClient = test.loaded;
    EXPECT_TRUE(Page().OnQueryCancel());
    EXPECT_EQ(frameState_.CurrentClient, test.current);
    // The page's own client code has to follow the frame's, so both are compared with the same
    // value.
    EXPECT_EQ(Page().m_strClientCode, test.current);
    EXPECT_EQ(Page().m_nStop, 1);
  }
}

TEST_F(PathPage, TheProgressStopReachesThePageForAsLongAsItLives) {
  CProgressDlg progress(nullptr);
  CProgressDlg* const saved = ScanProgressDialog;
  // Set before Show, because the page registers itself with this dialog while the wizard is being
  // built.
  ScanProgressDialog = &progress;
  Show(L"Thunderbird");
  EXPECT_EQ(progress.m_pNotifyWnd, &Page());
  Page().SendMessage(UWM_STOP_SCAN);
  EXPECT_EQ(Page().m_nStop, 1);
  wizard_.reset();
  // A page that goes away must take its pointer back, or the dialog would be left notifying a
  // destroyed window.
  EXPECT_EQ(progress.m_pNotifyWnd, nullptr);
  // The global must not outlive the local dialog. The checks above are EXPECTs, so this line is
  // reached even when one of them fails.
  ScanProgressDialog = saved;
}

TEST_F(PathPage, EachButtonSaysWhatItDoes) {
  Show(L"Thunderbird");
  const struct {
    CWnd* button;
    const wchar_t* tip;
  } cases[] = {{&Page().m_wndAddFiles, L"Add MBOX file(s) to convert"},
               {&Page().m_wndAddFolder, L"Add folder containing MBOX file(s)"},
               {&Page().m_wndRemoveFiles, L"Remove selected file(s)"}};
  ASSERT_NE(Page().m_wndToolTip.GetSafeHwnd(), nullptr);
  for (const auto& test : cases) {
    CString tip;
    Page().m_wndToolTip.GetText(tip, test.button);
    EXPECT_EQ(tip, test.tip);
  }
}

// Every listed file can be reached from the tree, under the folder it lies in.
TEST_F(PathPage, FinishShapesTheTreeByClient) {
  const CString tbird = kTbird;
  // Files are given relative to the samples folder, and shape is the text TreeShape should return.
  // Message files such as .eml, .emlx and the numbered Claws ones yield only their folder, whereas
  // a mailbox file gets an item of its own beneath it. Folders stay side by side at the top level:
  // Inbox.sbd is not nested under Inbox.
  struct Case {
    const wchar_t* client;
    std::vector<CString> files;
    std::vector<std::wstring> shape;
  } cases[] = {
      {L"Sparrow",
       {L"Sparrow\\Inbox\\3F2504E0-4F89-11D3-9A0C-0305E82C3301.eml",
        L"Sparrow\\Sent\\9B2D1C44-0A7E-4F1B-8C3D-5E6F7A8B9C0D.eml"},
       {L"~\\Sparrow\\Inbox 10241 ~\\Sparrow\\Inbox", L"~\\Sparrow\\Sent 10241 ~\\Sparrow\\Sent"}},
      {L"AppleMail",
       {L"AppleMail\\Mail\\V2\\Mailboxes\\INBOX.mbox\\Messages\\1041.emlx",
        L"AppleMail\\Mail\\V2\\Mailboxes\\INBOX.mbox\\Messages\\1042.emlx", tbird + L"\\Inbox"},
       {L"~\\AppleMail\\Mail\\V2\\Mailboxes\\INBOX.mbox\\Messages 10241 "
        L"~\\AppleMail\\Mail\\V2\\Mailboxes\\INBOX.mbox\\Messages",
        std::wstring(L"~\\") + kTbird + L" 10241 ~\\" + kTbird,
        std::wstring(L"  Inbox 10243 ~\\") + kTbird + L"\\Inbox"}},
      {L"ClawsMail",
       {L"Claws\\Mail\\inbox\\1", L"Claws\\Mail\\inbox\\2", L"Claws\\Mail\\sent\\1"},
       {L"~\\Claws\\Mail\\inbox 10241 ~\\Claws\\Mail\\inbox", L"~\\Claws\\Mail\\sent 10241 ~\\Claws\\Mail\\sent"}},
      {L"Thunderbird",
       {tbird + L"\\Inbox", tbird + L"\\My.Mail\\Work", tbird + L"\\Inbox.sbd\\Sub"},
       {std::wstring(L"~\\") + kTbird + L" 10241 ~\\" + kTbird,
        std::wstring(L"  Inbox 10243 ~\\") + kTbird + L"\\Inbox",
        std::wstring(L"~\\") + kTbird + L"\\My.Mail 10241 ~\\" + kTbird + L"\\My.Mail",
        std::wstring(L"  Work 10243 ~\\") + kTbird + L"\\My.Mail\\Work",
        std::wstring(L"~\\") + kTbird + L"\\Inbox.sbd 10241 ~\\" + kTbird + L"\\Inbox.sbd",
        std::wstring(L"  Sub 10243 ~\\") + kTbird + L"\\Inbox.sbd\\Sub"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(CStringA(test.client).GetString());
    // All cases share one frame, so items from the case before would otherwise appear in this
    // one's shape.
    frame_->Tree().DeleteAllItems();
    wintest::MessageBoxHook boxes(IDOK);
    Show(test.client);
    std::vector<CString> files;
    for (const CString& file : test.files) files.push_back(Sample(file));
    Pick(files);
    // Checked before finishing, so that a file refused on adding is not mistaken for a wrongly
    // shaped tree.
    ASSERT_EQ(Rows().size(), files.size());
    ASSERT_TRUE(Page().OnWizardFinish());
    EXPECT_EQ(frameState_.CurrentClient, test.client);
    EXPECT_EQ(TreeShape(), test.shape);
    EXPECT_TRUE(boxes.calls().empty());
  }
}

}  // namespace
