/*
 * Runs the certificate searches and chain checks against the real Windows system stores. The
 * fixture loads a leaf, its intermediate and the leaf's PFX from test files; a test then puts what
 * it needs into a store through TestStores and asks SystemCerts, CertChainCheck or Certificate
 * about it. Results are checked both by value and by the messages left in a Logger. The trusted
 * cases need the test root to be in the user's ROOT store before the first chain is built. The
 * last tests read names and extensions from certificate bytes alone and use no store.
 */
#include "mail/pki/SystemCerts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mail/core/Logger.h"
#include "mail/core/LogNull.h"
#include "mail/core/StringPair.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/CertChainCheck.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/MsCertificate.h"

#include "../PkiTestCertificates.h"
#include "FirstKeyOutOfReach.h"
#include "TestStores.h"

namespace {

constexpr DWORD currentUser = CERT_SYSTEM_STORE_CURRENT_USER;

class SystemStore : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests may take the five
  // buffers as filled.
  void SetUp() override {
    ASSERT_TRUE(loadPkiTestFile("leaf.der", leaf));
    ASSERT_TRUE(loadPkiTestFile("intermediate.der", intermediate));
    ASSERT_TRUE(loadPkiTestFile("leaf.pfx", pfx));
    ASSERT_TRUE(loadPkiTestFile("leaf-key.der", leafKey));
    ASSERT_TRUE(issuerDerOf("leaf.der", leafIssuer));
  }

  // leafIssuer is the encoded issuer name taken from leaf.der; the searches pair it with the
  // serial 8F01.
  DataBuffer leaf, intermediate, pfx, leafKey, leafIssuer;
  // GoogleTest builds a new fixture object for each test, so what one test imports is taken out
  // again before the next one starts.
  TestStores stores;
};

TEST_F(SystemStore, SelfSignedCertificateIsVerifiedButNotTrusted) {
  // This certificate is its own issuer and is not among the installed test roots: its signature
  // checks out against its own key, yet no trusted root is reached.
  std::unique_ptr<Certificate> self = loadTestCertificate("self-signed.der");
  ASSERT_TRUE(self);
  EXPECT_TRUE(self->isSignatureVerified());
  EXPECT_FALSE(self->hasTrustedRoot());
  EXPECT_FALSE(self->isExpired());
}

TEST_F(SystemStore, TestRootMakesItsChainsTrusted) {
  std::unique_ptr<Certificate> leafCert = loadTestCertificate("leaf.der");
  std::unique_ptr<Certificate> intermediateCert = loadTestCertificate("intermediate.der");
  ASSERT_TRUE(leafCert && intermediateCert);
  EXPECT_TRUE(intermediateCert->hasTrustedRoot());
  EXPECT_TRUE(intermediateCert->isSignatureVerified());
  EXPECT_FALSE(intermediateCert->isExpired());
  // The intermediate is in no store, so the leaf's chain stops short of the root.
  EXPECT_FALSE(leafCert->hasTrustedRoot());
}

TEST_F(SystemStore, ServerChainNeedsItsIntermediateHostAndUsage) {
  DataBuffer garbled;
  // Without its last 7 bytes the encoding is shorter than the length it declares, so it cannot be
  // added to a store.
  garbled.appendBytes(intermediate.getData(), intermediate.getSize() - 7);
  const struct {
    const char* what;
    const DataBuffer* intermediate;
    const char* host;
    ChainUsage usage;
    bool trusted;
  } cases[] = {
      {"complete", &intermediate, "mail.test.example", ChainUsage::serverAuthentication, true},
      {"no host asked", &intermediate, nullptr, ChainUsage::serverAuthentication, true},
      {"intermediate missing", nullptr, "mail.test.example", ChainUsage::serverAuthentication, false},
      {"intermediate garbled", &garbled, "mail.test.example", ChainUsage::serverAuthentication, false},
      {"other host", &intermediate, "other.test.example", ChainUsage::serverAuthentication, false},
      {"not for e-mail", &intermediate, "mail.test.example", ChainUsage::emailProtection, false},
  };
  // Each refused row differs from the first, accepted one in a single respect, so a failure points
  // at the condition that was not enforced.
  for (const auto& c : cases) {
    Logger log;
    // The count goes with the pointer: 1 for a row with an intermediate, 0 for a row with null.
    bool trusted = CertChainCheck::verifyServerChain(leaf, c.intermediate, c.intermediate != nullptr ? 1 : 0, c.host,
                                                     c.usage, log);
    StringBuffer text;
    log.getLogText(text);
    EXPECT_EQ(trusted, c.trusted) << c.what << "\n" << text.getString();
    // The message must appear for the garbled row and for no other; a missing intermediate is
    // refused without it.
    EXPECT_EQ(logHas(log, "Failed to add certificate to store."), c.intermediate == &garbled) << c.what;
  }
}

