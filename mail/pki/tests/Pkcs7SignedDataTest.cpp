#include "mail/pki/Pkcs7.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7_SignedData.h"
#include "mail/pki/ZuradidX509.h"

#include "AsnTestSupport.h"
#include "Pkcs7TestSupport.h"

namespace {

struct SignedCase {
  const char* file;
  const char* content;
  bool detached;
  SignatureStatus expected;
  bool hasSigningTime;
  // The signer's name when it is not Alice, whose certificate is known by its serial number.
  const char* otherSigner = nullptr;
};

const SignedCase signedCases[] = {
    {"signed-detached-sha256.p7s", "content.txt", true, SignatureStatus::valid, true},
    {"signed-opaque-sha1.p7s", "content.txt", false, SignatureStatus::valid, true},
    {"signed-opaque-sha384.p7s", "content.txt", false, SignatureStatus::valid, true},
    {"signed-opaque-sha512.p7s", "content.txt", false, SignatureStatus::valid, true},
    {"signed-noattr-sha256.p7s", "content.txt", false, SignatureStatus::valid, false},
    // Indefinite lengths, the content cut into pieces.
    {"signed-opaque-indefinite.p7s", "big.txt", false, SignatureStatus::valid, true},
    // The signer is named by its subject key identifier.
    {"signed-keyid-sha256.p7s", "content.txt", false, SignatureStatus::valid, true},
    // RSA-PSS with the longest salt, and with a salt as long as the hash.
    {"signed-pss-sha256.p7s", "content.txt", false, SignatureStatus::valid, true},
    {"signed-pss-sha384-hashsalt.p7s", "content.txt", false, SignatureStatus::valid, true},
    // DSA signers, with and without signed attributes.
    {"signed-dsa-sha256.p7s", "content.txt", false, SignatureStatus::valid, true, "Dora Signer"},
    {"signed-dsa-noattr-sha256.p7s", "content.txt", false, SignatureStatus::valid, false, "Dora Signer"},
    // A mask over another hash than the message's is not checked here, so it is never reported valid.
    {"signed-pss-mgf1-sha1.p7s", "content.txt", false, SignatureStatus::unsupportedAlgorithm, true},
    // The signature matches, but MD5 no longer proves anything.
    {"signed-detached-md5.p7s", "content.txt", true, SignatureStatus::weakDigest, true},
};

bool loadMessage(Pkcs7& message, const DataBuffer& der) {
  LogNull log;
  bool gost = false;
  return message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false);
}

// Verifies the message (detached against the fixture content) and hands back the result.
bool verifyMessage(Pkcs7& message, bool detached, const DataBuffer& content, DataBuffer& signedContent) {
  LogNull log;
  if (detached) {
    signedContent.clear();
    signedContent.append(content);
    return message.verifyDetachedSignature(content, log, false);
  }
  return message.verifyOpaqueSignature(signedContent, log, false);
}

std::string serialOf(ZuradidX509& certificate) {
  LogNull log;
  XString serial;
  certificate.getSerialNumber(serial, log);
  return serial.getUtf8();
}

class SignedFixture : public ::testing::TestWithParam<SignedCase> {};

TEST_P(SignedFixture, VerifiesWithTheCarriedCertificate) {
  const SignedCase& item = GetParam();
  DataBuffer der, content, signedContent;
  loadPkcs7Fixture(item.file, der);
  loadPkcs7Fixture(item.content, content);
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, der));
  ASSERT_EQ(Pkcs7::signedData, message.contentType());
  EXPECT_EQ(item.detached, message.getSignedData()->isDetached());

  bool verified = verifyMessage(message, item.detached, content, signedContent);
  EXPECT_EQ(item.expected == SignatureStatus::valid, verified);
  EXPECT_TRUE(signedContent.equals(content));
  ASSERT_EQ(1, message.getNumSignerCerts());
  EXPECT_EQ(item.expected, message.getSignedData()->verdicts()[0].status);
  ASSERT_NE(nullptr, message.getSignerCert(0));
  if (item.otherSigner == nullptr) {
    EXPECT_EQ("00C3A1", serialOf(*message.getSignerCert(0)));
  } else {
    XString subject;
    LogNull log;
    ASSERT_TRUE(message.getSignerCert(0)->getDN(true, true, subject, log));
    EXPECT_NE(std::string(subject.getUtf8()).find(item.otherSigner), std::string::npos) << subject.getUtf8();
  }
  StringBuffer time;
  EXPECT_EQ(item.hasSigningTime, message.getSignerSigningTime(0, time));
  EXPECT_EQ(item.hasSigningTime ? 13 : 0, time.getSize());
}

