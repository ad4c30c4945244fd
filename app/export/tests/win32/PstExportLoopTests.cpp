/*
 * Exports small mbox files into a folder of an Outlook store and checks what was counted, labelled
 * and left on disk. The fixture prepares a store and opens the target folder; a test then writes a
 * mailbox, hands its path and the target to PstExportLoop, and reads the counters in
 * ExportControl. Each message ends as delivered, filtered or failed, and the tests tell these
 * outcomes apart. The last two tests use the handler without the fixture, for its file naming and
 * for stores that cannot be opened.
 */
#include "app/export/PstExportLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/tests/FilterCases.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/sources/tests/TestFiles.h"

namespace {

// Keeps the labels in the order they arrive, so a test can compare the whole sequence; positions
// are dropped.
class SilentProgress : public ExportProgress {
 public:
  void OnPosition(int) override {}
  void OnItemLabel(const CString& label) override { labels.push_back(label); }
  std::vector<CString> labels;
};

// Outlives the single test, so a test that reads it has to clear it first.
std::vector<CString> shownMessages;
void RecordMessage(const CString& text) { shownMessages.push_back(text); }

// True for folders as well as files; a path whose attributes cannot be read counts as absent.
bool Exists(const CString& path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// The added newline leaves a blank line before the next separator: "Subject: a\n\nx\n" becomes the
// "From - " line, the message, then an empty line.
std::string Mailbox(const std::vector<std::string>& messages) {
  std::string mailbox;
  for (const std::string& message : messages) mailbox += "From - Tue Mar 05 07:09:00 2013\n" + message + "\n";
  return mailbox;
}

// Items go into a folder of the scratch store, the one store the stand-in
// can write now.
class PstExport : public testing::Test {
 protected:
  // Runs before the first fixture object is built, so COM is ready when the handler and target
  // members are constructed, and it is closed only after the last of them is gone.
  static void SetUpTestSuite() { ::CoInitialize(nullptr); }
  static void TearDownTestSuite() { ::CoUninitialize(); }

  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(handler.PrepareMsgStore());
    ASSERT_TRUE(handler.OpenTargetFolder(L"Mail\\Inbox\\", target, 0, FALSE));
  }
  void TearDown() override {
    // Lets go of the folder before the profile that holds its store is removed.
    target.ReleaseDispatch();
    EXPECT_TRUE(handler.RemoveTempProfile());
  }

  CBroviOutlookHandler handler;
  COleDispatchDriver target;
  // Must stay above control, which is built from it: members are initialised in the order of
  // declaration.
  MessageLocatorList locators;
  ExportControl control{locators};
  SilentProgress progress;
};

TEST_F(PstExport, AnAttachedMessageIsSavedUnderItsBaseNameInTheTempFolderOnly) {
  const std::string attached = "From: x@y.z\r\nSubject: inner\r\n\r\ninner body\r\n";
  // After C++ escaping the mail holds "..\\..\\escape.eml", and the quoted string in the header
  // stands for ..\..\escape.eml, a path two levels above the folder it is joined to.
  const std::string carrier =
      "From: a@b.c\nSubject: carrier\nMIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=\"b\"\n\n"
      "--b\nContent-Type: text/plain\n\nsee attached\n"
      "--b\nContent-Type: message/rfc822\nContent-Disposition: attachment; filename=\"..\\\\..\\\\escape.eml\"\n\n" +
      attached + "--b--\n";
  const CString folder = FreshFolder(test_files::PathOf(L"pst-attached"));
  const CString path = test_files::Write(L"pst-attached\\Box", Mailbox({carrier, "Subject: plain\n\nx\n"}));
  PstExportLoop loop(control, progress, handler);
  loop.ExportMessagesToPst(path, L"Thunderbird", &target, L"");
  // Two mailbox messages give 2; the attached message adds neither to the count nor to the labels.
  EXPECT_EQ(control.delivered, 2);
  EXPECT_EQ(control.failed, 0);
  EXPECT_EQ(progress.labels, (std::vector<CString>{L"Saving Item : 1", L"Saving Item : 2"}));
  const CString temp = GetTempFolder();
  EXPECT_FALSE(Exists(temp + L"escape(1).eml")) << "the temporary copy is removed";
  EXPECT_FALSE(Exists(temp + L"..\\..\\escape.eml"));
  EXPECT_FALSE(Exists(temp + L"1.eml"));
}

// The carrier is in the store before its attached files are imported: one
// that is no message leaves it delivered.
TEST_F(PstExport, AnAttachedFileThatIsNoMessageFailsNeitherItsCarrierNorTheNextOne) {
  // The broken attachment comes before the good one and before the next message, so an import that
  // gave up at it would have both still ahead.
  const std::string carrier =
      "From: a@b.c\nSubject: carrier\nMIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=\"b\"\n\n"
      "--b\nContent-Type: text/plain\n\nsee attached\n"
      "--b\nContent-Type: application/octet-stream; name=\"broken.msg\"\n\nnot a message file\n"
      "--b\nContent-Type: application/octet-stream; name=\"good.eml\"\n\nSubject: good\n\ngood body\n"
      "--b--\n";
  const CString path = test_files::Write(L"pst-broken-attached", Mailbox({carrier, "Subject: next\n\nx\n"}));
  PstExportLoop loop(control, progress, handler);
  loop.ExportMessagesToPst(path, L"Thunderbird", &target, L"");
  EXPECT_EQ(control.delivered, 2);
  EXPECT_EQ(control.failed, 0);
}

TEST_F(PstExport, TheTemporaryMessageFilesLeaveAUsersFileOfTheirNameAlone) {
  // The content is compared after the export, so overwriting the file would show as well as
  // deleting it.
  const CString userFile = GetTempFolder() + L"1.eml";
  HANDLE file = ::CreateFileW(userFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(file, "mine", 4, &written, nullptr);
  ::CloseHandle(file);
  const CString path = test_files::Write(L"pst-userfile", Mailbox({"Subject: a\n\nx\n"}));
  PstExportLoop loop(control, progress, handler);
  loop.ExportMessagesToPst(path, L"Thunderbird", &target, L"");
  EXPECT_EQ(control.delivered, 1);
  EXPECT_EQ(test_files::Read(userFile), "mine");
  ::DeleteFileW(userFile);
}

TEST_F(PstExport, TheRulesSelectAsTheMatcherDoes) {
  int index = 0;
  // Copied by value, as the criteria are changed below and their address is given to the handler;
  // the copy lives until the case's export is over.
  for (filter_cases::FilterCase c : filter_cases::Table()) {
    c.criteria.convertAll = 0;
    handler.SetFilterCriteria(&c.criteria);
    const std::string message = filter_cases::MessageText(c.message);
    CString name;
    name.Format(L"pst-case%d", ++index);
    const CString path = test_files::Write(name, Mailbox({message}));
    // Fresh counters for each case, so the expected values are 0 or 1 and not running totals.
    MessageLocatorList caseLocators;
    ExportControl caseControl{caseLocators};
    PstExportLoop loop(caseControl, progress, handler);
    loop.ExportMessagesToPst(path, L"Thunderbird", &target, L"");
    // A case that passes expects 1 delivered and 0 filtered, a rejected one 0 and 1. A message
    // that failed would give 0 and 0 and so match neither.
    EXPECT_EQ(caseControl.delivered, c.passes) << c.what;
    EXPECT_EQ(caseControl.filtered, 1 - c.passes) << c.what;
  }
}

TEST_F(PstExport, AFolderThatCannotBeOpenedTakesNoMessage) {
  const CString path = test_files::Write(L"pst-nofolder", Mailbox({"Subject: a\n\nx\n"}));
  // Never attached to a folder, so it holds no dispatch pointer.
  COleDispatchDriver none;
  PstExportLoop loop(control, progress, handler);
  loop.ExportMessagesToPst(path, L"Thunderbird", &none, L"");
  EXPECT_EQ(control.delivered, 0);
  EXPECT_EQ(control.failed, 1);
}

// A message file gone before its import is a message not saved: the store
// and MSG paths count it as failed, never as saved.
TEST_F(PstExport, AMessageFileThatIsNotThereIsNotSaved) {
  // Written and then deleted, which gives a well-formed path with nothing behind it.
  const CString gone = test_files::Write(L"pst-gone.eml", "Subject: gone\n\nx\n");
  ASSERT_TRUE(::DeleteFileW(gone));
  EXPECT_FALSE(handler.ImportMessage(target, gone, CString(), CString()));
  EXPECT_FALSE(handler.SaveMessageAsMsg(target, gone, CString(), CString(), gone + L".msg"));
  PstExportLoop loop(control, progress, handler);
  // Only this call goes through the loop and its control; the two handler calls above leave the
  // counters alone, hence 1 failed and not 3.
  EXPECT_FALSE(loop.ImportIntoPst(target, gone));
  EXPECT_EQ(control.delivered, 0);
  EXPECT_EQ(control.failed, 1);
}

TEST(PstStore, UniqueNamesVaryTheFileNameOnly) {
  const CString folder = FreshFolder(test_files::PathOf(L"pst-names"));
  // Mail.pst and its (1) are both taken, the second in other letter case, so the next free number
  // is 2. New.pst is free and gets no number.
  test_files::Write(L"pst-names\\Mail.pst", "x");
  test_files::Write(L"pst-names\\MAIL(1).PST", "x");
  CString expected = folder + L"\\MAIL(2).PST";
  EXPECT_EQ(CBroviOutlookHandler::UniquePstPath(folder + L"\\Mail.pst").CompareNoCase(expected), 0);
  EXPECT_EQ(CBroviOutlookHandler::UniquePstPath(folder + L"\\New.pst").CompareNoCase(folder + L"\\NEW.PST"), 0);

  // Both the folder and the file end in .pst: the number must go before the last extension, giving
  // y(1).pst inside an unchanged x.pst.
  CreateOutputFolder(folder + L"\\x.pst\\");
  test_files::Write(L"pst-names\\x.pst\\y.pst", "x");
  EXPECT_EQ(
      CBroviOutlookHandler::UniquePstPath(folder + L"\\x.pst\\y.pst").CompareNoCase(folder + L"\\X.PST\\Y(1).PST"), 0)
      << "a folder named like a PST file stays";
  // Without an extension the number goes at the end of the name.
  test_files::Write(L"pst-names\\Plain", "x");
  EXPECT_EQ(CBroviOutlookHandler::UniquePstPath(folder + L"\\Plain").CompareNoCase(folder + L"\\PLAIN(1)"), 0);

  // Unlike the path checks above, this comparison is case-sensitive: folder and extension are
  // dropped and the rest is in upper case, so mail.pst gives MAIL.
  EXPECT_EQ(CBroviOutlookHandler::PstDisplayName(L"C:\\OUT\\MAIL(1).PST"), CString(L"MAIL(1)"));
  EXPECT_EQ(CBroviOutlookHandler::PstDisplayName(L"mail.pst"), CString(L"MAIL"));
}

TEST(PstStore, APstTheLayerCannotOpenReportsFailure) {
  ::CoInitialize(nullptr);
  {
    // The inner block destroys the handler and the folder before COM is closed.
    CBroviOutlookHandler handler;
    shownMessages.clear();
    handler.SetMessageSink(RecordMessage);
    const CString path = test_files::PathOf(L"unopenable.pst");
    test_files::Write(L"unopenable.pst", "not a store");
    EXPECT_FALSE(handler.PrepareExistingPst(path));
    // Fails for another reason than the call above: the parent folder does not exist.
    EXPECT_FALSE(handler.PreparePst(test_files::PathOf(L"no such folder\\new-store.pst")));
    COleDispatchDriver folder;
    // Neither call opened a store, so there is none to take the folder from.
    EXPECT_FALSE(handler.OpenTargetFolder(L"Inbox\\", folder, 0, FALSE));
    EXPECT_FALSE(shownMessages.empty());
  }
  ::CoUninitialize();
}

}  // namespace
