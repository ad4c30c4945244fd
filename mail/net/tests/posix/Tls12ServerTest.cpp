/*
 * Tests the TLS client against OpenSSL's own server: which suites, groups, signature schemes and
 * versions complete a handshake, and which changes on the way make it fail. The plain tests let
 * exchangeLine() connect, pass one line and return the server's printout, which names the version
 * and suite agreed on. In the tests of altered handshakes the client connects to a LoopbackPeer
 * instead, while a LoopbackClient holds the connection to the real server, and the test thread
 * carries the records between them and changes a byte. There the client runs on a thread of its
 * own, since connect() returns only when the handshake is over.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SChannelZuradid.h"
#include "mail/net/TlsProtocol.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/CommandOutput.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

std::string text(const DataBuffer& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

std::string logText(const RecordingLog& log) {
  std::string all;
  for (const std::string& entry : log.entries) all += entry + "\n";
  return all;
}

// A server that sends every line back reversed, with the trusted certificate and the extra arguments.
std::string reversingServer(const std::string& arguments) {
  // With -naccept 1 the server ends after one connection, so each handshake needs a newly started
  // server.
  return "-rev -naccept 1 -cert server.pem -key server.key " + arguments;
}

// Connects, sends a line, checks that it came back reversed and closes; answers what the server printed.
std::string exchangeLine(OpensslServer& server, RecordingLog& log, const char* protocol = "") {
  SChannelZuradid client;
  client.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
  client.setSslProtocol(protocol);
  bool connectFlag = false;
  EXPECT_TRUE(client.connect("localhost", server.port(), 5000, 0, log, connectFlag, nullptr, false)) << logText(log);
  std::string line = "mailbox over TLS\n";
  EXPECT_TRUE(
      client.sendBytes(reinterpret_cast<const uint8_t*>(line.data()), uint32_t(line.size()), 0, 5000, log, nullptr));
  std::string received;
  // TLS may deliver the line in pieces, so reading goes on to the newline. A failed read leaves
  // the loop, and the comparison below then shows what had arrived.
  while (received.find('\n') == std::string::npos) {
    DataBuffer out;
    bool timedOut = false, aborted = false, fatal = false, end = false, closed = false;
    if (!client.receiveBytes(out, 0, 5000, log, nullptr, timedOut, aborted, fatal, end, closed)) break;
    received += text(out);
  }
  EXPECT_EQ(received, "SLT revo xobliam\n");
  EXPECT_TRUE(client.close(true, 0, 5000, log, nullptr));
  return server.stop();
}

// A plain TCP connection to a loopback port, on the system's own calls.
class LoopbackClient {
 public:
  // Nothing is thrown on failure: if no socket could be made, connect() on -1 fails as well.
  // Callers therefore check connected() before they send.
  explicit LoopbackClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~LoopbackClient() { ::close(socket_); }

  bool connected() const { return connected_; }
  void send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), 0); }
  // One whole TLS record, header included; empty when the connection ends first.
  std::string receiveRecord() {
    std::string header = receive(5);
    // Bytes 3 and 4 hold the length, high byte first: 02 8A gives 512 + 138 = 650. Without the
    // uint8_t casts, a byte from 0x80 up would turn negative where char is signed.
    return header.size() == 5 ? header + receive(uint8_t(header[3]) << 8 | uint8_t(header[4])) : std::string();
  }

 private:
  std::string receive(size_t count) {
    std::string bytes(count, '\0');
    size_t done = 0;
    while (done < count) {
      // recv() may return fewer bytes than asked for, so it is repeated for the rest. On an error
      // or a closed connection the partial bytes are dropped, and an empty string tells the caller
      // so.
      ssize_t got = ::recv(socket_, &bytes[done], count - done, 0);
      if (got <= 0) return std::string();
      done += size_t(got);
    }
    return bytes;
  }

  int socket_;
  bool connected_ = false;
};

class Tls12ServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(tlsTestCertDir().empty()) << "the test certificates were not made"; }
};

// A server held to one group can finish an ECDHE handshake only on that group.
TEST_F(Tls12ServerTest, EachSuiteAndGroupCompletesATls12Handshake) {
  // RSA key exchange is offered only to a server that needs an older version.
  const struct {
    const char* suite;
    const char* group;
    const char* protocol;
  } cases[] = {
      {"ECDHE-RSA-AES128-GCM-SHA256", "X25519", ""},
      {"ECDHE-RSA-AES128-GCM-SHA256", "P-256", ""},
      {"ECDHE-RSA-AES256-GCM-SHA384", "X25519", ""},
      {"ECDHE-RSA-AES256-GCM-SHA384", "P-256", ""},
      {"AES128-GCM-SHA256", "X25519", "TLS 1.1"},
      {"AES256-GCM-SHA384", "X25519", "TLS 1.0"},
      {"AES128-SHA256", "X25519", "TLS 1.0"},
      {"AES256-SHA256", "X25519", "TLS 1.0"},
      // TLS 1.0's suites under TLS 1.2: the PRF's hash is SHA-256 and each CBC record has its own IV.
      {"AES128-SHA", "X25519", "TLS 1.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.suite) + " " + c.group);
    OpensslServer server;
    // The suites without ECDHE in their name send the secret under the server's RSA key, so the
    // group has no part in those rows.
    ASSERT_TRUE(server.start(reversingServer(std::string("-cipher ") + c.suite + " -groups " + c.group)));
    RecordingLog log;
    std::string seen = exchangeLine(server, log, c.protocol);
    // The protocol setting is a lower limit: rows that allow TLS 1.0 or 1.1 must still end up on
    // TLS 1.2, the best that both sides speak.
    EXPECT_NE(seen.find("Protocol version: TLSv1.2\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find(std::string("Ciphersuite: ") + c.suite + "\n"), std::string::npos) << seen;
  }
}

TEST_F(Tls12ServerTest, TheServerKeyIsCheckedUnderEachSignatureScheme) {
  // The suite stays an ECDHE one because only there does the server sign its key exchange; with
  // RSA key exchange there would be no signature to check. Holding the server to one scheme makes
  // sure that the named one is used.
  for (const char* scheme : {"rsa_pss_rsae_sha256", "rsa_pss_rsae_sha512", "rsa_pkcs1_sha256", "rsa_pkcs1_sha384"}) {
    SCOPED_TRACE(scheme);
    OpensslServer server;
    ASSERT_TRUE(server.start(reversingServer(std::string("-cipher ECDHE-RSA-AES128-GCM-SHA256 -sigalgs ") + scheme)));
    RecordingLog log;
    std::string seen = exchangeLine(server, log);
    EXPECT_TRUE(log.has("info The signature of the server's key is verified.")) << logText(log);
    EXPECT_NE(seen.find("Protocol version: TLSv1.2\n"), std::string::npos) << seen;
  }
}

TEST_F(Tls12ServerTest, ATls12CertificateRequestIsAnsweredWithAnEmptyCertificate) {
  OpensslServer server;
  // A lower-case -verify asks for a client certificate without insisting on one, so the handshake
  // can go on after the empty answer.
  ASSERT_TRUE(server.start(reversingServer("-tls1_2 -verify 1")));
  RecordingLog log;
  std::string seen = exchangeLine(server, log);
  EXPECT_TRUE(log.has("info Sending 0-length certificate (this is normal).")) << logText(log);
  EXPECT_NE(seen.find("No peer certificate"), std::string::npos) << seen;
}

TEST_F(Tls12ServerTest, ServersOfOlderVersionsAreMetOnlyWhenTheirVersionIsAskedFor) {
  const struct {
    const char* option;
    const char* protocol;
    // The newline belongs to the match: "TLSv1" alone would also be found in "TLSv1.1".
    const char* printed;
  } cases[] = {
      {"-tls1", "TLS 1.0", "TLSv1\n"},
      {"-tls1_1", "tls11", "TLSv1.1\n"},
      {"-tls1_1", "TLS 1.0", "TLSv1.1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.protocol);
    OpensslServer server;
    // OpenSSL's higher security levels can rule out these old versions, so level 0 is set to let
    // the server speak them at all.
    ASSERT_TRUE(server.start(reversingServer(std::string(c.option) + " -cipher AES128-SHA:@SECLEVEL=0")));
    RecordingLog log;
    std::string seen = exchangeLine(server, log, c.protocol);
    EXPECT_NE(seen.find(std::string("Protocol version: ") + c.printed), std::string::npos) << seen;
  }
}

TEST_F(Tls12ServerTest, AServerOfferingOnlyTls10Or11IsRefusedByDefault) {
  const struct {
    const char* option;
    // The last two rows set a lower limit just above the server's version, so naming an older
    // version is not enough by itself: it has to reach down to the server's.
    const char* protocol;
  } cases[] = {{"-tls1", ""}, {"-tls1_1", ""}, {"-tls1", "default"}, {"-tls1", "TLS 1.1"}, {"-tls1_1", "TLS 1.2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.protocol);
    OpensslServer server;
    ASSERT_TRUE(server.start(reversingServer(std::string(c.option) + " -cipher AES128-SHA:@SECLEVEL=0")));
    SChannelZuradid client;
    client.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
    client.setSslProtocol(c.protocol);
    RecordingLog log;
    bool connectFlag = false;
    EXPECT_FALSE(client.connect("localhost", server.port(), 5000, 0, log, connectFlag, nullptr, false));
    server.stop();
  }
}

// Someone between the two lowers the version of the client's hello; the server, which speaks TLS 1.0 to
// TLS 1.3, answers with TLS 1.0 and marks its random, and the client stops there.
TEST_F(Tls12ServerTest, AHelloPushedDownToTls10OnTheWayIsRefused) {
  OpensslServer server;
  ASSERT_TRUE(server.start(reversingServer("-min_protocol TLSv1 -cipher AES128-SHA:@SECLEVEL=0")));
  LoopbackPeer relay;
  SChannelZuradid client;
  client.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
  // Even a client that accepts TLS 1.0 sees the push.
  client.setSslProtocol("TLS 1.0");
  RecordingLog log;
  // Starts as true, so the check at the end passes only if connect() really returned false. The
  // thread writes it, so it may be read only after join().
  bool connected = true;
  std::thread handshake([&] {
    bool connectFlag = false;
    connected = client.connect("localhost", relay.port(), 5000, 0, log, connectFlag, nullptr, false);
  });
  ASSERT_TRUE(relay.accept());
  std::string header = relay.receive(5);
  ASSERT_EQ(header.size(), 5u);
  std::string hello = header + relay.receive(uint8_t(header[3]) << 8 | uint8_t(header[4]));
  // The hello's version follows 5 bytes of record header and 4 of handshake header. 03 03 is TLS
  // 1.2; setting the byte at 10 to 1 makes it 03 01, TLS 1.0.
  ASSERT_EQ(hello.substr(9, 2), std::string("\x03\x03"));
  hello[10] = 1;
  LoopbackClient toServer(server.port());
  ASSERT_TRUE(toServer.connected());
  toServer.send(hello);
  std::string answer = toServer.receiveRecord();
  ASSERT_GT(answer.size(), 5u + 4 + 2 + 32);
  // The mark fills the last 8 of the random's 32 bytes: 5 + 4 + 2 + 24 = 35 is its offset in the
  // record. The length is given explicitly because the mark ends in a zero byte, which a plain
  // literal would lose.
  EXPECT_EQ(answer.substr(5 + 4 + 2 + 24, 8), std::string("DOWNGRD\0", 8));
  relay.sendAll(answer);
  handshake.join();
  EXPECT_FALSE(connected);
  EXPECT_TRUE(log.has("error The server's random shows that the connection was downgraded.")) << logText(log);
}

// The server's flight up to ServerHelloDone, as one run of handshake bytes.
std::string serverFlight(LoopbackClient& server) {
  std::string handshake;
  for (;;) {
    std::string record = server.receiveRecord();
    // Type 22 is a handshake record. An alert, a closed connection or a record without content
    // gives an empty flight, which the callers' size checks catch.
    if (record.size() <= 5 || record[0] != 22) return std::string();
    // Record headers are dropped because a message may span records or share one; offsets into the
    // flight then count handshake bytes alone.
    handshake += record.substr(5);
    // ServerHelloDone is the flight's last message, and an empty one.
    if (handshake.size() >= 4 && handshake.compare(handshake.size() - 4, 4, std::string("\x0E\0\0\0", 4)) == 0)
      return handshake;
  }
}

// The signature covers both randoms and the server's key: a change to either part fails it.
TEST_F(Tls12ServerTest, AServerKeyExchangeChangedOnTheWayIsRefused) {
  const struct {
    const char* name;
    // The first case's 11 skips the 4-byte handshake header and the 2-byte version, then goes 5
    // bytes into the random. A changed random fails the check because the server signed the one it
    // sent.
    size_t offset;  // into the flight; 0 for the last byte of the signature
  } cases[] = {{"a byte of the server random", 4 + 2 + 5}, {"a byte of the signature", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpensslServer server;
    ASSERT_TRUE(server.start(reversingServer("-cipher ECDHE-RSA-AES128-GCM-SHA256")));
    LoopbackPeer relay;
    SChannelZuradid client;
    client.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
    RecordingLog log;
    bool connected = true;
    std::thread handshake([&] {
      bool connectFlag = false;
      connected = client.connect("localhost", relay.port(), 5000, 0, log, connectFlag, nullptr, false);
    });
    ASSERT_TRUE(relay.accept());
    std::string header = relay.receive(5);
    ASSERT_EQ(header.size(), 5u);
    LoopbackClient toServer(server.port());
    ASSERT_TRUE(toServer.connected());
    toServer.send(header + relay.receive(uint8_t(header[3]) << 8 | uint8_t(header[4])));
    std::string flight = serverFlight(toServer);
    ASSERT_GT(flight.size(), 8u);
    // The ServerKeyExchange ends where ServerHelloDone begins; its last byte is the signature's.
    size_t at = c.offset != 0 ? c.offset : flight.size() - 5;
    flight[at] = char(flight[at] ^ 0x01);
    std::string records;
    // A record may carry at most 16384 bytes of plain content, so a longer flight is split. 20000
    // bytes would go out as 16384 and 3616, with the length bytes 40 00 and 0E 20.
    for (size_t start = 0; start < flight.size(); start += 16384) {
      std::string fragment = flight.substr(start, 16384);
      records += std::string{22, 3, 3, char(fragment.size() >> 8), char(fragment.size() & 0xFF)} + fragment;
    }
    relay.sendAll(records);
    handshake.join();
    EXPECT_FALSE(connected);
    EXPECT_TRUE(log.has("error The signature of the server's key does not verify.")) << logText(log);
  }
}

// The master secret the server wrote to its key log for the client random.
std::string loggedMasterSecret(const std::string& keyLog, const std::string& clientRandom) {
  // A key log line reads CLIENT_RANDOM, the random and the secret, both in hex. The random picks
  // out this connection's line, and -i makes the case of the hex digits irrelevant.
  std::string printed = commandOutput("grep -i '^CLIENT_RANDOM " + hexOf(clientRandom) + " ' '" + keyLog + "'");
  // The secret follows the last space; 96 digits are its 48 bytes, and the limit cuts off the
  // newline. If nothing was printed, npos + 1 is 0 and the result is empty, which the caller's
  // size check reports.
  std::string hex = printed.substr(printed.find_last_of(' ') + 1, 96);
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

std::string receiveRecord(LoopbackPeer& peer) {
  std::string header = peer.receive(5);
  return header.size() == 5 ? header + peer.receive(uint8_t(header[3]) << 8 | uint8_t(header[4])) : std::string();
}

// The server's keys come from its key log, so the relay can open its Finished, change one byte of the
// verify data and seal it again: the record itself is sound, only what it says is wrong.
TEST_F(Tls12ServerTest, AServerFinishedWithOneWrongByteFailsTheHandshake) {
  // Absolute: the server writes it from its own folder.
  std::string keyLog = std::filesystem::absolute(TEST_OUTPUT_DIR "/finished-keys.log").string();
  // Lines of an earlier run must not remain in the file that the secret is looked up in.
  std::remove(keyLog.c_str());
  OpensslServer server;
  ASSERT_TRUE(server.start(reversingServer("-cipher ECDHE-RSA-AES128-GCM-SHA256 -keylogfile " + keyLog)));
  LoopbackPeer relay;
  SChannelZuradid client;
  client.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
  RecordingLog log;
  bool connected = true;
  std::thread handshake([&] {
    bool connectFlag = false;
    connected = client.connect("localhost", relay.port(), 5000, 0, log, connectFlag, nullptr, false);
  });
  ASSERT_TRUE(relay.accept());
  std::string hello = receiveRecord(relay);
  // 5 + 4 + 2 + 32 = 43 bytes reach to the end of the client random, which is cut out at offset 11
  // further down.
  ASSERT_GT(hello.size(), 43u);
  LoopbackClient toServer(server.port());
  ASSERT_TRUE(toServer.connected());
  toServer.send(hello);
  std::string flight = serverFlight(toServer);
  ASSERT_GT(flight.size(), 4u);
  // Packing the flight into one record does not disturb the Finished values, since those hash the
  // handshake messages without record headers. The flight has to fit into one record's 16384 bytes
  // for this.
  relay.sendAll(std::string{22, 3, 3, char(flight.size() >> 8), char(flight.size() & 0xFF)} + flight);
  // ClientKeyExchange, ChangeCipherSpec and Finished.
  for (int i = 0; i < 3; ++i) toServer.send(receiveRecord(relay));
  std::string changeCipherSpec = toServer.receiveRecord();
  std::string finished = toServer.receiveRecord();
  ASSERT_EQ(changeCipherSpec.substr(0, 1), "\x14");
  ASSERT_GT(finished.size(), 5u);

  // This object stands in for the client's state, filled by hand with what the key derivation
  // takes: both randoms, the server's choice of suite, the master secret and the version. It is
  // given the client's view, so its pendingRead holds the keys the server writes with.
  TlsProtocol keys;
  RecordingLog keyLogText;
  keys.clientHello.reset(new TlsClientHello());
  keys.clientHello->random.appendBytes(reinterpret_cast<const uint8_t*>(hello.data()) + 11, 32);
  keys.serverHello.reset(new TlsServerHello());
  // A handshake length has three bytes, at 1 to 3. The highest is left out because a ServerHello
  // stays far below 65536 bytes.
  uint32_t helloLength = uint8_t(flight[2]) << 8 | uint8_t(flight[3]);
  ASSERT_TRUE(keys.serverHello->parse(reinterpret_cast<const uint8_t*>(flight.data()) + 4, helloLength, keyLogText));
  std::string master = loggedMasterSecret(keyLog, hello.substr(11, 32));
  ASSERT_EQ(master.size(), 48u);
  keys.masterSecret.appendBytes(reinterpret_cast<const uint8_t*>(master.data()), 48);
  // TLS 1.2 is version 3.3 on the wire.
  keys.minorVersion = 3;
  ASSERT_TRUE(keys.deriveKeys(keyLogText));
  // Sequence numbers restart at zero with the new keys, and Finished is the first record under
  // them. The resealed record takes the same number because the client also expects zero.
  const uint8_t firstSequence[8] = {};
  DataBuffer sealed;
  DataBuffer plain;
  sealed.appendBytes(reinterpret_cast<const uint8_t*>(finished.data()) + 5, uint32_t(finished.size() - 5));
  ASSERT_TRUE(keys.pendingRead->unprotect(firstSequence, 22, 3, 3, sealed, plain, keyLogText));
  // A TLS 1.2 Finished is a 4-byte header and 12 bytes of verify data, and its message type is 20.
  // Byte 15 is therefore the last of the verify data, and flipping it leaves the header intact.
  ASSERT_EQ(plain.getSize(), 16u);
  ASSERT_EQ(plain.firstByte(), 20);
  std::string changed(reinterpret_cast<const char*>(plain.getData()), plain.getSize());
  changed[15] = char(changed[15] ^ 0x01);
  DataBuffer resealed;
  ASSERT_TRUE(keys.pendingRead->protect(firstSequence, 22, 3, 3, reinterpret_cast<const uint8_t*>(changed.data()),
                                        uint32_t(changed.size()), resealed, keyLogText));
  std::string record(reinterpret_cast<const char*>(resealed.getData()), resealed.getSize());
  // ChangeCipherSpec goes first and unchanged, since it makes the client switch to the keys that
  // open the next record. The resealed bytes carry no record header, so one is built with their
  // length.
  relay.sendAll(changeCipherSpec + std::string{22, 3, 3, char(record.size() >> 8), char(record.size() & 0xFF)} +
                record);
  handshake.join();
  EXPECT_FALSE(connected);
  EXPECT_TRUE(log.has("error Verify data in Server FINISHED message is invalid.")) << logText(log);
}

TEST_F(Tls12ServerTest, AServerOfferingOnlyTls13IsNotMet) {
  OpensslServer server;
  ASSERT_TRUE(server.start(reversingServer("-tls1_3")));
  SChannelZuradid client;
  client.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
  RecordingLog log;
  bool connectFlag = false;
  EXPECT_FALSE(client.connect("localhost", server.port(), 5000, 0, log, connectFlag, nullptr, false));
  // The server's refusal arrives as a protocol version alert. Its description in the log shows
  // that the version ended the handshake, not the certificate or a lost connection.
  EXPECT_TRUE(log.has("data descrip=protocol version")) << logText(log);
}

}  // namespace
