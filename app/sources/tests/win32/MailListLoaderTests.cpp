#include "app/sources/MailListLoader.h"

#include <afxdisp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/sources/BatchedLoadOutput.h"
#include "app/sources/FormatMailDate.h"
#include "app/sources/MessageFileCopy.h"
#include "app/sources/tests/TestFiles.h"
#include "platform/cdo/tests/TestComServer.h"
#include "platform/mfc/tests/CStringPrinting.h"
#include "testing/win32/allocation/FailingAllocation.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"

namespace {

std::string Utf8(const CString& text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
  std::string bytes(size, 0);
  ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &bytes[0], size, nullptr, nullptr);
  return bytes;
}

// The cells a row shows, read back from a list row it filled.
struct ListedRow {
  std::string from, subject, to, date, messageFile, locator, folder;
  int icon = -1;
  int attachment = -1;
  std::string copy;  // the message file's bytes when the row was listed
};

// Takes what the load reports; stops it after a number of rows when asked.
class RecordingOutput : public MailListLoadOutput {
 public:
  RecordingOutput() {
    for (int i = 0; i < kMessageRowColumns; ++i) m_list.InsertColumn(i, L"column", 100);
  }

  bool Continue() override { return !IsStopped(); }
  bool IsStopped() const override { return m_stopAfter >= 0 && static_cast<int>(rows.size()) >= m_stopAfter; }
  void AddRow(const MessageRow& content) override {
    CDovoGridRow* row = m_list.CreateRow(m_list.GetColumnCount());
    content.Fill(*row);
    ListedRow listed;
    listed.from = Cell(row, kFromColumn);
    listed.subject = Cell(row, kSubjectColumn);
    listed.to = Cell(row, kToColumn);
    listed.date = Cell(row, kDateColumn);
    listed.messageFile = Cell(row, kMessageFileColumn);
    listed.locator = Cell(row, kLocatorColumn);
    listed.folder = Cell(row, kFolderColumn);
    listed.icon = row->GetItem(kIconColumn)->GetImage();
    listed.attachment = row->GetItem(kAttachmentColumn)->GetImage();
    listed.copy = test_files::Read(row->GetItem(kMessageFileColumn)->GetLabel());
    delete row;
    rows.push_back(listed);
  }
  void AddTemporaryFile(const CString& path) override { temporaryFiles.push_back(path); }
  void ShowEmptyPage() override { ++emptyPages; }

  void StopAfter(int rowCount) { m_stopAfter = rowCount; }

  std::vector<ListedRow> rows;
  std::vector<CString> temporaryFiles;
  int emptyPages = 0;

 private:
  static std::string Cell(CDovoGridRow* row, int column) { return Utf8(row->GetItem(column)->GetLabel()); }

  CDovoReportCtrl m_list;
  int m_stopAfter = -1;
};

CString Fixture(const wchar_t* name) { return CString(TESTDATA_DIR) + L"\\list-loads\\" + name; }

CString TempFolder() {
  const CString folder = test_files::PathOf(L"list-load-temp");
  ::CreateDirectoryW(folder, nullptr);
  return folder + L"\\";
}

MailListLoadInputs Inputs(std::vector<CString> files, const wchar_t* client = L"Thunderbird") {
  MailListLoadInputs inputs;
  inputs.files = std::move(files);
  inputs.clientKey = client;
  inputs.tempFolder = TempFolder();
  return inputs;
}

std::string FromHex(const std::string& hex) {
  if (hex == "-") return "";
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// "2015-01-05 10:11:12" UTC as the list shows it in this machine's zone.
std::string ListedDate(const std::string& utc) {
  if (utc.empty()) return "";
  SYSTEMTIME time = {};
  std::sscanf(utc.c_str(), "%hu-%hu-%hu %hu:%hu:%hu", &time.wYear, &time.wMonth, &time.wDay, &time.wHour, &time.wMinute,
              &time.wSecond);
  SYSTEMTIME local;
  SystemTimeToTzSpecificLocalTime(nullptr, &time, &local);
  double date = 0;
  SystemTimeToVariantTime(&local, &date);
  return Utf8(FormatMailDate(date));
}

struct ExpectedRow {
  long long start;
  std::string from, subject, to, date;
};

// What Python's mailbox and email packages read (tools/make-list-loads).
std::vector<ExpectedRow> PythonRows(const wchar_t* name) {
  std::vector<ExpectedRow> rows;
  std::ifstream file(Fixture(name).GetString());
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    ExpectedRow row;
    std::string from, subject, to, date;
    fields >> row.start >> from >> subject >> to >> date;
    row.from = FromHex(from);
    row.subject = FromHex(subject);
    row.to = FromHex(to);
    row.date = ListedDate(FromHex(date));
    rows.push_back(row);
  }
  return rows;
}

