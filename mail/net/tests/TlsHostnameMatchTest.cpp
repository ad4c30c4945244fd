/*
 * Runs a table of certificate names and hosts through tlsCertificateNamesHost() and compares each
 * verdict. Only the two name lists of the certificate are filled in, so nothing has to be parsed.
 * Names match without regard to case or a final dot, a wildcard stands for exactly one whole first
 * label, and an IP host matches only the address list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/tests/RecordingLog.h"
#include "mail/net/TlsCertificateFields.h"
#include "mail/net/TlsHostnameMatch.h"

namespace {

// Addresses are raw bytes in network order. The explicit length keeps the zeros, which would end a
// C string.
const std::string loopback4("\x7F\x00\x00\x01", 4);
const std::string loopback6 = std::string(15, '\0') + "\x01";

TEST(TlsHostnameMatch, NamesAndAddressesMatchOnlyAsTheRulesForServerNamesAllow) {
  const struct {
    // A wildcard right above a public suffix such as co.uk is refused, while one level deeper
    // passes. Names with a zero byte carry an explicit length, so that byte reaches the matcher.
    std::vector<std::string> dnsNames;
    std::vector<std::string> ipAddresses;
    const char* host;
    bool matches;
  } cases[] = {
      {{"localhost"}, {}, "localhost", true},
      {{"LocalHost."}, {}, "localhost", true},
      {{"other.test", "mail.example.test"}, {}, "MAIL.example.test", true},
      {{"*.tls.test"}, {}, "mail.tls.test", true},
      {{"*.tls.test"}, {}, "tls.test", false},
      {{"*.tls.test"}, {}, "a.b.tls.test", false},
      {{"*.test"}, {}, "mail.test", false},
      {{"*.co.uk"}, {}, "mail.co.uk", false},
      {{"*.github.io"}, {}, "someone.github.io", false},
      {{"*.example.co.uk"}, {}, "mail.example.co.uk", true},
      // The list's "*.ck" makes every name under ck a suffix but the one it excepts.
      {{"*.shop.ck"}, {}, "mail.shop.ck", false},
      {{"*.www.ck"}, {}, "mail.www.ck", true},
      {{"m*.tls.test"}, {}, "mail.tls.test", false},
      {{"mail.*.test"}, {}, "mail.tls.test", false},
      {{"*"}, {}, "localhost", false},
      {{std::string("localhost\0.evil.test", 20)}, {}, "localhost", false},
      {{std::string("*.tls.test\0", 11)}, {}, "mail.tls.test", false},
      {{}, {loopback4}, "127.0.0.1", true},
      {{}, {loopback6}, "::1", true},
      {{}, {loopback4}, "127.0.0.2", false},
      {{"127.0.0.1"}, {}, "127.0.0.1", false},
      {{}, {loopback4}, "localhost", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " against " + (c.dnsNames.empty() ? "addresses" : c.dnsNames.front()));
    TlsCertificateFields certificate;
    certificate.dnsNames = c.dnsNames;
    certificate.ipAddresses = c.ipAddresses;
    RecordingLog log;
    EXPECT_EQ(tlsCertificateNamesHost(certificate, c.host, log), c.matches);
  }
}

}  // namespace
