/*
 * Plays a scripted server against the TLS client handshake and checks the ClientHello it sends and
 * the server flights it refuses. Where the server speaks at all, its bytes are sent before
 * handshake() runs, so they wait in the socket and one thread can play both sides. The tests of
 * the hello queue a fatal alert to end the handshake and then read what the client wrote. The
 * tests of bad flights use a new connection and engine for each case and look for the exact error
 * in that case's own log.
 */
#include <string>

#include "mail/net/tests/TlsLoopbackFixture.h"

namespace {

// A ServerHello body: version, random, empty session id, suite, no compression.
std::string serverHelloBody(int minor, int suite, const std::string& randomTail = "rrrrrrrr") {
  // The body is 2 + 24 + 8 + 1 + 2 + 1 = 38 bytes. The last eight random bytes are a parameter
  // because a downgrade mark stands there.
  return std::string{3, char(minor)} + std::string(24, 'r') + randomTail +
         std::string{0, char(suite >> 8), char(suite & 0xFF), 0};
}

class TlsHandshakePeerTest : public TlsLoopbackFixture {
 protected:
  // The ClientHello record the client sent: its header, then its handshake message.
  std::string receiveClientHello() {
    std::string header = peer.receive(5);
    // A short header gives an empty string rather than a length read from bytes that are not
    // there.
    if (header.size() != 5) return std::string();
    // The length is big-endian: 0x01 0x2C gives 300. The uint8_t casts stop a byte of 0x80 or more
    // from counting as negative.
    int length = uint8_t(header[3]) << 8 | uint8_t(header[4]);
    return header + peer.receive(length);
  }