INSTANTIATE_TEST_SUITE_P(OpensslMessages, SignedFixture, ::testing::ValuesIn(signedCases));

// A forgery: one bit changed in the signed content, in a signed attribute or in the signature.
struct TamperCase {
  const char* name;
  const char* file;
  // Bytes located in the DER; empty for the last byte of the message (the end of the signature).
  std::string marker;
  int markerOffset;
  SignatureStatus expected;
};

const TamperCase tamperCases[] = {
    {"ContentBit", "signed-opaque-sha1.p7s", "Hello from", 0, SignatureStatus::digestMismatch},
    {"ContentBitWithoutAttributes", "signed-noattr-sha256.p7s", "Hello from", 0, SignatureStatus::signatureMismatch},
    // The first digit of the signing time attribute (the certificate's own times come first and are not
    // covered by the signature).
    {"SigningTimeBit", "signed-opaque-sha1.p7s",
     std::string("\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x09\x05\x31\x0f\x17\x0d", 15), 15,
     SignatureStatus::signatureMismatch},
    {"SignatureBit", "signed-opaque-sha1.p7s", "", 0, SignatureStatus::signatureMismatch},
    {"SignatureBitWithoutAttributes", "signed-noattr-sha256.p7s", "", 0, SignatureStatus::signatureMismatch},
    {"PssSignatureBit", "signed-pss-sha256.p7s", "", 0, SignatureStatus::signatureMismatch},
    {"DsaSignatureBit", "signed-dsa-sha256.p7s", "", 0, SignatureStatus::signatureMismatch},
    {"DsaContentBitWithoutAttributes", "signed-dsa-noattr-sha256.p7s", "Hello from", 0,
     SignatureStatus::signatureMismatch},
    // The salt length named in the parameters (94) told as 95: the padding no longer fits.
    {"PssSaltLength", "signed-pss-sha256.p7s", "\xa2\x03\x02\x01\x5e", 4, SignatureStatus::signatureMismatch},
};

class TamperedSignature : public ::testing::TestWithParam<TamperCase> {};

TEST_P(TamperedSignature, IsNeverValid) {
  const TamperCase& item = GetParam();
  DataBuffer der, signedContent, unused;
  loadPkcs7Fixture(item.file, der);
  long offset = item.marker.empty() ? static_cast<long>(der.getSize()) - 1 : findBytes(der, item.marker);
  ASSERT_GE(offset, 0);
  flipBit(der, offset + item.markerOffset);
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, der));
  EXPECT_FALSE(verifyMessage(message, false, unused, signedContent));
  ASSERT_EQ(1, message.getNumSignerCerts());
  EXPECT_EQ(item.expected, message.getSignedData()->verdicts()[0].status);
}

INSTANTIATE_TEST_SUITE_P(OneBit, TamperedSignature, ::testing::ValuesIn(tamperCases),
                         [](const ::testing::TestParamInfo<TamperCase>& info) { return info.param.name; });

TEST(Pkcs7SignedData, DetachedSignatureFailsOnOtherContent) {
  DataBuffer der, content, unused;
  loadPkcs7Fixture("signed-detached-sha256.p7s", der);
  loadPkcs7Fixture("content.txt", content);
  flipBit(content, 30);
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, der));
  EXPECT_FALSE(verifyMessage(message, true, content, unused));
  EXPECT_EQ(SignatureStatus::digestMismatch, message.getSignedData()->verdicts()[0].status);
}

