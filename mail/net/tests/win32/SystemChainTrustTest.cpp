#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SChannelZuradid.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/win32/HostCommand.h"
#include "mail/pki/tests/win32/TestStores.h"

namespace {

const std::string certDir = std::string(TEST_OUTPUT_DIR) + "/tls-certs-system";

std::string logText(const RecordingLog& log) {
  std::string all;
  for (const std::string& entry : log.entries) all += entry + "\n";
  return all;
}

// An openssl TLS 1.0 server on the host, serving the certificate for one connection and sending
// every line back reversed.
bool startServer(const std::string& certificate, int port) {
  std::string logName = "server-" + std::to_string(port) + ".log";
  std::string command = "cd '" + HostCommand::unixPath(certDir) + "' && exec timeout 30 openssl s_server" +
                        " -accept 127.0.0.1:" + std::to_string(port) + " -tls1 -rev -naccept 1 -cert " + certificate +
                        ".pem -key " + certificate + ".key -cipher AES256-SHA:@SECLEVEL=0 > " + logName + " 2>&1";
  return HostCommand::start(command) && HostCommand::waitForText(certDir + "/" + logName, "ACCEPT", 10000);
}

// The server's chain is judged by the system's chain engine, whose roots hold the tests' own root for as
// long as the suite runs; the engine reads them once per process, so the root goes in first.
class SystemChainTrust : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string dir = HostCommand::unixPath(certDir);
    std::string command = "rm -rf '" + dir + "' && sh '" + HostCommand::unixPath(TESTDATA_DIR) +
                          "/tls/make-certs.sh' '" + dir + "' && cd '" + dir +
                          "' && openssl x509 -in ca.pem -outform der -out ca.der && echo made > made";
    DataBuffer root;
    roots = new TestStores;
    // A marker left by an earlier run would be taken for this one's.
    DeleteFileA((certDir + "/made").c_str());
    if (!HostCommand::start(command) || !HostCommand::waitForText(certDir + "/made", "made", 60000))
      FAIL() << "the test certificates were not made";
    if (!root.loadFileUtf8((certDir + "/ca.der").c_str(), nullptr) ||
        !roots->addCertificate(L"ROOT", CERT_SYSTEM_STORE_CURRENT_USER, root))
      FAIL() << "the test root could not be added";
  }

  static void TearDownTestSuite() {
    delete roots;
    roots = nullptr;
  }

  static TestStores* roots;
};

TestStores* SystemChainTrust::roots = nullptr;

TEST_F(SystemChainTrust, OnlyALeafOfATrustedRootNamingTheHostIsAccepted) {
  const struct {
    const char* certificate;
    bool accepted;
  } cases[] = {
      {"server", true}, {"elsewhere", false}, {"stranger", false}, {"self", false}, {"expired", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.certificate);
    int port = LoopbackPeer::unusedPort();
    ASSERT_TRUE(startServer(c.certificate, port));
    SChannelZuradid channel;
    RecordingLog log;
    bool connectFlag = false;
    bool connected = channel.connect("localhost", port, 5000, 0, log, connectFlag, nullptr, false);
    EXPECT_EQ(connected, c.accepted) << logText(log);
    EXPECT_EQ(channel.getFailReason(), c.accepted ? 0 : SChannelZuradid::certificateRefused);
    EXPECT_EQ(channel.isConnected(), c.accepted);
    if (connected) {
      const char line[] = "trusted\n";
      ASSERT_TRUE(channel.sendBytes(reinterpret_cast<const uint8_t*>(line), 8, 0, 5000, log, nullptr));
      DataBuffer reply;
      bool timedOut = false, aborted = false, fatal = false, end = false, closed = false;
      ASSERT_TRUE(channel.receiveBytes(reply, 0, 5000, log, nullptr, timedOut, aborted, fatal, end, closed));
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.getData()), reply.getSize()), "detsurt\n");
      channel.close(true, 0, 5000, log, nullptr);
    }
  }
}

}  // namespace
