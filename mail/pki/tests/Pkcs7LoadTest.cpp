/*
 * Feeds whole PKCS #7 messages to Pkcs7::ExtractCertsFromSignedData1 and checks what the object
 * holds afterwards. The DER comes from fixtures, from literal bytes, or from an Asn1 tree that is
 * built or edited and then encoded. Messages that load are judged by the content they hand back;
 * for those that must fail, the tests look at the content type or the logged error. Each load uses
 * a fresh Pkcs7, so nothing carries over from one message to the next.
 */
#include "mail/pki/Pkcs7.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7_SignedData.h"

#include "AsnTestSupport.h"
#include "Pkcs7TestSupport.h"

namespace {

TEST(Pkcs7Load, EncryptedDataOfAPfxDecryptsWithTheEmptyPassword) {
  DataBuffer der, bobCertificate;
  loadPkcs7Fixture("encrypted-pfx-empty.p7", der);
  loadPkcs7Fixture("bob.cer", bobCertificate);
  Pkcs7 message;
  LogNull log;
  bool gost = false;
  // The null password opens a message encrypted with the empty one.
  ASSERT_TRUE(message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false));
  ASSERT_EQ(Pkcs7::encryptedData, message.contentType());
  ASSERT_NE(nullptr, message.getContent());
  // The decrypted bag holds bob's certificate as it was put in.
  std::string bag(reinterpret_cast<const char*>(bobCertificate.getData()), bobCertificate.getSize());
  // findBytes gives an offset or -1, so 0 or more means the certificate's DER stands unbroken
  // inside the decrypted content.
  EXPECT_GE(findBytes(*message.getContent(), bag), 0);

  Pkcs7 wrongPassword;
  EXPECT_FALSE(wrongPassword.ExtractCertsFromSignedData1(der, "secret", gost, log, false));
  // The outer type is readable without a password, yet a failed decryption must not leave it set.
  EXPECT_EQ(Pkcs7::none, wrongPassword.contentType());
}

// Damaged and unusual messages: each fails to load and leaves the object empty.
TEST(Pkcs7Load, BrokenMessagesLeaveTheObjectEmpty) {
  DataBuffer signedDer;
  loadPkcs7Fixture("signed-opaque-sha1.p7s", signedDer);
  std::string whole(reinterpret_cast<const char*>(signedDer.getData()), signedDer.getSize());
  // A null error means that only the failure and the empty object are checked. The byte strings
  // are given a length because a zero octet would end a plain literal.
  struct {
    const char* name;
    std::string der;
    const char* error;
  } cases[] = {
      {"empty", "", "Failed to decode DER."},
      {"truncated", whole.substr(0, whole.size() / 2), "Failed to decode DER."},
      {"no sequence", std::string("\x04\x02\x01\x02", 4), "Expected PKCS7 to begin with a sequence tag."},
      // Signed-and-enveloped-data is not read.
      {"signed and enveloped", std::string("\x30\x0f\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x07\x04\xa0\x02\x30\x00", 17),
       nullptr},
      {"data without octets", std::string("\x30\x0f\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x07\x01\xa0\x02\x30\x00", 17),
       "PKCS7 Data -- contextSpecific child should be octets"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    DataBuffer der;
    der.appendBytes(item.der.data(), static_cast<uint32_t>(item.der.size()));
    Pkcs7 message;
    RecordingLog log;
    bool gost = false;
    EXPECT_FALSE(message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false));
    EXPECT_EQ(Pkcs7::none, message.contentType());
    EXPECT_EQ(nullptr, message.getSignedData());
    if (item.error != nullptr) {
      // back() on an empty list is undefined, so this has to stop the test first.
      ASSERT_FALSE(log.errors.empty());
      EXPECT_EQ(item.error, log.errors.back());
    }
  }
}

