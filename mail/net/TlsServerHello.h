#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/net/TlsHandshakeMessage.h"

// The server's hello. Extensions are read only to check them: the server may echo only what the client
// offered.
class TlsServerHello : public TlsHandshakeMessage {
 public:
  TlsServerHello() : TlsHandshakeMessage(serverHello) {}

  // False, with the reason logged, for a body that is not one well-formed ServerHello.
  bool parse(const uint8_t* body, uint32_t length, LogBase& log);
  uint16_t suiteCode() const { return uint16_t((cipherSuite[0] << 8) | cipherSuite[1]); }

  int majorVersion = 0;
  int minorVersion = 0;
  DataBuffer random;
  DataBuffer sessionId;
  uint8_t cipherSuite[2] = {0, 0};
  uint8_t compressionMethod = 0;
  bool sentServerName = false;
  bool sentRenegotiationInfo = false;
  bool sentPointFormats = false;
  bool extendedMasterSecret = false;

 private:
  bool parseExtensions(const uint8_t* bytes, uint32_t length, LogBase& log);
  // Marks the extension seen; false for one not offered, seen twice or with a body it may not have.
  bool acceptExtension(uint32_t type, const uint8_t* data, uint32_t size);
};