std::string Locator(const CString& mailbox, long long end) {
  return Utf8(mailbox) + "<POSITION>" + std::to_string(end);
}

TEST(MailListLoader, ListsEveryMessageAsPythonReadsItAndCopiesItByteForByte) {
  for (const wchar_t* name : {L"inbox.mbox", L"single.mbox"}) {
    const CString mailbox = Fixture(name);
    const std::string bytes = test_files::Read(mailbox);
    const std::vector<ExpectedRow> expected =
        PythonRows(name == CString(L"inbox.mbox") ? L"inbox.rows" : L"single.rows");
    ASSERT_FALSE(expected.empty()) << Utf8(name);

    MessageLocatorList locators;
    RecordingOutput output;
    MailListLoader loader(Inputs({mailbox}), locators, output);
    ASSERT_EQ(loader.Run(), LoadResult::Finished);
    ASSERT_EQ(output.rows.size(), expected.size()) << Utf8(name);
    EXPECT_EQ(locators.GetCount(), static_cast<INT_PTR>(expected.size()));
    EXPECT_EQ(output.emptyPages, 0);
    EXPECT_EQ(output.temporaryFiles, std::vector<CString>{loader.MessageCopyPath()});
    for (size_t i = 0; i < expected.size(); ++i) {
      const ListedRow& row = output.rows[i];
      const long long start = expected[i].start;
      const long long end = i + 1 < expected.size() ? expected[i + 1].start : static_cast<long long>(bytes.size());
      SCOPED_TRACE(Utf8(name) + " message " + std::to_string(i));
      EXPECT_EQ(row.from, expected[i].from);
      EXPECT_EQ(row.subject, expected[i].subject);
      EXPECT_EQ(row.to, expected[i].to);
      EXPECT_EQ(row.date, expected[i].date);
      EXPECT_EQ(row.locator, Locator(mailbox, end));
      EXPECT_EQ(row.messageFile, Utf8(loader.MessageCopyPath()));
      EXPECT_EQ(row.folder, Utf8(mailbox.Left(mailbox.ReverseFind(L'\\'))));
      EXPECT_EQ(row.icon, kMessageImage);
      EXPECT_EQ(row.copy, bytes.substr(start, end - start)) << "the message reached CDO whole";
      MessageLocator found;
      ASSERT_TRUE(locators.Find(CString(row.locator.c_str()), found));
      EXPECT_EQ(found.GetStart(), start);
      EXPECT_EQ(found.GetEnd(), end);
    }
  }
}

// Mail as old clients left it, after a copy longer than any of it: a message
// larger than every buffer of the load, a header block with no blank line
// after it, 8-bit headers, a null sender, an attachment, and a last message
// without a final line end.
std::vector<std::string> SloppyMessages() {
  std::string large =
      "From - Mon Jan 05 10:11:12 2015\nFrom: Anna <anna@example.org>\nTo: lukas@example.net\n"
      "Subject: large\nDate: Mon, 05 Jan 2015 10:11:12 +0000\n\n";
  for (int line = 0; large.size() < (5u << 20) + 12345; ++line)
    large += "line " + std::to_string(line) + " of a body longer than any block the load reads or writes\n";
  return {
      large,
      "From - Tue Jan 06 10:11:12 2015\nFrom: Ben <ben@example.org>\nSubject: header only\n",
      "From - Wed Jan 07 10:11:12 2015\nFrom: J\xfcrgen <j@example.de>\nTo: a@example.org\n"
      "Subject: Gr\xfc\xdf"
      "e aus K\xf6ln\nDate: Wed, 07 Jan 2015 10:11:12 +0100\n\nBody\n",
      "From - Thu Jan 08 10:11:12 2015\nFrom: <>\nReturn-Path: <>\nSubject: Undelivered\n\nNot delivered.\n",
      "From - Fri Jan 09 10:11:12 2015\nFrom: Dana <dana@example.org>\nSubject: report\nMIME-Version: 1.0\n"
      "Content-Type: multipart/mixed; boundary=\"b\"\n\n--b\nContent-Type: text/plain\n\nSee the report.\n"
      "--b\nContent-Type: application/pdf\nContent-Disposition: attachment; filename=\"report.pdf\"\n"
      "Content-Transfer-Encoding: base64\n\nJVBERi0=\n--b--\n",
      "From - Sat Jan 10 10:11:12 2015\nFrom: Carla <carla@example.org>\nSubject: last\n\nno line end here",
  };
}

