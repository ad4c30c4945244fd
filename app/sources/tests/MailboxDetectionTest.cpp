/*
 * Checks how MailboxDetection decides whether a file is a mailbox, from its name, its first bytes
 * and the patterns found in it. A detection is built from a client's key and the reader that asks,
 * and the same file can get different answers from different readers. Most rules are rows of one
 * table, which RunCheck sends to the method under test. The tests after it cover what a row cannot
 * express: a full block without a match, the kind of item walked, and a ScanGate that stops or
 * holds the scan.
 */
#include "app/sources/MailboxDetection.h"

#include <gtest/gtest.h>

#include <string>

#include "app/sources/tests/TestFiles.h"

namespace {

const MailboxReader kFrame = MailboxReader::MainFrame;
const MailboxReader kPathPage = MailboxReader::PathPage;
const MailboxReader kClientPage = MailboxReader::ClientPage;
const MailboxReader kTree = MailboxReader::FolderTree;

// Names the detection method a table row calls; RunCheck turns it into the call.
enum class Check { ReturnPath, DeliveredTo, Thread, Mozilla, FromLine, Collected };

struct DetectionCase {
  const char* what;
  const wchar_t* key;
  MailboxReader reader;
  Check check;
  const wchar_t* name;  // file written in the test folder
  // An empty string is different from nullptr: it writes a file of no bytes.
  const char* content;  // nullptr: no file is written
  // The answer expected from the check.
  bool mailbox;
};

// As a C string this is empty, so its user has to take the length from the array.
const char kNulFirst[] = "\0From - Sat Jan 03 12:00:00 2015\n";
// Puts the dated From after 100 other characters on the same line, so it is neither at the start
// of the file nor at the start of a line.
const std::string kMidLineFrom = std::string(100, 'x') + " said From x Sat Jan 3 12:00:00 2015\n";

bool RunCheck(const MailboxDetection& detection, Check check, const CString& path) {
  switch (check) {
    case Check::ReturnPath:
      return detection.IsMailboxFile(path);
    case Check::DeliveredTo:
      return detection.IsMailboxFileDeliveredTo(path);
    case Check::Thread:
      return detection.IsMailboxFileThread(path);
    case Check::Mozilla:
      return detection.IsMailboxFileMozilla(path);
    case Check::FromLine:
      return detection.IsMailboxFileFromLine(path);
    case Check::Collected:
      return detection.IsCollected(path);
  }
  return false;
}

TEST(MailboxDetection, RuleTable) {
  // Many rows come in pairs that differ in one thing. Return-Path counts at offset 6 but not at 7,
  // and in "12345RReturn-Path" the R at 5 starts a match that fails on the next R, so the real one
  // at 6 is missed. "Subject: Thread of talk" has its word at offset 9, which the main frame
  // accepts and the two pages do not. Rows that expect true with no file written show that the
  // name alone decides, before the file is read.
  const DetectionCase cases[] = {
      {"Return-Path at offset 6", L"Sylpheedail", kFrame, Check::ReturnPath, L"rp6", "123456Return-Path: <a@b>\n",
       true},
      {"Return-Path at offset 7", L"Sylpheedail", kFrame, Check::ReturnPath, L"rp7", "1234567Return-Path: <a@b>\n",
       false},
      {"R at 5 hides Return-Path at 6", L"Sylpheedail", kFrame, Check::ReturnPath, L"rp5", "12345RReturn-Path: <a@b>\n",
       false},
      {"a short file beginning Date:", L"Sylpheedail", kFrame, Check::ReturnPath, L"date-short", "Date:\n", false},
      {"a file beginning Date:", L"Sylpheedail", kFrame, Check::ReturnPath, L"date", "Date: Sat, 3 Jan 2015\n", true},
      {"Return-Pat then another byte", L"Sylpheedail", kFrame, Check::ReturnPath, L"rp-broken",
       "Return-PatX\nReturn-Path: <a@b>\n", false},
      {"Inbox.MSF is skipped", L"Sylpheedail", kFrame, Check::ReturnPath, L"Inbox.MSF", "Return-Path: <a@b>\n", false},
      {"Table_Of_Contents is skipped", L"Sylpheedail", kFrame, Check::ReturnPath, L"Table_Of_Contents",
       "Return-Path: <a@b>\n", false},
      {".emlx is refused but for Apple Mail", L"Sylpheedail", kFrame, Check::ReturnPath, L"m.emlx",
       "Return-Path: <a@b>\n", false},
      {"an empty file", L"Sylpheedail", kFrame, Check::ReturnPath, L"empty", "", false},
      {"a missing file", L"Sylpheedail", kFrame, Check::ReturnPath, L"missing", nullptr, false},
      {"Delivered-To", L"ClawsMail", kFrame, Check::DeliveredTo, L"dt", "Delivered-To: a@b\n", true},
      {"X-Mozilla", L"ClawsMail", kFrame, Check::Mozilla, L"xm", "X-Mozilla-Status: 0001\n", true},
      {"AF: and a line feed", L"ClawsMail", kFrame, Check::Mozilla, L"af", "af:\nsomething else\n", true},
      {"thread at 7 or later", L"GyazMail", kFrame, Check::Thread, L"thread7", "Subject: Thread of talk\n", true},
      {"thread at 7 on the path page", L"GyazMail", kPathPage, Check::Thread, L"thread7p", "Subject: Thread of talk\n",
       false},
      {"thread at 7 on the client page", L"GyazMail", kClientPage, Check::Thread, L"thread7c",
       "Subject: Thread of talk\n", false},
      {"thread at 0", L"GyazMail", kPathPage, Check::Thread, L"thread0", "thread: 12\n", true},
      {"a file beginning From", L"GyazMail", kPathPage, Check::Thread, L"thread-from", "From someone\nhello\n", true},
      {"an empty Eudora .mbx", L"Eudora", kFrame, Check::FromLine, L"In.mbx", "", true},
      {"a dated Thunderbird mailbox", L"Thunderbird", kFrame, Check::FromLine, L"Inbox",
       "From - Sat Jan 03 12:00:00 2015\nX-Mozilla-Status: 0001\n", true},
      {"an undated From line", L"Thunderbird", kFrame, Check::FromLine, L"Notes", "From me to you\nhello\n", false},
      {"Mulberry by content", L"Mulberry", kFrame, Check::FromLine, L"Mul", "From x Sat Jan 3 12:00:00 2015 +0100\r",
       false},
      {"a From line deep in the text", L"Thunderbird", kFrame, Check::FromLine, L"deep", kMidLineFrom.c_str(), false},
      {"a bare From line and Return-Path", L"Thunderbird", kFrame, Check::FromLine, L"bare",
       "From \r\nReturn-Path: <a@b>\r\n", false},
      {"the path page's fallback", L"Thunderbird", kPathPage, Check::FromLine, L"bare-p",
       "From \r\nReturn-Path: <a@b>\r\n", true},
      {"the path page's extra pairs", L"WebMailExport", kPathPage, Check::FromLine, L"w.mbox", nullptr, true},
      {"the frame has no such pair", L"WebMailExport", kFrame, Check::FromLine, L"w2.mbox", "", false},
      {"a NUL first byte on the path page", L"Thunderbird", kPathPage, Check::FromLine, L"nul", kNulFirst, false},
      {"x.MBX unread on the client page", L"Thunderbird", kClientPage, Check::FromLine, L"x.MBX", nullptr, true},
      {"x.MBX read elsewhere", L"Thunderbird", kPathPage, Check::FromLine, L"y.MBX", nullptr, false},
      {"the tree takes .MBOX unread", L"Thunderbird", kTree, Check::Collected, L"t.MBOX", nullptr, true},
      {"the tree finds a dated From anywhere", L"Eudora", kTree, Check::Collected, L"deep-t", kMidLineFrom.c_str(),
       true},
      {"the tree skips no extension", L"Eudora", kTree, Check::Collected, L"deep.txt", kMidLineFrom.c_str(), true},
      {"Sparrow collects .EML unread", L"Sparrow", kFrame, Check::Collected, L"a.EML", nullptr, true},
      {"ClawsMail takes any of three", L"ClawsMail", kFrame, Check::Collected, L"claws", "X-Mozilla-Status: 1\n", true},
  };
  for (const DetectionCase& c : cases) {
    // Removes what an earlier run may have left, or the rows without content would be checked
    // against an old file.
    CString path = test_files::PathOf(c.name);
    ::DeleteFileW(path);
    if (c.content != nullptr) {
      // Compares addresses, not text: the row holds the array's own pointer, which tells it apart
      // from the row whose content is really empty. The length then comes from the array, less the
      // NUL the compiler adds.
      const std::string bytes =
          c.content == kNulFirst ? std::string(kNulFirst, sizeof(kNulFirst) - 1) : std::string(c.content);
      path = test_files::Write(c.name, bytes);
    }
    EXPECT_EQ(RunCheck(MailboxDetection(c.key, c.reader), c.check, path), c.mailbox) << c.what;
  }
}

TEST(MailboxDetection, AWholeBlockWithoutPatternsIsNoThread) {
  // The file is exactly 65536 bytes of one letter, so the scan runs through all of it without a
  // match and has to end with no.
  const CString path = test_files::Write(L"plain64k", std::string(65536, 'a'));
  EXPECT_FALSE(MailboxDetection(L"GyazMail", kFrame).IsMailboxFileThread(path));
}

TEST(MailboxDetection, SparrowTakesTheTokenFromTheWholePathInTheFrame) {
  const CString folder = test_files::PathOf(L"mail.eml");
  ::CreateDirectoryW(folder, nullptr);
  // The folder's name ends in .eml but the file's does not, so a token searched for anywhere in
  // the path would wrongly match. The test writes no such file, which leaves the path as the only
  // thing to go by.
  const CString path = folder + L"\\Inbox";
  EXPECT_FALSE(MailboxDetection(L"Sparrow", kFrame).IsCollected(path));
  EXPECT_FALSE(MailboxDetection(L"Sparrow", kPathPage).IsCollected(path));
}

TEST(MailboxDetection, AppleMailCollectsByTheWalkedItemKind) {
  // No message file is written here, so the answer for it rests on the name and the item kind. The
  // two kinds exclude each other: an .emlx counts under a folder item, a mailbox under a mailbox
  // file item.
  const CString message = test_files::PathOf(L"1.emlx");
  const CString mailbox = test_files::Write(L"apple-inbox", "From x Sat Jan 3 12:00:00 2015\nbody\n");
  const MailboxDetection detection(L"AppleMail", kFrame);
  EXPECT_TRUE(detection.IsCollected(message, kFolderItem));
  EXPECT_FALSE(detection.IsCollected(message, kMailboxFileItem));
  EXPECT_FALSE(detection.IsCollected(message, kRootFolderItem));
  EXPECT_TRUE(detection.IsCollected(mailbox, kMailboxFileItem));
  EXPECT_FALSE(detection.IsCollected(mailbox, kFolderItem));
}

TEST(MailboxDetection, AStopEndsAReadingTestWithNo) {
  const CString path = test_files::Write(L"stopped", "Return-Path: <a@b>\n");
  // The detection keeps the address of this flag, not its value, so setting it later changes the
  // answer of the same object. The flag must outlive the detection.
  volatile LONG stop = 0;
  const MailboxDetection detection(L"Sylpheedail", kPathPage, ScanGate(nullptr, &stop));
  // The yes before the stop proves that the no after it comes from the flag and not from the
  // content.
  EXPECT_TRUE(detection.IsMailboxFile(path));
  stop = 1;
  EXPECT_FALSE(detection.IsMailboxFile(path));
}

TEST(MailboxDetection, ASignalledGateLetsTheScanThroughAndStaysSignalled) {
  const CString path = test_files::Write(L"gated", "Return-Path: <a@b>\n");
  // An auto-reset event that starts signalled: a successful wait takes the signal away, so a scan
  // that waits on it must set it again for the next one.
  HANDLE gate = ::CreateEventW(nullptr, FALSE, TRUE, nullptr);
  EXPECT_TRUE(MailboxDetection(L"Sylpheedail", kFrame, ScanGate(gate, nullptr)).IsMailboxFile(path));
  // With a timeout of 0 this succeeds only if the event is still signalled after the scan.
  EXPECT_EQ(::WaitForSingleObject(gate, 0), WAIT_OBJECT_0);
  ::CloseHandle(gate);
}

}  // namespace
