/*
 * Drives the SOCKS and HTTP proxy clients against real proxy daemons on the loopback interface.
 * Each test starts one daemon on an unused port and then walks a table of logins. A row gets fresh
 * settings and a fresh socket, asks for a tunnel to the fixture's target, and compares the outcome
 * and the log with what the row expects. When the tunnel stands, bytes go through it both ways.
 * The target and the log outlive a row, so the log is cleared before the attempt and the accepted
 * connection is closed after the round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ClsHttpProxyClient.h"
#include "mail/net/ClsSocksClient.h"
#include "mail/net/HttpProxyConnect.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/SocksConnect.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/LoopbackDaemon.h"
#include "mail/net/tests/posix/ProxyDaemons.h"

namespace {

// The rules decide which logins pass. Dante takes a SOCKS5 client with a user name through the
// first socks rule. The rule without a login is limited to socks_v4, so a SOCKS5 client that
// offers none gets through the method negotiation, as the global socksmethod lists none, but
// matches no rule when it asks for the connection.
bool startDante(LoopbackDaemon& daemon, int port) {
  std::string config =
      "logoutput: stderr\n"
      "internal: 127.0.0.1 port = " +
      std::to_string(port) +
      "\n"
      "external: 127.0.0.1\n"
      "clientmethod: none\n"
      "socksmethod: username none\n"
      "user.privileged: root\n"
      "user.unprivileged: nobody\n"
      "client pass {\n from: 127.0.0.0/8 to: 0.0.0.0/0\n}\n"
      "socks pass {\n from: 127.0.0.0/8 to: 127.0.0.0/8\n command: connect\n"
      " protocol: tcp\n socksmethod: username\n}\n"
      "socks pass {\n from: 127.0.0.0/8 to: 127.0.0.0/8\n command: connect\n"
      " protocol: tcp\n socksmethod: none\n proxyprotocol: socks_v4\n}\n";
  return startDanteWithTestAccount(daemon, port, config);
}

// The target behind the proxy: one round trip each way proves that the tunnel carries bytes.
void expectTunnelCarriesBytes(ZuradidSocket& socket, LoopbackPeer& target, RecordingLog& log) {
  // A failed ASSERT leaves only this helper, not the calling test, so the loop over the cases goes
  // on to its next row.
  ASSERT_TRUE(target.accept());
  StringBuffer ping;
  ping.append("ping");
  ASSERT_TRUE(socket.sendString(ping, 2048, 0, log, nullptr));
  EXPECT_EQ(target.receive(4), "ping");
  target.sendAll("pong");
  DataBuffer reply;
  SocketReadParams params;
  // Asks for exactly the four bytes of "pong", so the read needs no end of stream to finish.
  ASSERT_TRUE(socket.ReadN(4, reply, params, log));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.getData()), reply.getSize()), "pong");
  // The next row uses the same listening target, and its accept must find a connection of its own.
  target.closeAccepted();
}

void expectNoSecretLogged(const RecordingLog& log) {
  for (const std::string& entry : log.entries) {
    EXPECT_EQ(entry.find(proxyPassword), std::string::npos) << entry;
    EXPECT_EQ(entry.find("cHJveHl1c2VyOnMzY3JldA"), std::string::npos) << entry;
  }
}

// gtest builds a new fixture for each test, so the two tests share no state, but the rows within
// one test do.
class ProxyPeersTest : public ::testing::Test {
 protected:
  LoopbackPeer target;
  StringBuffer targetHost;
  RecordingLog log;
  bool connectFlag = false;
  int failReason = 0;

  void SetUp() override { targetHost.append("127.0.0.1"); }
};

TEST_F(ProxyPeersTest, DanteTunnelsSocks4AndSocks5WithLogin) {
  LoopbackDaemon dante;
  int port = LoopbackPeer::unusedPort();
  ASSERT_TRUE(startDante(dante, port));
  struct Case {
    int version;
    const char* username;
    const char* password;
    const char* error;  // null when the tunnel must stand
  };
  // The error texts tell apart the stage that fails: a wrong password is refused during the login,
  // while an empty login is refused only at the connection request. The SOCKS4 row has a user name
  // alone, because that protocol carries no password.
  const Case cases[] = {
      {4, "u", "", nullptr},
      {5, proxyUser, proxyPassword, nullptr},
      {5, proxyUser, "wrong", "error SOCKS5 server rejected username/password"},
      {5, "", "", "error SOCKS5 server rejected connection request"},
  };
  for (const Case& c : cases) {
    ClsSocksClient settings;
    settings.put_SocksHostname("127.0.0.1");
    settings.put_SocksPort(port);
    settings.put_SocksUsername(c.username);
    settings.put_SocksPassword(c.password);
    ZuradidSocket socket;
    // Without this, a message left by an earlier row could satisfy the check for the error of this
    // one.
    log.entries.clear();
    bool ok = c.version == 4 ? Socks4Connect(socket, targetHost, target.port(), "", 0, 10000, log, connectFlag, nullptr,
                                             failReason, settings)
                             : Socks5Connect(socket, targetHost, target.port(), "", 0, 10000, log, connectFlag, nullptr,
                                             failReason, settings);
    EXPECT_EQ(ok, c.error == nullptr) << c.version << " " << c.password;
    if (ok)
      expectTunnelCarriesBytes(socket, target, log);
    else {
      EXPECT_TRUE(log.has(c.error)) << c.password;
    }
    expectNoSecretLogged(log);
  }
}

TEST_F(ProxyPeersTest, TinyproxyTunnelsConnectWithBasicLogin) {
  LoopbackDaemon tinyproxy;
  int port = LoopbackPeer::unusedPort();
  ASSERT_TRUE(startTinyproxy(tinyproxy, port, true));
  struct Case {
    const char* authMethod;
    const char* password;
    bool tunnel;
    bool challenged;
  };
  // With "Basic" the login goes out in the first request, so neither such row has a re-send, and
  // the wrong password simply ends in a refusal.
  const Case cases[] = {
      {"Basic", proxyPassword, true, false},
      {"", proxyPassword, true, true},  // the proxy's 407 asks for Basic
      {"Basic", "wrong", false, false},
  };
  for (const Case& c : cases) {
    ClsHttpProxyClient settings;
    settings.put_HttpProxyHostname("127.0.0.1");
    settings.put_HttpProxyPort(port);
    settings.put_HttpProxyAuthMethod(c.authMethod);
    settings.put_HttpProxyUsername(proxyUser);
    settings.put_HttpProxyPassword(c.password);
    ZuradidSocket socket;
    log.entries.clear();
    bool ok = HttpProxyConnect(socket, targetHost, target.port(), "", 0, 10000, log, connectFlag, nullptr, failReason,
                               settings);
    EXPECT_EQ(ok, c.tunnel) << c.authMethod << " " << c.password;
    // The first two rows both end in a tunnel; only this log entry shows whether the client had to
    // ask twice.
    EXPECT_EQ(log.has("info Re-sending with Basic Authorization header..."), c.challenged) << c.authMethod;
    if (ok) expectTunnelCarriesBytes(socket, target, log);
    expectNoSecretLogged(log);
  }
}

}  // namespace
