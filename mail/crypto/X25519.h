#pragma once

#include <cstddef>
#include <cstdint>

class LogBase;

// Diffie-Hellman over Curve25519 (RFC 7748): keys, points and secrets are 32
// little-endian bytes. Runs in constant time in the private key.
class X25519 {
 public:
  static constexpr size_t keyLength = 32;

  // The X25519 function: the scalar is clamped, the point's top bit ignored
  // and a value above the prime reduced. out may be all zero.
  static void scalarMultiply(const uint8_t* scalar, const uint8_t* point, uint8_t* out);
  static void publicKey(const uint8_t* privateKey, uint8_t* publicKeyOut);
  // A private key from the secure random source and its public key.
  static bool generateKeyPair(uint8_t* privateKeyOut, uint8_t* publicKeyOut, LogBase& log);
  // False when the result is all zero: the peer sent a point of small
  // order, which would make the secret known to anyone.
  static bool sharedSecret(const uint8_t* privateKey, const uint8_t* peerPublicKey, uint8_t* secretOut, LogBase& log);
};
