/*
 * Incoming TLS records are read from the endpoint, unprotected and handled by content type here.
 * readApplicationData calls readIncomingRecords, which waits for the socket and then alternates
 * readTlsRecord and ProcessTlsRecord until a record yields something countable. Handshake bytes
 * gather in handshakeCarry and leave as parsed messages in messageQueue, application data goes to
 * the buffer of the running read or to appData, and alerts and ChangeCipherSpec set flags. The
 * record handlers share one convention: -1 is failure, any other result the number of items
 * handled.
 */
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/TlsEndpoint.h"
#include "mail/net/TlsProtocol.h"
#include "mail/net/TlsRawRecord.h"
#include "mail/net/TlsWire.h"

namespace {

// One byte of content type, two of version and two of fragment length.
constexpr uint32_t headerLength = 5;
// A protected record may exceed the largest plaintext by its MAC and padding.
constexpr uint32_t largestProtectedFragment = TlsProtocol::maxFragment + 2048;

}  // namespace

bool TlsProtocol::readTlsRecord(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose,
                                TlsRawRecord& record) {
  record.clear();
  DataBuffer header;
  if (!endpoint.readN(headerLength, header, params, log) || header.getSize() != headerLength) {
    log.logError("Failed to read beginning of SSL/TLS record.");
    return false;
  }
  const uint8_t* bytes = header.getData();
  // An SSL 2.0 header sets the top bit of its first byte, whereas the content types handled later
  // are 20 to 23.
  if ((bytes[0] & 0x80) != 0 || bytes[1] != 3) {
    log.logError("Not an SSL 3.0 or TLS record; SSL 2.0 is not accepted.");
    return false;
  }
  record.contentType = bytes[0];
  record.majorVersion = bytes[1];
  record.minorVersion = bytes[2];
  uint32_t length = TlsWire::readUint16(bytes + 3);
  if (verbose) {
    log.logDataLong("m_contentType", record.contentType);
    log.logDataLong("msgLen", int32_t(length));
  }
  // Tested before the fragment is read, so a header cannot make the next readN ask for more than
  // this limit. The plaintext has its own limit, which can be tested only after unprotect.
  if (length > largestProtectedFragment) {
    log.logError("TLS record is longer than the protocol allows.");
    return false;
  }
  DataBuffer fragment;
  if (!endpoint.readN(length, fragment, params, log) || fragment.getSize() != length) {
    log.logError("Failed to read TLS record (2)");
    log.logDataLong("msgLen", int32_t(length));
    return false;
  }
  // The number of this very record goes into the MAC or the additional data, so the increment has
  // to come after the call. It advances on failure too.
  bool ok = currentRead->unprotect(readSequence, record.contentType, record.majorVersion, record.minorVersion, fragment,
                                   record.fragment, log);
  incrementSequence(readSequence);
  if (ok && record.fragment.getSize() > maxFragment) {
    log.logError("TLS record is longer than the protocol allows.");
    return false;
  }
  return ok;
}

// A handshake record that completes no message gives 0, which makes readIncomingRecords fetch
// another record.
int TlsProtocol::ProcessTlsRecord(TlsEndpoint& endpoint, SocketReadParams& params, TlsRawRecord& record, LogBase& log,
                                  bool verbose) {
  LogContextScope context(log, "ProcessTlsRecord", verbose);
  if (verbose) log.logDataLong("ContentType", record.contentType);
  switch (record.contentType) {
    case TlsRawRecord::changeCipherSpec:
      return processChangeCipherSpec(record.fragment, log);
    case TlsRawRecord::alert:
      return processAlert(endpoint, record.fragment, log);
    case TlsRawRecord::handshake:
      return processHandshakeRecord(endpoint, params, record.fragment, log, verbose);
    case TlsRawRecord::applicationData:
      return processApplicationData(record.fragment, log);
    default:
      log.logError("Invalid TLS record type.");
      return -1;
  }
}

// Bytes left in handshakeCarry belong to an incomplete handshake message whose remainder would
// arrive after the key change, so the record is refused then.
int TlsProtocol::processChangeCipherSpec(const DataBuffer& fragment, LogBase& log) {
  if (fragment.getSize() != 1 || fragment.firstByte() != 1) {
    log.logError("Unexpected messages size when processing ChangeCipherSpec.");
    return -1;
  }
  // Keys may change only at the one point of the handshake where the server's Finished comes next.
  if (!ccsExpected || ccsReceived || handshakeCarry.getSize() != 0) {
    log.logError("Should not have received the ChangeCipherSpec yet...");
    return -1;
  }
  // Only the flag is set; currentRead stays as it is. The 1 returned ends the loop in
  // readIncomingRecords, so its caller regains control before the next record is unprotected.
  ccsReceived = true;
  return 1;
}

// A warning counts as one item, so a close-notify at that level returns 1 and is noticed through
// closeNotifyReceived.
int TlsProtocol::processAlert(TlsEndpoint& endpoint, const DataBuffer& fragment, LogBase& log) {
  if (fragment.getSize() != 2) {
    log.logError("Unexpected messages size when processing Alert.");
    return -1;
  }
  int level = fragment.getData()[0];
  int description = fragment.getData()[1];
  logTlsAlert(level, description, log);
  if (description == closeNotify) closeNotifyReceived = true;
  if (level != fatalLevel) return 1;
  if (endpoint.isConnected()) log.logInfo("Closing connection in response to fatal error.");
  endpoint.close(log);
  // New parameter objects are inactive, so neither direction goes on with the keys of the closed
  // connection.
  currentRead.reset(new TlsSecurityParams());
  currentWrite.reset(new TlsSecurityParams());
  return -1;
}

