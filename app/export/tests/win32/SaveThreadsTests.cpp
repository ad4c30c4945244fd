/*
 * Runs EML saves end to end and checks them from three sides: the files left on disk, the progress
 * messages sent on the way, and the counts in the finish message. Each save test writes its
 * sources below a fresh folder, sets options and rules on a SaveRecorder, adds the sources in the
 * order they are to be saved, and only then calls Run. Callbacks that pause or resume the save
 * must be in place before Run, and the outcome is read after it. One table test stands apart and
 * checks only which thread function a save type maps to.
 */
#include "app/export/SaveThreads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/tests/win32/ExistingOutputFiles.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/SaveRecorder.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/tests/TestFiles.h"

namespace {

using namespace std::string_literals;
using existing_output_files::FilesIn;
using namespace save_messages;

// Mailbox puts this line before each message, so it marks where one message ends and the next
// begins. Message bodies that go into a mailbox must not have an unquoted line of this form, or
// the message count changes.
const char kSeparator[] = "From - Sat Jan 03 12:00:00 2015\n";

CString WithBackslashes(CString path) {
  path.Replace(L'/', L'\\');
  return path;
}

// Ends in exactly one newline after the body. Tests compare output files with this string byte for
// byte, so a change here changes both the source and the expected text.
std::string Message(const std::string& subject, const std::string& body = "text") {
  return "From: Ann <ann@example.com>\nTo: bob@example.com\nSubject: " + subject +
         "\nDate: Sat, 03 Jan 2015 12:00:00 +0000\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n" +
         body + "\n";
}

// Messages as real mailboxes hold them: a body line starting "From", bytes
// of no charset, a header block with nothing after it.
std::vector<std::string> SloppyMessages(const std::string& name, int count) {
  // The s suffix on the binary shape keeps the bytes after its embedded NUL; as a plain literal
  // the string would end at "A". The quoted shape is expected back with its ">" still in place, so
  // the export must not unquote it.
  const std::vector<std::string> shapes = {
      Message(name + " plain"),
      "Subject: " + name + " binary\n\nA\0B\xe9\xff\x80 end\n"s,
      Message(name + " quoted", ">From the start\nsaid From here on, nothing"),
      "From: <>\nSubject: " + name + " header only\n",
  };
  std::vector<std::string> messages;
  // The shapes repeat in order, so the result depends only on name and count: message 4 would be
  // "plain" again. Tests rely on this when they call the function a second time to get the
  // expected contents.
  for (int i = 0; i < count; ++i) messages.push_back(shapes[i % shapes.size()]);
  return messages;
}

std::string Mailbox(const std::vector<std::string>& messages) {
  std::string mailbox;
  // The extra newline is the blank line between messages. It belongs to the mailbox, not the
  // message, so it must not turn up in the exported file.
  for (const std::string& message : messages) mailbox += kSeparator + message + "\n";
  return mailbox;
}

// Does not create the parent folder, so callers have to do that first. An existing file is
// replaced, and empty input leaves an empty file.
void WriteText(const CString& path, const std::string& bytes) {
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

// Returns the path it was given, so a test can write a mailbox and hand it to save.Add in one
// expression.
CString WriteMailbox(const CString& path, const std::vector<std::string>& messages) {
  CreateOutputFolder(GetParentFolder(path) + L"\\");
  WriteText(path, Mailbox(messages));
  return path;
}

// Builds the name of one message's output file: prefix "Inbox", number 2 and ".eml" give
// "Inbox(2).eml".
CString Numbered(const CString& prefix, int number, const wchar_t* extension) {
  CString name;
  name.Format(L"%s(%d)%s", prefix.GetString(), number, extension);
  return name;
}

// The hierarchy flag matters only for PST and Office 365; EML and MSG use one thread for both
// values. Save types outside the known ones, such as 0, 7 and -1, fall back to the MSG thread.
TEST(SaveThreadChoice, TheSaveTypeAndThePstFlagChooseTheThread) {
  const struct {
    int saveType;
    int keepHierarchy;
    AFX_THREADPROC thread;
  } cases[] = {
      {SaveOptions::kPst, 0, &SaveToPstThread},
      {SaveOptions::kPst, 1, &SaveToPstHierarchyThread},
      {SaveOptions::kOffice365, 0, &SaveToOffice365Thread},
      {SaveOptions::kOffice365, 1, &SaveToOffice365HierarchyThread},
      {SaveOptions::kEml, 0, &SaveToEmlThread},
      {SaveOptions::kEml, 1, &SaveToEmlThread},
      {SaveOptions::kMsg, 0, &SaveToMsgThread},
      {SaveOptions::kMsg, 1, &SaveToMsgThread},
      {0, 0, &SaveToMsgThread},
      {7, 1, &SaveToMsgThread},
      {-1, 0, &SaveToMsgThread},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveThreadFor(c.saveType, c.keepHierarchy), c.thread) << c.saveType << " " << c.keepHierarchy;
  }
}

// Four mailboxes, one of them empty: every message leaves byte for byte
// (tools/check-eml-export reads them back with Python's mailbox module),
// the progress runs 25, 50, 75, 100 between the loops' own positions, and
// the finish has every message in its counts.
TEST(SaveThreads, AnEmlSaveReportsEachSourceAndAccountsForEveryMessage) {
  const CString root = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\save-eml"));
  // The expected output folder is the source's parent folder in lower case, with ".sbd" kept
  // ("inbox.sbd"), while the text shown to the user drops that suffix and keeps the case
  // ("Inbox\").
  const struct {
    const wchar_t* path;
    int messages;
    const wchar_t* prefix;  // of the output files, below root
    const wchar_t* folderText;
  } sources[] = {
      {L"\\profile\\Local Folders\\Inbox", 3, L"\\out\\local folders\\Inbox", L"Local Folders\\"},
      {L"\\profile\\Local Folders\\Inbox.sbd\\Work", 2, L"\\out\\inbox.sbd\\Work", L"Inbox\\"},
      {L"\\profile\\Local Folders\\Trash", 0, L"\\out\\local folders\\Trash", L"Local Folders\\"},
      {L"\\profile\\Local Folders\\Drafts", 1, L"\\out\\local folders\\Drafts", L"Local Folders\\"},
  };
  SaveRecorder save(SaveOptions::kEml);
  save.options.DestinationPath = root + L"\\out";
  // An EML save has no use for a password; it is set only so that the check at the end can see
  // that the run emptied it.
  save.options.Office365Password = L"not used, but wiped";
  std::string manifest;
  for (const auto& source : sources) {
    const CString path = root + source.path;
    // The file name serves as the subject prefix, which is why the later comparison asks for
    // SloppyMessages("Inbox", 3).
    WriteMailbox(path, SloppyMessages(std::string(CStringA(GetFileNamePart(path))), source.messages));
    save.Add(path);
    // One line per mailbox, source path and output prefix parted by a tab. The empty mailbox is
    // listed too.
    manifest += std::string(CStringA(path)) + "\t" + std::string(CStringA(root + source.prefix)) + "\n";
  }
  WriteText(root + L"\\manifest", manifest);
  ASSERT_TRUE(save.Run());

  // The source positions are 100 * n / 4. Between them the loop reports message number + 1, so
  // three messages give 2, 3, 4 after the 25. The empty Trash adds nothing between 75 and 100.
  EXPECT_EQ(save.Positions(), (std::vector<WPARAM>{25, 2, 3, 4, 50, 2, 3, 75, 100, 2}));
  const std::vector<CString> folders = save.TextsOf(kProgressFolder);
  ASSERT_EQ(folders.size(), 4u);
  for (size_t i = 0; i < folders.size(); ++i) {
    // The folder message carries two values joined by "+": the full source path, then the folder
    // text.
    EXPECT_EQ(folders[i], root + sources[i].path + L"+" + sources[i].folderText) << i;
  }
  const std::vector<CString> items = save.TextsOf(kProgressItem);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front(), CString(L"Preparing for eml creation. Please wait..."));
  EXPECT_EQ(items[1], CString(L"Local Folders\\"));
  EXPECT_EQ(items[2], CString(L"Saving Item : 1"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(test_files::Read(Numbered(root + sources[0].prefix, i + 1, L".eml")), SloppyMessages("Inbox", 3)[i]);
  }
  EXPECT_FALSE(FilesIn(root + L"\\out\\local folders").empty());

  EXPECT_EQ(save.Ends(), (std::vector<UINT>{kSaveWizardDone, kShowSaveFinish}));
  const SaveOutcome& outcome = save.Last(kShowSaveFinish)->outcome;
  // 3 + 2 + 0 + 1 messages from the four sources.
  EXPECT_EQ(outcome.delivered, 6);
  EXPECT_EQ(outcome.filtered + outcome.failed, 0);
  EXPECT_FALSE(outcome.stopped);
  EXPECT_TRUE(outcome.destinationReady);
  EXPECT_TRUE(outcome.emlFiles);
  EXPECT_EQ(outcome.outputPath.CompareNoCase(root + L"\\out"), 0) << "not the last of the folders written";
  EXPECT_TRUE(save.options.Office365Password.IsEmpty());
  EXPECT_TRUE(save.boxes.empty());
}

// Apple Mail keeps one message a file: each leaves as a copy under its own
// name, without the byte count and the property list; the rules drop what
// they do not select and a mailbox of the same save goes through the loop.
TEST(SaveThreads, AnEmlSaveCopiesOneMessageFilesAndTheRulesDecide) {
  const CString root = FreshFolder(test_files::PathOf(L"save-eml-files"));
  // The body starts a line with "From " on purpose: a one-message file is copied whole, so this
  // line must neither split the message nor come back quoted.
  const std::string kept = Message("kept note", "From the desk of Ann");
  const std::string dropped = Message("dropped note");
  const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict/></plist>\n";
  CreateOutputFolder(root + L"\\Mail\\Messages\\");
  // The layout is a line with the message's length in bytes, the message, then the property list.
  // The length has to match the message exactly, since it tells where the property list begins.
  WriteText(root + L"\\Mail\\Messages\\10.emlx", std::to_string(kept.size()) + "\n" + kept + plist);
  WriteText(root + L"\\Mail\\Messages\\11.emlx", std::to_string(dropped.size()) + "\n" + dropped + plist);
  WriteMailbox(root + L"\\Mail\\Messages\\Other.mbox", {Message("kept mbox"), Message("dropped mbox")});

  SaveRecorder save(SaveOptions::kEml, L"AppleMail");
  save.options.DestinationPath = root + L"\\out";
  // Rules take effect only with UseRules set, and convertAll must be 0 for the subject rule to
  // select anything.
  save.options.UseRules = 1;
  save.rules.convertAll = 0;
  save.rules.subjectRules = L"<CONTAINS>kept<CONTAINS>";
  for (const wchar_t* name : {L"10.emlx", L"11.emlx", L"Other.mbox"}) save.Add(root + L"\\Mail\\Messages\\" + name);
  ASSERT_TRUE(save.Run());

  const CString out = root + L"\\out\\messages\\";
  EXPECT_EQ(test_files::Read(out + L"10.eml"), kept);
  EXPECT_EQ(test_files::Read(out + L"Other(1).eml"), Message("kept mbox"));
  EXPECT_EQ(FilesIn(out).size(), 2u) << "the dropped messages leave no file";
  const SaveOutcome& outcome = save.Last(kShowSaveFinish)->outcome;
  // One kept and one dropped message come from the .emlx files, and one of each from the mailbox,
  // so both ways of saving add to the same counts.
  EXPECT_EQ(outcome.delivered, 2);
  EXPECT_EQ(outcome.filtered, 2);
  EXPECT_EQ(outcome.failed, 0);
  EXPECT_EQ(outcome.outputPath.CompareNoCase(root + L"\\out"), 0) << "the folder that holds every output folder";
}

// Whether a source is one message or a mailbox to split is the client's
// and the file's choice: a one-message file is copied as it is, under its
// own name, a mailbox is split.
TEST(SaveThreads, OneMessageFilesAreTheClientsAndTheExtensionsChoice) {
  // The two Thunderbird rows differ only in the file: "21.dat" is taken as one message and "Inbox"
  // is split, so the client alone does not decide.
  const std::string one = Message("only one");
  const std::string mailbox = Mailbox({Message("first"), Message("second")});
  const struct {
    const wchar_t* client;
    const wchar_t* file;
    std::vector<const wchar_t*> outputs;
  } cases[] = {
      {L"Sylpheedail", L"17", {L"17.eml"}},
      {L"ClawsMail", L"18", {L"18.eml"}},
      {L"GyazMail", L"19.gyazmail", {L"19.eml"}},
      {L"Sparrow", L"20.eml", {L"20.eml"}},
      {L"Thunderbird", L"21.dat", {L"21.eml"}},
      {L"BatMail", L"Inbox.mbx", {L"Inbox(1).eml", L"Inbox(2).eml"}},
      {L"Thunderbird", L"Inbox", {L"Inbox(1).eml", L"Inbox(2).eml"}},
  };
  int run = 0;
  for (const auto& c : cases) {
    CString name;
    name.Format(L"save-kinds-%d", ++run);
    const CString root = FreshFolder(test_files::PathOf(name));
    // The number of expected outputs also picks the input. A row with one output gets the bare
    // message, so a mailbox holding a single message cannot be described by this table.
    const bool oneMessage = c.outputs.size() == 1;
    CreateOutputFolder(root + L"\\box\\");
    WriteText(root + L"\\box\\" + c.file, oneMessage ? one : mailbox);
    SaveRecorder save(SaveOptions::kEml, c.client);
    save.options.DestinationPath = root + L"\\out";
    save.Add(root + L"\\box\\" + c.file);
    ASSERT_TRUE(save.Run());
    // Converted to CString so that the comparison is by text; comparing the wchar_t pointers would
    // compare addresses. The order of the names counts as well.
    const std::vector<CString> expected(c.outputs.begin(), c.outputs.end());
    EXPECT_EQ(FilesIn(root + L"\\out\\box"), expected) << CStringA(c.client) << " " << CStringA(c.file);
    if (oneMessage) {
      EXPECT_EQ(test_files::Read(root + L"\\out\\box\\" + expected[0]), one) << CStringA(c.file);
    }
    EXPECT_EQ(save.Last(kShowSaveFinish)->outcome.delivered, static_cast<int>(expected.size()));
  }
}

// Rules left from an earlier save select nothing when the save converts
// every message.
TEST(SaveThreads, RulesAreAppliedOnlyWhenTheSaveUsesThem) {
  const CString root = FreshFolder(test_files::PathOf(L"save-eml-no-rules"));
  const std::vector<std::string> messages = SloppyMessages("Inbox", 3);
  SaveRecorder save(SaveOptions::kEml);
  save.options.DestinationPath = root + L"\\out";
  // This rule matches none of the subjects, so if it were applied, all three messages would be
  // filtered. UseRules is left as the recorder sets it.
  save.rules.convertAll = 0;
  save.rules.subjectRules = L"<CONTAINS>nothing of this<CONTAINS>";
  save.Add(WriteMailbox(root + L"\\Local\\Inbox", messages));
  ASSERT_TRUE(save.Run());
  EXPECT_EQ(FilesIn(root + L"\\out\\local").size(), messages.size());
  EXPECT_EQ(save.Last(kShowSaveFinish)->outcome.delivered, 3);
  EXPECT_EQ(save.Last(kShowSaveFinish)->outcome.filtered, 0);
}

// A pause taken while a message is reported holds the save there: no
// further message is written until the user resumes.
TEST(SaveThreads, APauseHoldsTheSaveAfterTheCurrentMessage) {
  const CString root = FreshFolder(test_files::PathOf(L"save-pause"));
  const std::vector<std::string> messages = SloppyMessages("Inbox", 4);
  SaveRecorder save(SaveOptions::kEml);
  save.options.DestinationPath = root + L"\\out";
  save.Add(WriteMailbox(root + L"\\Local\\Inbox", messages));
  const CString out = root + L"\\out\\local\\";
  size_t filesWhilePaused = 0;
  size_t sentWhilePaused = 0;
  save.onSent = [&](const SentMessage& sent) {
    if (sent.message == kProgressItem && sent.text == L"Saving Item : 1") {
      // Posting WM_APP instead of checking here lets this callback return first, so the look at
      // the folder happens while the save is already held.
      save.control.Pause();
      ::PostMessageW(save.window(), WM_APP, 0, 0);
    }
  };
  save.onOther = [&](UINT message) {
    if (message != WM_APP) return;
    // Time for a thread that ignored the pause to write its next file.
    ::Sleep(300);
    filesWhilePaused = FilesIn(out).size();
    // The number of messages sent is taken twice, 100 ms apart, to show that progress stands still
    // as well as the files.
    sentWhilePaused = save.sent.size();
    ::Sleep(100);
    EXPECT_EQ(save.sent.size(), sentWhilePaused);
    save.control.Resume();
  };
  ASSERT_TRUE(save.Run());
  // The file of message 1 is already there when its item is reported. The variable starts at 0, so
  // this also fails if the WM_APP handler never ran.
  EXPECT_EQ(filesWhilePaused, 1u);
  EXPECT_EQ(FilesIn(out).size(), messages.size());
  EXPECT_EQ(save.Last(kShowSaveFinish)->outcome.delivered, 4);
  EXPECT_FALSE(save.Last(kShowSaveFinish)->outcome.stopped);
}

// A stop before the thread's first source: nothing is saved, and the finish
// says so rather than claiming a complete save.
TEST(SaveThreads, AStoppedSaveSaysSoInItsFinish) {
  const CString root = FreshFolder(test_files::PathOf(L"save-stopped"));
  SaveRecorder save(SaveOptions::kEml);
  save.options.DestinationPath = root + L"\\out";
  save.Add(WriteMailbox(root + L"\\Local\\Inbox", SloppyMessages("Inbox", 2)));
  // Given before Run, so the thread must find the stop already set.
  save.control.Stop();
  ASSERT_TRUE(save.Run());
  EXPECT_TRUE(save.TextsOf(kProgressFolder).empty());
  EXPECT_EQ(save.Ends(), (std::vector<UINT>{kSaveWizardDone, kShowSaveFinish}));
  const SaveOutcome& outcome = save.Last(kShowSaveFinish)->outcome;
  EXPECT_TRUE(outcome.stopped);
  // The two messages of the mailbox were never reached, and such messages appear in none of the
  // three counts.
  EXPECT_EQ(outcome.delivered + outcome.filtered + outcome.failed, 0);
}

}  // namespace
