/*
 * Sends an IMAP session through an SSH tunnel to a real Dovecot: connect, log in, append a message
 * and disconnect. The tunnel must be complete before the client starts, from the key exchange and
 * login to the open channel and the relay that gives it a local port. The message is then read
 * back on the server's side, and the client's collected logs are searched for the password.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "mail/core/SystemTimeRecord.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ClsImap.h"
#include "mail/net/MkImap.h"
#include "mail/net/SChannelTlsCarrier.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshTransport.h"
#include "mail/net/tests/posix/DovecotServer.h"
#include "mail/net/tests/posix/OpensslServer.h"
#include "mail/net/tests/posix/SshChannelRelay.h"
#include "mail/net/tests/posix/SshServer.h"
#include "mail/net/tests/posix/SshTestSession.h"

namespace {

// The IMAP client speaks TLS end to end with Dovecot while sshd carries the bytes: the tunnel sees only
// records, and the certificate check still names the host the client asked for.
TEST(SshTunnelImapTest, ClientLogsInOverTlsThroughADirectTcpChannel) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: Dovecot switches accounts and sshd runs in a mount namespace";
  DovecotServer dovecot;
  ASSERT_TRUE(dovecot.running()) << "Dovecot did not start";
  SshServer sshd;
  ASSERT_TRUE(sshd.start());
  SshTransport transport;
  RecordingLog log;
  ASSERT_TRUE(openTransport(transport, sshd.port(), log));
  ASSERT_TRUE(transport.keyExchange(sshd.fingerprint().c_str(), false, nullptr, log));
  ASSERT_TRUE(logIn(transport, log));
  SshChannel channel;
  ASSERT_TRUE(openDirectChannel(transport, channel, dovecot.imapsPort(), log));
  SshChannelRelay relay(transport, channel);
  ASSERT_NE(relay.port(), 0);

  MkImap imap;
  // The plain pointer serves to set the CA file; ownership passes to the connection two lines
  // below, before Connect() needs the carrier.
  auto* carrier = new SChannelTlsCarrier;
  carrier->channel().setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
  imap.impl().engine().connection().setTlsCarrier(std::unique_ptr<TlsCarrier>(carrier));
  // The client dials the relay's port, not Dovecot's, so its bytes have to take the tunnel.
  imap.put_Port(relay.port());
  imap.put_Ssl(true);
  // The log text is gathered after each call, so the password check at the end covers the login
  // and the steps around it.
  std::string logs;
  bool connected = imap.Connect("localhost");
  logs += imap.lastErrorText();
  ASSERT_TRUE(connected) << logs;
  bool loggedIn = imap.Login(DovecotServer::user, DovecotServer::password);
  logs += imap.lastErrorText();
  EXPECT_TRUE(loggedIn) << logs;
  // The two spaces after "body" show whether trailing blanks survive the way into the mailbox.
  const std::string message = "Subject: through the tunnel\r\n\r\nbody  \r\n";
  bool appended = imap.AppendMimeWithDate("INBOX", message.c_str(), SystemTimeRecord{2015, 1, 1, 5, 10, 20, 30, 0});
  logs += imap.lastErrorText();
  EXPECT_TRUE(appended) << logs;
  imap.Disconnect();

  std::string text = dovecot.doveadm(std::string("fetch -u ") + DovecotServer::user + " text mailbox INBOX uid 1");
  EXPECT_EQ(text, "text:\n" + message);
  EXPECT_EQ(logs.find(DovecotServer::password), std::string::npos);
}

}  // namespace
