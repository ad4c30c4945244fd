/*
 * Checks decryption of PKCS #7 enveloped messages and the building of new ones. Stored messages
 * are loaded through loadMessage and opened with unEnvelope2, which is given a certificate and
 * key, or with unEnvelope3, which searches a SystemCerts. Altered copies of the same messages show
 * how failures are reported. The last tests call buildEnvelopedData and, where it succeeds, read
 * the result back.
 */
#include "mail/pki/Pkcs7.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mail/pki/Asn1.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/EnvelopedDataBuilder.h"
#include "mail/pki/Pkcs7_EnvelopedData.h"
#include "mail/pki/SystemCerts.h"

#include "AsnTestSupport.h"
#include "Pkcs7TestSupport.h"
#include "RespelledName.h"

namespace {

// who is the base name of the recipient's .cer and .key fixtures, and content names the file with
// the expected plaintext.
struct EnvelopedCase {
  const char* file;
  const char* who;
  const char* content;
};

// The message with two recipients is listed twice, because each of them must be able to open it
// alone.
const EnvelopedCase envelopedCases[] = {
    {"enveloped-des.p7m", "bob", "content.txt"},
    {"enveloped-3des.p7m", "bob", "content.txt"},
    {"enveloped-aes128.p7m", "bob", "content.txt"},
    {"enveloped-aes192.p7m", "bob", "content.txt"},
    {"enveloped-aes256.p7m", "bob", "content.txt"},
    {"enveloped-rc2.p7m", "bob", "content.txt"},
    {"enveloped-two-recipients.p7m", "alice", "content.txt"},
    {"enveloped-two-recipients.p7m", "bob", "content.txt"},
    {"enveloped-keyid.p7m", "bob", "content.txt"},
    {"enveloped-indefinite.p7m", "bob", "big.txt"},
    // Content keys under RSA-OAEP: its defaults, SHA-256 throughout, and a label.
    {"enveloped-oaep-sha1.p7m", "bob", "content.txt"},
    {"enveloped-oaep-sha256.p7m", "bob", "content.txt"},
    {"enveloped-oaep-label.p7m", "bob", "content.txt"},
};

// The call loads messages of other types too, not just signed data; contentType tells afterwards
// which one was read.
bool loadMessage(Pkcs7& message, const DataBuffer& der) {
  LogNull log;
  bool gost = false;
  return message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false);
}

void loadIdentity(const std::string& who, DataBuffer& certificate, DataBuffer& key) {
  loadPkcs7Fixture(who + ".cer", certificate);
  loadPkcs7Fixture(who + ".key", key);
}

class EnvelopedFixture : public ::testing::TestWithParam<EnvelopedCase> {};

TEST_P(EnvelopedFixture, DecryptsWithTheRecipientKey) {
  const EnvelopedCase& item = GetParam();
  DataBuffer der, expected, certificate, key, out;
  loadPkcs7Fixture(item.file, der);
  loadPkcs7Fixture(item.content, expected);
  loadIdentity(item.who, certificate, key);
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, der));
  // Stops here if the message was taken for another type, so that a decryption failure below
  // really concerns decryption.
  ASSERT_EQ(Pkcs7::envelopedData, message.contentType());
  LogNull log;
  ASSERT_TRUE(message.unEnvelope2(certificate, key, out, log, false));
  EXPECT_TRUE(out.equals(expected)) << std::string(reinterpret_cast<const char*>(out.getData()), out.getSize());
}

INSTANTIATE_TEST_SUITE_P(OpensslMessages, EnvelopedFixture, ::testing::ValuesIn(envelopedCases));

