/*
 * Sends a byte range in bounded chunks, with an abort check and throttling before each one.
 * sendBytes switches the socket to non-blocking and loops over sendChunk, which makes one send,
 * waits for room when the socket is full and reports how much was taken. The pointer moves by that
 * amount, so partial sends continue where they stopped. sendBuffer and sendString are front ends
 * to the same loop.
 */
#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/SocketErrorText.h"
#include "mail/net/SocketErrors.h"
#include "mail/net/ZuradidSocket.h"

namespace {

// Zero picks the default of 32767 bytes; other values are held between 1000 and 2000000, so 500
// becomes 1000.
uint32_t boundedChunkSize(uint32_t chunkSize) {
  if (chunkSize == 0) return 0x7fff;
  if (chunkSize < 1000) return 1000;
  return chunkSize > 2000000 ? 2000000 : chunkSize;
}

}  // namespace

// True means every byte was handed to the socket, and a count of 0 on an open socket is true at
// once. On false, some of the bytes may already have been sent.
bool ZuradidSocket::sendBytes(const uint8_t* bytes, uint32_t count, uint32_t chunkSize, uint32_t heartbeatMs,
                              LogBase& log, ProgressMonitor* progress) {
  chunkSize = boundedChunkSize(chunkSize);
  lastSendError_ = 0;
  // The limit applies to each wait for room, not to the whole send, so a slow but steady peer does
  // not trip it.
  uint32_t idleLimit = maxReadIdleMs_ == 0 ? sixHoursMs : uint32_t(maxReadIdleMs_);
  if (handle_ == invalidSocketHandle) {
    log.logError("No socket exists for sending (2b)");
    return false;
  }
  // Lets a full send buffer come back as would-block, so the wait can be cut into heartbeats and
  // aborted.
  setNonBlocking();
  bool ok = true;
  while (ok && count > 0) {
    if (progress != nullptr && progress->abortCheck(heartbeatMs)) {
      log.logError("Socket SendBytes2 aborted by application. (1a)");
      ok = false;
      break;
    }
    bool throttleAborted = false;
    uploadThrottle_.throttle(heartbeatMs, progress, throttleAborted);
    if (throttleAborted) {
      log.logError("Aborted by application while upload throttling (1b)");
      ok = false;
      break;
    }
    uint32_t sent = 0;
    ok = sendChunk(bytes, count < chunkSize ? count : chunkSize, heartbeatMs, idleLimit, log, progress, sent);
    // For 40000 bytes in chunks of 32767, a first send that takes 20000 leaves 20000 for the next.
    // After a wait for room sent is 0, and the same bytes are tried again.
    bytes += sent;
    count -= sent;
  }
  // An error has closed the socket; otherwise it goes back to the blocking mode readers expect.
  setBlocking();
  return ok;
}

// One send() with its would-block wait and its counting; false ends the send.
bool ZuradidSocket::sendChunk(const uint8_t* bytes, uint32_t size, uint32_t heartbeatMs, uint32_t idleLimit,
                              LogBase& log, ProgressMonitor* progress, uint32_t& sent) {
  SystemSockets& sockets = SystemSockets::current();
  int result = sockets.send(handle_, bytes, int(size));
  if (result < 0) {
    int code = sockets.lastError();
    if (code != SocketErrors::wouldBlock) {
      // Keeps the code of a real send error; time-outs and aborts leave it at 0.
      lastSendError_ = code;
      logSocketError(code, log);
      log.logError("Error sending on socket");
      log.logDataLong("send_size", int32_t(size));
      shutdownAndClose();
      return false;
    }
    bool failed = false, abortedWait = false, timedOut = false, selectError = false;
    // Room again: true with sent still 0 makes sendBytes repeat the chunk. Passing false for
    // forConnect selects the sending texts, and there is no pre-delay.
    if (waitForConnect(heartbeatMs, 0, idleLimit, false, log, progress, failed, abortedWait, timedOut, selectError))
      return true;
    if (abortedWait) {
      log.logError("Socket send aborted by application");
    } else if (timedOut) {
      log.logDataLong("idleTimeoutMs", int32_t(idleLimit));
      log.logError("Socket send idle timeout");
    } else {
      log.logError("Socket send failed");
    }
    return false;
  }
  sent = uint32_t(result);
  uploadThrottle_.addBytes(sent);
  if (rateMonitoring_) sendMonitor_.addBytes(sent, progress);
  if (progress != nullptr) {
    bool abortedProgress = false;
    progress->consumeProgress32(sent, &abortedProgress);
    // The bytes are already sent and counted here, so sent stays set although the send ends.
    if (abortedProgress) {
      log.logError("Socket send aborted by application");
      return false;
    }
  }
  // A send that took nothing pauses briefly, so the loop does not spin at full speed.
  if (result == 0) mkSleep(1);
  return true;
}

bool ZuradidSocket::sendBuffer(const DataBuffer& bytes, uint32_t chunkSize, uint32_t heartbeatMs, LogBase& log,
                               ProgressMonitor* progress) {
  // An empty buffer is reported as false, whereas an empty string in sendString goes through and
  // succeeds on an open socket.
  if (bytes.getSize() == 0) return false;
  return sendBytes(bytes.getData(), bytes.getSize(), chunkSize, heartbeatMs, log, progress);
}

bool ZuradidSocket::sendString(const StringBuffer& text, uint32_t chunkSize, uint32_t heartbeatMs, LogBase& log,
                               ProgressMonitor* progress) {
  return sendBytes(reinterpret_cast<const uint8_t*>(text.getString()), uint32_t(text.getSize()), chunkSize, heartbeatMs,
                   log, progress);
}
