#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/net/TlsHandshakeMessage.h"

// The client's key exchange: the pre-master secret encrypted to the server's RSA key, or the client's
// ephemeral elliptic-curve key.
class TlsClientKeyExchange : public TlsHandshakeMessage {
 public:
  TlsClientKeyExchange() : TlsHandshakeMessage(clientKeyExchange) {}

  // From TLS 1.0 on the encrypted secret carries its own 2-byte length; a curve point has a 1-byte one.
  bool build(DataBuffer& out) const;

  DataBuffer exchangeKeys;
  bool ecPoint = false;
};
