#include "mail/pki/CryptoSP.h"

#include <gtest/gtest.h>

#include <memory>

#include "mail/core/Logger.h"
#include "mail/pki/CryptoAlg.h"

#include "../PkiTestFiles.h"

namespace {

TEST(CryptoSP, DefaultProviderDescribesItselfAndItsFirstCipher) {
  Logger log;
  std::unique_ptr<CryptoSP> provider(AcquireDefaultCSP(false, true, log));
  ASSERT_TRUE(provider);
  EXPECT_TRUE(logHas(log, "Success"));
  EXPECT_EQ(provider->providerType, 1u);
  EXPECT_TRUE(provider->providerName.equals("Microsoft Enhanced Cryptographic Provider v1.0"));
  std::unique_ptr<CryptoAlg> cipher(provider->getFirstEncryptionAlgorithm());
  ASSERT_TRUE(cipher);
  EXPECT_TRUE(cipher->isEncryptionAlg());
  EXPECT_NE(cipher->name.getSize(), 0);
}

// With the verify flag the container name is dropped, so a name that could never exist is no obstacle.
TEST(CryptoSP, VerifyContextIgnoresTheContainerName) {
  Logger log;
  std::unique_ptr<CryptoSP> provider(
      AcquireCSP("Microsoft Enhanced RSA and AES Cryptographic Provider", "no\\such\\container", true, false, log));
  ASSERT_TRUE(provider);
  EXPECT_EQ(provider->providerType, 24u);
}

}  // namespace
