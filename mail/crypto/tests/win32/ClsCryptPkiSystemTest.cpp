#include "mail/crypto/ClsCrypt.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/Logger.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Pkcs7.h"

#include "../../../pki/tests/win32/TestStores.h"
#include "../PkiTestParty.h"

using namespace pkitest;

namespace {

constexpr DWORD currentUser = CERT_SYSTEM_STORE_CURRENT_USER;

// A provider only the system can use: the system builds the message, and any reader opens it.
TEST(ClsCryptPkiSystem, SystemOnlyProviderEncryptsThroughTheSystem) {
  PkiParty bob("bob");
  DataBuffer content, message, plain;
  content.appendStr("Through the system.");
  ClsCrypt sender;
  sender.setAlgorithmId(1);
  sender.addEncryptCertificate(bob.certificate);
  sender.settings().providerName.setString(systemOnlyProvider);
  // Triple DES: a cipher every provider of the system offers.
  sender.setPkcs7ContentAlgorithm(7, 192);
  Logger log;
  ASSERT_TRUE(sender.encryptBytes(content, message, nullptr, log, false)) << logText(log);
  EXPECT_NE(logText(log).find("Must use MS Crypto API for encryption..."), std::string::npos);
  Pkcs7 parsed;
  bool gost = false;
  LogNull quiet;
  ASSERT_TRUE(parsed.ExtractCertsFromSignedData1(message, nullptr, gost, quiet, false));
  EXPECT_TRUE(parsed.unEnvelope2(bob.certificate, bob.key, plain, quiet, false));
  EXPECT_TRUE(plain.equals(content));
}

struct StoreCase {
  bool exportable;
};

class ClsCryptPkiStore : public ::testing::TestWithParam<StoreCase> {};

// Nothing given beforehand: the recipient's key is searched for in the user's store. A key that may not
// leave the system has the system decrypt; a message that opened names the certificate that matched.
TEST_P(ClsCryptPkiStore, DecryptionFindsTheKeyInTheStore) {
  DataBuffer pfx, message, content, plain;
  loadFixture("bob.pfx", pfx);
  loadFixture("enveloped-aes256.p7m", message);
  loadFixture("content.txt", content);
  TestStores stores;
  ASSERT_TRUE(stores.importPfx(L"MY", currentUser, pfx, GetParam().exportable));
  ClsCrypt receiver;
  receiver.setAlgorithmId(1);
  Logger log;
  bool decrypted = receiver.decryptBytes(message, plain, log);
  bool handedToSystem =
      logText(log).find("Decrypting using CryptoAPI to avoid private key export") != std::string::npos;
  EXPECT_EQ(handedToSystem, !GetParam().exportable) << logText(log);
  if (GetParam().exportable) {
    EXPECT_TRUE(decrypted) << logText(log);
  }
  if (!decrypted) return;
  EXPECT_TRUE(plain.equals(content));
  ASSERT_NE(receiver.getLastDecryptCert(), nullptr) << logText(log);
  XString subject;
  receiver.getCertSubject(subject);
  EXPECT_NE(std::string(subject.getUtf8()).find("Bob Receiver"), std::string::npos) << subject.getUtf8();
}

INSTANTIATE_TEST_SUITE_P(Keys, ClsCryptPkiStore, ::testing::Values(StoreCase{true}, StoreCase{false}));

}  // namespace