TEST(Pkcs7SignedData, TwoSignersAreEachChecked) {
  DataBuffer der, signedContent, unused;
  loadPkcs7Fixture("signed-two-signers.p7s", der);
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, der));
  EXPECT_TRUE(verifyMessage(message, false, unused, signedContent));
  ASSERT_EQ(2, message.getNumSignerCerts());
  // The SignerInfos SET is in DER order, not in the order the signers were added.
  std::set<std::string> serials = {serialOf(*message.getSignerCert(0)), serialOf(*message.getSignerCert(1))};
  EXPECT_EQ((std::set<std::string>{"00C3A1", "5B0B"}), serials);

  // Spoiling the last signer's signature spoils the message, while the first still holds.
  flipBit(der, static_cast<long>(der.getSize()) - 1);
  Pkcs7 spoiled;
  ASSERT_TRUE(loadMessage(spoiled, der));
  EXPECT_FALSE(verifyMessage(spoiled, false, unused, signedContent));
  ASSERT_EQ(2, spoiled.getNumSignerCerts());
  EXPECT_EQ(SignatureStatus::valid, spoiled.getSignedData()->verdicts()[0].status);
  EXPECT_EQ(SignatureStatus::signatureMismatch, spoiled.getSignedData()->verdicts()[1].status);
}

// The signer's identifier is rewritten to name the other certificate the message carries: that
// certificate is found, and alice's signature does not check out under bob's key.
TEST(Pkcs7SignedData, SwappedSignerCertificateIsNotValid) {
  DataBuffer der, bobDer, signedContent, unused;
  loadPkcs7Fixture("signed-opaque-sha1.p7s", der);
  loadPkcs7Fixture("bob.cer", bobDer);
  LogNull log;
  std::unique_ptr<Asn1> root(decodeDerToAsn(der.getData(), der.getSize(), nullptr, log));
  ASSERT_NE(nullptr, root);
  Asn1* signedData = root->getChild(1)->getChild(0);
  Asn1* certificates = signedData->getChild(3);
  ASSERT_EQ(1, certificates->getNumChildren());
  std::unique_ptr<Asn1> bob(decodeDerToAsn(bobDer.getData(), bobDer.getSize(), nullptr, log));
  ASSERT_TRUE(certificates->appendChild(bob.release()));
  Asn1* signers = signedData->getChild(signedData->getNumChildren() - 1);
  Asn1* serial = signers->getChild(0)->getChild(1)->getChild(1);
  const uint8_t bobSerial[] = {0x5B, 0x0B};
  ASSERT_TRUE(serial->setContent(bobSerial, 2));
  DataBuffer forged;
  ASSERT_TRUE(root->encodeDer(forged, false, nullptr, log));

  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, forged));
  EXPECT_FALSE(verifyMessage(message, false, unused, signedContent));
  ASSERT_EQ(1, message.getNumSignerCerts());
  EXPECT_EQ(SignatureStatus::signatureMismatch, message.getSignedData()->verdicts()[0].status);
  EXPECT_EQ("5B0B", serialOf(*message.getSignerCert(0)));
}

