#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeMailPreviewView.h"
#include "app/shell/ShellMessages.h"
#include "testing/win32/allocation/FailingAllocation.h"
#include "app/shell/tests/win32/ShownPage.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/tests/TestFiles.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"

namespace {

constexpr UINT_PTR kWizardTimer = 3;

std::string Message(const char* from, const char* to, const char* subject, const char* body) {
  return std::string("From ") + from + " Mon Jan  5 10:11:12 2015\r\nFrom: " + from + "\r\nTo: " + to +
         "\r\nSubject: " + subject + "\r\nContent-Type: text/plain\r\n\r\n" + body + "\r\n";
}

const std::string kAnn = Message("ann@example.com", "bob@example.com", "Minutes", "The minutes of Monday.");
const std::string kBob = Message("bob@example.com", "cy@example.com", "Budget", "Numbers for March.");
const std::string kCy = Message("cy@example.com", "dee@example.com", "Lunch", "Noon at the corner.");

// The program's main frame made in this process, its temporary files in a
// folder of the test's own.
class FramePreview : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) ownApp_ = std::make_unique<CWinApp>(L"FramePreviewTests");
    AfxEnableControlContainer();
    frame_ = static_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(frame_->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
    frame_->KillTimer(kWizardTimer);
    frame_->m_strTempFolder = test_files::Folder() + L"\\";
    frame_->m_wizardState.LoadedClient = L"Thunderbird";
    preview_ = frame_->PreviewPane();
    ASSERT_NE(preview_, nullptr);
  }
  void TearDown() override {
    if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();
  }

  // A mailbox of the messages, each listed as the loader lists it; the
  // locators in the order of the messages.
  std::vector<CString> ListMailbox(const wchar_t* name, const std::vector<std::string>& messages) {
    std::string bytes;
    for (const std::string& message : messages) bytes += message;
    const CString path = test_files::Write(name, bytes);
    std::vector<CString> locators;
    LONGLONG start = 0;
    for (const std::string& message : messages) {
      const MessageLocator locator(path, start, start + static_cast<LONGLONG>(message.size()));
      frame_->m_messageLocators.Add(locator);
      locators.push_back(locator.Format());
      start = locator.GetEnd();
    }
    return locators;
  }
  LRESULT Preview(const CString& text) {
    return frame_->SendMessage(UWM_SHOW_PREVIEW, 0, reinterpret_cast<LPARAM>(text.GetString()));
  }
  std::string PageBytes() { return test_files::Read(frame_->m_strPreviewPage); }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;
  CZephodeMailPreviewView* preview_ = nullptr;
};

// The row's message, byte for byte, in the browser's page file; its To and
// the row's date in the header band, its body on the page.
TEST_F(FramePreview, ARowShowsItsOwnMessageWithItsHeaderBand) {
  const std::vector<CString> rows = ListMailbox(L"preview-inbox", {kAnn, kBob, kCy});
  frame_->SetPreviewHeader(L"bob@example.com", L"Budget", 0, L"Mon, 05 Jan 2015 10:11:12");
  EXPECT_EQ(preview_->m_strFrom, L"bob@example.com");
  EXPECT_EQ(preview_->m_strSubject, L"Budget");

  ASSERT_EQ(Preview(rows[1]), 1);
  EXPECT_TRUE(PageBytes() == kBob);
  EXPECT_EQ(GetExtensionToken(frame_->m_strPreviewPage), L".mht");
  EXPECT_EQ(preview_->m_strTo, L"cy@example.com");
  EXPECT_EQ(preview_->m_strDate, L"Mon, 05 Jan 2015 10:11:12");
  EXPECT_NE(ShownPage(*preview_).find(L"Numbers for March."), std::wstring::npos) << ShownPage(*preview_);
  // The extracted file goes once its copy is shown.
  EXPECT_EQ(::GetFileAttributesW(frame_->m_strExtractionPath), INVALID_FILE_ATTRIBUTES);
}