// Every row of the load, read from the message in memory, equals the row of
// the message read from a file of its own: each cell, the locator, and the
// copy the row names, cut to the message after every longer one.
TEST(MailListLoader, ARowReadFromMemoryIsTheRowOfTheMessagesOwnFile) {
  const std::vector<std::string> messages = SloppyMessages();
  std::string bytes;
  std::vector<long long> starts;
  for (const std::string& message : messages) {
    starts.push_back(static_cast<long long>(bytes.size()));
    bytes += message;
  }
  starts.push_back(static_cast<long long>(bytes.size()));
  const CString mailbox = test_files::Write(L"sloppy.mbox", bytes);
  MailListLoadInputs inputs = Inputs({mailbox});
  const CString copyPath = inputs.tempFolder + L"TavrelTextFile.eml";
  test_files::Write(L"longer-copy.eml", std::string(6u << 20, 'x'));
  ASSERT_TRUE(::CopyFileW(test_files::PathOf(L"longer-copy.eml"), copyPath, FALSE));

  MessageLocatorList locators;
  RecordingOutput output;
  MailListLoader loader(inputs, locators, output);
  ASSERT_EQ(loader.Run(), LoadResult::Finished);
  ASSERT_EQ(output.rows.size(), messages.size());
  RecordingOutput ownFiles;
  for (size_t i = 0; i < messages.size(); ++i) {
    const CString own = test_files::Write(L"own-message.eml", messages[i]);
    bool hasAttachments = false;
    const ParsedMessageHeader header = ReadMessageHeader(own, inputs.tempFolder, hasAttachments);
    ownFiles.AddRow(MessageRow::ForMailboxMessage(header, hasAttachments, loader.MessageCopyPath(),
                                                  MessageLocator(mailbox, starts[i], starts[i + 1])));
  }
  for (size_t i = 0; i < messages.size(); ++i) {
    SCOPED_TRACE("message " + std::to_string(i));
    const ListedRow& row = output.rows[i];
    const ListedRow& own = ownFiles.rows[i];
    EXPECT_EQ(row.from, own.from);
    EXPECT_EQ(row.subject, own.subject);
    EXPECT_EQ(row.to, own.to);
    EXPECT_EQ(row.date, own.date);
    EXPECT_EQ(row.messageFile, own.messageFile);
    EXPECT_EQ(row.locator, own.locator);
    EXPECT_EQ(row.folder, own.folder);
    EXPECT_EQ(row.icon, own.icon);
    EXPECT_EQ(row.attachment, own.attachment);
    EXPECT_TRUE(row.copy == messages[i]) << "the copy holds " << row.copy.size() << " bytes, not the message's "
                                         << messages[i].size();
    MessageLocator found;
    ASSERT_TRUE(locators.Find(CString(row.locator.c_str()), found));
    EXPECT_EQ(found.GetStart(), starts[i]);
    EXPECT_EQ(found.GetEnd(), starts[i + 1]);
  }
  // The cells the cases are about, so that a reading which lost them in both
  // ways would still fail.
  EXPECT_EQ(output.rows[0].subject, "large");
  EXPECT_EQ(output.rows[1].subject, "header only");
  EXPECT_EQ(output.rows[2].from, Utf8(L"J\u00fcrgen <j@example.de>"));
  EXPECT_EQ(output.rows[3].from, "<>");
  EXPECT_EQ(output.rows[4].attachment, kAttachmentImage);
  EXPECT_NE(output.rows[3].attachment, kAttachmentImage);
  EXPECT_EQ(output.rows[5].subject, "last");
  EXPECT_TRUE(test_files::Read(copyPath) == messages.back()) << "the copy ends as the last message";
}

