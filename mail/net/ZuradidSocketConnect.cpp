/*
 * Opens the TCP connection: turns the host text into an address and hands it, with a description
 * of the route, to connectLoop, which makes the attempts. connect() resets the result state, and
 * connectPaths picks one of four routes by whether getaddrinfo is available and whether both a
 * heartbeat and a monitor are given. Each route runs prepareHost first, then resolveIpv4 or
 * resolveAddressInfo, and stops at the first step that fails. The steps share failReason_ and
 * remoteAddress_. The one fallback leads from a failed getaddrinfo lookup without heartbeat to the
 * IPv4 resolver.
 */
#include <cstring>
#include <new>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/OsServices.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/AddressInfo.h"
#include "mail/net/AddressText.h"
#include "mail/net/DnsLookup.h"
#include "mail/net/HostnameResolveIpv6.h"
#include "mail/net/SocketErrorText.h"
#include "mail/net/SocketErrors.h"
#include "mail/net/SocketStartup.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/ZuradidSocketConnectPath.h"

namespace {

// Builds the text shown to the progress monitor, so "imap" and 143 give "imap:143". A null host is
// taken as empty and gives ":143".
StringBuffer portSuffixed(const char* host, int port) {
  StringBuffer text(host != nullptr ? host : "");
  text.appendChar(':');
  text.appendInt(port);
  return text;
}

}  // namespace

// Returns true once the socket is connected; on false, failReason_ holds the reason a failing step
// recorded. The host may be null, which prepareHost turns into noHostname, and progress may be
// null too.
bool ZuradidSocket::connect(const char* host, int port, uint32_t preDelayMs, uint32_t heartbeatMs, LogBase& log,
                            bool& connectFlag, ProgressMonitor* progress) {
  connectFlag = false;
  log.logDataLong("ConnectTimeoutMs", connectTimeoutMs_);
  // Must be cleared before the attempt: reportConnectFailure writes a reason only while this is
  // still noFailure, so a leftover would hide the new one.
  failReason_ = noFailure;
  StringBuffer target = portSuffixed(host, port);
  if (progress != nullptr) progress->progressInfo("SocketConnect", target.getString());
  bool ok = false;
  try {
    ok = connectPaths(host, port, preDelayMs, heartbeatMs, log, connectFlag, progress);
  } catch (...) {
    // An exception out of connectPaths becomes a plain false, so the caller sees one kind of
    // failure and no "SocketConnected" is reported.
    ok = false;
  }
  if (ok && progress != nullptr) progress->progressInfo("SocketConnected", target.getString());
  return ok;
}

// A heartbeat without a monitor, or a monitor without a heartbeat, leads to the plain routes,
// since abort checks need both. connectFlag reaches just the IPv4 routes.
bool ZuradidSocket::connectPaths(const char* host, int port, uint32_t preDelayMs, uint32_t heartbeatMs, LogBase& log,
                                 bool& connectFlag, ProgressMonitor* progress) {
  bool addressInfo = SocketStartup::current().addressInfoAvailable();
  if (heartbeatMs != 0 && progress != nullptr) {
    if (addressInfo) return connectIpv6(host, port, preDelayMs, heartbeatMs, log, progress);
    return connectIpv4Abortable(host, port, preDelayMs, heartbeatMs, log, connectFlag, progress);
  }
  log.logInfo("calling ConnectSocket2");
  if (!addressInfo) return connectIpv4(host, port, log, connectFlag, progress);
  bool ipv4Retry = false;
  if (connectAddrInfo(host, port, log, ipv4Retry)) return true;
  // The IPv4 retry is for a lookup that failed or found nothing. When an address was found but the
  // connect failed, ipv4Retry is still false and that failure is final.
  if (!ipv4Retry) return false;
  LogContextScope retry(log, "IPV4_retry", true);
  return connectIpv4(host, port, log, connectFlag, progress);
}

// Fills name with the cleaned host text that the resolvers and log lines use, then makes sure the
// socket library is started. It has to succeed before any lookup or socket call.
bool ZuradidSocket::prepareHost(const char* host, bool stripUrl, StringBuffer& name, LogBase& log) {
  if (host == nullptr) {
    failReason_ = noHostname;
    log.logError("Cannot connect, hostname is NULL");
    return false;
  }
  name.setString(host);
  name.trim2();
  if (stripUrl) {
    name.replaceFirstOccurance("http://", "");
    name.replaceFirstOccurance("https://", "");
    name.removeChar('/');
  }
  // Tested after trimming and stripping, so a text of blanks, or of nothing but the URL scheme, is
  // rejected here as well as an empty one.
  if (name.getSize() == 0) {
    failReason_ = noHostname;
    log.logError("Cannot connect, hostname is zero length");
    return false;
  }
  // With the dotted form in place, resolveIpv4 takes its numeric branch and no resolver is asked
  // for the local machine.
  if (name.equalsIgnoreCase("localhost")) {
    name.setString("127.0.0.1");
    remoteAddress_.setString("127.0.0.1");
  }
  if (SocketStartup::current().startupWSA(log)) return true;
  failReason_ = socketNotCreated;
  return false;
}

