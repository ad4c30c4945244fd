/*
 * Runs EmlExportLoop on real files and compares what it writes, byte for byte, with the messages
 * the mailboxes were built from. A test makes a fresh folder, writes a mailbox there, and exports
 * it with an ExportControl, which holds the counts and the stop and pause state, and a progress
 * object that records the calls it gets. The cases cover splitting, line ends, filtering,
 * numbering beside existing files, stopping, pausing and one-message files. Control and locator
 * list are shared by all exports of one loop, so counts add up over its calls.
 */
#include "app/export/EmlExportLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/export/ExportItemCounter.h"
#include "app/export/OutputFolders.h"
#include "app/export/tests/FilterCases.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MboxSplitter.h"
#include "app/sources/tests/TestFiles.h"
#include "app/export/tests/win32/ExistingOutputFiles.h"
#include "app/export/tests/win32/FreshFolder.h"

namespace {

using namespace std::string_literals;
using existing_output_files::FilesIn;

// A separator with a date. The tests rely on this, since a line such as "From whoever" starts a
// new message only in a mailbox treated as broken.
const char kSeparator[] = "From - Sat Jan 03 12:00:00 2015\n";

class RecordedProgress : public ExportProgress {
 public:
  void OnPosition(int position) override { positions.push_back(position); }
  void OnItemLabel(const CString& label) override {
    labels.push_back(label);
    // The label count is at least 1 here, so a stopAfter of 0 never stops the loop and control may
    // stay null. With another value control must be set first.
    if (labels.size() == stopAfter) control->Stop();
  }

