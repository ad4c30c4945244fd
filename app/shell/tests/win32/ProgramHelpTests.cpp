/*
 * Starts the real program in a folder that holds decoy files and checks that it takes neither its
 * help file nor its rich edit library from there. The first test posts the help command and reads
 * the message box that reports the file missing. The second lists the modules loaded in the
 * program's process and compares the path it finds with the system folder. A decoy must be deleted
 * before the folder can be removed.
 */
#include <windows.h>

#include <gtest/gtest.h>
#include <psapi.h>

#include <string>
#include <vector>

#include "testing/win32/win32/ProgramProcess.h"

namespace {

using wintest::ProgramProcess;

const wchar_t kCaption[] = L"Tavrel VAVI Duvari";
const wchar_t kHelpFile[] = L"Help- Tavrel for RERI ve VAZ.chm";

// A folder of its own holding a file of the help file's name: a file there
// must never be opened as the program's help.
class StartedFromAFolderWithAHelpFile : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its path with a backslash, so the name is appended directly. A folder left
    // by an earlier run is simply used again.
    folder_ = std::wstring(temp) + L"program-help-start";
    ::CreateDirectoryW(folder_.c_str(), nullptr);
    const HANDLE file = ::CreateFileW((folder_ + L"\\" + kHelpFile).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ::CloseHandle(file);
  }
  void TearDown() override {
    ::DeleteFileW((folder_ + L"\\" + kHelpFile).c_str());
    ::RemoveDirectoryW(folder_.c_str());
  }

  std::wstring folder_;
};

TEST_F(StartedFromAFolderWithAHelpFile, TheLocalHelpIsLookedForBesideTheProgram) {
  ProgramProcess program(folder_.c_str());
  ASSERT_TRUE(program.started());
  const HWND frame = program.waitForWindow(nullptr, kCaption);
  ASSERT_NE(frame, nullptr);
  // Ctrl+H's command; the program's folder holds no help file.
  ::PostMessageW(frame, WM_COMMAND, 32865, 0);
  // The command was posted, not sent: a send would not return while the modal box is open, and
  // this thread has to be free to find the box and close it.
  const HWND box = program.waitForWindow(L"#32770", kCaption, 60000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ProgramProcess::messageBoxText(box),
            L"Tavrel for RERI ve VAZ.chm file not exist, please reinstall software.");
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// The rich edit library the program loads is the system's own, though the
// folder it was started from holds a file of that name.
TEST_F(StartedFromAFolderWithAHelpFile, TheRichEditIsLoadedFromTheSystemFolder) {
  const std::wstring decoy = folder_ + L"\\RICHED32.DLL";
  const HANDLE file =
      ::CreateFileW(decoy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ::CloseHandle(file);
  std::vector<std::wstring> richEdits;
  {
    // This scope ends the program object before the decoy is deleted, while richEdits lives on for
    // the checks below.
    ProgramProcess program(folder_.c_str());
    ASSERT_TRUE(program.started());
    const HWND frame = program.waitForWindow(nullptr, kCaption);
    ASSERT_NE(frame, nullptr);
    DWORD id = 0;
    ::GetWindowThreadProcessId(frame, &id);
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
    ASSERT_NE(process, nullptr);
    HMODULE modules[1024] = {};
    DWORD size = 0;
    ASSERT_TRUE(::EnumProcessModules(process, modules, sizeof(modules), &size));
    // The size is in bytes: 800 bytes of 8-byte handles are 100 modules.
    for (DWORD index = 0; index < size / sizeof(HMODULE); ++index) {
      wchar_t path[MAX_PATH] = {};
      ::GetModuleFileNameExW(process, modules[index], path, MAX_PATH);
      const std::wstring name = path;
      const size_t slash = name.find_last_of(L'\\');
      // Without a backslash in the name, slash + 1 wraps to 0 and the whole name is compared.
      // Every match is kept, so a second copy loaded from elsewhere fails the count of one below.
      if (_wcsicmp(name.substr(slash + 1).c_str(), L"riched32.dll") == 0) richEdits.push_back(name);
    }
    ::CloseHandle(process);
  }
  ::DeleteFileW(decoy.c_str());
  wchar_t system[MAX_PATH] = {};
  ::GetSystemDirectoryW(system, MAX_PATH);
  ASSERT_EQ(richEdits.size(), 1u);
  EXPECT_EQ(_wcsicmp(richEdits[0].c_str(), (std::wstring(system) + L"\\riched32.dll").c_str()), 0) << richEdits[0];
}

}  // namespace
