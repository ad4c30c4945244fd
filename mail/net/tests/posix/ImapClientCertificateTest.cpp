#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/net/ClsImap.h"
#include "mail/net/MkImap.h"
#include "mail/net/SChannelTlsCarrier.h"
#include "mail/net/tests/posix/DovecotServer.h"
#include "mail/net/tests/posix/OpensslServer.h"
#include "mail/pki/XCert.h"

namespace {

std::string certFile(const char* name) { return tlsTestCertDir() + "/" + name; }

// The test client's certificate, with its key when asked.
XCert* testClientCertificate(bool withKey) {
  DataBuffer der;
  DataBuffer key;
  if (!der.loadFileUtf8(certFile("client.der").c_str(), nullptr)) return nullptr;
  if (withKey && !key.loadFileUtf8(certFile("client-key.der").c_str(), nullptr)) return nullptr;
  auto* cert = new XCert;
  cert->setCertDer(der.getData(), der.getSize());
  cert->setPrivateKeyDer(key);
  return cert;
}

enum class Offered { certificateAndKey, nothing, certificateWithoutKey };

// Gives the component the client certificate, or none, and trusts the test root for the server's.
void prepare(MkImap& imap, Offered offered) {
  auto* carrier = new SChannelTlsCarrier;
  carrier->channel().setCaFile(certFile("ca.pem").c_str());
  imap.impl().engine().connection().setTlsCarrier(std::unique_ptr<TlsCarrier>(carrier));
  if (offered == Offered::nothing) return;
  XCert* cert = testClientCertificate(offered == Offered::certificateAndKey);
  ASSERT_NE(cert, nullptr);
  imap.impl().clientCerts = new ExtPtrArray;
  imap.impl().clientCerts->appendPtr(cert);
}

// The key in the forms a log could hold it.
void expectKeyAbsent(const std::string& logs) {
  DataBuffer key;
  ASSERT_TRUE(key.loadFileUtf8(certFile("client-key.der").c_str(), nullptr));
  for (const char* encoding : {"hex", "base64"}) {
    StringBuffer encoded;
    key.encodeAll(encoding, encoded);
    ASSERT_GT(encoded.getSize(), 0);
    EXPECT_EQ(logs.find(encoded.getString()), std::string::npos) << encoding;
  }
}

// Dovecot asks for a client certificate in every handshake and logs in only a connection that gave one
// signed by the test root; the parameter is implicit TLS (true) or STARTTLS.
class ImapClientCertificateTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root: Dovecot switches to the account that owns the mail folder";
    ASSERT_TRUE(dovecot.running()) << "Dovecot did not start";
  }
  void choosePort(MkImap& imap) {
    bool implicitTls = GetParam();
    imap.put_Port(implicitTls ? dovecot.imapsPort() : dovecot.imapPort());
    imap.put_Ssl(implicitTls);
    imap.impl().put_StartTls(!implicitTls);
  }

  DovecotServer dovecot{true};
};

TEST_P(ImapClientCertificateTest, OnlyAConnectionThatGaveTheCertificateAndProvedItsKeyLogsIn) {
  const struct {
    const char* name;
    Offered offered;
    bool connected;
    bool loggedIn;
    const char* clientLine;
  } cases[] = {
      {"certificate and key", Offered::certificateAndKey, true, true, "Sending client-side certificate(s)..."},
      {"nothing", Offered::nothing, true, false, "Sending 0-length certificate (this is normal)."},
      {"certificate without key", Offered::certificateWithoutKey, false, false,
       "No private key was provided for the client certificate."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MkImap imap;
    prepare(imap, c.offered);
    choosePort(imap);
    bool connected = imap.Connect("localhost");
    std::string logs = imap.lastErrorText();
    EXPECT_EQ(connected, c.connected) << logs;
    EXPECT_EQ(imap.impl().IsConnected(), c.connected);
    EXPECT_NE(logs.find(c.clientLine), std::string::npos) << logs;
    bool loggedIn = imap.Login(DovecotServer::user, DovecotServer::password);
    logs += imap.lastErrorText();
    EXPECT_EQ(loggedIn, c.loggedIn) << logs;
    EXPECT_EQ(imap.IsLoggedIn(), c.loggedIn);
    // The server's own reason shows that it missed the certificate, not the password.
    std::string response = imap.impl().lastResponse().getString();
    if (c.connected && !c.loggedIn) {
      EXPECT_NE(response.find("Client didn't present valid SSL certificate"), std::string::npos) << response;
    }
    imap.Disconnect();
    expectKeyAbsent(logs);
  }
}

INSTANTIATE_TEST_SUITE_P(ImplicitTlsAndStartTls, ImapClientCertificateTest, ::testing::Bool());

// A server that ends the handshake without a client certificate: the component's connect fails.
TEST(ImapClientCertificateHandshakeTest, AServerThatRequiresACertificateRefusesTheConnectWithoutOne) {
  OpensslServer server;
  // -rev answers on its own, so the server does not stop at the end of its input.
  ASSERT_TRUE(server.start("-rev -naccept 1 -cert server.pem -key server.key -Verify 1 -CAfile ca.pem"));
  MkImap imap;
  prepare(imap, Offered::nothing);
  imap.put_Port(server.port());
  imap.put_Ssl(true);
  EXPECT_FALSE(imap.Connect("localhost"));
  std::string logs = imap.lastErrorText();
  EXPECT_NE(logs.find("Client handshake failed."), std::string::npos) << logs;
  EXPECT_FALSE(imap.impl().IsConnected());
  std::string seen = server.stop();
  EXPECT_NE(seen.find("peer did not return a certificate"), std::string::npos) << seen;
}

}  // namespace
