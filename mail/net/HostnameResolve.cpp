/*
 * Resolves one host name to its first IPv4 address, either directly in the calling thread or on a
 * thread of its own. The direct way is taken when there is no heartbeat or no monitor. Otherwise
 * the cache is asked first, and on a miss lookUp runs on the thread and leaves its answer in
 * resultText_ and address_. The caller reads those two fields only after waitForResolver has
 * succeeded, then stores the text in the cache.
 */
#include "mail/net/HostnameResolve.h"

#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/AddressText.h"
#include "mail/net/DnsCache.h"
#include "mail/net/HostnameText.h"
#include "mail/net/ResolverWait.h"
#include "mail/net/SystemSockets.h"

namespace {

// The first address of the name in network order and as dotted text; false when there is none.
bool lookUpFirstAddress(const char* name, uint32_t& address, StringBuffer& text) {
  HostEntry entry;
  if (!SystemSockets::current().getHostByName(name, entry) || entry.ipv4Addresses.empty()) return false;
  address = entry.ipv4Addresses.front();
  return addressToText(addressFamilyIpv4, reinterpret_cast<const uint8_t*>(&address), text);
}

void reportResolved(ProgressMonitor* progress, const StringBuffer& text) {
  if (progress != nullptr) progress->progressInfo("ResolvedToIp", text.getString());
}

}  // namespace

bool HostnameResolve::resolve(const char* hostname, uint32_t timeoutMs, uint32_t heartbeatMs, LogBase& log,
                              ProgressMonitor* progress, StringBuffer& text, uint32_t& address, bool& aborted,
                              bool& timedOut) {
  text.clear();
  address = 0;
  aborted = timedOut = false;
  hostnameForLookup(hostname, hostname_);
  if (hostname_.getSize() == 0) {
    log.logError("Invalid hostname for resolving hostname to IP address.");
    log.logData("hostname", hostname);
    return false;
  }
  if (progress != nullptr) progress->progressInfo("HostnameResolve", hostname_.getString());
  // This way blocks until the system answers; it uses neither the cache nor timeoutMs, and aborted
  // and timedOut stay false.
  if (heartbeatMs == 0 || progress == nullptr) return resolveNow(log, progress, text, address);
  if (fromCache(log, progress, text, address)) return true;

  // hostname_ has to be complete before this call, because lookUp reads it on the new thread.
  if (!startThread()) return false;
  log.logInfo("Resolving domain name (IPV4)");
  // After an abort or a time-out the thread may still be writing its result fields, so they are
  // not touched.
  if (!waitForResolver(busy(), timeoutMs, heartbeatMs, progress, log, aborted, timedOut)) return false;
  text.setSb(resultText_);
  address = address_;
  if (text.getSize() == 0) return false;
  DnsCache::shared().insert(hostname_.getString(), text.getString());
  reportResolved(progress, text);
  return true;
}

bool HostnameResolve::resolveNow(LogBase& log, ProgressMonitor* progress, StringBuffer& text, uint32_t& address) {
  log.logInfo("Resolving domain name (IPV4) via gethostbyname");
  // The address may already be set when turning it into text fails, so both outputs are reset.
  if (!lookUpFirstAddress(hostname_.getString(), address, text)) {
    text.clear();
    address = 0;
    return false;
  }
  reportResolved(progress, text);
  return true;
}

bool HostnameResolve::fromCache(LogBase& log, ProgressMonitor* progress, StringBuffer& text, uint32_t& address) {
  log.logData("dnsCacheLookup", hostname_.getString());
  StringBuffer cached;
  uint8_t bytes[4];
  if (!DnsCache::shared().lookup(hostname_.getString(), cached) ||
      !textToAddress(addressFamilyIpv4, cached.getString(), bytes))
    return false;
  std::memcpy(&address, bytes, 4);
  text.setSb(cached);
  reportResolved(progress, text);
  log.logData("dnsCacheHit", text.getString());
  return true;
}

void HostnameResolve::lookUp() {
  try {
    if (!lookUpFirstAddress(hostname_.getString(), address_, resultText_)) resultText_.clear();
  } catch (...) {
    // Empty text is the sign of failure that resolve checks, so an exception ends as a failed
    // lookup.
    resultText_.clear();
  }
}
