#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/tests/win32/HeldInterface.h"
#include "app/shell/tests/win32/ProgramWindowCalls.h"
#include "app/shell/tests/win32/RemoteTree.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/ProgramProcess.h"

namespace {

using wintest::ProgramProcess;

const wchar_t kCaption[] = L"Tavrel VAVI Duvari";
const wchar_t kProfile[] = L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders";
constexpr int kThunderbirdButton = 1179;
constexpr int kAddFilesButton = 1158;
constexpr int kAddFolderButton = 1174;
constexpr int kFileList = 1182;
constexpr int kNext = 12324;
constexpr int kFinish = 12325;

bool WaitUntilGone(HWND window) {
  for (int wait = 0; wait < 1200 && ::IsWindow(window); ++wait) ::Sleep(50);
  return !::IsWindow(window);
}

std::wstring Sample(const std::wstring& relative) {
  const std::string folder = TESTDATA_DIR;  // plain ASCII
  const std::wstring path = std::wstring(folder.begin(), folder.end()) + L"\\shell-sources\\" + relative;
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return full;
}

// The program as the test's environment starts it (without picks set it
// shows the system's file and folder dialogs); the path page reached
// through Thunderbird and Next.
struct ProgramOnPathPage {
  ProgramProcess program{nullptr, ProgramProcess::Build::probed};
  HWND frame = nullptr;
  HWND wizard = nullptr;
  HWND page = nullptr;