TEST(Pkcs7Load, DataContentIsHandedBack) {
  // 30 14 announces 20 octets: 11 for the identifier, 2 for A0 07, 2 for 04 05 and 5 for the text,
  // which makes 22 with the header.
  const std::string der("\x30\x14\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x07\x01\xa0\x07\x04\x05hello", 22);
  DataBuffer buffer;
  buffer.appendBytes(der.data(), static_cast<uint32_t>(der.size()));
  Pkcs7 message;
  LogNull log;
  bool gost = false;
  ASSERT_TRUE(message.ExtractCertsFromSignedData1(buffer, nullptr, gost, log, false));
  ASSERT_NE(nullptr, message.getContent());
  EXPECT_TRUE(message.getContent()->equalsBytes("hello", 5));
}

// An iteration count no writer uses is refused rather than run for minutes.
TEST(Pkcs7Load, HugeIterationCountIsRefused) {
  DataBuffer der;
  loadPkcs7Fixture("encrypted-pfx-empty.p7", der);
  LogNull quiet;
  std::unique_ptr<Asn1> root(decodeDerToAsn(der.getData(), der.getSize(), nullptr, quiet));
  ASSERT_NE(nullptr, root);
  // Down from the ContentInfo: [0], EncryptedData, EncryptedContentInfo, its algorithm identifier,
  // then the parameters, which hold the salt and the iteration count.
  Asn1* parameters = root->getChild(1)->getChild(0)->getChild(1)->getChild(1)->getChild(1);
  Asn1* iterations = parameters->getChild(1);
  ASSERT_EQ(AsnTag::integer, iterations->getTagNumber());
  // 2147483647, the largest positive INTEGER in four octets; a first octet of 0x80 or more would
  // make it negative.
  const uint8_t huge[] = {0x7F, 0xFF, 0xFF, 0xFF};
  ASSERT_TRUE(iterations->setContent(huge, sizeof huge));
  // Encoding the whole tree again recomputes the enclosing lengths, which a patch in the raw bytes
  // would leave stale if the count changed size.
  DataBuffer edited;
  ASSERT_TRUE(root->encodeDer(edited, false, nullptr, quiet));

  Pkcs7 message;
  RecordingLog log;
  bool gost = false;
  EXPECT_FALSE(message.ExtractCertsFromSignedData1(edited, nullptr, gost, log, false));
  ASSERT_FALSE(log.errors.empty());
  EXPECT_EQ("Unsupported iteration count", log.errors.front());
}

// Content of another type than data is signed over the contents octets of its encoding.
TEST(Pkcs7Load, SignedContentOfAnotherTypeIsItsContentsOctets) {
  std::unique_ptr<Asn1> inner(Asn1::newSequence());
  inner->appendChild(Asn1::newInteger(5));
  Asn1* wrapped = Asn1::newContextConstructed(0);
  wrapped->appendChild(inner.release());
  Asn1* contentInfo = Asn1::newSequence();
  contentInfo->appendChild(Asn1::newOid("1.2.3.4"));
  contentInfo->appendChild(wrapped);
  // The fields go in the order SignedData prescribes: version, digest algorithms, content, signer
  // infos. Both sets stay empty.
  Asn1* signedData = Asn1::newSequence();
  signedData->appendChild(Asn1::newInteger(1));
  signedData->appendChild(Asn1::newSet());
  signedData->appendChild(contentInfo);
  signedData->appendChild(Asn1::newSet());
  Asn1* outer = Asn1::newContextConstructed(0);
  outer->appendChild(signedData);
  std::unique_ptr<Asn1> message(Asn1::newSequence());
  message->appendChild(Asn1::newOid("1.2.840.113549.1.7.2"));
  message->appendChild(outer);
  LogNull log;
  DataBuffer der;
  ASSERT_TRUE(message->encodeDer(der, false, nullptr, log));

  Pkcs7 loaded;
  bool gost = false;
  ASSERT_TRUE(loaded.ExtractCertsFromSignedData1(der, nullptr, gost, log, false));
  // The inner sequence encodes as 30 03 02 01 05; its header 30 03 is left out of the content.
  const uint8_t contents[] = {0x02, 0x01, 0x05};
  EXPECT_TRUE(loaded.getSignedData()->content().equalsBytes(contents, sizeof contents));
  // No signer: nothing is verified.
  DataBuffer out;
  EXPECT_FALSE(loaded.verifyOpaqueSignature(out, log, false));
}

}  // namespace
