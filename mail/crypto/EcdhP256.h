#pragma once

#include <cstddef>
#include <cstdint>

class LogBase;

// Elliptic-curve Diffie-Hellman over P-256 (SEC 1): private keys are 32
// big-endian bytes, public keys uncompressed points (0x04, x, y), the shared
// secret the 32-byte x-coordinate. Constant time in the private key.
class EcdhP256 {
 public:
  static constexpr size_t privateKeyLength = 32;
  static constexpr size_t publicKeyLength = 65;
  static constexpr size_t secretLength = 32;

  // False when the key is zero or not below the group order.
  static bool publicKey(const uint8_t* privateKey, uint8_t* publicKeyOut);
  // A private key from the secure random source and its public key.
  static bool generateKeyPair(uint8_t* privateKeyOut, uint8_t* publicKeyOut, LogBase& log);
  // False, with the reason logged, for a private key out of range or a peer
  // key that is not an uncompressed point on the curve.
  static bool sharedSecret(const uint8_t* privateKey, const uint8_t* peerPublicKey, size_t peerLength,
                           uint8_t* secretOut, LogBase& log);
};
