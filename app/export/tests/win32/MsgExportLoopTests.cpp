/*
 * Runs the MSG export against a real Outlook session and judges it by the files and counters it
 * leaves. A fixture prepares a scratch store for each test and opens a folder in it, which the
 * export loop gets along with a control, a progress sink and the handler. A test builds a mailbox
 * as text, writes it to disk, runs the loop and compares names, contents and counts. Two tests
 * leave their output under TEST_OUTPUT_DIR for checkers that run later. The store has to be
 * prepared before a folder is opened; a test at the end covers a handler without one.
 */
#include "app/export/MsgExportLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/export/tests/FilterCases.h"
#include "app/export/tests/win32/AttachedFiles.h"
#include "app/export/tests/win32/ExistingOutputFiles.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/MsgFileSubject.h"
#include "app/sources/tests/TestFiles.h"

namespace {

using namespace attached_files;
using existing_output_files::FilesIn;

// Drops positions but keeps the labels in the order they arrive, so that a test can count them
// against the messages it exported.
class SilentProgress : public ExportProgress {
 public:
  void OnPosition(int) override {}
  void OnItemLabel(const CString& label) override { labels.push_back(label); }
  std::vector<CString> labels;
};

CString WithBackslashes(CString path) {
  path.Replace(L'/', L'\\');
  return path;
}

// The corpus messages, sorted by name, that a mailbox can hold as they are:
// none has a line that a reader would take for a separator.
std::vector<CString> CorpusNames() {
  // Stays empty when the pattern matches nothing, so a caller has to check for that or its loop
  // over the names would pass without testing a message.
  std::vector<CString> names;
  WIN32_FIND_DATAW found;
  const CString pattern = WithBackslashes(CString(TESTDATA_DIR) + L"\\email-messages\\*.eml");
  HANDLE search = ::FindFirstFileW(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(found.cFileName);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  // FindNextFileW promises no order of its own. Sorting keeps a message at the same place in the
  // mailbox, and so under the same output number, from one run to the next.
  std::sort(names.begin(), names.end());
  return names;
}

// The name is appended to the folder as it is, so it may also climb out of it: the attachment test
// passes a path that starts with "..\" to reach a sibling folder.
std::string CorpusMessage(const CString& name) {
  return test_files::Read(WithBackslashes(CString(TESTDATA_DIR) + L"\\email-messages\\" + name));
}

std::string Mailbox(const std::vector<std::string>& messages) {
  std::string mailbox;
  for (const std::string& message : messages) {
    // Ends each message with a line end and then a blank line before the next separator: "a" and
    // "a\n" both come out as "a\n\n". The last character is looked at, so a message must not be
    // empty.
    mailbox += "From - Tue Mar 05 07:09:00 2013\n" + message + (message.back() == '\n' ? "" : "\n") + "\n";
  }
  return mailbox;
}

// True for a folder as well as a file.
bool Exists(const CString& path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// Each test gets its own handler and scratch store, while COM is initialised once for the suite.
// The fixture object, with the handler in it, is destroyed after each test, so those objects are
// gone before the suite uninitialises COM.
class MsgExport : public testing::Test {
 protected:
  // The save thread's own COM, as it initialises it before its first call.
  static void SetUpTestSuite() { ::CoInitialize(nullptr); }
  static void TearDownTestSuite() { ::CoUninitialize(); }

  // The scratch store is looked up by its own name: a listing of the temp
  // folder races the other programs that write there.
  void SetUp() override {
    // The store comes first, because OpenTargetFolder fails without one. The path is copied into
    // the fixture here because TearDown needs it after the profile has been removed.
    ASSERT_TRUE(handler.PrepareMsgStore());
    ASSERT_TRUE(handler.OpenTargetFolder(L"Inbox\\", scratch, 0, FALSE));
    scratchStore = handler.ScratchStorePath();
    EXPECT_EQ(scratchStore.Left(GetTempFolder().GetLength()), GetTempFolder());
    ASSERT_TRUE(Exists(scratchStore)) << "the scratch store lives in the temp folder";
  }
  void TearDown() override {
    // Lets go of the folder before the profile that its store belongs to is removed.
    scratch.ReleaseDispatch();
    EXPECT_TRUE(handler.RemoveTempProfile());
    EXPECT_FALSE(Exists(scratchStore)) << "the scratch store goes with its profile";
  }

  CString scratchStore;
  CBroviOutlookHandler handler;
  COleDispatchDriver scratch;
  MessageLocatorList locators;
  // Built from locators, which must therefore stay declared above it: members are constructed in
  // the order of their declaration.
  ExportControl control{locators};
  SilentProgress progress;
};

// Every corpus message goes out as an MSG file that tools/check-msg-files
// reads back with olefile and msgconvert against the source message.
TEST_F(MsgExport, EveryMessageOfAMailboxBecomesAnMsgFile) {
  const CString folder = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\msg-export"));
  const std::vector<CString> names = CorpusNames();
  ASSERT_FALSE(names.empty());
  std::vector<std::string> messages;
  for (const CString& name : names) messages.push_back(CorpusMessage(name));
  // The mailbox has the same path as the output prefix passed to the loop. They don't collide,
  // since an output adds a number and an extension, as in Inbox(2).msg.
  const CString mailbox = folder + L"\\Inbox";
  HANDLE file = ::CreateFileW(mailbox, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  const std::string bytes = Mailbox(messages);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);

  MsgExportLoop loop(control, progress, handler);
  loop.ExportMessagesToMsg(mailbox, L"Thunderbird", &scratch, folder + L"\\Inbox", L"");
  EXPECT_EQ(control.delivered, static_cast<int>(names.size()));
  EXPECT_EQ(control.failed + control.filtered, 0);
  EXPECT_FALSE(Exists(GetTempFolder() + L"1.eml")) << "the temporary message files are removed";
  ASSERT_EQ(progress.labels.size(), names.size());
  EXPECT_EQ(progress.labels[0], CString(L"Saving Item : 1"));
  for (size_t i = 0; i < names.size(); ++i) {
    CString output;
    // Numbers in a mailbox export start at 2, so names[0] is expected in Inbox(2).msg and names[1]
    // in Inbox(3).msg. The move then gives the file its source's name: a.eml ends up as
    // email-messages__a.msg. A gap in the numbers makes the move fail and stops the test.
    output.Format(L"%s\\Inbox(%d).msg", folder.GetString(), static_cast<int>(i + 2));
    CString stem = names[i].Left(names[i].GetLength() - 4);
    ASSERT_TRUE(::MoveFileW(output, folder + L"\\email-messages__" + stem + L".msg")) << CStringA(output);
  }
}

TEST_F(MsgExport, TheRulesSelectAsTheMatcherDoes) {
  const CString folder = FreshFolder(test_files::PathOf(L"msg-filter"));
  int index = 0;
  for (filter_cases::FilterCase c : filter_cases::Table()) {
    // The loop variable is a copy of the row, so this leaves the table alone, and the criteria
    // passed by address below live until the case's export is done.
    c.criteria.convertAll = 0;
    handler.SetFilterCriteria(&c.criteria);
    const std::string message = filter_cases::MessageText(c.message);
    CString name;
    name.Format(L"Case%d", ++index);
    const CString path = test_files::Write(L"msg-filter\\" + name, Mailbox({message}));
    // A fresh control for each case starts its counters at zero, so the sum below must be exactly
    // 1: the message was either delivered or filtered, not lost or failed. The check for the file
    // tells which of the two it was.
    MessageLocatorList caseLocators;
    ExportControl caseControl{caseLocators};
    MsgExportLoop loop(caseControl, progress, handler);
    loop.ExportMessagesToMsg(path, L"Thunderbird", &scratch, folder + L"\\" + name, L"");
    EXPECT_EQ(Exists(folder + L"\\" + name + L"(2).msg"), c.passes == 1) << c.what;
    EXPECT_EQ(caseControl.delivered + caseControl.filtered, 1) << c.what;
  }
}

TEST_F(MsgExport, AMessageDatedMidnightIsWrittenLikeAnyOther) {
  const CString folder = FreshFolder(test_files::PathOf(L"msg-midnight"));
  // The message meets the one rule set here, so if its file is missing the midnight date is the
  // likely cause.
  FilterCriteria rules;
  rules.convertAll = 0;
  rules.subjectRules = filter_cases::Contains(L"midnight");
  handler.SetFilterCriteria(&rules);
  const CString path = test_files::Write(
      L"msg-midnight\\Box", Mailbox({"From: a@b.c\nSubject: midnight\nDate: Sun, 04 Jan 2015 00:00:00 +0000\n\nm\n"}));
  MsgExportLoop loop(control, progress, handler);
  loop.ExportMessagesToMsg(path, L"Thunderbird", &scratch, folder + L"\\Box", L"");
  EXPECT_TRUE(Exists(folder + L"\\Box(2).msg"));
  EXPECT_EQ(control.delivered, 1);
}

// A user's file of an output name, or of a temporary message file's name,
// stays as it is; the messages take the next free numbers, a second save
// into the folder numbers on, and the folder is made when missing.
TEST_F(MsgExport, AFileThatExistsIsNeverReplacedAndASecondSaveNumbersOn) {
  const existing_output_files::Setup setup = existing_output_files::WithUsersFile(
      L"msg-existing", Mailbox({"Subject: one\n\n1\n", "Subject: two\n\n2\n"}), 3, L".msg");
  const CString& folder = setup.folder;
  const CString& out = setup.out;
  // Takes the name of the first temporary message file before the export starts. The copy may
  // overwrite, so a leftover from an interrupted run doesn't stop the test.
  const CString userTemp = GetTempFolder() + L"1.eml";
  test_files::Write(L"msg-existing\\1.eml", "mine");
  ASSERT_TRUE(::CopyFileW(folder + L"\\1.eml", userTemp, FALSE));
  MsgExportLoop loop(control, progress, handler);
  // With Box(3).msg already taken, the two messages of the first run become 2 and 4, and those of
  // the second run 5 and 6. The third run writes to a new folder and starts again at 2 and 3,
  // which makes six delivered in all.
  loop.ExportMessagesToMsg(setup.mailbox, L"Thunderbird", &scratch, setup.prefix, L"");
  loop.ExportMessagesToMsg(setup.mailbox, L"Thunderbird", &scratch, setup.prefix, L"");
  loop.ExportMessagesToMsg(setup.mailbox, L"Thunderbird", &scratch, folder + L"\\missing\\Box", L"");
  // Read before the file is deleted. It must not stay behind, since the corpus test expects no
  // 1.eml in the temp folder.
  EXPECT_EQ(test_files::Read(userTemp), "mine");
  ::DeleteFileW(userTemp);
  EXPECT_EQ(test_files::Read(out + L"\\Box(3).msg"), existing_output_files::kUsersOwnFile);
  EXPECT_EQ(FilesIn(out),
            (std::vector<CString>{L"Box(2).msg", L"Box(3).msg", L"Box(4).msg", L"Box(5).msg", L"Box(6).msg"}));
  EXPECT_EQ(FilesIn(folder + L"\\missing"), (std::vector<CString>{L"Box(2).msg", L"Box(3).msg"}));
  EXPECT_EQ(control.delivered, 6);
  EXPECT_EQ(control.failed, 0);
}

// A file that holds one message is named after itself, as an EML save
// names it; a file of that name stays and the message takes the next
// number; a message cut short leaves no file.
TEST_F(MsgExport, AOneMessageFileIsNamedAfterItself) {
  const CString folder = FreshFolder(test_files::PathOf(L"msg-single"));
  const std::string message = "Subject: apple\r\n\r\nbody\r\n";
  const std::string plist = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict/></plist>\n";
  // The first line gives the length of the message in bytes, here 24, and the property list
  // follows after that many. The cut file claims 9999 bytes but holds the same 24, so it counts as
  // failed.
  const CString emlx =
      test_files::Write(L"msg-single\\12.emlx", std::to_string(message.size()) + "\n" + message + plist);
  const CString cut = test_files::Write(L"msg-single\\cut.emlx", "9999\n" + message);
  CreateOutputFolder(folder + L"\\out\\");
  test_files::Write(L"msg-single\\out\\note.msg", existing_output_files::kUsersOwnFile);
  MsgExportLoop loop(control, progress, handler);
  loop.ExportMessageFile(emlx, &scratch, folder + L"\\out\\12.msg");
  // The name is taken, so the message goes to note(1).msg: numbers start at 1 here, not at 2 as in
  // a mailbox export.
  loop.ExportMessageFile(emlx, &scratch, folder + L"\\out\\note.msg");
  loop.ExportMessageFile(cut, &scratch, folder + L"\\out\\cut.msg");
  EXPECT_EQ(MsgFileSubject(folder + L"\\out\\12.msg"), "apple");
  EXPECT_EQ(test_files::Read(folder + L"\\out\\note.msg"), existing_output_files::kUsersOwnFile);
  EXPECT_EQ(MsgFileSubject(folder + L"\\out\\note(1).msg"), "apple");
  // The expected order follows the character codes, in which "(" comes before ".".
  EXPECT_EQ(FilesIn(folder + L"\\out"), (std::vector<CString>{L"12.msg", L"note(1).msg", L"note.msg"}))
      << "a message cut short is not passed off as whole, nor is a temporary file left";
  EXPECT_EQ(control.delivered, 2);
  EXPECT_EQ(control.failed, 1);
}

// An attached Outlook message with an RTF body and a named property, and an
// attached signed message, leave as the files they were: tools/check-attached-files
// compares what the readers find with the sums written beside the MSG file.
TEST_F(MsgExport, AttachedMessageFilesKeepTheirBytes) {
  const CString folder = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\msg-attached"));
  const CString innerEml =
      test_files::Write(L"msg-attached-inner.eml",
                        "From: Dach Roth <angebot@dachroth.example>\r\nTo: hugo@kaimauer.example\r\nSubject: Offer\r\n"
                        "X-Mailer: Roofer 2.1\r\n\r\nSee the offer.\r\n");
  const CString innerMsg = test_files::PathOf(L"msg-attached-inner.msg");
  ::DeleteFileW(innerMsg);
  ASSERT_TRUE(handler.SaveMessageAsMsg(scratch, innerEml, CString(), CString(), innerMsg));
  ASSERT_TRUE(AddRtfBody(innerMsg));
  // Read after the RTF body has been added, so that the attachment and its checksum are both made
  // from the finished file.
  const std::string offer = test_files::Read(innerMsg);
  const std::string signedMessage = CorpusMessage(L"..\\pkcs7\\smime-signed.eml");
  ASSERT_FALSE(signedMessage.empty());
  const std::string carrier =
      "From: hugo@kaimauer.example\r\nTo: board@allotment.example\r\nSubject: attached files\r\n"
      "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
      "--b\r\nContent-Type: text/plain\r\n\r\nBoth attached.\r\n" +
      AttachedFilePart("application/vnd.ms-outlook", "offer.msg", offer) +
      AttachedFilePart("application/octet-stream", "signed.eml", signedMessage) + "--b--\r\n";
  const CString mailbox = test_files::Write(L"msg-attached-box", Mailbox({carrier}));
  MsgExportLoop loop(control, progress, handler);
  loop.ExportMessagesToMsg(mailbox, L"Thunderbird", &scratch, folder + L"\\Box", L"");
  ASSERT_EQ(control.delivered, 1);
  ASSERT_TRUE(::MoveFileW(folder + L"\\Box(2).msg", folder + L"\\attached-files.msg"));
  // The names must match those given to the attachment parts above, as they tie each sum to its
  // attachment. The file shares its stem with the renamed MSG file.
  const std::string sums = Sha256Hex(offer) + " offer.msg\n" + Sha256Hex(signedMessage) + " signed.eml\n";
  HANDLE file =
      ::CreateFileW(folder + L"\\attached-files.sha256", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(file, sums.data(), static_cast<DWORD>(sums.size()), &written, nullptr);
  ::CloseHandle(file);
}

// Reads dispatch ID 0, the default member of an automation object, which for a folder is compared
// with its name below.
CString FolderName(COleDispatchDriver& folder) {
  CString name;
  folder.GetProperty(0, VT_BSTR, &name);
  return name;
}

std::vector<CString> SubfolderNames(COleDispatchDriver& folder) {
  LPDISPATCH collection = nullptr;
  folder.GetProperty(18, VT_DISPATCH, &collection);
  COleDispatchDriver subfolders(collection);
  std::vector<CString> names;
  LPDISPATCH next = nullptr;
  // Neither this call nor the one in the loop takes an argument, so the collection object itself
  // keeps the position and one object has to serve the whole walk.
  subfolders.InvokeHelper(5, DISPATCH_METHOD, VT_DISPATCH, &next, VTS_NONE);
  while (next != nullptr) {
    COleDispatchDriver subfolder(next);
    names.push_back(FolderName(subfolder));
    // The driver made above owns the old pointer and releases it at the end of the turn. Clearing
    // the variable lets the loop end when the call brings no further folder.
    next = nullptr;
    subfolders.InvokeHelper(7, DISPATCH_METHOD, VT_DISPATCH, &next, VTS_NONE);
  }
  return names;
}

TEST_F(MsgExport, FolderLevelsAreFoundIgnoringCaseOrCreatedOnce) {
  COleDispatchDriver root;
  ASSERT_TRUE(handler.OpenTargetFolder(L"", root, 0, FALSE)) << "an empty path is the root";
  const struct {
    const wchar_t* path;
    const wchar_t* reached;
  } cases[] = {
      {L"($Inbox)\\", L"Inbox"}, {L"INBOX\\", L"Inbox"}, {L"A\\B\\C\\", L"C"},
      {L"a\\b\\c\\", L"C"},      {L"A\\B\\", L"B"},      {L"A\\Sub", L"A"},
  };
  for (const auto& c : cases) {
    COleDispatchDriver folder;
    ASSERT_TRUE(handler.OpenTargetFolder(c.path, folder, 0, FALSE)) << CStringA(c.path);
    EXPECT_EQ(FolderName(folder), CString(c.reached)) << CStringA(c.path);
  }
  const std::vector<CString> top = SubfolderNames(root);
  // The comparison respects case, so a second folder made for "a" would show up here beside "A".
  EXPECT_EQ(std::count(top.begin(), top.end(), CString(L"Inbox")), 1);
  EXPECT_EQ(std::count(top.begin(), top.end(), CString(L"A")), 1);
  EXPECT_EQ(std::count(top.begin(), top.end(), CString(L"a")), 0);
  COleDispatchDriver a;
  ASSERT_TRUE(handler.OpenTargetFolder(L"A\\", a, 0, FALSE));
  // Finding B alone also shows that neither "b" nor "Sub" was created.
  EXPECT_EQ(SubfolderNames(a), (std::vector<CString>{L"B"}));
}

// A plain TEST under a suite name of its own, because the fixture would prepare a store first. It
// therefore initialises COM itself.
TEST(MsgExportSession, WithoutAPreparedStoreNothingOpens) {
  ::CoInitialize(nullptr);
  CBroviOutlookHandler handler;
  COleDispatchDriver folder;
  EXPECT_FALSE(handler.OpenTargetFolder(L"Inbox\\", folder, 0, FALSE)) << "no store is prepared";
  EXPECT_FALSE(handler.RemoveTempProfile()) << "no session";
  ::CoUninitialize();
}

}  // namespace
