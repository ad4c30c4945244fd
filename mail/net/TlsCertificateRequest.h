#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/net/TlsHandshakeMessage.h"

// The server's request for a client certificate: the certificate types it takes (the first four kept)
// and the DER names of the authorities it accepts. From TLS 1.2 on, the signature schemes it takes for
// the client's CertificateVerify stand between the two.
class TlsCertificateRequest : public TlsHandshakeMessage {
 public:
  static constexpr int maxStoredTypes = 4;

  TlsCertificateRequest() : TlsHandshakeMessage(certificateRequest) {}

  bool parse(const uint8_t* body, uint32_t length, bool withSignatureSchemes, LogBase& log);

  int certTypeCount = 0;
  int certTypes[maxStoredTypes] = {0, 0, 0, 0};
  std::vector<uint32_t> signatureSchemes;
  std::vector<std::unique_ptr<DataBuffer>> authorities;

 private:
  bool parseAuthorities(const uint8_t* bytes, uint32_t length, LogBase& log);
};
