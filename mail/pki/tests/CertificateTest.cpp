/*
 * Loads certificates from the test data and checks what Certificate reads from them: issuer parts,
 * serial number, subject key identifier and DER. One test stores a private key in a certificate
 * and expects it back, also from a clone. The last two cover a certificate with nothing loaded and
 * bytes that are not one.
 */
#include "mail/pki/Certificate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "mail/core/Logger.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"

#include "PkiTestCertificates.h"

namespace {

TEST(Certificate, IssuerPartsByNameWithTheCommaInsideTheCommonName) {
  std::unique_ptr<Certificate> leaf = loadTestCertificate("leaf.der");
  ASSERT_TRUE(leaf);
  // Part names are case-sensitive. C is a known name this issuer lacks and cn is not a name at
  // all; both return false with an empty value, and the log check after the loop covers cn.
  const struct {
    const char* part;
    bool found;
    const char* value;
  } cases[] = {
      {"CN", true, "Test Intermediate, Unit"},
      {"O", true, "Mailbox Tests"},
      {"C", false, ""},
      {"cn", false, ""},
  };
  for (const auto& c : cases) {
    Logger log;
    XString value;
    EXPECT_EQ(leaf->getIssuerPart(c.part, value, log), c.found) << c.part;
    EXPECT_STREQ(value.getUtf8(), c.value) << c.part;
  }
  Logger log;
  XString value;
  leaf->getIssuerPart("cn", value, log);
  EXPECT_TRUE(logHas(log, "Unrecognized certificate issuer part"));
}

TEST(Certificate, SerialAndSubjectKeyIdentifier) {
  std::unique_ptr<Certificate> leaf = loadTestCertificate("leaf.der");
  std::unique_ptr<Certificate> intermediate = loadTestCertificate("intermediate.der");
  ASSERT_TRUE(leaf && intermediate);
  LogNull quiet;
  XString serial;
  ASSERT_TRUE(leaf->getSerialNumber(serial, quiet));
  // The leading 00 octet is part of the expected text; the comparison ignores the case of the hex
  // digits.
  EXPECT_TRUE(serial.equalsIgnoreCaseUtf8("008F01"));

  DataBuffer keyId;
  ASSERT_TRUE(leaf->getSubjectKeyId(keyId, quiet));
  EXPECT_EQ(keyId.getSize(), 20u);  // openssl's hash form is a SHA-1 of the key
  DataBuffer none;
  EXPECT_FALSE(intermediate->getSubjectKeyId(none, quiet));
  EXPECT_EQ(none.getSize(), 0u);
}

// A key set beforehand answers both kinds of request without the system being asked, and survives a
// clone along with the certificate's content.
// The parser's subject key identifier against openssl's reading in key-identifiers.txt, which also
// holds certificates without one and one of three bytes.
TEST(Certificate, SubjectKeyIdentifierIsWhatOpensslReads) {
  std::ifstream expected(std::string(TESTDATA_DIR) + "/pki/key-identifiers.txt");
  // Without this check a missing file would run the loop zero times and pass.
  ASSERT_TRUE(expected);
  std::string name, subject, authority;
  // Three columns per line. The authority column is read to stay in step with the lines but is not
  // compared.
  while (expected >> name >> subject >> authority) {
    std::unique_ptr<Certificate> cert = loadTestCertificate(name.c_str());
    ASSERT_TRUE(cert) << name;
    LogNull quiet;
    DataBuffer keyId;
    StringBuffer hex;
    if (cert->getSubjectKeyId(keyId, quiet)) keyId.toHexString(hex);
    // A dash in the file stands for a certificate without the identifier, so a failed lookup,
    // which leaves hex empty, is compared as a dash.
    EXPECT_EQ(hex.getSize() != 0 ? std::string(hex.getString()) : "-", subject) << name;
  }
}

TEST(Certificate, KeySetBeforehandIsAnsweredFromMemory) {
  std::unique_ptr<Certificate> leaf = loadTestCertificate("leaf.der");
  DataBuffer keyDer;
  ASSERT_TRUE(leaf && loadPkiTestFile("leaf-key.der", keyDer));
  leaf->setPrivateKeyDer(keyDer.getData(), keyDer.getSize());

  Logger log;
  DataBuffer key;
  // Starts as true so that the check below proves getPrivateKey wrote the flag.
  bool withheld = true;
  ASSERT_TRUE(leaf->getPrivateKey(key, withheld, log));
  EXPECT_TRUE(key.equals(keyDer));
  EXPECT_FALSE(withheld);
  // This line in the log would mean that the stored key was passed over and the system asked.
  EXPECT_FALSE(logHas(log, "Getting private key via Crypto API..."));

  std::unique_ptr<Certificate> copy(leaf->clone());
  DataBuffer copiedKey;
  ASSERT_TRUE(copy->getPrivateKey(copiedKey, withheld, log));
  EXPECT_TRUE(copiedKey.equals(keyDer));
  DataBuffer der;
  DataBuffer copiedDer;
  leaf->getDer(der);
  ASSERT_TRUE(copy->getDer(copiedDer));
  EXPECT_TRUE(copiedDer.equals(der));
}

// Cloning must give an object even when there is no DER to copy; the clone then fails in getDer.
TEST(Certificate, CloneOfUnloadableCertificateIsStillACertificate) {
  Certificate empty;
  std::unique_ptr<Certificate> copy(empty.clone());
  ASSERT_TRUE(copy);
  DataBuffer der;
  EXPECT_FALSE(copy->getDer(der));
}

TEST(Certificate, GarbageIsNoCertificate) {
  // The sequence announces three content bytes but two follow, and the integer inside has no
  // content.
  const uint8_t garbage[] = {0x30, 0x03, 0x02, 0x01};
  LogNull quiet;
  EXPECT_EQ(Certificate::createFromDer(garbage, sizeof garbage, quiet, false), nullptr);
}

}  // namespace
