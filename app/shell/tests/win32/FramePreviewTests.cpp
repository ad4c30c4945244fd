#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CMainFrame.h"
#include "app/shell/CMyNewTreeCtl.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/CZephodeMailPreviewView.h"
#include "app/shell/ShellMessages.h"
#include "testing/win32/allocation/FailingAllocation.h"
#include "app/shell/tests/win32/ShownPage.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/tests/TestFiles.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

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

namespace {

// A message of the lines "Line 1" to "Line 121".
std::string LongMessage() {
  std::string body;
  for (int line = 1; line <= 121; ++line) body += "Line " + std::to_string(line) + "\r\n";
  return Message("ann@example.com", "bob@example.com", "Long", body.c_str());
}

std::vector<std::wstring> LinesOf(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The number of a line "Line n".
int LineNumber(const std::wstring& line) { return std::stoi(line.substr(5)); }

// The window the browser control shows its page in.
HWND PageWindow(CWnd& browser) {
  IUnknown* control = browser.GetControlUnknown();
  IOleWindow* window = nullptr;
  if (control == nullptr || FAILED(control->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window))))
    return nullptr;
  HWND handle = nullptr;
  window->GetWindow(&handle);
  window->Release();
  return handle;
}

// A message as the program's loop hands it on: through the windows'
// pre-translation (the preview dialog's among them), then dispatched.
void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg = {window, message, wParam, lParam, 0, {}};
  if (AfxGetThread()->PreTranslateMessage(&msg)) return;
  ::TranslateMessage(&msg);
  ::DispatchMessage(&msg);
}

int ScrollPosition(HWND window) {
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_POS;
  ::GetScrollInfo(window, SB_VERT, &info);
  return info.nPos;
}

