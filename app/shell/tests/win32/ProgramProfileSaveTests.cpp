#include <windows.h>
#include <commctrl.h>
#include <wincrypt.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/export/tests/win32/DovecotOnLoopback.h"
#include "app/shell/tests/win32/HeldInterface.h"
#include "app/shell/tests/win32/ProgramWindowCalls.h"
#include "app/shell/tests/win32/RemoteTree.h"
#include "app/shell/tests/win32/RootInRegistry.h"
#include "mail/net/tests/win32/HostCommand.h"
#include "testing/win32/win32/ProgramProcess.h"

// The program driven from outside as a person would: Add Folder over a
// Thunderbird profile (testdata/save-profile, made by
// tools/make-save-profile), everything ticked, saved to each destination
// with and without a filter and through both answers to Cancel. What each
// save wrote is read back on the host by tools/check-profile-save with
// independent readers.
namespace {

using wintest::ProgramProcess;

const wchar_t kCaption[] = L"Tavrel VAVI Duvari";
constexpr int kThunderbirdButton = 1179;
constexpr int kAddFolderButton = 1174;
constexpr int kNext = 12324;
constexpr UINT kSaveCommand = 32884;
constexpr int kDefineRules = 1104;
constexpr int kFieldButton = 14;
constexpr int kFilterValue = 1042;
constexpr int kAddRule = 1106;
constexpr int kRules = 1105;
constexpr int kSaveInEml = 1129;
constexpr int kSaveInMsg = 1125;
constexpr int kSaveInPst = 1020;
constexpr int kNewPst = 1112;
constexpr int kKeepStoreHierarchy = 1052;
constexpr int kFinishFolder = 1141;
constexpr int kSaveInOffice365 = 1127;
constexpr int kEmailId = 1190;
constexpr int kPassword = 1191;
const wchar_t kSettingsKey[] = L"Software\\Tavrel for RERI ve VAZ\\Tavrel EML Viewer\\Settings";
constexpr int kDestinationPath = 1114;
constexpr int kKeepFolderHierarchy = 1053;
constexpr int kFinishCounts = 1150;
constexpr int kFinishHeadline = 1129;
constexpr int kFinishNote = 1123;
constexpr int kProgressSource = 1196;
const wchar_t kProgressCaption[] = L"Please wait while current process finishes...";

// Every message of the profile, and those whose subject holds the filter's word.
constexpr int kProfileMessages = 19;
constexpr int kKestrelMessages = 8;
// Those of the first mailbox the save meets, Archive.2019.
constexpr int kFirstMailboxMessages = 3;
const char kFilterWord[] = "Kestrel";

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }  // plain ASCII

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }  // plain ASCII

std::string FullPath(const std::string& path) {
  char full[MAX_PATH] = {};
  ::GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  return full;
}

std::wstring Profile() { return Wide(FullPath(TESTDATA_DIR "/save-profile/Local Folders")); }

