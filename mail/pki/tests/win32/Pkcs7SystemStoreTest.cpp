#include "mail/pki/Pkcs7.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/Logger.h"
#include "mail/pki/SignerTrust.h"
#include "mail/pki/SystemCerts.h"

#include "../Pkcs7TestSupport.h"
#include "../PkiTestFiles.h"
#include "../SmimeTestSupport.h"
#include "TestStores.h"

namespace {

constexpr DWORD currentUser = CERT_SYSTEM_STORE_CURRENT_USER;

struct Unenveloped {
  bool ok = false;
  bool withheld = false;
  DataBuffer out;
  DataBuffer certDer;
  std::string log;
};

void unEnvelope(const char* file, Unenveloped& result) {
  DataBuffer der;
  loadPkcs7Fixture(file, der);
  Pkcs7 message;
  Logger log;
  bool gost = false, wasSigned = false;
  SystemCerts certs;
  if (message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false))
    result.ok = message.unEnvelope3(certs, result.out, &result.certDer, result.withheld, wasSigned, log, true);
  StringBuffer text;
  log.getLogText(text);
  result.log = text.getString();
}

TEST(Pkcs7SystemStore, RecipientKeyIsFoundInTheUserStore) {
  DataBuffer pfx, bob, expected;
  loadPkcs7Fixture("bob.pfx", pfx);
  loadPkcs7Fixture("bob.cer", bob);
  loadPkcs7Fixture("content.txt", expected);
  TestStores stores;
  ASSERT_TRUE(stores.importPfx(L"MY", currentUser, pfx, true));
  for (const char* file : {"enveloped-aes256.p7m", "enveloped-two-recipients.p7m", "enveloped-keyid.p7m"}) {
    Unenveloped result;
    unEnvelope(file, result);
    EXPECT_TRUE(result.ok) << file << "\n" << result.log;
    EXPECT_FALSE(result.withheld) << file;
    EXPECT_TRUE(result.out.equals(expected)) << file;
    EXPECT_TRUE(result.certDer.equals(bob)) << file;
  }
}

// The key exists but may not leave the system: the caller learns so and can let the system decrypt.
TEST(Pkcs7SystemStore, KeyThatMayNotBeExportedIsReportedWithheld) {
  DataBuffer pfx;
  loadPkcs7Fixture("bob.pfx", pfx);
  TestStores stores;
  ASSERT_TRUE(stores.importPfx(L"MY", currentUser, pfx, false));
  Unenveloped result;
  unEnvelope("enveloped-aes128.p7m", result);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.withheld) << result.log;
  EXPECT_EQ(result.out.getSize(), 0u);
}

TEST(Pkcs7SystemStore, NoKeyAnywhereIsNotWithheld) {
  Unenveloped result;
  unEnvelope("enveloped-aes128.p7m", result);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.withheld);
  EXPECT_NE(result.log.find("No certificate with private key found."), std::string::npos) << result.log;
}

TEST(Pkcs7SystemStore, LeftOutSignerCertificateComesFromTheAddressBook) {
  DataBuffer alice, der;
  loadPkcs7Fixture("alice.cer", alice);
  loadPkcs7Fixture("signed-nocerts-sha256.p7s", der);
  TestStores stores;
  ASSERT_TRUE(stores.addCertificate(L"AddressBook", currentUser, alice));
  for (bool tamper : {false, true}) {
    DataBuffer message;
    message.append(der);
    if (tamper) flipBit(message, findBytes(message, "Hello from"));
    Pkcs7 pkcs7;
    SystemCerts certs;
    Logger log;
    bool gost = false;
    ASSERT_TRUE(pkcs7.ExtractCertsFromSignedData1(message, nullptr, gost, log, false));
    pkcs7.setSystemCerts(&certs);
    DataBuffer out;
    EXPECT_EQ(pkcs7.verifyOpaqueSignature(out, log, false), !tamper);
    EXPECT_NE(pkcs7.getSignerCert(0), nullptr);
  }
}

// A valid signature says nothing of trust; the chain engine answers apart, for e-mail protection only.
TEST(Pkcs7SystemStore, SignerTrustAsksForAChainFitForMail) {
  const struct {
    const char* certificate;
    const char* from;
    bool chain;
    bool trusted;
  } cases[] = {
      {"alice.cer", "alice@example.org", true, true},
      {"alice.cer", "mallory@example.org", true, false},
      {"web.cer", "web@example.org", false, false},
  };
  for (const auto& c : cases) {
    DataBuffer der;
    loadPkcs7Fixture(c.certificate, der);
    Logger log;
    SignerTrust trust = evaluateSignerTrust(der, nullptr, 0, c.from, nullptr, log);
    StringBuffer text;
    log.getLogText(text);
    EXPECT_EQ(trust.chainsToTrustedRoot, c.chain) << c.certificate << "\n" << text.getString();
    EXPECT_EQ(trust.allHold(), c.trusted) << c.certificate << " " << c.from;
  }
}

// A signer under a CA that is no trusted root is never trusted, however well the rest holds.
TEST(Pkcs7SystemStore, SignerUnderAnUntrustedCaIsNotTrusted) {
  DataBuffer leaf;
  ASSERT_TRUE(loadPkiTestFile("self-signed.der", leaf));
  LogNull log;
  SignerTrust trust = evaluateSignerTrust(leaf, nullptr, 0, "", nullptr, log);
  EXPECT_FALSE(trust.chainsToTrustedRoot);
  EXPECT_FALSE(trust.allHold());
}

}  // namespace

namespace {

// With the fixtures' CA a trusted root, a valid signature by the sender is trusted; the same signature
// on a message from someone else is still valid, and not trusted.
TEST(Pkcs7SystemStore, UnwrappedSignerIsTrustedOnlyAsTheSender) {
  for (bool otherSender : {false, true}) {
    DataBuffer fixture, message;
    loadPkcs7Fixture("smime-signed.eml", fixture);
    std::string text(reinterpret_cast<const char*>(fixture.getData()), fixture.getSize());
    if (otherSender) text.replace(text.find("alice@example.org>"), 17, "mallory@example.org");
    message.appendStr(text.c_str());
    Unwrapped result;
    unwrapBytes(message, Known::nobody, result);
    EXPECT_TRUE(result.info.allSigsValid) << result.log;
    EXPECT_EQ(result.info.allSignersTrusted, !otherSender) << result.log;
  }
}

}  // namespace

namespace {

// The key may not leave the system: the system is asked to decrypt the message itself, by a route
// that cannot end the process (this system's message decryption may be a stub that would). Whatever it
// answers, the record and the part agree with it.
TEST(Pkcs7SystemStore, KeyThatMayNotLeaveTheSystemGoesToTheSystem) {
  DataBuffer pfx;
  loadPkcs7Fixture("bob.pfx", pfx);
  TestStores stores;
  ASSERT_TRUE(stores.importPfx(L"MY", currentUser, pfx, false));
  for (const char* file : {"smime-enveloped.eml", "smime-signed-enveloped.eml"}) {
    Unwrapped result;
    unwrapFixture(file, Known::nobody, result);
    EXPECT_NE(result.log.find("Decrypting using CryptoAPI to avoid private key export"), std::string::npos)
        << result.log;
    bool plain = bodyOf(result.mime).find("The quarterly figures are attached.") != std::string::npos;
    EXPECT_EQ(result.info.allDecrypted, plain) << file << "\n" << result.log;
    EXPECT_STREQ(result.mime.getContentType(), plain ? "text/plain" : "application/x-pkcs7-mime") << file;
  }
}

}  // namespace
