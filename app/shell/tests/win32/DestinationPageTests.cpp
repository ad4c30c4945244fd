/*
 * Drives CPstDestinationSelectionPage inside a real wizard sheet and checks how it handles PST,
 * MSG, EML and Office 365 targets. The fixture makes a recording frame the application's main
 * window and answers the file dialogs with prepared values. A test fills the controls, calls
 * OnWizardNext and reads the result from the message boxes caught by the hook, the stored
 * destination path and the messages the frame received. An accepted target sends UWM_SAVE_STARTED
 * and then UWM_START_SAVE; a refused one shows a box and sends neither.
 */
#include "app/shell/tests/win32/PlainImapServer.h"  // before the system headers: it brings Winsock 2

#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CPstDestinationSelectionPage.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/SaveWizardResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoPropertySheet.h"

namespace {

const wchar_t kBoxTitle[] = L"Tavrel VAVI Duvari";

// Stands in for the program's frame: notes the save messages it is sent.
class SaveMessagesFrame : public CFrameWnd {
 public:
  std::vector<UINT> received;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == UWM_SAVE_STARTED || message == UWM_START_SAVE || message == UWM_PAUSE_SAVE ||
        message == UWM_STOP_SAVE) {
      // Kept in order of arrival, since the tests compare the whole sequence. The message ends
      // here and is not passed on to CFrameWnd.
      received.push_back(message);
      return 1;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// Answers the page's file and folder dialogs without showing any. A test sets the answer before it
// clicks a browse button; an empty folder stands for Cancel. The titles of folder dialogs are
// noted for checking.
class FolderAnswer : public ShellFileDialogs {
 public:
  std::vector<CString> PickFiles(CWnd*, const CString&, const CString&) override { return files; }
  CString PickFolder(CWnd*, const CString& title, PathBox) override {
    titles.push_back(title);
    return folder;
  }
  CString folder;
  std::vector<CString> files;
  std::vector<CString> titles;
};

CString FreshFolder(const wchar_t* name) {
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  // GetTempPathW returns a path that ends in a backslash, so the name is added directly. A folder
  // that already exists is used with what it holds.
  CString folder = CString(temp) + name;
  ::CreateDirectoryW(folder, nullptr);
  return folder;
}

class DestinationPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // MFC allows one application object, so one is made here only when the test program has none.
    if (AfxGetApp() == nullptr) ownApp_ = std::make_unique<CWinApp>(L"DestinationPageTests");
    ASSERT_TRUE(frame_->Create(nullptr, L"Save frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200)));
    // Put back in TearDown before the frame is destroyed, so the application is not left pointing
    // at a deleted window.
    savedMainWnd_ = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = frame_;
    // Tests change options_ and dialogs_ and read workers_ after this call, so the page has to
    // work on these same objects and not on copies.
    page_ = std::make_unique<CPstDestinationSelectionPage>(options_, workers_, dialogs_);
    // Must be set before Create, which builds the sheet from these flags.
    sheet_.m_psh.dwFlags |= PSH_WIZARD;
    sheet_.AddPage(page_.get());
    ASSERT_TRUE(sheet_.Create(frame_));
    folder_ = FreshFolder(L"savewiz-destination");
  }
  void TearDown() override {
    // The frame is the sheet's parent, so the sheet goes first, while the page and its controls
    // still have a live owner.
    if (sheet_.GetSafeHwnd() != nullptr) sheet_.DestroyWindow();
    AfxGetApp()->m_pMainWnd = savedMainWnd_;
    frame_->DestroyWindow();
  }

  // SendMessage returns after the click has been handled, so a test can check its effect on the
  // next line.
  void Click(int id) { page_->GetDlgItem(id)->SendMessage(BM_CLICK); }
  CString Text(int id) {
    CString text;
    page_->GetDlgItemText(id, text);
    return text;
  }
  // Compares the whole list: a missing, repeated or swapped message fails, and so does one left
  // over from an earlier step. Tests that loop clear the list for each case.
  bool Started() { return frame_->received == std::vector<UINT>{UWM_SAVE_STARTED, UWM_START_SAVE}; }

  std::unique_ptr<CWinApp> ownApp_;
  SaveMessagesFrame* frame_ = new SaveMessagesFrame;  // deletes itself with its window
  CWnd* savedMainWnd_ = nullptr;
  SaveOptions options_;
  WorkerControl workers_;
  FolderAnswer dialogs_;
  std::unique_ptr<CPstDestinationSelectionPage> page_;
  // Declared after page_ and so destroyed before it: the sheet holds a plain pointer to the page.
  CDovoPropertySheet sheet_;
  CString folder_;
};

// A new store's name gets ".pst" unless it has it in any case; the folder
// must exist.
TEST_F(DestinationPage, SaveChecksTheNewPstPath) {
  const struct {
    CString typed;
    CString stored;  // empty when refused
    // Null marks a path that is accepted. Archive.2020 becomes Archive.2020.pst, because .2020
    // does not count as the extension, while Archive.PST stays as typed.
    const wchar_t* message;
    UINT icon;
  } cases[] = {
      {folder_ + L"\\Archive", folder_ + L"\\Archive.pst", nullptr, 0},
      {folder_ + L"\\Archive.PST", folder_ + L"\\Archive.PST", nullptr, 0},
      {folder_ + L"\\Archive.2020", folder_ + L"\\Archive.2020.pst", nullptr, 0},
      {L"Archive.pst", L"", L"Please select correct path to create new pst.", MB_ICONEXCLAMATION},
      {folder_ + L"\\missing\\Archive.pst", L"", L"Please select correct path to create new pst.", MB_ICONEXCLAMATION},
      {folder_ + L"\\", L"", L"Please specify the name of PST file.", MB_ICONEXCLAMATION},
      {L"", L"", L"Please specify a valid path to create new PST file.", MB_ICONINFORMATION},
  };
  for (const auto& test : cases) {
    // A new hook for each case, so its list of calls starts empty.
    wintest::MessageBoxHook boxes(IDOK);
    ASSERT_TRUE(boxes.installed());
    frame_->received.clear();
    page_->SetDlgItemText(IDC_DEST_PATH, test.typed);
    // The result is -1 for accepted and refused paths alike, which keeps the wizard on this page;
    // the boxes and the frame's messages tell the two apart.
    EXPECT_EQ(page_->OnWizardNext(), -1) << std::wstring(test.typed);
    if (test.message == nullptr) {
      EXPECT_TRUE(boxes.calls().empty()) << std::wstring(test.typed);
      EXPECT_EQ(std::wstring(page_->GetDestinationPath()), std::wstring(test.stored));
      EXPECT_EQ(page_->ExistingPst, 0);
      EXPECT_TRUE(Started()) << std::wstring(test.typed);
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u) << std::wstring(test.typed);
      EXPECT_EQ(boxes.calls()[0].text, test.message);
      EXPECT_EQ(boxes.calls()[0].caption, kBoxTitle);
      // The type also carries the button flags, so the mask leaves just the icon to compare.
      EXPECT_EQ(boxes.calls()[0].type & MB_ICONMASK, test.icon);
      EXPECT_TRUE(frame_->received.empty()) << std::wstring(test.typed);
    }
  }
}

// MSG saves through a scratch store in the folder; EML names the folder.
TEST_F(DestinationPage, SaveChecksTheMessageFolder) {
  const struct {
    int format;
    CString typed;
    // For MSG this is the scratch store, tavrel.pst inside the typed folder; for EML it is the
    // folder unchanged.
    CString stored;
    const wchar_t* message;
  } cases[] = {
      {IDC_DEST_MSG, folder_, folder_ + L"\\tavrel.pst", nullptr},
      {IDC_DEST_EML, folder_, folder_, nullptr},
      {IDC_DEST_MSG, L"", L"", L"Please specify a valid path to save in MSG."},
      {IDC_DEST_EML, L"", L"", L"Please specify a valid path to save in EML."},
      {IDC_DEST_MSG, folder_ + L"\\missing", L"", L"Please select correct path to save in MSG."},
      {IDC_DEST_EML, folder_ + L"\\missing", L"", L"Please select correct path to save in EML."},
  };
  for (const auto& test : cases) {
    wintest::MessageBoxHook boxes(IDOK);
    frame_->received.clear();
    Click(test.format);
    EXPECT_EQ(page_->SaveType, test.format == IDC_DEST_MSG ? SaveOptions::kMsg : SaveOptions::kEml);
    page_->SetDlgItemText(IDC_DEST_PATH, test.typed);
    page_->OnWizardNext();
    if (test.message == nullptr) {
      EXPECT_TRUE(boxes.calls().empty());
      EXPECT_EQ(std::wstring(page_->GetDestinationPath()), std::wstring(test.stored));
      EXPECT_TRUE(Started());
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u) << std::wstring(test.typed);
      EXPECT_EQ(boxes.calls()[0].text, test.message);
      EXPECT_TRUE(frame_->received.empty());
    }
  }
}