  std::vector<int> positions;
  std::vector<CString> labels;
  size_t stopAfter = 0;
  ExportControl* control = nullptr;
};

struct Entry {
  // Kept apart from the message because the separator must not appear in the output file, so a
  // test can compare the file with message alone.
  std::string separator;
  std::string message;
};

// Messages as mailboxes hold them, each ending in a line end.
std::vector<Entry> SloppyMessages() {
  // Well over 200,000 bytes, with "From x" in the middle of its lines: only a From at the start of
  // a line may split a mailbox.
  std::string large = "From: big@example.com\nSubject: large\n\n";
  while (large.size() < 200000) large += "a line that says From x in its middle, long enough to fill blocks\n";
  // Tests pick entries by index and expect eight in all, so add new ones at the end and adjust the
  // expected labels and positions. The binary message needs the s suffix: without it the string
  // would end at its zero byte. The quoted message is expected to keep its > signs.
  return {
      {kSeparator, "From: Ann <ann@example.com>\nTo: bob@example.com\nSubject: plain\n\nHello\n"},
      {kSeparator, "Subject: binary\n\nA\0B\xe9\xff\x80 end\n"s},
      {kSeparator, "Subject: quoted\n\n>From the start\n>>From deeper\n"},
      {kSeparator, large},
      {kSeparator, "Subject: header only\n"},
      {kSeparator, "Subject: trailing blank lines\n\nText\n\n"},
      {"From \n", "X-Mozilla-Status: 0001\nSubject: short separator\n\nq\n"},
      {"From - Sun Jan 04 00:00:00 2015\n", "Subject: midnight\nDate: Sun, 04 Jan 2015 00:00:00 +0000\n\nm\n"},
  };
}

// The mbox form: separator, message, and a blank line before the next.
std::string Mailbox(const std::vector<Entry>& entries, const std::string& lineEnd = "\n") {
  std::string mailbox;
  for (const Entry& entry : entries) {
    // The extra line end makes the blank line between messages. It belongs to the mailbox form,
    // and most tests expect it to be missing from the output.
    std::string text = entry.separator + entry.message + "\n";
    if (lineEnd != "\n") {
      std::string converted;
      // Every LF is replaced, so with another line end the entries must hold bare LFs; a CR LF in
      // them would end up with its CR doubled.
      for (char c : text) converted += c == '\n' ? lineEnd : std::string(1, c);
      text = converted;
    }
    mailbox += text;
  }
  return mailbox;
}

CString OutputFile(const CString& prefix, int number) {
  CString name;
  name.Format(L"(%d).eml", number);
  return prefix + name;
}

bool Exists(const CString& path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// The name is relative to the test files' root, as the paths given to test_files::Write are, so
// both reach the same folder.
CString FreshFolder(const wchar_t* name) { return FreshFolder(test_files::PathOf(name)); }

TEST(EmlExportLoop, EveryMessageLeavesAsItCameIn) {
  const CString folder = FreshFolder(L"sloppy");
  const std::vector<Entry> entries = SloppyMessages();
  const CString mailbox = folder + L"\\Inbox";
  test_files::Write(L"sloppy\\Inbox", Mailbox(entries));
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  loop.ExportMessagesToEml(mailbox, L"Thunderbird", folder, L"inbox", L"Inbox");

  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Inbox", static_cast<int>(i + 1))), entries[i].message)
        << "message " << i + 1;
  }
  // A file with the next number would mean that a message was split in two.
  EXPECT_FALSE(Exists(OutputFile(folder + L"\\Inbox", static_cast<int>(entries.size() + 1))));
  EXPECT_EQ(control.delivered, static_cast<int>(entries.size()));
  EXPECT_EQ(control.filtered + control.failed, 0);
  ASSERT_EQ(progress.labels.size(), entries.size());
  EXPECT_EQ(progress.labels[0], CString(L"Saving Item : 1"));
  EXPECT_EQ(progress.labels.back(), CString(L"Saving Item : 8"));
  // The position runs one ahead of the label: the first message is reported as item 1 and position
  // 2, the eighth as item 8 and position 9.
  EXPECT_EQ(progress.positions, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

// Signed and encrypted messages leave byte for byte: written again, one would lose its signature.
TEST(EmlExportLoop, SignedAndEncryptedMessagesLeaveAsTheyCame) {
  const CString folder = FreshFolder(L"smime");
  std::vector<Entry> entries;
  for (const wchar_t* name : {L"smime-signed.eml", L"smime-opaque.eml", L"smime-enveloped.eml",
                              L"smime-signed-enveloped.eml", L"smime-signed-tampered.eml"}) {
    entries.push_back({kSeparator, test_files::Read(CString(TESTDATA_DIR) + L"/pkcs7/" + name)});
    // Stops the test when a sample could not be read; an empty message compared with an empty
    // output would prove nothing.
    ASSERT_FALSE(entries.back().message.empty()) << CStringA(name).GetString();
  }
  test_files::Write(L"smime\\Inbox", Mailbox(entries));
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  loop.ExportMessagesToEml(folder + L"\\Inbox", L"Thunderbird", folder, L"inbox", L"Inbox");
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Inbox", static_cast<int>(i + 1))), entries[i].message)
        << "message " << i + 1;
  }
  EXPECT_EQ(control.delivered, static_cast<int>(entries.size()));
}

TEST(EmlExportLoop, NumberingRestartsForEveryMailboxAndAnEmptyOneGivesNothing) {
  const CString folder = FreshFolder(L"restart");
  const std::vector<Entry> entries = SloppyMessages();
  test_files::Write(L"restart\\First", Mailbox({entries[0], entries[1]}));
  test_files::Write(L"restart\\Second", Mailbox({entries[2]}));
  test_files::Write(L"restart\\Empty", "");
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  for (const wchar_t* name : {L"First", L"Second", L"Empty"}) {
    // The folder is passed with a closing backslash here and without one in other tests; both must
    // give the same file names.
    loop.ExportMessagesToEml(folder + L"\\" + name, L"Thunderbird", folder + L"\\", L"", name);
  }
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\First", 2)), entries[1].message);
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Second", 1)), entries[2].message);
  EXPECT_FALSE(Exists(OutputFile(folder + L"\\Empty", 1)));
  EXPECT_EQ(control.delivered, 3);
  // One label for each message delivered, so the empty mailbox reported none.
  EXPECT_EQ(progress.labels.size(), 3u);
}

TEST(EmlExportLoop, ABrokenMailboxSplitsAtEveryFromLine) {
  const CString folder = FreshFolder(L"broken");
  test_files::Write(L"broken\\Box", "From nobody\nSubject: one\n\n1\n\nFrom whoever\nSubject: two\n\n2\n");
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  // The extension token decides how strictly separators are read. With .mbox.broken, each line
  // that begins with From starts a message, dated or not, and the blank line before it is dropped:
  // the first file ends after "1" and one line end.
  loop.ExportMessagesToEml(folder + L"\\Box", L"Thunderbird", folder, L".mbox.broken", L"Box");
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Box", 1)), "Subject: one\n\n1\n");
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Box", 2)), "Subject: two\n\n2\n");

  // The same bytes under the plain token are one message, and the inner From line stays in its
  // text.
  loop.ExportMessagesToEml(folder + L"\\Box", L"Thunderbird", folder, L".mbox", L"Whole");
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Whole", 1)),
            "Subject: one\n\n1\n\nFrom whoever\nSubject: two\n\n2\n")
      << "without a date the second line starts nothing";
}

// Each mailbox is given as its messages' bytes in the file, separator line
// included; the list must hold each message's start and end as a row's
// locator finds them, whatever other mailboxes the save cut first.
TEST(EmlExportLoop, EveryMessageCutIsLocatedInItsMailbox) {
  const CString folder = FreshFolder(L"located");
  const struct {
    // Also the name of the output files, so the cases do not meet in the shared folder.
    const wchar_t* name;
    const wchar_t* extensionToken;
    // SeparatorOnly still counts as a message, with an empty file, and text before any separator,
    // as in NoSeparator, is a message too.
    std::vector<std::string> messages;
    std::string lastFile;  // the last message's EML file
  } cases[] = {
      {L"Empty", L"", {}, ""},
      {L"NoFinalLineEnd",
       L"",
       {kSeparator + "Subject: a\n\none\n\n"s, kSeparator + "Subject: b\n\ntwo"s},
       "Subject: b\n\ntwo"},
      {L"FromInBody",
       L"",
       {kSeparator + "Subject: c\n\nFrom here on, nothing\nFrom the desk of Ann\n\n"s,
        kSeparator + "Subject: d\n\nd\n"s},
       "Subject: d\n\nd\n"},
      {L"SeparatorOnly", L"", {kSeparator}, ""},
      {L"NoSeparator", L"", {"Subject: e\r\n\r\ne\r\n"}, "Subject: e\r\n\r\ne\r\n"},
      {L"BrokenCrLf",
       L".mbox.broken",
       {"From a\r\nSubject: f\r\n\r\nf\r\n\r\n", "From b\r\nSubject: g\r\n\r\ng\r\n"},
       "Subject: g\r\n\r\ng\r\n"},
  };
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  INT_PTR messages = 0;
  for (const auto& c : cases) {
    std::string mailbox;
    for (const std::string& message : c.messages) mailbox += message;
    const CString path = folder + L"\\" + c.name;
    test_files::Write((CString(L"located\\") + c.name).GetString(), mailbox);
    loop.ExportMessagesToEml(path, L"Thunderbird", folder, c.extensionToken, c.name);
    messages += static_cast<INT_PTR>(c.messages.size());

    // Each message starts where the one before it ended, with separator and blank line counted in.
    // In NoFinalLineEnd the separator has 32 bytes and the first text 17, so the messages lie at 0
    // to 49 and 49 to 96.
    LONGLONG start = 0;
    for (const std::string& message : c.messages) {
      const LONGLONG end = start + static_cast<LONGLONG>(message.size());
      MessageLocator found;
      ASSERT_TRUE(locators.Find(MessageLocator(path, start, end).Format(), found))
          << CStringA(c.name).GetString() << " " << end;
      EXPECT_EQ(found.GetStart(), start) << CStringA(c.name).GetString();
      start = end;
    }
    const int last = static_cast<int>(c.messages.size());
    // The empty mailbox has no last message; for it only the absence of a first file is checked.
    if (last > 0) {
      EXPECT_TRUE(Exists(OutputFile(path, last))) << CStringA(c.name).GetString();
      EXPECT_EQ(test_files::Read(OutputFile(path, last)), c.lastFile) << CStringA(c.name).GetString();
    }
    EXPECT_FALSE(Exists(OutputFile(path, last + 1))) << CStringA(c.name).GetString();
  }
  // The list is shared by all the mailboxes, so its count must be the sum of their messages. Find
  // above shows that each one is there, and the count shows that there is nothing more.
  EXPECT_EQ(locators.GetCount(), messages) << "a message located twice, or a start that is none";
}

TEST(EmlExportLoop, LineEndsOfBareCrAndBareLfClientsBecomeCrLf) {
  const CString folder = FreshFolder(L"lineends");
  const struct {
    const wchar_t* client;
    std::string lineEnd;
  } cases[] = {{L"Entourage", "\r"}, {L"Postbox", "\n"}};
  for (const auto& c : cases) {
    const std::string mailbox =
        Mailbox({{kSeparator, "Subject: a\n\nx\n"}, {kSeparator, "Subject: b\n\ny\n"}}, c.lineEnd);
    const CString path = test_files::Write(L"lineends\\Box", mailbox);
    MessageLocatorList locators;
    ExportControl control{locators};
    RecordedProgress progress;
    EmlExportLoop loop(control, progress, nullptr);
    loop.ExportMessagesToEml(path, c.client, folder, L"", c.client);
    // For these clients the blank line that Mailbox adds stays in the message: the text's own line
    // end and the added one become two CR LFs at the end.
    EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\" + c.client, 2)), "Subject: b\r\n\r\ny\r\n\r\n")
        << CStringA(c.client).GetString();
    EXPECT_EQ(control.delivered, 2);
  }
}

// A mailbox whose first line ends in a bare CR and its later lines in CR
// LF: each file is its message as the mailbox holds it, the separators'
// whole lines left out, also where a block ends between a separator's CR
// and its LF.
TEST(EmlExportLoop, AMailboxTurningFromBareCrsToCrLfLeavesEachMessageAsItHoldsIt) {
  const CString folder = FreshFolder(L"cr-then-crlf");
  const std::string firstSeparator = "From ann@example.com Sat Jan 03 12:00:00 2015\r";
  const std::string laterSeparator = "From bob@example.com Sun Jan 04 08:30:00 2015\r\n";
  // Up to the next separator's CR, which ends the splitter's first block.
  std::string large = "Subject: large\r\n\r\n";
  // Sized so that the first separator, this message and the next separator up to its CR fill the
  // block exactly. The CR is then the block's last byte and its LF the first byte of the next
  // block; a change to either separator is allowed for by their sizes here.
  const size_t largeSize = MboxSplitter::kDefaultBlockSize - firstSeparator.size() - (laterSeparator.size() - 1);
  // The 4 bytes taken off are the two CR LFs added after the filling.
  large += std::string(largeSize - large.size() - 4, 'y') + "\r\n\r\n";
  const struct {
    const wchar_t* name;
    std::vector<Entry> entries;
  } cases[] = {
      {L"Short",
       {{firstSeparator, "Subject: a\r\n\r\none\r\n\r\n"},
        {laterSeparator, "Subject: b\r\n\r\ntwo\r\n\r\n"},
        {laterSeparator, "Subject: c\r\n\r\nthree\r\n"}}},
      {L"SeparatorAcrossBlocks", {{firstSeparator, large}, {laterSeparator, "Subject: d\r\n\r\nfour\r\n"}}},
  };
  for (const auto& c : cases) {
    std::string mailbox;
    // Joined directly and not through Mailbox, which would add a bare LF. The blank lines are part
    // of the messages here and are expected in the files.
    for (const Entry& entry : c.entries) mailbox += entry.separator + entry.message;
    const CString path = test_files::Write((CString(L"cr-then-crlf\\") + c.name).GetString(), mailbox);
    MessageLocatorList locators;
    ExportControl control{locators};
    RecordedProgress progress;
    EmlExportLoop loop(control, progress, nullptr);
    loop.ExportMessagesToEml(path, L"PowerMail", folder, L"", c.name);
    for (size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\" + c.name, static_cast<int>(i + 1))), c.entries[i].message)
          << CStringA(c.name).GetString() << " message " << i + 1;
    }
    EXPECT_EQ(control.delivered, static_cast<int>(c.entries.size())) << CStringA(c.name).GetString();
  }
}

TEST(EmlExportLoop, StoppingEndsAfterTheMessageBeingDeliveredAndLaterMailboxesStayClosed) {
  const CString folder = FreshFolder(L"stop");
  const std::vector<Entry> entries = SloppyMessages();
  const CString path = test_files::Write(L"stop\\Box", Mailbox(entries));
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  progress.control = &control;
  // The stop comes from within the second label's callback, so two files must be whole and no
  // third may follow.
  progress.stopAfter = 2;
  EmlExportLoop loop(control, progress, nullptr);
  loop.ExportMessagesToEml(path, L"Thunderbird", folder, L"", L"Box");
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Box", 2)), entries[1].message);
  EXPECT_FALSE(Exists(OutputFile(folder + L"\\Box", 3)));
  EXPECT_EQ(control.delivered, 2);

  // The control stays stopped after the first mailbox, so a second call on the same loop writes
  // nothing.
  loop.ExportMessagesToEml(path, L"Thunderbird", folder, L"", L"Later");
  EXPECT_FALSE(Exists(OutputFile(folder + L"\\Later", 1)));
}

// What the export thread needs. The loop is only borrowed and the struct lives on the test's
// stack, so the test must wait for the thread to end before it returns.
struct ExportRun {
  EmlExportLoop* loop;
  CString path;
  CString folder;
  HANDLE done;
};

DWORD WINAPI RunExport(void* parameter) {
  ExportRun& run = *static_cast<ExportRun*>(parameter);
  run.loop->ExportMessagesToEml(run.path, L"Thunderbird", run.folder, L"", L"Box");
  ::SetEvent(run.done);
  return 0;
}

TEST(EmlExportLoop, APausedLoopWaitsAtTheGate) {
  const CString folder = FreshFolder(L"pause");
  const CString path = test_files::Write(L"pause\\Box", Mailbox(SloppyMessages()));
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  // Paused before the thread starts, so the outcome does not depend on timing: the loop delivers
  // one message and then waits.
  control.Pause();
  HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EmlExportLoop loop(control, progress, nullptr);
  ExportRun run{&loop, path, folder, done};
  HANDLE thread = ::CreateThread(nullptr, 0, RunExport, &run, 0, nullptr);
  // The event is set only after the whole export, so a timeout here means that the loop is still
  // waiting.
  EXPECT_EQ(::WaitForSingleObject(done, 300), static_cast<DWORD>(WAIT_TIMEOUT)) << "a paused loop went on";
  EXPECT_EQ(control.delivered, 1) << "the message being delivered is finished before the pause";
  control.Resume();
  EXPECT_EQ(::WaitForSingleObject(done, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(control.delivered, static_cast<int>(SloppyMessages().size()));
  ::WaitForSingleObject(thread, INFINITE);
  ::CloseHandle(thread);
  ::CloseHandle(done);
}

TEST(EmlExportLoop, OneMessageFilesAreCopiedNotSkipped) {
  const CString folder = FreshFolder(L"single");
  const std::string message = "Subject: apple\r\n\r\nbody\r\n";
  const std::string plist = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict/></plist>\n";
  // The first line gives the message's length in bytes, here 24. Just that many bytes are expected
  // in the output, and the property list after them is left out.
  const CString emlx = test_files::Write(L"single\\12.emlx", std::to_string(message.size()) + "\n" + message + plist);
  // A line beginning with From does not split a file that holds one message; the whole file is
  // expected in the output.
  const CString eml = test_files::Write(L"single\\note.eml", message + "From here the text goes on\r\n");
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  loop.ExportMessageFile(emlx, folder + L"\\12.eml");
  loop.ExportMessageFile(eml, folder + L"\\note-out.eml");
  EXPECT_EQ(test_files::Read(folder + L"\\12.eml"), message);
  EXPECT_EQ(test_files::Read(folder + L"\\note-out.eml"), message + "From here the text goes on\r\n");

  const CString cut = test_files::Write(L"single\\cut.emlx", "9999\n" + message);
  loop.ExportMessageFile(cut, folder + L"\\cut.eml");
  EXPECT_FALSE(Exists(folder + L"\\cut.eml")) << "a message shorter than its count is not passed off as whole";
  EXPECT_EQ(control.delivered, 2);
  EXPECT_EQ(control.failed, 1);
}

TEST(EmlExportLoop, TheRulesSelectAsTheMatcherDoesAndNumbersCloseUp) {
  const CString folder = FreshFolder(L"filter");
  int index = 0;
  for (const filter_cases::FilterCase& c : filter_cases::Table()) {
    CString name;
    name.Format(L"Case%d", ++index);
    const std::string message = filter_cases::MessageText(c.message);
    // A message that fails comes first, so the one that passes must take its number.
    const CString path = test_files::Write(L"filter\\" + name, Mailbox({{kSeparator, message}, {kSeparator, message}}));
    MessageLocatorList locators;
    ExportControl control{locators};
    RecordedProgress progress;
    // The loop gets a pointer to the criteria, not a copy made here. The table is a temporary that
    // the range-for keeps alive until its last round, so the pointer holds during the export.
    EmlExportLoop loop(control, progress, &c.criteria);
    loop.ExportMessagesToEml(path, L"Thunderbird", folder, L"", name);
    // The mailbox holds the same message twice, so both copies share one verdict: a passing case
    // delivers 2 and filters 0, a failing one the reverse.
    EXPECT_EQ(control.delivered, 2 * c.passes) << c.what;
    EXPECT_EQ(control.filtered, 2 * (1 - c.passes)) << c.what;
    EXPECT_EQ(Exists(OutputFile(folder + L"\\" + name, 1)), c.passes == 1) << c.what << "\n" << message;
    EXPECT_FALSE(Exists(OutputFile(folder + L"\\" + name, 3))) << c.what;
  }
}

TEST(EmlExportLoop, AMessageThatFailsTheRulesGivesItsNumberToTheNext) {
  const CString folder = FreshFolder(L"reuse");
  const std::string kept = "From: ann@example.com\nSubject: invoice 7\n\nx\n";
  const std::string dropped = "From: bob@example.com\nSubject: lunch\n\ny\n";
  const CString path = test_files::Write(
      L"reuse\\Box", Mailbox({{kSeparator, dropped}, {kSeparator, kept}, {kSeparator, dropped}, {kSeparator, kept}}));
  // Written in capitals against a subject in small letters, since the rules ignore case.
  const FilterCriteria rules = filter_cases::Rules(L"", L"", filter_cases::Contains(L"INVOICE"), L"");
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, &rules);
  loop.ExportMessagesToEml(path, L"Thunderbird", folder, L"", L"Box");
  // The kept messages are the second and the fourth in the mailbox, yet their files are numbered 1
  // and 2. The labels below follow the file numbers, and filtered messages get none.
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Box", 1)), kept);
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\Box", 2)), kept);
  EXPECT_FALSE(Exists(OutputFile(folder + L"\\Box", 3)));
  EXPECT_EQ(control.delivered, 2);
  EXPECT_EQ(control.filtered, 2);
  EXPECT_EQ(progress.labels, (std::vector<CString>{L"Saving Item : 1", L"Saving Item : 2"}));
}

// A user's file of an output name stays as it is, the message takes the
// next free number, and a second save into the folder numbers on after the
// first; no temporary file is left.
TEST(EmlExportLoop, AFileThatExistsIsNeverReplacedAndASecondSaveNumbersOn) {
  const std::vector<Entry> entries = {SloppyMessages()[0], SloppyMessages()[1], SloppyMessages()[2]};
  // The user's file is given number 2, right in the way of the second message.
  const existing_output_files::Setup setup =
      existing_output_files::WithUsersFile(L"existing", Mailbox(entries), 2, L".eml");
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  loop.ExportMessagesToEml(setup.mailbox, L"Thunderbird", setup.out, L"", L"Box");
  loop.ExportMessagesToEml(setup.mailbox, L"Thunderbird", setup.out, L"", L"Box");

  const CString& prefix = setup.prefix;
  EXPECT_EQ(test_files::Read(OutputFile(prefix, 2)), existing_output_files::kUsersOwnFile);
  // The first save steps over 2 and takes 1, 3 and 4; the second finds those taken and goes on
  // with 5, 6 and 7. Hence i % 3 below, as both saves write the same three messages.
  const int numbers[] = {1, 3, 4, 5, 6, 7};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(test_files::Read(OutputFile(prefix, numbers[i])), entries[i % 3].message) << numbers[i];
  }
  // Six messages and the user's own file.
  EXPECT_EQ(FilesIn(setup.out).size(), 7u) << "a temporary file was left";
  EXPECT_EQ(control.delivered, 6);
  EXPECT_EQ(progress.labels[1], CString(L"Saving Item : 3"));
}

// Names that differ only in case are one name to Windows: a user's file or
// folder under such a name keeps it, and the message takes the next number
// rather than a twin of it.
TEST(EmlExportLoop, ANameTakenInAnotherCaseIsTakenToo) {
  const std::vector<Entry> entries = {SloppyMessages()[0], SloppyMessages()[1], SloppyMessages()[2]};
  // Number 9 keeps this user's file out of the way; the names that matter are made in the next two
  // lines.
  const existing_output_files::Setup setup =
      existing_output_files::WithUsersFile(L"othercase", Mailbox(entries), 9, L".eml");
  test_files::Write(L"othercase\\out\\BOX(2).EML", existing_output_files::kUsersOwnFile);
  // A folder takes a name as much as a file does, so number 3 is skipped as well. It is not among
  // the names expected from FilesIn below.
  ASSERT_TRUE(::CreateDirectoryW(setup.out + L"\\box(3).Eml", nullptr));
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  loop.ExportMessagesToEml(setup.mailbox, L"Thunderbird", setup.out, L"", L"Box");

  std::vector<CString> expected = {L"BOX(2).EML", L"Box(1).eml", L"Box(4).eml", L"Box(5).eml", L"Box(9).eml"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesIn(setup.out), expected);
  EXPECT_EQ(test_files::Read(setup.out + L"\\BOX(2).EML"), existing_output_files::kUsersOwnFile);
  const int numbers[] = {1, 4, 5};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(test_files::Read(OutputFile(setup.prefix, numbers[i])), entries[i].message);
  EXPECT_EQ(control.delivered, 3);
}

// Made by another program while the save runs, once the first message is
// saved, under the name the next message would take: the test goes on only
// once the system has told watchers of the folder about the file.
class ProgressThatWritesAFile : public RecordedProgress {
 public:
  void OnItemLabel(const CString& label) override {
    RecordedProgress::OnItemLabel(label);
    // Writes the file once only, after the first message has its name and before the second looks
    // for one.
    if (labels.size() != 1) return;
    // Windows opens a folder as a handle only with the backup flag. The overlapped flag lets the
    // request below return at once, so that the file can be written while the watch is already
    // set.
    const HANDLE directory =
        ::CreateFileW(folder, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    OVERLAPPED overlapped = {};
    overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // An array of DWORDs because ReadDirectoryChangesW needs a buffer aligned to them.
    DWORD notes[1024];
    ASSERT_TRUE(::ReadDirectoryChangesW(directory, notes, sizeof(notes), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME, nullptr,
                                        &overlapped, nullptr));
    test_files::Write(name.GetString(), existing_output_files::kUsersOwnFile);
    DWORD bytes = 0;
    // Waits until the change is reported. Written before the watch was set, the file might go
    // unreported and the wait would not end.
    EXPECT_TRUE(::GetOverlappedResult(directory, &overlapped, &bytes, TRUE));
    ::CloseHandle(overlapped.hEvent);
    ::CloseHandle(directory);
  }
  // The full path of the watched folder. The file named below must land in it, or no change is
  // reported and the wait does not end.
  CString folder;
  // Among the test files.
  CString name;
};

// The user's file stays, in the name's case or another, and the message
// takes the next number.
TEST(EmlExportLoop, AFileMadeWhileTheSaveRunsIsNeverReplacedNorTwinned) {
  for (const wchar_t* usersName : {L"Box(2).eml", L"BOX(2).EML"}) {
    SCOPED_TRACE(CStringA(usersName).GetString());
    const std::vector<Entry> entries = {SloppyMessages()[0], SloppyMessages()[1], SloppyMessages()[2]};
    const existing_output_files::Setup setup =
        existing_output_files::WithUsersFile(L"madeduring", Mailbox(entries), 9, L".eml");
    MessageLocatorList locators;
    ExportControl control{locators};
    ProgressThatWritesAFile progress;
    progress.folder = setup.out;
    progress.name = CString(L"madeduring\\out\\") + usersName;
    EmlExportLoop loop(control, progress, nullptr);
    loop.ExportMessagesToEml(setup.mailbox, L"Thunderbird", setup.out, L"", L"Box");

    EXPECT_EQ(test_files::Read(setup.out + L"\\" + usersName), existing_output_files::kUsersOwnFile);
    // Number 2 went to the file made during the save, so the remaining messages move on to 3 and
    // 4.
    const int numbers[] = {1, 3, 4};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(test_files::Read(OutputFile(setup.prefix, numbers[i])), entries[i].message);
    }
    std::vector<CString> expected = {usersName, L"Box(1).eml", L"Box(3).eml", L"Box(4).eml", L"Box(9).eml"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(setup.out), expected);
    EXPECT_EQ(control.delivered, 3);
  }
}

TEST(EmlExportLoop, AMissingOutputFolderIsCreated) {
  const CString folder = FreshFolder(L"missing");
  const CString mailbox = test_files::Write(L"missing\\Box", Mailbox({SloppyMessages()[0]}));
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  loop.ExportMessagesToEml(mailbox, L"Thunderbird", folder + L"\\a\\b", L"", L"Box");
  // Given as a one-message file, the mailbox is not split; this call is here for the folder c,
  // which does not exist yet.
  loop.ExportMessageFile(mailbox, folder + L"\\c\\one.eml");
  EXPECT_EQ(test_files::Read(OutputFile(folder + L"\\a\\b\\Box", 1)), SloppyMessages()[0].message);
  EXPECT_TRUE(Exists(folder + L"\\c\\one.eml"));
  EXPECT_EQ(control.delivered, 2);
  EXPECT_EQ(control.failed, 0);
}

TEST(EmlExportLoop, AOneMessageFileDoesNotReplaceAFileOfItsName) {
  const CString folder = FreshFolder(L"singleexisting");
  const std::string message = "Subject: apple\r\n\r\nbody\r\n";
  const CString eml = test_files::Write(L"singleexisting\\in.eml", message);
  test_files::Write(L"singleexisting\\note.eml", "the user's own file");
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  loop.ExportMessageFile(eml, folder + L"\\note.eml");
  loop.ExportMessageFile(eml, folder + L"\\note.eml");
  EXPECT_EQ(test_files::Read(folder + L"\\note.eml"), "the user's own file");
  EXPECT_EQ(test_files::Read(folder + L"\\note(1).eml"), message);
  EXPECT_EQ(test_files::Read(folder + L"\\note(2).eml"), message);
  // The input, the user's note.eml and the two numbered copies.
  EXPECT_EQ(FilesIn(folder).size(), 4u) << "a temporary file was left";
}

// Every name in the folder, folders included.
std::vector<std::wstring> EntriesIn(const CString& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(folder + L"\\*", &found);
  // A folder that cannot be listed gives an empty list, which fails the comparison with the
  // expected names.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  // The order in which Windows lists names depends on the file system, so they are sorted before
  // they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// Messages are written aside and take their names whole; what they were
// written in goes with the save, a stopped one and a failed message's too.
TEST(EmlExportLoop, TheOutputFolderKeepsNothingButTheOutputs) {
  const CString folder = FreshFolder(L"aside");
  const std::vector<Entry> entries = SloppyMessages();
  const CString mailbox = test_files::Write(L"aside\\Box", Mailbox(entries));
  const CString cut = test_files::Write(L"aside\\cut.emlx", "9999\nSubject: short\r\n\r\n");
  const CString out = folder + L"\\out";
  MessageLocatorList locators;
  ExportControl control{locators};
  RecordedProgress progress;
  progress.control = &control;
  // The one-message file's label counts as the first and the failed message gives none, so the
  // stop falls on the mailbox's second message: one.eml, Box(1).eml and Box(2).eml.
  progress.stopAfter = 3;
  {
    EmlExportLoop loop(control, progress, nullptr);
    loop.ExportMessageFile(cut, out + L"\\cut.eml");
    loop.ExportMessageFile(mailbox, out + L"\\one.eml");
    loop.ExportMessagesToEml(mailbox, L"Thunderbird", out, L"", L"Box");
    // Checked while the loop still exists, and again after it is destroyed: in neither state may a
    // working file or folder show among the outputs.
    EXPECT_EQ(EntriesIn(out), (std::vector<std::wstring>{L"Box(1).eml", L"Box(2).eml", L"one.eml"}));
  }
  EXPECT_EQ(EntriesIn(out), (std::vector<std::wstring>{L"Box(1).eml", L"Box(2).eml", L"one.eml"}));
  EXPECT_EQ(control.delivered, 3);
  EXPECT_EQ(control.failed, 1);
}

}  // namespace
