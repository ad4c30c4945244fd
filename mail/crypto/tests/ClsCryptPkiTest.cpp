/*
 * Checks public-key encryption and decryption through ClsCrypt, with algorithm id 1 selecting the
 * certificate path. The usual flow is to add recipient certificates, encrypt into a PKCS7 message,
 * then hand that message to a component holding a certificate with its private key. Further tests
 * cover the refused calls and the state a component keeps between calls, namely the last
 * decrypting certificate and the subject text. The final test reads a stored message from fixtures
 * and lets the component find the certificate by itself.
 */
#include "mail/crypto/ClsCrypt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/Logger.h"
#include "mail/core/LogNull.h"
#include "mail/core/XString.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/ClsCert.h"
#include "mail/pki/Pkcs7.h"
#include "mail/pki/Pkcs7_EnvelopedData.h"

#include "PkiTestParty.h"

using namespace pkitest;

namespace {

TEST(ClsCryptPki, EncryptsToCertificatesWithAes256AndDecryptsWithTheKey) {
  PkiParty alice("alice"), bob("bob");
  DataBuffer content;
  content.appendStr("The quarterly numbers, for your eyes only.");
  ClsCrypt sender;
  sender.setAlgorithmId(1);
  sender.addEncryptCertificate(alice.certificate);
  sender.addEncryptCertificate(bob.certificate);
  // A real Logger is passed rather than LogNull, and the same one serves the parsing step below.
  Logger log;
  DataBuffer message;
  ASSERT_TRUE(sender.encryptBytes(content, message, nullptr, log, false));

  Pkcs7 parsed;
  bool gost = false;
  // Despite its name, this call is used here to parse an enveloped message, after which
  // getEnvelopedData gives access to the recipients and the content algorithm.
  ASSERT_TRUE(parsed.ExtractCertsFromSignedData1(message, nullptr, gost, log, false));
  // This object identifier is the registered one for AES-256 in CBC mode; the sender never chose a
  // content cipher, so this pins the default.
  EXPECT_TRUE(parsed.getEnvelopedData()->encryptedContent().algorithm.oid.equals("2.16.840.1.101.3.4.1.42"));
  EXPECT_EQ(2, parsed.getEnvelopedData()->numRecipients());

  // Each reader opens the same message with its own key alone, which shows that one encrypted
  // content serves both recipients.
  for (PkiParty* reader : {&alice, &bob}) {
    ClsCrypt receiver;
    receiver.setAlgorithmId(1);
    receiver.setDecryptCertificate(reader->certificate, reader->key);
    DataBuffer plain;
    ASSERT_TRUE(receiver.decryptBytes(message, plain, log));
    EXPECT_TRUE(plain.equals(content));
  }
}

TEST(ClsCryptPki, RefusesWhatItCannotDo) {
  PkiParty alice("alice"), bob("bob");
  DataBuffer content, message, out;
  content.appendStr("payload");
  // Failures are expected throughout this test, so their log output is discarded.
  LogNull quiet;

  // Selecting public-key encryption without adding a certificate must fail instead of producing a
  // message nobody can open.
  ClsCrypt noRecipients;
  noRecipients.setAlgorithmId(1);
  EXPECT_FALSE(noRecipients.encryptBytes(content, out, nullptr, quiet, false));

  ClsCrypt chunked;
  chunked.setAlgorithmId(1);
  chunked.addEncryptCertificate(bob.certificate);
  // First chunk true with last chunk false announces that more data will follow, and public-key
  // encryption accepts only whole content in one call.
  chunked.setFirstChunk(true);
  chunked.setLastChunk(false);
  EXPECT_FALSE(chunked.encryptBytes(content, out, nullptr, quiet, false));

  ClsCrypt sender;
  sender.setAlgorithmId(1);
  sender.addEncryptCertificate(bob.certificate);
  // This message goes to Bob alone and is the input for the two failing readers below.
  ASSERT_TRUE(sender.encryptBytes(content, message, nullptr, quiet, false));
  // Alice is no recipient; bob's certificate with alice's key fails as well.
  ClsCrypt notForAlice;
  notForAlice.setAlgorithmId(1);
  notForAlice.setDecryptCertificate(alice.certificate, alice.key);
  EXPECT_FALSE(notForAlice.decryptBytes(message, out, quiet));
  ClsCrypt wrongKey;
  wrongKey.setAlgorithmId(1);
  wrongKey.setDecryptCertificate(bob.certificate, alice.key);
  EXPECT_FALSE(wrongKey.decryptBytes(message, out, quiet));
  // Certificate and key are a proper pair here, so the failure comes from the input: the bare text
  // "payload" is not a PKCS7 structure.
  ClsCrypt notDer;
  notDer.setAlgorithmId(1);
  notDer.setDecryptCertificate(bob.certificate, bob.key);
  EXPECT_FALSE(notDer.decryptBytes(content, out, quiet));
}

// Returns a std::string copy, because the text inside the local XString is gone once the function
// returns.
std::string subjectOf(const ClsCrypt& crypt) {
  XString subject;
  crypt.getCertSubject(subject);
  return subject.getUtf8();
}

// The certificate that opened the message stays with the component, and names its subject, until the
// next message replaces it.
TEST(ClsCryptPki, RemembersTheCertificateThatDecrypted) {
  PkiParty alice("alice"), bob("bob");
  DataBuffer content, message;
  content.appendStr("For both of you.");
  ClsCrypt sender;
  sender.setAlgorithmId(1);
  sender.addEncryptCertificate(alice.certificate);
  sender.addEncryptCertificate(bob.certificate);
  LogNull quiet;
  ASSERT_TRUE(sender.encryptBytes(content, message, nullptr, quiet, false));
  // With two recipients the subject text after encrypting includes that of Alice, whose
  // certificate was added first.
  EXPECT_NE(subjectOf(sender).find("Alice Sender"), std::string::npos) << subjectOf(sender);

  ClsCrypt receiver;
  receiver.setAlgorithmId(1);
  // Before any message has been opened there is no certificate to report, so callers have to
  // expect null.
  EXPECT_EQ(receiver.getLastDecryptCert(), nullptr);
  // Bob reads first although Alice was added first, and the same receiver is used twice. The
  // second pass therefore shows that Alice's certificate replaces Bob's rather than the earlier
  // one being kept.
  for (PkiParty* reader : {&bob, &alice}) {
    receiver.setDecryptCertificate(reader->certificate, reader->key);
    DataBuffer plain;
    ASSERT_TRUE(receiver.decryptBytes(message, plain, quiet));
    EXPECT_TRUE(plain.equals(content));
    ASSERT_NE(receiver.getLastDecryptCert(), nullptr);
    DataBuffer der;
    // Comparing the whole DER encoding proves it is the very certificate that was set, not merely
    // one with the same subject.
    ASSERT_TRUE(receiver.getLastDecryptCert()->getCertificate()->getDer(der));
    EXPECT_TRUE(der.equals(reader->certificate));
    XString expected;
    receiver.getLastDecryptCert()->getCertificate()->getSubjectDN(expected, quiet);
    EXPECT_EQ(subjectOf(receiver), expected.getUtf8());
  }
}

// One component goes through success, two kinds of failure and a change of cipher. The order
// matters, since each check depends on the subject text left by the call before it.
TEST(ClsCryptPki, SubjectTextFollowsWhatWasTried) {
  PkiParty bob("bob");
  DataBuffer content, message, out;
  content.appendStr("payload");
  ClsCrypt crypt;
  crypt.setAlgorithmId(1);
  crypt.addEncryptCertificate(bob.certificate);
  LogNull quiet;
  ASSERT_TRUE(crypt.encryptBytes(content, message, nullptr, quiet, false));
  EXPECT_NE(subjectOf(crypt).find("Bob Receiver"), std::string::npos);
  // No certificate to encrypt to: the subject stays.
  crypt.clearEncryptCertificates();
  EXPECT_FALSE(crypt.encryptBytes(content, out, nullptr, quiet, false));
  EXPECT_NE(subjectOf(crypt).find("Bob Receiver"), std::string::npos);
  // Not a message: the subject is emptied.
  Logger log;
  EXPECT_FALSE(crypt.decryptBytes(content, out, log));
  EXPECT_EQ(subjectOf(crypt), "");
  EXPECT_NE(logText(log).find("Not PKCS7 DER"), std::string::npos) << logText(log);
  // A symmetric cipher set up empties it too.
  crypt.setAlgorithmId(1);
  crypt.addEncryptCertificate(bob.certificate);
  ASSERT_TRUE(crypt.encryptBytes(content, message, nullptr, quiet, false));
  // Id 2 is the default symmetric cipher, and the 16 key bytes match the default key length of 128
  // bits.
  crypt.setAlgorithmId(2);
  crypt.setSecretKeyBytes("0123456789abcdef", 16);
  ASSERT_TRUE(crypt.encryptBytes(content, out, nullptr, quiet, false));
  EXPECT_EQ(subjectOf(crypt), "");
}

// The certificate search of the component finds the recipient by the names its certificate holds.
TEST(ClsCryptPki, DecryptionSearchesTheComponentsCertificates) {
  DataBuffer certificate, key, message, content, plain;
  loadFixture("bmp-issuer.cer", certificate);
  loadFixture("bob.key", key);
  // The message is a stored fixture rather than one made here, so the test does not depend on the
  // encrypting side.
  loadFixture("bmp-issuer-enveloped.p7m", message);
  loadFixture("content.txt", content);
  LogNull quiet;
  Certificate* preset = Certificate::createFromDer(certificate.getData(), certificate.getSize(), quiet, false);
  ASSERT_NE(preset, nullptr);
  // The private key is attached to the certificate object itself, because no key is passed
  // separately to the component.
  preset->setPrivateKeyDer(key.getData(), key.getSize());
  ClsCrypt crypt;
  crypt.setAlgorithmId(1);
  // The certificate goes into the component's certificate store and setDecryptCertificate is never
  // called, so only the search can supply it.
  crypt.systemCerts().setPresetCert(preset);
  Logger log;
  ASSERT_TRUE(crypt.decryptBytes(message, plain, log)) << logText(log);
  EXPECT_TRUE(plain.equals(content));
  // The log line confirms that the search path was taken, which a correct plain text alone would
  // not show.
  EXPECT_NE(logText(log).find("Will search for matching PFX and pre-installed certificates for PKCS7 unenvelope."),
            std::string::npos);
}

}  // namespace