// The folder browser: a PST gets the new store's name in the folder and
// keeps its path on Cancel; MSG and EML take the folder or nothing.
TEST_F(DestinationPage, BrowseFillsThePathByFormat) {
  dialogs_.folder = folder_;
  Click(IDC_DEST_BROWSE);
  EXPECT_EQ(std::wstring(Text(IDC_DEST_PATH)), std::wstring(folder_ + L"\\TavrelRUdiVeVOZ.PST"));
  // From here the dialog answers as if cancelled, and the path filled in by the first click has to
  // survive.
  dialogs_.folder.Empty();
  Click(IDC_DEST_BROWSE);
  EXPECT_EQ(std::wstring(Text(IDC_DEST_PATH)), std::wstring(folder_ + L"\\TavrelRUdiVeVOZ.PST"));
  for (int format : {IDC_DEST_MSG, IDC_DEST_EML}) {
    Click(format);
    dialogs_.folder = folder_;
    Click(IDC_DEST_BROWSE);
    EXPECT_EQ(std::wstring(Text(IDC_DEST_PATH)), std::wstring(folder_));
    dialogs_.folder.Empty();
    Click(IDC_DEST_BROWSE);
    // Unlike the PST case, a cancelled dialog clears the folder that was just filled in.
    EXPECT_TRUE(Text(IDC_DEST_PATH).IsEmpty());
  }
  ASSERT_FALSE(dialogs_.titles.empty());
  EXPECT_EQ(std::wstring(dialogs_.titles[0]), L"Select destination");
}