// Each mailbox counts from its own start: the first message of the second
// file starts at 0, not where the first file ended.
TEST(MailListLoader, TwoMailboxesKeepTheirOwnOffsets) {
  const CString inbox = Fixture(L"inbox.mbox");
  const CString single = Fixture(L"single.mbox");
  MessageLocatorList locators;
  RecordingOutput output;
  ASSERT_EQ(MailListLoader(Inputs({inbox, single}), locators, output).Run(), LoadResult::Finished);
  ASSERT_EQ(output.rows.size(), 5u);
  const long long singleSize = static_cast<long long>(test_files::Read(single).size());
  EXPECT_EQ(output.rows[4].locator, Locator(single, singleSize));
  MessageLocator found;
  ASSERT_TRUE(locators.Find(CString(output.rows[4].locator.c_str()), found));
  EXPECT_EQ(found.GetStart(), 0);
  EXPECT_EQ(output.rows[4].copy, test_files::Read(single));
}

// A mailbox that cannot be opened, or holds nothing, is passed over; the
// load goes on with the next.
TEST(MailListLoader, AnUnreadableOrEmptyMailboxIsSkipped) {
  const CString empty = test_files::Write(L"empty.mbox", "");
  const CString missing = test_files::PathOf(L"no such mailbox");
  const CString single = Fixture(L"single.mbox");
  for (const CString& skipped : {missing, empty}) {
    MessageLocatorList locators;
    RecordingOutput output;
    ASSERT_EQ(MailListLoader(Inputs({single, skipped, single}), locators, output).Run(), LoadResult::Finished);
    ASSERT_EQ(output.rows.size(), 2u) << Utf8(skipped);
    EXPECT_EQ(output.rows[1].subject, "Alone");
    EXPECT_EQ(output.emptyPages, skipped == missing ? 1 : 0);
  }
}