  // The suite list of a ClientHello record, whose session id is empty.
  static std::string offeredSuites(const std::string& hello) {
    size_t suitesAt = 5 + 4 + 2 + 32 + 1;
    // The offset comes to 44, so the list length is at 44 and 45 and the suites start at 46. A
    // session id of any length would push both back.
    if (hello.size() < suitesAt + 2) return std::string();
    size_t length = size_t(uint8_t(hello[suitesAt]) << 8 | uint8_t(hello[suitesAt + 1]));
    return hello.substr(suitesAt + 2, length);
  }
};

TEST_F(TlsHandshakePeerTest, TheClientHelloOffersTls12InATls10RecordWithItsHostNameAndOnlyEcdheSuites) {
  // Level 2 and code 0x28 (40) make a fatal handshake_failure. It is already waiting when the
  // client has sent its hello, so handshake() fails without a ServerHello ever being needed.
  peer.sendAll(record(21, std::string("\x02\x28", 2)));
  client.setServerName("mail.example.test");
  EXPECT_FALSE(client.handshake(endpoint, params, log, false));
  std::string hello = receiveClientHello();
  ASSERT_GT(hello.size(), 50u);
  EXPECT_EQ(hello.substr(0, 3), std::string("\x16\x03\x01"));
  // Offset 9 is past the record header (5) and the message header (4). The record says 3.1 while
  // the hello itself says 3.3.
  EXPECT_EQ(hello.substr(9, 2), std::string("\x03\x03"));
  EXPECT_EQ(offeredSuites(hello), std::string("\xC0\x2F\xC0\x30", 4));
  // Each outer length counts what it encloses: the name has 17 characters, the list 17 + 3 = 20
  // bytes and the extension 20 + 2 = 22. The explicit 26 keeps the zero bytes in the string.
  EXPECT_NE(hello.find(std::string("\x00\x00\x00\x16\x00\x14\x00\x00\x11mail.example.test", 26)), std::string::npos);
}

TEST_F(TlsHandshakePeerTest, AllowingOlderVersionsAddsTheRsaSuitesButNoStreamSuite) {
  peer.sendAll(record(21, std::string("\x02\x28", 2)));
  // Minor version 1 is TLS 1.0. Lowering the floor lengthens the suite list, but the hello still
  // names 3.3.
  client.setLowestMinorVersion(1);
  EXPECT_FALSE(client.handshake(endpoint, params, log, false));
  std::string hello = receiveClientHello();
  ASSERT_GT(hello.size(), 50u);
  EXPECT_EQ(hello.substr(9, 2), std::string("\x03\x03"));
  // Nine suites of two bytes each, with the two ECDHE ones still in front.
  EXPECT_EQ(offeredSuites(hello),
            std::string("\xC0\x2F\xC0\x30\x00\x9C\x00\x9D\x00\x3C\x00\x3D\x00\x35\x00\x2F\x00\x0A", 18));
}

TEST_F(TlsHandshakePeerTest, AnAddressGetsNoServerNameExtension) {
  peer.sendAll(record(21, std::string("\x02\x28", 2)));
  client.setServerName("127.0.0.1");
  EXPECT_FALSE(client.handshake(endpoint, params, log, false));
  std::string hello = receiveClientHello();
  // The extensions start with the groups, where a server_name would otherwise stand.
  size_t extensionsAt = 5 + 4 + 2 + 32 + 1 + 2 + 4 + 2;
  // The extensions' length is at 52, counting two suites (4 bytes) and the compression list (2),
  // so the first extension starts at 54. Type 10 with length 6 holds a 4-byte list: groups 0x001D
  // and 0x0017.
  EXPECT_EQ(hello.substr(extensionsAt + 2, 10), std::string("\x00\x0A\x00\x06\x00\x04\x00\x1D\x00\x17", 10));
  // A server_name extension would begin with type 0 and a length whose high byte is 0, so three
  // zero bytes in a row would give it away anywhere in the list.
  EXPECT_EQ(hello.find(std::string("\x00\x00\x00", 3), extensionsAt + 2), std::string::npos);
}

TEST_F(TlsHandshakePeerTest, AServerFlightOutOfTheRulesFailsTheHandshake) {
  std::string hello = record(22, handshakeMessage(2, serverHelloBody(1, 0x002F)));
  std::string certificate = record(22, handshakeMessage(11, std::string("\x00\x00\x00", 3)));
  // List length 6, then one entry of length 3. The content hardly matters, since the cases that
  // use it are refused over the key exchange message.
  std::string someCertificate =
      record(22, handshakeMessage(11, std::string("\x00\x00\x06\x00\x00\x03\x30\x01\x00", 9)));
  std::string done = record(22, handshakeMessage(14, ""));
  // Curve type 3, group 0x001D, a 32-byte key, scheme 0x0804 and a 2-byte signature. The layout is
  // whole, so the refusal comes from its place in an RSA handshake.
  std::string keyExchange = record(22, handshakeMessage(12, std::string("\x03\x00\x1D\x20", 4) + std::string(32, 'k') +
                                                                std::string("\x08\x04\x00\x02ss", 6)));
  // Older versions allowed, so that each rule of the older handshake is reached.
  const struct {
    const char* name;
    // The downgrade cases put their mark in the last eight random bytes, and both endings, 0 and
    // 1, are refused. Suite 0xC02F fails under TLS 1.0 for the pairing alone: the next case gets
    // past that check with the same suite under TLS 1.2.
    std::string flight;
    const char* error;
  } cases[] = {
      {"SSL 3.0 chosen", record(22, handshakeMessage(2, serverHelloBody(0, 0x002F))),
       "The server chose a protocol version that is not enabled."},
      {"TLS 1.3 chosen", record(22, handshakeMessage(2, serverHelloBody(4, 0x002F))),
       "The server chose a protocol version that is not enabled."},
      {"TLS 1.0 with a server that speaks TLS 1.2",
       record(22, handshakeMessage(2, serverHelloBody(1, 0x002F, std::string("DOWNGRD\x00", 8)))),
       "The server's random shows that the connection was downgraded."},
      {"TLS 1.1 with a server that speaks TLS 1.3",
       record(22, handshakeMessage(2, serverHelloBody(2, 0x002F, std::string("DOWNGRD\x01", 8)))),
       "The server's random shows that the connection was downgraded."},
      {"a TLS 1.2 suite under TLS 1.0", record(22, handshakeMessage(2, serverHelloBody(1, 0xC02F))),
       "The server chose a cipher suite its protocol version does not have."},
      {"ECDHE without ServerKeyExchange",
       record(22, handshakeMessage(2, serverHelloBody(3, 0xC02F))) + someCertificate + done,
       "Expected ServerKeyExchange but did not receive it."},
      {"RSA with a ServerKeyExchange",
       record(22, handshakeMessage(2, serverHelloBody(3, 0x009C))) + someCertificate + keyExchange + done,
       "Unexpected ServerKeyExchange for RSA key exchange."},
      {"no certificate", hello + done, "The server sent no certificate."},
      {"an RC4 suite chosen", record(22, handshakeMessage(2, serverHelloBody(1, 0x0005))), "Unsupported cipher suite."},
      {"a suite nobody offered", record(22, handshakeMessage(2, serverHelloBody(1, 0x0009))),
       "Unsupported cipher suite."},
      {"early ChangeCipherSpec", hello + record(20, "\x01"), "Should not have received the ChangeCipherSpec yet..."},
      {"no ServerHelloDone", hello + certificate + record(22, handshakeMessage(20, std::string(12, 'f'))),
       "Expected ServerHelloDone but did not receive it."},
      {"application data in the handshake", hello + record(23, "data"),
       "Received application data before the handshake completed."},
      {"no ServerHello", certificate, "Expected ServerHello but did not receive it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new peer, endpoint and engine for each case, so no unread bytes or handshake state of a
    // refused flight reach the next one.
    LoopbackPeer server;
    TlsEndpoint connection;
    bool connectFlag = false;
    ASSERT_TRUE(connection.getSocket().connect("127.0.0.1", server.port(), 0, 0, log, connectFlag, nullptr));
    ASSERT_TRUE(server.accept());
    // Bounds the wait, so a flight that does not settle the handshake fails its case after five
    // idle seconds instead of hanging.
    connection.setMaxReadIdleMs(5000);
    server.sendAll(c.flight);
    TlsProtocol engine;
    // Without this the TLS 1.0 and 1.1 cases would stop at the version check, as the test of the
    // defaults below shows.
    engine.setLowestMinorVersion(1);
    RecordingLog caseLog;
    EXPECT_FALSE(engine.handshake(connection, params, caseLog, false));
    // Connecting writes to the fixture's log, so caseLog holds this handshake only and an error
    // from an earlier case cannot satisfy the check.
    EXPECT_TRUE(caseLog.has(std::string("error ") + c.error));
    EXPECT_FALSE(engine.isHandshakeComplete());
  }
}

TEST_F(TlsHandshakePeerTest, ByDefaultOlderVersionsAndRsaKeyExchangeAreRefused) {
  const struct {
    const char* name;
    int minor;
    // 0x002F appears with each version: under minor 1 and 2 the version is refused, under 3 the
    // suite is, so the version is judged first.
    int suite;
    const char* error;
  } cases[] = {
      {"TLS 1.0", 1, 0x002F, "The server chose a protocol version that is not enabled."},
      {"TLS 1.1", 2, 0x002F, "The server chose a protocol version that is not enabled."},
      {"RSA with GCM under TLS 1.2", 3, 0x009C, "Unsupported cipher suite."},
      {"RSA with CBC under TLS 1.2", 3, 0x002F, "Unsupported cipher suite."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackPeer server;
    TlsEndpoint connection;
    bool connectFlag = false;
    ASSERT_TRUE(connection.getSocket().connect("127.0.0.1", server.port(), 0, 0, log, connectFlag, nullptr));
    ASSERT_TRUE(server.accept());
    connection.setMaxReadIdleMs(5000);
    server.sendAll(record(22, handshakeMessage(2, serverHelloBody(c.minor, c.suite))));
    // No lowest version is set on this engine, because its default is what the cases test.
    TlsProtocol engine;
    RecordingLog caseLog;
    EXPECT_FALSE(engine.handshake(connection, params, caseLog, false));
    EXPECT_TRUE(caseLog.has(std::string("error ") + c.error));
  }
}

TEST_F(TlsHandshakePeerTest, ASilentServerEndsTheHandshakeAtTheIdleTimeout) {
  // Replaces the five seconds from SetUp() so the test takes about 0.3 seconds. The peer has
  // accepted the connection but sends nothing.
  endpoint.setMaxReadIdleMs(300);
  EXPECT_FALSE(client.handshake(endpoint, params, log, false));
  // The timeout shows in params as well as in the log, so a caller can tell it from a refusal
  // without reading messages.
  EXPECT_TRUE(params.timedOut);
  EXPECT_TRUE(log.has("error Timed out waiting for incoming SSL/TLS messages."));
}

TEST_F(TlsHandshakePeerTest, AFatalAlertFromTheServerClosesTheConnection) {
  peer.sendAll(record(21, std::string("\x02\x28", 2)));
  EXPECT_FALSE(client.handshake(endpoint, params, log, false));
  EXPECT_TRUE(log.has("data descrip=handshake failure"));
  // The peer object is still open at this point, so it is the client's side that has closed the
  // connection.
  EXPECT_FALSE(endpoint.isConnected());
}

}  // namespace
