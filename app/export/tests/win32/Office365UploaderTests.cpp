/*
 * Uploads message files to an IMAP server and reads them back to check bytes, folders, internal
 * dates and filter rules. The order is fixed: connect, create the target folder, then append,
 * either directly through the uploader or through an Office365ExportLoop, which also counts
 * delivered, filtered and failed messages in the shared ExportControl. The folder created last is
 * where appends go, and after a failed create they are refused. The last test swaps Dovecot for a
 * plain socket to look at the first bytes a connection sends.
 */
#include "app/export/Office365Uploader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/export/Office365ExportLoop.h"
#include "app/export/tests/FilterCases.h"
#include "app/export/tests/win32/DovecotOnLoopback.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/sources/tests/TestFiles.h"
#include "mail/core/DataBuffer.h"
#include "mail/net/MkImap.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/win32/HostCommand.h"
#include "mail/pki/tests/win32/TestStores.h"

namespace {

using namespace std::string_literals;
using namespace dovecot_on_loopback;

// The export loop needs a progress sink; these tests judge by the counts and the server's
// contents, so both callbacks do nothing.
class NoProgress : public ExportProgress {
 public:
  void OnPosition(int) override {}
  void OnItemLabel(const CString&) override {}
};

// Binary mode keeps CR LF, NUL and 8-bit bytes as given. The temporary stream closes at the end of
// the statement, so the file is complete before an upload reads it.
void WriteFile(const CString& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Members are built in the order they are declared, so locators must stay ahead of control, which
// is constructed from it. The imap member outlives an uploader declared inside a test. The port is
// static because it is set once for the suite, before any fixture object exists.
class Office365Upload : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!EnsureRunning()) FAIL() << "the test Dovecot did not start";
    port = Port();
  }

  bool Connect(Office365Uploader& uploader, const char* password = kPassword) {
    return uploader.ConnectOffice365(CString(kUser), CString(password), L"localhost", port);
  }

  static int port;
  MessageLocatorList locators;
  ExportControl control{locators};
  NoProgress progress;
  MkImap imap;
};

int Office365Upload::port = 0;

// Messages as mailboxes hold them: 8-bit text in the header, a NUL and
// stray bytes in the body, a signed part whose bytes must not move.
const std::vector<std::string> kMessages = {
    "From: Ann <ann@example.com>\r\nSubject: Gr\xfc\xdf"
    "e roh\r\nDate: Thu, 02 Jan 2003 10:11:12 +0000\r\n\r\n"
    "Hello\r\n",
    "Subject: binary\r\nDate: Sat, 31 Dec 2011 23:59:59 -0500\r\n\r\nA\0B\xe9\xff\x80 end\r\n"s,
    "Subject: signed\r\nDate: Sun, 04 Jan 2015 00:00:00 +0000\r\nMIME-Version: 1.0\r\n"
    "Content-Type: multipart/signed; boundary=b; protocol=\"application/pkcs7-signature\"\r\n\r\n--b\r\n"
    "Content-Type: text/plain; charset=utf-8\r\n\r\ntrailing space \r\n--b\r\n"
    "Content-Type: application/pkcs7-signature\r\n\r\nMIAGCSqGSIb3DQEHAqCAMIACAQEx\r\n--b--\r\n",
};
// In the order of kMessages, in UTC. The second crosses a year: 23:59:59 -0500 on 31 December 2011
// is 04:59:59 on 1 January 2012.
const char* const kReceivedDates[] = {"2003-01-02 10:11:12", "2012-01-01 04:59:59", "2015-01-04 00:00:00"};