int TlsProtocol::processApplicationData(const DataBuffer& fragment, LogBase& log) {
  if (!handshakeComplete) {
    log.logError("Received application data before the handshake completed.");
    return -1;
  }
  // appDataDest is set while readApplicationData loops, so data then lands directly in its
  // caller's buffer. At other times it waits in appData for the next call.
  DataBuffer& destination = appDataDest != nullptr ? *appDataDest : appData;
  return destination.append(fragment) ? 1 : -1;
}

// One record may hold several handshake messages, and one message may span several records. With
// 10 bytes in the carry and a header that announces a body of 20, 20 exceeds 10 - 4, so the loop
// stops and the bytes stay for the next record.
int TlsProtocol::processHandshakeRecord(TlsEndpoint& endpoint, SocketReadParams& params, const DataBuffer& fragment,
                                        LogBase& log, bool verbose) {
  handshakeCarry.append(fragment);
  int count = 0;
  while (handshakeCarry.getSize() >= 4) {
    const uint8_t* bytes = handshakeCarry.getData();
    uint32_t bodyLength = TlsWire::readUint24(bytes + 1);
    if (bodyLength > handshakeCarry.getSize() - 4) break;
    int type = bytes[0];
    TlsHandshakeMessage::logTypeName("handshakeMessageType", type, log);
    if (verbose) log.logDataLong("handshakeMessageLen", int32_t(bodyLength));
    bool ok = true;
    if (type == TlsHandshakeMessage::helloRequest) {
      // Ignored while a handshake runs; afterwards it asks for a renegotiation, which is declined.
      if (handshakeComplete) ok = declineRenegotiation(endpoint, params, log);
    } else if (handshakeComplete) {
      log.logError("Received unexpected handshake message when expecting application data..");
      ok = false;
    } else {
      // The transcript takes the 4-byte header along with the body. A HelloRequest does not get
      // here, as TLS keeps it out of the handshake hash.
      transcript.appendBytes(bytes, 4 + bodyLength);
      LogContextScope context(log, "processHandshakeMessage", true);
      ok = processHandshakeMessage(type, bytes + 4, bodyLength, log);
    }
    // The body pointer leads into handshakeCarry, so the bytes may go only after the message has
    // been processed.
    handshakeCarry.removeFromStart(4 + bodyLength);
    if (!ok) return -1;
    ++count;
  }
  return count;
}

bool TlsProtocol::declineRenegotiation(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log) {
  log.logInfo("The server asked to renegotiate; declined.");
  return SendAlert(warningLevel, noRenegotiation, endpoint, params, log);
}

// Returns the number of items, 0 when the wait or read was aborted or timed out, and -1 for other
// failures. The flags in params tell the two zero cases apart.
int TlsProtocol::readIncomingRecords(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose) {
  bool fatal = false;
  bool aborted = false;
  bool timedOut = false;
  int idleMs = endpoint.getMaxReadIdleMs();
  if (!endpoint.waitForData(params.heartbeatMs, uint32_t(idleMs), params.progress, fatal, aborted, timedOut, log)) {
    params.aborted = aborted;
    params.timedOut = timedOut;
    params.fatalError = fatal;
    if (aborted) {
      log.logError("Aborted by application callback.");
      return 0;
    }
    if (timedOut) {
      log.logError("Timed out waiting for incoming SSL/TLS messages.");
      log.logDataLong("timeoutMs", idleMs);
      return 0;
    }
    if (fatal) log.logError("Fatal socket error.");
    return -1;
  }
  int count = 0;
  TlsRawRecord record;
  // Records that complete nothing are followed by another: a message split over three records
  // gives 0, 0 and 1.
  while (count <= 0) {
    if (!readTlsRecord(endpoint, params, log, verbose, record)) return params.aborted || params.timedOut ? 0 : -1;
    int items = ProcessTlsRecord(endpoint, params, record, log, verbose);
    if (items < 0) return -1;
    count += items;
  }
  return count;
}

bool TlsProtocol::readApplicationData(TlsEndpoint& endpoint, SocketReadParams& params, DataBuffer& out, LogBase& log,
                                      bool verbose) {
  if (appData.getSize() != 0) {
    bool moved = out.append(appData);
    appData.secureClear();
    return moved;
  }
  if (closeNotifyReceived) log.logError("Reading SSL/TLS application messages, but already received close-notify?");
  appDataDest = &out;
  // out may already hold bytes, so progress is measured against its size at this point. Warnings
  // and empty data records count as items without adding data, hence the loop.
  uint32_t start = out.getSize();
  bool ok = true;
  while (ok && out.getSize() == start) {
    int count = readIncomingRecords(endpoint, params, log, verbose);
    if (closeNotifyReceived) {
      if (verbose) log.logInfo("Received close-notify while readying SSL/TLS application messages.");
      ok = out.getSize() != start;
    } else if (count <= 0) {
      log.logError("Failed to read SSL/TLS application messages.");
      ok = false;
    }
  }
  // out belongs to the caller; a pointer kept after the return would send later data into a buffer
  // that may be gone.
  appDataDest = nullptr;
  return ok;
}
