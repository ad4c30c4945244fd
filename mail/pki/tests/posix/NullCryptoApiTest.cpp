/*
 * Runs the certificate, store, trust and message functions where the system's cryptographic
 * services are absent. What needs the system must fail with empty outputs and a logged reason,
 * while the library's own parsing, a preset certificate and the checks on a signer's own
 * certificate go on working. Most tests look for the same text in the log, which shows that the
 * call got as far as the platform layer. The load failure of the certificate library is remembered
 * between calls, so that test relies on being the first to cause it.
 */
#include "mail/pki/Certificate.h"

#include <gtest/gtest.h>

#include <memory>

#include "mail/core/Logger.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/CertChainCheck.h"
#include "mail/pki/CertificateStore.h"
#include "mail/pki/CryptoSP.h"
#include "mail/pki/CryptoSettings2.h"
#include "mail/pki/MsCertificate.h"
#include "mail/pki/MsMessageFunctions.h"
#include "mail/pki/SignerTrust.h"
#include "mail/pki/SystemCerts.h"

#include "../Pkcs7TestSupport.h"
#include "../PkiTestFiles.h"
#include "../SmimeTestSupport.h"

namespace {

// Finding this text in a log tells a failure in the platform layer from one in an earlier check,
// which would also return false.
const char notAvailable[] = "not available on this platform";

// Null when the fixture cannot be read, so callers assert the result before they use it.
std::unique_ptr<Certificate> loadLeaf() {
  DataBuffer der;
  LogNull quiet;
  if (!loadPkiTestFile("leaf.der", der)) return nullptr;
  return std::unique_ptr<Certificate>(Certificate::createFromDer(der.getData(), der.getSize(), quiet, false));
}

// Without a system certificate service the library's own parse still answers, but nothing is trusted
// and no key can be had from the system.
TEST(NullCryptoApi, CertificateIsNeitherTrustedNorExpiredAndHasNoSystemKey) {
  std::unique_ptr<Certificate> leaf = loadLeaf();
  ASSERT_TRUE(leaf);
  EXPECT_FALSE(leaf->isSignatureVerified());
  EXPECT_FALSE(leaf->hasTrustedRoot());
  EXPECT_FALSE(leaf->isExpired());

  Logger log;
  DataBuffer key;
  // Starts as true so that the false expected below proves the call wrote to it.
  bool withheld = true;
  EXPECT_FALSE(leaf->getPrivateKey(key, withheld, log));
  EXPECT_FALSE(withheld);
  EXPECT_EQ(key.getSize(), 0u);
  EXPECT_TRUE(logHas(log, "createFromBinary: "));
  EXPECT_TRUE(logHas(log, notAvailable));
}

TEST(NullCryptoApi, NoStoreYieldsACertificate) {
  std::unique_ptr<Certificate> leaf = loadLeaf();
  ASSERT_TRUE(leaf);
  LogNull quiet;
  // The lookups take the issuer as encoded DER, so the tree is fetched, owned here, and encoded
  // first.
  std::unique_ptr<Asn1> issuer(leaf->getIssuerAsn(quiet));
  DataBuffer issuerDer;
  ASSERT_TRUE(issuer && issuer->encodeDer(issuerDer, false, nullptr, quiet));

  SystemCerts system;
  Logger log;
  DataBuffer der;
  EXPECT_FALSE(system.findCertificate("8F01", issuerDer, der, log, true));
  EXPECT_EQ(der.getSize(), 0u);
  DataBuffer key;
  bool withheld = true;
  EXPECT_FALSE(system.findPrivateKey("8F01", issuerDer, key, nullptr, withheld, log, true));
  EXPECT_FALSE(withheld);
  // Without a store there is nothing to match, so the log must not claim a match either.
  EXPECT_FALSE(logHas(log, "Found match"));
  EXPECT_TRUE(logHas(log, notAvailable));
}

// A certificate given beforehand with its key needs no system service at all.
TEST(NullCryptoApi, PresetCertificateAnswersWithItsKey) {
  std::unique_ptr<Certificate> leaf = loadLeaf();
  DataBuffer keyDer;
  ASSERT_TRUE(leaf && loadPkiTestFile("leaf-key.der", keyDer));
  leaf->setPrivateKeyDer(keyDer.getData(), keyDer.getSize());
  LogNull quiet;
  std::unique_ptr<Asn1> issuer(leaf->getIssuerAsn(quiet));
  DataBuffer issuerDer;
  ASSERT_TRUE(issuer && issuer->encodeDer(issuerDer, false, nullptr, quiet));
  DataBuffer leafDer;
  ASSERT_TRUE(leaf->getDer(leafDer));

  SystemCerts system;
  // `leaf` is empty after the release, so its DER and its issuer have to be taken before this
  // line.
  system.setPresetCert(leaf.release());
  Logger log;
  DataBuffer key;
  DataBuffer der;
  bool withheld = true;
  // "008f01" and "8F01" name the same serial: neither a leading zero byte nor the case of the
  // digits may affect the match. The certificate's DER comes back along with the key.
  ASSERT_TRUE(system.findPrivateKey("008f01", issuerDer, key, &der, withheld, log, false));
  EXPECT_TRUE(key.equals(keyDer));
  EXPECT_TRUE(der.equals(leafDer));
  EXPECT_TRUE(system.findCertificate("8F01", issuerDer, der, log, false));
  EXPECT_TRUE(system.getPresetCertPrivateKey(key, nullptr, withheld, log));
  // Another serial or issuer is not the preset certificate, and the stores have nothing.
  EXPECT_FALSE(system.findCertificate("8F02", issuerDer, der, log, false));
  DataBuffer otherIssuer;
  // Keeps the issuer's length and changes only its last byte, so comparing lengths or a prefix
  // would wrongly match.
  otherIssuer.appendBytes(issuerDer.getData(), issuerDer.getSize() - 1);
  otherIssuer.appendChar('x');
  EXPECT_FALSE(system.findPrivateKey("8F01", otherIssuer, key, nullptr, withheld, log, false));
}

TEST(NullCryptoApi, ServerChainIsNeverVerified) {
  DataBuffer leaf;
  DataBuffer intermediate;
  ASSERT_TRUE(loadPkiTestFile("leaf.der", leaf) && loadPkiTestFile("intermediate.der", intermediate));
  Logger log;
  // The intermediate is supplied with the leaf, so the refusal does not come from a gap in the
  // chain.
  EXPECT_FALSE(CertChainCheck::verifyServerChain(leaf, &intermediate, 1, "mail.test.example",
                                                 ChainUsage::serverAuthentication, log));
  EXPECT_TRUE(logHas(log, notAvailable));
}

TEST(NullCryptoApi, SuitableSignerIsNotTrustedWithoutAChain) {
  DataBuffer alice;
  loadPkcs7Fixture("alice.cer", alice);
  LogNull quiet;
  SignerTrust trust = evaluateSignerTrust(alice, nullptr, 0, "alice@example.org", nullptr, quiet);
  // These three are judged from the certificate and the address alone, so they hold without the
  // system. Only the chain is missing, and that one is enough to make `allHold` false.
  EXPECT_TRUE(trust.withinValidity && trust.emailProtection && trust.addressMatches);
  EXPECT_FALSE(trust.chainsToTrustedRoot);
  EXPECT_FALSE(trust.allHold());
}

TEST(NullCryptoApi, ProviderCannotBeAcquired) {
  Logger log;
  std::unique_ptr<CryptoSP> provider(acquireCspUserThenMachine("", "container", false, log));
  EXPECT_FALSE(provider);
  EXPECT_TRUE(logHas(log, "Failed"));
  EXPECT_TRUE(logHas(log, notAvailable));

  Logger defaultLog;
  std::unique_ptr<CryptoSP> defaultProvider(AcquireDefaultCSP(false, true, defaultLog));
  EXPECT_FALSE(defaultProvider);
  EXPECT_TRUE(logHas(defaultLog, "Failed to acquire default crypographic context"));
}

TEST(NullCryptoApi, NoFileOrMemoryStoreOpens) {
  Logger log;
  EXPECT_EQ(CertificateStore::openMemoryStore(&log), nullptr);
  EXPECT_EQ(CertificateStore::openFileStore(TESTDATA_DIR "/pki/leaf.der", true, &log), nullptr);
  EXPECT_EQ(CertificateStore::openFileStore(TESTDATA_DIR "/pki/new.sst", false, &log), nullptr);
  // One memory store and two file stores were tried, and each attempt gives the reason once.
  EXPECT_EQ(logCount(log, notAvailable), 3);
  EXPECT_TRUE(logHas(log, "/pki/new.sst"));
}

// As a system whose certificate library does not load: said once, then every later attempt is quiet.
// Nothing else here reaches the loading, for no certificate context can be made.
TEST(NullCryptoApi, CertificateLibraryLoadFailsOnce) {
  Logger first;
  // `CryptoApi::current()` keeps the failed load in mind, so this has to be the first attempt in
  // the process. If an earlier test triggered the load, `first` would stay without the message and
  // the count would be 0.
  EXPECT_FALSE(CryptoApi::current().loadChainFunctions(first));
  EXPECT_EQ(logCount(first, "Failed to load crypt32.dll"), 1);
  EXPECT_TRUE(logHas(first, notAvailable));
  Logger later;
  // Asks for a different function than before: one failed load silences both loaders.
  EXPECT_FALSE(CryptoApi::current().loadAcquirePrivateKeyFunction(later));
  EXPECT_FALSE(CryptoApi::current().loadChainFunctions(later));
  EXPECT_EQ(logCount(later, "Failed"), 0);
}

TEST(NullCryptoApi, KeyIdentifiersAreEmpty) {
  DataBuffer subjectKeyId;
  DataBuffer authorityKeyId;
  // One byte in each buffer beforehand, so a total of 0 shows that both were cleared and not
  // merely left alone.
  subjectKeyId.appendChar(1);
  authorityKeyId.appendChar(2);
  getKeyIdentifiers(nullptr, subjectKeyId, authorityKeyId);
  EXPECT_EQ(subjectKeyId.getSize() + authorityKeyId.getSize(), 0u);
}

// The system's message functions fail cleanly and say why, whatever the message.
TEST(NullCryptoApi, MessageFunctionsAreNotAvailable) {
  DataBuffer opaque, detached, content, bob;
  loadPkcs7Fixture("signed-opaque-sha1.p7s", opaque);
  loadPkcs7Fixture("signed-detached-sha256.p7s", detached);
  loadPkcs7Fixture("content.txt", content);
  loadPkcs7Fixture("bob.cer", bob);
  CryptoSettings2 settings;
  ExtPtrArray certificates;
  certificates.setOwnsObjects(true);

  Logger opaqueLog;
  DataBuffer out;
  EXPECT_FALSE(msVerifySignature(settings, opaque, out, certificates, opaqueLog));
  EXPECT_EQ(out.getSize(), 0u);
  EXPECT_TRUE(logHas(opaqueLog, notAvailable));

  Logger detachedLog;
  EXPECT_FALSE(
      msVerifyDetachedSignature(settings, detached, content.getData(), content.getSize(), certificates, detachedLog));
  EXPECT_TRUE(logHas(detachedLog, notAvailable));
  EXPECT_TRUE(logHas(detachedLog, "Failed to verify signature;"));
  // Neither failed verification may leave a certificate behind. This must be checked before the
  // recipient is added to the same list below.
  EXPECT_EQ(certificates.getSize(), 0);

  Logger encryptLog;
  // The list that collected signers now serves as the list of recipients, and it owns the
  // certificate it is given.
  certificates.appendPtr(Certificate::createFromDer(bob.getData(), bob.getSize(), encryptLog, false));
  EXPECT_FALSE(msEncrypt(settings, "aes", 256, content.getData(), content.getSize(), out, certificates, encryptLog));
  EXPECT_EQ(out.getSize(), 0u);
  EXPECT_TRUE(logHas(encryptLog, "Failed to acquire default crypographic context"));
}

// A provider only the system can serve sends signatures to the system, which is absent here: the
// signatures fail, what was signed is still shown, and nothing is trusted.
TEST(NullCryptoApi, SignaturesForASystemProviderFailCleanly) {
  for (const char* file : {"smime-signed.eml", "smime-opaque.eml"}) {
    Unwrapped result;
    // Has to be set before unwrapping, as it decides who verifies the signature. With no provider
    // name the same two messages verify, as the SmimeTrust test expects, so the failure here comes
    // from this choice alone.
    result.info.settings.providerName.append("Crypto-Pro GOST test provider");
    unwrapFixture(file, Known::nobody, result);
    EXPECT_FALSE(result.info.allSigsValid) << file;
    EXPECT_FALSE(result.info.allSignersTrusted) << file;
    EXPECT_NE(result.log.find(notAvailable), std::string::npos) << result.log;
    // A signature that fails records no signer, whereas a valid one adds its certificate even when
    // it is not trusted.
    EXPECT_EQ(result.info.signerCerts.getSize(), 0) << file;
  }
  Unwrapped detached;
  detached.info.settings.providerName.append("Crypto-Pro GOST second test provider");
  unwrapFixture("smime-signed.eml", Known::nobody, detached);
  // The type is that of the signed part and not of the signature wrapper, so the message was
  // unwrapped although its signature failed.
  EXPECT_STREQ(detached.mime.getContentType(), "text/plain") << "what failed is still shown, marked";
}

}  // namespace