// A wrong private key, a damaged key block and damaged content padding all fail the same way.
TEST(Pkcs7EnvelopedData, FailuresAreUniform) {
  DataBuffer der, bobCertificate, bobKey, aliceCertificate, aliceKey;
  loadPkcs7Fixture("enveloped-aes128.p7m", der);
  loadIdentity("bob", bobCertificate, bobKey);
  loadIdentity("alice", aliceCertificate, aliceKey);

  DataBuffer paddingSpoiled, keySpoiled;
  // AES blocks are 16 bytes and the encrypted content ends the message, so size - 17 is the last
  // byte before the final block. In CBC mode that byte is XORed into the last plaintext byte,
  // which holds the padding length.
  paddingSpoiled.append(der);
  // The last byte of the next-to-last block: it flips the last padding byte of the plaintext.
  flipBit(paddingSpoiled, static_cast<long>(der.getSize()) - 17);
  keySpoiled.append(der);
  // 04 81 80 is the header of a 128-byte OCTET STRING, the encrypted content key. Offset 40 falls
  // inside it, past the three header bytes.
  long keyBlock = findBytes(der, std::string("\x04\x81\x80", 3));
  flipBit(keySpoiled, keyBlock + 40);

  // The wrong key is paired with Bob's certificate in the loop, so the recipient is still found
  // and the failure comes from decrypting.
  struct {
    const char* name;
    const DataBuffer& message;
    const DataBuffer& key;
  } cases[] = {
      {"wrong key", der, aliceKey},
      {"damaged padding", paddingSpoiled, bobKey},
      {"damaged key block", keySpoiled, bobKey},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    Pkcs7 message;
    ASSERT_TRUE(loadMessage(message, item.message));
    RecordingLog log;
    DataBuffer out;
    // The outcome must not show which step failed: no output bytes, exactly one logged error, and
    // the same text in each case.
    EXPECT_FALSE(message.unEnvelope2(bobCertificate, item.key, out, log, false));
    EXPECT_EQ(0u, out.getSize());
    ASSERT_EQ(1u, log.errors.size());
    EXPECT_EQ("Failed to decrypt the enveloped content.", log.errors[0]);
  }
}

// An OAEP key block read with another label, or with a mask over another hash, fails as any other
// damage does.
TEST(Pkcs7EnvelopedData, OaepParametersMustBeTheSenders) {
  DataBuffer certificate, key;
  loadIdentity("bob", certificate, key);
  // The second marker starts at the MGF1 identifier so that the search meets the mask's hash and
  // not the SHA-256 named for OAEP itself.
  const struct {
    const char* file;
    std::string marker;  // changed at its last byte
    const char* error;
  } cases[] = {
      {"enveloped-oaep-label.p7m", "fixtures", "Failed to decrypt the enveloped content."},
      // The MGF1 mask's SHA-256 becomes SHA-224: the key block is not read with a mixed pair.
      {"enveloped-oaep-sha256.p7m",
       std::string("\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x01\x08\x30\x0b\x06\x09\x60\x86\x48\x01\x65\x03\x04\x02\x01",
                   24),
       "Unsupported public key algorithm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    DataBuffer der;
    loadPkcs7Fixture(c.file, der);
    long at = findBytes(der, c.marker);
    ASSERT_GE(at, 0);
    // Applying 05 turns the final 01 of the SHA-256 identifier into 04, and the label's "s" into
    // "v". No length changes, so the message still loads.
    flipBit(der, at + long(c.marker.size()) - 1, 0x05);
    Pkcs7 message;
    ASSERT_TRUE(loadMessage(message, der));
    RecordingLog log;
    DataBuffer out;
    EXPECT_FALSE(message.unEnvelope2(certificate, key, out, log, false));
    EXPECT_EQ(0u, out.getSize());
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(c.error, log.errors[0]);
  }
}

// Alice's certificate and key belong together, but the message is addressed to Bob, so the search
// for a recipient fails before any key is used.
TEST(Pkcs7EnvelopedData, CertificateThatIsNoRecipientFindsNone) {
  DataBuffer der, certificate, key, out;
  loadPkcs7Fixture("enveloped-aes256.p7m", der);
  loadIdentity("alice", certificate, key);
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, der));
  RecordingLog log;
  EXPECT_FALSE(message.unEnvelope2(certificate, key, out, log, false));
  ASSERT_FALSE(log.errors.empty());
  EXPECT_EQ("No matching RecipientInfo found.", log.errors.back());
}