// The IPv4 paths' resolution: a dotted text needs none, a name goes to the IPv4 resolver; the connect
// budget must not be spent by the lookup.
bool ZuradidSocket::resolveIpv4(const StringBuffer& name, uint32_t heartbeatMs, const char* failureText, LogBase& log,
                                ProgressMonitor* progress, bool& connectFlag, SocketAddress& address) {
  address = SocketAddress();
  address.family = addressFamilyIpv4;
  uint32_t value = 0;
  if (SystemSockets::current().parseIpv4(name.getString(), value)) {
    // The four bytes are copied in the order the parser left them in memory; no byte swap happens
    // here. The resolver's value below is treated the same way.
    std::memcpy(address.bytes, &value, 4);
    remoteAddress_.setSb(name);
    return true;
  }
  uint32_t start = mkGetTickCount();
  StringBuffer text;
  bool lookupAborted = false;
  bool lookupTimedOut = false;
  if (!dnsLookup(name.getString(), uint32_t(connectTimeoutMs_), heartbeatMs, log, progress, text, value, lookupAborted,
                 lookupTimedOut)) {
    // An abort outranks a time-out, and with neither flag set the name simply did not resolve.
    failReason_ = lookupAborted ? aborted : (lookupTimedOut ? resolveTimedOut : nameNotResolved);
    // Tells the caller that the name lookup failed. The late-answer case below leaves it alone.
    connectFlag = true;
    log.logError(failureText);
    log.logData("hostname", name.getString());
    return false;
  }
  // An answer that took the whole timeout is refused even though it is valid. A quicker lookup
  // costs the connect nothing, because connectLoop starts with the full connectTimeoutMs_: with
  // 5000, a lookup of 4000 ms still leaves 5000 ms for connecting. Zero means no limit.
  if (connectTimeoutMs_ != 0 && mkGetTickCount() - start >= uint32_t(connectTimeoutMs_)) {
    failReason_ = resolveTimedOut;
    log.logError("Application timeout after DNS");
    return false;
  }
  std::memcpy(address.bytes, &value, 4);
  remoteAddress_.setSb(text);
  return true;
}

bool ZuradidSocket::connectIpv4(const char* host, int port, LogBase& log, bool& connectFlag,
                                ProgressMonitor* progress) {
  StringBuffer name;
  SocketAddress address;
  if (!prepareHost(host, false, name, log) ||
      !resolveIpv4(name, 200, "Cannot get host by name..", log, progress, connectFlag, address))
    return false;
  // Set after the lookup, because resolveIpv4 starts by replacing the whole address.
  address.port = uint16_t(port);
  // The path borrows the characters of name, so name has to stay alive and unchanged until
  // connectLoop returns.
  ConnectPath path{1, false, false, 0, 0, name.getString(), {"myIP_1", "myPort_1"}, {"myIP_2", "myPort_2"}};
  return connectLoop(path, address, nullptr, log, progress);
}

bool ZuradidSocket::connectIpv4Abortable(const char* host, int port, uint32_t preDelayMs, uint32_t heartbeatMs,
                                         LogBase& log, bool& connectFlag, ProgressMonitor* progress) {
  StringBuffer name;
  SocketAddress address;
  if (!prepareHost(host, false, name, log) ||
      !resolveIpv4(name, heartbeatMs, "Cannot get host by name.", log, progress, connectFlag, address))
    return false;
  address.port = uint16_t(port);
  // The null labels make connectSucceeded skip the local address query. The heartbeat and
  // pre-delay go on to waitForConnect, which uses them for abort checks while the connect is
  // pending.
  ConnectPath path{3, true, false, heartbeatMs, preDelayMs, name.getString(), {nullptr, nullptr}, {nullptr, nullptr}};
  return connectLoop(path, address, nullptr, log, progress);
}

