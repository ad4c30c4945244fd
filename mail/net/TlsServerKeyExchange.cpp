/*
 * Splits a ServerKeyExchange body into group, key, signature scheme and signature, checking every
 * length before copying. The signature is not verified here, nor are group and scheme compared
 * with the client's offer.
 */
#include "mail/net/TlsServerKeyExchange.h"

#include "mail/core/LogBase.h"
#include "mail/net/TlsWire.h"

bool TlsServerKeyExchange::parse(const uint8_t* body, uint32_t length, LogBase& log) {
  if (length < 4 || body[0] != namedCurve) {
    log.logError("ServerKeyExchange does not name a curve.");
    return false;
  }
  namedGroup = TlsWire::readUint16(body + 1);
  uint32_t keyLength = body[3];
  // With a 65-byte key this is 69, the offset where the signature scheme starts.
  uint32_t paramsLength = 4 + keyLength;
  if (keyLength == 0 || length < paramsLength + 4) {
    log.logError("ServerKeyExchange is truncated.");
    return false;
  }
  signatureScheme = TlsWire::readUint16(body + paramsLength);
  uint32_t signatureLength = TlsWire::readUint16(body + paramsLength + 2);
  if (signatureLength == 0 || length != paramsLength + 4 + signatureLength) {
    log.logError("ServerKeyExchange signature has the wrong length.");
    return false;
  }
  publicKey.clear();
  signedParams.clear();
  signature.clear();
  // The signed bytes start at the curve type, not at the key.
  return publicKey.appendBytes(body + 4, keyLength) && signedParams.appendBytes(body, paramsLength) &&
         signature.appendBytes(body + paramsLength + 4, signatureLength);
}