TEST_F(Office365Upload, FoldersAreCreatedAndMessagesKeepTheirBytesAndDates) {
  Office365Uploader uploader(imap, nullptr);
  ASSERT_TRUE(Connect(uploader)) << imap.lastErrorText();
  // Backslashes separate the levels, and the non-ASCII letters must survive the trip into the
  // server's folder name.
  ASSERT_TRUE(uploader.CreateOffice365Folder(L"Archiv\\Gr\u00fc\u00dfe\\2003"));
  const CString folder = FreshFolder(test_files::PathOf(L"office365-source"));
  Office365ExportLoop loop(control, progress, uploader, folder);
  // The last one as an Apple Mail file: its byte count and property list
  // are no part of the message.
  for (size_t i = 0; i < kMessages.size(); ++i) {
    const bool emlx = i + 1 == kMessages.size();
    CString path;
    path.Format(emlx ? L"%s\\%d.emlx" : L"%s\\%d.eml", folder.GetString(), static_cast<int>(i));
    const std::string plist = "<?xml version=\"1.0\"?>\n<plist/>\n";
    // The size line counts the message bytes alone. If the count or the property list were
    // uploaded too, the comparison with kMessages would fail.
    WriteFile(path, emlx ? std::to_string(kMessages[i].size()) + "\n" + kMessages[i] + plist : kMessages[i]);
    loop.ExportMessageFile(path);
  }
  EXPECT_EQ(static_cast<int>(kMessages.size()), control.delivered);
  EXPECT_EQ(0, control.failed);

  // The line feed at the end of the pattern makes sure the name stops at 2003. The bytes are the
  // UTF-8 form of the folder name.
  EXPECT_NE(std::string::npos, Doveadm("mailbox list -u tester")
                                   .find("Archiv/Gr\xc3\xbc\xc3\x9f"
                                         "e/2003\n"));
  // The asterisk matches the two non-ASCII letters, so the doveadm command stays plain ASCII.
  const std::string mailbox = "Archiv/Gr*e/2003";
  EXPECT_EQ(kMessages, StoredMessages(mailbox));
  const std::string dates = Doveadm("fetch -u tester date.received mailbox '" + mailbox + "'");
  for (const char* date : kReceivedDates) EXPECT_NE(std::string::npos, dates.find(date)) << date << "\n" << dates;
}

// The internal dates the server keeps, as "YYYY-MM-DD HH:MM:SS" in UTC.
std::vector<std::string> ReceivedDates(const std::string& mailbox) {
  std::istringstream lines(Doveadm("fetch -u tester date.received mailbox '" + mailbox + "'"));
  std::vector<std::string> dates;
  const std::string field = "date.received: ";
  for (std::string line; std::getline(lines, line);) {
    // Lines without the field name are skipped. The 19 characters after it are the date and time,
    // such as 2015-07-15 10:00:00; whatever follows is dropped.
    if (line.compare(0, field.size(), field) == 0) dates.push_back(line.substr(field.size(), 19));
  }
  return dates;
}

// Zero-padded fields from year down to second make plain string comparison agree with time order,
// which the undated check relies on.
std::string UtcText(const SYSTEMTIME& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour,
                time.wMinute, time.wSecond);
  return text;
}

// Run in several zones (TZ): the internal date is the Date field's instant
// in summer and winter, and for a message without one the instant of the
// append, whatever the machine's zone.
TEST_F(Office365Upload, InternalDatesAreTheDateFieldsInstantOrTheAppendsInEveryZone) {
  const char* zone = std::getenv("TZ");
  TIME_ZONE_INFORMATION information{};
  ::GetTimeZoneInformation(&information);
  if (zone != nullptr && std::string(zone) != "UTC") {
    // If the zone had not taken effect, the test would run in UTC and prove nothing. The check
    // reads the standard offset, so a zone whose standard time equals UTC cannot be used here.
    ASSERT_NE(0, information.Bias) << "the zone " << zone << " is not in force";
  }
  Office365Uploader uploader(imap, nullptr);
  ASSERT_TRUE(Connect(uploader)) << imap.lastErrorText();
  const std::string mailbox = std::string("Dated-") + (zone == nullptr ? "default" : zone);
  std::string folder = mailbox;
  // A slash would split the name into two folder levels: Dated-Europe/Berlin becomes
  // Dated-Europe-Berlin.
  for (char& c : folder) c = c == '/' ? '-' : c;
  ASSERT_TRUE(uploader.CreateOffice365Folder(CString(folder.c_str())));
  const std::string messages[] = {
      "Subject: summer\r\nDate: Wed, 15 Jul 2015 12:00:00 +0200\r\n\r\ns\r\n",
      "Subject: winter\r\nDate: Sat, 31 Dec 2011 23:59:59 -0500\r\n\r\nw\r\n",
      "Subject: undated\r\n\r\nu\r\n",
  };
  // The two clock readings enclose the appends, so the undated message's date must fall between
  // them.
  SYSTEMTIME before;
  ::GetSystemTime(&before);
  for (const std::string& message : messages) {
    // The same file is rewritten for each message, so an append must have finished reading it when
    // it returns.
    const CString path = test_files::PathOf(L"office365-dated.eml");
    WriteFile(path, message);
    EXPECT_EQ(Office365Uploader::AppendResult::Appended, uploader.AppendToOffice365(path));
  }
  SYSTEMTIME after;
  ::GetSystemTime(&after);
  const std::vector<std::string> dates = ReceivedDates(folder);
  ASSERT_EQ(3u, dates.size());
  // 12:00 at +0200 is 10:00 UTC; a summer and a winter date together reveal a shift by the
  // machine's daylight saving time.
  EXPECT_EQ("2015-07-15 10:00:00", dates[0]);
  EXPECT_EQ("2012-01-01 04:59:59", dates[1]);
  // Sixteen characters cut the time to the minute, and a prefix sorts before the longer text. An
  // append at 12:00:30 therefore passes against a start of 12:00:45, which leaves room for small
  // clock differences.
  EXPECT_LE(UtcText(before).substr(0, 16), dates[2]) << "the undated message is filed at the append";
  EXPECT_GE(UtcText(after), dates[2].substr(0, 16)) << "the undated message is filed at the append";
}