TEST_F(SystemStore, NonExportableKeyIsWithheldWithItsWarnings) {
  ASSERT_TRUE(stores.importPfx(L"MY", currentUser, pfx, false));
  SystemCerts system;
  Logger log;
  DataBuffer key;
  bool withheld = false;
  // The search fails both for a missing key and for one that cannot be exported; withheld is what
  // tells the caller the two apart.
  EXPECT_FALSE(system.findPrivateKey("8F01", leafIssuer, key, nullptr, withheld, log, true));
  EXPECT_TRUE(withheld);
  EXPECT_EQ(key.getSize(), 0u);
  EXPECT_TRUE(logHas(log, "Found match in MY current-user certificate store."));
  EXPECT_TRUE(logHas(log,
                     "(warning) Cannot access private key because when installed, "
                     "it was not marked as exportable."));
  EXPECT_TRUE(logHas(log, "(optional) Re-install the certificate and private key from a PFX."));
  EXPECT_TRUE(logHas(log, "(optional) Make sure to mark the key as exportable."));
}

// The issuer's common name holds a comma; the match is on the whole issuer name and the serial's value.
TEST_F(SystemStore, ExportableKeyIsFoundByIssuerAndSerial) {
  ASSERT_TRUE(stores.importPfx(L"MY", currentUser, pfx, true));
  SystemCerts system;
  // Three spellings of the same number, 0x8F01 or 36609: letter case and leading zeros must not
  // matter.
  const char* serials[] = {"8F01", "008f01", "00008F01"};
  for (const char* serial : serials) {
    Logger log;
    DataBuffer key;
    DataBuffer der;
    // Starts as true so that the check below proves the search resets it.
    bool withheld = true;
    ASSERT_TRUE(system.findPrivateKey(serial, leafIssuer, key, &der, withheld, log, false)) << serial;
    EXPECT_FALSE(withheld);
    EXPECT_TRUE(key.equals(leafKey)) << "the key openssl wrote";
    EXPECT_TRUE(der.equals(leaf));
  }
  Logger log;
  DataBuffer der;
  // The next serial under the right issuer, then the right serial under another issuer: neither
  // half of the pair is enough alone.
  EXPECT_FALSE(system.findCertificate("8F02", leafIssuer, der, log, false));
  DataBuffer otherIssuer;
  ASSERT_TRUE(issuerDerOf("intermediate.der", otherIssuer));
  EXPECT_FALSE(system.findCertificate("8F01", otherIssuer, der, log, false));
}

TEST_F(SystemStore, KeyIsFoundBySubjectKeyIdentifier) {
  ASSERT_TRUE(stores.importPfx(L"MY", currentUser, pfx, true));
  std::unique_ptr<Certificate> leafCert = loadTestCertificate("leaf.der");
  LogNull quiet;
  DataBuffer keyId;
  // The key identifier is read from the certificate file and not from the store, so the search is
  // tested against an independent value.
  ASSERT_TRUE(leafCert->getSubjectKeyId(keyId, quiet));
  StringBuffer keyIdBase64;
  keyId.encodeAll("base64", keyIdBase64);

  SystemCerts system;
  Logger log;
  DataBuffer key;
  DataBuffer der;
  bool withheld = true;
  ASSERT_TRUE(system.findPrivateKeyBySubjectKeyId(keyIdBase64.getString(), key, &der, withheld, log, true));
  EXPECT_TRUE(key.equals(leafKey));
  EXPECT_TRUE(der.equals(leaf));
  EXPECT_FALSE(withheld);
  // Another identifier must find nothing, although the exportable key is still in the store.
  EXPECT_FALSE(system.findPrivateKeyBySubjectKeyId("AAECAwQ=", key, nullptr, withheld, log, false));
}

