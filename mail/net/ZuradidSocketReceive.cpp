/*
 * Reads from the connected socket, either by exact count, by line, or until the peer falls silent.
 * receiveBytes is the base of the counted and line reads: it waits, applies the throttle, receives
 * once and reports through SocketReadParams. receiveOnce does the same for readUntilIdle with
 * plain flags and a shorter default wait. Both feed countReceived, so throttle, rate monitor and
 * progress see the same bytes.
 */
#include <memory>
#include <new>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/SocketErrorText.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/ZuradidSocket.h"

namespace {

// Caps the scratch memory of ReadN, so a read of 5000000 bytes runs in blocks of 2200000, 2200000
// and 600000.
constexpr uint32_t largestReadBlock = 2200000;
constexpr uint32_t idleReadBlock = 20000;

}  // namespace

// On entry size is the room in memory, on return the number of bytes received, which may be fewer;
// on false it is 0. Entry size must not be 0, since a receive of nothing would look like a closed
// connection.
bool ZuradidSocket::receiveBytes(uint8_t* memory, uint32_t& size, uint32_t heartbeatMs, LogBase& log,
                                 ProgressMonitor* progress, SocketReadParams& outcome) {
  outcome.clearOutcome();
  uint32_t requested = size;
  size = 0;
  if (handle_ == invalidSocketHandle) {
    log.logError("This socket is not connected");
    outcome.fatalError = true;
    connected_ = false;
    return false;
  }
  // A maxReadIdleMs_ of zero becomes six hours inside waitReadable, which also sets the outcome
  // flag that tells why it failed.
  if (!waitReadable(heartbeatMs, uint32_t(maxReadIdleMs_), progress, outcome.fatalError, outcome.aborted,
                    outcome.timedOut, log))
    return false;
  bool throttleAborted = false;
  downloadThrottle_.throttle(heartbeatMs, progress, throttleAborted);
  if (throttleAborted) {
    log.logError("Aborted by application while download throttling (2)");
    outcome.aborted = true;
    return false;
  }
  int received = SystemSockets::current().receive(handle_, memory, int(requested));
  if (received < 0) {
    logLastSocketError(log);
    log.logDataLong("numBytesRequested", int32_t(requested));
    log.logError("Failed to receive data on the TCP socket");
    outcome.fatalError = true;
    shutdownAndClose();
    return false;
  }
  // Zero bytes is how a socket reports an orderly close by the peer. It is marked as
  // connectionClosed, not fatalError, so callers can tell the two apart.
  if (received == 0) {
    log.logDataLong("numBytesRequested", int32_t(requested));
    log.logInfo("Connection closed by server.");
    shutdownAndClose();
    outcome.connectionClosed = true;
    return false;
  }
  size = uint32_t(received);
  // An abort raised here sets outcome.aborted but the call still returns true, because the bytes
  // have already left the socket and would be lost otherwise.
  countReceived(size, progress, outcome.aborted);
  return true;
}

void ZuradidSocket::countReceived(uint32_t count, ProgressMonitor* progress, bool& abortedOut) {
  downloadThrottle_.addBytes(count);
  if (rateMonitoring_) receiveMonitor_.addBytes(count, progress);
  if (progress != nullptr) progress->consumeProgress32(count, &abortedOut);
}

bool ZuradidSocket::receiveIntoBuffer(DataBuffer& out, uint32_t maxBytes, uint32_t heartbeatMs, LogBase& log,
                                      ProgressMonitor* progress, SocketReadParams& outcome) {
  outcome.clearOutcome();
  // Zero is raised to 1 because receiveBytes needs room for at least one byte; 5000000 is cut to
  // 1000000.
  maxBytes = maxBytes == 0 ? 1 : (maxBytes > 1000000 ? 1000000 : maxBytes);
  std::unique_ptr<uint8_t[]> scratch(new (std::nothrow) uint8_t[maxBytes]);
  if (!scratch) {
    log.logError("Packet memory allocation failed");
    outcome.fatalError = true;
    return false;
  }
  uint32_t size = maxBytes;
  // The result can be ignored, as size is 0 after every failure and the outcome holds the reason.
  receiveBytes(scratch.get(), size, heartbeatMs, log, progress, outcome);
  return size != 0 && out.appendBytes(scratch.get(), size);
}

