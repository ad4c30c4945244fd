/*
 * Exercises msVerifySignature, msVerifyDetachedSignature and msEncrypt, first by direct calls and
 * at the end through the unwrapper that routes whole mails to them. Verification is judged by the
 * verdict, the content handed back and the list of signers; encryption is judged by decrypting the
 * result with Pkcs7. Where the system's verdicts must be controlled, ScriptedSignerChecks is put
 * in place through the static CryptoApi::install and has to be withdrawn before it is destroyed.
 * Refusals are told apart by their log text, so rewording a message breaks tests here.
 */
#include "mail/pki/MsMessageFunctions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/Logger.h"
#include "mail/core/XString.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/CryptoSettings2.h"
#include "mail/pki/Pkcs7.h"

#include "../Pkcs7TestSupport.h"
#include "../SmimeTestSupport.h"
#include "FirstKeyOutOfReach.h"

namespace {

// The text is copied into a std::string before the local buffer is destroyed, so the result can be
// kept or streamed freely.
std::string logText(Logger& log) {
  StringBuffer text;
  log.getLogText(text);
  return text.getString();
}

// The array hands out untyped pointers, so the cast holds only for arrays filled with Certificate
// objects. The index must be valid; callers assert the size first.
std::string subjectOf(ExtPtrArray& certificates, int index) {
  XString subject;
  LogNull log;
  static_cast<Certificate*>(certificates.elementAt(index))->getSubjectDN(subject, log);
  return subject.getUtf8();
}

// Pairs a signed message with the file whose bytes must come out of it.
struct OpaqueCase {
  const char* file;
  const char* content;
};

const OpaqueCase opaqueCases[] = {
    {"signed-opaque-sha1.p7s", "content.txt"},
    {"signed-opaque-sha384.p7s", "content.txt"},
    {"signed-opaque-sha512.p7s", "content.txt"},
    {"signed-opaque-indefinite.p7s", "big.txt"},
};

class MsOpaqueSignature : public ::testing::TestWithParam<OpaqueCase> {};

// What openssl signed, the system verifies and hands back, naming the signer.
TEST_P(MsOpaqueSignature, VerifiesAndGivesTheContent) {
  DataBuffer der, expected, content;
  loadPkcs7Fixture(GetParam().file, der);
  loadPkcs7Fixture(GetParam().content, expected);
  CryptoSettings2 settings;
  ExtPtrArray signers;
  signers.setOwnsObjects(true);
  Logger log;
  // Fatal on failure, because the checks below read the content and signers that only a success
  // fills.
  ASSERT_TRUE(msVerifySignature(settings, der, content, signers, log)) << logText(log);
  EXPECT_TRUE(content.equals(expected));
  ASSERT_EQ(signers.getSize(), 1);
  EXPECT_NE(subjectOf(signers, 0).find("Alice"), std::string::npos) << subjectOf(signers, 0);
  EXPECT_NE(logText(log).find("Opaque signature verified."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(OpensslMessages, MsOpaqueSignature, ::testing::ValuesIn(opaqueCases));

TEST(MsMessageFunctions, ATamperedOpaqueMessageFailsAndGivesNothing) {
  DataBuffer der, content;
  loadPkcs7Fixture("signed-opaque-sha1.p7s", der);
  // The signature value ends the message.
  flipBit(der, long(der.getSize()) - 1);
  CryptoSettings2 settings;
  ExtPtrArray signers;
  signers.setOwnsObjects(true);
  Logger log;
  EXPECT_FALSE(msVerifySignature(settings, der, content, signers, log));
  // A failed check must leave the output empty, so that a caller who overlooks the result has no
  // unverified content to use.
  EXPECT_EQ(content.getSize(), 0u);
  EXPECT_NE(logText(log).find("CryptVerifyMessageSignature failed (1)"), std::string::npos) << logText(log);
}

enum class Tampered { nothing, content, signature };

// One message with the single thing changed in it, if any, and the verdict expected.
struct DetachedCase {
  const char* file;
  Tampered tampered;
  bool verified;
};

// Content is tampered with only where no signed attributes stand between it and the signature: the
// system here checks the signature over the attributes but not their digest of the content.
const DetachedCase detachedCases[] = {
    {"signed-detached-sha256.p7s", Tampered::nothing, true},
    {"signed-noattr-sha256.p7s", Tampered::nothing, true},
    {"signed-noattr-sha256.p7s", Tampered::content, false},
    {"signed-detached-sha256.p7s", Tampered::signature, false},
};

class MsDetachedSignature : public ::testing::TestWithParam<DetachedCase> {};

TEST_P(MsDetachedSignature, VerifiesTheContentAsItCame) {
  const DetachedCase& c = GetParam();
  DataBuffer signature, content;
  loadPkcs7Fixture(c.file, signature);
  loadPkcs7Fixture("content.txt", content);
  // The changed byte is the first of the word "Hello", so content.txt must keep containing it.
  if (c.tampered == Tampered::content) flipBit(content, findBytes(content, "Hello"));
  // The signature value is at the end of the message, so the last byte changes it and leaves the
  // structure around it readable.
  if (c.tampered == Tampered::signature) flipBit(signature, long(signature.getSize()) - 1);
  CryptoSettings2 settings;
  ExtPtrArray signers;
  signers.setOwnsObjects(true);
  Logger log;
  EXPECT_EQ(msVerifyDetachedSignature(settings, signature, content.getData(), content.getSize(), signers, log),
            c.verified)
      << logText(log);
  if (c.verified) {
    ASSERT_EQ(signers.getSize(), 1) << logText(log);
    EXPECT_NE(subjectOf(signers, 0).find("Alice"), std::string::npos) << subjectOf(signers, 0);
  }
  if (!c.verified) {
    EXPECT_NE(logText(log).find("Failed to verify signature;"), std::string::npos) << logText(log);
  }
}

INSTANTIATE_TEST_SUITE_P(OpensslMessages, MsDetachedSignature, ::testing::ValuesIn(detachedCases));

// The system's service, except that the check of each signer gives the answer scripted for its index.
class ScriptedSignerChecks : public FirstKeyOutOfReach {
 public:
  // Entry i is the verdict for signer i; an index past the end counts as not verified.
  explicit ScriptedSignerChecks(std::vector<bool> answers) : answers_(std::move(answers)) {}

  bool verifyMessageSignature(Provider, uint32_t signerIndex, const DataBuffer&, DataBuffer& content,
                              CertContext& signer) override {
    // No signer certificate is handed out even on success, so tests using this class can judge
    // verdicts and content but not the list of signers.
    signer = nullptr;
    bool verified = answer(signerIndex);
    // Content is given for each signer that holds. With answers true, false the first signer has
    // already supplied it when the second fails, and the function under test must still hand out
    // nothing.
    if (verified) content.appendStr("what was signed");
    return verified;
  }
  bool verifyDetachedMessageSignature(Provider, uint32_t signerIndex, const DataBuffer&, const uint8_t*, uint32_t,
                                      CertContext& signer) override {
    signer = nullptr;
    return answer(signerIndex);
  }

  // The indexes in the order they were asked for, recorded whatever the answer was.
  std::vector<uint32_t> asked;

 private:
  bool answer(uint32_t signerIndex) {
    asked.push_back(signerIndex);
    return signerIndex < answers_.size() && answers_[signerIndex];
  }

  std::vector<bool> answers_;
};

// Signed by Alice, then Bob: the system is asked about each, and the message is valid only when both
// signatures hold.
TEST(MsMessageFunctions, EverySignerIsChecked) {
  // Both forms run with both signatures good, only the first good and only the second good.
  const struct {
    bool detached;
    std::vector<bool> answers;
  } cases[] = {
      {false, {true, true}}, {false, {true, false}}, {false, {false, true}},
      {true, {true, true}},  {true, {true, false}},  {true, {false, true}},
  };
  DataBuffer content;
  loadPkcs7Fixture("content.txt", content);
  for (const auto& c : cases) {
    DataBuffer der, decoded;
    loadPkcs7Fixture(c.detached ? "signed-detached-two-signers.p7s" : "signed-two-signers.p7s", der);
    ScriptedSignerChecks service(c.answers);
    // From here until the withdrawal below nothing may leave the loop body early: the service is a
    // local of this pass, and the installed pointer would outlive it.
    CryptoApi::install(&service);
    CryptoSettings2 settings;
    ExtPtrArray signers;
    signers.setOwnsObjects(true);
    Logger log;
    bool verified = c.detached
                        ? msVerifyDetachedSignature(settings, der, content.getData(), content.getSize(), signers, log)
                        : msVerifySignature(settings, der, decoded, signers, log);
    // Withdrawn before the first check, so that a failing check cannot leave it in place for later
    // tests.
    CryptoApi::install(nullptr);
    bool all = c.answers[0] && c.answers[1];
    EXPECT_EQ(verified, all) << c.detached << c.answers[0] << c.answers[1] << "\n" << logText(log);
    // Exactly 0 and 1: a bad first signer must not end the loop early, and a question about a
    // third signer would add a 2 and fail here.
    EXPECT_EQ(service.asked, (std::vector<uint32_t>{0, 1})) << logText(log);
    if (!c.detached) {
      EXPECT_EQ(decoded.getSize() != 0, all) << "what was signed is handed out only when every signer holds";
    }
  }
}

TEST(MsMessageFunctions, DetachedArgumentsAreCheckedFirst) {
  DataBuffer signature, empty;
  loadPkcs7Fixture("signed-detached-sha256.p7s", signature);
  const uint8_t byte = 'x';
  // Each row has one bad argument and two good ones, so the message found belongs to that
  // argument.
  const struct {
    const DataBuffer* signature;
    const uint8_t* content;
    uint32_t length;
    const char* says;
  } cases[] = {
      {&signature, nullptr, 1, "signed data is null"},
      {&signature, &byte, 0, "length of signed data is 0"},
      {&empty, &byte, 1, "signature is empty"},
  };
  for (const auto& c : cases) {
    CryptoSettings2 settings;
    ExtPtrArray signers;
    signers.setOwnsObjects(true);
    Logger log;
    EXPECT_FALSE(msVerifyDetachedSignature(settings, *c.signature, c.content, c.length, signers, log));
    EXPECT_NE(logText(log).find(c.says), std::string::npos) << logText(log);
  }
}

// The last field is searched for as raw bytes. A plain char pointer carries no length, so these
// strings must not contain a zero byte.
struct EncryptCase {
  const char* provider;  // empty: the default
  const char* algorithm;
  int keyBits;
  const char* oidDer;  // the content cipher's OID as it stands in the message
};

const EncryptCase encryptCases[] = {
    {"", "3des", 0, "\x06\x08\x2A\x86\x48\x86\xF7\x0D\x03\x07"},
    {"", "rc2", 0, "\x06\x08\x2A\x86\x48\x86\xF7\x0D\x03\x02"},
    {"", "des", 0, "\x06\x05\x2B\x0E\x03\x02\x07"},
};

class MsEncrypt : public ::testing::TestWithParam<EncryptCase> {};

// The system's enveloped-data, under the algorithm named, decrypts with the library's own code.
TEST_P(MsEncrypt, EnvelopsForTheRecipientUnderTheNamedAlgorithm) {
  const EncryptCase& c = GetParam();
  DataBuffer certificate, key, content;
  loadPkcs7Fixture("bob.cer", certificate);
  loadPkcs7Fixture("bob.key", key);
  loadPkcs7Fixture("content.txt", content);
  Logger log;
  ExtPtrArray recipients;
  recipients.setOwnsObjects(true);
  // The array is set to own its elements, so the certificate is not deleted here.
  recipients.appendPtr(Certificate::createFromDer(certificate.getData(), certificate.getSize(), log, false));
  CryptoSettings2 settings;
  settings.providerName.append(c.provider);
  DataBuffer der;
  bool made = msEncrypt(settings, c.algorithm, c.keyBits, content.getData(), content.getSize(), der, recipients, log);
  ASSERT_TRUE(made) << logText(log);
  // Decrypting alone would not show a wrong cipher, since the message says itself which one was
  // used; the identifier is therefore looked up in the bytes.
  EXPECT_GE(findBytes(der, c.oidDer), 0) << "the message names the algorithm asked for";
  Pkcs7 message;
  bool gost = false;
  ASSERT_TRUE(message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false));
  DataBuffer out;
  // Decryption takes the recipient's certificate and private key from files, so it does not depend
  // on a key in a Windows store.
  ASSERT_TRUE(message.unEnvelope2(certificate, key, out, log, false)) << logText(log);
  EXPECT_TRUE(out.equals(content));
}

INSTANTIATE_TEST_SUITE_P(Algorithms, MsEncrypt, ::testing::ValuesIn(encryptCases));

TEST(MsMessageFunctions, EncryptionRefusesWhatItCannotDo) {
  DataBuffer certificate, content;
  loadPkcs7Fixture("bob.cer", certificate);
  loadPkcs7Fixture("content.txt", content);
  // The length is given apart from the content: 0 tests the empty input although the pointer is
  // valid, and 1 encrypts just the first byte.
  const struct {
    const char* algorithm;
    int keyBits;
    uint32_t length;
    bool withRecipient;
    const char* says;
  } cases[] = {
      {"aes", 256, 0, true, "Nothing to encrypt, data size is zero"},
      // The default provider has no AES: the call fails rather than falling back to another cipher.
      {"aes", 256, 1, true, "does not offer the requested encryption algorithm"},
      {"twofish", 256, 1, true, "does not offer the requested encryption algorithm"},
      {"3des", 0, 1, false, "Internal error with certificate array."},
  };
  for (const auto& c : cases) {
    Logger log;
    ExtPtrArray recipients;
    recipients.setOwnsObjects(true);
    // The case without a recipient passes a null element on purpose; it is not the same as leaving
    // the array untouched.
    if (c.withRecipient)
      recipients.appendPtr(Certificate::createFromDer(certificate.getData(), certificate.getSize(), log, false));
    else
      recipients.appendPtr(nullptr);
    CryptoSettings2 settings;
    DataBuffer der;
    EXPECT_FALSE(msEncrypt(settings, c.algorithm, c.keyBits, content.getData(), c.length, der, recipients, log));
    // No partial message may be left behind by a refusal.
    EXPECT_EQ(der.getSize(), 0u);
    EXPECT_NE(logText(log).find(c.says), std::string::npos) << c.algorithm << "\n" << logText(log);
  }
}

// smime-signed.eml with a character of its signature value changed: the value ends the signature part.
void messageWithBrokenSignature(DataBuffer& broken) {
  DataBuffer message;
  loadPkcs7Fixture("smime-signed.eml", message);
  std::string text(reinterpret_cast<const char*>(message.getData()), message.getSize());
  // Starts just before the last run of six dashes, the closing boundary, and steps back over line
  // ends to the last base64 character. For "\nQUJD\r\n------" the dashes begin at 7, the search
  // starts at 6 and stops at 4.
  size_t lastText = text.find_last_not_of("\r\n", text.rfind("------") - 1);
  // The start of that last line: in the same example the newline is at 0, so the line begins at 1,
  // on the 'Q'.
  size_t lastLine = text.rfind('\n', lastText) + 1;
  // The first character of the line is taken because the last may be padding. An 'A' becomes 'B'
  // and anything else becomes 'A', so the text stays base64 and is sure to differ.
  text[lastLine] = text[lastLine] == 'A' ? 'B' : 'A';
  broken.appendBytes(text.data(), uint32_t(text.size()));
}

// Settings that name a provider only the system can serve send the signatures to the system; its
// verdicts and signers stand in the record as the library's own would (the test CA is a trusted root
// here).
TEST(MsMessageFunctions, TheUnwrapperHandsSignaturesToTheSystemForASystemProvider) {
  DataBuffer broken;
  messageWithBrokenSignature(broken);
  const struct {
    const char* file;  // null: the broken signature
    const char* route;
    bool valid;
  } cases[] = {
      {"smime-signed.eml", "msVerifyDetachedSignature", true},
      {"smime-opaque.eml", "msVerifySignature", true},
      {nullptr, "msVerifyDetachedSignature", false},
  };
  for (const auto& c : cases) {
    Unwrapped result;
    // Set before unwrapping, because the provider name in the settings decides which code checks
    // the signature.
    result.info.settings.providerName.append("Crypto-Pro GOST test provider");
    if (c.file != nullptr)
      unwrapFixture(c.file, Known::nobody, result);
    else
      unwrapBytes(broken, Known::nobody, result);
    // Neither function name contains the other, so finding one in the log shows which route was
    // taken.
    EXPECT_NE(result.log.find(c.route), std::string::npos) << result.log;
    EXPECT_EQ(result.info.allSigsValid, c.valid) << result.log;
    EXPECT_EQ(result.info.allSignersTrusted, c.valid) << result.log;
    // The content type is expected for the broken signature too: a bad verdict is recorded, but
    // the mail is still unwrapped.
    EXPECT_STREQ(result.mime.getContentType(), "text/plain") << result.log;
    if (c.valid) {
      EXPECT_EQ(result.info.signerCerts.getSize(), 1) << result.log;
    }
  }
}

}  // namespace