// The text with every line ended by CR LF, as IMAP carries messages.
std::string WithCrLf(const std::string& text) {
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    // Looks back in the source text, so an existing CR LF is not doubled: "a\nb\r\n" becomes
    // "a\r\nb\r\n". A lone CR stays as it is, and the test for index 0 keeps the look back inside
    // the string.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) lines += '\r';
    lines += text[i];
  }
  return lines;
}

// Signed and encrypted messages reach the server as they came, whatever a reader would show of them.
TEST_F(Office365Upload, SignedAndEncryptedMessagesKeepTheirBytes) {
  Office365Uploader uploader(imap, nullptr);
  ASSERT_TRUE(Connect(uploader)) << imap.lastErrorText();
  ASSERT_TRUE(uploader.CreateOffice365Folder(L"Secure"));
  std::vector<std::string> sent;
  for (const char* name : {"smime-opaque.eml", "smime-enveloped.eml", "smime-signed-enveloped.eml"}) {
    // Line ends are brought to CR LF before the upload, so the stored copy can be compared byte
    // for byte.
    sent.push_back(WithCrLf(ReadFile(std::string(TESTDATA_DIR) + "/pkcs7/" + name)));
    // An empty test message would make the comparison below meaningless.
    ASSERT_FALSE(sent.back().empty()) << name;
    const CString path = test_files::PathOf(L"office365-smime.eml");
    WriteFile(path, sent.back());
    EXPECT_EQ(Office365Uploader::AppendResult::Appended, uploader.AppendToOffice365(path)) << name;
  }
  EXPECT_EQ(sent, StoredMessages("Secure"));
}

TEST_F(Office365Upload, AnExistingFolderIsReusedAfterAReconnect) {
  for (int session = 0; session < 2; ++session) {
    // A client and uploader of its own for each round, so nothing remembered from the first
    // session can help the second.
    MkImap client;
    Office365Uploader uploader(client, nullptr);
    ASSERT_TRUE(Connect(uploader)) << client.lastErrorText();
    // In the second round the folder already exists, and that must still count as success.
    ASSERT_TRUE(uploader.CreateOffice365Folder(L"Reused\\Twice")) << "session " << session;
    const CString path = test_files::PathOf(L"office365-reused.eml");
    WriteFile(path, kMessages[0]);
    EXPECT_EQ(Office365Uploader::AppendResult::Appended, uploader.AppendToOffice365(path));
    client.Disconnect();
  }
  // One message from each session: the second neither replaced the folder nor filed its message
  // elsewhere.
  EXPECT_EQ(2u, StoredMessages("Reused/Twice").size());
}

