/*
 * Puts the exchange key bytes behind a length whose width ecPoint picks, and wraps the result as
 * one handshake message.
 */
#include "mail/net/TlsClientKeyExchange.h"

#include "mail/net/TlsWire.h"

bool TlsClientKeyExchange::build(DataBuffer& out) const {
  DataBuffer body;
  if (ecPoint)
    body.appendChar(uint8_t(exchangeKeys.getSize()));
  else
    TlsWire::appendUint16(body, exchangeKeys.getSize());
  body.append(exchangeKeys);
  return TlsWire::appendHandshake(out, messageType, body);
}
