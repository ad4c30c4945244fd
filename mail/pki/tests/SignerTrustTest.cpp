/*
 * Tests that a signer's certificate is judged by separate answers on validity time, mail use and
 * address, and that ASN.1 times come out in one form. Each table row loads a certificate fixture,
 * asks with a sender and a time, and compares three answers one by one. The chain answer is not
 * compared there, only where the input is no certificate and nothing may hold.
 */
#include "mail/pki/SignerTrust.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/LogNull.h"

#include "Pkcs7TestSupport.h"

namespace {

struct TrustCase {
  const char* certificate;
  const char* from;
  // Null names no time; otherwise fourteen digits, year first, the form normalizeAsnTime writes.
  const char* atTime;
  bool withinValidity;
  bool emailProtection;
  bool addressMatches;
};

// The address must match as a whole, without regard to case: a longer domain that begins with the
// right one fails, as does an empty sender.
const TrustCase trustCases[] = {
    {"alice.cer", "alice@example.org", nullptr, true, true, true},
    {"alice.cer", "ALICE@Example.ORG", nullptr, true, true, true},
    {"alice.cer", "bob@example.org", nullptr, true, true, false},
    {"alice.cer", "alice@example.org.attacker.test", nullptr, true, true, false},
    {"alice.cer", "", nullptr, true, true, false},
    {"alice.cer", "alice@example.org", "19990101000000", false, true, true},
    {"alice.cer", "alice@example.org", "21000101000000", false, true, true},
    // A server certificate signs no mail, whatever address it carries.
    {"web.cer", "web@example.org", nullptr, true, false, true},
    {"web.cer", "alias@example.org", nullptr, true, false, true},
    // No extended key usage: any purpose; but no address at all.
    {"ca.cer", "alice@example.org", nullptr, true, true, false},
};

class SignerTrustCase : public ::testing::TestWithParam<TrustCase> {};

TEST_P(SignerTrustCase, EachQuestionIsAnsweredApart) {
  const TrustCase& item = GetParam();
  DataBuffer der;
  loadPkcs7Fixture(item.certificate, der);
  LogNull log;
  SignerTrust trust = evaluateSignerTrust(der, nullptr, 0, item.from, item.atTime, log);
  EXPECT_EQ(item.withinValidity, trust.withinValidity);
  EXPECT_EQ(item.emailProtection, trust.emailProtection);
  EXPECT_EQ(item.addressMatches, trust.addressMatches);
  // Whatever the chain engine says, one failed question withholds trust.
  if (!(item.withinValidity && item.emailProtection && item.addressMatches)) {
    EXPECT_FALSE(trust.allHold());
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SignerTrustCase, ::testing::ValuesIn(trustCases));

TEST(SignerTrust, NothingHoldsForBytesThatAreNoCertificate) {
  DataBuffer der;
  der.appendStr("no certificate here");
  LogNull log;
  SignerTrust trust = evaluateSignerTrust(der, nullptr, 0, "alice@example.org", nullptr, log);
  EXPECT_FALSE(trust.chainsToTrustedRoot || trust.withinValidity || trust.emailProtection || trust.addressMatches);
}

// Two-digit years turn at 50: 49 becomes 2049, 50 becomes 1950. Text that is too short, or has a
// zone offset instead of Z, gives an empty string.
TEST(SignerTrust, AsnTimesAreNormalized) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"491231235959Z", "20491231235959"},
      {"500101000000Z", "19500101000000"},
      {"20260101000000Z", "20260101000000"},
      {"2026", ""},
      {"260101000000+0100", ""},
      {"", ""},
  };
  for (const auto& item : cases) {
    // Fourteen digits and the terminator, which rejected text needs too, since the comparison
    // reads a string.
    char out[15];
    normalizeAsnTime(item.text, out);
    EXPECT_STREQ(item.expected, out) << item.text;
  }
}

}  // namespace
