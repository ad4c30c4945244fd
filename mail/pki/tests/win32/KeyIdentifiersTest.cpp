#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "mail/core/LogNull.h"
#include "mail/pki/MsCertificate.h"

#include "../PkiTestFiles.h"

namespace {

std::string hexOrDash(const DataBuffer& bytes) {
  if (bytes.getSize() == 0) return "-";
  StringBuffer hex;
  bytes.toHexString(hex);
  return hex.getString();
}

// Each test certificate's identifiers as the system decodes them, against openssl's reading of the same
// files (key-identifiers.txt): twenty-byte hashes, a three-byte identifier, an authority identifier
// holding only the issuer's name and serial, and certificates with neither.
TEST(KeyIdentifiers, SystemReadsWhatOpensslReads) {
  std::ifstream expected(std::string(TESTDATA_DIR) + "/pki/key-identifiers.txt");
  ASSERT_TRUE(expected);
  std::string name, subject, authority;
  int certificates = 0;
  while (expected >> name >> subject >> authority) {
    DataBuffer der;
    ASSERT_TRUE(loadPkiTestFile(name.c_str(), der)) << name;
    LogNull quiet;
    std::unique_ptr<MsCertificate> cert(MsCertificate::createFromBinary(der.getData(), der.getSize(), quiet));
    ASSERT_TRUE(cert) << name;
    DataBuffer subjectKeyId;
    DataBuffer authorityKeyId;
    subjectKeyId.appendChar(0xEE);
    authorityKeyId.appendChar(0xEE);
    getKeyIdentifiers(cert->context(), subjectKeyId, authorityKeyId);
    EXPECT_EQ(hexOrDash(subjectKeyId), subject) << name;
    EXPECT_EQ(hexOrDash(authorityKeyId), authority) << name;
    ++certificates;
  }
  EXPECT_GT(certificates, 0);
}

TEST(KeyIdentifiers, NoContextGivesEmptyIdentifiers) {
  DataBuffer subjectKeyId;
  DataBuffer authorityKeyId;
  subjectKeyId.appendChar(1);
  authorityKeyId.appendChar(2);
  getKeyIdentifiers(nullptr, subjectKeyId, authorityKeyId);
  EXPECT_EQ(subjectKeyId.getSize(), 0u);
  EXPECT_EQ(authorityKeyId.getSize(), 0u);
}

}  // namespace
