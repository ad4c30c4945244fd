#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/ProgramShellState.h"
#include "app/shell/tests/win32/ProgramWindowCalls.h"
#include "app/shell/tests/win32/RemoteTree.h"
#include "mail/net/tests/win32/HostCommand.h"
#include "testing/win32/win32/ProgramProcess.h"

namespace {

using wintest::ProgramProcess;

const wchar_t kCaption[] = L"Tavrel VAVI Duvari";
constexpr int kThunderbirdButton = 1179;
constexpr int kSparrowButton = 1071;
constexpr int kEntourageButton = 1177;
constexpr int kPostboxButton = 1069;
constexpr int kAppleMailButton = 1176;
constexpr int kAddFilesButton = 1158;
constexpr int kAddFolderButton = 1174;
constexpr int kNext = 12324;
constexpr int kFinish = 12325;
constexpr int kGridId = 400;
constexpr int kCaptionId = 300;
constexpr UINT kSaveListHtml = 32870;
constexpr UINT kSaveCommand = 32884;
constexpr int kSaveInEml = 1129;
constexpr int kDestinationPath = 1114;
constexpr int kFinishCounts = 1150;
constexpr size_t kFromColumn = 3;
constexpr size_t kMessageFileColumn = 5;
constexpr size_t kSubjectColumn = 4;
constexpr size_t kDateColumn = 7;
constexpr size_t kToColumn = 8;
constexpr size_t kFolderColumn = 9;

std::wstring Wide(const std::string& utf8) {
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
  return text;
}

std::string Utf8(const std::wstring& text) {
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring FullPath(const std::string& path) {
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(Wide(path).c_str(), MAX_PATH, full, nullptr);
  return full;
}

std::wstring Fixture(const wchar_t* name) { return FullPath(TESTDATA_DIR "/list-loads/") + name; }

// Read while the program may hold the file open.
std::string ReadBytes(const std::wstring& path) {
  std::string bytes;
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char block[65536];
  DWORD read = 0;
  while (::ReadFile(file, block, sizeof(block), &read, nullptr) && read > 0) bytes.append(block, read);
  ::CloseHandle(file);
  return bytes;
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole =
      ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  ::CloseHandle(file);
  return whole;
}

// A folder of its own for every run, so that nothing of an earlier one is met.
std::wstring NewFolder(const char* name) {
  const std::wstring folder =
      FullPath(std::string(TEST_OUTPUT_DIR "/") + name + "-" + std::to_string(::GetTickCount()));
  ::CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

std::string FromHex(const std::string& hex) {
  if (hex == "-") return "";
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// "2015-01-05 10:11:12" UTC in this machine's zone, written out the way a
// reader of the list expects: "Mon, 05 Jan 2015 10:11:12".
std::wstring ListedDate(const std::string& utc) {
  if (utc.empty()) return L"";
  SYSTEMTIME time = {};
  std::sscanf(utc.c_str(), "%hu-%hu-%hu %hu:%hu:%hu", &time.wYear, &time.wMonth, &time.wDay, &time.wHour, &time.wMinute,
              &time.wSecond);
  SYSTEMTIME local = {};
  ::SystemTimeToTzSpecificLocalTime(nullptr, &time, &local);
  static const wchar_t* const kDays[] = {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};
  static const wchar_t* const kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                           L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
  // The day of the week from the date itself, not from the conversion.
  FILETIME asFile = {};
  ::SystemTimeToFileTime(&local, &asFile);
  ::FileTimeToSystemTime(&asFile, &local);
  wchar_t text[64] = {};
  std::swprintf(text, 64, L"%ls, %02u %ls %04u %02u:%02u:%02u", kDays[local.wDayOfWeek], local.wDay,
                kMonths[local.wMonth - 1], local.wYear, local.wHour, local.wMinute, local.wSecond);
  return text;
}

// A message as Python's mailbox.mbox and email package read it
// (tools/make-list-loads), and where its bytes lie in the mailbox.
struct PythonRow {
  size_t start = 0;
  size_t end = 0;
  std::wstring from, subject, to, date;
};

std::vector<PythonRow> PythonRows(const wchar_t* rowsName, size_t mailboxSize) {
  std::vector<PythonRow> rows;
  std::ifstream file(Utf8(Fixture(rowsName)));
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    PythonRow row;
    std::string from, subject, to, date;
    fields >> row.start >> from >> subject >> to >> date;
    row.from = Wide(FromHex(from));
    row.subject = Wide(FromHex(subject));
    row.to = Wide(FromHex(to));
    row.date = ListedDate(FromHex(date));
    if (!rows.empty()) rows.back().end = row.start;
    rows.push_back(row);
  }
  if (!rows.empty()) rows.back().end = mailboxSize;
  return rows;
}

HWND FindChildById(HWND parent, int id) {
  struct Search {
    int id;
    HWND found;
  } search = {id, nullptr};
  ::EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) {
        auto* search = reinterpret_cast<Search*>(data);
        if (::GetDlgCtrlID(child) != search->id) return TRUE;
        search->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The probed program with its source wizard taken through a client's path
// page: picked files (PROBE_PICKED_FILES) or a picked folder
// (PROBE_PICKED_FOLDER), then the list is driven by UWM_LOAD_MAILBOX on the
// tree's items and read through the probe.
class ProgramWithMailboxes {
 public:
  enum class Pick { files, folder };

  ProgramWithMailboxes(int clientButton, Pick pick, const std::wstring& picked) : pick_(pick), picks_(pick, picked) {
    opened_ = Open(clientButton);
  }

  bool opened() const { return opened_; }
  ProgramProcess& program() { return program_; }
  HWND frame() const { return frame_; }

  // The first item of that text, at any depth.
  HTREEITEM Item(const std::wstring& text) const {
    RemoteTree tree(FindChildByClass(frame_, L"SysTreeView32"));
    std::vector<HTREEITEM> items = tree.Children(nullptr);
    for (size_t index = 0; index < items.size(); ++index) {
      if (tree.Text(items[index]) == text) return items[index];
      for (HTREEITEM child : tree.Children(items[index])) items.push_back(child);
    }
    return nullptr;
  }
  void Load(HTREEITEM item) const { ::PostMessageW(frame_, UWM_LOAD_MAILBOX, reinterpret_cast<WPARAM>(item), 0); }
  void LoadEmlFolder(HTREEITEM item) const {
    ::PostMessageW(frame_, UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(item), 0);
  }
  // Posted to the list's view, the grid's parent.
  void SendToList(UINT message, WPARAM wParam) const {
    ::PostMessageW(::GetParent(FindChildById(frame_, kGridId)), message, wParam, 0);
  }
  // The grid moves its selection a row down, as the Down key moves it.
  void SelectNextRow() const {
    const HWND grid = FindChildById(frame_, kGridId);
    ::PostMessageW(grid, WM_KEYDOWN, VK_DOWN, 0);
    ::PostMessageW(grid, WM_KEYUP, VK_DOWN, 0);
  }

 private:
  // The program takes the picks from its environment at its start.
  struct PickedEnvironment {
    PickedEnvironment(Pick pick, const std::wstring& picked)
        : variable(pick == Pick::files ? L"PROBE_PICKED_FILES" : L"PROBE_PICKED_FOLDER") {
      ::SetEnvironmentVariableW(variable, picked.c_str());
    }
    ~PickedEnvironment() { ::SetEnvironmentVariableW(variable, nullptr); }
    const wchar_t* variable;
  };

  bool Open(int clientButton) {
    frame_ = program_.started() ? program_.waitForWindow(nullptr, kCaption) : nullptr;
    const HWND wizard = frame_ != nullptr ? program_.waitForWindow(L"#32770", L"Select E-Mail Client", 60000) : nullptr;
    if (wizard == nullptr) return false;
    Send(::GetDlgItem(CurrentPage(wizard), clientButton), BM_CLICK);
    Send(wizard, WM_COMMAND, kNext);
    const HWND page = CurrentPage(wizard);
    if (pick_ == Pick::files) {
      Send(::GetDlgItem(page, kAddFilesButton), BM_CLICK);
      Send(wizard, WM_COMMAND, kFinish);
    } else {
      Send(::GetDlgItem(page, kAddFolderButton), BM_CLICK);
    }
    for (int wait = 0; wait < 1200 && ::IsWindow(wizard); ++wait) ::Sleep(50);
    if (::IsWindow(wizard)) return false;
    // Whatever the wizard's end started is over before a test loads.
    ProgramShellState state;
    const ULONGLONG end = ::GetTickCount64() + 60000;
    while (::GetTickCount64() < end) {
      if (state.Read(program_) && !state.busy) return true;
      ::Sleep(50);
    }
    return false;
  }

  Pick pick_;
  PickedEnvironment picks_;
  ProgramProcess program_{nullptr, ProgramProcess::Build::probed};
  HWND frame_ = nullptr;
  bool opened_ = false;
};

std::wstring CopyInto(const std::wstring& folder, const wchar_t* fixture, const wchar_t* name) {
  const std::wstring path = folder + L"\\" + name;
  return WriteBytes(path, ReadBytes(Fixture(fixture))) ? path : L"";
}

// The preview shows the row's message: its page file holds the bytes.
::testing::AssertionResult PreviewHolds(ProgramWithMailboxes& program, int row, const std::wstring& pageBefore,
                                        const std::string& message, std::wstring* page) {
  ProgramShellState state;
  if (!state.WaitForPreview(program.program(), row, pageBefore)) {
    return ::testing::AssertionFailure() << "row " << row << " was not previewed; selected " << state.selected;
  }
  *page = state.preview;
  if (!state.showsPage) return ::testing::AssertionFailure() << "row " << row << ": the preview shows no page";
  const std::string shown = ReadBytes(state.preview);
  if (shown != message) {
    return ::testing::AssertionFailure() << "row " << row << " previews " << shown.size() << " bytes, not its "
                                         << message.size() << ":\n"
                                         << shown.substr(0, 200);
  }
  return ::testing::AssertionSuccess();
}

// Loaded through the program, for every fixture: one row a message as
// Python reads the mailbox, the caption counting them, and each row,
// selected with the Down key, previews exactly its own message, the one
// holding a NUL byte whole.
TEST(ProgramListLoad, AnMboxGivesARowAMessageAsPythonReadsItAndEachPreviewsItsOwnBytes) {
  const struct {
    const wchar_t* name;
    const wchar_t* mailbox;
    const wchar_t* rows;
    size_t count;
  } fixtures[] = {{L"Inbox", L"inbox.mbox", L"inbox.rows", 4}, {L"Single", L"single.mbox", L"single.rows", 1}};
  const std::wstring folder = NewFolder("program-list-load");
  std::wstring picked;
  for (const auto& fixture : fixtures) {
    picked += (picked.empty() ? L"" : L"|") + CopyInto(folder, fixture.mailbox, fixture.name);
  }
  ProgramWithMailboxes program(kThunderbirdButton, ProgramWithMailboxes::Pick::files, picked);
  ASSERT_TRUE(program.opened());

  std::wstring page;
  bool metNul = false;
  for (const auto& fixture : fixtures) {
    SCOPED_TRACE(Utf8(fixture.name));
    const std::string bytes = ReadBytes(folder + L"\\" + fixture.name);
    const std::vector<PythonRow> expected = PythonRows(fixture.rows, bytes.size());
    ASSERT_EQ(expected.size(), fixture.count);
    const HTREEITEM item = program.Item(fixture.name);
    ASSERT_NE(item, nullptr);
    program.Load(item);

    ProgramShellState state;
    const std::wstring caption =
        std::wstring(L"      ") + fixture.name + L" ( " + std::to_wstring(fixture.count) + L" )";
    ASSERT_TRUE(state.WaitForList(program.program(), caption)) << Utf8(state.caption);
    ASSERT_EQ(state.rows.size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      ASSERT_GT(state.rows[row].size(), kToColumn);
      EXPECT_EQ(state.rows[row][kFromColumn], expected[row].from);
      EXPECT_EQ(state.rows[row][kSubjectColumn], expected[row].subject);
      EXPECT_EQ(state.rows[row][kToColumn], expected[row].to);
      EXPECT_EQ(state.rows[row][kDateColumn], expected[row].date);
    }

    for (int row = 0; row < static_cast<int>(expected.size()); ++row) {
      const std::wstring before = page;
      if (row > 0) program.SelectNextRow();
      const PythonRow& message = expected[static_cast<size_t>(row)];
      const std::string own = bytes.substr(message.start, message.end - message.start);
      metNul = metNul || own.find('\0') != std::string::npos;
      EXPECT_TRUE(PreviewHolds(program, row, before, own, &page));
    }
    if (fixture.count > 1) {
      EXPECT_TRUE(program.program().saveScreenshot(program.frame(),
                                                   Utf8(FullPath(TEST_OUTPUT_DIR "/program-list-loaded.png"))));
    }
  }
  EXPECT_TRUE(metNul) << "no fixture holds a NUL byte";
}

// Each selection during a load stops it and waits its turn, the latest
// winning: the second is never listed, the third is.
TEST(ProgramListLoad, ThreeQuickSelectionsLoadOnlyTheThird) {
  const std::wstring folder = NewFolder("program-quick-selections");
  const std::wstring inbox = CopyInto(folder, L"inbox.mbox", L"Inbox");
  const std::wstring second = CopyInto(folder, L"inbox.mbox", L"Second");
  const std::wstring single = CopyInto(folder, L"single.mbox", L"Single");
  ProgramWithMailboxes program(kThunderbirdButton, ProgramWithMailboxes::Pick::files,
                               inbox + L"|" + second + L"|" + single);
  ASSERT_TRUE(program.opened());
  const HTREEITEM items[] = {program.Item(L"Inbox"), program.Item(L"Second"), program.Item(L"Single")};
  for (HTREEITEM item : items) ASSERT_NE(item, nullptr);
  // Held if the list's caption ever names the second.
  ASSERT_TRUE(program.program().holdInterfaceOnText(kCaptionId, L"Second"));
  // The three arrive at once, behind a hold of the interface.
  ASSERT_TRUE(program.program().holdInterface());
  for (HTREEITEM item : items) program.Load(item);
  program.program().releaseInterface();

  bool secondListed = false;
  ProgramShellState state;
  const ULONGLONG end = ::GetTickCount64() + 60000;
  while (::GetTickCount64() < end && !(state.Read(program.program()) && !state.busy && state.rows.size() == 1)) {
    if (program.program().waitUntilHeld(50)) {
      secondListed = true;
      program.program().releaseInterface();
    }
  }
  EXPECT_FALSE(secondListed) << "the second selection was loaded";
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Single ( 1 )")) << Utf8(state.caption);
  ASSERT_EQ(state.rows.size(), 1u);
  EXPECT_EQ(state.rows[0][kSubjectColumn], L"Alone");
}

// A folder client's folder loads each message file as a mailbox: one that
// cannot be opened is passed over and the next is loaded; every row
// previews its own file.
TEST(ProgramListLoad, AnUnreadableSecondMailboxIsSkippedAndTheThirdLoaded) {
  const std::wstring root = NewFolder("program-sparrow");
  const std::wstring inbox = root + L"\\Inbox";
  ASSERT_TRUE(::CreateDirectoryW(inbox.c_str(), nullptr));
  std::vector<std::string> messages;
  for (const char* subject : {"first", "second", "third"}) {
    messages.push_back(std::string("From: Anna <anna@example.org>\r\nTo: lukas@example.net\r\nSubject: ") + subject +
                       "\r\nDate: Mon, 05 Jan 2015 10:11:12 +0000\r\n\r\nThe " + subject + " message.\r\n");
    ASSERT_TRUE(WriteBytes(inbox + L"\\" + Wide(subject) + L".eml", messages.back()));
  }
  ProgramWithMailboxes program(kSparrowButton, ProgramWithMailboxes::Pick::folder, root);
  ASSERT_TRUE(program.opened());
  const HTREEITEM item = program.Item(L"Inbox");
  ASSERT_NE(item, nullptr);
  // Held open with no sharing: the program can find it but not read it.
  const HANDLE locked =
      ::CreateFileW((inbox + L"\\second.eml").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  program.Load(item);

  ProgramShellState state;
  const bool listed = state.WaitForList(program.program(), L"      Inbox ( 2 )");
  ::CloseHandle(locked);
  ASSERT_TRUE(listed) << Utf8(state.caption);
  ASSERT_EQ(state.rows.size(), 2u);
  std::vector<std::string> shown;
  for (const std::vector<std::wstring>& row : state.rows) shown.push_back(Utf8(row[kSubjectColumn]));
  std::vector<std::string> sorted = shown;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"first", "third"}));

  auto messageOf = [&](const std::string& subject) { return subject == "first" ? messages[0] : messages[2]; };
  std::wstring page;
  EXPECT_TRUE(PreviewHolds(program, 0, L"", messageOf(shown[0]), &page));
  const std::wstring before = page;
  program.SelectNextRow();
  EXPECT_TRUE(PreviewHolds(program, 1, before, messageOf(shown[1]), &page));
}

// What tools/check-list-report, Python's html.parser, reads of a report:
// the tags it met and the cells of each row below the header.
struct ParsedReport {
  std::string tags;
  std::vector<std::vector<std::wstring>> rows;
  bool passed = false;  // UTF-8 and declared so
};

ParsedReport ParseOnHost(const std::wstring& report) {
  const std::string output = Utf8(report) + ".parsed";
  ::DeleteFileA(output.c_str());
  ::DeleteFileA((output + ".done").c_str());
  const std::string command = "/usr/bin/python3 '" + HostCommand::unixPath(TOOLS_DIR) + "/check-list-report' '" +
                              HostCommand::unixPath(Utf8(report)) + "' > '" + HostCommand::unixPath(output) +
                              "' 2>&1; echo done $? > '" + HostCommand::unixPath(output) + ".done'";
  ParsedReport parsed;
  if (!HostCommand::start(command) || !HostCommand::waitForText(output + ".done", "done", 120000)) return parsed;
  parsed.passed = ReadBytes(Wide(output + ".done")).rfind("done 0", 0) == 0;
  std::istringstream lines(ReadBytes(Wide(output)));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("tags ", 0) == 0) parsed.tags = line.substr(5);
    if (line.rfind("row ", 0) != 0) continue;
    std::istringstream cells(line.substr(4));
    std::vector<std::wstring> row;
    for (std::string cell; cells >> cell;) row.push_back(Wide(FromHex(cell)));
    parsed.rows.push_back(row);
  }
  return parsed;
}

