/*
 * Runs the arithmetic of the key exchange on libtommath numbers and keeps SshBignum copies of the
 * results for the getters. A group has to be set first, then generate makes the private exponent
 * and e, and computeK combines that same exponent with the server's value. Each step returns false
 * on failure, and the exchange cannot go on from there.
 */
#include "mail/net/SshDiffieHellman.h"

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/RsaOperations.h"

namespace {

// The 2048-bit MODP prime of RFC 3526 section 3, generator 2.
const char group14Prime[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF5F"
    "83655D23DCA3AD961C62F356208552BB9ED529077096966D670C354E4ABC9804F1746C08CA18217C32905E462E36CE3B"
    "E39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9DE2BCBF6955817183995497CEA956AE515D2261898FA0510"
    "15728E5A8AACAA68FFFFFFFFFFFFFFFF";

bool toSshBignum(const mp_int& value, SshBignum& out) {
  DataBuffer bytes;
  if (!mpIntToBytes(&value, bytes)) return false;
  out = SshBignum::fromBigEndian(bytes.getData(), bytes.getSize());
  return true;
}

// The bytes may start with a zero sign byte, which does not change the value when they are read as
// unsigned.
bool fromSshBignum(const SshBignum& value, mp_int& out) {
  DataBuffer bytes;
  value.appendMpIntBytes(bytes);
  return mp_from_ubin(&out, bytes.getData(), bytes.getSize()) == MP_OKAY;
}

}  // namespace

// mp_init_multi sets up all three numbers or none, so ready_ alone tells the destructor whether
// there is anything to clear.
SshDiffieHellman::SshDiffieHellman() { ready_ = mp_init_multi(&p_, &g_, &x_, nullptr) == MP_OKAY; }

SshDiffieHellman::~SshDiffieHellman() {
  if (ready_) mp_clear_multi(&p_, &g_, &x_, nullptr);
}

bool SshDiffieHellman::setGroup14() {
  if (!ready_ || mp_read_radix(&p_, group14Prime, 16) != MP_OKAY) return false;
  mp_set(&g_, 2);
  return toSshBignum(p_, pNumber_) && toSshBignum(g_, gNumber_);
}

bool SshDiffieHellman::setGroup(const SshBignum& p, const SshBignum& g, LogBase& log) {
  int bits = p.bitCount();
  // p_ and g_ are overwritten before the checks below. After a false return they may hold a
  // refused group while pNumber_ and gNumber_ still hold the earlier one, so generate must not
  // follow.
  if (!ready_ || !fromSshBignum(p, p_) || !fromSshBignum(g, g_)) return false;
  mp_int pMinusOne;
  if (mp_init(&pMinusOne) != MP_OKAY) return false;
  // Both bounds are strict: 0, 1 and p - 1 are refused because their powers take at most two
  // values.
  bool generatorInRange =
      mp_sub_d(&p_, 1, &pMinusOne) == MP_OKAY && mp_cmp_d(&g_, 1) == MP_GT && mp_cmp(&g_, &pMinusOne) == MP_LT;
  mp_clear(&pMinusOne);
  // A small or malformed group would let the server read or steer the shared secret.
  if (bits < smallestGroupBits || bits > largestGroupBits || !mp_isodd(&p_) || !generatorInRange) {
    log.logError("The server's Diffie-Hellman group is refused.");
    log.logDataLong("groupBits", bits);
    return false;
  }
  pNumber_ = p;
  gNumber_ = g;
  return true;
}

bool SshDiffieHellman::generate(int bits, LogBase& log) {
  // Until a group is set p_ is zero and has 0 bits, so this test also refuses a call made too
  // early.
  if (!ready_ || bits <= 1 || bits >= mp_count_bits(&p_)) return false;
  // Rounded up to whole bytes: 512 bits take 64 bytes.
  std::vector<uint8_t> random(size_t(bits + 7) / 8);
  if (!SecureRandom::fill(random.data(), uint32_t(random.size()), log)) return false;
  random[0] |= 0x80;  // the exponent has the full bit count asked for
  mp_int e;
  if (mp_init(&e) != MP_OKAY) return false;
  bool ok = mp_from_ubin(&x_, random.data(), random.size()) == MP_OKAY && mp_exptmod(&g_, &x_, &p_, &e) == MP_OKAY &&
            toSshBignum(e, e_);
  mp_clear(&e);
  std::fill(random.begin(), random.end(), uint8_t(0));
  return ok;
}

// Needs the x_ and p_ of a generate that succeeded. With f = p - 1 the result could only be 1 or p
// - 1, depending on whether x_ is even or odd, hence the range test before the power is taken.
bool SshDiffieHellman::computeK(const SshBignum& f, LogBase& log) {
  mp_int value, pMinusOne, shared;
  if (mp_init_multi(&value, &pMinusOne, &shared, nullptr) != MP_OKAY) return false;
  bool ok = fromSshBignum(f, value) && mp_sub_d(&p_, 1, &pMinusOne) == MP_OKAY;
  if (ok && (mp_cmp_d(&value, 1) != MP_GT || mp_cmp(&value, &pMinusOne) != MP_LT)) {
    log.logError("The server's Diffie-Hellman value is out of range.");
    ok = false;
  }
  ok = ok && mp_exptmod(&value, &x_, &p_, &shared) == MP_OKAY && toSshBignum(shared, k_);
  // Reached on success and failure alike, so the three temporary numbers are released on both
  // paths.
  mp_clear_multi(&value, &pMinusOne, &shared, nullptr);
  return ok;
}
