#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/export/tests/win32/ExistingOutputFiles.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/MsgFileSubject.h"
#include "app/export/tests/win32/StoreFileChecks.h"

// Saves killed at random moments, as a crash or the task manager would end
// them, each run in a process of its own (tests/win32/child). After each
// kill every message counted as delivered is there whole, no output file
// passes for whole that is not, a user's file is untouched, and a save
// started again completes. The store files are copied for
// tools/check-pst-files, which reads them with readpst and pffexport.
namespace {

using namespace store_file_checks;

const int kKills = 3;
// A store save commits every 64 messages: its kills must find some committed.
const int kFileMessages = 24;
const int kStoreMessages = 150;
// The user's own file in the output folders, under a name the save would take.
const int kUserFileNumber = 3;

CString KillFolder() {
  static const CString folder = [] {
    CString path = CString(TEST_OUTPUT_DIR) + L"\\export-kills";
    path.Replace(L'/', L'\\');
    return FreshFolder(path);
  }();
  return folder;
}

std::string Subject(int number) { return "kill " + std::to_string(number); }

// Mail as mailboxes hold it: bare LF line ends, 8-bit text, From in a
// line, and now and then a message large enough to be cut mid-write.
std::vector<std::string> Messages(int count) {
  std::vector<std::string> messages;
  for (int number = 1; number <= count; ++number) {
    std::string body =
        "Gr\xC3\xBC\xC3\x9F"
        "e\na line with From in its middle\n";
    if (number % 5 == 4)
      while (body.size() < 300000) body += "a long line of a large message, ready to be cut by a kill\n";
    messages.push_back(StoreMessage(Subject(number), body));
  }
  return messages;
}

CString EmlFile(int number) {
  CString name;
  name.Format(L"kill-%d.eml", number);
  return name;
}

CString WriteMailbox(int count) {
  std::string mailbox;
  const std::vector<std::string> messages = Messages(count);
  for (size_t i = 0; i < messages.size(); ++i) {
    mailbox += "From - Sat Jan 03 12:00:00 2015\n" + messages[i] + "\n";
    WriteBytes(KillFolder() + L"\\" + EmlFile(static_cast<int>(i + 1)), messages[i]);
  }
  WriteBytes(KillFolder() + L"\\Box", mailbox);
  return KillFolder() + L"\\Box";
}

CString ChildProgram() {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  CString folder = path;
  return folder.Left(folder.ReverseFind(L'\\') + 1) + L"export_kill_child.exe";
}

// The last whole line of the child's log: the count it reached, -1 for none.
int LastCount(const CString& log) {
  const std::string text = ReadShared(log);
  const size_t end = text.rfind('\n');
  if (end == std::string::npos) return -1;
  const size_t start = text.rfind('\n', end - 1);
  return std::stoi(text.substr(start == std::string::npos || end == 0 ? 0 : start + 1));
}

struct ChildRun {
  int count = -1;
  ULONGLONG savingMilliseconds = 0;
};

// Runs the child; when killAfter is set, kills it that many milliseconds
// after it is ready to save.
ChildRun RunChild(const CString& kind, const CString& output, const CString& log, const ULONGLONG* killAfter) {
  CString command;
  command.Format(L"\"%s\" %s \"%s\" \"%s\" \"%s\"", ChildProgram().GetString(), kind.GetString(),
                 (KillFolder() + L"\\Box").GetString(), output.GetString(), log.GetString());
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  ::DeleteFileW(log);
  ChildRun run;
  // Right after a kill, Wine now and then fails a start with an internal
  // error before the child runs a line of its own: a start is tried again.
  BOOL started = FALSE;
  DWORD startError = 0;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    started = ::CreateProcessW(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process);
    command.ReleaseBuffer();
    startError = started ? 0 : ::GetLastError();
    if (!started && startError != ERROR_INTERNAL_ERROR) break;
  }
  if (!started) {
    ADD_FAILURE() << "the child did not start: " << startError;
    return run;
  }
  while (LastCount(log) < 0 && ::WaitForSingleObject(process.hProcess, 5) == WAIT_TIMEOUT) {
  }
  const ULONGLONG ready = ::GetTickCount64();
  if (killAfter != nullptr && ::WaitForSingleObject(process.hProcess, static_cast<DWORD>(*killAfter)) == WAIT_TIMEOUT)
    ::TerminateProcess(process.hProcess, 9);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  run.savingMilliseconds = ::GetTickCount64() - ready;
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  run.count = LastCount(log);
  return run;
}

// The output files of a folder save, by number: the user's file keeps its
// number and the messages take the others in order.
struct FileSave {
  const wchar_t* kind;
  const wchar_t* extension;
  // The MSG loop numbers from 2.
  int firstNumber;
  int messages;

  int NumberOf(int message) const {
    const int number = message + firstNumber - 1;
    return number >= kUserFileNumber ? number + 1 : number;
  }
  CString FileNamed(const CString& folder, int number) const {
    CString name;
    name.Format(L"%s\\Box(%d)%s", folder.GetString(), number, extension);
    return name;
  }
  // The message the file holds whole, or 0.
  int WholeMessageIn(const CString& path) const {
    const std::vector<std::string> texts = Messages(messages);
    for (int message = 1; message <= messages; ++message) {
      const bool whole = CString(extension) == L".eml" ? ReadShared(path) == texts[message - 1]
                                                       : MsgFileSubject(path) == Subject(message);
      if (whole) return message;
    }
    return 0;
  }
};

