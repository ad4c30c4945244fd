/*
 * Waits for the socket to become writable or readable, within a time limit and with optional abort
 * checks. waitForConnect serves both pending connects and full send buffers: with a monitor and a
 * heartbeat it goes through waitSlices, otherwise through the single wait of selectWritable.
 * waitReadable does the same job for reading. Each wait clears its flags first and, when it
 * returns false, sets the one that gives the reason, except waitSlices, which leaves a time-out
 * for its caller to flag.
 */
#include <algorithm>

#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/ZuradidSocket.h"

namespace {

// Zero stays zero, because it means no abort checks at all; 1 to 49 become 50 to keep the slices
// from getting too short.
uint32_t heartbeatAtLeast50(uint32_t heartbeatMs) { return heartbeatMs > 0 && heartbeatMs < 50 ? 50 : heartbeatMs; }

// Zero stands for no configured limit and becomes 6 * 60 * 60 * 1000 = 21600000 ms.
uint32_t timeoutOrSixHours(uint32_t timeoutMs) { return timeoutMs == 0 ? 21600000 : timeoutMs; }

const char* notWritableText(bool forConnect) {
  return forConnect ? "timeout waiting for connect to complete" : "socket is not ready for writing";
}

}  // namespace

// One wait that cannot be interrupted, so a caller that wants abort checks goes through
// waitForConnect with a monitor.
bool ZuradidSocket::selectWritable(uint32_t timeoutMs, bool forConnect, LogBase& log, bool& failed, bool& timedOut,
                                   bool& selectError) {
  failed = timedOut = selectError = false;
  if (handle_ == invalidSocketHandle) {
    log.logError("invalid socket, not ready for writing.");
    selectError = true;
    return false;
  }
  bool exception = false;
  int ready = SystemSockets::current().waitWritable(handle_, timeoutOrSixHours(timeoutMs), forConnect, exception);
  if (ready < 0) {
    log.logError("select returned a socket error");
    selectError = true;
    return false;
  }
  if (ready > 0) return true;
  // Must come before the time-out below: nothing is writable in either case, and the exception
  // alone shows that the operation failed instead of running out of time.
  if (exception) {
    failed = true;
    return false;
  }
  log.logError(notWritableText(forConnect));
  timedOut = true;
  return false;
}

bool ZuradidSocket::waitForConnect(uint32_t heartbeatMs, uint32_t preDelayMs, uint32_t timeoutMs, bool forConnect,
                                   LogBase& log, ProgressMonitor* progress, bool& failed, bool& abortedOut,
                                   bool& timedOut, bool& selectError) {
  heartbeatMs = heartbeatAtLeast50(heartbeatMs);
  timeoutMs = timeoutOrSixHours(timeoutMs);
  failed = abortedOut = timedOut = selectError = false;
  // This way out also skips the pre-delay, which is slept through just when abort checks are
  // possible.
  if (progress == nullptr || heartbeatMs == 0)
    return selectWritable(timeoutMs, forConnect, log, failed, timedOut, selectError);
  if (handle_ == invalidSocketHandle) {
    log.logError("invalid socket, not ready for writing.");
    selectError = true;
    return false;
  }
  // The delay is slept in heartbeats, so 500 ms at a heartbeat of 200 runs as 200, 200 and 100
  // with an abort check after each. It comes on top of timeoutMs.
  for (uint32_t slept = 0; slept < preDelayMs;) {
    uint32_t slice = std::min(heartbeatMs, preDelayMs - slept);
    mkSleep(slice);
    slept += slice;
    if (progress->abortCheck(heartbeatMs)) {
      log.logError("socket operation aborted by application callback..");
      abortedOut = true;
      return false;
    }
  }
  if (waitSlices(heartbeatMs, timeoutMs, forConnect, log, progress, failed, abortedOut, selectError)) return true;
  // False from waitSlices without a flag means the time ran out, which is logged and flagged
  // below.
  if (failed || abortedOut || selectError) return false;
  log.logError(forConnect ? "timeout waiting for connect to complete;" : "socket is not ready for writing;");
  timedOut = true;
  return false;
}

// Writable waits of at most one heartbeat each, with an abort check between them; false with no flag set
// when the time ran out.
bool ZuradidSocket::waitSlices(uint32_t heartbeatMs, uint32_t timeoutMs, bool forConnect, LogBase& log,
                               ProgressMonitor* progress, bool& failed, bool& abortedOut, bool& selectError) {
  SystemSockets& sockets = SystemSockets::current();
  for (uint32_t elapsed = 0; elapsed < timeoutMs;) {
    // The last slice is cut to fit: 250 ms at a heartbeat of 100 gives 100, 100 and 50. Elapsed
    // adds up the slices asked for, not clock time.
    uint32_t slice = std::min(heartbeatMs, timeoutMs - elapsed);
    bool exception = false;
    int ready = sockets.waitWritable(handle_, slice, forConnect, exception);
    if (ready < 0) {
      log.logError("select returned a socket error");
      selectError = true;
      return false;
    }
    if (ready > 0) return true;
    if (exception) {
      failed = true;
      return false;
    }
    elapsed += slice;
    // Leaving before the abort check makes a used-up timeout count as a time-out, not as an abort.
    if (elapsed >= timeoutMs) break;
    if (progress->abortCheck(heartbeatMs)) {
      log.logError("socket operation aborted by application callback");
      abortedOut = true;
      return false;
    }
  }
  return false;
}

// A heartbeat of 0 or a null monitor turns off the abort checks, but the time limit still holds.
bool ZuradidSocket::waitReadable(uint32_t heartbeatMs, uint32_t timeoutMs, ProgressMonitor* progress, bool& fatalError,
                                 bool& abortedOut, bool& timedOut, LogBase& log) {
  heartbeatMs = heartbeatAtLeast50(heartbeatMs);
  timeoutMs = timeoutOrSixHours(timeoutMs);
  fatalError = abortedOut = timedOut = false;
  if (handle_ == invalidSocketHandle) {
    log.logError("Invalid socket.");
    fatalError = true;
    return false;
  }
  SystemSockets& sockets = SystemSockets::current();
  bool first = true;
  for (uint32_t elapsed = 0; elapsed < timeoutMs;) {
    uint32_t slice = std::min(heartbeatMs == 0 ? timeoutMs : heartbeatMs, timeoutMs - elapsed);
    // The first wait is about half a slice, so the first abort check comes early: a heartbeat of
    // 200 starts with 100, then 200 each. Without a heartbeat, 10000 ms is split into 5000 and
    // 5000. The minimum of 50 may overrun a very short timeout, and the loop then simply ends.
    if (first) slice = slice < 100 ? 50 : slice / 2;
    first = false;
    int ready = sockets.waitReadable(handle_, slice);
    if (ready < 0) {
      fatalError = true;
      log.logError("Error waiting for socket to become ready for reading.");
      // A failed read wait closes the socket here, while the writable waits leave the handle to
      // their callers.
      shutdownAndClose();
      return false;
    }
    if (ready > 0) return true;
    elapsed += slice;
    // Unlike in waitSlices, the check also follows the last slice, so an abort at that moment wins
    // over the time-out.
    if (progress != nullptr && heartbeatMs != 0 && progress->abortCheck(heartbeatMs)) {
      log.logError("socket operation aborted by application callback");
      abortedOut = true;
      return false;
    }
  }
  log.logError("Timeout waiting to read socket or accept connection");
  log.logDataLong("timeoutMs", int32_t(timeoutMs));
  timedOut = true;
  return false;
}
