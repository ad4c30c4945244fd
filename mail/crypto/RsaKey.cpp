#include "mail/crypto/RsaKey.h"

RsaKey::RsaKey() { ready = mp_init_multi(&e, &d, &n, &p, &q, &qP, &dP, &dQ, nullptr) == MP_OKAY; }

RsaKey::~RsaKey() {
  if (ready) mp_clear_multi(&e, &d, &n, &p, &q, &qP, &dP, &dQ, nullptr);
}

int RsaKey::bitLength() const { return storedBits != 0 ? storedBits : mp_count_bits(&n); }

int RsaKey::modulusLength() const { return static_cast<int>(mp_ubin_size(&n)); }
