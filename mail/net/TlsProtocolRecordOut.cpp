/*
 * Outgoing data is cut into records, protected and sent here. Application data and handshake
 * messages go through sendFragmented, while ChangeCipherSpec and alerts, one and two bytes long,
 * go straight to sendRecord. That protects the data with currentWrite under writeSequence,
 * advances the number and puts the 5-byte header in front. The peer counts records as well, so
 * they have to leave in the order in which they were protected.
 */
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/TlsEndpoint.h"
#include "mail/net/TlsProtocol.h"
#include "mail/net/TlsRawRecord.h"
#include "mail/net/TlsWire.h"

namespace {

constexpr uint32_t socketChunk = 4096;

}  // namespace

// The number is eight bytes, most significant first; a byte that wraps to 0 carries into the one
// before it. A sequence ending in 00 FF then ends in 01 00.
void TlsProtocol::incrementSequence(uint8_t* sequence) {
  for (int i = 7; i >= 0; --i) {
    if (++sequence[i] != 0) break;
  }
}

bool TlsProtocol::protectRecord(int contentType, const uint8_t* data, uint32_t length, DataBuffer& out, LogBase& log) {
  return currentWrite->protect(writeSequence, contentType, majorVersion, minorVersion, data, length, out, log);
}

bool TlsProtocol::sendRecord(const uint8_t* data, uint32_t length, int contentType, TlsEndpoint& endpoint,
                             SocketReadParams& params, LogBase& log) {
  DataBuffer fragment;
  bool ok = protectRecord(contentType, data, length, fragment, log);
  // The number advances whether or not protection succeeded, but only after protectRecord has used
  // the current value.
  incrementSequence(writeSequence);
  if (!ok) return false;
  DataBuffer record;
  record.appendChar(uint8_t(contentType));
  record.appendChar(uint8_t(majorVersion));
  record.appendChar(uint8_t(minorVersion));
  // This is the length of the protected fragment: under GCM a 2-byte alert counts 8 + 2 +
  // AesGcm::tagLength.
  TlsWire::appendUint16(record, fragment.getSize());
  record.append(fragment);
  if (!endpoint.sendBytes(record, socketChunk, params.heartbeatMs, log, params.progress)) {
    log.logError("Failed to send TLS message.");
    return false;
  }
  return true;
}

// Empty input sends no record and succeeds. One byte more than maxFragment gives two records, the
// second with 1 byte. When a piece fails, those before it have already gone out.
bool TlsProtocol::sendFragmented(const uint8_t* data, uint32_t length, int contentType, TlsEndpoint& endpoint,
                                 SocketReadParams& params, LogBase& log) {
  for (uint32_t at = 0; at < length; at += maxFragment) {
    uint32_t size = length - at < maxFragment ? length - at : maxFragment;
    if (!sendRecord(data + at, size, contentType, endpoint, params, log)) return false;
  }
  return true;
}

bool TlsProtocol::sendApplicationData(const uint8_t* data, uint32_t length, TlsEndpoint& endpoint,
                                      SocketReadParams& params, LogBase& log) {
  return sendFragmented(data, length, TlsRawRecord::applicationData, endpoint, params, log);
}

// The message must already start with its 4-byte handshake header; the transcript is not touched
// here.
bool TlsProtocol::sendHandshakeMessage(const DataBuffer& message, TlsEndpoint& endpoint, SocketReadParams& params,
                                       LogBase& log) {
  return sendFragmented(message.getData(), message.getSize(), TlsRawRecord::handshake, endpoint, params, log);
}

bool TlsProtocol::sendChangeCipherSpec(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log) {
  uint8_t one = 1;
  return sendRecord(&one, 1, TlsRawRecord::changeCipherSpec, endpoint, params, log);
}

// The level goes into the log and the alert only: a fatal one does not close the endpoint here,
// unlike in processAlert.
bool TlsProtocol::SendAlert(int level, int description, TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log) {
  LogContextScope context(log, "SendAlert", true);
  logTlsAlert(level, description, log);
  uint8_t alert[2] = {uint8_t(level), uint8_t(description)};
  return sendRecord(alert, 2, TlsRawRecord::alert, endpoint, params, log);
}

bool TlsProtocol::sendCloseNotifyAlert(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log) {
  return SendAlert(warningLevel, closeNotify, endpoint, params, log);
}
