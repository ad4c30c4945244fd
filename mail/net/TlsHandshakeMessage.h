#pragma once

#include "mail/core/ZuradidObject.h"

class LogBase;

// One handshake message received or built by the client. HelloRequest and ServerHelloDone carry nothing
// beyond their type.
class TlsHandshakeMessage : public ZuradidObject {
 public:
  enum Type {
    helloRequest = 0,
    clientHello = 1,
    serverHello = 2,
    certificate = 11,
    serverKeyExchange = 12,
    certificateRequest = 13,
    serverHelloDone = 14,
    certificateVerify = 15,
    clientKeyExchange = 16,
    finished = 20,
  };

  explicit TlsHandshakeMessage(int type) : messageType(type) {}
  ~TlsHandshakeMessage() override = default;

  // The type's name, or null for a type that is none of the above.
  static const char* typeName(int type);
  // Logs the entry with the type's name; an unknown type is an error.
  static bool logTypeName(const char* entry, int type, LogBase& log);

  int messageType;
};
