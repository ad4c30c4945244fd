/*
 * Maps a cryptographic provider's name to a numeric provider type. The lookup tries a fixed table,
 * then the providers enumerated on this machine, then words inside the lower-cased name, and the
 * first match ends it. Each path returns a number, so a caller cannot tell a guessed type from a
 * known one.
 */
#include "mail/pki/CryptoSP.h"

#include <cstring>
#include <strings.h>

namespace {

struct KnownProvider {
  const char* name;
  bool ignoreCase;
  uint32_t type;
};

const KnownProvider knownProviders[] = {
    {"Microsoft Base Cryptographic Provider v1.0", true, 1},
    {"Microsoft Enhanced Cryptographic Provider v1.0", true, 1},
    {"Microsoft RSA SChannel Cryptographic Provider", true, 12},
    {"Microsoft Strong Cryptographic Provider", true, 1},
    {"Microsoft RSA Signature Cryptographic Provider", true, 2},
    {"Microsoft Base DSS Cryptographic Provider", true, 3},
    {"Microsoft Enhanced RSA and AES Cryptographic Provider", true, 24},
    {"Microsoft DH SChannel Cryptographic Provider", true, 18},
    {"Microsoft Enhanced DSS and Diffie-Hellman Cryptographic Provider", true, 13},
    {"Microsoft Base DSS and Diffie-Hellman Cryptographic Provider", true, 13},
    {"Crypto-Pro GOST R 34.10-2001 Cryptographic Service Provider", true, 75},
    {"Crypto-Pro Cryptographic Service Provider", true, 2},
    {"Crypto-Pro GOST R 34.10-94 Cryptographic Service Provider", true, 71},
    {"Gemplus GemSAFE Card CSP v1.0", false, 1},
    {"Infineon SICRYPT Base Smart Card CSP", false, 1},
    {"Schlumberger Cryptographic Service Provider", false, 1},
    {"Microsoft Enhanced RSA and AES Cryptographic Provider (Prototype)", false, 24},
    {"Microsoft Exchange Cryptographic Provider v1.0", false, 5},
};

// Walks the index up from 0 until enumProvider reports no further provider. The same type variable
// goes into each call, so its value belongs to the name only when this returns true.
bool installedProviderType(const char* name, uint32_t& type) {
  StringBuffer installed;
  for (uint32_t index = 0; CryptoApi::current().enumProvider(index, installed, type); ++index) {
    if (installed.equals(name)) return true;
  }
  return false;
}

}  // namespace

// Known names first, then the providers installed here, then a guess from words in the name.
uint32_t providerTypeFromName(const char* providerName) {
  // A null name gets the same type as a name that matches nothing below.
  if (providerName == nullptr) return 1;
  for (const KnownProvider& known : knownProviders) {
    bool same =
        known.ignoreCase ? strcasecmp(known.name, providerName) == 0 : std::strcmp(known.name, providerName) == 0;
    if (same) return known.type;
  }
  uint32_t type = 0;
  if (installedProviderType(providerName, type)) return type;
  StringBuffer lower;
  lower.append(providerName);
  lower.toLowerCase();
  // The order decides for a name with several of these words: one holding both "schannel" and
  // "aes" gives 12, not 24.
  if (lower.containsSubstring("fortezza")) return 4;
  if (lower.containsSubstring("schannel")) return 12;
  if (lower.containsSubstring("aes")) return 24;
  return 1;
}
