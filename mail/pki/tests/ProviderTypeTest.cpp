/*
 * Checks the provider type number that providerTypeFromName gives for a table of names, covering
 * listed names, unlisted names judged by the words in them, and no name at all.
 */
#include "mail/pki/CryptoSP.h"

#include <gtest/gtest.h>

namespace {

TEST(ProviderType, KnownNamesThenWordsInTheName) {
  // Type 1 is also the answer for null and for names without a telling word. The Exchange provider
  // shows the exact match: as listed it gives 5, in lower case it misses its row, no word rule
  // applies, and it gives 1.
  const struct {
    const char* name;
    uint32_t type;
  } cases[] = {
      {nullptr, 1},
      {"Microsoft Enhanced Cryptographic Provider v1.0", 1},
      {"microsoft strong cryptographic provider", 1},
      {"MICROSOFT RSA SCHANNEL CRYPTOGRAPHIC PROVIDER", 12},
      {"Microsoft RSA Signature Cryptographic Provider", 2},
      {"Microsoft Base DSS Cryptographic Provider", 3},
      {"Microsoft Enhanced RSA and AES Cryptographic Provider", 24},
      {"Microsoft DH SChannel Cryptographic Provider", 18},
      {"Microsoft Base DSS and Diffie-Hellman Cryptographic Provider", 13},
      {"Crypto-Pro GOST R 34.10-2001 Cryptographic Service Provider", 75},
      {"Crypto-Pro GOST R 34.10-94 Cryptographic Service Provider", 71},
      {"Microsoft Exchange Cryptographic Provider v1.0", 5},
      // Exact rows: another case misses the row and falls to the word rules.
      {"gemplus gemsafe card csp v1.0", 1},
      {"microsoft exchange cryptographic provider v1.0", 1},
      {"Unlisted AES Vault", 24},
      {"Unlisted Fortezza Card", 4},
      {"Unlisted Schannel Helper", 12},
      {"Unlisted Provider", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(providerTypeFromName(c.name), c.type) << (c.name != nullptr ? c.name : "(null)");
}

}  // namespace
