#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/XString.h"
#include "mail/net/CramMD5.h"
#include "mail/net/tests/ImapSession.h"

namespace {

using Peer = ScriptedPeer;
const char* const greeting = "* OK IMAP ready\r\n";
const char* const rfcChallenge = "<1896.697170952@postoffice.reston.mci.net>";

struct Credentials {
  Credentials(const char* userText, const char* passwordText) {
    user.setFromUtf8(userText);
    password.setFromUtf8(passwordText);
  }
  XString authorizationId, user, password, domain;
};

TEST(CramMD5Test, RfcExampleResponse) {
  DataBuffer challenge;
  challenge.appendStr(rfcChallenge);
  StringBuffer response;
  CramMD5::computeResponse("tim", "tanstaaftanstaaf", challenge, response);
  EXPECT_STREQ(response.getString(), "tim b913a602c7eda7a495b4e6e7334d3890");
}

TEST(ImapAuthenticateTest, CramMd5SendsOneBase64Line) {
  Peer peer({Peer::say(greeting), Peer::readLine(),
             Peer::say("+ PDE4OTYuNjk3MTcwOTUyQHBvc3RvZmZpY2UucmVzdG9uLm1jaS5uZXQ+\r\n"), Peer::readLine(),
             Peer::say("aaab OK CRAM-MD5 authentication successful\r\n")});
  ImapSession session;
  ASSERT_TRUE(session.connect(peer));
  Credentials login("tim", "tanstaaftanstaaf");
  StringBuffer response;
  EXPECT_TRUE(session.imap.authenticateCramMd5(login.user, login.password, response, session.log, nullptr));
  EXPECT_EQ(peer.received(), "aaab AUTHENTICATE CRAM-MD5\r\ndGltIGI5MTNhNjAyYzdlZGE3YTQ5NWI0ZTZlNzMzNGQzODkw\r\n");
}

TEST(ImapAuthenticateTest, PlainWithEmptyAuthorizationId) {
  Peer peer({Peer::say(greeting), Peer::readLine(), Peer::say("+ \r\n"), Peer::readLine(),
             Peer::say("aaab NO [AUTHENTICATIONFAILED] Authentication failed.\r\n")});
  ImapSession session;
  ASSERT_TRUE(session.connect(peer));
  Credentials login("user", "p\xc3\xa4ss");
  StringBuffer response;
  EXPECT_FALSE(session.imap.authenticatePlain(login.authorizationId, login.user, login.password, response, session.log,
                                              nullptr));
  EXPECT_STREQ(response.getString(), "aaab NO [AUTHENTICATIONFAILED] Authentication failed.");
  EXPECT_EQ(peer.received(), "aaab AUTHENTICATE PLAIN\r\nAHVzZXIAcMOkc3M=\r\n");
}

TEST(ImapAuthenticateTest, MechanismsTheServerRefusesSendNothingMore) {
  struct Case {
    const char* mechanism;
    const char* reply;
    const char* error;
  } cases[] = {
      {"CRAM-MD5", "aaab NO unsupported\r\n", "error CRAM-MD5 not implemented by this IMAP server."},
      {"NTLM", "aaab BAD unknown mechanism\r\n", "error NTLM not implemented by this IMAP server."},
      {"NTLM", "+ \r\n", "error NTLM not implemented by this IMAP server."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    bool twoSteps = c.reply[0] == '+';
    std::vector<Peer::Step> script{Peer::say(greeting), Peer::readLine(), Peer::say(c.reply)};
    if (twoSteps) {
      script.push_back(Peer::readLine());
      script.push_back(Peer::say("+ TlRMTVNTUAAC NO way\r\n"));
    }
    Peer peer(script);
    ImapSession session;
    ASSERT_TRUE(session.connect(peer));
    Credentials login("tim", "secret");
    StringBuffer response;
    bool ok =
        std::string(c.mechanism) == "NTLM"
            ? session.imap.authenticateNtlm(login.user, login.password, login.domain, response, session.log, nullptr)
            : session.imap.authenticateCramMd5(login.user, login.password, response, session.log, nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(session.log.has(c.error));
    session.imap.closeQuietly();
    std::string sent = peer.received();
    std::string command = std::string("aaab AUTHENTICATE ") + c.mechanism + "\r\n";
    EXPECT_EQ(sent.substr(0, command.size()), command);
    EXPECT_EQ(sent.size() > command.size(), twoSteps) << sent;
  }
}

TEST(ImapAuthenticateTest, NtlmExchangeLogsLengthsNeverMessages) {
  // A challenge from a server with NTLMv2 target information.
  const char* type2 =
      "TlRMTVNTUAACAAAADAAMADAAAAAzgoriASNFZ4mrze8AAAAAAAAAACQAJAA8AAAARABvAG0AYQBpAG4AAgAMAEQAbwBt"
      "AGEAaQBuAAEADABTAGUAcgB2AGUAcgAAAAAA";
  Peer peer({Peer::say(greeting), Peer::readLine(), Peer::say("+\r\n"), Peer::readLine(),
             Peer::say(std::string("+ ") + type2 + "\r\n"), Peer::readLine(), Peer::say("aaab OK welcome\r\n")});
  ImapSession session;
  ASSERT_TRUE(session.connect(peer));
  Credentials login("User", "Password");
  login.domain.setFromUtf8("Domain");
  StringBuffer response;
  EXPECT_TRUE(session.imap.authenticateNtlm(login.user, login.password, login.domain, response, session.log, nullptr));
  std::string sent = peer.received();
  size_t type1Start = sent.find("\r\n") + 2;
  size_t type3Start = sent.find("\r\n", type1Start) + 2;
  std::string type1 = sent.substr(type1Start, type3Start - type1Start - 2);
  std::string type3 = sent.substr(type3Start, sent.size() - type3Start - 2);
  EXPECT_EQ(type1.substr(0, 10), "TlRMTVNTUA");
  EXPECT_EQ(type3.substr(0, 10), "TlRMTVNTUA");
  for (const std::string& entry : session.log.entries) {
    EXPECT_EQ(entry.find(type1), std::string::npos) << entry;
    EXPECT_EQ(entry.find(type3), std::string::npos) << entry;
  }
  EXPECT_TRUE(session.log.has("long NtlmType3Length=" + std::to_string(type3.size())));
}

}  // namespace
