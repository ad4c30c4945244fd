#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SChannelZuradid.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/posix/CommandOutput.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

// The certificate sets, made once per run by testdata/tls/make-cert-cases.sh.
const std::string& casesDir() {
  static const std::string dir = certificateFolderMadeBy("make-cert-cases.sh", "tls-cert-cases");
  return dir;
}

struct CertificateCase {
  const char* set;
  const char* host;
  bool accepted;        // by this client
  bool opensslAccepts;  // by openssl s_client -verify_return_error -x509_strict, for comparison
  const char* alert;    // the fatal alert the server is sent on a refusal
  const char* protocol;
  const char* serverSuites;
};

// As the server prints the alerts it reads.
const char badCertificate[] = "bad_certificate";
const char unsupportedCertificate[] = "unsupported_certificate";
const char certificateExpired[] = "certificate_expired";
const char unknownCa[] = "unknown_ca";

const CertificateCase cases[] = {
    {"good", "localhost", true, true, nullptr, "", ""},
    {"extra", "localhost", true, true, nullptr, "", ""},
    // The leaf writes its issuer's name in another string type, case and spacing than the issuer does.
    {"issuer_respelled", "localhost", true, true, nullptr, "", ""},
    {"two_names", "localhost", true, true, nullptr, "", ""},
    {"upper", "localhost", true, true, nullptr, "", ""},
    {"wildcard", "mail.tls.test", true, true, nullptr, "", ""},
    {"ip", "127.0.0.1", true, true, nullptr, "", ""},
    {"cn_only", "localhost", true, true, nullptr, "", ""},
    {"name_inside", "localhost", true, true, nullptr, "", ""},
    {"big_arc", "localhost", true, true, nullptr, "", ""},
    {"ku_sign", "localhost", true, true, nullptr, "", ""},
    {"eku_client", "localhost", false, false, unsupportedCertificate, "", ""},
    // openssl does not hold the key usage to the key exchange.
    {"ku_encipher", "localhost", false, true, unsupportedCertificate, "", ""},
    {"ku_sign", "localhost", false, true, unsupportedCertificate, "TLS 1.0", "AES128-GCM-SHA256"},
    {"critical_unknown", "localhost", false, false, unsupportedCertificate, "", ""},
    {"critical_big_arc", "localhost", false, false, unsupportedCertificate, "", ""},
    {"path_too_long", "localhost", false, false, badCertificate, "", ""},
    {"name_outside", "localhost", false, false, badCertificate, "", ""},
    {"name_excluded", "localhost", false, false, badCertificate, "", ""},
    {"ip_outside", "127.0.0.1", false, false, badCertificate, "", ""},
    // openssl holds only a common name of more than one label to the constraints.
    {"cn_outside", "localhost", false, true, badCertificate, "", ""},
    {"issuer_not_ca", "localhost", false, false, badCertificate, "", ""},
    {"issuer_no_certsign", "localhost", false, false, badCertificate, "", ""},
    {"issuer_no_constraints", "localhost", false, false, badCertificate, "", ""},
    // openssl leaves the leaf's CA flag to the purpose check, which allows it.
    {"leaf_ca", "localhost", false, true, badCertificate, "", ""},
    {"expired", "localhost", false, false, certificateExpired, "", ""},
    {"not_yet_valid", "localhost", false, false, certificateExpired, "", ""},
    {"sha1", "localhost", false, false, unsupportedCertificate, "", ""},
    {"md5", "localhost", false, false, unsupportedCertificate, "", ""},
    {"short_leaf", "localhost", false, false, unsupportedCertificate, "", ""},
    {"short_intermediate", "localhost", false, false, unsupportedCertificate, "", ""},
    {"no_intermediate", "localhost", false, false, unknownCa, "", ""},
    {"unknown_root", "localhost", false, false, unknownCa, "", ""},
    {"wrong_host", "localhost", false, false, badCertificate, "", ""},
    {"cn_beside_name", "localhost", false, false, badCertificate, "", ""},
    // openssl reads the common name when no DNS entry is there, whatever the IP entries.
    {"cn_beside_ip", "localhost", false, true, badCertificate, "", ""},
    {"ip_as_dns", "127.0.0.1", false, false, badCertificate, "", ""},
    {"ip_as_cn", "127.0.0.1", false, false, badCertificate, "", ""},
    {"wildcard_label", "mail.test", false, false, badCertificate, "", ""},
    // openssl knows no public suffixes and allows a wildcard inside a label.
    {"wildcard_suffix", "mail.co.uk", false, true, badCertificate, "", ""},
    {"wildcard_partial", "mail.tls.test", false, true, badCertificate, "", ""},
    {"wildcard_inner", "mail.x.test", false, false, badCertificate, "", ""},
};

bool isAddress(const std::string& host) { return host.find_first_not_of("0123456789.") == std::string::npos; }

