#include "app/shell/tests/win32/PlainImapServer.h"  // before the system headers: it brings Winsock 2

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/tests/win32/HeldInterface.h"
#include "app/shell/tests/win32/ProgramWindowCalls.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/ProgramProcess.h"

namespace {

using wintest::ProgramProcess;

const wchar_t kCaption[] = L"Tavrel VAVI Duvari";
const wchar_t kProgressCaption[] = L"Please wait while current process finishes...";
const wchar_t kProfile[] = L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders";
constexpr int kThunderbirdButton = 1179;
constexpr int kAddFolderButton = 1174;
constexpr int kNext = 12324;
constexpr UINT kSaveCommand = 32884;
constexpr int kSaveInEml = 1129;
constexpr int kConvertAll = 1103;
constexpr int kSaveInPst = 1020;
constexpr int kDestinationPath = 1114;
constexpr int kFinishNote = 1123;
constexpr int kFinishCounts = 1150;
constexpr int kFinishFolder = 1141;
constexpr UINT kStopSave = WM_USER + 501;
constexpr int kSaveInOffice365 = 1127;
constexpr int kEmailId = 1190;
constexpr int kPassword = 1191;
const wchar_t kSettingsKey[] = L"Software\\Tavrel for RERI ve VAZ\\Tavrel EML Viewer\\Settings";

std::wstring Sample(const std::wstring& relative) {
  const std::string folder = TESTDATA_DIR;  // plain ASCII
  const std::wstring path = std::wstring(folder.begin(), folder.end()) + L"\\shell-sources\\" + relative;
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return full;
}

std::string OutputFile(const char* name) {
  char full[MAX_PATH] = {};
  ::GetFullPathNameA((std::string(TEST_OUTPUT_DIR "/") + name).c_str(), MAX_PATH, full, nullptr);
  return full;
}

int CountFiles(const std::wstring& folder, const wchar_t* pattern) {
  int count = 0;
  WIN32_FIND_DATAW entry;
  HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do {
    const std::wstring name = entry.cFileName;
    if (name == L"." || name == L"..") continue;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      count += CountFiles(folder + L"\\" + name, pattern);
    } else if (name.size() > 4 && name.compare(name.size() - 4, 4, pattern) == 0) {
      ++count;
    }
  } while (::FindNextFileW(search, &entry));
  ::FindClose(search);
  return count;
}

bool WaitUntilGone(HWND window) {
  for (int wait = 0; wait < 1200 && ::IsWindow(window); ++wait) ::Sleep(50);
  return !::IsWindow(window);
}

