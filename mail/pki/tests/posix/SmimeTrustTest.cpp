#include <gtest/gtest.h>

#include "../SmimeTestSupport.h"

namespace {

// Without the system's chain engine a signature can hold, but its signer is never trusted.
TEST(SmimeTrust, ValidSignatureWithoutAChainIsNotTrusted) {
  for (const char* file : {"smime-signed.eml", "smime-opaque.eml"}) {
    Unwrapped result;
    unwrapFixture(file, Known::nobody, result);
    EXPECT_TRUE(result.info.allSigsValid) << file;
    EXPECT_FALSE(result.info.allSignersTrusted) << file;
    EXPECT_EQ(result.info.signerCerts.getSize(), 1) << file;
  }
}

}  // namespace
