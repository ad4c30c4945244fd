#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/net/TlsHandshakeMessage.h"

// The server's ephemeral elliptic-curve key and its signature over both randoms and the key, as TLS 1.2
// sends them for ECDHE_RSA.
class TlsServerKeyExchange : public TlsHandshakeMessage {
 public:
  static constexpr int namedCurve = 3;

  TlsServerKeyExchange() : TlsHandshakeMessage(serverKeyExchange) {}

  // False, with the reason logged, for a body that is not one well-formed named-curve key with its
  // signature.
  bool parse(const uint8_t* body, uint32_t length, LogBase& log);

  uint32_t namedGroup = 0;
  DataBuffer publicKey;
  DataBuffer signedParams;  // the curve parameters and key, as the signature covers them
  uint32_t signatureScheme = 0;
  DataBuffer signature;
};
