/*
 * Turns handshake type codes into names for the log. logTypeName relies on typeName returning null
 * for a code outside Type, and gives false for such a code so that its caller can tell.
 */
#include "mail/net/TlsHandshakeMessage.h"

#include "mail/core/LogBase.h"

const char* TlsHandshakeMessage::typeName(int type) {
  switch (type) {
    case helloRequest:
      return "HelloRequest";
    case clientHello:
      return "ClientHello";
    case serverHello:
      return "ServerHello";
    case certificate:
      return "Certificate";
    case serverKeyExchange:
      return "ServerKeyExchange";
    case certificateRequest:
      return "CertificateRequest";
    case serverHelloDone:
      return "ServerHelloDone";
    case certificateVerify:
      return "CertificateVerify";
    case clientKeyExchange:
      return "ClientKeyExchange";
    case finished:
      return "HandshakeFinished";
    default:
      return nullptr;
  }
}

bool TlsHandshakeMessage::logTypeName(const char* entry, int type, LogBase& log) {
  const char* name = typeName(type);
  if (name != nullptr) return log.logData(entry, name);
  // Type 4, for example, has no case above, so the error is followed by its code in hex.
  log.logError("Invalid code for handshake message.");
  log.logHex("code", uint32_t(type));
  return false;
}