// A folder of its own for every run, so that nothing of an earlier run is read back.
std::string FreshOutput(const std::string& name) {
  const std::string folder = FullPath(TEST_OUTPUT_DIR "/" + name + "-" + std::to_string(::GetTickCount64()));
  ::CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

bool WaitUntilGone(HWND window) {
  for (int wait = 0; wait < 1200 && ::IsWindow(window); ++wait) ::Sleep(50);
  return !::IsWindow(window);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What tools/check-profile-save says of a save; "checked: N messages" alone
// when it found no difference.
std::string CheckOnHost(const std::string& kind, const std::string& target, const std::string& options) {
  static int run = 0;
  const std::string report = FullPath(TEST_OUTPUT_DIR "/profile-check-" + std::to_string(++run));
  // Left by an earlier run of the tests.
  ::DeleteFileA(report.c_str());
  ::DeleteFileA((report + ".done").c_str());
  const std::string command = "/usr/bin/python3 '" + HostCommand::unixPath(TOOLS_DIR) + "/check-profile-save' " + kind +
                              " '" + HostCommand::unixPath(Narrow(Profile())) + "' '" + HostCommand::unixPath(target) +
                              "' " + options + " > '" + HostCommand::unixPath(report) + "' 2>&1; echo done > '" +
                              HostCommand::unixPath(report) + ".done'";
  if (!HostCommand::start(command) || !HostCommand::waitForText(report + ".done", "done", 120000)) {
    return "the checker did not run";
  }
  return ReadFile(report);
}

// Every item below the parent that is not ticked, by its text.
std::vector<std::wstring> Unticked(HWND tree, const RemoteTree& texts, HTREEITEM parent) {
  std::vector<std::wstring> found;
  for (HTREEITEM item : texts.Children(parent)) {
    const UINT state =
        static_cast<UINT>(::SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK));
    if ((state & TVIS_STATEIMAGEMASK) != INDEXTOSTATEIMAGEMASK(2)) found.push_back(texts.Text(item));
    for (const std::wstring& below : Unticked(tree, texts, item)) found.push_back(below);
  }
  return found;
}

// The three counts of a finish's counts line, or of a message box's text.
struct Counts {
  int saved = -1;
  int filtered = -1;
  int failed = -1;
};

Counts ReadCounts(const std::wstring& text) {
  Counts counts;
  const size_t saved = text.find(L"Saved: ");
  const size_t filtered = text.find(L"iltered out: ");
  const size_t failed = text.find(L"ailed: ");
  if (saved != std::wstring::npos) counts.saved = _wtoi(text.c_str() + saved + 7);
  if (filtered != std::wstring::npos) counts.filtered = _wtoi(text.c_str() + filtered + 13);
  if (failed != std::wstring::npos) counts.failed = _wtoi(text.c_str() + failed + 7);
  return counts;
}

// A check box ticked as a click ticks it, so that the page hears of it.
void Tick(HWND page, int id) {
  const HWND box = ::GetDlgItem(page, id);
  if (::SendMessageW(box, BM_GETCHECK, 0, 0) != BST_CHECKED) Send(box, BM_CLICK);
}

enum class Cancel { none, thenNo, thenYes };

const char* Name(Cancel cancel) {
  switch (cancel) {
    case Cancel::thenNo:
      return "cancel-no";
    case Cancel::thenYes:
      return "cancel-yes";
    default:
      return "whole";
  }
}

// One run of the program: the profile added as a folder, the save wizard
// filled in by the caller's destination step, the save watched to its end.
class ProfileSave {
 public:
  ProfileSave() {
    ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", Profile().c_str());
    program_ = std::make_unique<ProgramProcess>(nullptr, ProgramProcess::Build::probed);
    ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", nullptr);
  }

  ProgramProcess& program() { return *program_; }
  HWND wizard() const { return wizard_; }

  // Add Folder over the profile; every mailbox comes ticked.
  void AddProfile() {
    frame_ = program_->started() ? program_->waitForWindow(nullptr, kCaption) : nullptr;
    ASSERT_NE(frame_, nullptr);
    const HWND source = program_->waitForWindow(L"#32770", L"Select E-Mail Client", 60000);
    ASSERT_NE(source, nullptr);
    Send(::GetDlgItem(CurrentPage(source), kThunderbirdButton), BM_CLICK);
    Send(source, WM_COMMAND, kNext);
    Send(::GetDlgItem(CurrentPage(source), kAddFolderButton), BM_CLICK);
    ASSERT_TRUE(WaitUntilGone(source));
    HWND found = nullptr;
    ::EnumChildWindows(
        frame_,
        [](HWND child, LPARAM lParam) -> BOOL {
          wchar_t name[64] = {};
          ::GetClassNameW(child, name, 64);
          if (std::wstring(name) != WC_TREEVIEWW) return TRUE;
          *reinterpret_cast<HWND*>(lParam) = child;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    ASSERT_NE(found, nullptr);
    const RemoteTree texts(found);
    EXPECT_EQ(texts.Lines(), (std::vector<std::wstring>{Profile(), L"  Archive.2019", L"  Archive.2020", L"  Inbox",
                                                        L"    Work", L"  Sent"}));
    EXPECT_EQ(Unticked(found, texts, TVI_ROOT), std::vector<std::wstring>{});
  }

  void OpenWizard() {
    ::PostMessageW(frame_, WM_COMMAND, kSaveCommand, 0);
    wizard_ = program_->waitForWindow(L"#32770", L"Conversion Options", 60000);
    ASSERT_NE(wizard_, nullptr);
  }

  // Subject contains the filter's word: the one rule of the table.
  void SetFilter() {
    const HWND page = CurrentPage(wizard_);
    Send(::GetDlgItem(page, kDefineRules), BM_CLICK);
    const HWND field = ::GetDlgItem(page, kFieldButton);
    // Down opens the field menu; its third item is Subject.
    ::PostMessageW(field, WM_KEYDOWN, VK_DOWN, 0);
    for (int item = 0; item < 3; ++item) ::PostMessageW(field, WM_KEYDOWN, VK_DOWN, 0);
    ::PostMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
    for (int wait = 0; wait < 1200 && !::IsWindowEnabled(::GetDlgItem(page, kAddRule)); ++wait) ::Sleep(50);
    ::SetDlgItemTextW(page, kFilterValue, Wide(kFilterWord).c_str());
    Send(::GetDlgItem(page, kAddRule), BM_CLICK);
    EXPECT_EQ(::SendMessageW(::GetDlgItem(page, kRules), LVM_GETITEMCOUNT, 0, 0), 1);
    EXPECT_TRUE(program_->saveScreenshot(wizard_, FullPath(TEST_OUTPUT_DIR "/profile-save-filter.png")));
  }

  HWND GoToDestination() {
    Send(wizard_, WM_COMMAND, kNext);
    return CurrentPage(wizard_);
  }

  // Save, and for a cancel run Cancel as the save begins its second
  // mailbox: the save thread waits in its report of that source while the
  // program handles the test's clicks, so the answer comes with the first
  // mailbox saved and nothing of the second, on a machine of any speed.
  void StartSave(Cancel cancel) {
    if (cancel != Cancel::none) {
      ASSERT_TRUE(
          program_->holdInterfaceOnText(kProgressSource, L"\\Archive.2020", ProgramProcess::WhileHeld::handlesPosted));
    }
    ::PostMessageW(wizard_, WM_COMMAND, kNext, 0);
    if (cancel == Cancel::none) return;
    ASSERT_TRUE(program_->waitUntilHeld(60000)) << "the second mailbox was never begun";
    // However the round ends, the save goes on once the test lets go.
    const HeldInterface held(*program_);
    const HWND progress = program_->waitForWindow(L"#32770", kProgressCaption, 1000);
    ASSERT_NE(progress, nullptr) << "no progress dialog";
    ::PostMessageW(progress, WM_COMMAND, IDCANCEL, 0);
    const HWND question = program_->waitForWindow(L"#32770", kCaption, 30000);
    ASSERT_NE(question, nullptr) << "Cancel asked nothing";
    const std::wstring asked = ProgramProcess::messageBoxText(question);
    if (asked != L"Do you really want to stop current process?") {
      ::PostMessageW(question, WM_COMMAND, IDOK, 0);
      FAIL() << "the program said " << Narrow(asked);
    }
    ::PostMessageW(question, WM_COMMAND, cancel == Cancel::thenYes ? IDYES : IDNO, 0);
    ASSERT_TRUE(WaitUntilGone(question));
    if (cancel == Cancel::thenYes) {
      const HWND told = program_->waitForWindow(L"#32770", kCaption, 30000);
      ASSERT_NE(told, nullptr);
      EXPECT_EQ(ProgramProcess::messageBoxText(told), L"Saving process aborted by the user.");
      ::PostMessageW(told, WM_COMMAND, IDOK, 0);
      ASSERT_TRUE(WaitUntilGone(told));
    }
  }

  // The finish dialog, or the message box that ends an Office 365 save: its
  // counts read, its text kept and a picture of it saved.
  Counts Finish(const std::string& picture, bool dialog, std::wstring& text) {
    const HWND finish = program_->waitForWindow(L"#32770", dialog ? L"Finish" : kCaption, 120000);
    EXPECT_NE(finish, nullptr);
    if (finish == nullptr) return Counts();
    text = dialog ? Text(finish, kFinishHeadline) + L"|" + Text(finish, kFinishNote) + L"|" +
                        Text(finish, kFinishCounts) + L"|" + Text(finish, kFinishFolder)
                  : ProgramProcess::messageBoxText(finish);
    const Counts counts = ReadCounts(dialog ? Text(finish, kFinishCounts) : text);
    EXPECT_TRUE(program_->saveScreenshot(finish, FullPath(TEST_OUTPUT_DIR "/" + picture + ".png")));
    ::PostMessageW(finish, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntilGone(finish));
    EXPECT_TRUE(WaitUntilGone(wizard_));
    return counts;
  }

 private:
  std::unique_ptr<ProgramProcess> program_;
  HWND frame_ = nullptr;
  HWND wizard_ = nullptr;
};

// Each run's finish counts add up: with the whole save, to the profile's
// messages (and the filter's word decides what is saved); after Yes, to no
// more than them, the finish saying it stopped. The checker's options for
// what the destination must hold.
std::string ExpectCounts(const Counts& counts, bool filtered, Cancel cancel) {
  EXPECT_EQ(counts.failed, 0);
  std::string options = filtered ? std::string("--subject ") + kFilterWord : std::string();
  if (cancel == Cancel::thenYes) {
    // Stopped as the second mailbox began: the first one's are saved, and
    // none after them.
    EXPECT_EQ(counts.saved, kFirstMailboxMessages);
    EXPECT_EQ(counts.filtered, 0);
    options += " --delivered " + std::to_string(counts.saved);
  } else {
    EXPECT_EQ(counts.saved + counts.filtered + counts.failed, kProfileMessages);
    EXPECT_EQ(counts.saved, filtered ? kKestrelMessages : kProfileMessages);
  }
  return options;
}

struct SaveRun {
  bool filtered;
  Cancel cancel;
};

const SaveRun kRuns[] = {
    {false, Cancel::none}, {true, Cancel::none}, {false, Cancel::thenNo}, {false, Cancel::thenYes}};

std::string RunName(const char* destination, const SaveRun& run) {
  return std::string("profile-") + destination + "-" + (run.filtered ? "filtered-" : "") + Name(run.cancel);
}

// How one destination is chosen on the page for a run whose output goes
// to the given fresh folder; what the checker is to read back.
using ChooseDestination = std::string (*)(HWND page, const std::string& output);

// Every run of kRuns against one destination, each read back by the
// checker of that kind.
void SaveEveryWay(const char* kind, ChooseDestination choose, bool finishDialog) {
  for (const SaveRun& run : kRuns) {
    const std::string name = RunName(kind, run);
    SCOPED_TRACE(name);
    const std::string output = FreshOutput(name);
    ProfileSave save;
    ASSERT_NO_FATAL_FAILURE(save.AddProfile());
    ASSERT_NO_FATAL_FAILURE(save.OpenWizard());
    if (run.filtered) save.SetFilter();
    const std::string target = choose(save.GoToDestination(), output);
    ASSERT_NO_FATAL_FAILURE(save.StartSave(run.cancel));
    std::wstring text;
    const Counts counts = save.Finish(name + "-finish", finishDialog, text);
    const std::string options = ExpectCounts(counts, run.filtered, run.cancel);
    if (run.cancel == Cancel::thenYes) {
      EXPECT_EQ(text.find(L"successfully"), std::wstring::npos) << Narrow(text);
      EXPECT_NE(text.find(L"stopped"), std::wstring::npos) << Narrow(text);
    }
    if (finishDialog) {
      // The link names the folder the save went to, or one of its folders.
      std::wstring upper = Wide(output);
      for (wchar_t& c : upper) c = static_cast<wchar_t>(::towupper(c));
      const std::wstring link = text.substr(text.rfind(L'|') + 1);
      EXPECT_EQ(link.rfind(upper, 0), 0u) << Narrow(link);
    }
    const std::string report = CheckOnHost(kind, target, options);
    EXPECT_EQ(report.find('\n'), report.rfind('\n')) << report;
    EXPECT_EQ(report.rfind("checked: ", 0), 0u) << report;
  }
}

// EML in folder hierarchy: every message byte for byte what Python's
// mailbox module yields, in a folder of the profile's shape.
TEST(ProgramProfileSave, EmlInFolderHierarchy) {
  SaveEveryWay(
      "eml",
      [](HWND page, const std::string& output) {
        Send(::GetDlgItem(page, kSaveInEml), BM_CLICK);
        ::SetDlgItemTextW(page, kDestinationPath, Wide(output).c_str());
        Tick(page, kKeepFolderHierarchy);
        return output;
      },
      true);
}

// MSG in folder hierarchy: msgconvert reads every file back to the
// source's subject, addresses and text.
TEST(ProgramProfileSave, MsgInFolderHierarchy) {
  SaveEveryWay(
      "msg",
      [](HWND page, const std::string& output) {
        Send(::GetDlgItem(page, kSaveInMsg), BM_CLICK);
        ::SetDlgItemTextW(page, kDestinationPath, Wide(output).c_str());
        Tick(page, kKeepFolderHierarchy);
        return output;
      },
      true);
}

// A new store in folder hierarchy: readpst finds every mailbox's messages
// in its folder.
TEST(ProgramProfileSave, NewPstInFolderHierarchy) {
  SaveEveryWay(
      "pst",
      [](HWND page, const std::string& output) {
        Send(::GetDlgItem(page, kSaveInPst), BM_CLICK);
        Send(::GetDlgItem(page, kNewPst), BM_CLICK);
        const std::string store = output + "\\TavrelRUdiVeVOZ.PST";
        ::SetDlgItemTextW(page, kDestinationPath, Wide(store).c_str());
        Tick(page, kKeepStoreHierarchy);
        return store;
      },
      true);
}

struct SessionsLogged {
  int logins = 0;
  int loggedOut = 0;
  std::string log;
};

// The tester's sessions that logged in after the log's first `from` bytes,
// and how many of those logged out: a session's lines carry its id, and a
// session of an earlier test may end after this one started.
SessionsLogged SessionsLoggedSince(const std::string& whole, size_t from) {
  SessionsLogged found;
  found.log = whole.substr(std::min(from, whole.size()));
  std::vector<std::string> ids;
  std::istringstream lines(found.log);
  for (std::string line; std::getline(lines, line);) {
    const size_t session = line.find("session=<");
    if (line.find("Login: user=<tester>") == std::string::npos || session == std::string::npos) continue;
    ++found.logins;
    ids.push_back(line.substr(session + 9, line.find('>', session) - session - 9));
  }
  std::istringstream again(whole);
  for (std::string line; std::getline(again, line);) {
    if (line.find(": Logged out") == std::string::npos) continue;
    for (const std::string& id : ids) {
      if (line.find("<" + id + ">") != std::string::npos) ++found.loggedOut;
    }
  }
  return found;
}

// Office 365 in folder hierarchy, against the tests' Dovecot on loopback:
// doveadm finds every message byte for byte in its folder, received at its
// Date. Each run starts from an empty account; the page's test login logs
// out, the save's session is its own.
TEST(ProgramProfileSave, Office365InFolderHierarchy) {
  namespace dovecot = dovecot_on_loopback;
  ASSERT_TRUE(dovecot::EnsureRunning()) << "the test Dovecot did not start";
  const RootInRegistry root(dovecot::ReadFile(dovecot::kServerDir + "/ca.der"));
  ASSERT_TRUE(root.trusted()) << "the test root is not trusted";
  // The server serves the whole test program: what earlier tests logged
  // is not this test's.
  const std::string logPath = dovecot::kServerDir + "/dovecot.log";
  const size_t logStart = dovecot::ReadFile(logPath).size();
  const DWORD port = static_cast<DWORD>(dovecot::Port());
  ::RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Office365Host", REG_SZ, L"localhost", sizeof(L"localhost"));
  ::RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Office365Port", REG_DWORD, &port, sizeof(port));
  static int runs = 0;
  runs = 0;
  SaveEveryWay(
      "office365",
      [](HWND page, const std::string&) {
        dovecot::Doveadm("mailbox delete -u tester -r -s 'Local Folders'");
        ++runs;
        Send(::GetDlgItem(page, kSaveInOffice365), BM_CLICK);
        ::SetDlgItemTextW(page, kEmailId, Wide(dovecot::kUser).c_str());
        ::SetDlgItemTextW(page, kPassword, Wide(dovecot::kPassword).c_str());
        Tick(page, kKeepStoreHierarchy);
        return dovecot::kServerDir;
      },
      false);
  ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Office365Host");
  ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Office365Port");

  const SessionsLogged sessions = SessionsLoggedSince(dovecot::ReadFile(logPath), logStart);
  EXPECT_EQ(sessions.logins, 2 * runs) << sessions.log;
  EXPECT_EQ(sessions.loggedOut, runs) << "each test login logs out\n" << sessions.log;
}

}  // namespace
