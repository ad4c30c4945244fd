/*
 * Checks the mapping between algorithm identifiers and cipher settings in both directions: from an
 * OID to a configured ClsCrypt, and from an algorithm number and key length to a filled
 * identifier. Fields are given other values beforehand, so a passing check shows that the call
 * really set or cleared them. Refused input must return false and leave a message in the log.
 */
#include "EngineTestSupport.h"

#include "mail/core/LogNull.h"
#include "mail/pki/AlgorithmIdentifier.h"

#include <string>

using namespace cryptotest;

namespace {

std::string logTextOf(Logger& log) {
  StringBuffer text;
  log.getLogText(text);
  return text.getString();
}

TEST(ClsCryptOid, ContentCipherSettingsFromTheIdentifier) {
  const struct {
    const char* oid;
    int identifierKeyLength;
    int algorithmId;
    int keyLength;
    bool takesIv;
  } cases[] = {
      {"1.2.840.113549.3.2", 40, 8, 40, true},      {"2.16.840.1.101.3.4.1.2", 0, 2, 128, true},
      {"2.16.840.1.101.3.4.1.22", 0, 2, 192, true}, {"2.16.840.1.101.3.4.1.42", 0, 2, 256, true},
      {"1.2.840.113549.3.7", 0, 7, 192, true},      {"1.3.14.3.2.7", 0, 7, 40, true},
      {"1.2.840.113549.3.4", 128, 9, 128, false},
  };
  for (const auto& c : cases) {
    AlgorithmIdentifier identifier;
    identifier.oid.setString(c.oid);
    // The AES and triple-DES rows pass 0 because their OID alone fixes the size, while the first
    // and last rows take 40 and 128 from this field.
    identifier.keyLength = c.identifierKeyLength;
    fillBuffer(identifier.iv, patternBytes(8, 3));
    ClsCrypt crypt;
    // Starts from a mode other than the expected 0, so the check below proves that the call
    // changes it.
    crypt.setCipherMode(1);
    LogNull log;
    ASSERT_TRUE(crypt.setAlgorithmByOid(identifier, log)) << c.oid;
    EXPECT_EQ(crypt.getAlgorithmId(), c.algorithmId) << c.oid;
    EXPECT_EQ(crypt.getKeyLength(), c.keyLength) << c.oid;
    EXPECT_EQ(crypt.getCipherMode(), 0) << c.oid;
    DataBuffer iv;
    crypt.getIV(iv);
    EXPECT_EQ(bytesOf(iv), c.takesIv ? patternBytes(8, 3) : Bytes()) << c.oid;
  }
}

TEST(ClsCryptOid, Rc2TakesItsEffectiveBitsAndAnUnknownOidChangesNothing) {
  ClsCrypt crypt;
  AlgorithmIdentifier identifier;
  identifier.oid.setString("1.2.840.113549.3.2");
  identifier.keyLength = 64;
  Logger log;
  ASSERT_TRUE(crypt.setAlgorithmByOid(identifier, log));
  EXPECT_EQ(crypt.getRc2EffectiveKeyLength(), 64);

  // An OID that differs only by a trailing arc must not alias AES-128.
  identifier.oid.setString("2.16.840.1.101.3.4.1.2.1");
  EXPECT_FALSE(crypt.setAlgorithmByOid(identifier, log));
  // The settings from the RC2 call must survive the refusal, so an unknown OID cannot leave the
  // object half configured.
  EXPECT_EQ(crypt.getAlgorithmId(), 8);
  EXPECT_EQ(crypt.getKeyLength(), 64);
  EXPECT_NE(logTextOf(log).find("Unrecognized OID for symmetric encryption algorithm."), std::string::npos);
}

TEST(ClsCryptOid, IdentifiersForEnvelopedData) {
  const struct {
    int algorithmId;
    int keyLength;
    const char* oid;
    int keptKeyLength;
    size_t ivLength;
  } cases[] = {
      {2, 40, "2.16.840.1.101.3.4.1.2", 128, 16},
      {2, 128, "2.16.840.1.101.3.4.1.2", 128, 16},
      {2, 129, "2.16.840.1.101.3.4.1.22", 192, 16},
      {2, 193, "2.16.840.1.101.3.4.1.42", 256, 16},
      {7, 40, "1.3.14.3.2.7", 40, 8},
      {7, 41, "1.2.840.113549.3.7", 192, 8},
      {8, 56, "1.2.840.113549.3.2", 56, 8},
      {9, 128, "1.2.840.113549.3.4", 128, 0},
  };
  // Key lengths round up to what an OID can express: for algorithm 2, 40 becomes 128 and 129
  // becomes 192; for algorithm 7, 40 stays and 41 becomes 192.
  for (const auto& c : cases) {
    AlgorithmIdentifier identifier;
    fillBuffer(identifier.salt, patternBytes(4, 1));
    identifier.iterationCount = 2048;
    // 32 bytes is longer than any expected IV, so a leftover would show up as a wrong size.
    fillBuffer(identifier.iv, patternBytes(32, 1));
    LogNull log;
    ASSERT_TRUE(oidToCryptAlgorithm(c.algorithmId, c.keyLength, identifier, log)) << c.algorithmId;
    EXPECT_STREQ(identifier.oid.getString(), c.oid);
    EXPECT_EQ(identifier.keyLength, c.keptKeyLength) << c.oid;
    EXPECT_EQ(identifier.iv.getSize(), c.ivLength) << c.oid;
    EXPECT_EQ(identifier.salt.getSize(), 0u);
    EXPECT_EQ(identifier.iterationCount, 0);
  }

  AlgorithmIdentifier first, second;
  LogNull log;
  ASSERT_TRUE(oidToCryptAlgorithm(2, 256, first, log));
  ASSERT_TRUE(oidToCryptAlgorithm(2, 256, second, log));
  // Reusing an IV under one key would reveal when two messages begin alike.
  EXPECT_NE(bytesOf(first.iv), bytesOf(second.iv)) << "every identifier gets a fresh IV";

  Logger failureLog;
  AlgorithmIdentifier unsupported;
  EXPECT_FALSE(oidToCryptAlgorithm(4, 128, unsupported, failureLog));
  EXPECT_NE(logTextOf(failureLog).find("Unsupported encryption algorithm for PKCS7."), std::string::npos);
}

}  // namespace
