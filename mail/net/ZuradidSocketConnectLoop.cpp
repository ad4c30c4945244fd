/*
 * Makes the connect attempts for an address that is already resolved, until one succeeds, the
 * application aborts, a hard error comes or the time budget is used up. connectLoop opens a fresh
 * socket per pass, starts the connect and lets waitForAttempt wait for the outcome. It then ends
 * in connectSucceeded, which prepares the object for traffic, or in reportConnectFailure, which
 * settles failReason_. The ConnectPath passed along decides the socket family, the kind of wait
 * and the log texts.
 */
#include <cstdio>

#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/net/AddressText.h"
#include "mail/net/SocketErrorText.h"
#include "mail/net/SocketErrors.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/ZuradidSocketConnectPath.h"

namespace {

// Failed and timed out both allow another pass while time is left; connected and aborted end the
// loop. The type is local to this file, so waitForAttempt returns it as int and connectLoop casts
// it back.
enum AttemptOutcome { attemptConnected, attemptFailed, attemptTimedOut, attemptAborted };

}  // namespace

// The entry must not be null when path.fromEntry is set, since the socket is then created from it.
// Otherwise it is unused.
bool ZuradidSocket::connectLoop(const ConnectPath& path, const SocketAddress& address, const AddressInfoEntry* entry,
                                LogBase& log, ProgressMonitor* progress) {
  StringBuffer addressText;
  addressToText(address.family, address.bytes, addressText);
  remoteAddress_.setSb(addressText);
  if (path.fromEntry) {
    log.logInfo(address.family == addressFamilyIpv6 ? "Connect using IPV6." : "Connect using IPV4.");
    log.logData(path.abortable ? "ipAddress2" : "ipAddress1", addressText.getString());
  }
  SystemSockets& sockets = SystemSockets::current();
  uint32_t budget = uint32_t(connectTimeoutMs_);
  uint32_t step = 100;
  // A timeout of zero means a blocking connect, which reports its result directly and needs no
  // budget.
  bool nonBlocking = budget != 0;
  bool endedByTime = false;
  bool immediate = false;
  int lastError = 0;
  AttemptOutcome outcome = attemptFailed;
  for (int pass = 0;; ++pass) {
    // A socket whose connect failed is not connected again: every attempt starts on a new one.
    if (!openForAttempt(path, entry, log)) return false;
    if (nonBlocking) setNonBlocking();
    uint32_t start = mkGetTickCount();
    bool lastPass = false;
    if (pass > 0) {
      // The pause after the previous pass is charged here. With 1500 left and a pause of 1000,
      // this pass gets 500 ms; with 1001 left, only 1 would remain, so it becomes the last pass
      // with 100 ms. Testing budget < step first keeps the unsigned subtraction from wrapping.
      lastPass = budget < step || budget - step < 100;
      budget = lastPass ? 100 : budget - step;
    }
    if (sockets.connect(handle_, address) == 0) {
      immediate = true;
      outcome = attemptConnected;
      break;
    }
    lastError = sockets.lastError();
    // Any error but would-block is final: it leaves the loop without a retry, however much time is
    // left.
    if (lastError != SocketErrors::wouldBlock) {
      if (lastError == SocketErrors::invalidArgument) logInvalidArgument(path, address, log);
      log.logDataLong("sockError", lastError);
      break;
    }
    outcome = AttemptOutcome(waitForAttempt(path, budget, log, progress));
    if (outcome == attemptConnected) break;
    // An abort has its own exit, so it is recorded as aborted and no socket error is logged for
    // it.
    if (outcome == attemptAborted) {
      setBlocking();
      failReason_ = aborted;
      log.logError("Connect function failed");
      return false;
    }
    if (outcome == attemptFailed) lastError = sockets.lastError();
    uint32_t elapsed = mkGetTickCount() - start;
    // An attempt that fails within one clock tick is charged 100 ms, so the budget shrinks on
    // every pass and the loop must end.
    if (elapsed == 0) elapsed = 100;
    if (lastPass || elapsed >= budget) {
      endedByTime = true;
      break;
    }
    // Cannot wrap, as elapsed is below budget here. For example, 5000 minus an attempt of 2000
    // leaves 3000, so the pause is 1000 ms; with 1000 or less left it is 100 ms.
    budget -= elapsed;
    step = budget < 1001 ? 100 : 1000;
    mkSleep(step);
  }
  if (nonBlocking) setBlocking();
  if (outcome != attemptConnected) {
    reportConnectFailure(path, endedByTime, lastError, log);
    return false;
  }
  connectSucceeded(path, address, immediate, log);
  return true;
}