// The page scrolls to its last line by each way a user has, and back to its
// first by Home; a page down skips no line.
TEST_F(FramePreview, ALongMessageScrollsToItsLastLineByTheBarTheWheelAndTheKeys) {
  frame_->ShowWindow(SW_SHOW);
  const std::vector<CString> rows = ListMailbox(L"preview-long", {LongMessage()});
  ASSERT_EQ(Preview(rows[0]), 1);
  CWnd& browser = preview_->m_dlgPreview.m_browser;
  const HWND window = PageWindow(browser);
  ASSERT_NE(window, nullptr);
  auto shown = [&] { return LinesOf(ProbedText(browser, true)); };
  ASSERT_FALSE(shown().empty());
  EXPECT_EQ(shown().front(), L"Line 1");
  EXPECT_LT(shown().size(), 121u);

  // The bar spans the page, its thumb as long as the window is high.
  RECT client = {};
  ::GetClientRect(window, &client);
  SCROLLINFO bar = {};
  bar.cbSize = sizeof(bar);
  bar.fMask = SIF_ALL;
  ASSERT_TRUE(::GetScrollInfo(window, SB_VERT, &bar));
  EXPECT_NE(::GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_EQ(bar.nPage, static_cast<UINT>(client.bottom));
  EXPECT_GT(bar.nMax + 1, 121 * 10);
  const int lowest = bar.nMax + 1 - static_cast<int>(bar.nPage);

  // A click gives the page the keys.
  Deliver(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  Deliver(window, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_EQ(::GetFocus(), window);

  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
  } ways[] = {
      {"the bar's page area", WM_VSCROLL, SB_PAGEDOWN},
      {"the bar's arrow", WM_VSCROLL, SB_LINEDOWN},
      {"the wheel", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))},
      {"Page Down", WM_KEYDOWN, VK_NEXT},
      {"the down arrow", WM_KEYDOWN, VK_DOWN},
      {"End", WM_KEYDOWN, VK_END},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    Deliver(window, WM_KEYDOWN, VK_HOME, 0);
    ASSERT_EQ(shown().front(), L"Line 1");
    const std::vector<std::wstring> before = shown();
    Deliver(window, way.message, way.wParam, 0);
    const std::vector<std::wstring> after = shown();
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after.front(), L"Line 1");
    if (way.wParam == VK_NEXT || way.wParam == SB_PAGEDOWN) {
      EXPECT_LE(LineNumber(after.front()), LineNumber(before.back()) + 1);
      EXPECT_GT(LineNumber(after.front()), LineNumber(before.back()) - 3);
    }
    for (int step = 0; step < 200 && ScrollPosition(window) < lowest; ++step)
      Deliver(window, way.message, way.wParam, 0);
    EXPECT_EQ(ScrollPosition(window), lowest);
    EXPECT_EQ(shown().back(), L"Line 121");
  }
  // The thumb dragged to the bar's end: the moves and the release wait in
  // the queue for the bar's own tracking loop, which the press starts.
  Deliver(window, WM_KEYDOWN, VK_HOME, 0);
  SCROLLBARINFO geometry = {};
  geometry.cbSize = sizeof(geometry);
  ASSERT_TRUE(::GetScrollBarInfo(window, OBJID_VSCROLL, &geometry));
  const POINT thumb = {(geometry.rcScrollBar.left + geometry.rcScrollBar.right) / 2,
                       geometry.rcScrollBar.top + (geometry.xyThumbTop + geometry.xyThumbBottom) / 2};
  POINT end = {thumb.x, geometry.rcScrollBar.bottom - 1};
  ::ScreenToClient(window, &end);
  ::PostMessage(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(end.x, end.y));
  ::PostMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(end.x, end.y));
  ::SendMessage(window, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(thumb.x, thumb.y));
  EXPECT_EQ(ScrollPosition(window), lowest);
  EXPECT_EQ(shown().back(), L"Line 121");

  const wintest::MemoryCanvas shot = wintest::captureWindow(window);
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/preview-last-page.png"));

  // Back up a line, a page, and to the top.
  Deliver(window, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(shown().back(), L"Line 120");
  Deliver(window, WM_KEYDOWN, VK_PRIOR, 0);
  EXPECT_LT(ScrollPosition(window), lowest - static_cast<int>(bar.nPage) / 2);
  Deliver(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  Deliver(window, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(shown().front(), L"Line 1");
}

// The wheel over the preview scrolls it while the keyboard focus stays in
// the list or the tree, which the wheel is sent to; over them it is theirs.
TEST_F(FramePreview, TheWheelOverThePreviewScrollsItWithTheFocusInTheListOrTheTree) {
  frame_->ShowWindow(SW_SHOW);
  frame_->UpdateWindow();
  const std::vector<CString> rows = ListMailbox(L"preview-wheel", {LongMessage()});
  ASSERT_EQ(Preview(rows[0]), 1);
  const HWND page = PageWindow(preview_->m_dlgPreview.m_browser);
  ASSERT_NE(page, nullptr);
  const struct {
    const char* name;
    HWND focus;
  } cases[] = {{"the list", frame_->m_pListView->m_wndGrid.GetSafeHwnd()},
               {"the tree", frame_->m_pFolderTree->GetSafeHwnd()}};
  const WPARAM down = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::SendMessage(page, WM_VSCROLL, SB_TOP, 0);
    ::SetFocus(c.focus);
    ASSERT_EQ(::GetFocus(), c.focus);
    RECT focusRect = {};
    ::GetWindowRect(c.focus, &focusRect);
    const POINT overFocus = {(focusRect.left + focusRect.right) / 2, (focusRect.top + focusRect.bottom) / 2};
    ASSERT_NE(::WindowFromPoint(overFocus), page);
    Deliver(c.focus, WM_MOUSEWHEEL, down, MAKELPARAM(overFocus.x, overFocus.y));
    EXPECT_EQ(ScrollPosition(page), 0) << "the wheel over the focus window scrolled the preview";

    RECT pageRect = {};
    ::GetWindowRect(page, &pageRect);
    const POINT overPage = {(pageRect.left + pageRect.right) / 2, (pageRect.top + pageRect.bottom) / 2};
    ASSERT_EQ(::WindowFromPoint(overPage), page) << "the page is not under the pointer";
    Deliver(c.focus, WM_MOUSEWHEEL, down, MAKELPARAM(overPage.x, overPage.y));
    EXPECT_GT(ScrollPosition(page), 0);
    EXPECT_EQ(::GetFocus(), c.focus) << "the wheel moved the keyboard focus";
  }
}

// A message that fits has no bar, and each new message is shown from its top.
TEST_F(FramePreview, AShortMessageHasNoBarAndANewMessageStartsAtItsTop) {
  const std::vector<CString> rows = ListMailbox(L"preview-long-short", {LongMessage(), kAnn, LongMessage()});
  ASSERT_EQ(Preview(rows[0]), 1);
  const HWND window = PageWindow(preview_->m_dlgPreview.m_browser);
  ASSERT_NE(window, nullptr);
  ::SendMessage(window, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_GT(ScrollPosition(window), 0);
  ASSERT_EQ(Preview(rows[1]), 1);
  EXPECT_EQ(::GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL, 0);
  ASSERT_EQ(Preview(rows[2]), 1);
  EXPECT_NE(::GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_EQ(ScrollPosition(window), 0);
  EXPECT_EQ(LinesOf(ProbedText(preview_->m_dlgPreview.m_browser, true)).front(), L"Line 1");
}

}  // namespace

namespace {

std::string HtmlMessage(const char* html) {
  return std::string(
             "From ann@example.com Mon Jan  5 10:11:12 2015\r\nFrom: ann@example.com\r\nTo: bob@example.com\r\n"
             "Subject: Page\r\nContent-Type: text/html; charset=utf-8\r\n\r\n") +
         html + "\r\n";
}

// Pages as mail carries them: a head never closed, named characters of HTML5
// in a table, old names without their semicolon.
TEST_F(FramePreview, HtmlWithAnOpenHeadAndNamedCharactersShowsItsText) {
  const struct {
    const char* html;
    const wchar_t* text;
  } cases[] = {
      {"<html><head><meta charset=\"utf-8\"><p>Hello</p></html>", L"Hello"},
      {"<table><tr><td>Fran&ccedil;ais</td><td>&agrave; &ntilde;</td></tr>"
       "<tr><td>&hearts;</td><td>a&shy;b&zwnj;c</td><td>&euro; &copy 2015</td></tr></table>",
       L"Fran\u00E7ais\t\u00E0 \u00F1\n\u2665\ta\u00ADb\u200Cc\t\u20AC \u00A9 2015"},
  };
  std::vector<std::string> messages;
  for (const auto& c : cases) messages.push_back(HtmlMessage(c.html));
  const std::vector<CString> rows = ListMailbox(L"preview-html", messages);
  frame_->ShowWindow(SW_SHOW);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(cases[i].html);
    ASSERT_EQ(Preview(rows[i]), 1);
    EXPECT_EQ(ShownPage(*preview_), cases[i].text);
  }
  const wintest::MemoryCanvas shot = wintest::captureWindow(PageWindow(preview_->m_dlgPreview.m_browser));
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/preview-named-characters.png"));
}

// Over 64 MiB, a message still shows its body, and no notice names a file
// of the moment.
TEST_F(FramePreview, AMessageOfSeventyMebibytesShowsItsBody) {
  std::string message =
      "From ann@example.com Mon Jan  5 10:11:12 2015\r\nFrom: ann@example.com\r\nTo: bob@example.com\r\n"
      "Subject: Large\r\nContent-Type: multipart/mixed; boundary=\"m\"\r\n\r\n"
      "--m\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nThe body of a large message.\r\n"
      "--m\r\nContent-Type: application/octet-stream; name=big.bin\r\nContent-Transfer-Encoding: base64\r\n"
      "Content-Disposition: attachment; filename=big.bin\r\n\r\n";
  const std::string line = std::string(76, 'A') + "\r\n";
  message.reserve(71u * 1024 * 1024);
  while (message.size() < 70u * 1024 * 1024) message += line;
  message += "--m--\r\n";
  const std::vector<CString> rows = ListMailbox(L"preview-large", {message});
  message.clear();
  message.shrink_to_fit();
  ASSERT_EQ(Preview(rows[0]), 1);
  EXPECT_EQ(ShownPage(*preview_), L"The body of a large message.");
  EXPECT_EQ(preview_->m_strTo, L"bob@example.com");
  EXPECT_EQ(ShownPage(*preview_).find(frame_->m_strTempFolder.GetString()), std::wstring::npos);
  // Neither file stays in the build tree.
  ::DeleteFile(frame_->m_strPreviewPage);
  ::DeleteFile(test_files::PathOf(L"preview-large"));
}

}  // namespace
