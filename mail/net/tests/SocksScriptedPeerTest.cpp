/*
 * Runs the SOCKS4 and SOCKS5 client handshakes against a scripted proxy and compares the exact
 * bytes on the wire. A test scripts the proxy's replies, points the settings at its port, connects
 * through it and then reads the requests back from the peer. Successful replies are followed by
 * one extra byte, which shows where the client stopped reading. The socket and the log belong to
 * the fixture, so tests that loop over cases clear the log before the next connect.
 */
#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ClsSocksClient.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/SocksConnect.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/ScriptedProxyPeer.h"

namespace {

using Step = ScriptedProxyPeer::Step;

// Values above 127 are allowed: the cast keeps the low eight bits, so 225 becomes the byte 0xE1.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int value : values) out += char(value);
  return out;
}

// The byte the peer sends right behind its last reply: read back, it shows that the reply was taken
// exactly, neither short nor long.
const std::string tunnelByte = "T";

bool readsTunnelByte(ZuradidSocket& socket, LogBase& log) {
  DataBuffer next;
  SocketReadParams params;
  // A reply read one byte short would leave its last byte here instead of the 'T'; one read too
  // long would have swallowed the 'T'.
  return socket.ReadN(1, next, params, log) && next.getSize() == 1 && next.getData()[0] == 'T';
}

class SocksScriptedPeerTest : public ::testing::Test {
 protected:
  ClsSocksClient settings;
  ZuradidSocket socket;
  RecordingLog log;
  bool connectFlag = false;
  int failReason = 0;

  void pointAt(const ScriptedProxyPeer& peer, const char* username, const char* password) {
    settings.put_SocksHostname("127.0.0.1");
    settings.put_SocksPort(peer.port());
    settings.put_SocksUsername(username);
    settings.put_SocksPassword(password);
  }
};

TEST_F(SocksScriptedPeerTest, Socks4RequestCarriesPortAddressAndUserName) {
  ScriptedProxyPeer peer({{true, 10, "", bytes({0, 90, 0, 0, 0, 0, 0, 0}) + tunnelByte}});
  pointAt(peer, "u", "");
  StringBuffer target;
  target.append("10.1.2.3");
  ASSERT_TRUE(Socks4Connect(socket, target, 993, "", 0, 5000, log, connectFlag, nullptr, failReason, settings));
  EXPECT_TRUE(readsTunnelByte(socket, log));
  // Version 4, command 1 (connect), the port in network order, the address, then the user name "u"
  // (117) with its closing zero. Port 993 is 3 * 256 + 225, hence the bytes 3 and 225.
  EXPECT_EQ(peer.received().at(0), bytes({4, 1, 3, 225, 10, 1, 2, 3, 117, 0}));
}

TEST_F(SocksScriptedPeerTest, Socks4RefusalOrBadTargetFails) {
  struct Case {
    const char* target;
    int resultCode;  // 0: no exchange is expected
    const char* error;
  };
  const Case cases[] = {
      {"127.0.0.1", 91, "error SOCKS4 connect request denied."},
      {"1.2.3.400", 0, "error DNS lookup of target hostname failed. (for SOCKS4)"},
  };
  for (const Case& c : cases) {
    std::vector<Step> script;
    // The request is 11 bytes here: 8 fixed ones, "ab" and the closing zero. For the bad target
    // the script stays empty, so the peer's thread ends without accepting a connection.
    if (c.resultCode != 0) script.push_back({true, 11, "", bytes({0, c.resultCode, 0, 0, 0, 0, 0, 0})});
    ScriptedProxyPeer peer(script);
    pointAt(peer, "ab", "");
    log.entries.clear();
    StringBuffer target;
    target.append(c.target);
    EXPECT_FALSE(Socks4Connect(socket, target, 25, "", 0, 5000, log, connectFlag, nullptr, failReason, settings));
    EXPECT_TRUE(log.has(c.error)) << c.target;
    if (c.resultCode != 0) {
      EXPECT_TRUE(log.has("long resultCode=" + std::to_string(c.resultCode)));
    }
  }
}

// The server's side of a SOCKS5 exchange without login, from its method choice on.
struct Socks5Case {
  const char* name;
  std::string methodReply;
  std::string connectReply;  // empty when the exchange ends at the method choice
  const char* error;         // null when the tunnel must stand
  const char* detail;        // the entry that names what the server said, when it failed
};

