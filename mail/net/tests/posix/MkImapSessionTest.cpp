/*
 * Checks the IMAP client's exact bytes and state against a peer that plays a fixed script. A
 * pass-through carrier stands in for TLS, so the peer sees readable commands although SSL is
 * switched on. Scripted replies must carry the tags the client will use: aaab for the first
 * command after the greeting, aaac for the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "mail/core/SystemTimeRecord.h"
#include "mail/net/ClsImap.h"
#include "mail/net/MkImap.h"
#include "mail/net/tests/PassThroughTls.h"
#include "mail/net/tests/ScriptedPeer.h"

namespace {

using Peer = ScriptedPeer;

// Pins the local zone to one hour east of UTC for the life of the object.
class PinnedZone {
 public:
  // POSIX zone names count westwards, so Etc/GMT-1 lies one hour east of UTC and prints as +0100.
  // The old value is copied because setenv may invalidate the pointer from getenv.
  PinnedZone() {
    const char* old = std::getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) oldZone_ = old;
    setenv("TZ", "Etc/GMT-1", 1);
    tzset();
  }
  // Remembers whether TZ was set at all, since an unset variable and an empty one mean different
  // things. Without tzset the C library could go on using the pinned zone.
  ~PinnedZone() {
    if (hadZone_)
      setenv("TZ", oldZone_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

// The carrier is installed on construction, before a test can connect.
struct Session {
  Session() { imap.impl().engine().connection().setTlsCarrier(std::unique_ptr<TlsCarrier>(new PassThroughTls)); }
  MkImap imap;
};

TEST(MkImapSessionTest, LoginCreateAndAppendWithTheLocalDate) {
  PinnedZone zone;
  // The accented letter takes two bytes in UTF-8, and IMAP literal lengths count bytes. This
  // message has 28, so the client must announce {28}; the peer reads 30, as the line end that
  // closes the command follows the literal.
  const std::string message = "Subject: caf\xc3\xa9\r\n\r\nline one\r\n";
  Peer peer({Peer::say("* OK ready\r\n"), Peer::readLine(), Peer::say("aaab OK logged in\r\n"), Peer::readLine(),
             Peer::say("aaac OK created\r\n"), Peer::readLine(), Peer::say("+ go\r\n"),
             Peer::readBytes(int(message.size()) + 2),
             Peer::say("aaad OK [APPENDUID 38505 3955] APPEND completed\r\n")});
  Session session;
  session.imap.put_Port(peer.port());
  session.imap.put_Ssl(true);
  ASSERT_TRUE(session.imap.Connect("127.0.0.1")) << session.imap.lastErrorText();
  ASSERT_TRUE(session.imap.Login("me", "s3cret"));
  EXPECT_TRUE(session.imap.IsLoggedIn());
  ASSERT_TRUE(session.imap.CreateMailbox("Archive"));
  // The third field is the weekday: 2015, January, Monday, the 5th, 10:20:30. With the pinned zone
  // this becomes 05-Jan-2015 10:20:30 +0100.
  SystemTimeRecord date{2015, 1, 1, 5, 10, 20, 30, 0};
  ASSERT_TRUE(session.imap.AppendMimeWithDate("Archive", message.c_str(), date)) << session.imap.lastErrorText();
  // Both numbers come from the APPENDUID reply: first the mailbox's UID validity, then the UID of
  // the new message.
  EXPECT_EQ(session.imap.impl().get_UidValidity(), 38505u);
  EXPECT_EQ(session.imap.impl().get_LastAppendedUid(), 3955u);
  EXPECT_EQ(peer.received(),
            "aaab LOGIN \"me\" \"s3cret\"\r\n"
            "aaac CREATE \"Archive\"\r\n"
            "aaad APPEND \"Archive\" (\\Seen) \"05-Jan-2015 10:20:30 +0100\" {" +
                std::to_string(message.size()) + "}\r\n" + message + "\r\n");
}

// NTLM is requested but no package for it is found, so the client falls back to LOGIN. The
// received bytes show that LOGIN was the first and only command sent.
TEST(MkImapSessionTest, NtlmWithLogonCredentialsFallsBackToLoginOverTls) {
  Peer peer({Peer::say("* OK ready\r\n"), Peer::readLine(), Peer::say("aaab OK logged in\r\n")});
  Session session;
  session.imap.put_Port(peer.port());
  session.imap.put_Ssl(true);
  session.imap.impl().put_AuthMethod("NTLM");
  session.imap.impl().put_UseLogonCredentials(true);
  ASSERT_TRUE(session.imap.Connect("127.0.0.1"));
  EXPECT_TRUE(session.imap.Login("me", "pw"));
  std::string log = session.imap.lastErrorText();
  EXPECT_NE(log.find("NTLM package not found."), std::string::npos) << log;
  EXPECT_NE(log.find("LOGIN method successful."), std::string::npos) << log;
  EXPECT_EQ(peer.received(), "aaab LOGIN \"me\" \"pw\"\r\n");
}

// The first login succeeds, so the refused second one has to clear a state that was really set.
// The server's reason must reach the log, the rejected password must not.
TEST(MkImapSessionTest, FailedLoginLeavesTheComponentLoggedOut) {
  Peer peer({Peer::say("* OK ready\r\n"), Peer::readLine(), Peer::say("aaab OK logged in\r\n"), Peer::readLine(),
             Peer::say("aaac NO [AUTHENTICATIONFAILED] Authentication failed.\r\n")});
  Session session;
  session.imap.put_Port(peer.port());
  session.imap.put_Ssl(true);
  ASSERT_TRUE(session.imap.Connect("127.0.0.1"));
  ASSERT_TRUE(session.imap.Login("me", "right"));
  EXPECT_FALSE(session.imap.Login("me", "Zq9-wrong"));
  EXPECT_FALSE(session.imap.IsLoggedIn());
  std::string log = session.imap.lastErrorText();
  EXPECT_NE(log.find("Authentication failed."), std::string::npos) << log;
  EXPECT_EQ(log.find("Zq9-wrong"), std::string::npos) << log;
}

}  // namespace
