/*
 * Runs the IMAP client against a real Dovecot server, once with TLS from the first byte and once
 * with STARTTLS. Each test logs in and appends through the client, then asks doveadm on the server
 * side what was stored, so the client isn't checked by its own reading. The step method gathers
 * the client's log after each call, and the tests search that text and the server's log for the
 * password.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "mail/core/SystemTimeRecord.h"
#include "mail/net/ClsImap.h"
#include "mail/net/MkImap.h"
#include "mail/net/SChannelTlsCarrier.h"
#include "mail/net/tests/posix/DovecotServer.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

// Messages as old clients left them: 8-bit text without a charset, trailing blanks, a body that does not
// end in a line break, leading blank lines.
const std::vector<std::string> messages = {
    "From: a@example.com\r\nSubject: caf\xe9 \r\n\r\nline one  \r\n\r\n",
    "\r\nSubject: no final break\r\nX-Mailer: old\r\n\r\nlast line",
};
// The third number is the weekday with Sunday as 0, and the fourth is the day: 5 January 2015 is a
// Monday, hence 1, 5.
const SystemTimeRecord dates[] = {{2015, 1, 1, 5, 10, 20, 30, 0}, {2009, 7, 5, 31, 23, 59, 1, 0}};
const char* const receivedDates[] = {"2015-01-05 10:20:30", "2009-07-31 23:59:01"};
// The name the client creates, and the name the server lists: it spells its inbox in capitals.
const struct {
  const char* created;
  const char* listed;
} folders[] = {{"Inbox/Archive", "INBOX/Archive"},
               {"Entw\xc3\xbc"
                "rfe",
                "Entw\xc3\xbc"
                "rfe"}};

class DovecotEndToEndTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root: Dovecot switches to the account that owns the mail folder";
    ASSERT_TRUE(server.running()) << "Dovecot did not start";
    // The raw pointer is used only to set the CA file; the connection owns the carrier from the
    // setTlsCarrier call on.
    auto* carrier = new SChannelTlsCarrier;
    carrier->channel().setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
    imap.impl().engine().connection().setTlsCarrier(std::unique_ptr<TlsCarrier>(carrier));
    imap.put_Utf8(true);
    imap.put_SeparatorChar('/');
    bool implicitTls = GetParam();
    imap.put_Port(implicitTls ? server.imapsPort() : server.imapPort());
    imap.put_Ssl(implicitTls);
    imap.impl().put_StartTls(!implicitTls);
  }
  // Takes the log whether the call succeeded or not and passes the result through, so it can wrap
  // a call inside an assertion.
  bool step(bool ok) {
    logs += imap.lastErrorText();
    return ok;
  }
  // Strips the "field:" label doveadm prints before the value, and returns the whole output if the
  // label is absent, which makes a doveadm error visible in the failed comparison.
  std::string fetch(const char* folder, int uid, const char* field) {
    std::string output = server.doveadm(std::string("fetch -u ") + DovecotServer::user + " " + field + " mailbox '" +
                                        folder + "' uid " + std::to_string(uid));
    std::string prefix = std::string(field) + ":";
    return output.compare(0, prefix.size(), prefix) == 0 ? output.substr(prefix.size()) : output;
  }

  DovecotServer server;
  MkImap imap;
  std::string logs;
};

TEST_P(DovecotEndToEndTest, AppendedMessagesArriveByteForByte) {
  ASSERT_TRUE(step(imap.Connect("localhost"))) << logs;
  ASSERT_TRUE(step(imap.Login(DovecotServer::user, DovecotServer::password))) << logs;
  for (const auto& folder : folders) {
    ASSERT_TRUE(step(imap.CreateMailbox(folder.created))) << logs;
    for (size_t i = 0; i < messages.size(); ++i)
      ASSERT_TRUE(step(imap.AppendMimeWithDate(folder.created, messages[i].c_str(), dates[i]))) << logs;
  }
  imap.Disconnect();
  std::string list = server.doveadm(std::string("mailbox list -u ") + DovecotServer::user);
  for (const auto& folder : folders) {
    EXPECT_NE(list.find(folder.listed), std::string::npos) << list;
    for (size_t i = 0; i < messages.size(); ++i) {
      // The newly created folder numbers its messages from 1, so index 0 is uid 1. The extra line
      // break is the one doveadm prints after the "text:" label.
      EXPECT_EQ(fetch(folder.listed, int(i) + 1, "text"), "\n" + messages[i]);
      EXPECT_NE(fetch(folder.listed, int(i) + 1, "date.received").find(receivedDates[i]), std::string::npos);
    }
  }
  EXPECT_EQ(logs.find(DovecotServer::password), std::string::npos);
  EXPECT_EQ(server.logText().find(DovecotServer::password), std::string::npos);
}

TEST_P(DovecotEndToEndTest, WrongPasswordAppendsNothing) {
  ASSERT_TRUE(step(imap.Connect("localhost"))) << logs;
  EXPECT_FALSE(step(imap.Login(DovecotServer::user, "Zq9-not-the-password")));
  EXPECT_FALSE(imap.IsLoggedIn());
  // The append is tried although the login failed, and the count from the server shows that
  // nothing was stored.
  EXPECT_FALSE(step(imap.AppendMimeWithDate("INBOX", messages[0].c_str(), dates[0])));
  imap.Disconnect();
  std::string count = server.doveadm(std::string("mailbox status -u ") + DovecotServer::user + " messages INBOX");
  EXPECT_NE(count.find("messages=0"), std::string::npos) << count;
  EXPECT_EQ(logs.find("Zq9-not-the-password"), std::string::npos);
  EXPECT_EQ(server.logText().find("Zq9-not-the-password"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(ImplicitTlsAndStartTls, DovecotEndToEndTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ImplicitTls" : "StartTls";
                         });

}  // namespace