TEST_F(Office365Upload, MessagesOfAMailboxAreAppendedAndTheRulesApplied) {
  FilterCriteria rules = filter_cases::Rules(L"", L"", filter_cases::Contains(L"keep"), L"");
  // The rules must be in force here: the subject without "keep" is expected to be filtered out.
  rules.convertAll = 0;
  Office365Uploader uploader(imap, &rules);
  ASSERT_TRUE(Connect(uploader)) << imap.lastErrorText();
  ASSERT_TRUE(uploader.CreateOffice365Folder(L"Filtered"));
  const std::string kept = "Subject: keep me\r\nDate: Mon, 05 Jan 2015 08:00:00 +0000\r\n\r\nyes\r\n";
  const std::string dropped = "Subject: drop me\r\nDate: Mon, 05 Jan 2015 09:00:00 +0000\r\n\r\nno\r\n";
  const CString mbox = test_files::PathOf(L"office365-filter.mbox");
  // Each message follows a separator line and is closed by a blank line, which the loop treats as
  // part of the message.
  WriteFile(mbox, "From - Mon Jan 05 08:00:00 2015\r\n" + kept + "\r\nFrom - Mon Jan 05 09:00:00 2015\r\n" + dropped +
                      "\r\n");
  Office365ExportLoop loop(control, progress, uploader, test_files::PathOf(L""));
  loop.ExportMessagesToOffice365(mbox, L"Thunderbird", L"");
  EXPECT_EQ(1, control.delivered);
  EXPECT_EQ(1, control.filtered);
  // As the mailbox holds it: up to the next separator, its blank line too.
  EXPECT_EQ(std::vector<std::string>{kept + "\r\n"}, StoredMessages("Filtered"));
}

// Each case's message, marked with its number, goes through the same rules
// as on the other paths; the folder must hold exactly the ones that pass.
TEST_F(Office365Upload, TheRulesSelectAsTheMatcherDoes) {
  // The uploader keeps a pointer to this object, so it must outlive the uploader, and assigning to
  // it changes the rules for the next mailbox.
  FilterCriteria rules;
  Office365Uploader uploader(imap, &rules);
  ASSERT_TRUE(Connect(uploader)) << imap.lastErrorText();
  ASSERT_TRUE(uploader.CreateOffice365Folder(L"Rules"));
  Office365ExportLoop loop(control, progress, uploader, test_files::PathOf(L""));
  const std::vector<filter_cases::FilterCase> cases = filter_cases::Table();
  std::vector<std::string> expected;
  int passing = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    rules = cases[i].criteria;
    rules.convertAll = 0;
    // The mark becomes the first header line, so a stored message can be traced to its case by its
    // first line alone.
    const std::string mark = "X-Case: " + std::to_string(i);
    std::string mailbox =
        "From - Mon Jan 05 08:00:00 2015\n" + mark + "\n" + filter_cases::MessageText(cases[i].message);
    std::string crlf;
    // Every LF gains a CR, which is right for text with bare LFs; a CR LF already present would
    // become CR CR LF.
    for (char c : mailbox) crlf += c == '\n' ? "\r\n" : std::string(1, c);
    const CString path = test_files::PathOf(L"office365-case.mbox");
    WriteFile(path, crlf);
    loop.ExportMessagesToOffice365(path, L"Thunderbird", L"");
    if (cases[i].passes) expected.push_back(mark);
    // A bool adds 0 or 1, so this counts the cases that should pass.
    passing += cases[i].passes;
  }
  // The control is shared by all the cases, so its counts are totals over the whole table.
  EXPECT_EQ(passing, control.delivered);
  EXPECT_EQ(static_cast<int>(cases.size()) - passing, control.filtered);
  std::vector<std::string> stored;
  for (const std::string& message : StoredMessages("Rules")) stored.push_back(message.substr(0, message.find('\r')));
  // Compares order as well as content, so a message let through by the wrong case shows up even
  // when the totals agree.
  EXPECT_EQ(expected, stored);
}