// Repeats receiveBytes until count bytes are in memory: for 10 bytes, 4 may come first and 6 next.
// On false, received still tells how many valid bytes precede the failure. A count of 0 succeeds
// without touching the socket.
bool ZuradidSocket::readExact(uint8_t* memory, uint32_t count, uint32_t heartbeatMs, LogBase& log,
                              ProgressMonitor* progress, uint32_t& received, SocketReadParams& outcome) {
  outcome.clearOutcome();
  received = 0;
  while (received < count) {
    if (progress != nullptr && progress->abortCheck(heartbeatMs)) {
      outcome.aborted = true;
      return false;
    }
    uint32_t size = count - received;
    if (!receiveBytes(memory + received, size, heartbeatMs, log, progress, outcome)) return false;
    received += size;
  }
  return true;
}

// Appends count bytes to out through a bounded scratch block. The params serve as input and output
// at once: clearOutcome must leave heartbeatMs and progress alone, since the loop goes on reading
// them.
bool ZuradidSocket::ReadN(uint32_t count, DataBuffer& out, SocketReadParams& params, LogBase& log) {
  params.clearOutcome();
  if (count == 0) return true;
  uint32_t block = count < largestReadBlock ? count : largestReadBlock;
  std::unique_ptr<uint8_t[]> scratch(new (std::nothrow) uint8_t[block + 16]);
  if (!scratch) {
    log.logError("Failed to allocate buffer in Socket.ReadN");
    return false;
  }
  for (uint32_t missing = count; missing > 0;) {
    if (params.progress != nullptr && params.progress->abortCheck(params.heartbeatMs)) {
      params.aborted = true;
      return false;
    }
    uint32_t wanted = missing < block ? missing : block;
    uint32_t received = 0;
    bool ok = readExact(scratch.get(), wanted, params.heartbeatMs, log, params.progress, received, params);
    // Appended before the result is tested, so the bytes that arrived before a failure reach the
    // caller.
    out.appendBytes(scratch.get(), received);
    if (!ok) return false;
    missing -= received;
  }
  return true;
}

bool ZuradidSocket::readUntilBlankLine(DataBuffer& out, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress) {
  return readLineBytes(out, false, heartbeatMs, log, progress);
}

bool ZuradidSocket::readLine(DataBuffer& out, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress) {
  return readLineBytes(out, true, heartbeatMs, log, progress);
}

// Byte by byte, so nothing behind the end is taken from the socket. An LF ends the read when no other
// byte came since the last line end; a CR counts as one only when the read ends at the first CRLF.
bool ZuradidSocket::readLineBytes(DataBuffer& out, bool endAtCrLf, uint32_t heartbeatMs, LogBase& log,
                                  ProgressMonitor* progress) {
  // Counts the bytes since the last line end. In readLine, "OK" brings it to 2, the CR back to 0,
  // and the LF then ends the read; a bare LF after text does not. In readUntilBlankLine, the first
  // CRLF after text just resets it and the next CRLF ends the read.
  int lineLength = 0;
  for (uint32_t taken = 0;; ++taken) {
    // The count covers the whole call, not one line, so it also bounds all the lines
    // readUntilBlankLine collects. Bytes taken so far stay in out.
    if (taken >= maxLineBytes) {
      log.logError("Line from the peer is too long.");
      log.logDataLong("maxLineBytes", int32_t(maxLineBytes));
      return false;
    }
    if (progress != nullptr && progress->abortCheck(heartbeatMs)) return false;
    uint8_t byte = 0;
    uint32_t size = 1;
    SocketReadParams outcome;
    if (!receiveBytes(&byte, size, heartbeatMs, log, progress, outcome)) return false;
    out.appendChar(byte);
    if (byte == '\n') {
      if (lineLength == 0) return true;
      lineLength = 0;
    } else if (byte == '\r') {
      if (endAtCrLf) lineLength = 0;
    } else {
      ++lineLength;
    }
  }
}