// A message file that cannot be opened lists nothing: not the message
// read before it under its name.
TEST(MailListLoader, AnUnreadableMessageFileIsSkipped) {
  std::vector<CString> files;
  for (const char* subject : {"first", "second", "third"}) {
    files.push_back(test_files::Write(CString(L"unreadable-") + subject + L".eml",
                                      std::string("From: Anna <anna@example.org>\r\nSubject: ") + subject +
                                          "\r\n\r\nThe " + subject + " message.\r\n"));
  }
  // Held open with no sharing.
  const HANDLE locked = ::CreateFileW(files[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  MessageLocatorList locators;
  RecordingOutput output;
  const LoadResult result = MailListLoader(Inputs(files, L"Sparrow"), locators, output).Run();
  ::CloseHandle(locked);
  ASSERT_EQ(result, LoadResult::Finished);
  ASSERT_EQ(output.rows.size(), 2u);
  EXPECT_EQ(output.rows[0].subject, "first");
  EXPECT_EQ(output.rows[1].subject, "third");
  EXPECT_EQ(output.rows[1].folder, Utf8(files[2]));
}

// A message too large to hold in memory (a mailbox with no separator for
// megabytes, say) ends the load as a failed copy, on the loader's own
// thread, with the rows before it kept.
TEST(MailListLoader, AMessageTooLargeForMemoryEndsTheLoadAsAFailedCopy) {
  std::string large = "From - Tue Jan 06 10:11:12 2015\r\nFrom: Ben <ben@example.org>\r\nSubject: large\r\n\r\n";
  while (large.size() < (6u << 20)) large += "a line of a body that goes on without a separator for megabytes\r\n";
  const CString mailbox =
      test_files::Write(L"too-large.mbox",
                        "From - Mon Jan 05 10:11:12 2015\r\nFrom: Anna <anna@example.org>\r\nSubject: small\r\n\r\n"
                        "Body\r\n" +
                            large);
  MessageLocatorList locators;
  RecordingOutput output;
  MailListLoader loader(Inputs({mailbox, Fixture(L"single.mbox")}), locators, output);
  failing_allocation::FailNextOfAtLeast(3u << 20);
  const LoadResult result = loader.Run();
  failing_allocation::FailNextOfAtLeast(0);
  EXPECT_EQ(result, LoadResult::CopyFailed);
  ASSERT_EQ(output.rows.size(), 1u);
  EXPECT_EQ(output.rows[0].subject, "small");
}

TEST(MailListLoader, AStopKeepsTheRowsListedAndShowsTheEmptyPage) {
  MessageLocatorList locators;
  RecordingOutput output;
  output.StopAfter(2);
  const CString inbox = Fixture(L"inbox.mbox");
  ASSERT_EQ(MailListLoader(Inputs({inbox, inbox}), locators, output).Run(), LoadResult::Stopped);
  EXPECT_EQ(output.rows.size(), 2u);
  EXPECT_EQ(output.emptyPages, 1);
}

TEST(MailListLoader, CollectingForASaveCutsAndLocatesButListsNothing) {
  MessageLocatorList locators;
  RecordingOutput output;
  MailListLoadInputs inputs = Inputs({Fixture(L"inbox.mbox")});
  inputs.collectingForSave = true;
  ASSERT_EQ(MailListLoader(inputs, locators, output).Run(), LoadResult::Finished);
  EXPECT_TRUE(output.rows.empty());
  EXPECT_EQ(locators.GetCount(), 4);
}

// Notes, at each row, whether the thread's COM apartment was already there.
class ApartmentOutput : public RecordingOutput {
 public:
  void AddRow(const MessageRow& content) override {
    const HRESULT result = ::CoInitialize(nullptr);
    if (SUCCEEDED(result)) ::CoUninitialize();
    apartmentHeld.push_back(result == S_FALSE);
    RecordingOutput::AddRow(content);
  }

  std::vector<bool> apartmentHeld;
};

// Every message's reading finds the apartment, and the CDO server in it,
// that the load keeps for all of them; the load takes it down again.
TEST(MailListLoader, KeepsOneComApartmentForTheWholeLoad) {
  MessageLocatorList locators;
  ApartmentOutput output;
  ASSERT_EQ(MailListLoader(Inputs({Fixture(L"inbox.mbox")}), locators, output).Run(), LoadResult::Finished);
  EXPECT_EQ(output.apartmentHeld, std::vector<bool>(4, true));
  const HRESULT after = ::CoInitialize(nullptr);
  EXPECT_EQ(after, S_OK);
  if (SUCCEEDED(after)) ::CoUninitialize();
}

// Takes the reader's classes out of the registry once the first row is
// listed, and checks that a reader on another thread, which looks them up
// there, can no longer make its objects.
class UnregisteringOutput : public RecordingOutput {
 public:
  explicit UnregisteringOutput(const TestComServer& server) : m_server(server) {}
  void AddRow(const MessageRow& content) override {
    RecordingOutput::AddRow(content);
    if (rows.size() != 1 || FAILED(m_server.unregisterClasses())) return;
    const CString copy = TempFolder() + L"TavrelTextFile.eml";
    std::thread([&] {
      const HRESULT initialised = ::CoInitialize(nullptr);
      bool hasAttachments = false;
      subjectReadElsewhere = ReadMessageHeader(copy, TempFolder(), hasAttachments).subject;
      if (SUCCEEDED(initialised)) ::CoUninitialize();
    }).join();
    unregistered = true;
  }

  bool unregistered = false;
  CString subjectReadElsewhere = L"<not read>";

 private:
  const TestComServer& m_server;
};

// A load looks the reader's classes up once, not for every message: the
// messages after the first are read whole while the classes are gone from
// the registry.
TEST(MailListLoader, LooksTheReadersClassesUpOncePerLoad) {
  const TestComServer server(TEXT(CDO_SERVER_DIR), L"CdoServer.dll");
  ASSERT_TRUE(server.loaded());
  MessageLocatorList locators;
  RecordingOutput registered;
  ASSERT_EQ(MailListLoader(Inputs({Fixture(L"inbox.mbox")}), locators, registered).Run(), LoadResult::Finished);
  UnregisteringOutput output(server);
  const LoadResult result = MailListLoader(Inputs({Fixture(L"inbox.mbox")}), locators, output).Run();
  ASSERT_EQ(server.registerClasses(), S_OK);
  ASSERT_EQ(result, LoadResult::Finished);
  ASSERT_TRUE(output.unregistered);
  EXPECT_EQ(output.subjectReadElsewhere, CString()) << "the classes were still registered";
  ASSERT_EQ(output.rows.size(), 4u);
  ASSERT_EQ(registered.rows.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(output.rows[i].from, registered.rows[i].from) << i;
    EXPECT_EQ(output.rows[i].subject, registered.rows[i].subject) << i;
    EXPECT_EQ(output.rows[i].to, registered.rows[i].to) << i;
    EXPECT_EQ(output.rows[i].date, registered.rows[i].date) << i;
  }
  EXPECT_EQ(output.rows[3].subject, "Header block only");
}

ULONGLONG WINAPI StoppedClock() { return 5000; }

// A load's rows as the list's side receives them in batches. The clock
// stands still, so only a full batch, a pause, a stop or the end hands rows
// over. The load is paused, or stopped, once it has located a number of
// messages.
class BatchReceiver : public BatchedLoadOutput {
 public:
  BatchReceiver(size_t batchRows, const MessageLocatorList& locators)
      : BatchedLoadOutput(batchRows, &StoppedClock), m_locators(locators) {}

  bool IsStopped() const override { return stopAt > 0 && m_locators.GetCount() >= stopAt; }
  void AddTemporaryFile(const CString&) override {}

  INT_PTR stopAt = 0;
  INT_PTR pauseAt = 0;
  RecordingOutput list;
  std::vector<size_t> batchSizes;
  // The rows in the list whenever the load was held at a pause.
  std::vector<size_t> rowsAtPauses;
  int emptyPagesAfterRows = 0;

 private:
  void HandOver(const std::vector<MessageRow>& rows) override {
    batchSizes.push_back(rows.size());
    for (const MessageRow& row : rows) list.AddRow(row);
  }
  bool IsPaused() const override { return pauseAt > 0 && m_locators.GetCount() == pauseAt; }
  bool PassGate() override {
    if (IsPaused()) rowsAtPauses.push_back(list.rows.size());
    return !IsStopped();
  }
  void SendEmptyPage() override { emptyPagesAfterRows = static_cast<int>(list.rows.size()); }

  const MessageLocatorList& m_locators;
};

void ExpectSameRows(const std::vector<ListedRow>& listed, const std::vector<ListedRow>& expected) {
  ASSERT_EQ(listed.size(), expected.size());
  for (size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].locator, expected[i].locator) << i;
    EXPECT_EQ(listed[i].subject, expected[i].subject) << i;
    EXPECT_EQ(listed[i].from, expected[i].from) << i;
    EXPECT_EQ(listed[i].date, expected[i].date) << i;
  }
}

