/*
 * Builds small certificate-shaped DER in memory, loads it into the X.509 reader and checks the
 * names, serial and key that come back. `certificateDer` assembles an ASN.1 tree with
 * `nameWithCommonName` and `algorithm` and encodes it, so a test can put text into a name that a
 * certificate tool might refuse. The names carry markup, an embedded NUL or different string
 * types. The last test feeds input that is no certificate and expects the object to stay empty.
 */
#include "mail/pki/ZuradidX509.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"

#include "AsnTestSupport.h"

namespace {

// Nests the value as SEQUENCE, SET, SEQUENCE of OID and string, which is a name with a single
// attribute. The string is made as UTF8String and only its tag is then changed, so `commonName`
// must already be valid bytes for `stringTag`. Each node passes to its parent, and the caller owns
// the returned root.
Asn1* nameWithCommonName(const char* commonName, bool nulInside, uint32_t stringTag = 12) {
  Asn1* value = Asn1::newUtf8String(commonName);
  value->setIdentifier(0, true, stringTag);
  if (nulInside) {
    // The length 14 is spelled out because the literal begins with a NUL, and a plain C string
    // would end there. For "bank.example" the content becomes 12 + 14 = 26 bytes.
    std::string bytes = std::string(commonName) + std::string("\0.evil.example", 14);
    value->setContent(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
  }
  Asn1* pair = Asn1::newSequence();
  pair->appendChild(Asn1::newOid("2.5.4.3"));
  pair->appendChild(value);
  Asn1* set = Asn1::newSet();
  set->appendChild(pair);
  Asn1* name = Asn1::newSequence();
  name->appendChild(set);
  return name;
}

Asn1* algorithm() {
  Asn1* sequence = Asn1::newSequence();
  sequence->appendChild(Asn1::newOid("1.2.840.113549.1.1.11"));
  sequence->appendChild(Asn1::newNull());
  return sequence;
}

// A certificate-shaped DER; only the fields the paths read carry meaning.
void certificateDer(const char* issuerName, const char* subjectName, bool nulInSubject, DataBuffer& der,
                    uint32_t issuerStringTag = 12) {
  Asn1* tbs = Asn1::newSequence();
  Asn1* version = Asn1::newContextConstructed(0);
  // The version counts from zero, so 2 means a version 3 certificate.
  version->appendChild(Asn1::newInteger(2));
  tbs->appendChild(version);
  tbs->appendChild(Asn1::newUnsignedInteger(reinterpret_cast<const uint8_t*>("\x0A\x1B"), 2));
  tbs->appendChild(algorithm());
  tbs->appendChild(nameWithCommonName(issuerName, false, issuerStringTag));
  Asn1* validity = Asn1::newSequence();
  validity->appendChild(Asn1::newUtcTime("260101000000Z"));
  validity->appendChild(Asn1::newUtcTime("270101000000Z"));
  tbs->appendChild(validity);
  tbs->appendChild(nameWithCommonName(subjectName, nulInSubject));
  Asn1* keyInfo = Asn1::newSequence();
  keyInfo->appendChild(algorithm());
  keyInfo->appendChild(Asn1::newBitString(reinterpret_cast<const uint8_t*>("\x30\x00"), 2));
  tbs->appendChild(keyInfo);
  // Only the root needs an owner, as the appended parts are deleted with it.
  std::unique_ptr<Asn1> certificate(Asn1::newSequence());
  certificate->appendChild(tbs);
  certificate->appendChild(algorithm());
  certificate->appendChild(Asn1::newBitString(reinterpret_cast<const uint8_t*>("\x01"), 1));
  LogNull log;
  // A failed assertion here ends this helper only, not the test that called it.
  ASSERT_TRUE(certificate->encodeDer(der, false, nullptr, log));
}

TEST(ZuradidX509Test, MarkupInANameStaysText) {
  DataBuffer der;
  // The name closes the elements around it and opens a new sequence with the integer FF. Were it
  // put into XML without escaping, a path lookup for the serial could land on FF, which is why the
  // serial 0A1B is checked as well.
  certificateDer("</utf8></sequence></set></sequence><sequence><int>FF</int>", "Server", false, der);
  ZuradidX509 cert;
  RecordingLog log;
  ASSERT_TRUE(cert.loadDer(der, log, false));
  XString text;
  EXPECT_TRUE(cert.getIssuerCN(text, log));
  EXPECT_STREQ(text.getUtf8(), "</utf8></sequence></set></sequence><sequence><int>FF</int>");
  EXPECT_TRUE(cert.getSerialHex(text, log));
  EXPECT_STREQ(text.getUtf8(), "0A1B");
  EXPECT_TRUE(cert.getSubjectCN(text, log));
  EXPECT_STREQ(text.getUtf8(), "Server");
  DataBuffer key;
  EXPECT_TRUE(cert.getPublicKeyDer(key, log));
  EXPECT_TRUE(key.equalsBytes("\x30\x00", 2));
  // `certificateDer` writes no extensions, so any lookup must fail.
  EXPECT_FALSE(cert.getExtensionDer("2.5.29.19", key, log));
}

TEST(ZuradidX509Test, CommonNameOfEveryStringKind) {
  struct Case {
    uint32_t tag;
    // Each value fits the character set of its tag, since the bytes are not converted: the
    // two-byte letter C3 84 appears only under tag 12, and the numeric string, tag 18, has just
    // digits and a space.
    const char* value;
  } const cases[] = {
      {19, "Printable CA"}, {12, "Utf8 \xC3\x84 CA"}, {22, "ia5@example.com"},
      {20, "T61 CA"},       {26, "Visible CA"},       {18, "0123 456"},
  };
  for (const Case& c : cases) {
    DataBuffer der;
    certificateDer(c.value, "Server", false, der, c.tag);
    ZuradidX509 cert;
    RecordingLog log;
    ASSERT_TRUE(cert.loadDer(der, log, false));
    XString text;
    EXPECT_TRUE(cert.getIssuerCN(text, log)) << c.tag;
    EXPECT_STREQ(text.getUtf8(), c.value);
    XString dn;
    EXPECT_TRUE(cert.getDN(false, true, dn, log));
    // No value here has a character that needs quoting, so the whole name is "CN=" and the raw
    // text.
    EXPECT_EQ(std::string(dn.getUtf8()), std::string("CN=") + c.value);
  }
}

TEST(ZuradidX509Test, NulInANameNeverReadsAsItsPrefix) {
  DataBuffer der;
  certificateDer("Issuer", "bank.example", true, der);
  ZuradidX509 cert;
  RecordingLog log;
  ASSERT_TRUE(cert.loadDer(der, log, false));
  XString text;
  EXPECT_TRUE(cert.getSubjectCN(text, log));
  // A reader that stopped at the NUL would return exactly this prefix, and the certificate would
  // pass for another host's.
  EXPECT_FALSE(text.equalsUtf8("bank.example"));
  EXPECT_TRUE(text.containsSubstringUtf8(".evil.example"));
}

TEST(ZuradidX509Test, WhatIsNoCertificateLeavesTheObjectEmpty) {
  // In order: a well-formed SEQUENCE that holds only the integer 5, a SEQUENCE that announces
  // 0x1000 = 4096 content bytes but has one, no input, and plain text. The second string contains
  // a NUL, so its length is given explicitly.
  const std::string inputs[] = {
      std::string("\x30\x03\x02\x01\x05", 5),
      std::string("\x30\x82\x10\x00\x30", 5),
      std::string(),
      std::string("garbage"),
  };
  for (const std::string& input : inputs) {
    ZuradidX509 cert;
    RecordingLog log;
    DataBuffer der;
    der.appendBytes(input.data(), uint32_t(input.size()));
    EXPECT_FALSE(cert.loadDer(der, log, false)) << hexOfBytes(der.getData(), der.getSize());
    DataBuffer stored;
    cert.getCertDer(stored);
    EXPECT_EQ(stored.getSize(), 0u);
    XString serial;
    EXPECT_FALSE(cert.getSerialNumber(serial, log));
    EXPECT_FALSE(cert.getDN(true, true, serial, log));
  }
}

}  // namespace