// The recipient is named by an issuer written in another string type than the certificate's: the
// user's own key still opens the message, given with its certificate or found by the search.
TEST(Pkcs7EnvelopedData, RecipientIssuerInAnotherStringTypeStillNamesTheCertificate) {
  DataBuffer der, certificate, key, expected;
  loadPkcs7Fixture("enveloped-aes256.p7m", der);
  loadPkcs7Fixture("content.txt", expected);
  loadIdentity("bob", certificate, key);
  LogNull quiet;
  std::unique_ptr<Asn1> root(decodeDerToAsn(der.getData(), der.getSize(), nullptr, quiet));
  ASSERT_NE(nullptr, root);
  // Goes from the outer SEQUENCE into its [0] wrapper and on to the EnvelopedData. Child 1 there
  // is the set of recipients, which the assertion below confirms before the path goes on to the
  // first recipient's issuer.
  Asn1* enveloped = root->getChild(1)->getChild(0);
  Asn1* recipients = enveloped->getChild(1);
  ASSERT_EQ(AsnTag::set, recipients->getTagNumber());
  Asn1* issuer = recipients->getChild(0)->getChild(1)->getChild(0);
  respellName(*issuer);
  DataBuffer respelled;
  ASSERT_TRUE(root->encodeDer(respelled, false, nullptr, quiet));
  // Without this check the test would pass for nothing if respellName had left the issuer as it
  // was.
  ASSERT_FALSE(respelled.equals(der));

  Pkcs7 given;
  ASSERT_TRUE(loadMessage(given, respelled));
  DataBuffer out;
  EXPECT_TRUE(given.unEnvelope2(certificate, key, out, quiet, false));
  EXPECT_TRUE(out.equals(expected));

  // The second way: no certificate is passed in, so unEnvelope3 has to match the respelled issuer
  // against the preset certificate, which carries its private key.
  SystemCerts certs;
  Certificate* preset = Certificate::createFromDer(certificate.getData(), certificate.getSize(), quiet, false);
  ASSERT_NE(nullptr, preset);
  preset->setPrivateKeyDer(key.getData(), key.getSize());
  certs.setPresetCert(preset);
  Pkcs7 searched;
  ASSERT_TRUE(loadMessage(searched, respelled));
  RecordingLog log;
  DataBuffer found;
  bool withheld = false;
  bool wasSigned = false;
  EXPECT_TRUE(searched.unEnvelope3(certs, found, nullptr, withheld, wasSigned, log, false));
  EXPECT_FALSE(log.hasError("No certificate with private key found."));
  EXPECT_TRUE(found.equals(expected));
}

// A signed message loads without trouble; it is the decryption call that must refuse it.
TEST(Pkcs7EnvelopedData, SignedDataIsNotUnenveloped) {
  DataBuffer der, certificate, key, out;
  loadPkcs7Fixture("signed-opaque-sha1.p7s", der);
  loadIdentity("bob", certificate, key);
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, der));
  LogNull log;
  EXPECT_FALSE(message.unEnvelope2(certificate, key, out, log, false));
}

TEST(EnvelopedBuild, UnusableRecipientFailsTheMessage) {
  DataBuffer content, bob, notACertificate, built;
  loadPkcs7Fixture("content.txt", content);
  loadPkcs7Fixture("bob.cer", bob);
  notACertificate.appendStr("not a certificate");
  LogNull log;
  // One bad recipient fails the whole build. A message for Bob alone would silently leave out the
  // other recipient.
  EXPECT_FALSE(buildEnvelopedData(content, 2, 256, {&bob, &notACertificate}, built, log, false));
  EXPECT_EQ(0u, built.getSize());
  // The recipient is usable this time; what differs is the second argument, 4 instead of 2, and
  // this too must leave nothing in built.
  EXPECT_FALSE(buildEnvelopedData(content, 4, 256, {&bob}, built, log, false));
  EXPECT_EQ(0u, built.getSize());
}

// RC2's effective key bits travel as a version number: a length with none is refused rather than built
// into a message nobody reads back.
TEST(EnvelopedBuild, Rc2KeyLengthsReadBackOrAreRefused) {
  // Ordinary-looking lengths such as 80, 96 and 192 have no version number and are refused, while
  // 512 is accepted, as lengths from 256 up can be announced.
  const struct {
    int keyBits;
    bool built;
  } cases[] = {{40, true},  {56, true},  {64, true},   {128, true}, {256, true},
               {80, false}, {96, false}, {192, false}, {512, true}};
  DataBuffer content, certificate, key;
  loadPkcs7Fixture("content.txt", content);
  loadIdentity("bob", certificate, key);
  for (const auto& c : cases) {
    DataBuffer built, out;
    RecordingLog log;
    // The front of the error list is read only if there is one, since a build that wrongly
    // succeeds may have logged nothing.
    ASSERT_EQ(buildEnvelopedData(content, 8, c.keyBits, {&certificate}, built, log, false), c.built)
        << c.keyBits << " " << (log.errors.empty() ? "" : log.errors.front());
    // A refusal must leave no partial message and must log its reason; there is then nothing to
    // read back.
    if (!c.built) {
      EXPECT_EQ(built.getSize(), 0u) << c.keyBits;
      EXPECT_TRUE(log.hasError("RC2 can be announced only with 40, 56, 64, 128, or 256 and more effective key bits."))
          << c.keyBits;
      continue;
    }
    Pkcs7 message;
    ASSERT_TRUE(loadMessage(message, built)) << c.keyBits;
    // The key length is not passed in here, so the reader has to recover it from the message. A
    // wrongly announced length would show up as a failed decryption or other content.
    EXPECT_TRUE(message.unEnvelope2(certificate, key, out, log, false)) << c.keyBits;
    EXPECT_TRUE(out.equals(content)) << c.keyBits;
  }
}

}  // namespace