std::vector<CString> OutputFiles(const CString& folder) {
  std::vector<CString> names;
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(folder + L"\\Box(*", &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(folder + L"\\" + found.cFileName);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

class ExportKill : public testing::TestWithParam<FileSave> {};

TEST_P(ExportKill, EveryCountedMessageSurvivesAndARestartCompletesTheSave) {
  const FileSave save = GetParam();
  WriteMailbox(save.messages);
  const CString log = KillFolder() + L"\\" + save.kind + L".log";
  const CString whole = FreshFolder(KillFolder() + L"\\" + save.kind + L"-whole");
  const ChildRun full = RunChild(save.kind, whole, log, nullptr);
  ASSERT_EQ(full.count, save.messages) << "the child's save does not run";
  std::mt19937 random(static_cast<unsigned>(::GetTickCount64()));
  for (int kill = 1; kill <= kKills; ++kill) {
    CString name;
    name.Format(L"%s-kill%d", save.kind, kill);
    const CString folder = FreshFolder(KillFolder() + L"\\" + name);
    const CString userFile = save.FileNamed(folder, kUserFileNumber);
    WriteBytes(userFile, existing_output_files::kUsersOwnFile);
    const ULONGLONG after = random() % (full.savingMilliseconds + 1);
    SCOPED_TRACE(testing::Message() << CStringA(name).GetString() << " killed after " << after << " ms");
    const ChildRun killed = RunChild(save.kind, folder, log, &after);
    for (int message = 1; message <= killed.count; ++message)
      EXPECT_EQ(save.WholeMessageIn(save.FileNamed(folder, save.NumberOf(message))), message)
          << "counted message " << message << " is not there whole";
    for (const CString& file : OutputFiles(folder))
      EXPECT_TRUE(file == userFile || save.WholeMessageIn(file) != 0) << CStringA(file).GetString();
    const size_t before = OutputFiles(folder).size();

    const ChildRun restarted = RunChild(save.kind, folder, log, nullptr);
    EXPECT_EQ(restarted.count, save.messages);
    EXPECT_EQ(ReadShared(userFile), existing_output_files::kUsersOwnFile);
    std::vector<int> found(save.messages + 1, 0);
    for (const CString& file : OutputFiles(folder)) ++found[file == userFile ? 0 : save.WholeMessageIn(file)];
    for (int message = 1; message <= save.messages; ++message) EXPECT_GE(found[message], 1) << message;
    EXPECT_EQ(OutputFiles(folder).size(), before + save.messages) << "the restarted save replaced a file";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ExportKill,
                         testing::Values(FileSave{L"eml", L".eml", 1, kFileMessages},
                                         FileSave{L"msg", L".msg", 2, kFileMessages}),
                         [](const testing::TestParamInfo<FileSave>& info) {
                           return std::string(CStringA(info.param.kind));
                         });

// A store file killed mid-save opens again and takes the rest; copies of
// it after the kill and after the restart go to the readers.
TEST(ExportKillStore, EveryCountedMessageSurvivesAndARestartCompletesTheSave) {
  WriteMailbox(kStoreMessages);
  const CString log = KillFolder() + L"\\pst.log";
  const ChildRun full = RunChild(L"pst", KillFolder() + L"\\WHOLE.PST", log, nullptr);
  ASSERT_EQ(full.count, kStoreMessages) << "the child's save does not run";
  std::mt19937 random(static_cast<unsigned>(::GetTickCount64()));
  for (int kill = 1; kill <= kKills; ++kill) {
    CString store;
    store.Format(L"%s\\KILL%d.PST", KillFolder().GetString(), kill);
    const ULONGLONG after = random() % (full.savingMilliseconds + 1);
    SCOPED_TRACE(testing::Message() << "store " << kill << " killed after " << after << " ms");
    const ChildRun killed = RunChild(L"pst", store, log, &after);
    Listed listed;
    for (int message = 1; message <= kStoreMessages; ++message)
      (message <= killed.count ? listed.promised : listed.possible).push_back(EmlFile(message));
    CString copy;
    copy.Format(L"%s\\kill %d.pst", KillFolder().GetString(), kill);
    WriteBytes(copy, ReadShared(store));
    WriteList(copy, "Inbox", listed);

    const ChildRun restarted = RunChild(L"pst", store, log, nullptr);
    EXPECT_EQ(restarted.count, kStoreMessages) << "the killed store does not take the rest";
    // Every message once more, beside what the killed save left.
    for (int message = 1; message <= kStoreMessages; ++message) listed.promised.push_back(EmlFile(message));
    copy.Format(L"%s\\kill %d restarted.pst", KillFolder().GetString(), kill);
    WriteBytes(copy, ReadShared(store));
    WriteList(copy, "Inbox", listed);
  }
}

}  // namespace
