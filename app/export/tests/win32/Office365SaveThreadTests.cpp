/*
 * Runs whole saves into an IMAP account and checks both ends: what the server holds afterwards,
 * and what the save reported while it ran. A test writes source files into a fresh folder, fills a
 * SaveRecorder's options and job, adds the sources and calls Run. It then compares the stored
 * messages and the mailbox list with the bytes it wrote, and the recorded positions, boxes and
 * outcome with fixed values. The sources must be on disk and the options set before Run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/SaveThreads.h"
#include "app/export/tests/win32/DovecotOnLoopback.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/LineEndMailboxes.h"
#include "app/export/tests/win32/SaveRecorder.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/tests/TestFiles.h"

// The Office 365 threads against the tests' own Dovecot, read back with
// doveadm.
namespace {

using namespace dovecot_on_loopback;
using namespace save_messages;

// A refused password brings up this text too, so the refused-login test compares its box with it
// exactly, line break included.
const wchar_t kUnreachable[] =
    L"Unable to connect destination server\r\nPlease verify server or internet settings and try again.";

void WriteText(const CString& path, const std::string& bytes) {
  CreateOutputFolder(GetParentFolder(path) + L"\\");
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

// Ends with a single CR LF and no blank line after it; Mailbox adds that blank line and AsCut
// expects it back.
std::string Message(const std::string& subject) {
  return "From: Ann <ann@example.com>\r\nTo: bob@example.com\r\nSubject: " + subject +
         "\r\nDate: Sat, 03 Jan 2015 12:00:00 +0000\r\n\r\nbody of " + subject + "\r\n";
}

// The mailbox as a client with CR LF line ends writes it.
std::string Mailbox(const std::vector<std::string>& messages) {
  std::string mailbox;
  // Each message becomes a separator line, its own bytes and a bare CR LF, so a blank line stands
  // before the next separator or the end of the file.
  for (const std::string& message : messages) mailbox += "From - Sat Jan 03 12:00:00 2015\r\n" + message + "\r\n";
  return mailbox;
}

// As the loop cuts a message from such a mailbox: up to the next separator,
// its blank line too.
std::vector<std::string> AsCut(const std::vector<std::string>& messages) {
  std::vector<std::string> cut;
  // The last message has no separator after it but keeps its blank line as well, so it is treated
  // like the others.
  for (const std::string& message : messages) cut.push_back(message + "\r\n");
  return cut;
}

class Office365Save : public ::testing::Test {
 protected:
  // Runs once for the suite, not before each test. Nothing here empties the server between tests,
  // so every save needs a target folder name that no other test uses.
  static void SetUpTestSuite() {
    if (!EnsureRunning()) FAIL() << "the test Dovecot did not start";
  }

  // Must be called before Run. The account goes into the options while host and port go into the
  // job; a test that wants the login refused passes another password.
  void Prepare(SaveRecorder& save, const char* password = kPassword) {
    save.options.Office365EmailId = CString(kUser);
    save.options.Office365Password = CString(password);
    save.job.office365Host = L"localhost";
    save.job.office365Port = Port();
  }
};

TEST_F(Office365Save, AFlatSaveFillsAMailboxPerSourceUnderTheChosenFolder) {
  const CString root = FreshFolder(test_files::PathOf(L"o365-flat"));
  const std::vector<std::string> inbox = {Message("flat inbox 1"), Message("flat inbox 2"), Message("flat inbox 3")};
  const std::vector<std::string> sent = {Message("flat sent 1")};
  const std::string note = Message("flat note");
  WriteText(root + L"\\Local\\Inbox", Mailbox(inbox));
  WriteText(root + L"\\Local\\Sent", Mailbox(sent));
  // An .emlx file is a byte count on its own line, that many bytes of message, then a property
  // list. The count tells where the message stops, so the stored note must equal its source
  // exactly, without the extra blank line that mailbox messages carry.
  WriteText(root + L"\\Local\\Notes\\Note.emlx",
            std::to_string(note.size()) + "\n" + note + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist/>\n");

  SaveRecorder save(SaveOptions::kOffice365);
  Prepare(save);
  save.options.Office365Folder = L"FlatArchive";
  // The order matters for the positions expected below: source n of three gives n * 100 / 3, so
  // 33, 66 and 100, each ahead of the message positions of that source.
  for (const wchar_t* name : {L"Inbox", L"Sent", L"Notes\\Note.emlx"}) save.Add(root + L"\\Local\\" + name);
  ASSERT_TRUE(save.Run());
  // A folder text is sent only once the login has succeeded, so an empty list points to the login.
  // Stopping here also keeps the [0] below within range.
  ASSERT_FALSE(save.TextsOf(kProgressFolder).empty()) << "the login failed";

  EXPECT_EQ(StoredMessages("FlatArchive/Inbox"), AsCut(inbox));
  EXPECT_EQ(StoredMessages("FlatArchive/Sent"), AsCut(sent));
  EXPECT_EQ(StoredMessages("FlatArchive/Note"), std::vector<std::string>{note});
  // A one-message file numbers on from the mailbox before it.
  EXPECT_EQ(save.Positions(), (std::vector<WPARAM>{33, 2, 3, 4, 66, 2, 100, 3}));
  // Source path and target folder are joined by a plus sign. The target keeps backslashes and a
  // trailing one, though the server names the same folder FlatArchive/Inbox.
  EXPECT_EQ(save.TextsOf(kProgressFolder)[0], root + L"\\Local\\Inbox+FlatArchive\\Inbox\\");
  EXPECT_EQ(save.Ends(), (std::vector<UINT>{kSaveWizardDone}));
  const SaveOutcome& outcome = save.Last(kSaveWizardDone)->outcome;
  // Three messages from Inbox, one from Sent and one from the note file.
  EXPECT_EQ(outcome.delivered, 5);
  EXPECT_EQ(outcome.filtered + outcome.failed, 0);
  ASSERT_EQ(save.boxes.size(), 1u);
  EXPECT_EQ(save.boxes[0], CString(L"Saving process completed.\r\nSaved: 5, filtered out: 0, failed: 0.\r\n"
                                   L"Please Sign in to your Office 365 account to check the data."));
  EXPECT_TRUE(save.options.Office365Password.IsEmpty()) << "the password lives only for the save";
}

TEST_F(Office365Save, AHierarchySaveKeepsTheSourceFoldersAndIgnoresTheChosenFolder) {
  const CString root = FreshFolder(test_files::PathOf(L"o365-tree"));
  const std::vector<std::string> inbox = {Message("tree inbox 1")};
  const std::vector<std::string> work = {Message("tree work 1"), Message("tree work 2")};
  WriteText(root + L"\\Profile365\\Inbox", Mailbox(inbox));
  WriteText(root + L"\\Profile365\\Inbox.sbd\\Work", Mailbox(work));

  SaveRecorder save(SaveOptions::kOffice365);
  Prepare(save);
  save.options.KeepHierarchy = 1;
  save.options.Office365Folder = L"NotUsed";
  save.job.addedAsFolder = true;
  // The prefix is cut from each source path and the rest names the target:
  // Profile365\Inbox.sbd\Work becomes Profile365/Inbox/Work, with the .sbd ending dropped.
  save.job.sourceRootPrefix = root;
  for (const wchar_t* name : {L"Inbox", L"Inbox.sbd\\Work"}) save.Add(root + L"\\Profile365\\" + name);
  ASSERT_TRUE(save.Run());

  EXPECT_EQ(StoredMessages("Profile365/Inbox"), AsCut(inbox));
  EXPECT_EQ(StoredMessages("Profile365/Inbox/Work"), AsCut(work));
  // The chosen folder must not even be created empty.
  EXPECT_EQ(Doveadm("mailbox list -u tester").find("NotUsed"), std::string::npos);
  EXPECT_EQ(save.Last(kSaveWizardDone)->outcome.delivered, 3);
}

TEST_F(Office365Save, AStoppedSaveSaysSoWithItsCounts) {
  const CString root = FreshFolder(test_files::PathOf(L"o365-stop"));
  const std::vector<std::string> inbox = {Message("stop 1"), Message("stop 2"), Message("stop 3")};
  WriteText(root + L"\\Local\\Inbox", Mailbox(inbox));
  WriteText(root + L"\\Local\\Later", Mailbox({Message("never")}));
  SaveRecorder save(SaveOptions::kOffice365);
  Prepare(save);
  save.options.Office365Folder = L"Stopped";
  save.Add(root + L"\\Local\\Inbox");
  save.Add(root + L"\\Local\\Later");
  // Stops the save from inside its own progress report for the first item. That item is still
  // stored and counted; the second and third, and the whole Later mailbox, are not.
  save.onSent = [&](const SentMessage& sent) {
    if (sent.message == kProgressItem && sent.text == L"Saving Item : 1") save.control.Stop();
  };
  ASSERT_TRUE(save.Run());

  EXPECT_EQ(StoredMessages("Stopped/Inbox"), AsCut({inbox[0]}));
  // A source that was not reached leaves no empty folder behind.
  EXPECT_EQ(Doveadm("mailbox list -u tester").find("Stopped/Later"), std::string::npos);
  ASSERT_EQ(save.boxes.size(), 1u);
  EXPECT_EQ(save.boxes[0], CString(L"Saving process stopped.\r\nSaved: 1, filtered out: 0, failed: 0.\r\n"
                                   L"Please Sign in to your Office 365 account to check the data."));
  EXPECT_TRUE(save.Last(kSaveWizardDone)->outcome.stopped);
}

// A source held open by its client is named in the end box, which says the
// save did not save everything; so does a box after messages that failed.
TEST_F(Office365Save, TheEndBoxNamesWhatCouldNotBeReadAndNeverSaysCompletedThen) {
  const CString root = FreshFolder(test_files::PathOf(L"o365-unread"));
  const CString held = root + L"\\Local\\Sent";
  WriteText(root + L"\\Local\\Inbox", Mailbox({Message("unread inbox 1"), Message("unread inbox 2")}));
  WriteText(held, Mailbox({Message("never read")}));
  WriteText(root + L"\\Local\\Trash", Mailbox({Message("unread trash 1")}));
  // Share mode 0 makes any other attempt to open the file fail until this handle is closed, as
  // with a mailbox its client has locked.
  const HANDLE file = ::CreateFileW(held, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  SaveRecorder save(SaveOptions::kOffice365);
  Prepare(save);
  save.options.Office365Folder = L"Unread";
  for (const wchar_t* name : {L"Inbox", L"Sent", L"Trash"}) save.Add(root + L"\\Local\\" + name);
  // The result is kept and asserted after the handle is closed, because a failing ASSERT returns
  // at once and would leave the file locked.
  const bool ran = save.Run();
  ::CloseHandle(file);
  ASSERT_TRUE(ran);

  EXPECT_EQ(StoredMessages("Unread/Inbox").size(), 2u);
  // Trash comes after the held file, so this shows that an unreadable source does not end the
  // save.
  EXPECT_EQ(StoredMessages("Unread/Trash").size(), 1u);
  ASSERT_EQ(save.boxes.size(), 1u);
  // Two from Inbox and one from Trash make 3. The held source is named in the box but adds nothing
  // to the failed count.
  EXPECT_EQ(save.boxes[0],
            L"Saving process ended, but not every message was saved.\r\n"
            L"Saved: 3, filtered out: 0, failed: 0.\r\n"
            L"These sources could not be read: " +
                held + L"\r\nPlease Sign in to your Office 365 account to check the data.");

  // A message file whose byte count runs past its end: the message fails.
  const std::string note = Message("cut short");
  // The count claims 100 bytes more than the file holds.
  WriteText(root + L"\\Local\\Notes\\Note.emlx", std::to_string(note.size() + 100) + "\n" + note);
  SaveRecorder failing(SaveOptions::kOffice365);
  // The second recorder has its own options and job, so the account must be set again.
  Prepare(failing);
  failing.options.Office365Folder = L"Failing";
  failing.Add(root + L"\\Local\\Notes\\Note.emlx");
  ASSERT_TRUE(failing.Run());
  EXPECT_EQ(failing.Last(kSaveWizardDone)->outcome.failed, 1);
  // With nothing delivered, the box ends after the counts and does not ask the user to sign in.
  EXPECT_EQ(failing.boxes, std::vector<CString>{L"Saving process ended, but not every message was saved.\r\n"
                                                L"Saved: 0, filtered out: 0, failed: 1."});
}

// The server keeps CR LF lines: a mailbox of bare CRs is handed to it with
// them, and the server makes them of bare LFs itself.
TEST_F(Office365Save, EveryMessageArrivesWholeWhateverItsMailboxsLineEnds) {
  using namespace line_end_mailboxes;
  const CString root = FreshFolder(test_files::PathOf(L"o365-line-ends"));
  for (const LineEnd& lineEnd : AllLineEnds()) {
    SaveRecorder save(SaveOptions::kOffice365, L"PowerMail");
    Prepare(save);
    // A folder for each line end keeps the mailboxes apart, so a mismatch can be traced to one
    // kind.
    const std::string folder = std::string("LineEnds-") + lineEnd.name;
    save.options.Office365Folder = CString(folder.c_str());
    save.Add(WriteMailbox(root + L"\\" + CString(lineEnd.name) + L"\\Inbox.mbs", lineEnd));
    ASSERT_TRUE(save.Run());
    std::vector<std::string> expected;
    // The expected bytes depend on the line end, since stored lines can differ from the lines in
    // the source.
    for (const std::string& message : Messages(lineEnd)) expected.push_back(AsStored(lineEnd, message));
    EXPECT_EQ(StoredMessages(folder + "/Inbox"), expected) << lineEnd.name;
    // Ten for every kind: a line end that hid the separators would merge messages and lower this
    // count.
    EXPECT_EQ(save.Last(kSaveWizardDone)->outcome.delivered, 10) << lineEnd.name;
    EXPECT_EQ(save.Last(kSaveWizardDone)->outcome.failed, 0) << lineEnd.name;
  }
}

// A login the server refuses is reported, and the thread ends the wizard
// and the progress dialog; the password is wiped all the same.
TEST_F(Office365Save, ARefusedLoginIsReportedAndTheSaveEnds) {
  const CString root = FreshFolder(test_files::PathOf(L"o365-refused"));
  WriteText(root + L"\\Local\\Inbox", Mailbox({Message("refused")}));
  SaveRecorder save(SaveOptions::kOffice365);
  Prepare(save, "not-the-password");
  save.options.Office365Folder = L"RefusedSave";
  save.Add(root + L"\\Local\\Inbox");
  // Run reports true here too; the refusal shows in the box and in destinationReady.
  ASSERT_TRUE(save.Run());

  EXPECT_EQ(save.boxes, (std::vector<CString>{kUnreachable}));
  ASSERT_EQ(save.Ends(), (std::vector<UINT>{kSaveWizardDone}));
  EXPECT_FALSE(save.Last(kSaveWizardDone)->outcome.destinationReady);
  // No folder text and no mailbox: the save ends before it turns to its first source.
  EXPECT_TRUE(save.TextsOf(kProgressFolder).empty());
  EXPECT_TRUE(save.options.Office365Password.IsEmpty());
  EXPECT_EQ(Doveadm("mailbox list -u tester").find("RefusedSave"), std::string::npos);
}

}  // namespace