TEST_F(SocksScriptedPeerTest, Socks5RepliesOfEveryAddressKindAndRefusals) {
  const std::string accepted = bytes({5, 0});
  // The reply's length depends on the address kind in its fourth byte: 10 bytes for IPv4, 22 for
  // IPv6, and 11 for the four-letter name, whose length byte comes first. A client that assumed a
  // fixed 10 would fail the tunnel byte check in the last two. Kind 9 has no known length, so that
  // reply stops after the kind.
  const Socks5Case cases[] = {
      {"ipv4 bound", accepted, bytes({5, 0, 0, 1, 10, 0, 0, 1, 0x1f, 0x90}), nullptr, nullptr},
      {"ipv6 bound", accepted, bytes({5, 0, 0, 4, 0x20, 1, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x1f, 0x90}),
       nullptr, nullptr},
      {"name bound", accepted, bytes({5, 0, 0, 3, 4}) + "host" + bytes({0, 80}), nullptr, nullptr},
      {"no method", bytes({5, 255}), "", "error No acceptable SOCKS5 methods", "long method=255"},
      {"refused", accepted, bytes({5, 5, 0, 1, 0, 0, 0, 0, 0, 0}), "error SOCKS5 server rejected connection request",
       "long status=5"},
      {"bad kind", accepted, bytes({5, 0, 0, 9}), "error Invalid response from SOCKS5 server", nullptr},
  };
  for (const Socks5Case& c : cases) {
    std::vector<Step> script = {{true, 3, "", c.methodReply}};
    // The connect request comes on the same connection, so newConnection is false. It takes 10
    // bytes: 4 of header, 4 of address and 2 of port.
    if (!c.connectReply.empty()) script.push_back({false, 10, "", c.connectReply + tunnelByte});
    ScriptedProxyPeer peer(script);
    pointAt(peer, "", "");
    log.entries.clear();
    StringBuffer target;
    target.append("127.0.0.1");
    bool ok = Socks5Connect(socket, target, 8080, "", 0, 5000, log, connectFlag, nullptr, failReason, settings);
    EXPECT_EQ(ok, c.error == nullptr) << c.name;
    if (ok) {
      EXPECT_TRUE(readsTunnelByte(socket, log)) << c.name;
    } else {
      EXPECT_TRUE(log.has(c.error)) << c.name;
    }
    if (c.detail != nullptr) {
      EXPECT_TRUE(log.has(c.detail)) << c.name;
    }
    // Without a user name the client offers one method, 0, meaning no login.
    EXPECT_EQ(peer.received().at(0), bytes({5, 1, 0})) << c.name;
    if (!c.connectReply.empty()) {
      // The port is in network order: 0x1f90 is 31 * 256 + 144, which is 8080.
      EXPECT_EQ(peer.received().at(1), bytes({5, 1, 0, 1, 127, 0, 0, 1, 0x1f, 0x90})) << c.name;
    }
  }
}

TEST_F(SocksScriptedPeerTest, Socks5LogsInWithNameTargetsAndKeepsThePasswordOutOfTheLog) {
  struct Case {
    int loginStatus;
    bool tunnel;
  };
  const Case cases[] = {{0, true}, {1, false}};
  // Address kind 3 sends the host name itself, so the proxy does the lookup. The 12 is the length
  // of "mail.example", and port 143 fits in the low byte.
  const std::string request = bytes({5, 1, 0, 3, 12}) + "mail.example" + bytes({0, 143});
  for (const Case& c : cases) {
    // Choosing method 2 asks for the login, which takes 11 bytes: a version byte, then a length
    // byte and four characters for the name and again for the password. A status other than 0
    // refuses it, and no connect request is scripted after that.
    std::vector<Step> script = {{true, 4, "", bytes({5, 2})}, {false, 11, "", bytes({1, c.loginStatus})}};
    if (c.tunnel)
      script.push_back({false, int(request.size()), "", bytes({5, 0, 0, 1, 1, 2, 3, 4, 0, 1}) + tunnelByte});
    ScriptedProxyPeer peer(script);
    pointAt(peer, "user", "pa55");
    log.entries.clear();
    StringBuffer target;
    // The blanks around the name must not reach the wire; the expected request holds the bare 12
    // characters.
    target.append(" mail.example ");
    bool ok = Socks5Connect(socket, target, 143, "", 0, 5000, log, connectFlag, nullptr, failReason, settings);
    EXPECT_EQ(ok, c.tunnel);
    EXPECT_EQ(peer.received().at(0), bytes({5, 2, 0, 2}));
    EXPECT_EQ(peer.received().at(1), bytes({1, 4}) + "user" + bytes({4}) + "pa55");
    if (c.tunnel) {
      EXPECT_EQ(peer.received().at(2), request);
      EXPECT_TRUE(readsTunnelByte(socket, log));
    } else {
      EXPECT_TRUE(log.has("error SOCKS5 server rejected username/password"));
    }
    for (const std::string& entry : log.entries) EXPECT_EQ(entry.find("pa55"), std::string::npos) << entry;
  }
}

}  // namespace
