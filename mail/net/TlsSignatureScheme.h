#pragma once

#include <cstdint>

// A signature scheme the client accepts on a ServerKeyExchange: RSA with PSS or PKCS #1 v1.5 padding over
// SHA-256, SHA-384 or SHA-512. SHA-1 and MD5 signatures are never offered.
struct TlsSignatureScheme {
  uint16_t code;
  int hashId;
  bool pss;

  // The accepted schemes, in the order the signature_algorithms extension lists them.
  static const TlsSignatureScheme* offered(int& count);
  // Null for a scheme that is not offered.
  static const TlsSignatureScheme* find(uint32_t code);
};