// Looks the host up through getaddrinfo, on a thread of its own when threaded.
bool ZuradidSocket::resolveAddressInfo(const StringBuffer& name, int port, uint32_t heartbeatMs, LogBase& log,
                                       ProgressMonitor* progress, bool threaded, std::vector<AddressInfoEntry>& entries,
                                       bool& ipv4Retry) {
  bool numericIpv4 = false;
  bool numericIpv6 = false;
  // One call yields both the lookup request and the two numeric flags. A numeric host keeps the
  // threaded route from starting a job.
  AddressInfoRequest request = addressRequestFor(name.getString(), numericIpv4, numericIpv6);
  const char* period = threaded ? "." : "...";
  if (numericIpv4 || numericIpv6) {
    StringBuffer info(numericIpv4 ? "This is an IPV4 numeric address" : "This is an IPV6 numeric address");
    info.append(period);
    log.logInfo(info.getString());
  }
  if (!threaded) {
    if (!getAddrInfo(name.getString(), port, request, entries, log)) {
      log.logError("Failed to get host address info. (1)");
      log.logInfo("reverting to gethostbyname...");
      // failReason_ is left untouched here, because the IPv4 retry follows: a reason set now would
      // survive into the retry and mask why its connect failed.
      ipv4Retry = true;
      return false;
    }
  } else if (numericIpv4 || numericIpv6) {
    log.logInfo("Hostname to IP address resolution not needed.");
    if (!getAddrInfo(name.getString(), port, request, entries, log)) {
      failReason_ = nameNotResolved;
      return false;
    }
  } else {
    log.logInfo("Multi-threaded hostname to IP address resolution");
    HostnameResolveIpv6* job = new (std::nothrow) HostnameResolveIpv6();
    if (job == nullptr) {
      log.logError("Memory allocation failure.");
      failReason_ = socketNotCreated;
      return false;
    }
    // This reference holds the job for the length of resolve() and is given back whatever the
    // result. The job is counted, so it is not deleted directly.
    job->incRefCount();
    bool lookupAborted = false;
    bool lookupTimedOut = false;
    bool resolved = job->resolve(name.getString(), port, uint32_t(connectTimeoutMs_), heartbeatMs, log, progress,
                                 request, entries, lookupAborted, lookupTimedOut);
    job->decRefCount();
    if (!resolved) {
      failReason_ = lookupAborted ? aborted : (lookupTimedOut ? resolveTimedOut : nameNotResolved);
      return false;
    }
  }
  // A lookup can succeed with an empty list, which counts as a failure. True therefore promises at
  // least one entry, and both callers rely on that when they choose one.
  if (!entries.empty()) return true;
  if (threaded) {
    failReason_ = nameNotResolved;
  } else {
    log.logError("Failed to get host address info. (5)");
    ipv4Retry = true;
  }
  return false;
}

// The getaddrinfo route without heartbeat. It gets no monitor, so neither lookup nor connect can
// be aborted, and ipv4Retry tells connectPaths whether the IPv4 resolver should have a go.
bool ZuradidSocket::connectAddrInfo(const char* host, int port, LogBase& log, bool& ipv4Retry) {
  ipv4Retry = false;
  StringBuffer name;
  std::vector<AddressInfoEntry> entries;
  if (!prepareHost(host, true, name, log) ||
      !resolveAddressInfo(name, port, 0, log, nullptr, false, entries, ipv4Retry))
    return false;
  logAddrInfoList(entries, log);
  // The entry is used right through connectLoop, which creates a socket from it for each attempt,
  // so entries must stay in scope and unmodified until then.
  const AddressInfoEntry* entry = chooseAddressEntry(entries);
  ConnectPath path{2, false, true, 0, 0, name.getString(), {"myIP_3", "myPort_3"}, {"myIP_4", "myPort_4"}};
  return connectLoop(path, entry->address, entry, log, nullptr);
}

bool ZuradidSocket::connectIpv6(const char* host, int port, uint32_t preDelayMs, uint32_t heartbeatMs, LogBase& log,
                                ProgressMonitor* progress) {
  StringBuffer name;
  std::vector<AddressInfoEntry> entries;
  // Needed for the call but not read: the threaded lookup sets failReason_ itself and does not ask
  // for an IPv4 retry.
  bool ipv4Retry = false;
  if (!prepareHost(host, false, name, log) ||
      !resolveAddressInfo(name, port, heartbeatMs, log, progress, true, entries, ipv4Retry))
    return false;
  logAddrInfoList(entries, log);
  const AddressInfoEntry* entry = chooseAddressEntry(entries);
  ConnectPath path{
      4, true, true, heartbeatMs, preDelayMs, name.getString(), {"myIP_5", "myPort_5"}, {"myIP_6", "myPort_6"}};
  return connectLoop(path, entry->address, entry, log, progress);
}
