/*
 * Initialises and clears the key's five integers as one group.
 */
#include "mail/crypto/DsaKey.h"

DsaKey::DsaKey() { ready = mp_init_multi(&g, &q, &p, &x, &y, nullptr) == MP_OKAY; }

DsaKey::~DsaKey() {
  if (ready) mp_clear_multi(&g, &q, &p, &x, &y, nullptr);
}
