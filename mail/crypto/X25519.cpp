/*
 * Computes Curve25519 public keys and shared secrets with a Montgomery ladder on x coordinates
 * alone. scalarMultiply does the work for both: it clamps the scalar, decodes the point, runs one
 * conditional swap and one ladder step per bit, and divides once at the end. Field arithmetic goes
 * through the single MontgomeryField that field() builds on its first call.
 */
#include "mail/crypto/X25519.h"

#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/MontgomeryField.h"

#include <algorithm>
#include <cstring>

namespace {

using Element = MontgomeryField::Element;

const MontgomeryField& field() {
  // 2^255 - 19, big-endian.
  static const uint8_t prime[32] = {0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xed};
  static const MontgomeryField curveField(prime);
  return curveField;
}

// (A - 2) / 4 for the curve's A = 486662.
constexpr uint32_t a24 = 121665;

Element decodePoint(const uint8_t* littleEndian) {
  uint8_t bigEndian[32];
  std::reverse_copy(littleEndian, littleEndian + 32, bigEndian);
  // The remaining 255 bits can still exceed the prime by up to 18, hence the reducing conversion
  // below.
  bigEndian[0] &= 0x7f;
  return field().fromBytesReduced(bigEndian);
}

void encodePoint(const Element& value, uint8_t* littleEndian) {
  uint8_t bigEndian[32];
  field().toBytes(value, bigEndian);
  std::reverse_copy(bigEndian, bigEndian + 32, littleEndian);
}

struct LadderPoint {
  Element x;
  Element z;
};

// One ladder step: doubles low and adds low + high into high, whose
// difference stays the input point u.
void ladderStep(const Element& u, const Element& curveA24, LadderPoint& low, LadderPoint& high) {
  const MontgomeryField& f = field();
  Element a = f.add(low.x, low.z);
  Element aa = f.square(a);
  Element b = f.subtract(low.x, low.z);
  Element bb = f.square(b);
  // This is 4 * x * z of the old low point: x = 3 and z = 1 give 16 - 4 = 12.
  Element e = f.subtract(aa, bb);
  Element c = f.add(high.x, high.z);
  Element d = f.subtract(high.x, high.z);
  Element da = f.multiply(d, a);
  Element cb = f.multiply(c, b);
  high.x = f.square(f.add(da, cb));
  high.z = f.multiply(u, f.square(f.subtract(da, cb)));
  low.x = f.multiply(aa, bb);
  low.z = f.multiply(e, f.add(aa, f.multiply(curveA24, e)));
}

void swapPoints(uint32_t mask, LadderPoint& a, LadderPoint& b) {
  MontgomeryField::swap(mask, a.x, b.x);
  MontgomeryField::swap(mask, a.z, b.z);
}

}  // namespace

void X25519::scalarMultiply(const uint8_t* scalar, const uint8_t* point, uint8_t* out) {
  uint8_t clamped[32];
  std::memcpy(clamped, scalar, 32);
  // Clearing the low three bits makes the scalar a multiple of 8. Bit 255 is cleared and bit 254
  // set, so the ladder starts at the same bit for any key.
  clamped[0] &= 248;
  clamped[31] &= 127;
  clamped[31] |= 64;

  const MontgomeryField& f = field();
  Element u = decodePoint(point);
  LadderPoint low = {f.fromWord(1), f.fromWord(0)};
  LadderPoint high = {u, f.fromWord(1)};
  Element curveA24 = f.fromWord(a24);
  uint32_t swapped = 0;
  for (int bit = 254; bit >= 0; --bit) {
    uint32_t scalarBit = (clamped[bit / 8] >> (bit % 8)) & 1;
    // The mask is 0 or 0xFFFFFFFF. Undoing the last swap and making the next are merged, so two
    // equal bits in a row leave the points in place.
    swapPoints(0 - (swapped ^ scalarBit), low, high);
    swapped = scalarBit;
    ladderStep(u, curveA24, low, high);
  }
  swapPoints(0 - swapped, low, high);
  // The ladder keeps x as a fraction low.x / low.z, which needs this one inversion. The inputs
  // were copied or decoded earlier, so out may overlap them.
  encodePoint(f.multiply(low.x, f.invert(low.z)), out);
  std::memset(clamped, 0, sizeof clamped);
}

void X25519::publicKey(const uint8_t* privateKey, uint8_t* publicKeyOut) {
  static const uint8_t basePoint[32] = {9};
  scalarMultiply(privateKey, basePoint, publicKeyOut);
}

bool X25519::generateKeyPair(uint8_t* privateKeyOut, uint8_t* publicKeyOut, LogBase& log) {
  // The private key is stored unclamped, since scalarMultiply clamps its own copy.
  if (!SecureRandom::fill(privateKeyOut, keyLength, log)) {
    log.logError("No random bytes for an X25519 key.");
    return false;
  }
  publicKey(privateKeyOut, publicKeyOut);
  return true;
}

bool X25519::sharedSecret(const uint8_t* privateKey, const uint8_t* peerPublicKey, uint8_t* secretOut, LogBase& log) {
  scalarMultiply(privateKey, peerPublicKey, secretOut);
  uint8_t bits = 0;
  // Reads all the bytes without an early exit, so the timing does not depend on where a nonzero
  // byte sits.
  for (size_t i = 0; i < keyLength; ++i) bits |= secretOut[i];
  if (bits != 0) return true;
  log.logError("The peer's X25519 key is of small order.");
  return false;
}
