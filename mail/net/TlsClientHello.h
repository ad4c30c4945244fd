#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/net/TlsHandshakeMessage.h"

// The client's hello: version, random, suites, the null compression method, and the extensions the
// client supports: server_name when the host is a name, the groups, point formats and signature schemes
// of the ECDHE suites, extended_master_secret and an empty renegotiation_info.
class TlsClientHello : public TlsHandshakeMessage {
 public:
  static constexpr int serverNameExtension = 0;
  static constexpr int supportedGroupsExtension = 10;
  static constexpr int ecPointFormatsExtension = 11;
  static constexpr int signatureAlgorithmsExtension = 13;
  static constexpr int extendedMasterSecretExtension = 23;
  static constexpr int renegotiationInfoExtension = 0xFF01;
  static constexpr uint32_t x25519Group = 29;
  static constexpr uint32_t secp256r1Group = 23;
  static constexpr int uncompressedPointFormat = 0;

  TlsClientHello() : TlsHandshakeMessage(clientHello) {}

  // Appends the whole message, header included.
  bool build(DataBuffer& out, LogBase& log) const;

  int majorVersion = 3;
  int minorVersion = 3;
  DataBuffer random;
  DataBuffer sessionId;
  DataBuffer cipherSuites;  // two bytes a suite
  DataBuffer compressionMethods;
  StringBuffer serverName;  // empty: no server_name extension

 private:
  bool appendExtensions(DataBuffer& body) const;
};
