/*
 * Drives the IMAP client to a real Dovecot through a SOCKS5 proxy, an HTTP proxy and an SSH
 * tunnel, and tries the TLS channel's own HTTP proxy support. The IMAP tests start the peer, set
 * the route on the client, trust the test root and then share one check that connects, logs in,
 * appends a message and looks for it in the server's store. The route and the TLS carrier have to
 * be in place before the connect.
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
#include "mail/net/SshTransport.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/DovecotServer.h"
#include "mail/net/tests/posix/LoopbackDaemon.h"
#include "mail/net/tests/posix/OpensslServer.h"
#include "mail/net/tests/posix/ProxyDaemons.h"
#include "mail/net/tests/posix/SshServer.h"
#include "mail/net/tests/posix/SshTestSession.h"

namespace {

// Dante applies two rule sets: the client block admits the TCP connection, the socks block then
// judges the request. Here only TCP connects from loopback to loopback pass, after a user name and
// password. The privileged user is root because checking that password needs the shadow file.
bool startDante(LoopbackDaemon& daemon, int port) {
  std::string config = "logoutput: stderr\ninternal: 127.0.0.1 port = " + std::to_string(port) +
                       "\nexternal: 127.0.0.1\nclientmethod: none\nsocksmethod: username\n"
                       "user.privileged: root\nuser.unprivileged: nobody\n"
                       "client pass {\n from: 127.0.0.0/8 to: 0.0.0.0/0\n}\n"
                       "socks pass {\n from: 127.0.0.0/8 to: 127.0.0.0/8\n command: connect\n protocol: tcp\n"
                       " socksmethod: username\n}\n";
  return startDanteWithTestAccount(daemon, port, config);
}

// The client checks Dovecot's certificate against the test root, whichever road the bytes take.
void trustTestRoot(MkImap& imap) {
  // The plain pointer is kept just long enough to set the CA file, which needs the concrete type;
  // after the last line the connection owns the carrier.
  auto* carrier = new SChannelTlsCarrier;
  carrier->channel().setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
  imap.impl().engine().connection().setTlsCarrier(std::unique_ptr<TlsCarrier>(carrier));
}

// Connects over TLS to Dovecot's port as seen from the proxy or tunnel, logs in and appends one message.
void expectSessionThrough(MkImap& imap, DovecotServer& dovecot, const std::string& connectionType,
                          const std::string& subject) {
  // This is the implicit TLS port, so the handshake starts as soon as the route is open, with no
  // STARTTLS step.
  imap.put_Port(dovecot.imapsPort());
  imap.put_Ssl(true);
  std::string logs;
  bool connected = imap.Connect("localhost");
  // The log texts of connect and login are gathered in one string, so the password checks at the
  // end cover both calls.
  logs += imap.lastErrorText();
  // A failed assertion leaves only this helper; the calling test goes on with its next statement.
  ASSERT_TRUE(connected) << logs;
  EXPECT_NE(logs.find(connectionType), std::string::npos) << logs;
  bool loggedIn = imap.Login(DovecotServer::user, DovecotServer::password);
  logs += imap.lastErrorText();
  EXPECT_TRUE(loggedIn) << logs;
  const std::string message = "Subject: " + subject + "\r\n\r\nbody\r\n";
  EXPECT_TRUE(imap.AppendMimeWithDate("INBOX", message.c_str(), SystemTimeRecord{2015, 1, 1, 5, 10, 20, 30, 0}))
      << imap.lastErrorText();
  imap.Disconnect();
  // Dovecot's own tool reads the message headers back from the store, so the check doesn't rest on
  // what the client reported about the append.
  std::string stored = dovecot.doveadm(std::string("fetch -u ") + DovecotServer::user + " hdr mailbox INBOX");
  EXPECT_NE(stored.find(subject), std::string::npos) << stored;
  // Neither the mailbox password nor the proxy password may show up in the client's log, whichever
  // route was used.
  EXPECT_EQ(logs.find(DovecotServer::password), std::string::npos);
  EXPECT_EQ(logs.find(proxyPassword), std::string::npos);
}

// Each test gets its own Dovecot and client. Members are built before SetUp runs, so the server is
// launched even for a test that is then skipped. The client is declared last and therefore
// destroyed first, while Dovecot is still up.
class ImapRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed assertion in SetUp keeps the test body from running.
    if (geteuid() != 0) GTEST_SKIP() << "needs root: Dovecot switches accounts and the peers run in namespaces";
    ASSERT_TRUE(dovecot.running()) << "Dovecot did not start";
  }

  DovecotServer dovecot;
  MkImap imap;
};

// The proxy object lives in the test body, so it is stopped before the fixture's client and
// Dovecot are destroyed.
TEST_F(ImapRoutesTest, LogsInThroughDanteWithSocks5) {
  LoopbackDaemon dante;
  int port = LoopbackPeer::unusedPort();
  // Returns once the proxy takes connections, so the client can't reach the port too early.
  ASSERT_TRUE(startDante(dante, port));
  ClsImap& settings = imap.impl();
  settings.put_SocksVersion(5);
  settings.put_SocksHostname("127.0.0.1");
  settings.put_SocksPort(port);
  settings.put_SocksUsername(proxyUser);
  settings.put_SocksPassword(proxyPassword);
  trustTestRoot(imap);
  expectSessionThrough(imap, dovecot, "ConnectionType: SSL/TLS", "through dante");
}

TEST_F(ImapRoutesTest, LogsInThroughTinyproxyWithConnect) {
  LoopbackDaemon tinyproxy;
  int port = LoopbackPeer::unusedPort();
  // With true the proxy demands a login, so the session succeeds only if the client sends the
  // Basic credentials set below.
  ASSERT_TRUE(startTinyproxy(tinyproxy, port, true));
  ClsImap& settings = imap.impl();
  settings.put_HttpProxyHostname("127.0.0.1");
  settings.put_HttpProxyPort(port);
  settings.put_HttpProxyAuthMethod("Basic");
  settings.put_HttpProxyUsername(proxyUser);
  settings.put_HttpProxyPassword(proxyPassword);
  trustTestRoot(imap);
  expectSessionThrough(imap, dovecot, "ConnectionType: SSL/TLS", "through tinyproxy");
}

// The SSH session is completed first, in fixed order: open the transport, exchange keys against
// the server's fingerprint, log in. Only then is it handed to the IMAP connection, which runs TLS
// to Dovecot inside it.
TEST_F(ImapRoutesTest, LogsInThroughAnSshTunnelTwice) {
  SshServer sshd;
  ASSERT_TRUE(sshd.start());
  std::unique_ptr<SshTransport> transport(new SshTransport);
  RecordingLog log;
  ASSERT_TRUE(openTransport(*transport, sshd.port(), log));
  ASSERT_TRUE(transport->keyExchange(sshd.fingerprint().c_str(), false, nullptr, log));
  ASSERT_TRUE(logIn(*transport, log));
  // The move leaves the local pointer empty, so the transport can't be used from here on.
  imap.impl().engine().connection().useSshTransport(std::move(transport));
  trustTestRoot(imap);
  // The transport stays with the connection: the second session opens a new channel in it.
  expectSessionThrough(imap, dovecot, "ConnectionType: SSH Tunnel", "through sshd");
  // The first message's subject is only the beginning of this one. Searching the store for the
  // longer text therefore can't be satisfied by the message from the first session.
  expectSessionThrough(imap, dovecot, "ConnectionType: SSH Tunnel", "through sshd again");
}

// The TLS channel's own road through an HTTP proxy: only a 2xx reply opens it, anything else is reason 102.
TEST_F(ImapRoutesTest, TlsChannelConnectsThroughItsOwnHttpProxy) {
  LoopbackDaemon tinyproxy;
  int port = LoopbackPeer::unusedPort();
  ASSERT_TRUE(startTinyproxy(tinyproxy, port, false));
  LoopbackDaemon refusing;
  int refusingPort = LoopbackPeer::unusedPort();
  // This proxy wants a login and the channel is given none, so its CONNECT gets a refusal instead
  // of a 2xx reply.
  ASSERT_TRUE(startTinyproxy(refusing, refusingPort, true));
  struct Case {
    int proxyPort;
    bool connected;
    int failReason;
  } cases[] = {{port, true, 0}, {refusingPort, false, SChannelZuradid::httpProxyRefused}};
  // Both cases aim at the same Dovecot port and differ only in the proxy. A new channel and log
  // for each keep the first result out of the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proxyPort);
    SChannelZuradid channel;
    channel.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
    channel.setHttpProxy("127.0.0.1", c.proxyPort);
    RecordingLog log;
    bool connectFlag = false;
    EXPECT_EQ(channel.connect("localhost", dovecot.imapsPort(), 10000, 0, log, connectFlag, nullptr, false),
              c.connected)
        << log.joined();
    EXPECT_EQ(channel.getFailReason(), c.failReason);
    // The refusal message must be present in the refused case and absent in the successful one.
    EXPECT_EQ(log.has("error HTTP proxy refused the CONNECT request."), !c.connected);
  }
}

}  // namespace
