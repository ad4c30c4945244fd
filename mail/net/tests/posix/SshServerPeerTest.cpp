/*
 * Drives the SSH client transport against a real sshd on loopback: host key pinning, group
 * exchange, login answers, and channels that carry data, survive a new key exchange or are
 * refused. Each test follows the protocol's order, in which the identification lines come first,
 * then the key exchange, the login and the channels. The helpers of the test session take the
 * steps outside the transport, and the recording log shows what the transport decided where its
 * return value alone would not tell.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTransport.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/SshServer.h"
#include "mail/net/tests/posix/SshTestSession.h"

namespace {

TEST(SshServerPeerTest, KeyExchangeWithGroup14PinsTheHostKey) {
  SshServer server;
  ASSERT_TRUE(server.start());
  struct Case {
    const char* name;
    std::string pin;
    bool acceptUnknown;
    const char* error;  // null when the exchange must succeed
  };
  // The wrong pin comes with acceptUnknown set, which shows that accepting unknown keys does not
  // override a pin that fails to match. Acceptance counts only when the pin is empty.
  const Case cases[] = {
      {"pinned", server.fingerprint(), false, nullptr},
      {"accepted unknown", "", true, nullptr},
      {"wrong pin", "SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU", true,
       "error The server's host key is not the expected key."},
      {"unknown", "", false, "error The server's host key is unknown and was not accepted."},
  };
  for (const Case& c : cases) {
    SshTransport transport;
    RecordingLog log;
    ASSERT_TRUE(openTransport(transport, server.port(), log)) << c.name;
    bool ok = transport.keyExchange(c.pin.c_str(), c.acceptUnknown, nullptr, log);
    EXPECT_EQ(ok, c.error == nullptr) << c.name;
    // The fingerprint is expected after a refused exchange too, so a caller can show the user
    // which key the server presented.
    EXPECT_EQ(std::string(transport.getHostKeyFingerprint().getString()), server.fingerprint()) << c.name;
    if (ok) {
      // The default exchange uses SHA-1, and the session id is the first exchange hash, hence 20
      // bytes.
      EXPECT_EQ(transport.getSessionId().getSize(), 20u) << c.name;
      EXPECT_TRUE(serviceAccepted(transport, log)) << c.name;
    } else {
      EXPECT_TRUE(log.has(c.error)) << c.name;
    }
  }
}

TEST(SshServerPeerTest, GroupExchangeAsksForAGroupAsStrongAsTheCipher) {
  struct Case {
    const char* keyExchange;
    const char* cipher;
    const char* requestedBits;
  };
  const Case cases[] = {
      {"diffie-hellman-group-exchange-sha256", "aes256-cbc", "long kex_pbits=4096"},
      {"diffie-hellman-group-exchange-sha1", "aes128-cbc", "long kex_pbits=2048"},
  };
  for (const Case& c : cases) {
    // The key exchange and cipher are fixed in sshd's configuration at start, so each case needs a
    // server of its own.
    SshServer server;
    ASSERT_TRUE(server.start(c.keyExchange, c.cipher)) << c.keyExchange;
    SshTransport transport;
    RecordingLog log;
    ASSERT_TRUE(openTransport(transport, server.port(), log));
    EXPECT_TRUE(transport.keyExchange(server.fingerprint().c_str(), false, nullptr, log)) << c.keyExchange;
    // The size asked for follows the cipher's key length: 4096 bits for the 256-bit key, 2048 for
    // the 128-bit one. The request shows only in the log.
    EXPECT_TRUE(log.has(c.requestedBits)) << c.keyExchange;
    EXPECT_TRUE(serviceAccepted(transport, log)) << c.keyExchange;
  }
}

// The server's banner comes first and is kept; the wait ends on the success or the failure itself.
TEST(SshServerPeerTest, LoginWaitEndsOnTheServersAnswer) {
  SshServer server;
  ASSERT_TRUE(server.start());
  struct Case {
    const char* user;
    uint32_t reply;
  };
  // 52 is SSH_MSG_USERAUTH_SUCCESS and 51 is SSH_MSG_USERAUTH_FAILURE. A wait that took the banner
  // message for the answer would return neither.
  const Case cases[] = {{"tunnel", 52}, {"no-such-user", 51}};
  for (const Case& c : cases) {
    SshTransport transport;
    RecordingLog log;
    ASSERT_TRUE(openTransport(transport, server.port(), log)) << c.user;
    ASSERT_TRUE(transport.keyExchange(server.fingerprint().c_str(), false, nullptr, log)) << c.user;
    EXPECT_EQ(userAuthReply(transport, c.user, log), c.reply) << c.user;
    EXPECT_STREQ(transport.getBanner().getString(), SshServer::bannerText) << c.user;
  }
}

// Gives each test a server of its own and a transport that is already logged in. A failed
// assertion in SetUp keeps the test body from running, so the tests can rely on the login. The
// server is declared first and therefore destroyed last, after the transport that talks to it.
class SshTunnelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(openTransport(transport, server.port(), log));
    ASSERT_TRUE(transport.keyExchange(server.fingerprint().c_str(), false, nullptr, log));
    ASSERT_TRUE(logIn(transport, log));
  }

  SshServer server;
  SshTransport transport;
  RecordingLog log;
};

TEST_F(SshTunnelTest, DirectTcpChannelCarriesBytesBothWaysBeyondTheWindow) {
  LoopbackPeer echo;
  SshChannel channel;
  ASSERT_TRUE(openDirectChannel(transport, channel, echo.port(), log));
  ASSERT_TRUE(echo.accept());

  const std::string outgoing = patternText(100000);
  std::string arrived;
  // The peer has to read while the transport sends: 100000 bytes may exceed what the window and
  // the socket buffers hold, and a send with nobody reading could then wait forever.
  std::thread reader([&] { arrived = echo.receive(int(outgoing.size())); });
  bool sent = transport.channelSendData(channel, reinterpret_cast<const uint8_t*>(outgoing.data()),
                                        uint32_t(outgoing.size()), 32767, nullptr, log);
  reader.join();
  EXPECT_TRUE(sent);
  EXPECT_EQ(arrived, outgoing);

  // More than our window, so it arrives only if we adjust the window as it fills.
  const std::string incoming = patternText(SshChannel::defaultInitialWindow + 50000);
  // The peer writes on its own thread because its send can block until this thread reads the
  // channel and opens the window again.
  std::thread writer([&] { echo.sendAll(incoming); });
  std::string received = readChannel(transport, channel, log, incoming.size());
  writer.join();
  EXPECT_EQ(received, incoming);

  // The closing runs in order: the peer's close arrives as an EOF with no data, then our EOF and
  // CLOSE go out.
  echo.closeAccepted();
  EXPECT_TRUE(readChannel(transport, channel, log, 1).empty());
  EXPECT_TRUE(channel.eofReceived);
  EXPECT_TRUE(transport.channelSendEof(channel, nullptr, log));
  EXPECT_TRUE(transport.channelSendClose(channel, nullptr, log));
  // The result is dropped on purpose: this read is there to take in the server's CLOSE, which sets
  // closeReceived.
  readChannel(transport, channel, log, 1);
  EXPECT_TRUE(channel.closeReceived);
  EXPECT_FALSE(log.has("error Sending CHANNEL_CLOSE again?"));
}

TEST_F(SshTunnelTest, RekeyOfOurOwnKeepsTheDataThatArrivesMeanwhile) {
  LoopbackPeer echo;
  SshChannel channel;
  ASSERT_TRUE(openDirectChannel(transport, channel, echo.port(), log));
  ASSERT_TRUE(echo.accept());
  const std::string early = patternText(20000);
  echo.sendAll(early);
  // Once sshd's data is waiting at our socket, the exchange reads it before the server's KEXINIT.
  bool fatal = false;
  bool aborted = false;
  bool timedOut = false;
  ASSERT_TRUE(transport.getSocket().waitReadable(0, 10000, nullptr, fatal, aborted, timedOut, log));
  // A second exchange on a transport that already has keys is the rekey. Channel data that it
  // meets on the way must be kept for the read below.
  ASSERT_TRUE(transport.keyExchange(server.fingerprint().c_str(), false, nullptr, log));
  EXPECT_EQ(readChannel(transport, channel, log, early.size()), early);

  const std::string late = "after the new keys";
  ASSERT_TRUE(transport.channelSendData(channel, reinterpret_cast<const uint8_t*>(late.data()), uint32_t(late.size()),
                                        32767, nullptr, log));
  EXPECT_EQ(echo.receive(int(late.size())), late);
}

TEST_F(SshTunnelTest, RefusedTargetReportsTheServersReason) {
  SshChannel channel;
  channel.channelType.setString("direct-tcpip");
  channel.clientChannelNum = 3;
  channel.targetHost.setString("127.0.0.1");
  // Nothing listens on this port, so sshd's own connection attempt fails. The channel is set up by
  // hand because openDirectChannel() keeps the failure code to itself.
  channel.targetPort = LoopbackPeer::unusedPort();
  uint32_t failCode = 0;
  StringBuffer failText;
  SshReadStatus status;
  EXPECT_FALSE(transport.openChannel(channel, failCode, failText, status, nullptr, log));
  EXPECT_EQ(failCode, 2u);  // SSH_OPEN_CONNECT_FAILED
  EXPECT_TRUE(log.has("error The server refused to open the channel."));
}

}  // namespace