// Four mailboxes of thirteen messages.
std::vector<CString> ThirteenMessageFiles() {
  const CString inbox = Fixture(L"inbox.mbox");
  return {inbox, Fixture(L"single.mbox"), inbox, inbox};
}

// The rows of the files as a load that lists each row at once lists them.
std::vector<ListedRow> RowsListedAtOnce(const std::vector<CString>& files) {
  MessageLocatorList locators;
  RecordingOutput direct;
  EXPECT_EQ(MailListLoader(Inputs(files), locators, direct).Run(), LoadResult::Finished);
  return direct.rows;
}

// Thirteen messages in batches of five: every row arrives once, in the order
// of the mailboxes, as a load that lists each row at once lists them.
TEST(MailListLoader, ALoadOfMoreRowsThanOneBatchArrivesWholeAndInOrder) {
  const std::vector<CString> files = ThirteenMessageFiles();
  const std::vector<ListedRow> direct = RowsListedAtOnce(files);
  ASSERT_EQ(direct.size(), 13u);
  MessageLocatorList locators;
  BatchReceiver batches(5, locators);
  ASSERT_EQ(MailListLoader(Inputs(files), locators, batches).Run(), LoadResult::Finished);
  batches.FlushRows();
  EXPECT_EQ(batches.batchSizes, (std::vector<size_t>{1, 5, 5, 2}));
  ExpectSameRows(batches.list.rows, direct);
}