TEST(Pkcs7SignedData, SignerWithoutCertificateIsNotValid) {
  DataBuffer der, signedContent, unused;
  loadPkcs7Fixture("signed-opaque-sha1.p7s", der);
  LogNull log;
  std::unique_ptr<Asn1> root(decodeDerToAsn(der.getData(), der.getSize(), nullptr, log));
  ASSERT_NE(nullptr, root);
  Asn1* signedData = root->getChild(1)->getChild(0);
  // Drop the certificates [0]: the signer is named but nothing carries its key.
  DataBuffer stripped;
  Asn1* rebuilt = Asn1::newSequence();
  for (int i = 0; i < signedData->getNumChildren(); ++i) {
    if (i == 3) continue;
    DataBuffer part;
    ASSERT_TRUE(signedData->getChild(i)->encodeDer(part, false, nullptr, log));
    rebuilt->appendChild(decodeDerToAsn(part.getData(), part.getSize(), nullptr, log));
  }
  Asn1* wrapper = Asn1::newContextConstructed(0);
  wrapper->appendChild(rebuilt);
  std::unique_ptr<Asn1> message(Asn1::newSequence());
  message->appendChild(Asn1::newOid("1.2.840.113549.1.7.2"));
  message->appendChild(wrapper);
  ASSERT_TRUE(message->encodeDer(stripped, false, nullptr, log));

  Pkcs7 loaded;
  ASSERT_TRUE(loadMessage(loaded, stripped));
  EXPECT_FALSE(verifyMessage(loaded, false, unused, signedContent));
  ASSERT_EQ(1, loaded.getNumSignerCerts());
  EXPECT_EQ(SignatureStatus::certificateNotFound, loaded.getSignedData()->verdicts()[0].status);
  EXPECT_EQ(nullptr, loaded.getSignerCert(0));
}

// The signer's certificate is given another key: one too large to check, or one that is no RSA key.
// The log names the refusal for what it is.
TEST(Pkcs7SignedData, RefusedSignerKeysAreLoggedForWhatTheyAre) {
  const char tooLarge[] = "The RSA modulus is larger than 16384 bits.";
  const char notRsa[] = "The signer's key is not an RSA key.";
  std::vector<uint8_t> modulus(2049, 0xFF);
  modulus[0] = 0x01;  // 16385 bits
  LogNull quiet;
  std::unique_ptr<Asn1> rsaKey(Asn1::newSequence());
  ASSERT_TRUE(rsaKey->appendChild(Asn1::newUnsignedInteger(modulus.data(), uint32_t(modulus.size()))));
  ASSERT_TRUE(rsaKey->appendChild(Asn1::newInteger(65537)));
  DataBuffer largeKey;
  largeKey.appendChar(0);  // no unused bits
  ASSERT_TRUE(rsaKey->encodeDer(largeKey, false, nullptr, quiet));
  DataBuffer pointKey;
  pointKey.appendChar(0);
  pointKey.appendChar(4);
  for (int i = 0; i < 64; ++i) pointKey.appendChar(uint8_t(i));

  const struct {
    const char* name;
    const DataBuffer& key;
    const char* logged;
    const char* notLogged;
  } cases[] = {
      {"too large", largeKey, tooLarge, notRsa},
      {"an EC point", pointKey, notRsa, tooLarge},
  };
  for (const auto& c : cases) {
    DataBuffer der, replaced, signedContent;
    loadPkcs7Fixture("signed-opaque-sha1.p7s", der);
    std::unique_ptr<Asn1> root(decodeDerToAsn(der.getData(), der.getSize(), nullptr, quiet));
    ASSERT_NE(nullptr, root);
    Asn1* tbs = root->getChild(1)->getChild(0)->getChild(3)->getChild(0)->getChild(0);
    Asn1* subjectKey = tbs->getChild(tbs->getChild(0)->getTagClass() == AsnClass::contextSpecific ? 6 : 5)->getChild(1);
    ASSERT_EQ(AsnTag::bitString, subjectKey->getTagNumber());
    ASSERT_TRUE(subjectKey->setContent(c.key.getData(), c.key.getSize()));
    ASSERT_TRUE(root->encodeDer(replaced, false, nullptr, quiet));

    Pkcs7 message;
    ASSERT_TRUE(loadMessage(message, replaced)) << c.name;
    RecordingLog log;
    EXPECT_FALSE(message.verifyOpaqueSignature(signedContent, log, false)) << c.name;
    EXPECT_EQ(SignatureStatus::unsupportedAlgorithm, message.getSignedData()->verdicts()[0].status) << c.name;
    EXPECT_TRUE(log.hasError(c.logged)) << c.name;
    EXPECT_FALSE(log.hasError(c.notLogged)) << c.name;
  }
}

}  // namespace