// The folder Add Folder picks, in the environment the program starts in.
struct PickedProfile {
  PickedProfile() { ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", Sample(kProfile).c_str()); }
  ~PickedProfile() { ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", nullptr); }
};

// The program with the Thunderbird profile added as a folder and the save
// wizard open on its filter page.
struct ProgramWithSaveWizard {
  PickedProfile picked;  // before the program, which reads it as it starts
  ProgramProcess program{nullptr, ProgramProcess::Build::probed};
  HWND frame = nullptr;
  HWND wizard = nullptr;

  bool Open() {
    frame = program.started() ? program.waitForWindow(nullptr, kCaption) : nullptr;
    HWND source = frame != nullptr ? program.waitForWindow(L"#32770", L"Select E-Mail Client", 60000) : nullptr;
    if (source == nullptr) return false;
    Send(::GetDlgItem(CurrentPage(source), kThunderbirdButton), BM_CLICK);
    Send(source, WM_COMMAND, kNext);
    Send(::GetDlgItem(CurrentPage(source), kAddFolderButton), BM_CLICK);
    if (!WaitUntilGone(source)) return false;
    ::PostMessageW(frame, WM_COMMAND, kSaveCommand, 0);
    wizard = program.waitForWindow(L"#32770", L"Conversion Options", 60000);
    return wizard != nullptr;
  }

  // True once the program has handled what the test posted, and what that
  // posted in turn: the interface is held behind it twice.
  bool HandledAllPosted() {
    for (int round = 0; round < 2; ++round) {
      if (!program.holdInterface()) return false;
      program.releaseInterface();
    }
    return true;
  }

  // The destination page filled in for the whole profile saved as EML
  // files into the folder; Save is the next click.
  void ChooseEml(const std::wstring& output) {
    Send(wizard, WM_COMMAND, kNext);
    const HWND destination = CurrentPage(wizard);
    Send(::GetDlgItem(destination, kSaveInEml), BM_CLICK);
    ::SetDlgItemTextW(destination, kDestinationPath, output.c_str());
  }
  void Save() { ::PostMessageW(wizard, WM_COMMAND, kNext, 0); }
};

// A folder of its own for every run, so that no earlier file is counted.
std::wstring FreshOutput(const char* name) {
  const std::string outputA = OutputFile(name) + std::to_string(::GetTickCount64());
  const std::wstring output(outputA.begin(), outputA.end());
  return ::CreateDirectoryW(output.c_str(), nullptr) ? output : std::wstring();
}

// The Save command opens the wizard on the filter page; Next leads to the
// destination page; a stop ends the wizard.
TEST(ProgramSaveWizard, SaveOpensTheWizardAndAStopEndsIt) {
  ProgramWithSaveWizard program;
  ASSERT_TRUE(program.Open());
  EXPECT_TRUE(program.program.saveScreenshot(program.wizard, OutputFile("program-save-wizard-filter.png")));
  // Escape is not Cancel here: the wizard stays.
  ::PostMessageW(::GetDlgItem(CurrentPage(program.wizard), kConvertAll), WM_KEYDOWN, VK_ESCAPE, 0);
  ::PostMessageW(::GetDlgItem(CurrentPage(program.wizard), kConvertAll), WM_KEYUP, VK_ESCAPE, 0);
  ASSERT_TRUE(program.HandledAllPosted());
  EXPECT_TRUE(::IsWindowVisible(program.wizard));
  Send(program.wizard, WM_COMMAND, kNext);
  const HWND destination = CurrentPage(program.wizard);
  ASSERT_NE(::GetDlgItem(destination, kSaveInPst), nullptr) << "Next stayed on the filter page";
  EXPECT_EQ(Text(program.wizard, kNext), L"Save");
  wchar_t title[64] = {};
  ::GetWindowTextW(program.wizard, title, 64);
  EXPECT_EQ(std::wstring(title), L"Conversion Options");
  EXPECT_TRUE(program.program.saveScreenshot(program.wizard, OutputFile("program-save-wizard-destination.png")));
  ::PostMessageW(program.frame, kStopSave, 0, 0);
  EXPECT_TRUE(WaitUntilGone(program.wizard));
}

// An EML save of the whole profile: the files land in the chosen folder and
// the finish names them EML files and counts every message.
TEST(ProgramSaveWizard, AnEmlSaveEndsInTheFinishWithItsCounts) {
  const std::wstring output = FreshOutput("program-eml-save-");
  ASSERT_FALSE(output.empty());
  ProgramWithSaveWizard program;
  ASSERT_TRUE(program.Open());
  program.ChooseEml(output);
  program.Save();

  const HWND finish = program.program.waitForWindow(L"#32770", L"Finish", 60000);
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(Text(finish, kFinishNote), L"EML file(s) have been saved successfully at the following location:");
  const std::wstring counts = Text(finish, kFinishCounts);
  EXPECT_EQ(counts.rfind(L"Saved: ", 0), 0u) << counts;
  EXPECT_NE(counts.find(L"Failed: 0"), std::wstring::npos) << counts;
  const int saved = _wtoi(counts.c_str() + 7);
  EXPECT_GT(saved, 0) << counts;
  EXPECT_EQ(CountFiles(output, L".eml"), saved) << counts;
  EXPECT_FALSE(Text(finish, kFinishFolder).empty());
  EXPECT_TRUE(program.program.saveScreenshot(finish, OutputFile("program-eml-finish.png")));
  ::PostMessageW(finish, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntilGone(finish));
  EXPECT_TRUE(WaitUntilGone(program.wizard));
}

// Cancel on the progress dialog once the save has ended: nothing is asked,
// nothing said to be aborted, and the finish that follows counts the whole
// save. The program is held as the frame hears of the end, where the save
// wizard wipes its password box, while the progress dialog is still up.
TEST(ProgramSaveWizard, ACancelAfterTheSaveEndedAsksNothingAndItsFinishStands) {
  const std::wstring output = FreshOutput("program-eml-late-cancel-");
  ASSERT_FALSE(output.empty());
  ProgramWithSaveWizard program;
  ASSERT_TRUE(program.Open());
  program.ChooseEml(output);
  // An EML save uses no password: the box is wiped as the save ends.
  ::SetDlgItemTextW(CurrentPage(program.wizard), kPassword, L"unused");
  ASSERT_TRUE(program.program.holdInterfaceOnText(kPassword, L"", ProgramProcess::WhileHeld::handlesPosted));
  program.Save();
  ASSERT_TRUE(program.program.waitUntilHeld(60000)) << "the save never ended";
  std::wstring asked;
  {
    const HeldInterface held(program.program);
    const HWND progress = program.program.waitForWindow(L"#32770", kProgressCaption, 0);
    ASSERT_NE(progress, nullptr) << "no progress dialog";
    // Sent from a thread of its own: a question, were one asked, would keep
    // the click from returning until it is answered.
    std::atomic<bool> clicked{false};
    std::thread cancel([progress, &clicked] {
      ::SendMessageW(progress, WM_COMMAND, IDCANCEL, 0);
      clicked = true;
    });
    const ULONGLONG end = ::GetTickCount64() + 60000;
    while (!clicked && asked.empty() && ::GetTickCount64() < end) {
      if (const HWND box = program.program.waitForWindow(L"#32770", kCaption, 0)) {
        asked = ProgramProcess::messageBoxText(box);
        ::PostMessageW(box, WM_COMMAND, IDNO, 0);
      }
    }
    cancel.join();
  }
  EXPECT_EQ(asked, L"") << std::string(asked.begin(), asked.end());

  const HWND finish = program.program.waitForWindow(L"#32770", L"Finish", 60000);
  ASSERT_NE(finish, nullptr);
  const std::wstring counts = Text(finish, kFinishCounts);
  EXPECT_EQ(Text(finish, kFinishNote), L"EML file(s) have been saved successfully at the following location:");
  EXPECT_EQ(counts.rfind(L"Saved: ", 0), 0u) << counts;
  EXPECT_NE(counts.find(L"Failed: 0"), std::wstring::npos) << counts;
  EXPECT_EQ(CountFiles(output, L".eml"), _wtoi(counts.c_str() + 7)) << counts;
  EXPECT_GT(_wtoi(counts.c_str() + 7), 0) << counts;
  EXPECT_EQ(program.program.waitForWindow(L"#32770", kCaption, 0), nullptr) << "a box beside the finish";
  ::PostMessageW(finish, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntilGone(finish));
  EXPECT_TRUE(WaitUntilGone(program.wizard));
  ASSERT_TRUE(program.HandledAllPosted());
  EXPECT_EQ(program.program.waitForWindow(L"#32770", kCaption, 0), nullptr) << "a box after the finish";
}

// The Office 365 server is the one the settings name; one that answers in
// the clear is reported and gets no credentials, and no second try.
TEST(ProgramSaveWizard, Office365GoesOnlyToTheSetServerAndOnlyOverTls) {
  PlainImapServer server;
  const DWORD port = static_cast<DWORD>(server.port);
  ::RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Office365Host", REG_SZ, L"127.0.0.1", sizeof(L"127.0.0.1"));
  ::RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Office365Port", REG_DWORD, &port, sizeof(port));
  ProgramWithSaveWizard program;
  const bool opened = program.Open();
  ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Office365Host");
  ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Office365Port");
  ASSERT_TRUE(opened);
  Send(program.wizard, WM_COMMAND, kNext);
  const HWND destination = CurrentPage(program.wizard);
  Send(::GetDlgItem(destination, kSaveInOffice365), BM_CLICK);
  ::SetDlgItemTextW(destination, kEmailId, L"anna@example.org");
  ::SetDlgItemTextW(destination, kPassword, L"Secret-Word-1");
  ::PostMessageW(program.wizard, WM_COMMAND, kNext, 0);

  const HWND box = program.program.waitForWindow(L"#32770", kCaption, 60000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ProgramProcess::messageBoxText(box),
            L"Unable to connect destination server\r\nPlease verify server or internet settings and try again.");
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntilGone(box));
  EXPECT_TRUE(::IsWindowVisible(program.wizard)) << "the wizard must stay for another try";
  EXPECT_EQ(server.connections.load(), 1);
  const std::string sent = server.Received();
  EXPECT_EQ(sent.find("LOGIN"), std::string::npos);
  EXPECT_EQ(sent.find("Secret-Word-1"), std::string::npos);
}

}  // namespace
