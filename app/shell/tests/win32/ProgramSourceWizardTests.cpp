#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

std::wstring Sample(const std::wstring& relative) {
  const std::string folder = TESTDATA_DIR;  // plain ASCII
  const std::wstring path = std::wstring(folder.begin(), folder.end()) + L"\\shell-sources\\" + relative;
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return full;
}

// A message to the program that gives up, rather than hang the test, when
// the program shows something modal that no one answers.
void Send(HWND window, UINT message, WPARAM wParam = 0) {
  DWORD_PTR result = 0;
  ::SendMessageTimeoutW(window, message, wParam, 0, SMTO_ABORTIFHUNG, 10000, &result);
}

HWND CurrentPage(HWND sheet) { return reinterpret_cast<HWND>(::SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

HWND FindChild(HWND parent, const wchar_t* className) {
  struct Search {
    const wchar_t* className;
    HWND found;
  } search = {className, nullptr};
  ::EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) {
        auto* search = reinterpret_cast<Search*>(data);
        wchar_t name[64] = {};
        ::GetClassNameW(child, name, 64);
        if (std::wstring(name) != search->className) return TRUE;
        search->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The texts of a tree in another process, depth first, each indented by
// its depth: the item structure lives in the program's memory.
class RemoteTree {
 public:
  explicit RemoteTree(HWND tree) : tree_(tree) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(tree, &processId);
    process_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ != nullptr) {
      memory_ = ::VirtualAllocEx(process_, nullptr, kMemory, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
  }
  ~RemoteTree() {
    if (memory_ != nullptr) ::VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
    if (process_ != nullptr) ::CloseHandle(process_);
  }

  std::vector<std::wstring> Lines(HTREEITEM parent = TVI_ROOT, int depth = 0) {
    std::vector<std::wstring> lines;
    if (memory_ == nullptr) return lines;
    for (HTREEITEM item = Next(parent, TVGN_CHILD); item != nullptr; item = Next(item, TVGN_NEXT)) {
      lines.push_back(std::wstring(depth * 2, L' ') + Text(item));
      for (const std::wstring& line : Lines(item, depth + 1)) lines.push_back(line);
    }
    return lines;
  }

 private:
  static constexpr SIZE_T kMemory = 4096;
  static constexpr int kTextLength = 512;

  HTREEITEM Next(HTREEITEM item, UINT relation) const {
    if (item == TVI_ROOT) item = nullptr;
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(tree_, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
  }

  std::wstring Text(HTREEITEM item) const {
    auto* remoteText = reinterpret_cast<wchar_t*>(static_cast<char*>(memory_) + sizeof(TVITEMW));
    TVITEMW request = {};
    request.mask = TVIF_TEXT;
    request.hItem = item;
    request.pszText = remoteText;
    request.cchTextMax = kTextLength;
    ::WriteProcessMemory(process_, memory_, &request, sizeof(request), nullptr);
    ::SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(memory_));
    wchar_t text[kTextLength] = {};
    ::ReadProcessMemory(process_, remoteText, text, sizeof(text) - sizeof(wchar_t), nullptr);
    return text;
  }

  HWND tree_;
  HANDLE process_ = nullptr;
  void* memory_ = nullptr;
};

// The whole way through the program: the client, Next, files picked on the
// path page, Finish; the folder tree then shows the mailboxes. The frame is
// saved for a person to look at.
TEST(ProgramSourceWizard, FinishShowsThePickedMailboxesInTheTree) {
  const std::wstring inbox = Sample(std::wstring(kProfile) + L"\\Inbox");
  const std::wstring work = Sample(std::wstring(kProfile) + L"\\My.Mail\\Work");
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FILES", (inbox + L"|" + work).c_str());
  ProgramProcess program(nullptr, ProgramProcess::Build::probed);
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FILES", nullptr);
  ASSERT_TRUE(program.started());
  const HWND frame = program.waitForWindow(nullptr, kCaption);
  ASSERT_NE(frame, nullptr);
  const HWND wizard = program.waitForWindow(L"#32770", L"Select E-Mail Client", 10000);
  ASSERT_NE(wizard, nullptr);

  Send(::GetDlgItem(CurrentPage(wizard), kThunderbirdButton), BM_CLICK);
  Send(wizard, WM_COMMAND, kNext);
  const HWND pathPage = CurrentPage(wizard);
  ASSERT_NE(::GetDlgItem(pathPage, kAddFilesButton), nullptr) << "Next did not lead to the path page";
  Send(::GetDlgItem(pathPage, kAddFilesButton), BM_CLICK);
  EXPECT_EQ(::SendMessageW(::GetDlgItem(pathPage, kFileList), LVM_GETITEMCOUNT, 0, 0), 2);
  Send(wizard, WM_COMMAND, kFinish);
  for (int wait = 0; wait < 100 && ::IsWindowVisible(wizard); ++wait) ::Sleep(50);
  ASSERT_FALSE(::IsWindowVisible(wizard));

  const HWND tree = FindChild(frame, L"SysTreeView32");
  ASSERT_NE(tree, nullptr);
  const std::wstring root = Sample(kProfile);
  EXPECT_EQ(RemoteTree(tree).Lines(), (std::vector<std::wstring>{root, L"  Inbox", root + L"\\My.Mail", L"  Work"}));

  ::RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const std::string path = TEST_OUTPUT_DIR "/program-source-wizard-tree.png";
  EXPECT_TRUE(program.saveScreenshot(frame, path));
  wintest::MemoryCanvas picture({0, 0});
  EXPECT_TRUE(wintest::loadPng(path, picture));
}

// Add Folder through the program: the scan fills the tree and closes the
// wizard by itself. The frame is saved for a person to look at.
TEST(ProgramSourceWizard, AddFolderFillsTheTreeAndClosesTheWizard) {
  const std::wstring root = Sample(kProfile);
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", root.c_str());
  ProgramProcess program(nullptr, ProgramProcess::Build::probed);
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", nullptr);
  ASSERT_TRUE(program.started());
  const HWND frame = program.waitForWindow(nullptr, kCaption);
  ASSERT_NE(frame, nullptr);
  const HWND wizard = program.waitForWindow(L"#32770", L"Select E-Mail Client", 10000);
  ASSERT_NE(wizard, nullptr);

  Send(::GetDlgItem(CurrentPage(wizard), kThunderbirdButton), BM_CLICK);
  Send(wizard, WM_COMMAND, kNext);
  const HWND addFolder = ::GetDlgItem(CurrentPage(wizard), kAddFolderButton);
  ASSERT_NE(addFolder, nullptr) << "Next did not lead to the path page";
  Send(addFolder, BM_CLICK);
  for (int wait = 0; wait < 200 && ::IsWindow(wizard); ++wait) ::Sleep(50);
  ASSERT_FALSE(::IsWindow(wizard));

  const HWND tree = FindChild(frame, L"SysTreeView32");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(RemoteTree(tree).Lines(), (std::vector<std::wstring>{root, L"  Archive.2019", L"  Archive.2020", L"  Inbox",
                                                                 L"    Sub", L"  My.Mail", L"    Work"}));

  ::RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const std::string path = TEST_OUTPUT_DIR "/program-add-folder-tree.png";
  EXPECT_TRUE(program.saveScreenshot(frame, path));
  wintest::MemoryCanvas picture({0, 0});
  EXPECT_TRUE(wintest::loadPng(path, picture));
}

}  // namespace