// Both the creator's result and the handle are checked before the attempt goes on. The path number
// in the message tells which route failed.
bool ZuradidSocket::openForAttempt(const ConnectPath& path, const AddressInfoEntry* entry, LogBase& log) {
  bool created = path.fromEntry ? createSocket_ipv6(entry, log, true) : createSocket(log, true);
  if (created && handle_ != invalidSocketHandle) return true;
  failReason_ = socketNotCreated;
  char text[48];
  std::snprintf(text, sizeof text, "Cannot connect, invalid socket (%d)", path.number);
  log.logError(text);
  return false;
}

// Reduces the wait's flags to one outcome. A select error has no value of its own and counts as
// attemptFailed.
int ZuradidSocket::waitForAttempt(const ConnectPath& path, uint32_t budgetMs, LogBase& log, ProgressMonitor* progress) {
  bool failed = false, abortedWait = false, timedOut = false, selectError = false;
  bool writable = path.abortable ? waitForConnect(path.heartbeatMs, path.preDelayMs, budgetMs, true, log, progress,
                                                  failed, abortedWait, timedOut, selectError)
                                 : selectWritable(budgetMs, true, log, failed, timedOut, selectError);
  if (writable) return attemptConnected;
  if (abortedWait) return attemptAborted;
  return timedOut ? attemptTimedOut : attemptFailed;
}

void ZuradidSocket::reportConnectFailure(const ConnectPath& path, bool endedByTime, int lastError, LogBase& log) {
  // A reason set by an earlier step wins. If the budget ended the loop, the reason is
  // connectTimedOut even when the last attempt was refused.
  if (failReason_ == noFailure) failReason_ = endedByTime ? connectTimedOut : connectFailed;
  if (endedByTime) log.logDataLong("ConnectTimeoutMs", connectTimeoutMs_);
  log.logError(path.abortable ? "Connect function failed" : "Connect function failed.");
  logSocketError(lastError, log);
}

void ZuradidSocket::connectSucceeded(const ConnectPath& path, const SocketAddress& address, bool immediate,
                                     LogBase& log) {
  connected_ = true;
  // Unparsed input and rate figures of an earlier connection must not carry over into this one.
  parseBuffer_.clear();
  receiveMonitor_.reset();
  sendMonitor_.reset();
  if (path.number == 4)
    log.logInfo(address.family == addressFamilyIpv6 ? "Connecting to IPV6 address." : "Connecting to IPV4 address.");
  const char* const* labels = immediate ? path.localImmediate : path.localAfterWait;
  StringBuffer localIp;
  int localPort = 0;
  // A null label skips the query. If the query fails, just the log lines are lost; the connection
  // still counts as made.
  if (labels[0] != nullptr && getSockName(localIp, localPort, log)) {
    log.logData(labels[0], localIp.getString());
    log.logDataLong(labels[1], localPort);
  }
  log.logInfo(immediate && !path.abortable ? "connect successful.." : "connect successful.");
}

void ZuradidSocket::logInvalidArgument(const ConnectPath& path, const SocketAddress& address, LogBase& log) {
  StringBuffer text;
  addressToText(address.family, address.bytes, text);
  if (path.fromEntry) {
    log.logData("HostOrIpAddress", path.hostname);
  } else {
    log.logData("IP_Address", text.getString());
    log.logData("Hostname", path.hostname);
  }
  log.logDataInt64("SocketHandle", int64_t(handle_));
}