// The save names its folders with a separator at the end.
TEST_F(Office365Upload, ATrailingSeparatorNamesNoFolder) {
  Office365Uploader uploader(imap, nullptr);
  ASSERT_TRUE(Connect(uploader)) << imap.lastErrorText();
  ASSERT_TRUE(uploader.CreateOffice365Folder(L"Trailing\\Inbox\\"));
  const CString path = test_files::PathOf(L"office365-trailing.eml");
  WriteFile(path, kMessages[0]);
  EXPECT_EQ(Office365Uploader::AppendResult::Appended, uploader.AppendToOffice365(path));
  // The message sits in Inbox itself, not in a nameless folder below it.
  EXPECT_EQ(std::vector<std::string>{kMessages[0]}, StoredMessages("Trailing/Inbox"));
}

TEST_F(Office365Upload, AFolderTheServerRefusesTakesNoMessages) {
  Office365Uploader uploader(imap, nullptr);
  ASSERT_TRUE(Connect(uploader)) << imap.lastErrorText();
  // A good folder is chosen first, so there is a place where a message could wrongly land after
  // the next create fails.
  ASSERT_TRUE(uploader.CreateOffice365Folder(L"Before"));
  // Longer than any file name the server's store can hold.
  EXPECT_FALSE(uploader.CreateOffice365Folder(L"Before\\" + CString(L'x', 300)));
  const CString path = test_files::PathOf(L"office365-unfiled.eml");
  WriteFile(path, kMessages[0]);
  // The failed create must also drop the earlier choice; otherwise this message would be filed in
  // Before without notice.
  EXPECT_EQ(Office365Uploader::AppendResult::Failed, uploader.AppendToOffice365(path));
  EXPECT_TRUE(StoredMessages("Before").empty());
}

TEST_F(Office365Upload, AWrongPasswordAppendsNothingAndSaysSo) {
  Office365Uploader uploader(imap, nullptr);
  EXPECT_FALSE(Connect(uploader, "not-the-password"));
  const std::string error = imap.lastErrorText();
  // The error text may be shown or logged, so the password must not appear in it.
  EXPECT_EQ(std::string::npos, error.find("not-the-password"));
  EXPECT_FALSE(uploader.CreateOffice365Folder(L"Refused"));
  const CString path = test_files::PathOf(L"office365-refused.eml");
  WriteFile(path, kMessages[0]);
  Office365ExportLoop loop(control, progress, uploader, test_files::PathOf(L""));
  // Without a login the loop still handles the file, and counts it as failed instead of losing it
  // silently.
  loop.ExportMessageFile(path);
  EXPECT_EQ(0, control.delivered);
  EXPECT_EQ(1, control.failed);
  EXPECT_EQ(std::string::npos, Doveadm("mailbox list -u tester").find("Refused"));
}

// A server that speaks IMAP without TLS gets nothing but the start of a TLS
// handshake: the uploader never falls back to a plain connection, where the
// password would travel in the clear.
TEST(Office365Connect, APlainServerGetsATlsHelloAndNeverThePassword) {
  LoopbackPeer peer;
  std::string heard;
  // The peer runs on its own thread because ConnectOffice365 blocks while it waits for the other
  // side.
  std::thread server([&] {
    if (!peer.accept()) return;
    peer.sendAll("* OK IMAP4rev1 ready\r\n");
    // A TLS client sends until it gives up; a plain one sends a command
    // line and waits for the answer.
    heard = peer.receive(1);
    // 0x16 is the TLS record type for a handshake. In that case one more read collects the hello;
    // otherwise bytes are read up to a line feed, which would capture a plain IMAP command.
    if (heard == "\x16") {
      heard += peer.receive(65536);
    } else {
      while (!heard.empty() && heard.back() != '\n') heard += peer.receive(1);
    }
    // Closing the connection ends the client's wait for a TLS answer that will not come.
    peer.closeAccepted();
  });
  MkImap imap;
  {
    Office365Uploader uploader(imap, nullptr);
    EXPECT_FALSE(uploader.ConnectOffice365(CString(kUser), CString(kPassword), L"127.0.0.1", peer.port()));
    imap.Disconnect();
  }
  // The thread writes to heard, so it must be joined before the checks read it.
  server.join();
  // It stays empty when no client connected, and the [0] below needs at least one byte.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard[0], '\x16') << "the first bytes are a TLS handshake record";
  EXPECT_EQ(heard.find(kPassword), std::string::npos);
  EXPECT_EQ(heard.find("LOGIN"), std::string::npos);
}

}  // namespace