// Like receiveBytes, size is room on entry and bytes received on return. An abort is visible just
// as false with neither flag set.
bool ZuradidSocket::receiveOnce(uint8_t* memory, uint32_t& size, bool& timedOut, bool& closed, LogBase& log,
                                ProgressMonitor* progress) {
  uint32_t requested = size;
  size = 0;
  timedOut = closed = false;
  if (handle_ == invalidSocketHandle) {
    closed = true;
    connected_ = false;
    log.logError("This socket is not connected");
    return false;
  }
  // Without a configured limit this waits one minute, unlike the six hours of receiveBytes, since
  // readUntilIdle depends on the wait coming to an end.
  uint32_t waitMs = maxReadIdleMs_ == 0 ? 60000 : uint32_t(maxReadIdleMs_);
  if (!waitForData(waitMs, log, progress, closed, timedOut)) return false;
  bool throttleAborted = false;
  downloadThrottle_.throttle(0, progress, throttleAborted);
  if (throttleAborted) {
    log.logError("Aborted by application while download throttling (1)");
    return false;
  }
  int received = SystemSockets::current().receive(handle_, memory, int(requested));
  if (received == 0) {
    log.logError("The peer has closed the socket (TCP) connection");
    closed = true;
    return false;
  }
  if (received < 0) {
    logLastSocketError(log);
    log.logError("Failed to receive on the TCP socket");
    shutdownAndClose();
    return false;
  }
  size = uint32_t(received);
  // An abort noticed while counting does not discard the data; the monitor is asked again before
  // the next wait.
  bool ignoredAbort = false;
  countReceived(size, progress, ignoredAbort);
  return true;
}

// Waits for data in 200 ms slices that look at the monitor's abort state; false when nothing came.
bool ZuradidSocket::waitForData(uint32_t waitMs, LogBase& log, ProgressMonitor* progress, bool& closed,
                                bool& timedOut) {
  SystemSockets& sockets = SystemSockets::current();
  for (uint32_t left = waitMs; left > 0;) {
    // Without a monitor there is nothing to check in between, so the whole time is one wait.
    uint32_t slice = progress == nullptr ? left : (left < 200 ? left : 200);
    // A short rest is rounded up: 205 ms runs as slices of 200 and 10. The slice can thus exceed
    // what is left, which is why the subtraction below is guarded.
    if (slice < 10) slice = 10;
    if (progress != nullptr && progress->isAborted()) {
      log.logError("Wait-for-data aborted by app");
      return false;
    }
    if (handle_ == invalidSocketHandle) {
      log.logError("Wait-for-data passed invalid socket.");
      closed = true;
      return false;
    }
    int ready = sockets.waitReadable(handle_, slice);
    if (ready > 0) return true;
    if (ready < 0) {
      log.logError("The peer has closed the socket (TCP) connection");
      shutdownAndClose();
      closed = true;
      return false;
    }
    left = left > slice ? left - slice : 0;
  }
  log.logDataLong("timeoutMs2", maxReadIdleMs_);
  log.logError("WaitForData timed out.");
  timedOut = true;
  return false;
}

// Silence is the normal end here, so a reply costs one full idle wait unless the peer closes.
// Success means out holds something at the end, including what it held before the call.
bool ZuradidSocket::readUntilIdle(DataBuffer& out, LogBase& log, ProgressMonitor* progress, bool& timedOut) {
  timedOut = false;
  std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[idleReadBlock + 24]);
  if (!block) {
    log.logError("Socket read memory allocation failed.");
    return false;
  }
  for (;;) {
    // Checked before each receive, so out can pass the limit by less than one block. Its earlier
    // content counts too.
    if (out.getSize() >= maxIdleReadBytes) {
      log.logError("The peer sent more than a reply can hold.");
      return false;
    }
    uint32_t size = idleReadBlock;
    bool closed = false;
    // Time-out, close, error and abort all end the loop alike; timedOut is the one passed on to
    // the caller.
    if (!receiveOnce(block.get(), size, timedOut, closed, log, progress)) break;
    out.appendBytes(block.get(), size);
  }
  return out.getSize() != 0;
}
