/*
 * Performs the raw modular exponentiation behind the RSA operations, on big-endian byte strings.
 * An input becomes an integer, is refused unless it is below the modulus, and then takes the
 * public path (one exponentiation) or the private path (blind, two half-size exponentiations,
 * recombine, check, unblind). One set of temporaries carries the value through the steps, with x
 * as both input and result. The result goes out as bytes, optionally padded on the left.
 */
#include "mail/crypto/RsaOperations.h"

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/core/SecureWipe.h"
#include "mail/crypto/RsaKey.h"

namespace {

// Integers that live for one operation and are wiped with it.
class Temporaries {
 public:
  Temporaries() { ready = mp_init_multi(&x, &a, &b, &blind, &unblind, &check, nullptr) == MP_OKAY; }
  ~Temporaries() {
    if (ready) mp_clear_multi(&x, &a, &b, &blind, &unblind, &check, nullptr);
  }
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;

  bool ready;
  mp_int x, a, b, blind, unblind, check;
};

bool fail(LogBase& log, const char* text) {
  log.logError(text);
  return false;
}

// A random factor r below n with its inverse, and x multiplied by r^e.
bool blindInput(Temporaries& t, RsaKey& key, LogBase& log) {
  // Eight bytes more than the modulus, so that reducing modulo n leaves almost no bias in the
  // factor.
  std::vector<uint8_t> random(static_cast<size_t>(key.modulusLength()) + 8);
  // A draw that is zero or has no inverse modulo n is thrown away and another is tried.
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (!SecureRandom::fill(random.data(), static_cast<uint32_t>(random.size()), log)) return false;
    bool ready = mp_from_ubin(&t.blind, random.data(), random.size()) == MP_OKAY &&
                 mp_mod(&t.blind, &key.n, &t.blind) == MP_OKAY && !mp_iszero(&t.blind) &&
                 mp_invmod(&t.blind, &key.n, &t.unblind) == MP_OKAY;
    if (ready) {
      secureWipe(random.data(), random.size());
      // The inverse was taken from r itself, so blind may now be overwritten with r^e. Since (x *
      // r^e)^d = x^d * r, multiplying by unblind later removes the factor.
      return mp_exptmod(&t.blind, &key.e, &key.n, &t.blind) == MP_OKAY &&
             mp_mulmod(&t.x, &t.blind, &key.n, &t.x) == MP_OKAY;
    }
  }
  return false;
}

// x = CRT(x) with the private values, then checked: x^e mod n must give the input back, or a fault in
// the computation (or a broken key) would hand out a value that reveals the primes.
bool privateExponent(Temporaries& t, RsaKey& key, LogBase& log) {
  if (mp_iszero(&key.e) || mp_iszero(&key.p) || mp_iszero(&key.q)) return fail(log, "Private key is incomplete");
  if (!blindInput(t, key, log)) return fail(log, "Failed to blind the RSA input");
  if (mp_exptmod(&t.x, &key.dP, &key.p, &t.a) != MP_OKAY) return fail(log, "Modular exponentiation (1) failed");
  if (mp_exptmod(&t.x, &key.dQ, &key.q, &t.b) != MP_OKAY) return fail(log, "Modular exponentiation (2) failed");
  // Garner's recombination: b + q * ((a - b) * qP mod p). With p = 11, q = 3, dP = 7, dQ = 1, qP =
  // 4 and x = 5, a is 3 and b is 2, which gives 2 + 3 * 4 = 14, and 14^3 mod 33 is 5 again.
  if (mp_sub(&t.a, &t.b, &t.a) != MP_OKAY || mp_mulmod(&t.a, &key.qP, &key.p, &t.a) != MP_OKAY ||
      mp_mul(&t.a, &key.q, &t.a) != MP_OKAY || mp_add(&t.a, &t.b, &t.a) != MP_OKAY)
    return fail(log, "Modular exponentiation (3) failed");
  // This must come before unblinding, while x still holds the blinded input that a has to
  // reproduce.
  if (mp_exptmod(&t.a, &key.e, &key.n, &t.check) != MP_OKAY || mp_cmp(&t.check, &t.x) != MP_EQ)
    return fail(log, "RSA private-key result failed its check");
  return mp_mulmod(&t.a, &t.unblind, &key.n, &t.x) == MP_OKAY || fail(log, "Failed to unblind the RSA result");
}

}  // namespace

bool mpIntToBytes(const mp_int* value, DataBuffer& out) {
  size_t size = mp_ubin_size(value);
  if (mp_iszero(value)) return true;
  std::vector<uint8_t> bytes(size);
  size_t written = 0;
  if (mp_to_ubin(value, bytes.data(), size, &written) != MP_OKAY) return false;
  bool appended = out.appendBytes(bytes.data(), static_cast<uint32_t>(written));
  secureWipe(bytes.data(), bytes.size());
  return appended;
}

bool rsaExptMod(const uint8_t* input, size_t inputLength, int keyChoice, RsaKey& key, bool zeroExtend, DataBuffer& out,
                LogBase& log) {
  if (keyChoice == rsaPrivateKeyChoice && key.keyType != 1) return fail(log, "Private key required, but not provided");
  if (keyChoice != rsaPrivateKeyChoice && keyChoice != rsaPublicKeyChoice)
    return fail(log, "Invalid public/private key choice");
  Temporaries t;
  // Both sets of integers must be initialised before any call touches them.
  if (!t.ready || !key.ready) return fail(log, "Out of memory for RSA");
  // An empty input leaves x at its initial zero.
  if (input != nullptr && inputLength != 0 && mp_from_ubin(&t.x, input, inputLength) != MP_OKAY)
    return fail(log, "Invalid RSA input value");
  if (mp_iszero(&key.n) || mp_cmp(&t.x, &key.n) != MP_LT) return fail(log, "Invalid RSA input value");
  if (keyChoice == rsaPrivateKeyChoice) {
    if (!privateExponent(t, key, log)) return false;
  } else if (mp_exptmod(&t.x, &key.e, &key.n, &t.x) != MP_OKAY) {
    return fail(log, "Modular exponentiation (A) failed");
  }
  size_t resultLength = mp_ubin_size(&t.x);
  // Zero counts as no bytes, matching mpIntToBytes, so zero extension then supplies the whole
  // length.
  if (mp_iszero(&t.x)) resultLength = 0;
  if (resultLength > static_cast<size_t>(key.modulusLength()))
    return fail(log, "Modular exponentiation output size is invalid");
  if (zeroExtend && inputLength == static_cast<size_t>(key.modulusLength()) && resultLength < inputLength)
    out.appendCharN(0, static_cast<uint32_t>(inputLength - resultLength));
  return mpIntToBytes(&t.x, out);
}
