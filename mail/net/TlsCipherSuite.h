#pragma once

#include <cstdint>

// One cipher suite this client offers, and what it sets up on each side of the key block.
struct TlsCipherSuite {
  enum KeyExchange { rsaKeyExchange, ecdheRsaKeyExchange };

  uint16_t code;
  const char* name;
  const char* algorithm;  // the cipher engine's name
  int keyBits;
  int keyBytes;
  int ivBytes;    // the CBC block size, or the implicit part of a GCM nonce
  int macHashId;  // 0 for an AEAD suite, which has no MAC of its own
  int macBytes;
  KeyExchange keyExchange;
  bool aead;
  int prfHashId;  // the TLS 1.2 PRF's hash; 0 for a suite that TLS 1.0 also speaks

  // The offered suites, in the order the ClientHello lists them.
  static const TlsCipherSuite* offered(int& count);
  // Null for a suite that is not offered.
  static const TlsCipherSuite* find(uint16_t code);
  bool needsTls12() const { return prfHashId != 0; }
};