// The server for both clients, one connection each, printing the messages it reads.
std::string serverArguments(const CertificateCase& c) {
  std::string set = casesDir() + "/" + c.set + "/";
  std::string suites = *c.serverSuites != '\0' ? c.serverSuites : "DEFAULT";
  std::ifstream chain(set + "chain.pem", std::ios::ate);
  std::string sent = chain.tellg() > 0 ? " -cert_chain " + set + "chain.pem" : "";
  return "-rev -msg -naccept 2 -cert " + set + "leaf.pem -key " + set + "key" + sent + " -cipher " + suites +
         ":@SECLEVEL=0";
}

bool clientAccepts(const CertificateCase& c, int port, RecordingLog& log, int& failReason) {
  ZuradidSocket plain;
  bool connectFlag = false;
  if (!plain.connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr)) return false;
  SChannelZuradid channel;
  channel.setHostname(c.host);
  channel.setCaFile((casesDir() + "/ca.pem").c_str());
  channel.setSslProtocol(c.protocol);
  bool accepted = channel.convertToTls(plain, 5000, 0, log, nullptr, false);
  failReason = channel.getFailReason();
  if (accepted) channel.close(true, 0, 5000, log, nullptr);
  return accepted;
}

bool opensslAccepts(const CertificateCase& c, int port) {
  std::string check = isAddress(c.host) ? std::string(" -verify_ip ") + c.host
                                        : std::string(" -verify_hostname ") + c.host + " -servername " + c.host;
  std::string command = "echo | timeout 10 openssl s_client -connect 127.0.0.1:" + std::to_string(port) + " -CAfile '" +
                        casesDir() + "/ca.pem' -verify_return_error -x509_strict" + check +
                        " >/dev/null 2>&1 && echo accepted";
  return commandOutput(command) == "accepted\n";
}

std::string logText(const RecordingLog& log) {
  std::string all;
  for (const std::string& entry : log.entries) all += entry + "\n";
  return all;
}

TEST(TlsCertificateTable, EachCertificateSetGetsTheVerdictOfAStrictClient) {
  ASSERT_FALSE(casesDir().empty()) << "the certificate sets were not made";
  std::string table;
  for (const CertificateCase& c : cases) {
    std::string name = std::string(c.set) + (*c.protocol != '\0' ? " with RSA key exchange" : "");
    SCOPED_TRACE(name);
    OpensslServer server;
    ASSERT_TRUE(server.start(serverArguments(c)));
    RecordingLog log;
    int failReason = 0;
    bool accepted = clientAccepts(c, server.port(), log, failReason);
    bool strict = opensslAccepts(c, server.port());
    std::string seen = server.stop();
    EXPECT_EQ(accepted, c.accepted) << logText(log);
    // Every certificate of the table is well formed, arcs of any size included.
    EXPECT_EQ(logText(log).find("Invalid ASN.1"), std::string::npos) << logText(log);
    EXPECT_EQ(strict, c.opensslAccepts);
    if (!c.accepted) {
      // Refused for its certificate, not for some failure of the handshake.
      EXPECT_EQ(failReason, SChannelZuradid::certificateRefused) << logText(log);
      EXPECT_NE(seen.find(std::string("Alert [length 0002], fatal ") + c.alert), std::string::npos) << seen;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%-36s client %-8s openssl %s\n", name.c_str(), accepted ? "accepts" : "refuses",
                  strict ? "accepts" : "refuses");
    table += line;
  }
  std::printf("%s", table.c_str());
}

// A refusal names its reason, a certificate not valid yet as such rather than as expired.
TEST(TlsCertificateTable, ARefusalNamesItsReason) {
  ASSERT_FALSE(casesDir().empty()) << "the certificate sets were not made";
  const struct {
    const char* set;
    const char* reason;
  } reasons[] = {
      {"expired", "Server certificate is expired."},
      {"not_yet_valid", "Server certificate is not yet valid."},
      {"unknown_root", "Server certificate root is not trusted."},
      {"no_intermediate", "Server certificate root is not trusted."},
      {"eku_client", "Server certificate may not be used for this TLS connection."},
      {"leaf_ca", "Server certificate is a CA certificate."},
  };
  for (const auto& r : reasons) {
    SCOPED_TRACE(r.set);
    const CertificateCase c = {r.set, "localhost", false, false, "", "", ""};
    OpensslServer server;
    ASSERT_TRUE(server.start(serverArguments(c)));
    RecordingLog log;
    int failReason = 0;
    EXPECT_FALSE(clientAccepts(c, server.port(), log, failReason));
    server.stop();
    EXPECT_TRUE(log.has(std::string("error ") + r.reason)) << logText(log);
    if (std::string(r.set) != "expired") {
      EXPECT_FALSE(log.has("error Server certificate is expired.")) << logText(log);
    }
  }
}

}  // namespace
