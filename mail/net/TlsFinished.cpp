/*
 * Keeps the verify data of a Finished message in a fixed buffer: parse fills it from a received
 * body, build sends it, and matches compares it with an expected value.
 */
#include "mail/net/TlsFinished.h"

#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/ConstantTime.h"
#include "mail/net/TlsWire.h"

TlsFinished::~TlsFinished() {
  // Writing through volatile keeps the compiler from dropping stores to an object that is about to
  // die.
  volatile uint8_t* wipe = verifyData;
  for (int i = 0; i < maxVerifyData; ++i) wipe[i] = 0;
}

bool TlsFinished::parse(const uint8_t* body, uint32_t length, LogBase& log) {
  if (length == 0) {
    log.logError("Zero-length Finished message");
    return false;
  }
  log.logDataLong("FinishedMsgLen", int32_t(length));
  // This bounds the copy below: 36 bytes fit, 37 are refused.
  if (length > uint32_t(maxVerifyData)) {
    log.logError("Finished message is too long");
    return false;
  }
  std::memcpy(verifyData, body, length);
  verifyDataLength = int(length);
  return true;
}

bool TlsFinished::build(DataBuffer& out) const {
  DataBuffer body;
  body.appendBytes(verifyData, uint32_t(verifyDataLength));
  return TlsWire::appendHandshake(out, messageType, body);
}

bool TlsFinished::matches(const uint8_t* expected, int length) const {
  return length == verifyDataLength && ConstantTime::bytesEqual(expected, verifyData, size_t(length)) == 0xFF;
}
