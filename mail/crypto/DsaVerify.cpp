/*
 * Verifies a DSA signature with LibTomMath by recomputing r from s, the hash and the public key.
 * The return value says whether the computation ran, and valid carries the verdict.
 */
#include "mail/crypto/DsaVerify.h"

#include "mail/core/LogBase.h"
#include "mail/crypto/DsaKey.h"

namespace {

class Temporaries {
 public:
  // All five integers are initialised together or not at all, so ready alone decides whether they
  // are cleared.
  Temporaries() { ready = mp_init_multi(&w, &u1, &u2, &v, &other, nullptr) == MP_OKAY; }
  ~Temporaries() {
    if (ready) mp_clear_multi(&w, &u1, &u2, &v, &other, nullptr);
  }
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;

  bool ready;
  mp_int w, u1, u2, v, other;
};

// Accepts 1 to q - 1, the range DSA prescribes for r and s.
bool inRange(const mp_int* value, const mp_int* q) {
  return !mp_iszero(value) && !mp_isneg(value) && mp_cmp(value, q) == MP_LT;
}

// The hash as a number, cut to the bit length of q.
bool hashNumber(const uint8_t* hash, size_t hashLength, const mp_int* q, mp_int* out) {
  if (mp_from_ubin(out, hash, hashLength) != MP_OKAY) return false;
  // A 32-byte hash with a 160-bit q has 256 - 160 = 96 excess bits, which the right shift drops.
  int excess = static_cast<int>(hashLength * 8) - mp_count_bits(q);
  return excess <= 0 || mp_div_2d(out, excess, out, nullptr) == MP_OKAY;
}

}  // namespace

bool dsaVerify(const mp_int* r, const mp_int* s, const uint8_t* hash, size_t hashLength, DsaKey& key, bool& valid,
               LogBase& log) {
  valid = false;
  if (hash == nullptr || hashLength == 0) {
    log.logError("null hash input in DSA verify");
    return false;
  }
  if (!key.ready || !inRange(r, &key.q) || !inRange(s, &key.q)) {
    log.logError("Invalid r/s in DSA signature validation");
    return false;
  }
  Temporaries t;
  // Computes w = 1/s, u1 = hash * w and u2 = r * w modulo q, then v = (g^u1 * y^u2 mod p) mod q.
  // The chain stops at the first failure, so no step uses a missing result.
  bool computed = t.ready && key.ready && mp_invmod(s, &key.q, &t.w) == MP_OKAY &&
                  hashNumber(hash, hashLength, &key.q, &t.u1) && mp_mulmod(&t.u1, &t.w, &key.q, &t.u1) == MP_OKAY &&
                  mp_mulmod(r, &t.w, &key.q, &t.u2) == MP_OKAY && mp_exptmod(&key.g, &t.u1, &key.p, &t.v) == MP_OKAY &&
                  mp_exptmod(&key.y, &t.u2, &key.p, &t.other) == MP_OKAY &&
                  mp_mulmod(&t.v, &t.other, &key.p, &t.v) == MP_OKAY && mp_mod(&t.v, &key.q, &t.v) == MP_OKAY;
  if (!computed) {
    log.logError("DSA verification could not be computed");
    return false;
  }
  valid = mp_cmp(&t.v, r) == MP_EQ;
  return true;
}
