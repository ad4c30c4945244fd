/*
 * Tests the lookup of certificates and private keys in XCertCache, both directly and through
 * SystemCerts. The fixture fills the cache with one certificate and its encrypted key under two
 * names, serial with issuer and subject key id, so either way must return the same bytes. The key
 * password has to be set before a key is encrypted for the cache, because the helper asks the
 * cache for it. The last test covers the text extraction and decryption functions without a cache.
 */
#include "mail/pki/XCertCache.h"

#include <gtest/gtest.h>

#include <memory>

#include "mail/core/Logger.h"
#include "mail/core/LogNull.h"
#include "mail/core/SecureByteFiller.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/SystemCerts.h"
#include "mail/crypto/RijndaelCipher.h"

#include "PkiTestFiles.h"

namespace {

const char passwordText[] = "cache password text";

// The key as the cache's writer stores it: AES-128-CBC under the reordered password text, in base64.
bool storedKeyText(XCertCache& cache, const DataBuffer& key, StringBuffer& out) {
  // Taken from the cache and not from passwordText, so the key is encrypted under the very text
  // the cache holds.
  StringBuffer password;
  cache.getKeyPassword(password);
  RijndaelCipher cipher;
  cipher.setKeyLength(128);
  cipher.setCbcMode();
  cipher.setPaddingScheme(0);
  cipher.setPasswordKey(password.getString());
  LogNull quiet;
  SecureByteFiller filler(quiet);
  std::unique_ptr<DataBuffer> encrypted = cipher.encryptBuffer(key, filler);
  if (!encrypted) return false;
  encrypted->encodeAll("base64", out);
  return true;
}

class XCertCacheTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on a filled
  // cache.
  void SetUp() override {
    ASSERT_TRUE(loadPkiTestFile("leaf.der", leaf));
    ASSERT_TRUE(loadPkiTestFile("leaf-key.der", leafKey));
    DataBuffer entry;
    ASSERT_TRUE(loadPkiTestFile("leaf-cache-entry.txt", entry));
    StringBuffer entryText;
    entryText.appendN(reinterpret_cast<const char*>(entry.getData()), int(entry.getSize()));
    cache.setKeyPassword(passwordText);
    StringBuffer keyText;
    ASSERT_TRUE(storedKeyText(cache, leafKey, keyText));
    // A certificate and its key are stored under the same name, "serial:issuer common name"; the
    // second pair below uses the "SubjectKeyId:" prefix instead.
    ASSERT_TRUE(cache.addCertText("8F01:Test Intermediate, Unit", entryText.getString()));
    ASSERT_TRUE(cache.addKeyText("8F01:Test Intermediate, Unit", keyText.getString()));
    ASSERT_TRUE(cache.addCertText("SubjectKeyId:c2tpZA==", entryText.getString()));
    ASSERT_TRUE(cache.addKeyText("SubjectKeyId:c2tpZA==", keyText.getString()));
  }

  DataBuffer leaf, leafKey;
  XCertCache cache;
};

TEST_F(XCertCacheTest, PasswordIsTheReorderedText) {
  StringBuffer password;
  cache.getKeyPassword(password);
  StringBuffer expected;
  expected.append(passwordText);
  expected.scrambleBytes();
  EXPECT_TRUE(password.equalsSb(expected));
  // Guards the test itself: if the reordering left the text as it was, the comparison above would
  // prove nothing.
  EXPECT_FALSE(password.equals(passwordText));
}

