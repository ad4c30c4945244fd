#include "mail/crypto/EcdhP256.h"

#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/P256Curve.h"

#include <cstring>

namespace {

constexpr uint8_t uncompressedTag = 0x04;
// A random key is out of range about once in 2^32 draws; a source that keeps
// failing this often is broken.
constexpr int keyAttempts = 16;

}  // namespace

bool EcdhP256::publicKey(const uint8_t* privateKey, uint8_t* publicKeyOut) {
  if (!P256Curve::isValidScalar(privateKey)) return false;
  const P256Curve& curve = P256Curve::instance();
  publicKeyOut[0] = uncompressedTag;
  return curve.encodePoint(curve.multiply(privateKey, curve.generator()), publicKeyOut + 1);
}

bool EcdhP256::generateKeyPair(uint8_t* privateKeyOut, uint8_t* publicKeyOut, LogBase& log) {
  for (int attempt = 0; attempt < keyAttempts; ++attempt) {
    if (!SecureRandom::fill(privateKeyOut, privateKeyLength, log)) break;
    if (publicKey(privateKeyOut, publicKeyOut)) return true;
  }
  std::memset(privateKeyOut, 0, privateKeyLength);
  log.logError("No random bytes for a P-256 key.");
  return false;
}

bool EcdhP256::sharedSecret(const uint8_t* privateKey, const uint8_t* peerPublicKey, size_t peerLength,
                            uint8_t* secretOut, LogBase& log) {
  const P256Curve& curve = P256Curve::instance();
  P256Curve::Point peer;
  if (peerLength != publicKeyLength || peerPublicKey[0] != uncompressedTag ||
      !curve.decodePoint(peerPublicKey + 1, peer)) {
    log.logError("The peer's P-256 key is not a point on the curve.");
    return false;
  }
  if (!P256Curve::isValidScalar(privateKey)) {
    log.logError("The P-256 private key is out of range.");
    return false;
  }
  // The curve's order is prime, so a valid key times a point on it is
  // never the neutral point; encodeX fails only on a fault.
  if (!curve.encodeX(curve.multiply(privateKey, peer), secretOut)) {
    log.logError("The P-256 shared secret is the point at infinity.");
    return false;
  }
  return true;
}
