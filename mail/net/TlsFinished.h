#pragma once

#include <cstdint>

#include "mail/net/TlsHandshakeMessage.h"

class DataBuffer;

// A Finished message: the verify data over the whole handshake.
class TlsFinished : public TlsHandshakeMessage {
 public:
  static constexpr int maxVerifyData = 36;

  TlsFinished() : TlsHandshakeMessage(finished) {}
  ~TlsFinished() override;

  bool parse(const uint8_t* body, uint32_t length, LogBase& log);
  bool build(DataBuffer& out) const;
  // Same length and bytes, compared in constant time.
  bool matches(const uint8_t* expected, int length) const;

  uint8_t verifyData[maxVerifyData] = {};
  int verifyDataLength = 0;
};