TEST_F(XCertCacheTest, KeysAndCertificatesBySerialAndBySubjectKeyId) {
  // Leading zeros are ignored as a pair of digits, so 008F01 finds the entry stored as 8F01.
  // Letter case counts: 8f01 finds nothing.
  const struct {
    const char* serial;
    bool found;
  } serials[] = {{"8F01", true}, {"008F01", true}, {"8f01", false}, {"0F01", false}};
  for (const auto& c : serials) {
    Logger log;
    DataBuffer key;
    DataBuffer der;
    EXPECT_EQ(cache.findPrivateKey(c.serial, "Test Intermediate, Unit", key, log, true), c.found) << c.serial;
    EXPECT_EQ(cache.getCertDer(c.serial, "Test Intermediate, Unit", der, log, false), c.found) << c.serial;
    if (c.found) {
      EXPECT_TRUE(key.equals(leafKey)) << c.serial;
      EXPECT_TRUE(der.equals(leaf)) << c.serial;
      EXPECT_TRUE(logHas(log, "Key found!"));
    } else {
      EXPECT_TRUE(logHas(log, "Key not found in hash map."));
    }
  }
  Logger log;
  DataBuffer key;
  DataBuffer der;
  EXPECT_TRUE(cache.findPrivateKeyBySubjectId("c2tpZA==", key, log, false));
  EXPECT_TRUE(key.equals(leafKey));
  EXPECT_TRUE(cache.getCertDerBySubjectKeyId("c2tpZA==", der, log, false));
  EXPECT_TRUE(der.equals(leaf));
  // Subject key ids get no such allowance for leading zeros; the text must match as stored.
  EXPECT_FALSE(cache.findPrivateKeyBySubjectId("00c2tpZA==", key, log, true));
  EXPECT_TRUE(logHas(log, "Key not found in hash map. (using subjectKeyId)"));
}

// The search asks the cache before any system store, by the issuer's common name taken from its DER.
TEST_F(XCertCacheTest, SearchFindsTheKeyInTheCache) {
  LogNull quiet;
  std::unique_ptr<Certificate> cert(Certificate::createFromDer(leaf.getData(), leaf.getSize(), quiet, false));
  ASSERT_TRUE(cert);
  // The issuer is encoded again from the parsed certificate, since the search takes DER and not
  // the name used in the cache.
  std::unique_ptr<Asn1> issuer(cert->getIssuerAsn(quiet));
  DataBuffer issuerDer;
  ASSERT_TRUE(issuer && issuer->encodeDer(issuerDer, false, nullptr, quiet));
  StringBuffer keyText;
  ASSERT_TRUE(storedKeyText(cache, leafKey, keyText));
  // A key with no certificate beside it, for the failing search at the end.
  ASSERT_TRUE(cache.addKeyText("7777:Test Intermediate, Unit", keyText.getString()));

  SystemCerts system;
  system.setXCertCache(&cache);
  Logger log;
  DataBuffer key;
  DataBuffer der;
  // Starts as true so that the check below proves the search clears it.
  bool withheld = true;
  ASSERT_TRUE(system.findPrivateKey("8F01", issuerDer, key, &der, withheld, log, false));
  EXPECT_TRUE(key.equals(leafKey));
  EXPECT_TRUE(der.equals(leaf));
  EXPECT_FALSE(withheld);
  ASSERT_TRUE(system.findCertificate("008F01", issuerDer, der, log, false));
  EXPECT_TRUE(der.equals(leaf));
  ASSERT_TRUE(system.findPrivateKeyBySubjectKeyId("c2tpZA==", key, &der, withheld, log, false));
  EXPECT_TRUE(key.equals(leafKey));
  EXPECT_FALSE(withheld);

  // The key for 7777 is in the cache, but a caller that also asks for the certificate gets a
  // failure when only the key is there.
  EXPECT_FALSE(system.findPrivateKey("7777", issuerDer, key, &der, withheld, log, false));
  EXPECT_TRUE(logHas(log, "Found private key, but not certificate."));
}

TEST(XCertCacheText, IncompleteElementsAndEmptyData) {
  // An element that is not closed, one whose closing tag comes first, and none at all: each must
  // leave the output empty.
  const char* texts[] = {"<compressedDer>AAAA", "</compressedDer><compressedDer>", "no element"};
  for (const char* text : texts) {
    StringBuffer entry;
    entry.append(text);
    DataBuffer der;
    extractCompressedDer(entry, der);
    EXPECT_EQ(der.getSize(), 0u) << text;
  }
  Logger log;
  DataBuffer out;
  // Old content shows that decrypting nothing, a success even with null data, still empties the
  // output.
  out.appendStr("old");
  EXPECT_TRUE(decryptWithPassword(128, "pw", nullptr, 0, out, log));
  EXPECT_EQ(out.getSize(), 0u);
  // Three bytes are less than one 16-byte cipher block, and the call passes a null password as
  // well; it must report failure.
  const uint8_t notABlock[] = {1, 2, 3};
  EXPECT_FALSE(decryptWithPassword(128, nullptr, notABlock, sizeof notABlock, out, log));
}

}  // namespace