TEST_F(SystemStore, KeyProviderInformationIsFetchedOnce) {
  ASSERT_TRUE(stores.importPfx(L"MY", currentUser, pfx, true));
  SystemCerts system;
  Logger log;
  bool withheld = false;
  // The search hands over a certificate the caller owns; the MsCertificate taken from it below is
  // used only while found lives.
  std::unique_ptr<Certificate> found(
      system.SearchRegistryCertificateStores("8F01", leafIssuer, false, true, withheld, log, false));
  ASSERT_TRUE(found);
  MsCertificate* msCert = found->getMsCertificate(log);
  ASSERT_NE(msCert, nullptr);
  StringBuffer serial;
  serialHexOfContext(msCert->context(), serial);
  // The leading 00 belongs to the encoded serial: 8F has its top bit set, and without the extra
  // byte the DER integer would read as negative.
  EXPECT_STREQ(serial.getString(), "008f01");

  // A log of its own, so the count covers just the two lookups below and not the fetch made during
  // the search.
  Logger lookups;
  StringBuffer first;
  StringBuffer second;
  EXPECT_TRUE(msCert->getKeyContainerName(first, lookups));
  EXPECT_TRUE(msCert->getKeyContainerName(second, lookups));
  EXPECT_NE(first.getSize(), 0);
  EXPECT_TRUE(first.equalsSb(second));
  EXPECT_EQ(logCount(lookups, "Fetching key provider info..."), 0) << "fetched by the search already";

  // Built from bytes and not taken from a store, this certificate has no key attached. The first
  // failure must be remembered: two calls, but one fetch and one message.
  std::unique_ptr<MsCertificate> bare(MsCertificate::createFromBinary(leaf.getData(), leaf.getSize(), log));
  ASSERT_TRUE(bare);
  Logger failures;
  EXPECT_FALSE(bare->getKeyContainerName(first, failures));
  EXPECT_FALSE(bare->getKeyContainerName(first, failures));
  EXPECT_EQ(logCount(failures, "Fetching key provider info..."), 1);
  EXPECT_EQ(logCount(failures, "No key provider info is available."), 1);
}

TEST_F(SystemStore, SearchVisitsTheStoresInOrder) {
  SystemCerts system;
  Logger log;
  DataBuffer der;
  // No certificate has this serial, so the search cannot stop early and has to pass through the
  // whole list of stores.
  EXPECT_FALSE(system.findCertificate("7777", leafIssuer, der, log, true));
  const char* order[] = {
      "No match found in MY current-user certificate store.",
      "No match found in MY local-machine certificate store.",
      "No match found in AddressBook current-user certificate store.",
      "No match found in AddressBook local-machine certificate store.",
      "No match found in CA current-user certificate store.",
      "No match found in CA local-machine certificate store.",
      "No match found in ROOT current-user certificate store.",
      "No match found in ROOT local-machine certificate store.",
  };
  StringBuffer all;
  log.getLogText(all);
  std::string text = all.getString();
  size_t last = 0;
  int seen = 0;
  for (const char* line : order) {
    // Each message found must stand later in the log than the one found before it; last moves only
    // when a message is present.
    size_t at = text.find(line);
    if (at == std::string::npos) continue;  // a store this prefix lacks is skipped
    EXPECT_GT(at, last) << line;
    last = at;
    ++seen;
  }
  EXPECT_TRUE(logHas(log, order[0]));
  EXPECT_TRUE(logHas(log, order[6]));
  // At most two of the eight stores may be absent, and the current user's MY and ROOT are required
  // by name above.
  EXPECT_GE(seen, 6);
}