TEST_F(DestinationPage, AnExistingStoreMustBeChosen) {
  wintest::MessageBoxHook boxes(IDOK);
  Click(IDC_DEST_EXISTING_PST);
  EXPECT_EQ(page_->ExistingPst, 1);
  // Nothing is chosen yet, so this call brings up the one box counted below. The second call,
  // after the browse, must add none, and Started holds only if this first call sent the frame
  // nothing.
  page_->OnWizardNext();
  dialogs_.files = {folder_ + L"\\Old.pst"};
  Click(IDC_DEST_BROWSE_EXISTING);
  page_->OnWizardNext();
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"Please select the existing PST file in which you want to save converted items.");
  EXPECT_EQ(std::wstring(page_->GetDestinationPath()), std::wstring(folder_ + L"\\Old.pst"));
  EXPECT_TRUE(Started());
}

// TLS only: a server that answers in the clear gets no credentials, and
// there is no second try without TLS.
TEST_F(DestinationPage, APlainServerGetsNoLoginAndIsReported) {
  PlainImapServer server;
  // Points the Office 365 login at the local server, so the test needs no network. This has to
  // happen before OnWizardNext, which makes the connection.
  options_.Office365Host = L"127.0.0.1";
  options_.Office365Port = server.port;
  wintest::MessageBoxHook boxes(IDOK);
  Click(IDC_DEST_OFFICE365);
  EXPECT_EQ(page_->SaveType, SaveOptions::kOffice365);
  page_->SetDlgItemText(IDC_DEST_EMAIL, L"anna@example.org");
  page_->SetDlgItemText(IDC_DEST_PASSWORD, L"Secret-Word-1");
  page_->OnWizardNext();

  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            L"Unable to connect destination server\r\nPlease verify server or internet settings and try again.");
  EXPECT_TRUE(frame_->received.empty());
  // Exactly one: zero would mean the page never reached the server, and two that it tried again.
  EXPECT_EQ(server.connections.load(), 1);
  const std::string sent = server.Received();
  EXPECT_EQ(sent.find("LOGIN"), std::string::npos);
  EXPECT_EQ(sent.find("Secret-Word-1"), std::string::npos);
  EXPECT_EQ(sent.find("anna@example.org"), std::string::npos);
}

