/*
 * Manages the lifetime of a key's eight integers, which are initialised and cleared as one group,
 * and answers questions about key size.
 */
#include "mail/crypto/RsaKey.h"

#include "mail/core/LogBase.h"

RsaKey::RsaKey() { ready = mp_init_multi(&e, &d, &n, &p, &q, &qP, &dP, &dQ, nullptr) == MP_OKAY; }

RsaKey::~RsaKey() {
  // After a failed initialisation there is nothing to clear.
  if (ready) mp_clear_multi(&e, &d, &n, &p, &q, &qP, &dP, &dQ, nullptr);
}

int RsaKey::bitLength() const { return storedBits != 0 ? storedBits : mp_count_bits(&n); }

int RsaKey::modulusLength() const { return static_cast<int>(mp_ubin_size(&n)); }

bool rsaKeySizeAllowed(const RsaKey& key, LogBase& log) {
  // Measures n itself and not storedBits, so a stored length cannot get round the limit. A modulus
  // of exactly 16384 bits still passes.
  int modulusBits = mp_count_bits(&key.n);
  if (modulusBits > rsaLargestModulusBits) {
    log.logError("The RSA modulus is larger than 16384 bits.");
    log.logDataLong("modulusBits", modulusBits);
    return false;
  }
  int exponentBits = mp_count_bits(&key.e);
  if (exponentBits > rsaLargestExponentBits) {
    log.logError("The RSA public exponent is larger than 64 bits.");
    log.logDataLong("exponentBits", exponentBits);
    return false;
  }
  return true;
}

bool rsaKeyTooLarge(const RsaKey& key) {
  return mp_count_bits(&key.n) > rsaLargestModulusBits || mp_count_bits(&key.e) > rsaLargestExponentBits;
}
