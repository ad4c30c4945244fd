#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SChannelZuradid.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/win32/HostCommand.h"
#include "mail/pki/tests/win32/TestStores.h"

namespace {

const std::string certDir = std::string(TEST_OUTPUT_DIR) + "/tls-certs-system";
const std::string casesDir = std::string(TEST_OUTPUT_DIR) + "/tls-cert-cases-system";

std::string logText(const RecordingLog& log) {
  std::string all;
  for (const std::string& entry : log.entries) all += entry + "\n";
  return all;
}

// An openssl server on the host, in the directory, serving for one connection and sending every line
// back reversed.
bool startServerIn(const std::string& directory, const std::string& arguments, int port) {
  std::string logName = "server-" + std::to_string(port) + ".log";
  std::string command = "cd '" + HostCommand::unixPath(directory) + "' && exec timeout 30 openssl s_server" +
                        " -accept 127.0.0.1:" + std::to_string(port) + " -rev -naccept 1 " + arguments + " > " +
                        logName + " 2>&1";
  return HostCommand::start(command) && HostCommand::waitForText(directory + "/" + logName, "ACCEPT", 10000);
}

bool startServer(const std::string& certificate, int port) {
  return startServerIn(certDir, "-cert " + certificate + ".pem -key " + certificate + ".key", port);
}

// A set of the certificate table, its intermediate sent after the leaf; the server prints the messages
// it reads.
bool startTableServer(const std::string& set, const std::string& extra, int port) {
  return startServerIn(
      casesDir, "-msg -cert " + set + "/leaf.pem -key " + set + "/key -cert_chain " + set + "/chain.pem " + extra,
      port);
}

// Runs the shell command on the host and waits for it to say it is done.
bool runOnHost(const std::string& command, const std::string& doneFile) {
  DeleteFileA(doneFile.c_str());
  return HostCommand::start(command + " && echo made > '" + HostCommand::unixPath(doneFile) + "'") &&
         HostCommand::waitForText(doneFile, "made", 120000);
}

bool addRoot(TestStores& stores, const std::string& derFile) {
  DataBuffer root;
  return root.loadFileUtf8(derFile.c_str(), nullptr) &&
         stores.addCertificate(L"ROOT", CERT_SYSTEM_STORE_CURRENT_USER, root);
}

// The server's chain is judged by the system's chain engine, whose roots hold the tests' own roots for as
// long as the suite runs; the engine reads them once per process, so the roots go in first.
class SystemChainTrust : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string dir = HostCommand::unixPath(certDir);
    std::string cases = HostCommand::unixPath(casesDir);
    std::string testdata = HostCommand::unixPath(TESTDATA_DIR);
    std::string command = "rm -rf '" + dir + "' '" + cases + "' && sh '" + testdata + "/tls/make-certs.sh' '" + dir +
                          "' && sh '" + testdata + "/tls/make-cert-cases.sh' '" + cases + "' && openssl x509 -in '" +
                          dir + "/ca.pem' -outform der -out '" + dir + "/ca.der' && openssl x509 -in '" + cases +
                          "/ca.pem' -outform der -out '" + cases + "/ca.der'";
    roots = new TestStores;
    if (!runOnHost(command, std::string(TEST_OUTPUT_DIR) + "/system-certs-made"))
      FAIL() << "the test certificates were not made";
    if (!addRoot(*roots, certDir + "/ca.der") || !addRoot(*roots, casesDir + "/ca.der"))
      FAIL() << "the test roots could not be added";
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

namespace {

std::string serverLog(int port) {
  std::ifstream file(casesDir + "/server-" + std::to_string(port) + ".log", std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// The host-name rows of the certificate table: the system's chain engine and the library's own rules must
// both pass the name.
TEST_F(SystemChainTrust, HostNamesAreJudgedAsOnEveryPlatform) {
  const struct {
    const char* set;
    const char* host;
    bool accepted;
  } cases[] = {
      {"good", "localhost", true},
      {"two_names", "localhost", true},
      {"upper", "localhost", true},
      {"wildcard", "mail.tls.test", true},
      {"ip", "127.0.0.1", true},
      {"wrong_host", "localhost", false},
      {"cn_beside_name", "localhost", false},
      {"cn_beside_ip", "localhost", false},
      {"ip_as_dns", "127.0.0.1", false},
      {"ip_as_cn", "127.0.0.1", false},
      {"wildcard_label", "mail.test", false},
      {"wildcard_suffix", "mail.co.uk", false},
      {"wildcard_partial", "mail.tls.test", false},
      {"wildcard_inner", "mail.x.test", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    int port = LoopbackPeer::unusedPort();
    ASSERT_TRUE(startTableServer(c.set, "", port));
    ZuradidSocket plain;
    RecordingLog log;
    bool connectFlag = false;
    ASSERT_TRUE(plain.connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr));
    SChannelZuradid channel;
    channel.setHostname(c.host);
    bool connected = channel.convertToTls(plain, 5000, 0, log, nullptr, false);
    EXPECT_EQ(connected, c.accepted) << logText(log);
    if (connected) {
      channel.close(true, 0, 5000, log, nullptr);
    } else {
      EXPECT_EQ(channel.getFailReason(), SChannelZuradid::certificateRefused) << logText(log);
      EXPECT_TRUE(HostCommand::waitForText(casesDir + "/server-" + std::to_string(port) + ".log",
                                           "Alert [length 0002], fatal bad_certificate", 5000))
          << serverLog(port);
    }
  }
}

// The strength and usage rows of the certificate table: whatever the system's chain engine lets pass, the
// chain it built keeps the library's own rules, with the same verdicts and alerts as on every platform.
TEST_F(SystemChainTrust, StrengthAndUsageAreJudgedAsOnEveryPlatform) {
  const struct {
    const char* set;
    const char* protocol;
    const char* serverSuites;
    bool accepted;
  } cases[] = {
      {"good", "", "DEFAULT", true},
      {"ku_sign", "", "DEFAULT", true},
      {"big_arc", "", "DEFAULT", true},
      {"sha1", "", "DEFAULT", false},
      {"md5", "", "DEFAULT", false},
      {"short_leaf", "", "DEFAULT", false},
      {"short_intermediate", "", "DEFAULT", false},
      {"eku_client", "", "DEFAULT", false},
      {"ku_encipher", "", "DEFAULT", false},
      // A key that may only sign cannot take an RSA key exchange.
      {"ku_sign", "TLS 1.0", "AES128-GCM-SHA256", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " " + c.protocol);
    int port = LoopbackPeer::unusedPort();
    ASSERT_TRUE(startTableServer(c.set, std::string("-cipher ") + c.serverSuites + ":@SECLEVEL=0", port));
    ZuradidSocket plain;
    RecordingLog log;
    bool connectFlag = false;
    ASSERT_TRUE(plain.connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr));
    SChannelZuradid channel;
    channel.setHostname("localhost");
    channel.setSslProtocol(c.protocol);
    bool connected = channel.convertToTls(plain, 5000, 0, log, nullptr, false);
    EXPECT_EQ(connected, c.accepted) << logText(log);
    EXPECT_EQ(logText(log).find("Invalid ASN.1"), std::string::npos) << logText(log);
    if (connected) {
      channel.close(true, 0, 5000, log, nullptr);
    } else {
      EXPECT_EQ(channel.getFailReason(), SChannelZuradid::certificateRefused) << logText(log);
      EXPECT_TRUE(HostCommand::waitForText(casesDir + "/server-" + std::to_string(port) + ".log",
                                           "Alert [length 0002], fatal unsupported_certificate", 5000))
          << serverLog(port);
    }
  }
}

// Connects to a server of the set over TLS for the host; false when the channel refused.
bool tableServerAccepted(const char* set, const char* host, RecordingLog& log, int& port) {
  port = LoopbackPeer::unusedPort();
  if (!startTableServer(set, "", port)) {
    ADD_FAILURE() << "no server for " << set;
    return false;
  }
  ZuradidSocket plain;
  bool connectFlag = false;
  if (!plain.connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr)) {
    ADD_FAILURE() << "no connection to the server for " << set;
    return false;
  }
  SChannelZuradid channel;
  channel.setHostname(host);
  bool connected = channel.convertToTls(plain, 5000, 0, log, nullptr, false);
  if (connected) channel.close(true, 0, 5000, log, nullptr);
  return connected;
}

// The rows of the certificate table the library's own policy refuses: whatever the system's chain engine
// lets pass, the chain it built is refused here too. A CA certificate serving as the server's passes the
// engine, and is refused as on every platform; the engine refuses the others itself, with alerts of its
// own reasons.
TEST_F(SystemChainTrust, TheWholePolicyOfEveryPlatformRunsAfterTheSystemEngine) {
  const struct {
    const char* set;
    const char* host;
    const char* alert;
  } cases[] = {
      {"leaf_ca", "localhost", "bad_certificate"},  {"issuer_not_ca", "localhost", nullptr},
      {"issuer_no_certsign", "localhost", nullptr}, {"issuer_no_constraints", "localhost", nullptr},
      {"path_too_long", "localhost", nullptr},      {"name_outside", "localhost", nullptr},
      {"name_excluded", "localhost", nullptr},      {"cn_outside", "localhost", nullptr},
      {"ip_outside", "127.0.0.1", nullptr},         {"critical_unknown", "localhost", nullptr},
      {"critical_big_arc", "localhost", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    RecordingLog log;
    int port = 0;
    EXPECT_FALSE(tableServerAccepted(c.set, c.host, log, port)) << logText(log);
    if (c.alert == nullptr) continue;
    EXPECT_TRUE(HostCommand::waitForText(casesDir + "/server-" + std::to_string(port) + ".log",
                                         std::string("Alert [length 0002], fatal ") + c.alert, 5000))
        << serverLog(port);
  }
}

// A refusal names its reason, whether the system's chain engine or the library's own policy refused.
TEST_F(SystemChainTrust, ARefusalNamesItsReason) {
  const struct {
    const char* set;
    const char* reason;
  } cases[] = {
      {"expired", "Server certificate is expired."},
      {"not_yet_valid", "Server certificate is not yet valid."},
      {"unknown_root", "Server certificate root is not trusted."},
      {"eku_client", "Server certificate may not be used for this TLS connection."},
      {"leaf_ca", "Server certificate is a CA certificate."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    RecordingLog log;
    int port = 0;
    EXPECT_FALSE(tableServerAccepted(c.set, "localhost", log, port));
    EXPECT_TRUE(log.has(std::string("error ") + c.reason)) << logText(log);
    EXPECT_FALSE(log.has("error The certificate chain is not trusted.")) << logText(log);
    if (std::string(c.set) != "expired") {
      EXPECT_FALSE(log.has("error Server certificate is expired.")) << logText(log);
    }
  }
}

TEST_F(SystemChainTrust, AServerOfOnlyTls10Or11IsMetOnlyWhenItsVersionIsAskedFor) {
  const struct {
    const char* option;
    const char* protocol;
    bool accepted;
  } cases[] = {
      {"-tls1", "", false},
      {"-tls1_1", "", false},
      {"-tls1", "TLS 1.0", true},
      {"-tls1_1", "TLS 1.1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.protocol);
    int port = LoopbackPeer::unusedPort();
    ASSERT_TRUE(startTableServer("good", std::string(c.option) + " -cipher AES128-SHA:@SECLEVEL=0", port));
    SChannelZuradid channel;
    channel.setSslProtocol(c.protocol);
    RecordingLog log;
    bool connectFlag = false;
    bool connected = channel.connect("localhost", port, 5000, 0, log, connectFlag, nullptr, false);
    EXPECT_EQ(connected, c.accepted) << logText(log);
    if (connected) channel.close(true, 0, 5000, log, nullptr);
  }
}

}  // namespace