TEST_F(DestinationPage, Office365AsksForTheAccountFirst) {
  wintest::MessageBoxHook boxes(IDOK);
  Click(IDC_DEST_OFFICE365);
  // Both boxes are empty, which gives the first message. The second call has an address but no
  // password, so the order of the two messages shows which is checked first.
  page_->OnWizardNext();
  page_->SetDlgItemText(IDC_DEST_EMAIL, L"anna@example.org");
  page_->OnWizardNext();
  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(boxes.calls()[0].text, L"Please enter email id.");
  EXPECT_EQ(boxes.calls()[1].text, L"Please enter password.");
}

// The progress dialog's Stop sets both stop flags before the frame hears of it.
TEST_F(DestinationPage, StopFromTheProgressDialogSetsTheFlagsAndTellsTheFrame) {
  // Sent to the page, not to the frame; the comparison at the end shows that the page passes both
  // messages on in order.
  page_->SendMessage(UWM_PAUSE_SAVE, 0, 1);
  page_->SendMessage(UWM_STOP_SAVE);
  EXPECT_TRUE(workers_.StopRequested);
  EXPECT_TRUE(workers_.SaveAborted);
  EXPECT_EQ(frame_->received, (std::vector<UINT>{UWM_PAUSE_SAVE, UWM_STOP_SAVE}));
}

TEST_F(DestinationPage, ForgetPasswordEmptiesTheBox) {
  Click(IDC_DEST_OFFICE365);
  page_->SetDlgItemText(IDC_DEST_PASSWORD, L"Secret-Word-1");
  page_->ForgetPassword();
  EXPECT_TRUE(Text(IDC_DEST_PASSWORD).IsEmpty());
  // The password must be gone from what GetPassword returns as well as from the control.
  EXPECT_TRUE(page_->GetPassword().IsEmpty());
}

TEST_F(DestinationPage, Screenshots) {
  // Shown without taking the focus. The sheet has to be visible and its pending paint messages
  // handled before a capture shows the current controls.
  sheet_.ShowWindow(SW_SHOWNOACTIVATE);
  page_->SetDlgItemText(IDC_DEST_PATH, L"C:\\Mail\\TavrelRUdiVeVOZ.PST");
  wintest::pumpPendingMessages();
  // Checks that the picture could be taken and written; its content is left for a person to look
  // at.
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(sheet_.m_hWnd), TEST_OUTPUT_DIR "/destination-page-pst.png"));
  Click(IDC_DEST_OFFICE365);
  wintest::pumpPendingMessages();
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(sheet_.m_hWnd), TEST_OUTPUT_DIR "/destination-page-365.png"));
}

}  // namespace