// A list that shows rows only in batches has the copy written once a batch:
// as each batch arrives, and at the end, the copy holds the message of its
// last row, as a load that lists each row at once has it for every row.
TEST(MailListLoader, RowsInBatchesFindTheCopyHoldingTheLastRowsMessage) {
  const std::vector<CString> files = ThirteenMessageFiles();
  const std::vector<ListedRow> direct = RowsListedAtOnce(files);
  MessageLocatorList locators;
  BatchReceiver batches(5, locators);
  MailListLoader loader(Inputs(files), locators, batches);
  ASSERT_EQ(loader.Run(), LoadResult::Finished);
  EXPECT_TRUE(test_files::Read(loader.MessageCopyPath()) == direct.back().copy) << "the copy ends as the last";
  batches.FlushRows();
  ASSERT_EQ(batches.batchSizes, (std::vector<size_t>{1, 5, 5, 2}));
  ASSERT_EQ(batches.list.rows.size(), direct.size());
  for (const size_t last : {0u, 5u, 10u, 12u}) {
    EXPECT_TRUE(batches.list.rows[last].copy == direct[last].copy) << "row " << last;
  }
}

// Held at a pause while two rows wait for their batch, and stopped while
// three wait: the list gets every row read before either, the empty page
// after them.
TEST(MailListLoader, AStopOrAPauseMidBatchKeepsEveryRowReadSoFar) {
  const CString inbox = Fixture(L"inbox.mbox");
  MessageLocatorList directLocators;
  RecordingOutput direct;
  ASSERT_EQ(MailListLoader(Inputs({inbox, inbox}), directLocators, direct).Run(), LoadResult::Finished);
  MessageLocatorList locators;
  BatchReceiver batches(100, locators);
  batches.pauseAt = 3;
  // The seventh message is located, then the stop is seen before its row.
  batches.stopAt = 7;
  ASSERT_EQ(MailListLoader(Inputs({inbox, inbox}), locators, batches).Run(), LoadResult::Stopped);
  EXPECT_EQ(batches.rowsAtPauses, std::vector<size_t>{3});
  EXPECT_EQ(batches.batchSizes, (std::vector<size_t>{1, 2, 3}));
  EXPECT_EQ(batches.emptyPagesAfterRows, 6);
  ExpectSameRows(batches.list.rows, std::vector<ListedRow>(direct.rows.begin(), direct.rows.begin() + 6));
}

struct LineEndCase {
  const wchar_t* client;
  std::string mailbox;
  std::vector<std::string> copies;
};

// The clients that write bare CRs or bare LFs reach CDO with CR LF.
TEST(MailListLoader, CopiesGetTheLineEndsTheClientNeeds) {
  const LineEndCase cases[] = {
      {L"Entourage",
       "From - Mon Jan 05 10:11:12 2015\rFrom: a@example.org\rSubject: one\r\rBody\r"
       "From - Tue Jan 06 10:11:12 2015\rFrom: b@example.org\rSubject: two\r\rBody\r",
       {"From - Mon Jan 05 10:11:12 2015\r\nFrom: a@example.org\r\nSubject: one\r\n\r\nBody\r\n",
        "From - Tue Jan 06 10:11:12 2015\r\nFrom: b@example.org\r\nSubject: two\r\n\r\nBody\r\n"}},
      {L"Postbox",
       "From - Mon Jan 05 10:11:12 2015\nFrom: a@example.org\nSubject: one\n\nBody\r\n"
       "From - Tue Jan 06 10:11:12 2015\nFrom: b@example.org\nSubject: two\n\nBody\n",
       {"From - Mon Jan 05 10:11:12 2015\r\nFrom: a@example.org\r\nSubject: one\r\n\r\nBody\r\n",
        "From - Tue Jan 06 10:11:12 2015\r\nFrom: b@example.org\r\nSubject: two\r\n\r\nBody\r\n"}},
  };
  for (const LineEndCase& test : cases) {
    const CString mailbox = test_files::Write(L"line-ends.mbox", test.mailbox);
    MessageLocatorList locators;
    RecordingOutput output;
    ASSERT_EQ(MailListLoader(Inputs({mailbox}, test.client), locators, output).Run(), LoadResult::Finished);
    ASSERT_EQ(output.rows.size(), test.copies.size()) << Utf8(test.client);
    for (size_t i = 0; i < test.copies.size(); ++i) EXPECT_EQ(output.rows[i].copy, test.copies[i]) << i;
    EXPECT_EQ(output.rows[1].subject, "two");
  }
}