TEST_F(SystemStore, KeySearchGoesOnPastACertificateWithoutItsKey) {
  // MY is searched before CA, so the bare certificate is met first and the search has to go on to
  // reach the one imported with its key.
  ASSERT_TRUE(stores.addCertificate(L"MY", currentUser, leaf));
  ASSERT_TRUE(stores.importPfx(L"CA", currentUser, pfx, true));
  FirstKeyOutOfReach service;
  CryptoApi::install(&service);
  SystemCerts system;
  Logger log;
  DataBuffer key;
  bool withheld = true;
  StringBuffer text;
  // The result is kept and asserted only after the service is uninstalled: a failing ASSERT
  // returns at once and would leave CryptoApi pointing at a local object that is gone.
  bool found = system.findPrivateKey("8F01", leafIssuer, key, nullptr, withheld, log, true);
  log.getLogText(text);
  CryptoApi::install(nullptr);
  ASSERT_TRUE(found) << text.getString();
  EXPECT_TRUE(key.equals(leafKey));
  EXPECT_TRUE(logHas(log, "Found matching certificate, but no private key is available.")) << text.getString();
  EXPECT_TRUE(logHas(log, "Found match in CA current-user certificate store."));
}

}  // namespace

namespace {

// The system writes a common name holding a comma in quotes; the parts keep them.
TEST(MsCertificateNames, IssuerPartsOfTheSystemText) {
  DataBuffer der;
  ASSERT_TRUE(loadPkiTestFile("leaf.der", der));
  LogNull quiet;
  std::unique_ptr<MsCertificate> leaf(MsCertificate::createFromBinary(der.getData(), der.getSize(), quiet));
  ASSERT_TRUE(leaf);
  const ExtPtrArray& parts = leaf->issuerParts();
  // The count is asserted before elements are fetched, so a short list ends the test instead of
  // leading to a bad cast.
  ASSERT_EQ(parts.getSize(), 2);
  auto* organization = static_cast<StringPair*>(parts.elementAt(0));
  auto* commonName = static_cast<StringPair*>(parts.elementAt(1));
  EXPECT_STREQ(organization->getKey(), "O");
  EXPECT_STREQ(organization->getValue(), "Mailbox Tests");
  EXPECT_STREQ(commonName->getKey(), "CN");
  EXPECT_STREQ(commonName->getValue(), "\"Test Intermediate, Unit\"");
  ASSERT_EQ(leaf->subjectParts().getSize(), 2);
}

TEST(MsCertificateExtensions, UsagesAndTheLastEmailName) {
  DataBuffer der;
  ASSERT_TRUE(loadPkiTestFile("mailer.der", der));
  LogNull quiet;
  std::unique_ptr<MsCertificate> mailer(MsCertificate::createFromBinary(der.getData(), der.getSize(), quiet));
  ASSERT_TRUE(mailer);
  XString email;
  mailer->getSanEmail(email);
  EXPECT_STREQ(email.getUtf8(), "second@test.example");
  // The three bits make 0xE0 and are compared as a whole, so an additional usage bit would fail
  // the test as well as a missing one.
  EXPECT_EQ(mailer->keyUsage(), 0x80 | 0x40 | 0x20);
  EXPECT_TRUE(mailer->hasExtendedKeyUsage());
  EXPECT_TRUE(mailer->usableFor(ChainUsage::emailProtection));
  EXPECT_TRUE(mailer->usableForClientAuthentication());
  EXPECT_FALSE(mailer->usableFor(ChainUsage::serverAuthentication));
  EXPECT_FALSE(mailer->usableForCodeSigning());

  // The counterpart without these extensions: key usage reads as 0 and no extended usage is
  // reported.
  DataBuffer selfSigned;
  ASSERT_TRUE(loadPkiTestFile("self-signed.der", selfSigned));
  std::unique_ptr<MsCertificate> plain(
      MsCertificate::createFromBinary(selfSigned.getData(), selfSigned.getSize(), quiet));
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->hasExtendedKeyUsage());
  EXPECT_EQ(plain->keyUsage(), 0);
  // email still holds the address from the first certificate, so the empty result shows that
  // getSanEmail clears what was there.
  plain->getSanEmail(email);
  EXPECT_STREQ(email.getUtf8(), "");
}

}  // namespace