// A row of a later mailbox of the same load starts at its own mailbox's
// start, not at the end of the message listed before it.
TEST_F(FramePreview, ALoadOfTwoMailboxesPreviewsEachOnesOwnMessages) {
  const std::vector<CString> inbox = ListMailbox(L"preview-two-inbox", {kAnn, kBob});
  const std::vector<CString> sent = ListMailbox(L"preview-two-sent", {kCy, kAnn});
  const struct {
    CString row;
    std::string message;
  } cases[] = {{sent[0], kCy}, {inbox[1], kBob}, {sent[1], kAnn}, {inbox[0], kAnn}};
  for (const auto& c : cases) {
    ASSERT_EQ(Preview(c.row), 1) << CStringA(c.row).GetString();
    EXPECT_TRUE(PageBytes() == c.message) << CStringA(c.row).GetString();
  }
}

// Selecting the row shown last extracts nothing and keeps the page; another
// row in between lets it be shown again.
TEST_F(FramePreview, TheSameRowTwiceIsExtractedOnce) {
  const std::vector<CString> rows = ListMailbox(L"preview-twice", {kAnn, kBob});
  ASSERT_EQ(Preview(rows[0]), 1);
  const CString page = frame_->m_strPreviewPage;
  const CString extraction = frame_->m_strExtractionPath;
  EXPECT_EQ(Preview(rows[0]), 0);
  EXPECT_EQ(frame_->m_strPreviewPage, page);
  EXPECT_EQ(frame_->m_strExtractionPath, extraction);
  EXPECT_TRUE(PageBytes() == kAnn);
  ASSERT_EQ(Preview(rows[1]), 1);
  // The last page file goes with the next preview.
  EXPECT_EQ(::GetFileAttributesW(page), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Preview(rows[0]), 1);
}

// Once the preview shows something else, or the list was loaded anew, the
// row shown last is shown again.
TEST_F(FramePreview, TheRowShownLastIsShownAgainAfterAStatusPageOrANewLoad) {
  std::vector<CString> rows = ListMailbox(L"preview-again", {kAnn, kBob});
  ASSERT_EQ(Preview(rows[0]), 1);
  frame_->SendMessage(UWM_SHOW_EMPTY_PAGE, 0, 0);
  EXPECT_EQ(Preview(rows[0]), 1);
  EXPECT_TRUE(PageBytes() == kAnn);

  frame_->m_messageLocators.RemoveAll();
  rows = ListMailbox(L"preview-again", {kAnn, kBob});
  EXPECT_EQ(Preview(rows[0]), 1);
  EXPECT_EQ(Preview(rows[0]), 0);
}

// The two clients that do not write CR LF get it; every other client's
// bytes, a NUL byte among them, come out as they are.
TEST_F(FramePreview, MessagesComeOutWithCrLfAndEveryByte) {
  const char nulBody[] = "A\0B";
  const struct {
    const wchar_t* client;
    std::string stored;
    std::string shown;
  } cases[] = {
      {L"Entourage", "From: a@example.com\rSubject: cr\r\rone\rtwo\r",
       "From: a@example.com\r\nSubject: cr\r\n\r\none\r\ntwo\r\n"},
      {L"Postbox", "From: a@example.com\nSubject: lf\n\none\ntwo\n",
       "From: a@example.com\r\nSubject: lf\r\n\r\none\r\ntwo\r\n"},
      {L"Thunderbird", "From: a@example.com\nSubject: lf\r\n\r\n" + std::string(nulBody, 3) + "\rtail\n",
       "From: a@example.com\nSubject: lf\r\n\r\n" + std::string(nulBody, 3) + "\rtail\n"},
  };
  int mailbox = 0;
  for (const auto& c : cases) {
    frame_->m_wizardState.LoadedClient = c.client;
    const CString name = L"preview-ends-" + CString(std::to_wstring(++mailbox).c_str());
    const std::vector<CString> rows = ListMailbox(name, {kAnn, c.stored});
    ASSERT_EQ(Preview(rows[1]), 1) << CStringA(c.client).GetString();
    EXPECT_TRUE(PageBytes() == c.shown) << CStringA(c.client).GetString() << ": " << PageBytes();
  }
}

