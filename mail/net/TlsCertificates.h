#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/net/TlsHandshakeMessage.h"

// A Certificate message: DER certificates, the sender's own first.
class TlsCertificates : public TlsHandshakeMessage {
 public:
  TlsCertificates() : TlsHandshakeMessage(certificate) {}

  bool parse(const uint8_t* body, uint32_t length, LogBase& log);
  // The client's Certificate message with no certificate in it.
  static bool buildEmpty(DataBuffer& out);
  // The client's Certificate message with its chain, its own certificate first.
  static bool build(const std::vector<DataBuffer>& chain, DataBuffer& out);

  int getCount() const { return int(certificates.size()); }
  // False when the index is out of range.
  bool getCertDer(int index, DataBuffer& out) const;

  std::vector<std::unique_ptr<DataBuffer>> certificates;
};
