/*
 * Connects SChannelZuradid to real openssl servers and checks handshakes, client certificates, the
 * verdict on server certificates and data in both directions. A server is started with the
 * arguments a test needs, the client connects and often sends a line, and the server sends it back
 * reversed, which shows that both directions decrypt. Several tests then stop the server and
 * search its output, so that its view of the handshake is checked as well as the client's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/SChannelZuradid.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/NetFakes.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

std::string certFile(const char* name) { return tlsTestCertDir() + "/" + name; }

std::string text(const DataBuffer& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

// A server that sends every line back reversed.
std::string reversingServer(const std::string& certificate) {
  // With -naccept 1 the server takes a single connection and ends, so each connection needs a
  // server of its own. Certificate and key share a base name: "self" means self.pem and self.key.
  return "-rev -naccept 1 -cert " + certificate + ".pem -key " + certificate + ".key";
}

// The same on TLS 1.0 alone, with one suite.
std::string tls10Server(const std::string& certificate, const std::string& suite = "AES256-SHA") {
  // SECLEVEL=0 is needed because current openssl refuses TLS 1.0 at its higher security levels.
  return "-tls1 " + reversingServer(certificate) + " -cipher " + suite + ":@SECLEVEL=0";
}

// Gives a test one server, one client channel that trusts ca.pem, and one log. The server is not
// started here, as its arguments differ by test, so start must come before connect. Tests that
// loop over cases make their own server, client and log in each round, so that no state of one
// case reaches the next.
class TlsServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tlsTestCertDir().empty()) << "the test certificates were not made";
    channel.setCaFile(certFile("ca.pem").c_str());
  }

  bool connect(const char* host = "localhost") {
    bool connectFlag = false;
    return channel.connect(host, server.port(), 5000, 0, log, connectFlag, nullptr, false);
  }

  // Sends a line and answers what came back before the server's newline.
  std::string echo(const std::string& line) {
    std::string sent = line + "\n";
    // A failure is returned as text, so the caller's comparison fails and prints which half went
    // wrong.
    if (!channel.sendBytes(reinterpret_cast<const uint8_t*>(sent.data()), uint32_t(sent.size()), 0, 5000, log, nullptr))
      return "send failed";
    std::string received;
    // One receive may bring only part of the line, so pieces are joined until the newline is
    // there.
    while (received.find('\n') == std::string::npos) {
      DataBuffer out;
      bool timedOut = false, aborted = false, fatal = false, end = false, closed = false;
      if (!channel.receiveBytes(out, 0, 5000, log, nullptr, timedOut, aborted, fatal, end, closed))
        return "receive failed";
      received += text(out);
    }
    return received.substr(0, received.find('\n'));
  }

  std::string logText() const {
    std::string all;
    for (const std::string& entry : log.entries) all += entry + "\n";
    return all;
  }

  OpensslServer server;
  SChannelZuradid channel;
  RecordingLog log;
};

TEST_F(TlsServerTest, EachTls10SuiteCompletesAHandshakeAndCarriesDataBothWaysWhenTls10IsAskedFor) {
  // Triple DES is left out: this system's openssl has no such suite to serve.
  for (const char* suite : {"AES256-SHA", "AES128-SHA"}) {
    SCOPED_TRACE(suite);
    OpensslServer peer;
    ASSERT_TRUE(peer.start(tls10Server("server", suite)));
    SChannelZuradid client;
    client.setCaFile(certFile("ca.pem").c_str());
    client.setSslProtocol("TLS 1.0");
    RecordingLog clientLog;
    bool connectFlag = false;
    // The host name serves twice: to reach the server and as the name its certificate has to
    // prove.
    ASSERT_TRUE(client.connect("localhost", peer.port(), 5000, 0, clientLog, connectFlag, nullptr, false));
    std::string line = "mailbox over " + std::string(suite) + "\n";
    ASSERT_TRUE(client.sendBytes(reinterpret_cast<const uint8_t*>(line.data()), uint32_t(line.size()), 0, 5000,
                                 clientLog, nullptr));
    DataBuffer out;
    bool timedOut = false, aborted = false, fatal = false, end = false, closed = false;
    ASSERT_TRUE(client.receiveBytes(out, 0, 5000, clientLog, nullptr, timedOut, aborted, fatal, end, closed));
    // The server reverses the text but keeps the newline last, so the expected line skips it at
    // rbegin and adds it again: "mailbox over AES128-SHA" comes back as "AHS-821SEA revo xobliam".
    EXPECT_EQ(text(out), std::string(line.rbegin() + 1, line.rend()) + "\n");
    EXPECT_TRUE(client.close(true, 0, 5000, clientLog, nullptr));
    std::string seen = peer.stop();
    // The server's own output proves the version and suite agreed; the echo alone would pass with
    // others too.
    EXPECT_NE(seen.find("Protocol version: TLSv1\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find(std::string("Ciphersuite: ") + suite), std::string::npos) << seen;
  }
}

TEST_F(TlsServerTest, ACertificateRequestIsAnsweredWithAnEmptyCertificate) {
  // Lower-case -verify asks for a client certificate but goes on without one; upper-case -Verify,
  // used further down, insists on it.
  ASSERT_TRUE(server.start(reversingServer("server") + " -verify 1"));
  AbortingEvent event;
  ProgressMonitor monitor(&event, 0);
  bool connectFlag = false;
  ASSERT_TRUE(channel.connect("localhost", server.port(), 5000, 0, log, connectFlag, &monitor, false)) << logText();
  // After the socket's own connect events.
  ASSERT_GE(event.infos.size(), 2u);
  // Just the last two events are compared, so the number of connect events before them may vary.
  EXPECT_EQ(std::vector<std::string>(event.infos.end() - 2, event.infos.end()),
            (std::vector<std::string>{"SslHandshake=Starting", "SslHandshake=Finished"}));
  EXPECT_TRUE(log.has("info Sending 0-length certificate (this is normal)."));
  EXPECT_EQ(echo("abc"), "cba");
  channel.close(true, 0, 5000, log, nullptr);
  EXPECT_NE(server.stop().find("No peer certificate"), std::string::npos);
}

TEST_F(TlsServerTest, AServerThatRequiresAClientCertificateTakesTheOneSet) {
  // The chain holds the client's certificate alone, in DER, and its private key is loaded apart
  // from it.
  std::vector<DataBuffer> chain(1);
  DataBuffer key;
  ASSERT_TRUE(chain[0].loadFileUtf8(certFile("client.der").c_str(), nullptr));
  ASSERT_TRUE(key.loadFileUtf8(certFile("client-key.der").c_str(), nullptr));
  // Both protocols are tried because the client proves its key differently: with an RSA key, TLS
  // 1.0 signs an MD5 and a SHA-1 hash of the handshake together, while TLS 1.2 signs one hash
  // under an algorithm the server listed.
  for (const char* protocol : {"", "TLS 1.0"}) {
    SCOPED_TRACE(protocol);
    OpensslServer peer;
    std::string versions = *protocol != '\0' ? "-tls1 -cipher AES128-SHA:@SECLEVEL=0 " : "";
    ASSERT_TRUE(peer.start(versions + reversingServer("server") + " -Verify 1 -CAfile ca.pem"));
    SChannelZuradid client;
    client.setCaFile(certFile("ca.pem").c_str());
    client.setSslProtocol(protocol);
    client.setClientCertificate(chain, key);
    RecordingLog clientLog;
    bool connectFlag = false;
    ASSERT_TRUE(client.connect("localhost", peer.port(), 5000, 0, clientLog, connectFlag, nullptr, false));
    EXPECT_TRUE(clientLog.has("info Sending client-side certificate(s)..."));
    std::string line = "client certificate\n";
    ASSERT_TRUE(client.sendBytes(reinterpret_cast<const uint8_t*>(line.data()), uint32_t(line.size()), 0, 5000,
                                 clientLog, nullptr));
    DataBuffer out;
    bool timedOut = false, aborted = false, fatal = false, end = false, closed = false;
    ASSERT_TRUE(client.receiveBytes(out, 0, 5000, clientLog, nullptr, timedOut, aborted, fatal, end, closed));
    EXPECT_EQ(text(out), "etacifitrec tneilc\n");
    client.close(true, 0, 5000, clientLog, nullptr);
    std::string seen = peer.stop();
    // The name in the server's output shows that the certificate arrived there; the client's log
    // line only tells that it was being sent.
    EXPECT_NE(seen.find("Test Client"), std::string::npos) << seen;
  }
}

// The client still answers the request with an empty certificate, as in the optional case. Here
// the server then breaks off the handshake, so connect has to return false.
TEST_F(TlsServerTest, AServerThatRequiresAClientCertificateRefusesAClientWithoutOne) {
  ASSERT_TRUE(server.start(reversingServer("server") + " -Verify 1 -CAfile ca.pem"));
  EXPECT_FALSE(connect());
  EXPECT_TRUE(log.has("info Sending 0-length certificate (this is normal).")) << logText();
  EXPECT_TRUE(log.has("error Client handshake failed.")) << logText();
  EXPECT_NE(server.stop().find("peer did not return a certificate"), std::string::npos);
}

// Each certificate fails for one reason under the same trusted ca.pem: the name, the date or the
// root. The fail reason must be certificateRefused, which tells these refusals from other
// handshake failures, and the client must not stay connected.
TEST_F(TlsServerTest, ServerCertificatesThatDoNotProveTheHostAreRefused) {
  const struct {
    const char* certificate;
    const char* host;
    const char* error;
  } cases[] = {
      {"elsewhere", "localhost", "Server certificate does not name the host."},
      {"expired", "localhost", "Server certificate is expired."},
      {"self", "localhost", "Server certificate root is not trusted."},
      {"stranger", "localhost", "Server certificate root is not trusted."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.certificate);
    OpensslServer peer;
    ASSERT_TRUE(peer.start(reversingServer(c.certificate)));
    SChannelZuradid client;
    client.setCaFile(certFile("ca.pem").c_str());
    RecordingLog clientLog;
    bool connectFlag = false;
    EXPECT_FALSE(client.connect(c.host, peer.port(), 5000, 0, clientLog, connectFlag, nullptr, false));
    EXPECT_EQ(client.getFailReason(), SChannelZuradid::certificateRefused);
    EXPECT_TRUE(clientLog.has(std::string("error ") + c.error));
    EXPECT_FALSE(client.isConnected());
  }
}

// The "stranger" and "self" certificates are refused above under ca.pem; here only the trusted
// file differs, so the root alone decides. The third case connects by address, which the server's
// certificate has to cover as well as localhost.
TEST_F(TlsServerTest, TheSameServerIsAcceptedOnceItsRootIsTrusted) {
  const struct {
    const char* certificate;
    const char* caFile;
    const char* host;
  } cases[] = {
      {"stranger", "otherca.pem", "localhost"},
      {"self", "self.pem", "localhost"},
      {"server", "ca.pem", "127.0.0.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.certificate);
    OpensslServer peer;
    ASSERT_TRUE(peer.start(reversingServer(c.certificate)));
    SChannelZuradid client;
    client.setCaFile(certFile(c.caFile).c_str());
    RecordingLog clientLog;
    bool connectFlag = false;
    EXPECT_TRUE(client.connect(c.host, peer.port(), 5000, 0, clientLog, connectFlag, nullptr, false));
    EXPECT_EQ(client.getFailReason(), 0);
    EXPECT_TRUE(clientLog.has("info Server certificate is verified."));
  }
}

TEST_F(TlsServerTest, ASocketConnectedInClearTurnsSecure) {
  ASSERT_TRUE(server.start(reversingServer("server")));
  ZuradidSocket plain;
  bool connectFlag = false;
  ASSERT_TRUE(plain.connect("localhost", server.port(), 0, 0, log, connectFlag, nullptr));
  // The channel did not open this connection itself, so it has to be told which name the
  // certificate must prove.
  channel.setHostname("localhost");
  ASSERT_TRUE(channel.convertToTls(plain, 5000, 0, log, nullptr, false)) << logText();
  // The connection has moved into the channel; the plain socket no longer holds it and must not be
  // used for this conversation.
  EXPECT_TRUE(plain.hasNoSocket());
  EXPECT_EQ(echo("starttls"), "slttrats");
}

TEST_F(TlsServerTest, WithoutACaFileNoServerIsTrusted) {
  ASSERT_TRUE(server.start(reversingServer("server")));
  // Replaces the file that SetUp has set. The server's certificate is the one that other tests
  // accept under ca.pem, so the refusal comes from the missing root.
  channel.setCaFile("");
  EXPECT_FALSE(connect());
  EXPECT_EQ(channel.getFailReason(), SChannelZuradid::certificateRefused);
}

TEST_F(TlsServerTest, TurningTheCheckOffIsTheOnlyWayPastAnUntrustedServer) {
  // The switch exists for callers that pin trust some other way; this shows it is the only way past.
  ASSERT_TRUE(server.start(reversingServer("self")));
  // Has to be set before connecting, since the certificate is judged during the handshake.
  channel.setRequireServerCertVerification(false);
  ASSERT_TRUE(connect());
  EXPECT_EQ(channel.getFailReason(), 0);
  EXPECT_EQ(echo("verification off"), "ffo noitacifirev");
  DataBuffer der;
  // The certificate stays readable with the check off, so a caller can compare it with one it
  // knows. It must equal the server's PEM file turned into DER, byte for byte; hex keeps a
  // mismatch readable.
  ASSERT_TRUE(channel.getServerCertDer(der));
  EXPECT_EQ(hexOf(text(der)), hexOf(commandOutput("openssl x509 -in " + certFile("self.pem") + " -outform DER")));
}

TEST_F(TlsServerTest, AServerOfTls12WithDefaultSettingsIsMet) {
  // The server speaks TLS 1.2 alone and the channel gets no setSslProtocol call, so the client's
  // defaults must include that version.
  ASSERT_TRUE(server.start("-tls1_2 -rev -naccept 1 -cert server.pem -key server.key"));
  ASSERT_TRUE(connect()) << logText();
  EXPECT_EQ(echo("defaults"), "stluafed");
}

}  // namespace