TEST(MailListLoader, AMessageFileIsListedByItsOwnPath) {
  const std::string message = "From: Anna <anna@example.org>\r\nSubject: Alone\r\n\r\nBody\r\n";
  const CString emlx = test_files::Write(L"1041.emlx", std::to_string(message.size()) + "\n" + message +
                                                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist/>\n");
  const CString sparrow = test_files::Write(L"sparrow.eml", message);
  // Nothing a reader would show: no row.
  const std::string nothing = "X-Nothing: here\r\n\r\n";
  const CString blankEml = test_files::Write(L"blank.eml", nothing);
  const CString blankEmlx = test_files::Write(L"blank.emlx", std::to_string(nothing.size()) + "\n" + nothing);
  for (const wchar_t* client : {L"AppleMail", L"Sparrow"}) {
    MessageLocatorList locators;
    RecordingOutput output;
    const bool apple = client == CString(L"AppleMail");
    const CString file = apple ? emlx : sparrow;
    ASSERT_EQ(MailListLoader(Inputs({file, apple ? blankEmlx : blankEml}, client), locators, output).Run(),
              LoadResult::Finished);
    ASSERT_EQ(output.rows.size(), 1u) << Utf8(client);
    EXPECT_EQ(output.rows[0].subject, "Alone");
    EXPECT_EQ(output.rows[0].folder, Utf8(file));
    EXPECT_EQ(output.rows[0].locator, "");
    EXPECT_EQ(output.rows[0].copy, message);
    EXPECT_EQ(locators.GetCount(), 0);
  }
}

// Message files read from memory list as they did when read from their
// copy: a large file before a small one, 8-bit headers, a null sender, and
// an ".emlx" file whose byte count runs past its end.
TEST(MailListLoader, AMessageFileReadFromMemoryListsAsItsCopyReads) {
  const std::string large = SloppyMessages()[0].substr(SloppyMessages()[0].find('\n') + 1);
  const std::string eightBit =
      "From: J\xfcrgen <j@example.de>\r\nSubject: Gr\xfc\xdf"
      "e\r\n\r\nBody\r\n";
  const std::string nullSender = "From: <>\nSubject: Undelivered\n\nNot delivered.\n";
  const std::string cutShort = "From: Ben <ben@example.org>\r\nSubject: cut short\r\n\r\nBo";
  const std::vector<CString> files{
      test_files::Write(L"large.eml", large),
      test_files::Write(L"eight-bit.eml", eightBit),
      test_files::Write(L"null-sender.emlx", std::to_string(nullSender.size()) + "\n" + nullSender +
                                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist/>\n"),
      test_files::Write(L"cut-short.emlx", "400\n" + cutShort),
  };
  const std::vector<std::string> copies{large, eightBit, nullSender, cutShort};
  MailListLoadInputs inputs = Inputs(files, L"Sparrow");
  MessageLocatorList locators;
  RecordingOutput output;
  MailListLoader loader(inputs, locators, output);
  ASSERT_EQ(loader.Run(), LoadResult::Finished);
  ASSERT_EQ(output.rows.size(), files.size());
  RecordingOutput copiesRead;
  const CString own = test_files::PathOf(L"own-copy.eml");
  for (const CString& file : files) {
    CopyEmlxMessage(file, own);
    bool hasAttachments = false;
    const ParsedMessageHeader header = ReadMessageHeader(own, inputs.tempFolder, hasAttachments);
    copiesRead.AddRow(MessageRow::ForMessageFile(header, hasAttachments, loader.MessageCopyPath(), file, L"Sparrow"));
  }
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(Utf8(files[i]));
    const ListedRow& row = output.rows[i];
    const ListedRow& read = copiesRead.rows[i];
    EXPECT_EQ(row.from, read.from);
    EXPECT_EQ(row.subject, read.subject);
    EXPECT_EQ(row.to, read.to);
    EXPECT_EQ(row.date, read.date);
    EXPECT_EQ(row.messageFile, read.messageFile);
    EXPECT_EQ(row.folder, read.folder);
    EXPECT_EQ(row.icon, read.icon);
    EXPECT_EQ(row.attachment, read.attachment);
    EXPECT_EQ(row.locator, "");
    EXPECT_TRUE(row.copy == copies[i]) << "the copy holds " << row.copy.size() << " bytes, not " << copies[i].size();
  }
  EXPECT_EQ(output.rows[1].from, Utf8(L"J\u00fcrgen <j@example.de>"));
  EXPECT_EQ(output.rows[2].from, "<>");
  EXPECT_EQ(output.rows[3].subject, "cut short");
  EXPECT_EQ(locators.GetCount(), 0);
}

}  // namespace