// The report of a list through the program: none while the list is empty;
// for a loaded list the first free name, read by a browser's parser as the
// list shows it, a subject holding "<script>" as text, the non-Latin
// subjects whole and an empty cell as a blank.
TEST(ProgramListLoad, TheListsReportShowsEveryCellAsTextUnderTheFirstFreeName) {
  const std::wstring folder = NewFolder("program-list-report");
  const std::wstring inbox = CopyInto(folder, L"inbox.mbox", L"Inbox");
  const std::wstring reports = folder + L"\\reports";
  ASSERT_TRUE(::CreateDirectoryW(reports.c_str(), nullptr));
  for (const wchar_t* taken :
       {L"RUdiVeVozReport.html", L"RUdiVeVozReport(0).html", L"RUdiVeVozReport(1).html", L"RUdiVeVozReport(2).html"}) {
    ASSERT_TRUE(WriteBytes(reports + L"\\" + taken, "taken"));
  }
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", reports.c_str());
  ProgramWithMailboxes program(kThunderbirdButton, ProgramWithMailboxes::Pick::files, inbox);
  ::SetEnvironmentVariableW(L"PROBE_PICKED_FOLDER", nullptr);
  ASSERT_TRUE(program.opened());
  const HTREEITEM item = program.Item(L"Inbox");
  ASSERT_NE(item, nullptr);
  const std::wstring report = reports + L"\\RUdiVeVozReport(3).html";
  // The command is disabled while the list is empty: it writes nothing.
  program.SendToList(WM_COMMAND, kSaveListHtml);
  ProgramShellState state;
  ASSERT_TRUE(state.Read(program.program()));
  ASSERT_TRUE(state.rows.empty());
  EXPECT_EQ(::GetFileAttributesW(report.c_str()), INVALID_FILE_ATTRIBUTES) << "a report of an empty list";
  ::DeleteFileW(report.c_str());

  program.Load(item);
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Inbox ( 4 )")) << Utf8(state.caption);
  // As the list's own toolbar button sends it.
  program.SendToList(WM_COMMAND, kSaveListHtml);
  // The report is written on the interface thread: once it answers again, the file is whole.
  for (int wait = 0; wait < 600 && ::GetFileAttributesW(report.c_str()) == INVALID_FILE_ATTRIBUTES; ++wait) ::Sleep(50);
  ASSERT_NE(::GetFileAttributesW(report.c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_TRUE(state.Read(program.program()));
  for (const wchar_t* taken : {L"RUdiVeVozReport.html", L"RUdiVeVozReport(2).html"}) {
    EXPECT_EQ(ReadBytes(reports + L"\\" + taken), "taken") << Utf8(taken);
  }

  const ParsedReport parsed = ParseOnHost(report);
  EXPECT_TRUE(parsed.passed) << "not UTF-8, or not declared so";
  EXPECT_EQ(parsed.tags, "meta table tr th td") << "mail text became markup";
  ASSERT_EQ(parsed.rows.size(), state.rows.size());
  bool metEmpty = false;
  for (size_t row = 0; row < parsed.rows.size(); ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const std::vector<std::wstring>& listed = state.rows[row];
    ASSERT_EQ(parsed.rows[row].size(), 7u);
    EXPECT_EQ(parsed.rows[row][0], std::to_wstring(row + 1));
    EXPECT_EQ(parsed.rows[row][1], L"Email");
    // An empty cell is a blank, not nothing.
    auto shown = [&](size_t column) {
      metEmpty = metEmpty || listed[column].empty();
      return listed[column].empty() ? std::wstring(L"\u00a0") : listed[column];
    };
    EXPECT_EQ(parsed.rows[row][3], shown(kFromColumn));
    EXPECT_EQ(parsed.rows[row][4], shown(kSubjectColumn));
    EXPECT_EQ(parsed.rows[row][5], shown(kDateColumn));
    EXPECT_EQ(parsed.rows[row][6], shown(kToColumn));
  }
  EXPECT_TRUE(metEmpty) << "no empty cell was shown";
  EXPECT_EQ(parsed.rows[1][4], Wide("\xd0\x9e\xd1\x82\xd1\x87\xd1\x91\xd1\x82 \xd0\xbe "
                                    "\xd0\xb4\xd0\xbe\xd1\x81\xd1\x82\xd0\xb0\xd0\xb2\xd0\xba\xd0\xb5"));
  EXPECT_EQ(parsed.rows[2][4], Wide("Gr\xc3\xbc\xc3\x9f"
                                    "e aus K\xc3\xb6ln <script>alert(1)</script>"));
}

std::string EmlMessage(const std::string& subject) {
  return "From: Anna <anna@example.org>\r\nTo: lukas@example.net\r\nSubject: " + subject +
         "\r\nDate: Mon, 05 Jan 2015 10:11:12 +0000\r\n\r\nThe " + subject + " message.\r\n";
}

// EML folders through the program: a folder lists its ".EML", ".eml" and
// ".emlx" files and nothing else, an ".emlx" row showing the temporary
// copy's folder; a second folder asked for during a load is the one
// listed; a folder without messages previews nothing.
TEST(ProgramListLoad, AnEmlFolderListsItsMessageFilesOnly) {
  const std::wstring root = NewFolder("program-eml-folders");
  const std::wstring found = root + L"\\Found";
  const std::wstring second = root + L"\\Second";
  ASSERT_TRUE(::CreateDirectoryW(found.c_str(), nullptr));
  ASSERT_TRUE(::CreateDirectoryW(second.c_str(), nullptr));
  ASSERT_TRUE(::CreateDirectoryW((found + L"\\sub").c_str(), nullptr));
  const std::string apple = EmlMessage("apple");
  ASSERT_TRUE(WriteBytes(found + L"\\Upper.EML", EmlMessage("upper")));
  ASSERT_TRUE(WriteBytes(found + L"\\lower.eml", EmlMessage("lower")));
  ASSERT_TRUE(WriteBytes(found + L"\\1041.emlx", std::to_string(apple.size()) + "\n" + apple + "<plist/>\n"));
  ASSERT_TRUE(WriteBytes(found + L"\\kept.eml.bak", EmlMessage("backup")));
  ASSERT_TRUE(WriteBytes(found + L"\\notes.txt", EmlMessage("text")));
  ASSERT_TRUE(WriteBytes(found + L"\\sub\\inner.eml", EmlMessage("inner")));
  ASSERT_TRUE(WriteBytes(second + L"\\only.eml", EmlMessage("only")));
  ProgramWithMailboxes program(kSparrowButton, ProgramWithMailboxes::Pick::folder, root);
  ASSERT_TRUE(program.opened());
  const HTREEITEM foundItem = program.Item(L"Found");
  const HTREEITEM secondItem = program.Item(L"Second");
  const HTREEITEM rootItem = program.Item(root);
  ASSERT_NE(foundItem, nullptr);
  ASSERT_NE(secondItem, nullptr);
  ASSERT_NE(rootItem, nullptr);

  program.LoadEmlFolder(foundItem);
  ProgramShellState state;
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Found ( 3 )")) << Utf8(state.caption);
  std::vector<std::string> subjects;
  for (const std::vector<std::wstring>& row : state.rows) subjects.push_back(Utf8(row[kSubjectColumn]));
  std::sort(subjects.begin(), subjects.end());
  EXPECT_EQ(subjects, (std::vector<std::string>{"apple", "lower", "upper"}));
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  const std::wstring tempFolder(temp);
  for (const std::vector<std::wstring>& row : state.rows) {
    if (row[kSubjectColumn] != L"apple") continue;
    EXPECT_EQ(row[kFolderColumn], tempFolder.substr(0, tempFolder.size() - 1));
    EXPECT_EQ(row[kMessageFileColumn], tempFolder + L"1041.eml");
  }
  ASSERT_TRUE(state.WaitForPreview(program.program(), 0, L""));

  // Both arrive behind a hold: the second is met while the first is listed.
  ASSERT_TRUE(program.program().holdInterface());
  program.LoadEmlFolder(foundItem);
  program.LoadEmlFolder(secondItem);
  program.program().releaseInterface();
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Second ( 1 )")) << Utf8(state.caption);
  ASSERT_EQ(state.rows.size(), 1u);
  EXPECT_EQ(state.rows[0][kSubjectColumn], L"only");
  ASSERT_TRUE(state.WaitForPreview(program.program(), 0, L""));
  const std::wstring lastPage = state.preview;
  EXPECT_EQ(ReadBytes(lastPage), EmlMessage("only"));

  // The root holds folders only.
  program.LoadEmlFolder(rootItem);
  ASSERT_TRUE(state.WaitForList(program.program(), L"      " + root)) << Utf8(state.caption);
  EXPECT_TRUE(state.rows.empty());
  EXPECT_EQ(state.selected, -1);
  EXPECT_FALSE(state.showsPage) << "the last message stays in the preview";
  EXPECT_EQ(state.shownText, L"");
}

// A split client's folder below the root holds no mailbox of its own: the
// list empties, and the preview shows no page, the loading page included.
TEST(ProgramListLoad, ASplitClientsFolderItemEmptiesTheListWithoutTheLoadingPage) {
  const std::wstring root = NewFolder("program-split-folder");
  ASSERT_FALSE(CopyInto(root, L"inbox.mbox", L"Inbox").empty());
  ASSERT_TRUE(::CreateDirectoryW((root + L"\\Sub").c_str(), nullptr));
  ASSERT_FALSE(CopyInto(root + L"\\Sub", L"single.mbox", L"Work").empty());
  ProgramWithMailboxes program(kThunderbirdButton, ProgramWithMailboxes::Pick::folder, root);
  ASSERT_TRUE(program.opened());
  const HTREEITEM inbox = program.Item(L"Inbox");
  const HTREEITEM folder = program.Item(L"Sub");
  ASSERT_NE(inbox, nullptr);
  ASSERT_NE(folder, nullptr) << "no folder item";
  program.Load(inbox);
  ProgramShellState state;
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Inbox ( 4 )")) << Utf8(state.caption);
  ASSERT_TRUE(state.WaitForPreview(program.program(), 0, L""));
  EXPECT_TRUE(state.showsPage);

  program.Load(folder);
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Sub")) << Utf8(state.caption);
  EXPECT_TRUE(state.rows.empty());
  EXPECT_FALSE(state.showsPage) << "a page, the loading page say, is shown";
  EXPECT_EQ(state.shownText, L"");
}

// A stop during a load keeps what was listed, and the first row is still
// previewed once the load has ended.
TEST(ProgramListLoad, AStopKeepsTheRowsListedSoFar) {
  const std::wstring folder = NewFolder("program-list-stop");
  const std::wstring inbox = CopyInto(folder, L"inbox.mbox", L"Inbox");
  ProgramWithMailboxes program(kThunderbirdButton, ProgramWithMailboxes::Pick::files, inbox);
  ASSERT_TRUE(program.opened());
  const HTREEITEM item = program.Item(L"Inbox");
  ASSERT_NE(item, nullptr);
  // Paused, the load waits at its gate after its first row.
  ::PostMessageW(program.frame(), UWM_PAUSE_SAVE, 0, 1);
  program.Load(item);
  ProgramShellState state;
  const ULONGLONG end = ::GetTickCount64() + 60000;
  while (::GetTickCount64() < end && !(state.Read(program.program()) && state.rows.size() == 1)) ::Sleep(50);
  ASSERT_EQ(state.rows.size(), 1u);
  EXPECT_TRUE(state.busy);
  ::PostMessageW(program.frame(), UWM_STOP_SAVE, 0, 0);
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Inbox ( 1 )")) << Utf8(state.caption);
  ::PostMessageW(program.frame(), UWM_PAUSE_SAVE, 0, 0);
  ASSERT_EQ(state.rows.size(), 1u);
  EXPECT_EQ(state.rows[0][kSubjectColumn], L"Quarterly figures");
  std::wstring page;
  const std::string bytes = ReadBytes(inbox);
  EXPECT_TRUE(PreviewHolds(program, 0, L"", bytes.substr(0, 353), &page));
}

// A save collects the messages it saves without listing them: the list
// keeps the mailbox it showed, each row still previews its own message,
// and the next load lists its rows.
TEST(ProgramListLoad, ASaveLeavesTheListAndItsPreviewsAsTheyWere) {
  const std::wstring folder = NewFolder("program-list-save");
  const std::wstring inbox = CopyInto(folder, L"inbox.mbox", L"Inbox");
  const std::string bytes = ReadBytes(inbox);
  const std::vector<PythonRow> expected = PythonRows(L"inbox.rows", bytes.size());
  const std::wstring output = folder + L"\\saved";
  ASSERT_TRUE(::CreateDirectoryW(output.c_str(), nullptr));
  const std::wstring single = CopyInto(folder, L"single.mbox", L"Single");
  ProgramWithMailboxes program(kThunderbirdButton, ProgramWithMailboxes::Pick::files, inbox + L"|" + single);
  ASSERT_TRUE(program.opened());
  const HTREEITEM item = program.Item(L"Inbox");
  ASSERT_NE(item, nullptr);
  program.Load(item);
  ProgramShellState state;
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Inbox ( 4 )")) << Utf8(state.caption);
  std::wstring page;
  ASSERT_TRUE(
      PreviewHolds(program, 0, L"", bytes.substr(expected[0].start, expected[0].end - expected[0].start), &page));

  ::PostMessageW(program.frame(), WM_COMMAND, kSaveCommand, 0);
  const HWND wizard = program.program().waitForWindow(L"#32770", L"Conversion Options", 60000);
  ASSERT_NE(wizard, nullptr);
  Send(wizard, WM_COMMAND, kNext);
  const HWND destination = CurrentPage(wizard);
  Send(::GetDlgItem(destination, kSaveInEml), BM_CLICK);
  ::SetDlgItemTextW(destination, kDestinationPath, output.c_str());
  ::PostMessageW(wizard, WM_COMMAND, kNext, 0);
  const HWND finish = program.program().waitForWindow(L"#32770", L"Finish", 60000);
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(Text(finish, kFinishCounts).rfind(L"Saved: 5", 0), 0u) << Utf8(Text(finish, kFinishCounts));
  ::PostMessageW(finish, WM_COMMAND, IDOK, 0);
  for (int wait = 0; wait < 600 && ::IsWindow(finish); ++wait) ::Sleep(50);

  ASSERT_TRUE(state.WaitForList(program.program(), L"      Inbox ( 4 )")) << Utf8(state.caption);
  ASSERT_EQ(state.rows.size(), expected.size());
  for (size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(state.rows[row][kSubjectColumn], expected[row].subject) << row;
  }
  for (int row = 1; row < static_cast<int>(expected.size()); ++row) {
    const std::wstring before = page;
    program.SelectNextRow();
    const PythonRow& message = expected[static_cast<size_t>(row)];
    EXPECT_TRUE(PreviewHolds(program, row, before, bytes.substr(message.start, message.end - message.start), &page));
  }
  // The next load lists its rows again.
  program.Load(program.Item(L"Single"));
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Single ( 1 )")) << Utf8(state.caption);
  EXPECT_EQ(state.rows[0][kSubjectColumn], L"Alone");
}

// The clients that wrote bare CR or bare LF line ends: each row previews
// its message with CR LF, every other byte as it was.
TEST(ProgramListLoad, EntourageAndPostboxMessagesArePreviewedWithCrLf) {
  const struct {
    int button;
    const char* name;
    std::string mailbox;
    std::vector<std::string> previews;
  } cases[] = {
      {kEntourageButton,
       "Entourage",
       "From - Mon Jan 05 10:11:12 2015\rFrom: a@example.org\rSubject: one\r\rBody\r"
       "From - Tue Jan 06 10:11:12 2015\rFrom: b@example.org\rSubject: two\r\rBody\r",
       {"From - Mon Jan 05 10:11:12 2015\r\nFrom: a@example.org\r\nSubject: one\r\n\r\nBody\r\n",
        "From - Tue Jan 06 10:11:12 2015\r\nFrom: b@example.org\r\nSubject: two\r\n\r\nBody\r\n"}},
      {kPostboxButton,
       "Postbox",
       "From - Mon Jan 05 10:11:12 2015\nFrom: a@example.org\nSubject: one\n\nBody\r\n"
       "From - Tue Jan 06 10:11:12 2015\nFrom: b@example.org\nSubject: two\n\nBody\n",
       {"From - Mon Jan 05 10:11:12 2015\r\nFrom: a@example.org\r\nSubject: one\r\n\r\nBody\r\n",
        "From - Tue Jan 06 10:11:12 2015\r\nFrom: b@example.org\r\nSubject: two\r\n\r\nBody\r\n"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::wstring folder = NewFolder((std::string("program-line-ends-") + test.name).c_str());
    const std::wstring mailbox = folder + L"\\Inbox.mbox";
    ASSERT_TRUE(WriteBytes(mailbox, test.mailbox));
    ProgramWithMailboxes program(test.button, ProgramWithMailboxes::Pick::files, mailbox);
    ASSERT_TRUE(program.opened());
    HTREEITEM item = program.Item(L"Inbox.mbox");
    if (item == nullptr) item = program.Item(L"Inbox");
    ASSERT_NE(item, nullptr);
    program.Load(item);
    ProgramShellState state;
    const ULONGLONG end = ::GetTickCount64() + 60000;
    while (::GetTickCount64() < end && !(state.Read(program.program()) && !state.busy && state.rows.size() == 2)) {
      ::Sleep(50);
    }
    ASSERT_EQ(state.rows.size(), 2u) << Utf8(state.caption);
    std::wstring page;
    EXPECT_TRUE(PreviewHolds(program, 0, L"", test.previews[0], &page));
    const std::wstring before = page;
    program.SelectNextRow();
    EXPECT_TRUE(PreviewHolds(program, 1, before, test.previews[1], &page));
  }
}

// The message an ".emlx" file holds: the byte count on its first line,
// then that many bytes.
std::string EmlxMessage(const std::wstring& path) {
  const std::string bytes = ReadBytes(path);
  const size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string::npos) return "";
  return bytes.substr(lineEnd + 1, std::stoul(bytes.substr(0, lineEnd)));
}

// An AppleMail folder lists one row an ".emlx" file, each previewing the
// message its own file holds, without the file's count and property list.
TEST(ProgramListLoad, AnAppleMailRowPreviewsTheMessageOfItsOwnFile) {
  ProgramWithMailboxes program(kAppleMailButton, ProgramWithMailboxes::Pick::folder,
                               FullPath(TESTDATA_DIR "/shell-sources/AppleMail/Mail"));
  ASSERT_TRUE(program.opened());
  const HTREEITEM item = program.Item(L"Messages");
  ASSERT_NE(item, nullptr);
  program.Load(item);
  ProgramShellState state;
  ASSERT_TRUE(state.WaitForList(program.program(), L"      Messages ( 2 )")) << Utf8(state.caption);
  std::wstring page;
  for (int row = 0; row < 2; ++row) {
    const std::wstring file = state.rows[static_cast<size_t>(row)][kFolderColumn];
    SCOPED_TRACE(Utf8(file));
    const std::string message = EmlxMessage(file);
    ASSERT_GT(message.size(), 100u);
    const std::wstring before = page;
    if (row > 0) program.SelectNextRow();
    EXPECT_TRUE(PreviewHolds(program, row, before, message, &page));
  }
  EXPECT_NE(state.rows[0][kFolderColumn], state.rows[1][kFolderColumn]);
}

}  // namespace
