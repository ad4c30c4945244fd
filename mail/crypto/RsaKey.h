#pragma once

#include <tommath.h>

class LogBase;

// An RSA key of big integers. A public key needs e and n; a private one also p, q, dP, dQ and qP, with
// keyType 1. The record owns its integers and wipes them when it goes.
struct RsaKey {
  RsaKey();
  ~RsaKey();
  RsaKey(const RsaKey&) = delete;
  RsaKey& operator=(const RsaKey&) = delete;

  // The stored bit length when one was set, else the bit count of n.
  int bitLength() const;
  // The byte length of n.
  int modulusLength() const;

  // False when memory for the integers could not be had; no operation then uses the key.
  bool ready = false;
  // 0 means the bit count of n is used.
  int storedBits = 0;
  // 0 public, 1 private.
  int keyType = 0;
  mp_int e;
  mp_int d;
  mp_int n;
  mp_int p;
  mp_int q;
  // q^-1 mod p.
  mp_int qP;
  // d mod (p - 1) and d mod (q - 1).
  mp_int dP;
  mp_int dQ;
};

// Which exponent an operation uses.
constexpr int rsaPublicKeyChoice = 0;
constexpr int rsaPrivateKeyChoice = 1;

// Keys past these sizes are refused wherever one is read: no real key needs them, and a check with one
// costs the reader seconds.
constexpr int rsaLargestModulusBits = 16384;
constexpr int rsaLargestExponentBits = 64;

// False, with the reason in the log, when the modulus or the public exponent is past those sizes.
bool rsaKeySizeAllowed(const RsaKey& key, LogBase& log);
// The same test, silent: a load that failed on it read an RSA key all the same.
bool rsaKeyTooLarge(const RsaKey& key);