  bool Open() {
    frame = program.started() ? program.waitForWindow(nullptr, kCaption) : nullptr;
    wizard = frame != nullptr ? program.waitForWindow(L"#32770", L"Select E-Mail Client", 60000) : nullptr;
    if (wizard == nullptr) return false;
    Send(::GetDlgItem(CurrentPage(wizard), kThunderbirdButton), BM_CLICK);
    Send(wizard, WM_COMMAND, kNext);
    page = CurrentPage(wizard);
    return ::GetDlgItem(page, kAddFolderButton) != nullptr;
  }
  bool WaitForWizardToClose() const {
    for (int wait = 0; wait < 1200 && ::IsWindow(wizard); ++wait) ::Sleep(50);
    return !::IsWindow(wizard);
  }
  HWND Tree() const { return FindChildByClass(frame, L"SysTreeView32"); }
};

// The whole way through the program: the client, Next, files picked on the
// path page, Finish; the folder tree then shows the mailboxes. The frame is
// saved for a person to look at.
TEST(ProgramSourceWizard, FinishShowsThePickedMailboxesInTheTree) {
  const std::wstring inbox = Sample(std::wstring(kProfile) + L"\\Inbox");
  const std::wstring work = Sample(std::wstring(kProfile) + L"\\My.Mail\\Work");
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FILES", (inbox + L"|" + work).c_str());
  ProgramOnPathPage program;
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FILES", nullptr);
  ASSERT_TRUE(program.Open()) << "Next did not lead to the path page";
  Send(::GetDlgItem(program.page, kAddFilesButton), BM_CLICK);
  EXPECT_EQ(::SendMessageW(::GetDlgItem(program.page, kFileList), LVM_GETITEMCOUNT, 0, 0), 2);
  Send(program.wizard, WM_COMMAND, kFinish);
  ASSERT_TRUE(program.WaitForWizardToClose());

  const HWND tree = program.Tree();
  ASSERT_NE(tree, nullptr);
  const std::wstring root = Sample(kProfile);
  EXPECT_EQ(RemoteTree(tree).Lines(), (std::vector<std::wstring>{root, L"  Inbox", root + L"\\My.Mail", L"  Work"}));

  ::RedrawWindow(program.frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const std::string path = TEST_OUTPUT_DIR "/program-source-wizard-tree.png";
  EXPECT_TRUE(program.program.saveScreenshot(program.frame, path));
  wintest::MemoryCanvas picture({0, 0});
  EXPECT_TRUE(wintest::loadPng(path, picture));
}

// Add Folder through the program: the scan fills the tree and closes the
// wizard by itself. The frame is saved for a person to look at.
TEST(ProgramSourceWizard, AddFolderFillsTheTreeAndClosesTheWizard) {
  const std::wstring root = Sample(kProfile);
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", root.c_str());
  ProgramOnPathPage program;
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", nullptr);
  ASSERT_TRUE(program.Open()) << "Next did not lead to the path page";
  Send(::GetDlgItem(program.page, kAddFolderButton), BM_CLICK);
  ASSERT_TRUE(program.WaitForWizardToClose());

  const HWND tree = program.Tree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(RemoteTree(tree).Lines(), (std::vector<std::wstring>{root, L"  Archive.2019", L"  Archive.2020", L"  Inbox",
                                                                 L"    Sub", L"  My.Mail", L"    Work"}));

  ::RedrawWindow(program.frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const std::string path = TEST_OUTPUT_DIR "/program-add-folder-tree.png";
  EXPECT_TRUE(program.program.saveScreenshot(program.frame, path));
  wintest::MemoryCanvas picture({0, 0});
  EXPECT_TRUE(wintest::loadPng(path, picture));
}

constexpr int kProgressBar = 1055;

// A file of the test's output folder as a whole path: the system's dialogs
// may move the program's current folder, against which a relative path for
// its screenshot would be taken.
std::string OutputFile(const char* name) {
  char full[MAX_PATH] = {};
  ::GetFullPathNameA((std::string(TEST_OUTPUT_DIR "/") + name).c_str(), MAX_PATH, full, nullptr);
  return full;
}

// The system's folder browser of the program: a dialog of its own process
// that holds a tree, waited for up to a minute.
HWND WaitForFolderBrowser(HWND programWindow) {
  struct Search {
    DWORD processId;
    HWND found;
  } search = {0, nullptr};
  ::GetWindowThreadProcessId(programWindow, &search.processId);
  for (int wait = 0; wait < 1200 && search.found == nullptr; ++wait) {
    ::EnumWindows(
        [](HWND window, LPARAM data) {
          auto* search = reinterpret_cast<Search*>(data);
          DWORD processId = 0;
          ::GetWindowThreadProcessId(window, &processId);
          wchar_t name[64] = {};
          ::GetClassNameW(window, name, 64);
          if (processId != search->processId || !::IsWindowVisible(window) || std::wstring(name) != L"#32770" ||
              FindChildByClass(window, L"SysTreeView32") == nullptr) {
            return TRUE;
          }
          search->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) ::Sleep(50);
  }
  return search.found;
}

HTREEITEM Expanded(HWND tree, HTREEITEM item) {
  ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
  return item;
}

// The browser names a drive by its label and letter: the item whose text
// holds "Z:", a few levels below the desktop.
HTREEITEM FindDrive(HWND tree, const RemoteTree& texts, HTREEITEM parent, const std::wstring& drive, int depth) {
  for (HTREEITEM item : texts.Children(parent)) {
    if (texts.Text(item).find(drive) != std::wstring::npos) return item;
  }
  if (depth == 0) return nullptr;
  for (HTREEITEM item : texts.Children(parent)) {
    const HTREEITEM found = FindDrive(tree, texts, Expanded(tree, item), drive, depth - 1);
    if (found != nullptr) return found;
  }
  return nullptr;
}

// Walks the browser's tree to the folder from the test's side, one name at
// a time, and selects it; false where a name was not found.
bool SelectFolder(HWND tree, const std::wstring& folder) {
  const RemoteTree texts(tree);
  HTREEITEM item = FindDrive(tree, texts, TVI_ROOT, folder.substr(0, 2), 2);
  if (item == nullptr) {
    ADD_FAILURE() << "no drive " << std::string(folder.begin(), folder.begin() + 2);
    return false;
  }
  for (size_t start = 3; start < folder.size();) {
    const size_t end = std::min(folder.find(L'\\', start), folder.size());
    const std::wstring name = folder.substr(start, end - start);
    HTREEITEM child = nullptr;
    for (HTREEITEM candidate : texts.Children(Expanded(tree, item))) {
      if (_wcsicmp(texts.Text(candidate).c_str(), name.c_str()) == 0) child = candidate;
    }
    if (child == nullptr) {
      ADD_FAILURE() << "no folder " << std::string(name.begin(), name.end());
      return false;
    }
    item = child;
    start = end + 1;
  }
  return ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != 0;
}

// Add Folder through the system's own folder browser: the test walks its
// tree to the profile and presses OK, and the scan fills the program's tree.
// The browser and the frame are saved for a person to look at.
TEST(ProgramSourceWizard, AddFolderThroughTheSystemFolderBrowser) {
  ProgramOnPathPage program;
  ASSERT_TRUE(program.Open());
  ::PostMessageW(::GetDlgItem(program.page, kAddFolderButton), BM_CLICK, 0, 0);
  const HWND browser = WaitForFolderBrowser(program.frame);
  ASSERT_NE(browser, nullptr) << "no folder browser came";

  const std::wstring root = Sample(kProfile);
  ASSERT_TRUE(SelectFolder(FindChildByClass(browser, L"SysTreeView32"), root));
  EXPECT_TRUE(program.program.saveScreenshot(browser, OutputFile("program-folder-browser.png")));
  ::PostMessageW(browser, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(program.WaitForWizardToClose());

  const HWND tree = program.Tree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(RemoteTree(tree).Lines(), (std::vector<std::wstring>{root, L"  Archive.2019", L"  Archive.2020", L"  Inbox",
                                                                 L"    Sub", L"  My.Mail", L"    Work"}));
  ::RedrawWindow(program.frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_TRUE(program.program.saveScreenshot(program.frame, OutputFile("program-folder-browser-tree.png")));
}

// A folder whose walk the test stops where it knows what is listed: Outer's
// mailboxes all come before its folder Inner is entered, and Inner's
// folders, each with a mailbox, are still to walk.
constexpr int kOuterMailboxes = 12;
constexpr int kInnerFolders = 3;
constexpr int kFolderNameLine = 1187;

void WriteMailbox(const std::wstring& path) {
  static const char mailbox[] =
      "From - Mon Jan 06 09:15:22 2020\r\nFrom: Anna Berg <anna@example.org>\r\n\r\nHello.\r\n";
  const HANDLE file =
      ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, mailbox, sizeof(mailbox) - 1, &written, nullptr);
  ::CloseHandle(file);
}

std::wstring StoppedWalkFolders() {
  const std::string output = TEST_OUTPUT_DIR "\\program-stop-walk";  // plain ASCII
  wchar_t base[MAX_PATH] = {};
  ::GetFullPathNameW(std::wstring(output.begin(), output.end()).c_str(), MAX_PATH, base, nullptr);
  const std::wstring outer = std::wstring(base) + L"\\Outer";
  const std::wstring inner = outer + L"\\Inner";
  for (const std::wstring& folder : {std::wstring(base), outer, inner}) ::CreateDirectoryW(folder.c_str(), nullptr);
  for (int index = 0; index < kOuterMailboxes; ++index) WriteMailbox(outer + L"\\m" + std::to_wstring(index));
  for (int index = 0; index < kInnerFolders; ++index) {
    const std::wstring folder = inner + L"\\f" + std::to_wstring(index);
    ::CreateDirectoryW(folder.c_str(), nullptr);
    WriteMailbox(folder + L"\\In");
  }
  return base;
}

UINT TreeCount(HWND tree) { return static_cast<UINT>(::SendMessageW(tree, TVM_GETCOUNT, 0, 0)); }

// Every item below the parent that is not ticked, or has children and is
// not expanded, by its text; both states cross processes without a buffer.
std::vector<std::wstring> UntickedOrCollapsed(HWND tree, const RemoteTree& texts, HTREEITEM parent) {
  std::vector<std::wstring> found;
  for (HTREEITEM item : texts.Children(parent)) {
    const UINT state = static_cast<UINT>(
        ::SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK | TVIS_EXPANDED));
    const bool ticked = (state & TVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    const bool hasChildren = !texts.Children(item).empty();
    if (!ticked || (hasChildren && (state & TVIS_EXPANDED) == 0)) found.push_back(texts.Text(item));
    for (const std::wstring& below : UntickedOrCollapsed(tree, texts, item)) found.push_back(below);
  }
  return found;
}

// Stop on the progress dialog, while Add Folder walks, and Yes to the
// question: the wizard closes and the tree keeps what was found, every item
// ticked and expanded, and nothing after it. The walk waits in its report
// of Inner while the program handles the test's clicks.
TEST(ProgramSourceWizard, StopDuringAScanClosesTheWizardAndKeepsTheItems) {
  const std::wstring folder = StoppedWalkFolders();
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", folder.c_str());
  ProgramOnPathPage program;
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", nullptr);
  ASSERT_TRUE(program.Open());
  const HWND tree = program.Tree();
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(program.program.holdInterfaceOnText(kFolderNameLine, L"\\Outer\\Inner",
                                                  ProgramProcess::WhileHeld::handlesPosted));
  ::PostMessageW(::GetDlgItem(program.page, kAddFolderButton), BM_CLICK, 0, 0);
  ASSERT_TRUE(program.program.waitUntilHeld(60000)) << "the walk never came to Inner";
  UINT listed = 0;
  {
    const HeldInterface held(program.program);
    // The root, Outer and its mailboxes; the held thread answers.
    listed = TreeCount(tree);
    EXPECT_EQ(listed, 2u + kOuterMailboxes);
    const HWND progress = program.program.waitForDialog(kProgressBar, 1000);
    ASSERT_NE(progress, nullptr) << "no progress dialog came";
    ::PostMessageW(progress, WM_COMMAND, IDOK, 0);
    const HWND question = program.program.waitForWindow(L"#32770", kCaption, 60000);
    ASSERT_NE(question, nullptr) << "Stop asked nothing";
    EXPECT_EQ(ProgramProcess::messageBoxText(question), L"Do you want to stop the current process?");
    ::PostMessageW(question, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(WaitUntilGone(question));
  }
  ASSERT_TRUE(program.WaitForWizardToClose());

  const RemoteTree texts(tree);
  const std::vector<HTREEITEM> roots = texts.Children(TVI_ROOT);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(texts.Text(roots[0]), folder);
  EXPECT_EQ(TreeCount(tree), listed) << "the walk was not stopped";
  EXPECT_EQ(UntickedOrCollapsed(tree, texts, TVI_ROOT), std::vector<std::wstring>{});
  ::RedrawWindow(program.frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_TRUE(program.program.saveScreenshot(program.frame, OutputFile("program-stopped-scan-tree.png")));
}

// The file name box of the system's Open dialog, a combo box whose edit
// takes a typed path.
constexpr int kOpenFileNameBox = 1148;

// Add File(s) through the system's own Open dialog: the test types a whole
// path into its file name box and presses Open; Finish then shows the file.
TEST(ProgramSourceWizard, AddFilesThroughTheSystemOpenDialog) {
  ProgramOnPathPage program;
  ASSERT_TRUE(program.Open());
  ::PostMessageW(::GetDlgItem(program.page, kAddFilesButton), BM_CLICK, 0, 0);
  const HWND open = program.program.waitForDialog(kOpenFileNameBox, 60000);
  ASSERT_NE(open, nullptr) << "no Open dialog came";

  const std::wstring inbox = Sample(std::wstring(kProfile) + L"\\Inbox");
  const HWND nameBox = ::GetDlgItem(open, kOpenFileNameBox);
  ::SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(inbox.c_str()));
  EXPECT_TRUE(program.program.saveScreenshot(open, OutputFile("program-open-dialog.png")));
  ::PostMessageW(open, WM_COMMAND, IDOK, 0);
  for (int wait = 0; wait < 1200 && ::IsWindow(open); ++wait) ::Sleep(50);
  ASSERT_FALSE(::IsWindow(open));
  EXPECT_EQ(::SendMessageW(::GetDlgItem(program.page, kFileList), LVM_GETITEMCOUNT, 0, 0), 1);

  Send(program.wizard, WM_COMMAND, kFinish);
  ASSERT_TRUE(program.WaitForWizardToClose());
  const HWND tree = program.Tree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(RemoteTree(tree).Lines(), (std::vector<std::wstring>{Sample(kProfile), L"  Inbox"}));
}

}  // namespace