// A message that starts beyond 4 GiB of a sparse mailbox.
TEST_F(FramePreview, OffsetsBeyondFourGibibytesFindTheirMessage) {
  const CString mailbox = test_files::PathOf(L"preview-large");
  HANDLE file = ::CreateFileW(mailbox, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD returned = 0;
  ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  const LONGLONG start = (LONGLONG{5} << 30) + 77;
  LARGE_INTEGER at;
  at.QuadPart = start;
  ASSERT_TRUE(::SetFilePointerEx(file, at, nullptr, FILE_BEGIN));
  const std::string bytes = kBob + kCy;
  DWORD written = 0;
  ASSERT_TRUE(::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  ::CloseHandle(file);
  const LONGLONG bobEnd = start + static_cast<LONGLONG>(kBob.size());
  frame_->m_messageLocators.Add(MessageLocator(mailbox, 0, start));
  frame_->m_messageLocators.Add(MessageLocator(mailbox, start, bobEnd));
  frame_->m_messageLocators.Add(MessageLocator(mailbox, bobEnd, bobEnd + static_cast<LONGLONG>(kCy.size())));

  const LRESULT shown = Preview(MessageLocator(mailbox, start, bobEnd).Format());
  ::DeleteFileW(mailbox);
  ASSERT_EQ(shown, 1);
  EXPECT_TRUE(PageBytes() == kBob);
}

// A locator of any length reaches the preview whole.
TEST_F(FramePreview, ALocatorLongerThanAnOldPathBufferIsShown) {
  CString folder = test_files::Folder() + L"\\long";
  ::CreateDirectoryW(folder, nullptr);
  CString mailbox = folder + L"\\";
  while (mailbox.GetLength() < 250) mailbox += L'm';
  const MessageLocator locator(test_files::Write(mailbox.Mid(test_files::Folder().GetLength() + 1), kCy), 0,
                               static_cast<LONGLONG>(kCy.size()));
  ASSERT_EQ(::GetFileAttributesW(mailbox) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  frame_->m_messageLocators.Add(locator);
  ASSERT_GT(locator.Format().GetLength(), 260);
  ASSERT_EQ(Preview(locator.Format()), 1);
  EXPECT_TRUE(PageBytes() == kCy);
}

// Texts that name no listed message show nothing and keep the page.
TEST_F(FramePreview, TextsThatNameNoListedMessageShowNothing) {
  const std::vector<CString> rows = ListMailbox(L"preview-unlisted", {kAnn});
  ASSERT_EQ(Preview(rows[0]), 1);
  const CString page = frame_->m_strPreviewPage;
  preview_->SetDate(L"shown");
  const CString cases[] = {
      L"",
      test_files::PathOf(L"preview-unlisted") + L"<POSITION>12",
      test_files::PathOf(L"preview-other") + L"<POSITION>" + CString(std::to_wstring(kAnn.size()).c_str()),
      test_files::PathOf(L"note.eml"),
  };
  for (const CString& text : cases) {
    EXPECT_EQ(Preview(text), 0) << CStringA(text).GetString();
    EXPECT_EQ(frame_->m_strPreviewPage, page) << CStringA(text).GetString();
    EXPECT_TRUE(preview_->m_strDate.IsEmpty()) << CStringA(text).GetString();
    EXPECT_TRUE(PageBytes() == kAnn);
  }
}

// An Apple Mail row names its ".emlx" or ".dat" file, whatever the client:
// the message without an ".emlx" file's count line and property list is
// shown.
TEST_F(FramePreview, AnEmlxRowPreviewsItsFile) {
  const std::string message = kBob.substr(kBob.find("\r\n") + 2);
  const std::string emlx = std::to_string(message.size()) + "\n" + message +
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict/></plist>\n";
  const struct {
    const wchar_t* client;
    const wchar_t* file;
    std::string stored;
  } cases[] = {
      {L"AppleMail", L"12.emlx", emlx},
      {L"Thunderbird", L"13.EMLX", emlx},
      {L"AppleMail", L"14.dat", message},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.file).GetString());
    frame_->m_wizardState.LoadedClient = c.client;
    preview_->SetTo(L"");
    ASSERT_EQ(Preview(test_files::Write(c.file, c.stored)), 1);
    EXPECT_TRUE(PageBytes() == message) << PageBytes();
    EXPECT_TRUE(test_files::Read(frame_->m_strTempFolder + L"preview.eml") == message);
    EXPECT_EQ(preview_->m_strTo, L"cy@example.com");
    EXPECT_NE(ShownPage(*preview_).find(L"Numbers for March."), std::wstring::npos) << ShownPage(*preview_);
  }
}

// A client that keeps one file per message: the row's file is shown as it is.
TEST_F(FramePreview, AOneFileClientsRowPreviewsItsFile) {
  frame_->m_wizardState.LoadedClient = L"Sparrow";
  const std::string message = kCy.substr(kCy.find("\r\n") + 2);
  ASSERT_EQ(Preview(test_files::Write(L"3.eml", message)), 1);
  EXPECT_TRUE(PageBytes() == message);
  EXPECT_EQ(Preview(test_files::PathOf(L"missing.eml")), 0);
}

TEST_F(FramePreview, EnablingThePreviewShowsTheCompletedPage) {
  frame_->m_pFolderTree->EnableWindow(FALSE);
  EXPECT_EQ(frame_->SendMessage(UWM_ENABLE_PREVIEW, 0, 0), 1);
  EXPECT_TRUE(frame_->m_pFolderTree->IsWindowEnabled());
  CString text;
  preview_->m_dlgPreview.m_text.GetWindowText(text);
  EXPECT_EQ(text, L"Click item to see preview");
  EXPECT_EQ(ShownPage(*preview_).rfind(L"Done", 0), 0u) << ShownPage(*preview_);
  EXPECT_EQ(preview_->m_bStatusLayout, 1);
}

// When memory runs out the block goes on as it came, and the user is told
// once, with the program's caption and an error icon.
TEST_F(FramePreview, ConversionsOutOfMemoryTellOnceAndKeepTheBlock) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  std::string block;
  for (int i = 0; i < 40000; ++i) block += i % 2 == 0 ? "a\r" : "b\n";
  const auto* bytes = reinterpret_cast<const BYTE*>(block.data());
  for (const auto kind : {LineEndConverter::Kind::CrToCrLf, LineEndConverter::Kind::LfToCrLf}) {
    boxes.clear();
    LineEndConverter converter(kind);
    std::string output = "head";
    failing_allocation::FailNextOfAtLeast(block.size());
    if (kind == LineEndConverter::Kind::CrToCrLf) {
      frame_->ConvertCrToCrLf(converter, bytes, block.size(), output);
    } else {
      frame_->ConvertLfToCrLf(converter, bytes, block.size(), output);
    }
    failing_allocation::FailNextOfAtLeast(0);
    EXPECT_TRUE(output == "head" + block);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, L"Out of memory.");
    EXPECT_EQ(boxes.calls()[0].caption, L"Tavrel VAVI Duvari");
    EXPECT_EQ(boxes.calls()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
  }
  // With memory to spare nothing is said.
  boxes.clear();
  LineEndConverter converter(LineEndConverter::Kind::LfToCrLf);
  std::string output;
  frame_->ConvertLfToCrLf(converter, reinterpret_cast<const BYTE*>("a\nb"), 3, output);
  EXPECT_EQ(output, "a\r\nb");
  EXPECT_TRUE(boxes.calls().empty());
}

}  // namespace
