#include "mail/crypto/ClsCrypt.h"

#include <gtest/gtest.h>

#include "mail/core/DataBuffer.h"
#include "mail/core/Logger.h"

#include "../PkiTestParty.h"

using namespace pkitest;

namespace {

// A provider only the system can use sends the encryption to the system, which this platform lacks.
TEST(ClsCryptPkiNoSystem, SystemOnlyProviderFailsCleanly) {
  PkiParty bob("bob");
  DataBuffer content, message;
  content.appendStr("payload");
  ClsCrypt sender;
  sender.setAlgorithmId(1);
  sender.addEncryptCertificate(bob.certificate);
  sender.settings().providerName.setString(systemOnlyProvider);
  Logger log;
  EXPECT_FALSE(sender.encryptBytes(content, message, nullptr, log, false));
  EXPECT_EQ(message.getSize(), 0u);
  EXPECT_NE(logText(log).find("Must use MS Crypto API for encryption..."), std::string::npos) << logText(log);
}

}  // namespace
